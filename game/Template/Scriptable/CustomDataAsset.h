#pragma once
#include <string>

namespace Template::Scriptable {

/// Base of the game's data assets (game data, the asset registry, preference stores).
class CustomDataAsset {
public:
    virtual ~CustomDataAsset() = default;

    /// The asset's name: the file name without its extension.
    std::string name;
};

}  // namespace Template::Scriptable
