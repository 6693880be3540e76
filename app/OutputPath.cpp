#include "app/OutputPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace castle {

bool CanWriteFile(const std::string& path, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        reason = "it is a folder";
        return false;
    }
    const bool existed = fs::exists(fs::symlink_status(path, ec));
    // Opened without truncation, so an existing file keeps its content until the run writes it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return true;
}

}  // namespace castle
