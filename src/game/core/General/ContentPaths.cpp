/*
 * Picks the content directory at run time, from the environment first and the build's constant
 * otherwise.
 */
#include "General/ContentPaths.h"

#include <cstdlib>

#include "BuildConfig.h"

namespace Korvani::General {

std::string ContentDir() {
    const char* fromEnv = std::getenv("KORVANI_CONTENT_DIR");
    // A variable set to an empty text counts as unset.
    if (fromEnv && *fromEnv) {
        return fromEnv;
    }
    return BuildConfig::kContentDir;
}

}  // namespace Korvani::General
