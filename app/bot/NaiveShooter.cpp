#include "app/bot/NaiveShooter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <spdlog/spdlog.h>

#include "app/bot/BotFinger.h"
#include "engine/render/Screen.h"

namespace Bot {

using Kelmor_Game::Gameplay::Bastion;

namespace {
// The first draw, in window heights; each try after it is this much longer.
constexpr float FirstDrawShare = 0.15f;
constexpr float DrawGrowth = 1.2f;
// The preview has stopped growing when its length changes less than this share.
constexpr float SamePreview = 0.005f;
// ... and its far end moves less than this: the view widens and tilts with the draw, which can
// keep the arc's length on screen nearly the same while it still reaches further.
constexpr float SameEndPixels = 1.0f;
// The preview eases after the finger; it has settled once it moves less than this in a frame.
constexpr float SettledPixels = 0.1f;
constexpr float SettleSeconds = 3.0f;
constexpr int DrawFrames = 4;
// The first guess from the preview: its first step, how many more it tries, when the arc is
// close enough to the enemy, and the fewest dots a curve is fitted through.
constexpr float GuessStepDegrees = 4.0f;
constexpr int GuessTries = 5;
constexpr float ArcClosePixels = 2.0f;
constexpr int ArcFitDots = 4;
// A finger keeps this far inside the window's edge.
constexpr float EdgePixels = 8.0f;
// A volley still in the air after this long is not watched further.
constexpr float WatchSeconds = 30.0f;
// Where a finger may go down, in shares of the window: a grid over its right part, which
// leaves room to drag back to the left.
constexpr int PressColumns = 4;
constexpr int PressRows = 6;
constexpr float PressLeft = 0.55f;
constexpr float PressRight = 0.9f;
constexpr float PressLow = 0.3f;
constexpr float PressHigh = 0.8f;

engine::Vector2 Backwards(float degrees) {
    const float a = glm::radians(degrees);
    return {std::cos(a), std::sin(a)};
}

/// How high the curve through `dots` (a parabola, least squares) is where it reaches `x`.
std::optional<float> ArcHeightAt(std::span<const engine::Vector2> dots, float x) {
    // x is measured from the first dot in hundreds of pixels, which keeps the sums well sized.
    const double origin = dots.front().x;
    glm::dmat3 normal(0.0);
    glm::dvec3 right(0.0);
    for (const engine::Vector2& dot : dots) {
        const double u = (dot.x - origin) / 100.0;
        const glm::dvec3 row(1.0, u, u * u);
        normal += glm::outerProduct(row, row);
        right += row * static_cast<double>(dot.y);
    }
    if (std::abs(glm::determinant(normal)) < 1e-9) return std::nullopt;
    const glm::dvec3 curve = glm::inverse(normal) * right;
    const double u = (x - origin) / 100.0;
    return static_cast<float>(curve.x + curve.y * u + curve.z * u * u);
}

/// The longest drag from `press` along `-back` that keeps the finger inside the window.
float RoomToDraw(engine::Vector2 press, engine::Vector2 back) {
    const engine::Vector2 low(EdgePixels);
    const engine::Vector2 high(static_cast<float>(engine::Screen::Width()) - EdgePixels,
                               static_cast<float>(engine::Screen::Height()) - EdgePixels);
    float room = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (back[axis] > 0.0f) room = std::min(room, (press[axis] - low[axis]) / back[axis]);
        if (back[axis] < 0.0f) room = std::min(room, (press[axis] - high[axis]) / back[axis]);
    }
    return std::max(room, 0.0f);
}
}  // namespace

engine::Vector2 NaiveShooter::PressPoint(const std::function<bool(engine::Vector2)>& onUi) const {
    const engine::Vector2 window(static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height()));
    const engine::Vector2 back = Backwards(aimer.Degrees());
    engine::Vector2 best = window * engine::Vector2(PressRight, PressLow);
    float bestRoom = -1.0f;
    for (int column = 0; column < PressColumns; ++column) {
        for (int row = 0; row < PressRows; ++row) {
            const engine::Vector2 share(
                glm::mix(PressLeft, PressRight, static_cast<float>(column) / (PressColumns - 1)),
                glm::mix(PressLow, PressHigh, static_cast<float>(row) / (PressRows - 1)));
            const engine::Vector2 press = window * share;
            const float room = RoomToDraw(press, back);
            if (room > bestRoom && !onUi(press)) {
                best = press;
                bestRoom = room;
            }
        }
    }
    return best;
}

engine::Vector2 NaiveShooter::DragEnd(const Bastion& player, const Bastion& enemy, engine::Vector2 press) {
    before = ScreenEye::Enemy(enemy);
    if (fullDraw <= 0.0f) fullDraw = LearnFullDraw(player, press, Backwards(aimer.Degrees()));
    if (aimer.Fresh()) {
        aimer.Guess(ArcGuess(player, enemy, press));
        spdlog::info("naive bot: the preview carried on meets the enemy at {:.1f} deg", aimer.Degrees());
    }
    const engine::Vector2 back = Backwards(aimer.Degrees());
    return press - DrawLength(press, back) * back;
}

float NaiveShooter::DrawLength(engine::Vector2 press, engine::Vector2 back) const {
    return std::min(fullDraw, RoomToDraw(press, back));
}

float NaiveShooter::ArcGuess(const Bastion& player, const Bastion& enemy, engine::Vector2 press) {
    // Before the first volley a player swings the dotted arc until, carried on along its own
    // curve, it would run into the enemy: a secant search on where the arc meets its column.
    float degrees = aimer.Degrees();
    std::optional<float> miss = ArcMiss(player, enemy, press, degrees);
    if (!miss) return degrees;
    float other = degrees - std::copysign(GuessStepDegrees, *miss);
    for (int tries = 0; tries < GuessTries && std::abs(*miss) > ArcClosePixels; ++tries) {
        other = std::clamp(other, NaiveAimer::FlattestDegrees, NaiveAimer::SteepestDegrees);
        const std::optional<float> otherMiss = ArcMiss(player, enemy, press, other);
        if (!otherMiss || std::abs(*otherMiss - *miss) < ArcClosePixels) break;
        const float next = other - *otherMiss * (other - degrees) / (*otherMiss - *miss);
        degrees = other;
        miss = otherMiss;
        other = next;
    }
    return std::abs(*miss) > ArcClosePixels ? other : degrees;
}

std::optional<float> NaiveShooter::ArcMiss(const Bastion& player, const Bastion& enemy, engine::Vector2 press,
                                           float degrees) {
    const engine::Vector2 back = Backwards(degrees);
    finger.Drag(press - DrawLength(press, back) * back, DrawFrames);
    SettledPreview(player);
    const auto enemyPixel = ScreenEye::EnemyPixel(enemy);
    const int count = ScreenEye::PreviewDots(player, dots);
    if (!enemyPixel || !ScreenEye::InView(*enemyPixel) || count < ArcFitDots) return std::nullopt;
    const auto height = ArcHeightAt(std::span(dots).first(static_cast<size_t>(count)), enemyPixel->x);
    if (!height) return std::nullopt;
    return *height - enemyPixel->y;
}

ScreenEye::PreviewLooks NaiveShooter::SettledPreview(const Bastion& player) {
    ScreenEye::PreviewLooks last = ScreenEye::Preview(player);
    const double end = finger.Seconds() + SettleSeconds;
    while (finger.Seconds() < end) {
        finger.Step();
        const ScreenEye::PreviewLooks now = ScreenEye::Preview(player);
        const bool settled = now.dots == last.dots && std::abs(now.pixels - last.pixels) < SettledPixels;
        last = now;
        if (settled) break;
    }
    return last;
}

float NaiveShooter::LearnFullDraw(const Bastion& player, engine::Vector2 press, engine::Vector2 back) {
    // A player draws further and further until the dotted arc stops growing: that is full power.
    const float room = RoomToDraw(press, back);
    float length = std::min(FirstDrawShare * static_cast<float>(engine::Screen::Height()), room);
    finger.Drag(press - length * back, DrawFrames);
    ScreenEye::PreviewLooks last = SettledPreview(player);
    while (length < room) {
        const float longer = std::min(length * DrawGrowth, room);
        finger.Drag(press - longer * back, DrawFrames);
        const ScreenEye::PreviewLooks now = SettledPreview(player);
        const bool same = now.dots == last.dots &&
                          std::abs(now.pixels - last.pixels) <= SamePreview * std::max(last.pixels, 1.0f) &&
                          glm::distance(now.end, last.end) <= SameEndPixels;
        if (same) break;
        length = longer;
        last = now;
    }
    if (length < room)
        spdlog::info("naive bot: the preview stops growing at a drag of {:.0f} px", length);
    else
        spdlog::warn("naive bot: the window ends at a drag of {:.0f} px before the preview stops growing",
                     length);
    return length;
}

float NaiveShooter::Landing::MissPixels() const {
    return passed ? passHeight : -glm::length(fromEnemy);
}

void NaiveShooter::Track(const Bastion& player, engine::Vector2 enemyPixel) {
    const int count = ScreenEye::Arrows(player, seen);
    for (int i = 0; i < count; ++i) {
        const ScreenEye::ArrowSeen& arrow = seen[static_cast<size_t>(i)];
        const engine::Vector2 fromEnemy = arrow.pixel - enemyPixel;
        auto* slot = std::find_if(landings.begin(), landings.begin() + landed,
                                  [&](const Landing& landing) { return landing.id == arrow.id; });
        if (slot == landings.begin() + landed) {
            if (landed == MaxArrows) continue;
            ++landed;
            *slot = {arrow.id, fromEnemy};
            // First seen already past the enemy's column (the view looks along the flight then):
            // how it went by was not seen.
            slot->unseen = fromEnemy.x >= 0.0f;
        }
        // The height where the arrow crossed the enemy's column, between this frame and the last.
        if (!slot->passed && slot->fromEnemy.x < 0.0f && fromEnemy.x >= 0.0f) {
            const float t = -slot->fromEnemy.x / (fromEnemy.x - slot->fromEnemy.x);
            slot->passHeight = glm::mix(slot->fromEnemy.y, fromEnemy.y, t);
            slot->passed = true;
        }
        slot->fromEnemy = fromEnemy;
    }
}

int NaiveShooter::Judged() const {
    return static_cast<int>(std::count_if(landings.begin(), landings.begin() + landed,
                                          [](const Landing& landing) { return !landing.unseen; }));
}

float NaiveShooter::MeanMiss() const {
    float sum = 0.0f;
    for (int i = 0; i < landed; ++i) {
        const Landing& landing = landings[static_cast<size_t>(i)];
        if (!landing.unseen) sum += landing.MissPixels();
    }
    const int judged = Judged();
    return judged > 0 ? sum / static_cast<float>(judged) : 0.0f;
}

void NaiveShooter::Watch(const Bastion& player, const Bastion& enemy, const std::function<bool()>& over) {
    landed = 0;
    ++volleys;
    // Arrows are judged against the enemy in the same frame, so a moving camera does not
    // matter; when the view follows the volley away from the enemy, the eye keeps the
    // enemy's place beyond the window's edge in mind.
    const double end = finger.Seconds() + WatchSeconds;
    while (!over() && finger.Seconds() < end) {
        const auto enemyPixel = ScreenEye::EnemyPixel(enemy);
        if (enemyPixel) Track(player, *enemyPixel);
        finger.Wait();
    }
    const ScreenEye::EnemyLooks after = ScreenEye::Enemy(enemy);
    VolleySight sight;
    sight.landed = Judged() > 0;
    sight.hit = after.living < before.living || after.health < before.health;
    sight.missPixels = MeanMiss();
    spdlog::info("naive bot: volley {} at {:.1f} deg: {} {:.0f} px {}", volleys, aimer.Degrees(),
                 sight.hit ? "hit," : "missed,", std::abs(sight.missPixels),
                 sight.missPixels > 0.0f ? "beyond" : "short");
    aimer.Saw(sight);
}

}  // namespace Bot
