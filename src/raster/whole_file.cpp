/*
 * Writes a file whole. A new or regular target gets a temporary file beside it, with the target's
 * permissions, which is filled, synced and renamed over it. Another existing target that is not a
 * directory is written in place. WriteAll loops past short writes and EINTR.
 */
#include "raster/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would never shorten the span, so it counts as failure.
        if (written <= 0)
            return false;
        bytes = bytes.subspan(std::size_t(written));
    }
    return true;
}

bool WriteInPlace(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    // The descriptor is closed even after a failed write, and a failing close makes the result
    // false too.
    return ::close(fd) == 0 && written;
}

// The permissions a file made by open() would get: the target's own when it exists.
mode_t NewFileMode(const fs::path& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; the value
    // is kept from the first call.
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

} // namespace

bool WriteWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        // The link is resolved so that the rename replaces the file it leads to, not the link.
        target = fs::weakly_canonical(path, error);
        if (error)
            return false;
    }
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return !fs::is_directory(status) && WriteInPlace(target, bytes);

    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
