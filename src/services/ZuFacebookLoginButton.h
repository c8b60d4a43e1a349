#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
}

struct ZuFacebookLoginButtonSettings {
  // Whether the button is enabled when the remote key has no value.
  bool remoteStateDefault = false;
};

// Offers the player a login with a social network account: keeps the social-login SDK's
// app-activation event going, shows its button only while the remote configuration allows it and
// no login was ever made on this device, and reports a successful login to the reporting server,
// then hides the button for good. Its button is the first one on its object or below; the
// component belongs on an object of its own above the button, so that hiding the button leaves it
// running. Main thread only.
class ZuFacebookLoginButton : public engine::Component, public ZuFacebookLoginButtonSettings {
 public:
  static constexpr const char* KEY_REMOTE_STATE = "facebook_login_button_enable";
  static constexpr const char* kLoginsCountKey = "facebook_logins_count";

  bool isStarted = false;

  // The successful logins on this device, in the engine's preference store (0 without a store; a
  // value of another kind is kept aside and reads as 0).
  static int successfullLoginsCount();
  static void setSuccessfullLoginsCount(int count);

  void Login();
  void SubmitLogin();
  void Show() { SetState(true); }
  void Hide() { SetState(false); }
  bool State() const;
  void SetState(bool shown);
  void CheckEnable();

  engine::Button* button();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

 private:
  // The app-activation event, once the SDK is initialised.
  void Activate();

  engine::Ref<engine::Button> _bt;
  engine::Subscription _click;
};
