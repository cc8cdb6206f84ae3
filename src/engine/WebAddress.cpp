#include "engine/WebAddress.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace Engine {

namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// xdg-open hands the address to the browser and exits soon after. Each call collects the openers
// that have finished, without ever blocking the frame, so none lingers as a zombie for long.
void ReapFinishedOpeners(pid_t started) {
    static std::vector<pid_t> running;
    running.push_back(started);
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}
}  // namespace

void SetWebAddressOpener(std::function<bool(const std::string& address)> opener) {
    Opener() = std::move(opener);
}

bool OpenWebAddress(const std::string& address) {
    // Only web and store addresses; anything else (a file path, an option) is refused.
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0 &&
        address.rfind("market://", 0) != 0) {
        return false;
    }
    if (Opener())
        return Opener()(address);
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    ReapFinishedOpeners(pid);
    return true;
}

}  // namespace Engine
