/*
 * Prices the next purchase by using the stored purchase count as an index into a list.
 */
#include "game/Kelmor_Game/CostList.h"

#include <algorithm>

#include "game/Kelmor_Game/detail/ArmyStore.h"

namespace Kelmor_Game {

engine::Handle<CostList> CostList::instance;

namespace {
constexpr int PriceWithoutList = 100;
}

void CostList::Awake() {
    instance = this;
}

int CostList::GetCost() const {
    if (cost.empty()) return PriceWithoutList;
    const int bought = std::max(0, detail::StoredInt(Template::Scriptable::Prefs::BuyCount));
    // With prices 100, 150 and 200, a count of 1 gives 150 and a count of 7 gives 200.
    return cost[std::min(static_cast<size_t>(bought), cost.size() - 1)];
}

}  // namespace Kelmor_Game
