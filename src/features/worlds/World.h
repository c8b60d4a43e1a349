#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/WorldControllerBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

// What the scene sets on a world.
struct WorldSettings {
  // The world cannot be entered.
  bool isLocked = false;
  // The world is shown at start.
  bool isActiveByDefault = false;
  // Music track of the world.
  std::string musicName;
};

// The root of one world's branch of the scene. Exactly one world is shown at a time; the others
// stay loaded but inactive. A locked world is never entered: its coming-soon panel shows instead.
class World : public WorldControllerBase<World>, public WorldSettings {
 public:
  // Raised with the world that becomes the one shown, before GameEvents::onWorldShown.
  static inline engine::Event<World*> onWorldEnabled;

  // Every live world, in the order they were created.
  static std::vector<World*> worlds();
  // Shows `w`, or its coming-soon panel when it is locked.
  static void EnableWorld(World* w);
  // The world shown; before the first switch, the first world created. Null without worlds.
  static World* CurrentWorld();

  // This world's reaction to a switch: it activates exactly when it is the one enabled, and its
  // music becomes the one played (at once, when music is on).
  void OnWorldEnabled(World* toEnable);

  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayWorldMusic() const;
  static void ShowComingSoon(World* w);
  // Registers every world controller below, inactive ones included, before any of them runs.
  void RegisterControllers();

  static inline std::vector<engine::Ref<World>> _worlds;
  static inline std::string _worldCurrent;
  // Counts the changes to the worlds listed and to the one shown; CurrentWorld's last answer
  // holds while the count stays and that world lives.
  static inline uint64_t _worldsChanges = 0;
  static inline engine::Ref<World> _shown;
  static inline uint64_t _shownFor = 0;
  engine::Subscription _enabled;
  bool _isListed = false;
};
