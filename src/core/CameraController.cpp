/*
 * Fits the shown world's field into the marked screen area. A world-shown event leads through
 * AlignAtNextFrame to Align, which computes a target and applies it at once or leaves it to the
 * Scaling routine. Scaling reads the shared target, start and timer each frame, so a new smooth
 * Align redirects a running transition instead of starting a second one.
 */
#include "core/CameraController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/GameEvents.h"
#include "core/GameFieldController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

using engine::Vec3;

void CameraController::Awake() {
  _instance = this;
  _camera = GetComponent<engine::Camera>();
  if (!_camera) engine::Log::Error("CameraController: no camera on " + name());
}

void CameraController::Start() {
  engine::Ref<CameraController> self(this);
  _worldShown = GameEvents::onWorldShown.Listen([self](const std::string&) {
    if (self) self->AlignAtNextFrame(false);
  });
}

void CameraController::OnDisable() {
  // Deactivation ends the routines; a transition asked for later starts afresh.
  isScaling = false;
  _isRescaleAfter = false;
}

void CameraController::OnDestroy() {
  _worldShown.Reset();
  // A controller created later may already have taken the instance; it must stay.
  if (_instance == this) _instance = nullptr;
}

void CameraController::AlignAtNextFrame(bool isSmooth) {
  // Stopped now rather than next frame, so that the markers match the camera when it is framed.
  if (!isSmooth) StopTransition();
  StartCoroutine(AlignLater(isSmooth, true));
}

engine::Routine CameraController::AlignLater(bool isSmooth, bool isRescale) {
  co_yield engine::NextFrame{};
  Align(isSmooth, isRescale);
}

void CameraController::Align(bool isSmooth, bool isRescale) {
  // Synced first, because the button's visibility decides which right marker the framing uses.
  _rightOffset.Sync();
  const std::optional<Framing> framing = ComputeFraming();
  if (!framing) return;
  _posTarget = framing->position;
  _sizeTagret = framing->factor * _camera->orthographicSize;
  if (isSmooth) {
    _timer = 0;
    StartTransition(isRescale);
    return;
  }
  StopTransition();
  Apply(_sizeTagret, _posTarget);
  // Passing false for isRescale ends the chain after this second pass.
  if (isRescale) StartCoroutine(AlignLater(false, false));
}

std::optional<CameraController::Framing> CameraController::ComputeFraming() const {
  GameFieldController* field = GameFieldController::instance();
  engine::GameObject* right = RightMarker();
  if (!_camera || !field) return std::nullopt;
  if (!_posTop || !_posBottom || !_posLeft || !right) {
    engine::Log::Error("CameraController: a marker of the field area is missing");
    return std::nullopt;
  }
  const auto [min, max] = field->GetMinMaxPositions();
  const float top = _posTop->transform().position().y;
  const float bottom = _posBottom->transform().position().y;
  const float left = _posLeft->transform().position().x;
  const float rightX = right->transform().position().x;
  // The larger ratio wins so that both directions fit: a 6 by 8 field in a 4 by 8 area gives
  // max(1.5, 1) = 1.5.
  const float factor =
      std::max((max.x - min.x) / (rightX - left), (max.y - min.y) / (top - bottom));
  // An area of zero width under a wide field gives infinity, a field without extent gives 0;
  // neither can scale the camera.
  if (!std::isfinite(factor) || factor <= 0) {
    engine::Log::Warning("CameraController: the field area or the field has no extent");
    return std::nullopt;
  }
  // The field's centre moves to the centre of the marked area.
  const Vec3 camera = _camera->transform().position();
  // With the camera at x 0, the area's centre at 3 and the field's at 1, the camera goes to -2,
  // which brings the area's centre to 1 before scaling.
  return Framing{{camera.x - ((rightX + left) / 2 - (min.x + max.x) / 2),
                  camera.y - ((top + bottom) / 2 - (min.y + max.y) / 2), camera.z},
                 factor};
}

engine::GameObject* CameraController::RightMarker() const {
  engine::GameObject* right = _posRight.get();
  return right && right->activeInHierarchy() ? right : _posRightNone.get();
}

void CameraController::StartTransition(bool isRescale) {
  // A running transition carries on from where the camera is now towards the new target.
  _sizeStart = _camera->orthographicSize;
  _posStart = _camera->transform().position();
  // A second pass already asked for survives a later request without one.
  _isRescaleAfter = _isRescaleAfter || isRescale;
  if (!isScaling) _scalingId = StartCoroutine(Scaling());
}

void CameraController::StopTransition() {
  if (!isScaling) return;
  StopCoroutine(_scalingId);
  isScaling = false;
  _isRescaleAfter = false;
}

void CameraController::Apply(float size, Vec3 position) {
  if (!_camera) return;
  _camera->orthographicSize = size;
  _camera->transform().SetPosition(position);
}

engine::Routine CameraController::Scaling() {
  isScaling = true;
  for (;;) {
    _timer += engine::Time::deltaTime();
    // Tested before the division, so a transitionTime of 0 goes straight to the target.
    if (_timer >= transitionTime) break;
    const float t = _timer / transitionTime;
    Apply(engine::Lerp(_sizeStart, _sizeTagret, t), Vec3::Lerp(_posStart, _posTarget, t));
    co_yield engine::NextFrame{};
  }
  Apply(_sizeTagret, _posTarget);
  isScaling = false;
  // The flag is cleared as it is read, so the second pass does not ask for a third.
  if (std::exchange(_isRescaleAfter, false)) StartCoroutine(AlignLater(true, false));
}
