#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Misuse.h"
#include "engine/render/Renderer.h"

namespace engine {

const std::vector<QualityLevel>& QualitySettings::Levels() {
    static const std::vector<QualityLevel> levels = {
        {"Low", false, false, 1024, 0.0f},
        {"Medium", true, false, 1024, 40.0f},
        {"High", true, true, 2048, 60.0f},
    };
    return levels;
}

int QualitySettings::GetQualityLevel() {
    return Renderer::Get().State().qualityLevel;
}

const QualityLevel& QualitySettings::Current() {
    return Levels()[static_cast<size_t>(GetQualityLevel())];
}

void QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(Levels().size())) {
        ReportMisuse({"QualitySettings"}, fmt::format("use 0 to {}", Levels().size() - 1),
                     "no quality level {}", index);
        return;
    }
    RenderState& state = Renderer::Get().State();
    state.qualityLevel = index;
    state.shadowDistance = Levels()[static_cast<size_t>(index)].shadowDistance;
}

bool QualitySettings::SetQualityLevel(std::string_view name) {
    const auto& levels = Levels();
    const auto found =
        std::find_if(levels.begin(), levels.end(), [&](const QualityLevel& l) { return l.name == name; });
    if (found == levels.end()) {
        ReportMisuse({"QualitySettings"}, "use Low, Medium or High", "no quality level named '{}'", name);
        return false;
    }
    SetQualityLevel(static_cast<int>(found - levels.begin()));
    return true;
}

float QualitySettings::ShadowDistance() {
    return Renderer::Get().State().shadowDistance;
}

void QualitySettings::SetShadowDistance(float distance) {
    // Negative distances are stored as 0.
    Renderer::Get().State().shadowDistance = std::max(distance, 0.0f);
}

}  // namespace engine
