#pragma once
#include <string>

namespace Korvani::General {

// The content directory: $KORVANI_CONTENT_DIR when set (tests, installed builds), else the
// source tree's content/ fixed at build time.
std::string ContentDir();

}  // namespace Korvani::General
