// Every label of every shipped screen, in every language of the text table: its text comes
// from the table, it fits its box at a readable size, and it stands out from what is behind it.
// The screens are walked as built, hidden windows included, so a label added later meets the
// same rules.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/services/LocalAdsService.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "game/Localization/LocalizationManager.h"
#include "game/Template/Managers/GameManager.h"
#include "tests/game/ShippedGame.h"

namespace {

using engine::Color;
using engine::TextLabel;
using Localization::LocalizationManager;

/// The smallest text a player reads without effort, in reference canvas units (1242 wide).
constexpr float ReadableSize = 34.0f;
/// Text at least this large counts as large text for contrast.
constexpr float LargeTextSize = 60.0f;
/// A text shrunk below this share of its size to fit reads as squeezed: the box wants widening.
constexpr float LeastShrink = 0.7f;
/// The smallest tap target: 44 points, about 100 units of the 1242-wide reference canvas.
constexpr float TapTarget = 100.0f;
/// The room kept between a text and the edges of the panel or banner behind it.
constexpr float Margin = 24.0f;

/// What must come from the table: the text without tags, placeholders and numbers, spaces folded.
std::string Words(const std::string& text) {
    static const std::regex tags("<[^>]*>|\\{[0-9]+\\}");
    // A number may carry its unit: degrees or percent.
    static const std::regex numbers("[0-9]+(([.,' ]|\xC2\xA0|\xE2\x80\xAF)[0-9]+)*(\xC2\xB0|%)?");
    static const std::regex spaces("\\s+");
    std::string words = std::regex_replace(std::regex_replace(text, tags, " "), numbers, " ");
    words = std::regex_replace(words, spaces, " ");
    const size_t first = words.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return words.substr(first, words.find_last_not_of(' ') - first + 1);
}

/// True when the text holds a letter of any language (bytes past ASCII are taken as letters).
bool HasLetters(const std::string& text) {
    for (const unsigned char c : text) {
        if (std::isalpha(c) || c >= 0x80) return true;
    }
    return false;
}

std::string PathOf(const engine::Transform& transform) {
    std::string path = transform.GetGameObject().Name();
    for (const engine::Transform* up = transform.Parent(); up; up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

/// The centre of an element and its corners in world space.
struct Box {
    engine::Vector2 low, high;
    bool Contains(engine::Vector2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    engine::Vector2 Centre() const { return (low + high) * 0.5f; }
};

Box WorldBox(const engine::RectTransform& rect) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Box box{engine::Vector2(corners[0]), engine::Vector2(corners[0])};
    for (const engine::Vector3& corner : corners) {
        box.low = glm::min(box.low, engine::Vector2(corner));
        box.high = glm::max(box.high, engine::Vector2(corner));
    }
    return box;
}

/// Images that paint a flat tint over their whole box; pictures (icons, shadows) do not count.
bool PaintsFlat(const engine::Image& image) {
    if (!image.sprite.Valid()) return true;
    const engine::SpriteSheet& sheet = engine::SpriteSheet::Default();
    for (engine::SpriteId id :
         {engine::SpriteId::White, engine::SpriteId::Panel, engine::SpriteId::PanelOutlined,
          engine::SpriteId::Bar, engine::SpriteId::Circle}) {
        const engine::Sprite& flat = sheet.Get(id);
        if (image.sprite.texture == flat.texture && image.sprite.uv.x == flat.uv.x &&
            image.sprite.uv.y == flat.uv.y)
            return true;
    }
    return false;
}

/// One label as a player sees it, with the flat images drawn under its centre, bottom first.
struct Seen {
    TextLabel* label = nullptr;
    std::string path;
    std::vector<Color> under;
    /// The box of the topmost of them, in canvas units around the label's centre.
    std::optional<engine::Vector2> backing;
    /// True for a button's caption.
    bool caption = false;
};

/// The shipped screens in each language of the table, with every hidden window shown.
class ShippedTextsTest : public ::testing::Test {
protected:
    /// Calls `look` with every label of every screen in language `lang`.
    void Walk(int lang, const std::function<void(const Seen&)>& look) {
        WalkCanvases(lang, [&look](engine::Canvas& canvas) { Look(canvas, look); });
    }

    /// Calls `look` with every canvas of every screen in language `lang`, all of it shown.
    void WalkCanvases(int lang, const std::function<void(engine::Canvas&)>& look) {
        ASSERT_TRUE(app.Load("Startup"));
        app.Step(2);
        Show(lang, look);
        for (const char* level : {"Level1", "Level2"}) {
            ASSERT_TRUE(app.Load(level));
            app.Step(2);
            Show(lang, look);
        }
        engine::LocalAdsService& ads = engine::LocalAdsService::Get();
        ads.InitializeSdk();
        // The stand-in fails some loads on purpose; ask again until one is ready.
        for (int i = 0; i < 2000 && !ads.IsRewardedAdReady("texts"); ++i) {
            ads.LoadRewardedAd("texts");
            app.Step();
        }
        ads.ShowRewardedAd("texts", "texts");
        ASSERT_TRUE(ads.IsShowing());
        app.Step();
        Show(lang, look);
        EXPECT_TRUE(app.ClickButton("Ad Close"));
        app.Step();
    }

    /// The problems found, one a line, or nothing.
    std::string Report() const {
        std::string lines;
        for (const std::string& problem : problems) lines += problem + "\n";
        return lines;
    }

    /// The languages of the shipped table, read by the start-up scene.
    int Languages() {
        if (!LocalizationManager::Table() && app.Load("Startup")) app.Step();
        const Localization::Localizations* table = LocalizationManager::Table();
        return table ? static_cast<int>(table->langs.size()) : 0;
    }

    /// Every problem found, one line each.
    std::vector<std::string> problems;

    engine::TestApp app;
    ShippedGame game{std::nullopt};

private:
    void Show(int lang, const std::function<void(engine::Canvas&)>& look) {
        std::vector<engine::Canvas*> canvases;
        engine::FindObjectsOfType(canvases, true);
        for (engine::Canvas* canvas : canvases) ShowAll(canvas->GetTransform());
        app.Step(2);
        LocalizationManager* manager = LocalizationManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The player may switch language on a screen: come from another one, so a label that
        // does not follow the switch shows up.
        manager->ChangeLang((lang + 1) % Languages());
        app.Step();
        manager->ChangeLang(lang);
        app.Step();
        // Windows shown without their opening animation sit at its first scale: put them at rest.
        for (engine::Canvas* canvas : canvases) AtRest(canvas->GetTransform());
        engine::UiSystem::Get().UpdateCanvases();
        for (engine::Canvas* canvas : canvases) look(*canvas);
    }

    static void ShowAll(engine::Transform& transform) {
        transform.GetGameObject().SetActive(true);
        for (engine::Transform* child : transform.Children()) ShowAll(*child);
    }

    static void AtRest(engine::Transform& transform) {
        transform.SetLocalScale(engine::Vector3(1.0f));
        for (engine::Transform* child : transform.Children()) AtRest(*child);
    }

    static void Look(engine::Canvas& canvas, const std::function<void(const Seen&)>& look) {
        std::vector<engine::Graphic*> drawn;
        canvas.GetGameObject().GetComponentsInChildren(drawn, true);
        for (size_t i = 0; i < drawn.size(); ++i) {
            auto* label = dynamic_cast<TextLabel*>(drawn[i]);
            if (!label) continue;
            Seen seen{label, PathOf(label->GetTransform()), {}, std::nullopt, false};
            const engine::Transform* parent = label->GetTransform().Parent();
            seen.caption = parent && parent->GetGameObject().GetComponent<engine::Button>();
            const Box own = WorldBox(label->GetRectTransform());
            const float perUnit =
                (own.high.x - own.low.x) / std::max(1.0f, label->GetRectTransform().Size().x);
            for (size_t j = 0; j < i; ++j) {
                const auto* image = dynamic_cast<const engine::Image*>(drawn[j]);
                if (!image || image->color.w <= 0.0f || !PaintsFlat(*image)) continue;
                const Box box = WorldBox(image->GetRectTransform());
                if (!box.Contains(own.Centre())) continue;
                seen.under.push_back(image->color);
                // The room on each side of the label's centre, doubled: the box a centred text has.
                const engine::Vector2 room = glm::min(own.Centre() - box.low, box.high - own.Centre()) * 2.0f;
                if (image->color.w >= 0.3f) seen.backing = room / perUnit;
            }
            look(seen);
        }
    }
};

TEST_F(ShippedTextsTest, EveryLabelShowsATextOfTheTableInTheLanguageInUse) {
    ASSERT_EQ(Languages(), 6);
    for (int lang = 0; lang < Languages(); ++lang) {
        Walk(lang, [&](const Seen& seen) {
            const Localization::Localizations& table = *LocalizationManager::Table();
            const std::string words = Words(seen.label->Text());
            if (!HasLetters(words)) return;  // a number, a coin or video mark, or nothing
            std::set<std::string> allowed(table.langs.begin(), table.langs.end());
            for (const std::string& text : table.translates[static_cast<size_t>(lang)].listWords)
                allowed.insert(Words(text));
            if (!allowed.count(words))
                problems.push_back(table.langs[static_cast<size_t>(lang)] + ": " + seen.path + ": \"" +
                                   seen.label->Text() + "\"");
        });
    }
    EXPECT_TRUE(problems.empty()) << Report();
}

/// What is wrong with how the label lays out its text, or nothing.
std::string FitProblem(const Seen& seen) {
    TextLabel& label = *seen.label;
    const engine::TextLayout& layout = label.Layout();
    const engine::Vector2 box = label.GetRectTransform().Size();
    const engine::Vector2 need = layout.Size();
    if (need.x > box.x + 0.5f || need.y > box.y + 0.5f)
        return fmt::format("needs {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}", need.x, need.y, box.x, box.y);
    if (layout.SplitsAWord()) return "cuts a word in two";
    if (label.DisplayedFontSize() < ReadableSize - 0.5f)
        return fmt::format("shrinks to {:.0f}, below the readable {:.0f}", label.DisplayedFontSize(),
                           ReadableSize);
    if (label.DisplayedFontSize() < label.fontSize * LeastShrink)
        return fmt::format("shrinks from {:.0f} to {:.0f}", label.fontSize, label.DisplayedFontSize());
    const std::vector<engine::TextLayout::Line>& lines = layout.Lines();
    if (seen.caption && lines.size() > 1) return "breaks a button's caption onto two lines";
    if (seen.backing && need.x > seen.backing->x - 2.0f * Margin)
        return fmt::format("is {:.0f} wide on a panel with {:.0f} of room", need.x, seen.backing->x);
    if (lines.size() >= 2 && std::count(label.Text().begin(), label.Text().end(), ' ') >= 2) {
        const engine::TextLayout::Line& last = lines.back();
        bool oneWord = true;
        for (int i = last.first; i < last.first + last.count; ++i) {
            const auto& element =
                label.Elements()[static_cast<size_t>(layout.Elements()[static_cast<size_t>(i)].element)];
            if (element.kind == engine::TextElement::Kind::Character && element.codepoint == U' ')
                oneWord = false;
        }
        if (oneWord) return "leaves one word alone on its last line";
    }
    return {};
}

TEST_F(ShippedTextsTest, EveryLabelFitsItsBoxAtAReadableSizeInEveryLanguage) {
    ASSERT_EQ(Languages(), 6);
    for (int lang = 0; lang < Languages(); ++lang) {
        Walk(lang, [&](const Seen& seen) {
            if (seen.label->Text().empty()) return;
            const std::string problem = FitProblem(seen);
            if (!problem.empty())
                problems.push_back(LocalizationManager::Table()->langs[static_cast<size_t>(lang)] + ": " +
                                   seen.path + ": \"" + seen.label->Text() + "\" " + problem);
        });
    }
    EXPECT_TRUE(problems.empty()) << Report();
}

/// The worst contrast of the label's text with what is behind it, the scene being unknown
/// (black or white); a rim counts for large text, whose strokes are wide enough to carry one.
float WorstContrast(const Seen& seen) {
    namespace Contrast = engine::Contrast;
    const TextLabel& label = *seen.label;
    float worst = 21.0f;
    for (const Color& scene : {Color(0.0f, 0.0f, 0.0f, 1.0f), Color(1.0f)}) {
        Color behind = scene;
        for (const Color& layer : seen.under) behind = Contrast::Over(layer, behind);
        worst = std::min(worst, Contrast::Ratio(Contrast::Over(label.color, behind), behind));
    }
    const bool rimmed = label.outlineWidth > 0.0f && label.outlineColor.w >= 0.5f;
    if (rimmed && label.fontSize >= LargeTextSize)
        worst = std::max(worst, Contrast::Ratio(label.color, label.outlineColor));
    return worst;
}

TEST_F(ShippedTextsTest, EveryLabelStandsOutFromWhatIsBehindIt) {
    Walk(0, [&](const Seen& seen) {
        if (!HasLetters(Words(seen.label->Text()))) return;
        const bool large = seen.label->DisplayedFontSize() >= LargeTextSize;
        const float need = large ? engine::Contrast::LargeText : engine::Contrast::BodyText;
        const float ratio = WorstContrast(seen);
        if (ratio < need)
            problems.push_back(fmt::format("{}: \"{}\" has a contrast of {:.2f}, {:.1f} needed", seen.path,
                                           seen.label->Text(), ratio, need));
    });
    EXPECT_TRUE(problems.empty()) << Report();
}

TEST_F(ShippedTextsTest, EveryButtonIsAFingerWideAtLeast) {
    WalkCanvases(0, [&](engine::Canvas& canvas) {
        std::vector<engine::Button*> buttons;
        canvas.GetGameObject().GetComponentsInChildren(buttons, true);
        const auto* root = canvas.GetGameObject().GetComponent<engine::RectTransform>();
        ASSERT_NE(root, nullptr);
        const Box whole = WorldBox(*root);
        const float perUnit = (whole.high.x - whole.low.x) / root->Size().x;
        for (engine::Button* button : buttons) {
            const auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
            if (!rect) continue;
            const Box box = WorldBox(*rect);
            const engine::Vector2 size = (box.high - box.low) / perUnit;
            if (std::min(size.x, size.y) < TapTarget - 0.5f)
                problems.push_back(
                    fmt::format("{} is {:.0f} x {:.0f}", PathOf(button->GetTransform()), size.x, size.y));
        }
    });
    EXPECT_TRUE(problems.empty()) << Report();
}

}  // namespace
