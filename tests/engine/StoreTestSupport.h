/*
 * Gives the store tests a temporary directory, whole-file reads and writes, and a disk that fails
 * on demand. FaultyDisk puts itself in front of SQLite's default file system: files opened through
 * it get a table of methods that passes calls on to the real file, apart from writes, which may be
 * refused, and memory mapping, which is turned off. Its working state is static, because SQLite
 * calls plain functions, so only one FaultyDisk may live at a time.
 */
#pragma once
// Real folders and files for the store tests, and a disk that is full or read-only.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace StoreTest {

namespace fs = std::filesystem;

// A fresh directory under the system temp dir, removed at the end.
class TempDir {
  public:
    // Process id and random number keep test processes that run side by side apart.
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() /
                ("korvani-store-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    // The error_code form reports a failed removal without throwing, as a destructor must not
    // throw. A TempDir is declared before the stores inside it, so that they close first.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string Str() const { return path_.string(); }
    fs::path Path() const { return path_; }

  private:
    fs::path path_;
};

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as empty.
inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// While it lives, SQLite's default file system behaves as a disk that is full (every write of a
// file fails with SQLITE_FULL) or as a read-only folder (files that do not exist cannot be
// made: EACCES). Tests run as any user, root included, so permissions cannot stand in for it.
class FaultyDisk {
  public:
    enum class Fault { Full, ReadOnly };

    explicit FaultyDisk(Fault fault) {
        real_ = sqlite3_vfs_find(nullptr);
        fault_ = fault;
        vfs_ = *real_;
        vfs_.zName = "faulty-disk";
        // SQLite allocates this many bytes for each file it opens: the shim's header and, behind
        // it, the room the real file system asks for.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.xGetLastError = &GetLastError;
        // The 1 makes it the default, so connections opened from here on use it without naming it;
        // those already open keep theirs.
        sqlite3_vfs_register(&vfs_, 1);
    }
    // Connections opened through the shim must be closed by now, since SQLite holds a pointer to
    // vfs_ in each of them.
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

  private:
    // The shim's file: the real one follows it in the same allocation.
    struct File {
        // Must come first: SQLite knows only this part, and the casts rely on both having the same
        // address.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* shim = reinterpret_cast<File*>(file);
        // SQLite calls xClose only if this is set, so an open refused below needs no closing.
        shim->base.pMethods = nullptr;
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        // Existing files still open for writing, and a null name, which means a temporary file,
        // passes too.
        if (fault_ == Fault::ReadOnly && (flags & SQLITE_OPEN_CREATE) && name != nullptr &&
            !fs::exists(name)) {
            lastErrno_ = EACCES;
            return SQLITE_CANTOPEN;
        }
        const int rc = real_->xOpen(real_, name, shim->real, flags, outFlags);
        if (shim->real->pMethods != nullptr) {
            // Starting from a copy keeps iVersion, which tells SQLite which of the later methods
            // may be called.
            methods_ = *shim->real->pMethods;
            methods_.xClose = &Close;
            // The real methods expect their own file object, so each forwarder swaps in the one
            // behind the shim.
            methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
                return Real(f)->pMethods->xRead(Real(f), b, n, o);
            };
            methods_.xWrite = &Write;
            methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
                return Real(f)->pMethods->xTruncate(Real(f), n);
            };
            methods_.xSync = [](sqlite3_file* f, int flags) {
                return Real(f)->pMethods->xSync(Real(f), flags);
            };
            methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return Real(f)->pMethods->xFileSize(Real(f), size);
            };
            methods_.xLock = [](sqlite3_file* f, int l) {
                return Real(f)->pMethods->xLock(Real(f), l);
            };
            methods_.xUnlock = [](sqlite3_file* f, int l) {
                return Real(f)->pMethods->xUnlock(Real(f), l);
            };
            methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
            };
            methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return Real(f)->pMethods->xFileControl(Real(f), op, arg);
            };
            methods_.xSectorSize = [](sqlite3_file* f) {
                return Real(f)->pMethods->xSectorSize(Real(f));
            };
            methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
            };
            methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                                  void volatile** out) {
                return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
            };
            methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
            };
            methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
            methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
            };
            // No memory-mapped pages: every write goes through Write.
            methods_.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                return SQLITE_OK;
            };
            // xFetch never hands out a page, so nothing has to be released.
            methods_.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
            shim->base.pMethods = &methods_;
        }
        return rc;
    }
    static int Close(sqlite3_file* file) {
        sqlite3_file* real = Real(file);
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    }
    static int Write(sqlite3_file* file, const void* data, int n, sqlite3_int64 offset) {
        if (fault_ == Fault::Full) {
            // Kept for GetLastError, where SQLite asks for the system error behind a failure.
            lastErrno_ = ENOSPC;
            return SQLITE_FULL;
        }
        return Real(file)->pMethods->xWrite(Real(file), data, n, offset);
    }
    static int GetLastError(sqlite3_vfs*, int, char*) { return lastErrno_; }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline Fault fault_ = Fault::Full;
    static inline sqlite3_io_methods methods_{};
    static inline int lastErrno_ = 0;
    sqlite3_vfs vfs_{};
};

}  // namespace StoreTest
