#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_parser.h"

namespace seki {

// How a language writes numbers. Separators are UTF-8 strings because some
// are not ASCII (French groups with U+202F). The defaults are English's
// without groups.
struct NumberFormat {
    std::string decimal_separator = ".";
    std::string group_separator;  // empty: the language does not group digits
    // Whole words, compared without regard to ASCII case; the negative
    // infinity words carry their own sign.
    std::vector<std::string> positive_infinity = {"inf", "infinity", "+inf", "+infinity"};
    std::vector<std::string> negative_infinity = {"-inf", "-infinity"};
    std::vector<std::string> not_a_number = {"nan"};
};

// Reads typed text as a decimal number in one language's format into the
// nearest 32-bit float. The full-width forms of ASCII characters that CJK
// input methods type (U+FF01 to U+FF5E: "\uFF12", "\uFF0E") are read as those
// characters first. Then the whole text must be one of:
//
//   space* [+|-] digits [group or digit]* [decimal digit*] [exponent] space*
//   space* [+|-] decimal digit+ [exponent] space*
//   space* word space*
//
// where space is ASCII white space, the no-break spaces U+00A0 and U+202F or
// the ideographic space U+3000; a group separator may follow any digit of the
// whole part (also twice, or last, "1.000." in German is 1000) and is skipped,
// and where it is one of the two no-break spaces the other stands for it; the
// exponent is e or E, an optional sign and at least one digit, and a word is
// one of the format's infinity and not-a-number words. So ".5" and "5." are
// read as 0.5 and 5.0; "." alone, a sign alone, a group separator in the
// fraction or exponent, hex and digits other than 0-9 (and their full-width
// forms) are no number. A value beyond the float range is no number; one too
// small for a float reads as zero of its sign, the nearest float.
class LocaleNumberParser : public NumberParser {
public:
    explicit LocaleNumberParser(NumberFormat format = {}) : format_(std::move(format)) {}
    std::optional<float> Parse(std::string_view text) const override;
    const NumberFormat& format() const { return format_; }

private:
    NumberFormat format_;
};

}  // namespace seki
