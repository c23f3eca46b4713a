#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace seki {

struct SmallFile {
    std::optional<std::string> text;  // none: see `problem`
    bool absent = false;              // nothing at the path, or its folder is a file
    std::string problem;              // why there is no text
    bool too_large = false;           // over max_bytes
};

// Reads a regular file of at most `max_bytes` without ever blocking: a pipe,
// a device or a folder at the path, or a larger file, gives no text.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace seki
