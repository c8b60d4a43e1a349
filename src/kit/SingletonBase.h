#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeName.h"

// One instance of T per process (Persistent: it survives scene changes) or per scene. The instance
// is found in the scene or created on first use; a second component of T destroys itself.
template <class T, bool Persistent>
class SingletonBase : public engine::Component {
 public:
  // The instance, found or created on demand; null in the frame in which one was destroyed.
  static T* instance() {
    if (!_instance) InitInstance();
    return _instance.get();
  }
  // The living instance or null; never finds or creates one. For readers that must leave the
  // scene as it is (the state dump, automation).
  static T* TryInstance() { return _instance.get(); }
  // True while an instance lives; never creates one.
  static bool HasInstance() { return static_cast<bool>(_instance); }

  static void InitInstance();

  void Awake() final { Init(); }
  void OnDestroy() final {
    if (_instance == static_cast<T*>(this)) _instance = nullptr;
    _destroyedFrame = CurrentFrame();
    OnDestroySingleton();
  }

 protected:
  // Each singleton's own set-up; runs once, for the surviving instance only.
  virtual void AwakeSingleton() {}
  virtual void OnDestroySingleton() {}
  void Init();

 private:
  using FrameStamp = std::pair<uint64_t, int64_t>;  // engine id, frame count
  static FrameStamp CurrentFrame() {
    engine::Engine* e = engine::Engine::Current();
    return {e ? e->id() : 0, e ? e->time().frameCount : 0};
  }

  static inline engine::Ref<T> _instance;
  static inline FrameStamp _destroyedFrame{0, -1};
};

template <class T, bool Persistent>
void SingletonBase<T, Persistent>::InitInstance() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || _destroyedFrame == CurrentFrame()) return;
  if (_instance) {
    if (Persistent) e->DontDestroyOnLoad(_instance->gameObject());
    return;
  }
  if (T* found = e->FindObjectOfType<T>()) {
    _instance = found;
    return;
  }
  if (Persistent) {
    auto all = e->FindObjectsOfTypeAll<T>();
    if (!all.empty()) {
      engine::GameObject* copy = e->Instantiate(*all.front()->gameObject());
      if (!_instance) _instance = copy->GetComponent<T>();
      e->DontDestroyOnLoad(copy);
      return;
    }
  }
  engine::GameObject* created = e->CreateGameObject(engine::TypeName<T>());
  T* component = created->AddComponent<T>();
  if (!_instance) _instance = component;
  if (Persistent) e->DontDestroyOnLoad(created);
}

template <class T, bool Persistent>
void SingletonBase<T, Persistent>::Init() {
  T* self = static_cast<T*>(this);
  if (!_instance) {
    _instance = self;
    _destroyedFrame = {0, -1};
    if (Persistent) engine::Engine::Current()->DontDestroyOnLoad(gameObject());
  } else if (_instance != self) {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    return;
  }
  AwakeSingleton();
}

// A process-wide service that lives across scene changes.
template <class T>
using SingletonMono = SingletonBase<T, true>;

// A service whose on-demand instance ends with the scene.
template <class T>
using SingletonScene = SingletonBase<T, false>;
