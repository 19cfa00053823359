#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Image;
class LocalAdsService;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace engine::detail {

/// The local ads service's video: a full-screen overlay with a countdown to the reward,
/// a progress bar, a "learn more" button and a close button that is always there.
class RewardedOverlay final : public Behaviour {
public:
    /// Builds the overlay for a video of `seconds` that reports to `service`.
    static RewardedOverlay& Create(LocalAdsService& service, float seconds);

    /// Closes it now (the close button); the service hears OverlayClosed.
    void Close();
    /// Seconds left until the reward.
    float Remaining() const { return remaining; }

protected:
    void Update() override;

private:
    void Build(RectTransform& root);
    void Reward();

    LocalAdsService* service = nullptr;
    float seconds = 5.0f;
    float remaining = 5.0f;
    float afterReward = 0.0f;
    bool rewarded = false;
    bool closed = false;
    TextLabel* countdown = nullptr;
    TextLabel* status = nullptr;
    Image* progress = nullptr;
    Image* glyph = nullptr;
};

}  // namespace engine::detail
