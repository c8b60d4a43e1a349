#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace social {

// The proof of a login, opaque to the game: it can be handed on but never shown, logged or
// stored (it has no text form for the game).
class AccessToken {
 public:
  explicit AccessToken(std::string value) : _value(std::move(value)) {}
  size_t size() const { return _value.size(); }

 private:
  std::string _value;
};

// What a login ends with: a token after the player accepted, none after a cancel.
struct LoginResult {
  std::optional<AccessToken> accessToken;
  bool cancelled = false;
};

// Stand-in for the social network's login SDK: initialised on request (the completion callback
// runs within the call), counts the app-activation events, and a login opens the sign-in dialog,
// which the player (the window's dialog, or the automation) accepts or cancels; the result goes to
// the login's callback at once. A process-wide object, main thread only.
class SocialLoginSdk {
 public:
  using InitCallback = std::function<void()>;
  using LoginCallback = std::function<void(const LoginResult&)>;

  static SocialLoginSdk& Instance();

  // A new launch: not initialised, no activation counted, no dialog open.
  void Reset();

  bool IsInitialized() const { return _initialized; }
  void Init(const InitCallback& onInitComplete);
  // The app-activation event; ignored (with a warning) before the SDK is initialised.
  void ActivateApp();
  int activations() const { return _activations; }

  // Opens the sign-in dialog; a login asked while one is open replaces its callback.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                LoginCallback callback);
  bool IsDialogOpen() const { return static_cast<bool>(_pending); }
  // The player's answer to the open dialog; false when none is open.
  bool Accept();
  bool Cancel();

 private:
  bool Finish(LoginResult result);

  bool _initialized = false;
  int _activations = 0;
  LoginCallback _pending;
};

}  // namespace social
