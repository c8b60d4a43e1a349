#include "services/ZuFacebookLoginButton.h"

#include "persistence/UnreadablePrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/social/SocialLoginSdk.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "services/FirebaseRemoteConfigController.h"
#include "services/NetworkStatsSender.h"

using social::SocialLoginSdk;

int ZuFacebookLoginButton::successfullLoginsCount() {
  engine::PrefsStore* store = engine::PrefsStore::Current();
  const auto stored = store ? store->GetValue(kLoginsCountKey) : std::nullopt;
  if (!stored) return 0;
  if (const int* count = std::get_if<int>(&*stored)) return *count;
  UnreadablePrefs::Keep(*store, kLoginsCountKey, kLoginsCountKey,
                        UnreadablePrefs::WrongKind(*stored, "int"));
  return 0;
}

void ZuFacebookLoginButton::setSuccessfullLoginsCount(int count) {
  if (engine::PrefsStore* store = engine::PrefsStore::Current())
    store->SetInt(kLoginsCountKey, count);
}

engine::Button* ZuFacebookLoginButton::button() {
  if (!_bt) {
    _bt = gameObject()->GetComponentInChildren<engine::Button>(true);
    if (_bt) _click = _bt->onClick.Listen([this] { Login(); });
  }
  return _bt.get();
}

bool ZuFacebookLoginButton::State() const {
  const engine::Button* bt = _bt.get();
  return bt && bt->gameObject()->activeSelf();
}

void ZuFacebookLoginButton::SetState(bool shown) {
  if (engine::Button* bt = button()) bt->gameObject()->SetActive(shown);
}

void ZuFacebookLoginButton::Awake() {
  button();
  Activate();
}

void ZuFacebookLoginButton::Start() {
  isStarted = true;
  CheckEnable();
}

void ZuFacebookLoginButton::OnEnable() {
  if (isStarted) CheckEnable();
}

void ZuFacebookLoginButton::OnDestroy() {
  _click.Reset();
}

void ZuFacebookLoginButton::OnApplicationPause(bool pause) {
  if (!pause) Activate();
}

void ZuFacebookLoginButton::Activate() {
  SocialLoginSdk& sdk = SocialLoginSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([] { SocialLoginSdk::Instance().ActivateApp(); });
}

void ZuFacebookLoginButton::CheckEnable() {
  FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::instance();
  if (!remote || !remote->isUpdated()) {
    Hide();
    if (remote)
      remote->ExecuteWhenInited([self = engine::Ref<ZuFacebookLoginButton>(this)] {
        if (self) self->CheckEnable();
      });
    return;
  }
  SetState(successfullLoginsCount() == 0 &&
           remote->GetValue<bool>(KEY_REMOTE_STATE, remoteStateDefault));
}

void ZuFacebookLoginButton::Login() {
  SocialLoginSdk::Instance().LogInWithReadPermissions(
      {}, [self = engine::Ref<ZuFacebookLoginButton>(this)](const social::LoginResult& result) {
        if (!self || !result.accessToken) return;
        setSuccessfullLoginsCount(successfullLoginsCount() + 1);
        self->SubmitLogin();
        self->Hide();
      });
}

void ZuFacebookLoginButton::SubmitLogin() {
  if (NetworkStatsSender* sender = NetworkStatsSender::instance())
    sender->SubmitCustomStats({{"type", "fb_login"}}, true);
}
