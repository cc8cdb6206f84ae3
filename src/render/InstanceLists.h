#pragma once
#include <array>
#include <vector>

#include "render/PartInstance.h"

namespace Render {

// The parts of one view, grouped by how they are drawn, by surface pattern (each pattern has its
// own program) and by shape; and the soft shadows under figures. Reused frame after frame:
// clearing keeps the vectors' storage.
struct InstanceLists {
    static constexpr int kShapeCount = 5;
    static constexpr int kPatternCount = 9;
    enum Pass { kOpaque, kMirrored, kTranslucent, kPassCount };
    struct BlobVertex {
        float x, y, z, u, v;
    };
    using ByShape = std::array<std::vector<PartInstance>, kShapeCount>;

    std::array<std::array<ByShape, kPatternCount>, kPassCount> passes;
    std::vector<BlobVertex> blobs;

    void Clear() {
        for (auto& pass : passes) {
            for (auto& pattern : pass) {
                for (auto& list : pattern)
                    list.clear();
            }
        }
        blobs.clear();
    }
    int PartCount() const {
        int n = 0;
        for (const auto& pass : passes) {
            for (const auto& pattern : pass) {
                for (const auto& list : pattern)
                    n += static_cast<int>(list.size());
            }
        }
        return n;
    }
};

}  // namespace Render
