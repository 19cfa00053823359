#include "game/Kelmor_Game/UI/NumberCulture.h"

#include <algorithm>
#include <array>

#include "engine/platform/Culture.h"

namespace Kelmor_Game::UI {

namespace {

constexpr NumberCulture Cultures[] = {
#include "game/Kelmor_Game/UI/detail/NumberCultureTable.inc"
};

const NumberCulture* Exact(std::string_view tag) {
    const auto found = std::lower_bound(
        std::begin(Cultures), std::end(Cultures), tag,
        [](const NumberCulture& culture, std::string_view wanted) { return culture.tag < wanted; });
    return found != std::end(Cultures) && found->tag == tag ? found : nullptr;
}

// Null until the first call of Current or Reload.
const NumberCulture* current = nullptr;

}  // namespace

const NumberCulture& NumberCulture::For(std::string_view tag) {
    std::array<char, 32> buffer{};
    tag = tag.substr(0, std::min(tag.size(), buffer.size()));
    std::replace_copy(tag.begin(), tag.end(), buffer.begin(), '_', '-');
    std::string_view wanted(buffer.data(), tag.size());
    while (!wanted.empty()) {
        if (const NumberCulture* found = Exact(wanted)) return *found;
        const std::size_t cut = wanted.rfind('-');
        wanted = cut == std::string_view::npos ? std::string_view{} : wanted.substr(0, cut);
    }
    return *Exact("en");
}

const NumberCulture& NumberCulture::Current() {
    if (!current) Reload();
    return *current;
}

void NumberCulture::Reload() {
    current = &For(engine::Culture::Name());
}

}  // namespace Kelmor_Game::UI
