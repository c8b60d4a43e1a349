/*
 * Reads the open popups and a world's HUD into small JSON objects without changing them. A null
 * JSON value stands for "nothing to report" throughout, which lets the search over the popups pass
 * over the ones that carry no reward.
 */
#include "game/RewardStateDump.h"

#include <cmath>
#include <vector>

#include "core/PopupController.h"
#include "platform/engine/GameObject.h"
#include "ui/FreeGiftButton.h"
#include "ui/MysteryBoxPopup.h"
#include "ui/OfflineEarningPopup.h"
#include "ui/UIController.h"

namespace {

nlohmann::ordered_json DumpRewardPopup(const UIPopup& popup) {
  if (const auto* mystery = dynamic_cast<const MysteryBoxPopup*>(&popup))
    return nlohmann::ordered_json{{"kind", "mysteryBox"},
                                  {"grade", mystery->randomGrade},
                                  {"spinning", mystery->isSpinning()}};
  if (const auto* offline = dynamic_cast<const OfflineEarningPopup*>(&popup))
    return nlohmann::ordered_json{
        {"kind", "offlineEarning"}, {"amount", offline->amount().ToString()}, {"spinning", false}};
  // Any other kind of popup gives null, which tells the caller to look further down.
  return nullptr;
}

}  // namespace

nlohmann::ordered_json DumpRewardPopup() {
  const PopupController* popups = PopupController::TryInstance();
  if (!popups) return nullptr;
  const std::vector<UIPopup*> open = popups->OpenPopups();
  // Walks from the last opened entry back, so the topmost reward popup wins even with another
  // popup over it.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (nlohmann::ordered_json reward = DumpRewardPopup(**it); !reward.is_null()) return reward;
  return nullptr;
}

nlohmann::ordered_json DumpFreeGift(const std::string& world) {
  const UIController* hud = UIController::GetInstance(world);
  FreeGiftButton* gift =
      hud ? hud->gameObject()->GetComponentInChildren<FreeGiftButton>(true) : nullptr;
  if (!gift) return nullptr;
  const double left = gift->TimeLeft().TotalSeconds();
  // Rounding up keeps the two fields in step: with 0.2 seconds left the gift is not ready and
  // reports 1, not 0.
  return nlohmann::ordered_json{{"ready", left <= 0},
                                {"secondsLeft", static_cast<long long>(std::ceil(left))}};
}
