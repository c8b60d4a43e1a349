#pragma once

#include <string>

#include "platform/engine/Decimal.h"
#include "platform/engine/Event.h"

class BoxView;

// What happens in the worlds' economies, announced for whoever wants to hear it (statistics,
// progress reports); each event names its world.
struct GameEvents {
  // Two items merged into one of `grade`.
  static inline engine::Event<const std::string&, int> onItemsMerged;
  // Experience raised the level to `level` (counted from 0), once per raise.
  static inline engine::Event<const std::string&, int> onLevelUp;
  // A merge made `grade`, the best grade merged so far on that world (raised before onItemsMerged).
  static inline engine::Event<const std::string&, int> onNewHighestGrade;
  // A tap on the crate button that advanced the crate timer (the field had a free place).
  static inline engine::Event<const std::string&> onCrateButtonTapped;
  // A placed crate opened: a mystery or gift crate before it rolls its grade, any other after its
  // item is out.
  static inline engine::Event<const std::string&, const BoxView&> onCrateOpened;
  // An opened crate put its item of `grade` on the field (a mystery or gift crate once its grade
  // is rolled).
  static inline engine::Event<const std::string&, int> onCrateUnboxed;
  // The world became the one shown (again, when it was shown already).
  static inline engine::Event<const std::string&> onWorldShown;
  // A crate landed on a place of the field (from the timer, the shop, a gift, a video or time
  // away), once per crate placed; the crates of a saved field being rebuilt are not announced.
  static inline engine::Event<const std::string&, const BoxView&> onCrateDropped;
  // The world's coins became `coins`; raised after each change, never for an unchanged amount nor
  // for the amount read from the store.
  static inline engine::Event<const std::string&, const engine::Decimal&> onCoinsChanged;
  // A new level added a place to the field, once per place added (a load that catches up with
  // the level adds its places unannounced).
  static inline engine::Event<const std::string&> onLevelPlaceAdded;
  // Time away earned `coins` and is worth showing to the player on return (after the coins were
  // added).
  static inline engine::Event<const std::string&, const engine::Decimal&> onOfflineEarningsReady;
  // The world's shop sold a crate of `grade`, for coins or, `isFree`, for a video; once per crate
  // dropped, after the purchase was counted.
  static inline engine::Event<const std::string&, int, bool> onItemBuyed;
  // A full-screen ad is about to cover the game: the next absence from it is the ad's. Raised by
  // the advertising layer's relay; every field listens.
  static inline engine::Event<> onPauseForAds;
};
