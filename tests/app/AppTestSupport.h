#pragma once
// Shared by the app tests: a folder of their own, running the real program, reading a store.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace AppTest {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, removed with the object.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The standard output of a shell command; `status` gets its exit status.
inline std::string Output(const std::string& command, int& status) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe) {
        status = -1;
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    status = pclose(pipe.release());
    return out;
}

inline std::string LastLine(const std::string& text) {
    std::istringstream in(text);
    std::string line, last;
    while (std::getline(in, line)) {
        if (!line.empty())
            last = line;
    }
    return last;
}

inline std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Every row of the data folder's store, in key order.
inline std::string StoreRows(const fs::path& dataDir) {
    int status = 0;
    return Output("sqlite3 " + Quoted(dataDir / "prefs.sqlite3") +
                      " 'SELECT key, kind, value FROM prefs ORDER BY key'",
                  status);
}

inline std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program headless on a script; returns its standard output.
inline std::string RunHeadless(const fs::path& script, const std::string& flags,
                               const fs::path& dataDir, int& status) {
    return Output(std::string(KORVANI_BIN) + " --headless --script " + Quoted(script) + " " +
                      flags + " --data-dir " + Quoted(dataDir) + " 2>&1",
                  status);
}

}  // namespace AppTest
