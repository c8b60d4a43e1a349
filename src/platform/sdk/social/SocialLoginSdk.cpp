/*
 * Simulates a login whose outcome is decided by a later call. LogInWithReadPermissions stores the
 * callback, and Accept or Cancel builds the result and passes it to Finish, which runs that
 * callback. The stored callback doubles as the sign that the dialog is open.
 */
#include "platform/sdk/social/SocialLoginSdk.h"

#include <random>

#include "platform/engine/Log.h"

namespace social {

namespace {

constexpr char kPrefix[] = "SocialLogin: ";

// 32 random bytes as hex, fresh for every login.
std::string RandomToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string token;
  for (int i = 0; i < 32; ++i) {
    // Each byte gives two digits: 167 is 10 * 16 + 7, so it adds "a7", and the token ends up 64
    // characters long.
    const unsigned byte = device() & 0xff;
    token += kHex[byte >> 4];
    token += kHex[byte & 15];
  }
  return token;
}

}  // namespace

SocialLoginSdk& SocialLoginSdk::Instance() {
  static SocialLoginSdk sdk;
  return sdk;
}

void SocialLoginSdk::Reset() {
  *this = SocialLoginSdk();
}

void SocialLoginSdk::Init(const InitCallback& onInitComplete) {
  _initialized = true;
  engine::Log::Info(std::string(kPrefix) + "initialised");
  if (onInitComplete) onInitComplete();
}

void SocialLoginSdk::ActivateApp() {
  if (!_initialized) {
    engine::Log::Warning(std::string(kPrefix) + "app activation before initialisation, ignored");
    return;
  }
  ++_activations;
  engine::Log::Info(std::string(kPrefix) + "app activated");
}

void SocialLoginSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              LoginCallback callback) {
  engine::Log::Info(std::string(kPrefix) + "sign-in dialog opened (" +
                    std::to_string(permissions.size()) + " read permissions asked)");
  // An empty callback is replaced by one that does nothing, since an empty _pending would mean
  // that no dialog is open.
  _pending = callback ? std::move(callback) : [](const LoginResult&) {};
}

bool SocialLoginSdk::Accept() {
  return Finish({AccessToken(RandomToken()), false});
}

bool SocialLoginSdk::Cancel() {
  return Finish({std::nullopt, true});
}

bool SocialLoginSdk::Finish(LoginResult result) {
  if (!_pending) return false;
  engine::Log::Info(std::string(kPrefix) +
                    (result.accessToken ? "signed in" : "sign-in cancelled"));
  // Taken out and cleared before the call, so the callback can start another login without it
  // being wiped afterwards.
  LoginCallback done = std::move(_pending);
  _pending = nullptr;
  done(result);
  return true;
}

}  // namespace social
