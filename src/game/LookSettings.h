#pragma once

#include "art/ArtLook.h"
#include "art/FadeScaleEffect.h"
#include "art/FlyingCoin.h"
#include "platform/engine/Math.h"
#include "platform/render/AnimationClip.h"
#include "ui/CoinFlights.h"
#include "ui/FillEase.h"
#include "ui/LevelUpBurst.h"
#include "ui/RollingCounter.h"

// How things move in a window run (a headless run has none of it): the ring of a merge, the
// lid and the burst of a crate opening, the coins flying to the counter and the counter's
// pulse, the rolling counter, the crate button's fill and the burst behind the level star.
struct MotionLook {
  FadeScaleSettings mergeRing{.duration = 0.45f, .scaleFrom = 0.6f, .scaleTo = 1.6f};
  engine::Color ringColor{1, 0.92f, 0.6f, 1};
  FadeScaleSettings crateLid{.duration = 0.55f,
                             .scaleFrom = 1,
                             .scaleTo = 1.1f,
                             .move = {0.5f, 1.8f},
                             .turnDegrees = -40,
                             .fadeFrom = 0.4f};
  FadeScaleSettings crateBurst{
      .duration = 0.45f, .scaleFrom = 0.4f, .scaleTo = 2.4f, .fadeFrom = 0.2f};
  engine::Color burstColor{1, 0.9f, 0.55f, 1};
  // The sorting order of the ring, the lid and the burst: over items and crates.
  int effectOrder = 150;
  CoinFlightsSettings coins;
  FlyingCoinSettings coinFlight;
  // The flying coin's size (world units), colour and sorting order.
  float coinSize = 0.5f;
  engine::Color coinColor{1, 0.8f, 0.25f, 1};
  int coinOrder = 250;
  engine::AnimationClip counterPulse{.name = "pulse", .duration = 0.2f, .scaleFrom = 1.25f};
  RollingCounterSettings counter;
  FillEaseSettings crateFill;
  LevelUpBurstSettings levelBurst;
  engine::Color levelBurstColor{1, 0.9f, 0.45f, 1};
};

// The scene's look section: how items and crates are painted and how things move.
struct LookSettings {
  ItemArtLook items;
  CrateArtLook crates;
  MotionLook motion;
};
