/*
 * Keeps a veil object's active state equal to what the subclass reports as showing, once when
 * attached and again on each update, and passes a pointer release on only when it is a click made
 * while showing.
 */
#include "game/VeilScreen.h"

#include "platform/input/Input.h"

namespace {

constexpr int kVeilUpdatePriority = -500;

}  // namespace

void VeilScreen::Attach(engine::GameObject* veil) {
  _veil = veil;
  _veil->SetActive(Showing());
  SetUpdatePriority(kVeilUpdatePriority);
}

void VeilScreen::Update() {
  const bool showing = Showing();
  if (_veil->activeSelf() != showing) _veil->SetActive(showing);
}

void VeilScreen::OnPointerUp(engine::Vec2 position, bool isClick) {
  if (isClick && Showing()) OnClick(position);
}

float VeilScreen::ScreenWidth() {
  return static_cast<float>(engine::Input::screenWidth());
}

float VeilScreen::ScreenHeight() {
  return static_cast<float>(engine::Input::screenHeight());
}
