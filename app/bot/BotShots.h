#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Bot {

/// Saves the first look at each moment of the bot's play as a PNG in a folder: the aimed shot
/// with its preview (aim.png), the volley in flight (volley.png), the win screen (win.png),
/// on the second aim the trajectory developer view with its spheres (debug-view.png) and, once
/// the bot has a bomb, the ready button, the bomb in flight and its blast (bomb-ready.png,
/// bomb-flight.png, bomb-blast.png; not required, since a short run may throw none).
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
