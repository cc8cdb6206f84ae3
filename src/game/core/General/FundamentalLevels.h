#pragma once

namespace Korvani::General {

// The six needs, 0 to 100 nominally (100 = fully satisfied), in save order.
struct FundamentalLevels {
    float food = 100;
    float hygiene = 100;
    float social = 100;
    float toilet = 100;
    float sleep = 100;
    float entertainment = 100;
};

}  // namespace Korvani::General
