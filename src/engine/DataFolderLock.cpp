#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {

DataFolderLock::DataFolderLock(const std::string& dataDir)
    : path_((std::filesystem::path(dataDir) / kFileName).string()) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const int fd = OpenLockFile();
    if (fd < 0) {
        problem_ = "cannot open " + path_ + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        problem_ = heldElsewhere_ ? path_ + " is locked by another game process"
                                  : "cannot lock " + path_ + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

int DataFolderLock::OpenLockFile() {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        return fd;
    // A lock file that exists but cannot be written still locks: flock needs no write access.
    const int openError = errno;
    const int readOnly = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0)
        errno = openError;  // why it could not be made, rather than that it is not there
    return readOnly;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);  // closing the last descriptor of the open file releases the lock
}

}  // namespace Engine
