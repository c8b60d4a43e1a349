#pragma once

#include <optional>

#include "core/LevelGatedButton.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// What the scene sets on the camera's framing.
struct CameraControllerSettings {
  // How long a smooth transition takes, in seconds of game time.
  float transitionTime = 0.5f;
};

// Keeps the field of the world being shown framed: moves and scales the orthographic camera on
// its object so that the field fits into the screen area marked by four reference objects. The
// markers keep their place on the screen (they follow the camera's position and size), so one
// pass leaves a small error that a second pass on the next frame corrects.
class CameraController : public engine::Component, public CameraControllerSettings {
 public:
  // The world-switch button at the right edge of the screen.
  LevelGatedButton _rightOffset;
  // Markers of the top, bottom and left edge of the area the field must fit in.
  engine::Ref<engine::GameObject> _posTop;
  engine::Ref<engine::GameObject> _posBottom;
  engine::Ref<engine::GameObject> _posLeft;
  // The right-edge marker while the right button is shown (active), and otherwise.
  engine::Ref<engine::GameObject> _posRight;
  engine::Ref<engine::GameObject> _posRightNone;

  // A smooth transition runs.
  bool isScaling = false;
  // Orthographic size and camera position the transition reaches.
  float _sizeTagret = 0;
  engine::Vec3 _posTarget{};
  // Seconds into the transition.
  float _timer = 0;

  // The controller created last, or null once it is gone.
  static CameraController* instance() { return _instance.get(); }

  // On the next frame, Align(isSmooth, true).
  void AlignAtNextFrame(bool isSmooth);
  // Frames the shown world's field; smoothly over transitionTime or at once. With isRescale a
  // second pass of the same kind (smooth, or at once on the next frame) follows.
  void Align(bool isSmooth, bool isRescale);

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Where the camera goes and how much its size grows to frame the field.
  struct Framing {
    engine::Vec3 position;
    float factor;
  };

  // Null when there is nothing to frame or the area is unusable.
  std::optional<Framing> ComputeFraming() const;
  engine::GameObject* RightMarker() const;
  void StartTransition(bool isRescale);
  void StopTransition();
  void Apply(float size, engine::Vec3 position);
  engine::Routine AlignLater(bool isSmooth, bool isRescale);
  engine::Routine Scaling();

  static inline engine::Ref<CameraController> _instance;
  engine::Ref<engine::Camera> _camera;
  float _sizeStart = 0;
  engine::Vec3 _posStart{};
  bool _isRescaleAfter = false;
  engine::CoroutineId _scalingId = 0;
  engine::Subscription _worldShown;
};
