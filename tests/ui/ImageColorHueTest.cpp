/*
 * Checks that a hue cycle turns its hue round a wheel of length 1 and shows it in the sprite's
 * colour. Each case builds a cycle, after a leader where it starts from one, runs a frame of no
 * length and then steps through its time in eighths of a second. The hue and the sprite's colour
 * are both compared with one expected hue. A separate test stops the time scale and finds the hue
 * where it started.
 */
#include "ui/ImageColorHue.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/ColorHsv.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

struct HueCase {
  const char* name;
  float offset;
  float leaderOffset;  // of the hue cycle it starts from; negative: none
  float speed;
  float seconds;
  float hue;  // expected afterwards
};
void PrintTo(const HueCase& c, std::ostream* os) {
  *os << c.name;
}

class ImageColorHueTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<HueCase> {
 protected:
  ImageColorHue* Cycle(float offset, float speed, ImageColorHue* leader) {
    engine::GameObject* object = engine.CreateGameObject("Hue");
    // Inactive while the fields are set, so that the cycle has its offset, speed and leader when
    // it is first shown.
    object->SetActive(false);
    object->AddComponent<engine::SpriteRenderer>();
    auto* hue = object->AddComponent<ImageColorHue>();
    hue->offset = offset;
    hue->speed = speed;
    hue->startOffsetFrom = leader;
    object->SetActive(true);
    return hue;
  }
};

TEST_P(ImageColorHueTest, TheHueRunsRoundTheWheelFromItsOffset) {
  const HueCase& c = GetParam();
  // The leader has speed 0 and so stays at its own offset: its 0.5 plus the follower's 0.25 gives
  // 0.75.
  ImageColorHue* leader = c.leaderOffset >= 0 ? Cycle(c.leaderOffset, 0, nullptr) : nullptr;
  ImageColorHue* hue = Cycle(c.offset, c.speed, leader);
  Frame(0);
  Advance(c.seconds, 0.125f);
  EXPECT_NEAR(hue->t, c.hue, 1e-4f);
  const engine::Color expected = engine::ColorFromHsv(c.hue, 1, 0.95f);
  const engine::Color shown = hue->GetComponent<engine::SpriteRenderer>()->color;
  EXPECT_NEAR(shown.r, expected.r, 1e-3f);
  EXPECT_NEAR(shown.g, expected.g, 1e-3f);
  EXPECT_NEAR(shown.b, expected.b, 1e-3f);
}

// A hue past either end comes back in at the other: 0.5 + 1 * 0.75 = 1.25 ends at 0.25, and 0.25 -
// 1 * 0.5 = -0.25 ends at 0.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageColorHueTest,
    testing::Values(HueCase{"StartsAtItsOffset", 0.25f, -1, 1, 0, 0.25f},
                    HueCase{"TurnsAtItsSpeed", 0.1f, -1, 0.5f, 1, 0.6f},
                    HueCase{"WrapsPastOne", 0.5f, -1, 1, 0.75f, 0.25f},
                    HueCase{"AddsTheOffsetItStartsFrom", 0.25f, 0.5f, 0, 0, 0.75f},
                    HueCase{"ANegativeSpeedTurnsBack", 0.25f, -1, -1, 0.5f, 0.75f}),
    testing_support::PrintedName());

TEST_F(ImageColorHueTest, StandsStillWhileTimeIsStopped) {
  ImageColorHue* hue = Cycle(0.3f, 1, nullptr);
  Frame(0);
  engine::Time::SetTimeScale(0);
  Advance(1);
  EXPECT_NEAR(hue->t, 0.3f, 1e-5f);
}

}  // namespace
