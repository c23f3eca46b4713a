#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "library/skip_reason.h"

// Problem files name their encoding in the first node's CA; files from the
// wild are often in the legacy encodings of their language.
namespace seki::library {

// The value of the first CA[...] in the raw bytes ("" when there is none).
// CA's value is ASCII in every encoding a problem file may use.
std::string DeclaredCharset(std::string_view bytes);

struct Decoded {
    std::optional<std::string> text;  // UTF-8
    Reason problem;                   // why there is none
};

// The bytes as UTF-8. charset "": UTF-8 when they are valid UTF-8, else
// ISO-8859-1 (SGF's default). A charset outside the supported ones, or bytes
// that are not of it, give no text.
Decoded ToUtf8(std::string_view bytes, std::string_view charset);

}  // namespace seki::library
