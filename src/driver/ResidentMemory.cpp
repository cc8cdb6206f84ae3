#include "driver/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace Driver {

double ResidentMemory::Megabytes() {
    // statm: total program size, then resident pages.
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    if (!(statm >> total >> resident))
        return 0;
    const long pageBytes = sysconf(_SC_PAGESIZE);
    return static_cast<double>(resident) * static_cast<double>(pageBytes) / (1024.0 * 1024.0);
}

}  // namespace Driver
