#pragma once

// The tutorial's steps, as stored under "tutorial_step"; each names what the step waits for.
namespace TutorialStep {
inline constexpr int NotStarted = 0;
// The welcome tip, until its OK button.
inline constexpr int Welcome = 1;
inline constexpr int FirstCrateLands = 2;
inline constexpr int FirstCrateOpened = 3;
inline constexpr int SecondCrateLands = 4;
inline constexpr int SecondCrateOpened = 5;
inline constexpr int FirstMerge = 6;
inline constexpr int NewItemPopupOpens = 7;
inline constexpr int NewItemPopupCloses = 8;
inline constexpr int CrateButtonTapped = 9;
// The whole game is open; the steps after it teach the shop and autoplay.
inline constexpr int GameOpen = 10;
inline constexpr int ShopOpened = 11;
inline constexpr int CrateBought = 12;
inline constexpr int ShopClosed = 13;
inline constexpr int Autoplay = 14;
inline constexpr int Finished = 15;
// The highest step a save may hold: the last resume point, past the finished tutorial.
inline constexpr int StoredMax = 16;
}  // namespace TutorialStep
