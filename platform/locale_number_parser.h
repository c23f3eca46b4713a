#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_parser.h"

namespace seki {

// How a locale writes numbers. Separators are UTF-8 strings because some are
// not ASCII (fr_FR groups with U+202F). The defaults are the C locale's.
struct NumberFormat {
    std::string decimal_separator = ".";
    std::string group_separator;  // empty: the locale does not group digits
    // Whole words, compared without regard to ASCII case; the negative
    // infinity words carry their own sign.
    std::vector<std::string> positive_infinity = {"inf", "infinity", "+inf", "+infinity"};
    std::vector<std::string> negative_infinity = {"-inf", "-infinity"};
    std::vector<std::string> not_a_number = {"nan"};
};

// The numeric format of a C-library locale ("de_DE.UTF-8"); none when the
// locale is not installed.
std::optional<NumberFormat> LocaleNumberFormat(const std::string& locale_name);
// The numeric format of the process's current locale (setlocale).
NumberFormat CurrentNumberFormat();

// Reads typed text as a decimal number in one locale's format into the
// nearest 32-bit float. The whole text must be one of:
//
//   space* [+|-] digits [group or digit]* [decimal digit*] [exponent] space*
//   space* [+|-] decimal digit+ [exponent] space*
//   space* word space*
//
// where space is ASCII white space, a group separator may follow any digit of
// the whole part (also twice, or last, "1.000." in de_DE is 1000) and is
// skipped, the exponent is e or E, an optional sign and at least one digit,
// and a word is one of the format's infinity and not-a-number words. So ".5"
// and "5." are read as 0.5 and 5.0; "." alone, a sign alone, a group
// separator in the fraction or exponent, hex and digits other than 0-9 are no
// number. A value beyond the float range is no number; one too small for a
// float reads as zero of its sign, the nearest float.
class LocaleNumberParser : public NumberParser {
public:
    explicit LocaleNumberParser(NumberFormat format = {}) : format_(std::move(format)) {}
    std::optional<float> Parse(std::string_view text) const override;
    const NumberFormat& format() const { return format_; }

private:
    NumberFormat format_;
};

}  // namespace seki
