#pragma once

namespace Driver {

// The resident memory of this process (what it holds in RAM now), for soaks.
class ResidentMemory {
  public:
    // In megabytes; 0 where the system does not tell (no /proc).
    static double Megabytes();
};

}  // namespace Driver
