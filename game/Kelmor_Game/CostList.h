#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Kelmor_Game {

/// The price list of archers: the n-th purchase costs `cost[n]`, later ones the last entry.
class CostList : public engine::Behaviour {
public:
    /// The price list of the current scene.
    static CostList* Instance() { return instance.Get(); }

    /// The price of the next archer, from the store's BuyCount; 100 with an empty list.
    int GetCost() const;

    /// Prices in purchase order.
    std::vector<int> cost;

protected:
    void Awake() override;

private:
    static engine::Handle<CostList> instance;
};

}  // namespace Kelmor_Game
