/*
 * Checks that native dialogs queue up, appear in the dump one at a time and go away when answered.
 * The messages are raised directly from code, then scripted answers and advances move the queue
 * along.
 */
#include <gtest/gtest.h>

#include "InProcessGame.h"
#include "services/VideoMessages.h"

namespace {

TEST(NativeDialogScenario, TheDumpShowsTheDialogAndAnswersReleaseTheQueue) {
  testing_support::InProcessGame game;
  game.Play("set tutorial_step 15\nadvance 0.5\n");
  VideoMessages::ShowMessageVideoNotReady();
  VideoMessages::ShowMessageVideoNotWatched();
  // Both messages were raised before this frame, so the first shows and the second waits behind
  // it.
  game.Play("advance 0.1\n");
  nlohmann::json dialog = game.Dump()["dialog"];
  EXPECT_EQ(dialog["title"], "Not ready");
  EXPECT_EQ(dialog["text"], "Video is not ready. Please wait and try again.");
  EXPECT_EQ(dialog["buttons"], nlohmann::json::array({"Ok"}));
  EXPECT_NE(game.Try("answer 3"), "");  // no such button: the dialog stays
  EXPECT_EQ(game.Dump()["dialog"]["title"], "Not ready");
  game.Play("answer 0\n");
  EXPECT_TRUE(game.Dump()["dialog"].is_null());
  game.Play("advance 1\n");  // the second waits at least 0.3 s after the first closed
  EXPECT_EQ(game.Dump()["dialog"]["title"], "Error");
  game.Play("answer dismiss\nadvance 0.5\n");
  EXPECT_TRUE(game.Dump()["dialog"].is_null());
  EXPECT_EQ(game.Try("answer 0"), "no native dialog is shown");
}

}  // namespace
