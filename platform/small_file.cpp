/*
 * Reads a whole file into memory under a size limit, turning each failure into a message instead
 * of an exception or a wait. The type and size are checked on the open descriptor, so they belong
 * to the file that is read even if the path is replaced meanwhile.
 */
#include "platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace seki {
namespace {

SmallFile Refused(std::string problem) { return {std::nullopt, false, std::move(problem)}; }

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t max_bytes) {
    // O_NONBLOCK: opening a pipe with no writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Copied first, since the calls that build the message may change errno.
        const int error = errno;
        SmallFile missing = Refused(std::strerror(error));
        // ENOTDIR means that a parent in the path is a file, so nothing can exist there.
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
        result = Refused("larger than " + std::to_string(max_bytes) + " bytes");
    } else {
        // One byte more than allowed tells a file that grew since fstat.
        std::string text(max_bytes + 1, '\0');
        std::size_t got = 0;
        ssize_t n = 0;
        while (got < text.size() && (n = ::read(fd, text.data() + got, text.size() - got)) > 0) got += n;
        // With a limit of 10 the buffer holds 11 bytes: a file of 10 ends with got at 10 and is
        // accepted, while an 11th byte refuses it. A read error drops what was already read.
        if (n < 0)
            result = Refused(std::strerror(errno));
        else if (got > max_bytes)
            result = Refused("larger than " + std::to_string(max_bytes) + " bytes");
        else
            result.text = text.substr(0, got);
    }
    ::close(fd);
    return result;
}

}  // namespace seki
