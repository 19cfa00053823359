#pragma once
#include <string>

namespace engine {

/// The reward a finished rewarded video grants.
struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

}  // namespace engine
