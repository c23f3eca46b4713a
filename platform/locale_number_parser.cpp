#include "platform/locale_number_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace seki {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the space that starts or ends the text; 0 for none.
std::size_t LeadingSpace(std::string_view text) {
    if (!text.empty() && IsAsciiSpace(text.front())) return 1;
    for (const auto space : {kNoBreakSpace, kNarrowNoBreakSpace, kIdeographicSpace})
        if (text.starts_with(space)) return space.size();
    return 0;
}
std::size_t TrailingSpace(std::string_view text) {
    if (!text.empty() && IsAsciiSpace(text.back())) return 1;
    for (const auto space : {kNoBreakSpace, kNarrowNoBreakSpace, kIdeographicSpace})
        if (text.ends_with(space)) return space.size();
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (const std::size_t n = LeadingSpace(text)) text.remove_prefix(n);
    while (const std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
    return text;
}

// The text with the full-width forms U+FF01 to U+FF5E (UTF-8 EF BC 81 to
// EF BD 9E) as the ASCII characters they stand for.
std::string FoldWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size() && byte(0) == 0xEF && (byte(1) == 0xBC || byte(1) == 0xBD) &&
            (byte(2) & 0xC0) == 0x80) {
            const unsigned code = 0xF000u | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
            if (code >= 0xFF01u && code <= 0xFF5Eu) {
                folded += static_cast<char>(code - 0xFEE0u);
                i += 2;
                continue;
            }
        }
        folded += text[i];
    }
    return folded;
}

// The no-break space a group separator may also be typed as: input methods
// and keyboards give either.
std::string_view OtherNoBreakSpace(std::string_view separator) {
    if (separator == kNoBreakSpace) return kNarrowNoBreakSpace;
    if (separator == kNarrowNoBreakSpace) return kNoBreakSpace;
    return {};
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal reads as many characters from text as the word
// has.
bool IsWord(std::string_view text, const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return word.size() == text.size() && std::equal(word.begin(), word.end(), text.begin(),
                                                        [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    });
}

// Walks the text once, copying what from_chars needs into plain ASCII:
// [-]digits[.digits][e[-]digits].
class Scanner {
public:
    // The extra byte is for the zero added in front when the whole part is missing. The scanner
    // refers to text and format without copying them, so both must outlive it.
    Scanner(std::string_view text, const NumberFormat& format) : text_(text), format_(format) {
        ascii_.reserve(text.size() + 1);
    }

    // With a comma as decimal and a point as group separator, "-1.234,5e2" becomes "-1234.5e2". A
    // leading plus is dropped because from_chars does not accept one there.
    bool Scan() {
        if (At('+')) {
            ++at_;
        } else if (At('-')) {
            ascii_ += '-';
            negative_ = true;
            ++at_;
        }
        whole_begin_ = ascii_.size();
        const std::size_t whole_digits = Digits(/*grouped=*/true);
        if (!whole_digits) ascii_ += '0';
        whole_end_ = ascii_.size();
        std::size_t fraction_digits = 0;
        if (Skip(format_.decimal_separator)) {
            ascii_ += '.';
            fraction_begin_ = ascii_.size();
            fraction_digits = Digits(/*grouped=*/false);
            fraction_end_ = ascii_.size();
            // Drops the point again when no digit follows it, so "5." is passed on as "5".
            if (!fraction_digits) ascii_.pop_back();
        }
        // Without this check the zero added above would make a lone sign or separator read as 0.
        if (!whole_digits && !fraction_digits) return false;
        if (At('e') || At('E')) {
            ++at_;
            ascii_ += 'e';
            if (At('-')) exponent_negative_ = true;
            // Either sign may be copied here, since from_chars accepts a plus in the exponent.
            if (At('+') || At('-')) ascii_ += text_[at_++];
            // Set past the sign, so Exponent() sees digits only. It cannot be 0 here, which leaves
            // 0 free to mean that there is no exponent.
            exponent_start_ = ascii_.size();
            if (!Digits(/*grouped=*/false)) return false;
        }
        return at_ == text_.size();
    }

    const std::string& ascii() const { return ascii_; }
    bool negative() const { return negative_; }

    // Whether the value is below 1 in magnitude, from the power of ten of its
    // first non-zero digit and the exponent: a value out of float range that
    // is below 1 is an underflow, any other an overflow.
    bool BelowOne() const {
        const std::string_view whole(ascii_.data() + whole_begin_, whole_end_ - whole_begin_);
        const std::string_view fraction(ascii_.data() + fraction_begin_, fraction_end_ - fraction_begin_);
        std::int64_t power;
        // The power counts from the first non-zero digit: "1000" gives 3, "0.001" gives -3. With
        // the exponent e-50 the latter comes to -53, so it is below 1. A number with only zeros
        // also counts as below 1.
        if (const auto k = whole.find_first_not_of('0'); k != std::string_view::npos)
            power = static_cast<std::int64_t>(whole.size() - k) - 1;
        else if (const auto j = fraction.find_first_not_of('0'); j != std::string_view::npos)
            power = -static_cast<std::int64_t>(j) - 1;
        else
            return true;
        return power + Exponent() < 0;
    }

private:
    bool At(char c) const { return at_ < text_.size() && text_[at_] == c; }

    bool Skip(std::string_view separator) {
        if (separator.empty() || text_.compare(at_, separator.size(), separator) != 0) return false;
        at_ += separator.size();
        return true;
    }

    // Copies a run of digits; a grouped run also skips group separators after
    // its first digit, though never one that is the decimal separator.
    std::size_t Digits(bool grouped) {
        std::size_t count = 0;
        while (at_ < text_.size()) {
            if (IsDigit(text_[at_])) {
                ascii_ += text_[at_++];
                ++count;
            } else if (!grouped || !count || format_.group_separator == format_.decimal_separator ||
                       !(Skip(format_.group_separator) || Skip(OtherNoBreakSpace(format_.group_separator)))) {
                break;
            }
        }
        return count;
    }

    // The exponent's value, held within a range far beyond any float's.
    std::int64_t Exponent() const {
        if (!exponent_start_) return 0;
        std::int64_t value = 0;
        // The cap is applied at each step, so however many digits are typed, value * 10 + 9 stays
        // far inside 64 bits.
        for (std::size_t i = exponent_start_; i < ascii_.size(); ++i)
            value = std::min<std::int64_t>(value * 10 + (ascii_[i] - '0'), std::int64_t{1} << 40);
        return exponent_negative_ ? -value : value;
    }

    std::string_view text_;
    const NumberFormat& format_;
    std::size_t at_ = 0;
    std::string ascii_;
    bool negative_ = false;
    std::size_t whole_begin_ = 0, whole_end_ = 0;
    std::size_t fraction_begin_ = 0, fraction_end_ = 0;
    std::size_t exponent_start_ = 0;
    bool exponent_negative_ = false;
};

}  // namespace

std::optional<float> LocaleNumberParser::Parse(std::string_view typed) const {
    const std::string folded = FoldWidth(typed);
    const std::string_view text = Trim(folded);
    if (IsWord(text, format_.positive_infinity)) return std::numeric_limits<float>::infinity();
    if (IsWord(text, format_.negative_infinity)) return -std::numeric_limits<float>::infinity();
    if (IsWord(text, format_.not_a_number)) return std::numeric_limits<float>::quiet_NaN();

    Scanner scanner(text, format_);
    if (!scanner.Scan()) return std::nullopt;
    const std::string& ascii = scanner.ascii();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range && scanner.BelowOne()) return scanner.negative() ? -0.0f : 0.0f;
    if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

}  // namespace seki
