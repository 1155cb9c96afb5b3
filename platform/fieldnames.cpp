// The field-naming rule.
#include "platform/fieldnames.h"

namespace platform {

// Works in two passes over one result indexed by control: explicit label links first, then the
// rows, so the neighbour before a field names it only where no link has.
std::vector<FieldName> NameFields(const std::vector<Row>& rows, const std::vector<NamingPart>& parts,
                                  const std::vector<int>& focusControl) {
    std::vector<FieldName> names(parts.size());
    for (std::size_t label = 0; label < focusControl.size() && label < parts.size(); ++label) {
        const int field = focusControl[label];
        // The later of two labels linked to one field overwrites the earlier.
        if (parts[label] == NamingPart::Label && field >= 0 &&
            static_cast<std::size_t>(field) < parts.size() && parts[field] == NamingPart::Field)
            names[field].caption = static_cast<int>(label);
    }
    // Row entries index `parts` unchecked, so each must be below its size.
    for (const Row& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::size_t field = row[k];
            if (parts[field] != NamingPart::Field) continue;
            if (names[field].caption < 0 && k > 0 &&
                (parts[row[k - 1]] == NamingPart::Label || parts[row[k - 1]] == NamingPart::TickBox))
                names[field].caption = static_cast<int>(row[k - 1]);
            // The scan does not stop at another field: in Label, Field, Label, Field the second
            // label is a unit of the first field and also the second's caption if unlinked.
            for (std::size_t after = k + 1; after < row.size(); ++after)
                if (parts[row[after]] == NamingPart::Label) names[field].units.push_back(row[after]);
        }
    }
    return names;
}

}  // namespace platform
