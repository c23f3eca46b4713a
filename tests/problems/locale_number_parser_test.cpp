/*
 * Tests the number parser in two ways. Tables pair a text with the float it must give, or with
 * none, for several number formats. A long random run then feeds it three kinds of text in turn:
 * written-out floats that must read back exactly, the same texts with a few edits, and loose
 * bytes. For the default format the last two kinds are also held against the C library's strtof;
 * for the other formats the parser merely has to return. All random choices come from one seeded
 * generator, so a failing run can be repeated.
 */
#include "platform/locale_number_parser.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace seki {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
// Group separators are strings, not single chars, because in UTF-8 these spaces take three and two
// bytes.
const char* const kNarrowNoBreakSpace = "\xE2\x80\xAF";
const char* const kNoBreakSpace = "\xC2\xA0";

struct Case {
    std::string text;
    std::optional<float> value;  // none: no number
};

// Same float, telling -0 from 0 and matching NaN with NaN.
bool Same(std::optional<float> a, std::optional<float> b) {
    // Comes first, since the lines below dereference both values. Two missing numbers match; one
    // missing does not match a number.
    if (!a || !b) return !a && !b;
    // NaN is unequal even to itself, so == cannot compare it.
    if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
    // -0 == 0 is true, so the sign bit has to be compared as well.
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

std::string Show(std::optional<float> value) {
    if (!value) return "no number";
    char buffer[64];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, so two different values never look alike in a failure message. It adds no terminating
    // zero; the returned pointer marks the end.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, *value).ptr);
}

void ExpectCases(const LocaleNumberParser& parser, const std::vector<Case>& cases) {
    for (const auto& [text, value] : cases) {
        const auto parsed = parser.Parse(text);
        // EXPECT rather than ASSERT, so one bad row does not hide the rows after it.
        EXPECT_TRUE(Same(parsed, value)) << '"' << text << "\" gave " << Show(parsed) << ", want " << Show(value);
    }
}

const NumberFormat kGerman{.decimal_separator = ",", .group_separator = "."};
const NumberFormat kFrench{.decimal_separator = ",", .group_separator = kNarrowNoBreakSpace};

// Blanks around the number are dropped, but none may stand inside it or after its sign. A digit is
// needed on at least one side of the dot, and an exponent needs digits of its own.
TEST(LocaleNumberParser, DotDecimalAndNoGroups) {
    const LocaleNumberParser parser;
    // The long rows sit on rounding edges. 16777217 is halfway between two floats and goes to the
    // even one, 16777216. The 39-digit text ending in 447 is just under the midpoint between the
    // largest float and 2^128, so it rounds down; the one ending in 448 is the midpoint, would
    // round to infinity and is no number. Too small a value becomes a zero that keeps its sign.
    // The exponent counts before the range is judged: 1e-51 with e10 gives 1e-41, not zero.
    ExpectCases(parser, {
                            {"2", 2.0f},
                            {"+2", 2.0f},
                            {"02", 2.0f},
                            {"2.0", 2.0f},
                            {"2.000", 2.0f},
                            {"2e0", 2.0f},
                            {"  2 ", 2.0f},
                            {"\t2.0\r\n", 2.0f},
                            {"-2", -2.0f},
                            {"-0", -0.0f},
                            {"1E+3", 1000.0f},
                            {"25e-1", 2.5f},
                            {".5", 0.5f},
                            {"5.", 5.0f},
                            {"0.1", 0.1f},
                            {"16777217", 16777216.0f},
                            {"3.4028235e38", kMax},
                            {"340282356779733661637539395458142568447", kMax},
                            {"1e-40", 1e-40f},
                            {"1e-50", 0.0f},
                            {"-1e-50", -0.0f},
                            {"0e999999999999", 0.0f},
                            {"0.000000000000000000000000000000000000000000000000001e-10", 0.0f},
                            {"0.000000000000000000000000000000000000000000000000001e10", 1e-41f},
                            {"inf", kInf},
                            {" INF ", kInf},
                            {"Infinity", kInf},
                            {"+inf", kInf},
                            {"-inf", -kInf},
                            {"-Infinity", -kInf},
                            {"nan", std::numeric_limits<float>::quiet_NaN()},
                            {"NaN", std::numeric_limits<float>::quiet_NaN()},
                            {"", std::nullopt},
                            {" \t ", std::nullopt},
                            {".", std::nullopt},
                            {"+", std::nullopt},
                            {"-", std::nullopt},
                            {"+-2", std::nullopt},
                            {"--2", std::nullopt},
                            {"- 2", std::nullopt},
                            {"2 2", std::nullopt},
                            {"2e", std::nullopt},
                            {"2e+", std::nullopt},
                            {"e5", std::nullopt},
                            {".e5", std::nullopt},
                            {"2.0.0", std::nullopt},
                            {"1e39", std::nullopt},
                            {"340282356779733661637539395458142568448", std::nullopt},
                            {"-1e39", std::nullopt},
                            {"1e999999999999999999999", std::nullopt},
                            {"0x10", std::nullopt},
                            {"1,000", std::nullopt},
                            {"infinit", std::nullopt},
                            {"nan(1)", std::nullopt},
                            {"-nan", std::nullopt},
                            {"- inf", std::nullopt},
                            {"\xD9\xA2", std::nullopt},  // an Arabic-Indic two
                            {std::string("2\0", 2), std::nullopt},
                        });
}

// Group separators are skipped wherever they follow a digit of the whole part, with no check of
// group size, so "12.34.5" is 12345 and "1..000" is 1000. Before the first digit, after the
// decimal comma or in the exponent they make the text no number.
TEST(LocaleNumberParser, CommaDecimalAndDotGroups) {
    ExpectCases(LocaleNumberParser(kGerman), {
                                                 {"2", 2.0f},
                                                 {"2,0", 2.0f},
                                                 {"2,5", 2.5f},
                                                 {" -2,5e1 ", -25.0f},
                                                 {",5", 0.5f},
                                                 {"5,", 5.0f},
                                                 {"1.000", 1000.0f},
                                                 {"1.000,5", 1000.5f},
                                                 {"12.34.5", 12345.0f},
                                                 {"1..000", 1000.0f},
                                                 {"1.", 1.0f},
                                                 {"1.,5", 1.5f},
                                                 {"2.0", 20.0f},
                                                 {".5", std::nullopt},
                                                 {"-.5", std::nullopt},
                                                 {"2,5.0", std::nullopt},
                                                 {"1,000,5", std::nullopt},
                                                 {"1e1.0", std::nullopt},
                                                 {",", std::nullopt},
                                                 {"inf", kInf},
                                             });
}

// With a no-break space as separator, both no-break spaces group digits but the plain space does
// not. One in front counts as a blank before the number; one after the decimal comma is refused,
// as is a separator cut off in the middle of its bytes.
TEST(LocaleNumberParser, CommaDecimalAndNoBreakSpaceGroups) {
    // A std::string, because a literal and a plain char pointer cannot be joined with +.
    const std::string group = kNarrowNoBreakSpace;
    ExpectCases(LocaleNumberParser(kFrench),
                {
                    {"1" + group + "000", 1000.0f},
                    {" 1" + group + "000,25 ", 1000.25f},
                    {std::string("1") + kNoBreakSpace + "000", 1000.0f},  // either no-break space
                    {"2" + group, 2.0f},
                    {"2,0", 2.0f},
                    {"2.0", std::nullopt},
                    {"1 000", std::nullopt},
                    {group + "1", 1.0f},  // a space before the number
                    {"1,0" + group + "0", std::nullopt},
                    {std::string("1") + "\xE2\x80", std::nullopt},
                });
}

// What CJK input methods type: full-width digits, signs and separators, and
// a no-break or ideographic space after the number.
TEST(LocaleNumberParser, FullWidthFormsAndTheSpacesInputMethodsType) {
    const std::string nbsp = kNoBreakSpace;
    const std::string ideographic = "\xE3\x80\x80";
    // The full-width forms U+FF01 to U+FF5E repeat ASCII 0x21 to 0x7E at a distance of 0xFEE0:
    // U+FF12 less 0xFEE0 is 0x32, the digit 2. The last two rows lie one step outside that range
    // on either side. Wide spaces are dropped at both ends but do not join digits.
    ExpectCases(LocaleNumberParser({.decimal_separator = ".", .group_separator = ","}),
                {
                    {"\xEF\xBC\x92", 2.0f},                                                     // ２
                    {"\xEF\xBC\x91\xEF\xBC\x92", 12.0f},                                        // １２
                    {"\xEF\xBC\x92\xEF\xBC\x8E\xEF\xBC\x95", 2.5f},                             // ２．５
                    {"\xEF\xBC\x8D\xEF\xBC\x93", -3.0f},                                        // －３
                    {"\xEF\xBC\x91\xEF\xBC\x8C\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90", 1000.0f},  // １，０００
                    {"\xEF\xBD\x89\xEF\xBD\x8E\xEF\xBD\x86", kInf},                             // ｉｎｆ
                    {"2" + nbsp, 2.0f},
                    {"\xEF\xBC\x92" + nbsp, 2.0f},
                    {ideographic + "\xEF\xBC\x97" + ideographic, 7.0f},
                    {"2" + nbsp + nbsp, 2.0f},
                    {"2" + ideographic + "3", std::nullopt},
                    {"2" + nbsp + "3", std::nullopt},  // groups here are commas
                    {"\xEF\xBC", std::nullopt},        // cut short
                    {"\xEF\xBC\x92\xEF\xBC", std::nullopt},
                    {"\xEF\xBD\x9F", std::nullopt},  // U+FF5F, past the ASCII forms
                    {"\xEF\xBC\x80", std::nullopt},  // U+FF00, before them
                });
}

// Random floats written the way a user of the locale might type them.
class Typist {
public:
    // Keeps references, so the generator and the format must outlive the typist. Typists sharing a
    // generator draw from one sequence.
    Typist(std::mt19937& random, const NumberFormat& format) : random_(random), format_(format) {}

    // Returns a text and the exact float it stands for. The digits come from to_chars, whose
    // shortest form reads back unchanged, and what is added around them must not alter the value.
    std::pair<std::string, float> Number() {
        const float value = RandomFloat();
        // Ample room: the longest fixed form, a tiny float with all its leading zeros, stays under
        // 60 characters.
        char buffer[128];
        const auto style = Pick({std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific});
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, style).ptr;
        std::string ascii(buffer, end);
        std::string typed = Spaces();
        // Tests the sign bit and not value >= 0, since -0 is written "-0" and a plus before it
        // would give "+-0", which is no number.
        if (!std::signbit(value) && Chance(4)) typed += '+';
        bool whole = true;
        bool digit_seen = false;
        for (const char c : ascii) {
            if (c == '.') {
                typed += format_.decimal_separator;
                whole = false;
            } else if (c == 'e') {
                typed += Chance(2) ? 'E' : 'e';
                // A number may have an exponent and no decimal mark, as in 1e+20, so the whole
                // part ends here too.
                whole = false;
            } else {
                typed += c;
                if (c >= '0' && c <= '9') digit_seen = true;
                // Separators go only where the parser accepts them: after a digit, before the
                // decimal mark or exponent. In the German format 1234.5 may come out as
                // "1.23.4,5".
                if (whole && digit_seen && !format_.group_separator.empty() && Chance(3))
                    typed += format_.group_separator;
            }
        }
        return {typed + Spaces(), value};
    }

    std::string Mutate(std::string text) {
        // Includes single bytes of the no-break spaces, to leave broken UTF-8 behind. The zero
        // byte needs its length given, as the literal "\0" would make an empty string.
        static const std::string pieces[] = {"0",
                                             "9",
                                             ".",
                                             ",",
                                             "+",
                                             "-",
                                             "e",
                                             "E",
                                             " ",
                                             "\t",
                                             "\xE2\x80\xAF",
                                             "\xC2\xA0",
                                             "\xE2",
                                             "\x80",
                                             "\xFF",
                                             std::string(1, '\0'),
                                             "inf",
                                             "nan"};
        const int edits = 1 + static_cast<int>(random_() % 3);
        for (int i = 0; i < edits; ++i) {
            // The position may equal the size: insert accepts that as the end, while erasing and
            // overwriting must skip it.
            const std::size_t at = text.empty() ? 0 : random_() % (text.size() + 1);
            switch (random_() % 3) {
                case 0:
                    text.insert(at, pieces[random_() % std::size(pieces)]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    // Only the low byte of the draw is kept, so any byte value can appear.
                    if (at < text.size()) text[at] = static_cast<char>(random_());
                    break;
            }
        }
        return text;
    }

    std::string Bytes() {
        static const std::string alphabet = "0123456789.,+-eE \t\n\x80\xAF\xE2\xC2\xA0";
        std::string text(random_() % 24, '\0');
        // One byte in eight is arbitrary and the rest come from the alphabet, so many texts are
        // nearly numbers and get past the first character.
        for (char& c : text) c = Chance(8) ? static_cast<char>(random_()) : alphabet[random_() % alphabet.size()];
        return text;
    }

private:
    bool Chance(unsigned one_in) { return random_() % one_in == 0; }
    template <typename T>
    T Pick(std::initializer_list<T> options) {
        // An initializer_list has no operator[], so the pick is indexed from begin(). The list
        // must not be empty.
        return options.begin()[random_() % options.size()];
    }
    std::string Spaces() { return Chance(3) ? std::string(1 + random_() % 3, Pick({' ', '\t', '\n'})) : ""; }
    // Random bits spread the values over all exponents, including the smallest floats. Patterns
    // that are infinity or NaN are drawn again.
    float RandomFloat() {
        for (;;) {
            const std::uint32_t bits = static_cast<std::uint32_t>(random_());
            float value;
            // Copies the bits, because reading an integer through a float pointer is undefined.
            std::memcpy(&value, &bits, sizeof value);
            // Half the values are scaled to whole numbers of at most about 3.4e11: 2.5e30 becomes
            // 2500. Sizes below about 5e26 round to 0 or -0, which brings in both zeros.
            if (std::isfinite(value)) return Chance(2) ? value : std::round(value / 1e30f * 1000.0f);
        }
    }

    std::mt19937& random_;
    const NumberFormat& format_;
};

// In the C locale the C library's own strtof reads the same forms, apart from
// the hex, infinity and not-a-number forms, which it spells more ways.
std::optional<float> Reference(const std::string& text, locale_t c_locale) {
    // Turns away letters other than e, and also zero bytes, at which strtof would stop early.
    if (text.find_first_not_of("0123456789.+-eE \t\n\v\f\r") != std::string::npos) return std::nullopt;
    // strtof skips blanks in front but not behind, so trailing ones are cut first. strchr would
    // also match a zero byte, but none gets past the check above.
    std::size_t end = text.size();
    while (end > 0 && std::strchr(" \t\n\v\f\r", text[end - 1])) --end;
    const std::string trimmed = text.substr(0, end);
    char* stop = nullptr;
    // strtof sets errno on a range error but never clears it, so an old ERANGE would be taken for
    // this text's.
    errno = 0;
    const float value = strtof_l(trimmed.c_str(), &stop, c_locale);
    // The whole text must be used up: for "2e" strtof reads 2 and stops at the e, which is no
    // number here.
    if (stop == trimmed.c_str() || stop != trimmed.c_str() + trimmed.size()) return std::nullopt;
    // ERANGE may also report a value too small, so infinity is tested too: 1e39 is refused but
    // 1e-50 stays 0.
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

TEST(LocaleNumberParser, SurvivesAMillionRandomTexts) {
    const std::vector<NumberFormat> formats = {NumberFormat{}, kGerman, kFrench};
    // An explicit C locale keeps the dot as decimal mark whatever the machine's settings.
    const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    ASSERT_NE(c_locale, static_cast<locale_t>(0));
    std::mt19937 random(20261223);
    std::vector<LocaleNumberParser> parsers(formats.begin(), formats.end());
    std::vector<Typist> typists;
    // Each typist refers to an element of formats, which is const and so never moves them.
    for (const auto& format : formats) typists.emplace_back(random, format);
    constexpr int kInputs = 1'050'000;
    int round_trips = 0;
    int checked = 0;
    for (int i = 0; i < kInputs; ++i) {
        // Divides by 3 first so that every format meets every kind of text: i = 0, 1, 2 use the
        // first format, 3, 4, 5 the second. Using i % 3 for both would tie each kind to one
        // format.
        const std::size_t which = static_cast<std::size_t>(i / 3) % formats.size();
        const LocaleNumberParser& parser = parsers[which];
        Typist& typist = typists[which];
        std::string text;
        switch (i % 3) {
            case 0: {
                const auto [typed, value] = typist.Number();
                const auto parsed = parser.Parse(typed);
                // ASSERT ends the run at the first mismatch instead of printing thousands.
                ASSERT_TRUE(Same(parsed, value)) << '"' << typed << "\" gave " << Show(parsed);
                ++round_trips;
                continue;
            }
            case 1:
                // The value is dropped, since an edit may change the number or spoil it.
                text = typist.Mutate(typist.Number().first);
                break;
            default:
                text = typist.Bytes();
                break;
        }
        const auto parsed = parser.Parse(text);
        // Only the default format, with a dot and no groups, shares strtof's grammar.
        if (which == 0) {
            const auto expected = Reference(text, c_locale);
            // Texts with other characters are left out, because Reference gives none for all of
            // them while the parser rightly reads some, such as "inf".
            if (text.find_first_not_of("0123456789.+-eE \t\n\v\f\r") == std::string::npos) {
                ASSERT_TRUE(Same(parsed, expected)) << '"' << text << "\" gave " << Show(parsed);
                ++checked;
            }
        }
    }
    freelocale(c_locale);
    // A third of the inputs, 350,000, are round trips. The lower bounds catch a change that would
    // make the loop skip its checks and still pass.
    EXPECT_GT(round_trips, 300'000);
    EXPECT_GT(checked, 50'000);
}

}  // namespace
}  // namespace seki
