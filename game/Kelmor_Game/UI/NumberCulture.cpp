/*
 * Picks the separators and group sizes for a culture tag from a fixed table and remembers the row
 * of the device's culture. Lookups return references into that constant table, so they stay valid
 * for the whole run.
 */
#include "game/Kelmor_Game/UI/NumberCulture.h"

#include <array>

#include "engine/platform/Culture.h"

namespace Kelmor_Game::UI {

namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view NarrowNoBreakSpace = "\u202F";
constexpr std::string_view Apostrophe = "\u2019";

// The common-locale-data separators of the languages in loc.csv and the regions that
// cultures.json maps to them. Regions that write numbers as their language does need no row.
constexpr std::array<NumberCulture, 22> Table{{
    {"en-US", ",", "."},
    {"en", ",", "."},
    {"en-IN", ",", ".", 3, 2},
    {"en-ZA", NoBreakSpace, ","},
    {"ru", NoBreakSpace, ","},
    {"be", NoBreakSpace, ","},
    {"de", ".", ","},
    {"de-AT", NoBreakSpace, ","},
    {"de-CH", Apostrophe, "."},
    {"de-LI", Apostrophe, "."},
    {"fr", NarrowNoBreakSpace, ","},
    {"fr-CA", NoBreakSpace, ","},
    {"fr-LU", ".", ","},
    {"es", ".", ","},
    {"es-MX", ",", "."},
    {"es-US", ",", "."},
    {"es-PE", ",", "."},
    {"ca", ".", ","},
    {"pt", ".", ","},
    {"pt-PT", NoBreakSpace, ","},
    {"pt-AO", NoBreakSpace, ","},
    {"pt-MZ", NoBreakSpace, ","},
}};

// Tags must match to the letter, case included.
const NumberCulture* Exact(std::string_view tag) {
    for (const NumberCulture& culture : Table) {
        if (culture.tag == tag) return &culture;
    }
    return nullptr;
}

// Null until the first call of Current or Reload.
const NumberCulture* current = nullptr;

}  // namespace

const NumberCulture& NumberCulture::For(std::string_view tag) {
    if (const NumberCulture* exact = Exact(tag)) return *exact;
    // For "fr-BE" this searches "fr"; a tag without a hyphen is searched whole once more.
    if (const NumberCulture* language = Exact(tag.substr(0, tag.find('-')))) return *language;
    // The "en-US" row has to stay first, as it is the last resort for tags such as "ja-JP".
    return Table.front();
}

const NumberCulture& NumberCulture::Current() {
    if (!current) Reload();
    return *current;
}

void NumberCulture::Reload() {
    current = &For(engine::Culture::Name());
}

}  // namespace Kelmor_Game::UI
