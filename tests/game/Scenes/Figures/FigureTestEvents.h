#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Behaviour.h"

namespace figuretest {

/// Writes down the clip events its object receives.
class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        names.push_back(event.functionName);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& s : names) n += s == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> names;
};

}  // namespace figuretest
