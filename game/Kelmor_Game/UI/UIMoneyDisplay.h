#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "game/Template/Managers/InitObject.h"

namespace Kelmor_Game::UI {

/// The coin counter of the level canvas, and the coin number formats of the whole game.
/// Balances read "9,999", "12.34k", "123.4k", "1.23M", "123.4M" with the separators of the
/// device's culture.
class UIMoneyDisplay : public Template::Managers::InitObject {
public:
    /// The counter of the loaded scene, or nullptr.
    static UIMoneyDisplay* Instance() { return instance.Get(); }

    /// Shows the balance.
    engine::Handle<engine::TextLabel> counterT;

    /// Shows the stored balance (Points) in `counterT`.
    void UpdateText();
    /// Shows the balance at once, and a frame later, in a scene with a merge board, follows the
    /// enemy crew's deaths and the board's purchases.
    void StartObject() override;

    /// The coin format: "#,0" below 10,000 (and for negatives), then thousands with "0.##k"
    /// below 100,000 and "0.#k" below a million, then millions with "0.##M" below 100 million
    /// and "0.#M" from there on.
    static std::string FormatNumber(int num);
    /// The prize format: "#,0" below 1,000, thousands with "0.##k" from there on.
    static std::string FormatNumberToK(int num);
    /// Sets `label` to FormatNumber(num) through the text composer, so a text shown before
    /// costs no allocation.
    static void ShowNumber(engine::TextLabel& label, int num);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FollowBalanceChanges();

    static engine::Handle<UIMoneyDisplay> instance;
};

}  // namespace Kelmor_Game::UI
