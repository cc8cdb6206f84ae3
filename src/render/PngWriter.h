#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Render {

// Writes RGBA pixels (rows top first) as a PNG file.
class PngWriter {
  public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba);
};

}  // namespace Render
