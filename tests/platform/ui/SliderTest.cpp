/*
 * Checks a Slider's value, fill and change events under new ranges, bad numbers and the pointer.
 * The fixture records the announced values in order, and the fill's right anchor shows the value
 * as a share of the range.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTest.h"

using namespace engine;

namespace {

class SliderTest : public UiTest {
 protected:
  SliderTest() {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* background = MakeImage("slider", canvas, {100, 100, 200, 20});
    RectTransform* fill = MakeRect("Fill", background->gameObject(), {0, 0, 0, 0});
    // Starts at half so that a test can see the new slider pull the fill to 0.
    fill->anchorMax = {0.5f, 1};
    slider = background->gameObject()->AddComponent<Slider>();
    slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
  }

  Slider* slider;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndMoveTheFill) {
  EXPECT_EQ(slider->fillRect()->anchorMax.x, 0);  // the fill follows the value from the start
  slider->SetRange(10, 20);
  slider->SetValue(25);
  EXPECT_EQ(slider->value(), 20);
  slider->SetValue(-5);
  EXPECT_EQ(slider->value(), 10);
  slider->SetValue(12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25, and a quarter of the 200-wide slider is 50.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect()->screenRect().width, 50);
  // A new range clamps the value and announces the change: 12.5 becomes 5 here, as 0 became 10
  // above.
  slider->SetRange(0, 5);
  EXPECT_EQ(slider->value(), 5);
  EXPECT_EQ(changes, (std::vector<float>{10, 20, 10, 12.5f, 5}));
}

TEST_F(SliderTest, WholeNumbersAndBadInputs) {
  slider->wholeNumbers = true;
  slider->SetRange(0, 10);
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->value(), 4);
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(slider->value(), 0);
  // A maximum below the minimum ends up as 5, and the normalized value is then 0 instead of a
  // division by zero.
  slider->SetRange(5, 1);
  EXPECT_EQ(slider->maxValue(), 5);
  EXPECT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueOnlyWhenInteractable) {
  // (150 - 100) / 200 = 0.25; 400 lies past the right edge at 300 and is held at 1.
  Press({150, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  MoveTo({400, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  Release({400, 110});

  slider->interactable = false;
  Press({100, 110});
  MoveTo({200, 110});
  Release({200, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
