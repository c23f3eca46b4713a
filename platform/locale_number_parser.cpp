/*
 * Turns typed text into a float by rewriting it in the C notation that std::from_chars reads.
 * Parse trims the text, tries the format's infinity and not-a-number words, then lets Scanner
 * build the ASCII copy and converts that. Scanner also remembers where the whole part, fraction
 * and exponent lie in the copy, so that an out-of-range result can be told apart as too small or
 * too large. The separators come from the C library's locale data, converted to UTF-8.
 */
#include "platform/locale_number_parser.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace seki {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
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

    bool Skip(const std::string& separator) {
        // An empty separator must not match: it would succeed without moving on, and the loop in
        // Digits would never end.
        if (separator.empty() || text_.compare(at_, separator.size(), separator) != 0) return false;
        at_ += separator.size();
        return true;
    }

    // Copies a run of digits; a grouped run also skips group separators after
    // its first digit, though never one that is the decimal separator.
    std::size_t Digits(bool grouped) {
        // The count covers digits only, not skipped separators. When both separators are the same,
        // nothing is skipped as grouping and the character is left for Scan to take as the decimal
        // separator.
        std::size_t count = 0;
        while (at_ < text_.size()) {
            if (IsDigit(text_[at_])) {
                ascii_ += text_[at_++];
                ++count;
            } else if (!grouped || !count || format_.group_separator == format_.decimal_separator ||
                       !Skip(format_.group_separator)) {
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

// The C library hands out separators in the locale's own code set.
std::string ToUtf8(const char* text, const char* codeset) {
    std::string input = text ? text : "";
    // Pure ASCII is returned as it is, without asking iconv. Null text and a failed conversion
    // both give an empty string.
    const bool ascii = std::all_of(input.begin(), input.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii || std::strcmp(codeset, "UTF-8") == 0) return input;
    iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string output(input.size() * 4, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t in_left = input.size();
    std::size_t out_left = output.size();
    const bool converted = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted) return {};
    // out_left is the unused rest of the buffer, so this cuts the output to the bytes written.
    output.resize(output.size() - out_left);
    return output;
}

NumberFormat FormatOf(locale_t locale) {
    const char* codeset = nl_langinfo_l(CODESET, locale);
    NumberFormat format;
    // An empty result keeps the default "." as decimal separator. An empty group separator is
    // stored as it is and turns grouping off.
    if (std::string decimal = ToUtf8(nl_langinfo_l(RADIXCHAR, locale), codeset); !decimal.empty())
        format.decimal_separator = std::move(decimal);
    format.group_separator = ToUtf8(nl_langinfo_l(THOUSEP, locale), codeset);
    return format;
}

}  // namespace

std::optional<NumberFormat> LocaleNumberFormat(const std::string& locale_name) {
    // LC_CTYPE is loaded along with LC_NUMERIC because the code set that FormatOf asks for belongs
    // to it.
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, locale_name.c_str(), static_cast<locale_t>(0));
    if (!locale) return std::nullopt;
    NumberFormat format = FormatOf(locale);
    // FormatOf has copied the separators into its own strings, so the locale that owns the
    // originals can go.
    freelocale(locale);
    return format;
}

NumberFormat CurrentNumberFormat() {
    // nl_langinfo_l needs a real locale object and may not be given LC_GLOBAL_LOCALE itself, hence
    // the copy. If copying fails, the C locale's format is returned.
    locale_t locale = duplocale(LC_GLOBAL_LOCALE);
    if (!locale) return {};
    NumberFormat format = FormatOf(locale);
    freelocale(locale);
    return format;
}

std::optional<float> LocaleNumberParser::Parse(std::string_view text) const {
    text = Trim(text);
    if (IsWord(text, format_.positive_infinity)) return std::numeric_limits<float>::infinity();
    if (IsWord(text, format_.negative_infinity)) return -std::numeric_limits<float>::infinity();
    if (IsWord(text, format_.not_a_number)) return std::numeric_limits<float>::quiet_NaN();

    Scanner scanner(text, format_);
    if (!scanner.Scan()) return std::nullopt;
    const std::string& ascii = scanner.ascii();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports too small and too large with the same error. "-1e-60" gives -0.0 here,
    // while "1e60" falls through to the next line and is no number.
    if (error == std::errc::result_out_of_range && scanner.BelowOne()) return scanner.negative() ? -0.0f : 0.0f;
    // Requires that from_chars used the whole copy, so a partly read number is not returned.
    if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

}  // namespace seki
