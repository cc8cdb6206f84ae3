#pragma once
#include <functional>
#include <string>

namespace Engine {

// Opens an address in the desktop's browser with `xdg-open`, started directly through
// posix_spawnp (never a shell, so the address cannot run a command). False if it could not start.
bool OpenWebAddress(const std::string& address);

// Replaces how accepted addresses are opened: headless runs record them instead of starting a
// browser on the developer's desktop. An empty function restores xdg-open.
void SetWebAddressOpener(std::function<bool(const std::string& address)> opener);

}  // namespace Engine
