#include "platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace seki {
namespace {

SmallFile Refused(std::string problem) { return {std::nullopt, false, std::move(problem)}; }

SmallFile TooLarge(std::size_t max_bytes) {
    SmallFile refused = Refused("larger than " + std::to_string(max_bytes) + " bytes");
    refused.too_large = true;
    return refused;
}

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t max_bytes) {
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        SmallFile missing = Refused(std::strerror(error));
        missing.absent = error == ENOENT || error == ENOTDIR;
        return missing;
    }
    struct stat status {};
    SmallFile result;
    if (::fstat(fd, &status) != 0) {
        result = Refused(std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        result = Refused("not a regular file");
    } else if (static_cast<std::uintmax_t>(status.st_size) > max_bytes) {
        result = TooLarge(max_bytes);
    } else {
        // Read to the end, not to the size fstat saw: one byte more than
        // allowed tells a file that grew since.
        std::string text;
        text.reserve(static_cast<std::size_t>(status.st_size) + 1);
        char chunk[65536];
        ssize_t n = 0;
        while (text.size() <= max_bytes && (n = ::read(fd, chunk, sizeof chunk)) > 0)
            text.append(chunk, static_cast<std::size_t>(n));
        if (n < 0)
            result = Refused(std::strerror(errno));
        else if (text.size() > max_bytes)
            result = TooLarge(max_bytes);
        else
            result.text = std::move(text);
    }
    ::close(fd);
    return result;
}

}  // namespace seki
