#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextLabel.h"

namespace Localization {

/// Shows a label's text in the language in use. The label is laid out with its key as its
/// text; when the object wakes that key is kept and the label re-reads it at every change of
/// language. A key the table lacks leaves the label as it is.
class LocalizedText : public engine::Behaviour {
public:
    /// The label; the one on this object when unset.
    engine::Handle<engine::TextLabel> text;
    /// The table key shown; taken from the label's design-time text when it has one.
    std::string key;

    /// Shows the key's text in the current language.
    void OnChangeLang(int lang);
    /// Finds the label on this object when none is set; true when it had to look.
    bool GetText();

protected:
    void Awake() override;
};

}  // namespace Localization
