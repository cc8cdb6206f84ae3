#pragma once
#include <string>

namespace Engine {

// Opens an address in the desktop's browser with `xdg-open`, started directly through
// posix_spawnp (never a shell, so the address cannot run a command). False if it could not start.
bool OpenWebAddress(const std::string& address);

}  // namespace Engine
