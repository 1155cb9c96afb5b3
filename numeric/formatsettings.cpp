// Storage of the process-wide number format setting.
#include "numeric/formatsettings.h"

namespace numeric {

// A Russian system's regional default.
char DecimalSeparator = ',';

}  // namespace numeric
