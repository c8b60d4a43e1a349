#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "InProcessGame.h"

namespace {

using nlohmann::json;
using testing_support::InProcessGame;

// Plays a new player through the whole tutorial, looking at the dump after each move as a player
// looks at the screen, and notes each step reached with the tip it showed.
class WholeTutorial : public ::testing::Test {
 protected:
  int Step() const { return game.Dump()["tutorialStep"]; }
  // Plays `script`, then runs frames until the tutorial's next check has looked at the field.
  void Move(const std::string& script) {
    game.Play(script + "advance 0.3\n");
    Note();
  }
  void Note() {
    const json dump = game.Dump();
    tips.emplace(dump["tutorialStep"].get<int>(), dump["tutorialTip"]);
  }
  // Opens the crates, merges one pair of equal items and taps the crate button, as long as the
  // tutorial stays at `step`; false when it never moved on.
  bool PlayFieldWhileAt(int step, int rounds) {
    for (int round = 0; round < rounds && Step() == step; ++round) {
      game.ClosePopups();
      OpenCrates();
      MergeOnePair();
      for (int tap = 0; tap < 10; ++tap) game.Try("press crate");
      Move("");
    }
    return Step() != step;
  }
  // Crates that landed since step 10 was met may have filled the field: merge until the bought
  // crate finds a place.
  void FreeAPlace() {
    for (int round = 0; round < 10 && !HasFreePlace(); ++round) {
      OpenCrates();
      MergeOnePair();
    }
    ASSERT_TRUE(HasFreePlace()) << game.Dump().dump();
  }
  bool HasFreePlace() const {
    const json places = game.World()["places"];
    for (const json& place : places)
      if (place.is_null()) return true;
    return false;
  }
  void OpenCrates() {
    const json places = game.World()["places"];
    for (size_t i = 0; i < places.size(); ++i)
      if (places[i].contains("crate")) game.Play("tap place " + std::to_string(i) + "\n");
    game.Play("advance 1\n");
    game.ClosePopups();
  }
  void MergeOnePair() {
    const json places = game.World()["places"];
    std::map<int, size_t> byGrade;
    for (size_t i = 0; i < places.size(); ++i) {
      if (!places[i].contains("item")) continue;
      const int grade = places[i]["item"];
      if (!byGrade.count(grade)) {
        byGrade[grade] = i;
        continue;
      }
      game.Play("drag " + std::to_string(byGrade[grade]) + " " + std::to_string(i) +
                "\nadvance 0.5\n");
      game.ClosePopups();
      return;
    }
  }

  InProcessGame game;
  std::map<int, json> tips;
};

TEST_F(WholeTutorial, ANewPlayerIsLedFromStepZeroToTheEnd) {
  Move("advance 0.2\n");
  ASSERT_EQ(Step(), 1);
  Move("press tutorial:next\n");
  Move("advance 1\n");
  ASSERT_EQ(Step(), 3);
  Move("tap place 1\nadvance 1\n");
  ASSERT_EQ(Step(), 5);
  Move("tap place 2\nadvance 1\n");
  ASSERT_EQ(Step(), 6);
  Move("drag 1 2\nadvance 1\n");
  ASSERT_EQ(Step(), 8);
  Move("press popup:close\nadvance 0.3\n");  // the step's first check starts listening
  ASSERT_EQ(Step(), 9);
  Move("press crate\n");
  ASSERT_EQ(Step(), 10);

  // Merging on until the shop offers grade 1 and the coins pass its price.
  ASSERT_TRUE(PlayFieldWhileAt(10, 200)) << game.Dump().dump();
  ASSERT_EQ(Step(), 11);
  EXPECT_EQ(game.World()["shop"]["1"]["locked"], false);
  FreeAPlace();
  Move("press shop\nadvance 0.3\n");
  ASSERT_EQ(Step(), 12);
  EXPECT_EQ(game.Dump()["popups"], json::array({"ShopPopup"}));
  Move("press shop:buy:1\n");
  ASSERT_EQ(Step(), 13) << game.Dump().dump();
  Move("advance 2\n");
  EXPECT_EQ(game.Dump()["popups"], json::array());  // the shop closed itself

  // The autoplay booster recharges and a video loads.
  Move("clock +600\nadvance 70\n");
  game.ClosePopups();
  Move("");
  ASSERT_EQ(Step(), 14);
  Move("press autoplay\nadvance 5\nad watch\n");
  EXPECT_EQ(game.World()["autoplay"]["state"], "active");
  ASSERT_EQ(Step(), 15);

  const std::set<int> withTip{1, 3, 5, 6, 9, 11, 12, 14, 15};
  for (int step = 1; step <= 15; ++step) {
    if (!tips.count(step)) continue;  // passed between two looks
    EXPECT_EQ(tips[step], withTip.count(step) ? json(step) : json(nullptr)) << "at step " << step;
  }
  EXPECT_TRUE(tips.count(11) && tips.count(12) && tips.count(13) && tips.count(14));
}

}  // namespace
