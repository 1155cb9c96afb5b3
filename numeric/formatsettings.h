// The process-wide number format setting of the class library: the decimal separator.
#pragma once

namespace numeric {

// Read by the class library's own number formatting; the estimate pins it to "." for one run.
extern char DecimalSeparator;

// Sets the separator for a scope and puts the previous value back on every path, errors included.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~DecimalSeparatorScope() { DecimalSeparator = saved_; }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    char saved_;
};

}  // namespace numeric
