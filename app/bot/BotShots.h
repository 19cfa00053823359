#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Bot {

/// Saves the first look at each moment of the bot's play as a PNG in a folder: the aimed shot
/// with its preview (aim.png), the volley in flight (volley.png), the win screen (win.png) and,
/// on the second aim, the trajectory developer view with its spheres (debug-view.png).
class BotShots {
public:
    explicit BotShots(std::filesystem::path folder);

    /// Handles one of BotPlayer's moments.
    void Take(std::string_view moment);
    /// Every picture has been saved.
    bool Complete() const;

private:
    void Save(const std::string& name);

    std::filesystem::path folder;
    std::set<std::string> saved;
    int aims = 0;
};

}  // namespace Bot
