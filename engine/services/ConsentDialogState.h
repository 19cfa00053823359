#pragma once

namespace engine {

/// Whether the ads service says a privacy-consent dialog applies to this player.
enum class ConsentDialogState : int {
    Unknown = 0,
    Applies = 1,
    DoesNotApply = 2,
};

}  // namespace engine
