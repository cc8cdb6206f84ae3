#include "engine/WebAddress.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace Engine {

bool OpenWebAddress(const std::string& address) {
    // Only web and store addresses; anything else (a file path, an option) is refused.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0 &&
        address.rfind("market://", 0) != 0) {
        return false;
    }
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // xdg-open hands the address to the browser and returns quickly; reap it in the background
    // would need a thread, so wait without blocking the frame for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace Engine
