#include "boards/problem_file_reading.h"

#include <cstddef>

#include "platform/small_file.h"

namespace seki::boards {

SmallFile ReadProblemText(const std::string& path) {
    constexpr std::size_t kMaxBytes = 1 << 20;
    return ReadSmallFile(path, kMaxBytes);
}

go::ProblemFileResult ReadProblemFile(const std::string& path) {
    const SmallFile file = ReadProblemText(path);
    if (!file.text)
        return {std::nullopt,
                go::SgfError{path, 0, file.absent ? "cannot be opened" : "cannot be read: " + file.problem}};
    return go::ParseProblemFile(*file.text, path);
}

}  // namespace seki::boards
