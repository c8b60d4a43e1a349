/*
 * Builds the small scenes that the UI tests share and plays the user's pointer. The constructor
 * connects Input to the engine and adds the event system. The Make helpers build on one another,
 * from rectangle to image to button, and the pointer helpers set the input first and then run a
 * frame that handles it.
 */
#include "platform/ui/UiTest.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

using namespace engine;

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

UiTest::UiTest() {
  // Input is shared by the whole process, so it is cleared before and after each test to keep a
  // held button or a pointer position from reaching the next one.
  Input::Reset();
  engine.SetInputPhase(&Input::BeginFrame);
  SetScreen(1920, 1080);
  engine.CreateGameObject("EventSystem")->AddComponent<UIEventSystem>();
}

UiTest::~UiTest() {
  Input::Reset();
}

void UiTest::SetScreen(int width, int height) {
  Input::SetScreen(width, height, 96);
  // Called by hand because a test may build its scene and read the results without running a
  // frame.
  Input::BeginFrame();
}

GameObject* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = engine.CreateGameObject(name);
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  go->AddComponent<CanvasScaler>();
  return go;
}

RectTransform* UiTest::MakeRect(const std::string& name, GameObject* parent, Rect placed) {
  auto* rect = engine.CreateGameObject(name, parent)->AddComponent<RectTransform>();
  // With both anchors in one point the size is exactly sizeDelta, and with the pivot there too,
  // anchoredPosition is the lower-left corner.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->anchoredPosition = {placed.x, placed.y};
  rect->sizeDelta = {placed.width, placed.height};
  return rect;
}

Image* UiTest::MakeImage(const std::string& name, GameObject* parent, Rect placed) {
  return MakeRect(name, parent, placed)->gameObject()->AddComponent<Image>();
}

Button* UiTest::MakeButton(const std::string& name, GameObject* parent, Rect placed, int* clicks) {
  auto* button = MakeImage(name, parent, placed)->gameObject()->AddComponent<Button>();
  // The button keeps the bare pointer, so the counter must live as long as the button can still be
  // clicked.
  button->onClick.Subscribe([clicks] { ++*clicks; });
  return button;
}

void UiTest::MoveTo(Vec2 screen) {
  Input::SetMousePosition(screen);
  Frame();
}

void UiTest::Press(Vec2 screen) {
  Input::SetMousePosition(screen);
  Input::SetMouseButton(0, true);
  Frame();
}

void UiTest::Release(Vec2 screen) {
  Input::SetMousePosition(screen);
  Input::SetMouseButton(0, false);
  Frame();
}

void UiTest::Tap(Vec2 screen) {
  // Press and release take a frame each, so a tap lasts two frames.
  Press(screen);
  Release(screen);
}
