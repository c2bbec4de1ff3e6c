#pragma once
// Small readings the brush tests share.
#include <algorithm>
#include <vector>

#include "../Core/ScratchRig.h"

namespace brushes {

// Marked texels within r of (x, y).
inline int MarkedNear(const rig::Card& c, int x, int y, int r = 1) {
    int n = 0;
    const engine::RenderTexture& m = c.mask();
    for (int j = std::max(0, y - r); j <= std::min(m.height() - 1, y + r); ++j)
        for (int i = std::max(0, x - r); i <= std::min(m.width() - 1, x + r); ++i) n += c.at(i, j) != 0;
    return n;
}

// Every value reported before the last is below `threshold`, the last is not.
inline void ExpectFirstPastThresholdLast(const std::vector<float>& seen, float threshold) {
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_LT(seen[i], threshold) << "report " << i;
    EXPECT_GE(seen.back(), threshold);
}

}  // namespace brushes
