// Storage of the process-wide number format setting.
#include "platform/formatsettings.h"

namespace platform {

// A Russian system's regional default.
char DecimalSeparator = ',';

}  // namespace platform
