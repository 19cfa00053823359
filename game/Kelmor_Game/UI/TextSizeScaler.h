#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class TextLabel;
}

namespace Kelmor_Game::UI {

/// Draws every caption under its object at the stored text size. A larger caption may
/// shrink back, no smaller than its size at normal text, so that it still fits its box.
class TextSizeScaler : public engine::Behaviour {
public:
    /// Brings every caption under the object, shown or not, to the stored size; captions
    /// added since the last call are taken in too.
    void Apply();
    /// The scale applied last.
    float Scale() const { return scale; }

protected:
    void Start() override;

private:
    /// A caption as it was built.
    struct Base {
        engine::Handle<engine::TextLabel> label;
        float fontSize = 0.0f;
        float fontSizeMin = 0.0f;
        bool autoSizing = false;
    };
    void TakeNewLabels();
    static void Resize(const Base& base, float scale);

    std::vector<Base> bases;
    std::vector<engine::TextLabel*> found;
    float scale = 1.0f;
};

}  // namespace Kelmor_Game::UI
