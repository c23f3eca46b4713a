/*
 * Turns the raw bytes of a problem file into UTF-8 through iconv. DeclaredCharset finds the
 * charset name while the encoding is still unknown; ToUtf8 folds such a name and looks up the
 * iconv encoding that reads it. With no name, the bytes are tested as UTF-8 and otherwise read as
 * ISO-8859-1. A failed conversion gives a Reason and no partial text.
 */
#include "library/text_encoding.h"

#include <iconv.h>

#include <array>
#include <cctype>
#include <cerrno>

namespace seki::library {
namespace {

// What iconv_open returns when it has no such conversion.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The spelling files use, folded (upper case, no '-', '_' or blank), and the
// iconv encoding that reads it: each legacy set by its superset, so that the
// characters encoders added later read too.
struct Charset {
    std::string_view folded;
    const char* iconv_name;
};
// The first field must be spelled as Fold leaves it, or the lookup in ToUtf8 can't match it.
constexpr std::array kCharsets = {
    Charset{"UTF8", "UTF-8"},        Charset{"USASCII", "UTF-8"},
    Charset{"ASCII", "UTF-8"},       Charset{"ISO88591", "ISO-8859-1"},
    Charset{"LATIN1", "ISO-8859-1"}, Charset{"WINDOWS1252", "CP1252"},
    Charset{"CP1252", "CP1252"},     Charset{"GB2312", "GB18030"},
    Charset{"GBK", "GB18030"},       Charset{"CP936", "GB18030"},
    Charset{"EUCCN", "GB18030"},     Charset{"GB18030", "GB18030"},
    Charset{"BIG5", "BIG5-HKSCS"},   Charset{"BIG5HKSCS", "BIG5-HKSCS"},
    Charset{"CP950", "CP950"},       Charset{"SHIFTJIS", "CP932"},
    Charset{"SJIS", "CP932"},        Charset{"CP932", "CP932"},
    Charset{"WINDOWS31J", "CP932"},  Charset{"EUCJP", "EUC-JP"},
    Charset{"EUCKR", "CP949"},       Charset{"CP949", "CP949"},
    Charset{"UHC", "CP949"},         Charset{"KSC5601", "CP949"},
    Charset{"KOI8R", "KOI8-R"},      Charset{"WINDOWS1251", "CP1251"},
    Charset{"CP1251", "CP1251"},
};

// Makes spellings comparable: "Shift_JIS" and "shift-jis" both become "SHIFTJIS".
std::string Fold(std::string_view name) {
    std::string folded;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ') folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

// Converts UTF-8 to itself and throws the output away; only iconv's verdict counts. Empty input is
// valid, and a sequence cut off at the end is not.
bool ValidUtf8(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-8", "UTF-8");
    if (cd == kNoConverter) return false;
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    bool valid = true;
    std::array<char, 4096> buffer{};
    while (valid && in_left > 0) {
        char* out = buffer.data();
        std::size_t out_left = buffer.size();
        // E2BIG only means the buffer is full: iconv has moved in and in_left forward, so the next
        // round goes on from there.
        if (iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) && errno != E2BIG) valid = false;
    }
    iconv_close(cd);
    return valid;
}

Decoded Convert(std::string_view bytes, const char* from, std::string_view shown_name) {
    iconv_t cd = iconv_open("UTF-8", from);
    if (cd == kNoConverter)
        return {std::nullopt, {SEKI_TEXT("Behaviours", "the encoding %1 is not available"), {std::string(shown_name)}}};
    std::string text;
    // A two-byte character often takes three bytes in UTF-8, so 1000 bytes reserve 1500; append
    // still grows the text if needed.
    text.reserve(bytes.size() + bytes.size() / 2);
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    std::array<char, 4096> buffer{};
    while (in_left > 0) {
        char* out = buffer.data();
        std::size_t out_left = buffer.size();
        const bool failed = iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1);
        text.append(buffer.data(), buffer.size() - out_left);
        if (failed && errno != E2BIG) {
            iconv_close(cd);
            // iconv stops at the start of the bad sequence, so the offset counts from 0: with 60
            // of 100 bytes left, it is byte 40.
            return {std::nullopt,
                    {SEKI_TEXT("Behaviours", "byte %1 is not %2 text"),
                     {std::to_string(bytes.size() - in_left), std::string(shown_name)}}};
        }
    }
    iconv_close(cd);
    return {std::move(text), {}};
}

}  // namespace

std::string DeclaredCharset(std::string_view bytes) {
    for (std::size_t at = bytes.find("CA["); at != std::string_view::npos; at = bytes.find("CA[", at + 1)) {
        // CA itself, not the end of a longer property name (such as "PCA").
        if (at > 0 && std::isupper(static_cast<unsigned char>(bytes[at - 1]))) continue;
        // The limit counts the three characters of "CA[", so a name has at most 37. For
        // "CA[GB2312]" at 0, end is 9 and six characters are taken. An unclosed or longer value
        // ends the search with "".
        const auto end = bytes.find(']', at);
        if (end == std::string_view::npos || end - at > 40) return {};
        return std::string(bytes.substr(at + 3, end - at - 3));
    }
    return {};
}

Decoded ToUtf8(std::string_view bytes, std::string_view charset) {
    if (charset.empty()) {
        if (ValidUtf8(bytes)) return {std::string(bytes), {}};
        // ISO-8859-1 gives every byte a character, so no byte is refused here.
        return Convert(bytes, "ISO-8859-1", "ISO-8859-1");
    }
    const std::string folded = Fold(charset);
    for (const auto& known : kCharsets)
        if (known.folded == folded) return Convert(bytes, known.iconv_name, charset);
    return {std::nullopt, {SEKI_TEXT("Behaviours", "the encoding CA[%1] is not supported"), {std::string(charset)}}};
}

}  // namespace seki::library
