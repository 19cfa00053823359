#include "game/Analytics/SocialSdkInit.h"

#include <spdlog/spdlog.h>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/SocialService.h"

namespace Analytics {

void SocialSdkInit::Start() {
    _defaultTimeScale = engine::Time::TimeScale();
    engine::SocialService& social = engine::Services::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The SDK may call back after this object is gone; the handle then reads empty.
    engine::Handle<SocialSdkInit> self = this;
    social.Init(
        [self] {
            if (SocialSdkInit* alive = self.Get()) alive->InitCallback();
        },
        [self](bool shown) {
            if (SocialSdkInit* alive = self.Get()) alive->OnGameVisibilityChanged(shown);
        });
}

void SocialSdkInit::InitCallback() {
    engine::SocialService& social = engine::Services::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        spdlog::error("Failed to Initialize the social SDK");
    }
}

void SocialSdkInit::OnGameVisibilityChanged(bool shown) {
    engine::Time::SetTimeScale(shown ? _defaultTimeScale : 0.0f);
}

}  // namespace Analytics
