/*
 * Switches the scene between worlds and answers which one is shown. EnableWorld records the new
 * name and raises an event, on which each listed world turns its own object on or off. The list,
 * the name and the cached answer are static, so a change to the list or the name must also bump
 * _worldsChanges, or CurrentWorld may keep giving an old answer.
 */
#include "features/worlds/World.h"

#include <string>

#include "core/AdsShow.h"
#include "core/AudioController.h"
#include "core/GameEvents.h"
#include "core/ShownWorld.h"
#include "features/worlds/ComingSoonPanel.h"
#include "kit/Coroutines.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

// Tells core which world is shown: CurrentWorld, none while no world lives.
class WorldsShown : public ShownWorld {
 public:
  std::string Name() const override {
    const World* shown = World::CurrentWorld();
    return shown ? shown->world() : std::string();
  }
};

}  // namespace

std::vector<World*> World::worlds() {
  std::vector<World*> live;
  for (const auto& w : _worlds)
    if (w) live.push_back(w.get());
  return live;
}

void World::EnableWorld(World* w) {
  if (!w) return;
  if (w->isLocked) {
    ShowComingSoon(w);
    return;
  }
  AdsShow::Current().CheckOnWorld();
  // Name and count change before the events, so a listener that asks CurrentWorld already gets the
  // new world. The copy spares the second event from reading `w` after the first one's listeners
  // ran.
  const std::string shown = w->world();
  _worldCurrent = shown;
  ++_worldsChanges;
  onWorldEnabled.Raise(w);
  GameEvents::onWorldShown.Raise(shown);
}

World* World::CurrentWorld() {
  // Asked many times a frame: the answer is kept until the worlds or the one shown change.
  if (_shown && _shownFor == _worldsChanges) return _shown.get();
  World* first = nullptr;
  World* found = nullptr;
  for (const auto& ref : _worlds) {
    World* w = ref.get();
    if (!w) continue;
    if (w->world() == _worldCurrent) {
      found = w;
      break;
    }
    if (!first) first = w;
  }
  // With worlds A and B listed and no name recorded yet, nothing matches and the answer is A.
  _shown = found ? found : first;
  _shownFor = _worldsChanges;
  return _shown.get();
}

void World::OnWorldEnabled(World* toEnable) {
  const bool isThis = toEnable == this;
  if (isThis) PlayWorldMusic();
  // Music is handled above this return because a world that is already active still needs its
  // track.
  if (isThis == gameObject()->activeSelf()) return;
  gameObject()->SetActive(isThis);
}

void World::PlayWorldMusic() const {
  AudioController* audio = musicName.empty() ? nullptr : AudioController::instance();
  if (!audio) return;
  audio->SetMusic(musicName);
  // A track already playing is left alone, so enabling the same world again does not restart it.
  if (AudioController::isMusicAllowed() && audio->MusicPlaying() != musicName)
    audio->PlayMusic(musicName);
}

void World::Awake() {
  WorldControllerBase::Awake();
  if (GetInstance(world()) != this) return;  // a duplicate, on its way out
  engine::Ref<World> self(this);
  static const WorldsShown shownAnswer;
  ShownWorld::Set(&shownAnswer);
  // The subscription outlives deactivation, which is how a hidden world hears that it is to be
  // shown.
  _enabled = onWorldEnabled.Listen([self](World* w) {
    if (World* me = self.get()) me->OnWorldEnabled(w);
  });
  std::erase_if(_worlds, [](const engine::Ref<World>& w) { return !w; });
  _worlds.push_back(self);
  ++_worldsChanges;
  _isListed = true;
  RegisterControllers();
  if (!isActiveByDefault) {
    gameObject()->SetActive(false);
    return;
  }
  Coroutines::ActionDelayed([self] {
    if (World* me = self.get()) EnableWorld(me);
  });
}

void World::OnDestroy() {
  WorldControllerBase::OnDestroy();
  if (!_isListed) return;
  _enabled.Reset();
  std::erase_if(_worlds, [this](const engine::Ref<World>& w) { return !w || w.get() == this; });
  ++_worldsChanges;
  _isListed = false;
  if (_worlds.empty()) _worldCurrent.clear();  // no world left to be shown
}

void World::ShowComingSoon(World* w) {
  // Inactive objects are searched too, since the panel hides itself after fading.
  ComingSoonPanel* panel = engine::Engine::Current()->FindObjectOfType<ComingSoonPanel>(true);
  if (!panel) {
    engine::Log::Warning("World " + w->world() + " is locked and there is no coming-soon panel");
    return;
  }
  panel->SetPanel(w);
  panel->gameObject()->SetActive(true);
}

void World::RegisterControllers() {
  for (AnyWorldController* controller :
       gameObject()->GetComponentsInChildren<AnyWorldController>(true))
    if (controller != this) controller->InstanceSet();
}
