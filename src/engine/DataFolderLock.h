#pragma once
#include <string>

namespace Engine {

// Holds an exclusive lock on a data folder for its lifetime, so that two game processes never
// play on one saved game and overwrite each other's progress. The lock is flock() on the folder's
// lock file: the system drops it when the process ends, however it ends, and two locks of one
// process conflict as two processes' do (flock locks belong to the open file).
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "korvani-life.lock";

    // Creates the folder and the lock file when missing. Never throws: a lock that cannot be
    // taken leaves Held() false and says why in Problem().
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Another holder has the lock (another game process on the folder).
    bool HeldElsewhere() const { return heldElsewhere_; }
    // Why the lock is not held, or empty.
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return path_; }

  private:
    int OpenLockFile();

    std::string path_;
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
};

}  // namespace Engine
