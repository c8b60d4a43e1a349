/*
 * Holds the player's choice in _known and hands it to the latest receiver. Configure fills _known
 * from the preset or the store; without either, GetUserConsent sets _asking and Answer finishes
 * the request later. While _asking is set, _known is empty.
 */
#include "platform/sdk/consent/ConsentPlugin.h"

#include "platform/engine/Log.h"
#include "platform/sdk/consent/ConsentStore.h"

namespace consent {
namespace {

const char* Text(bool answer) {
  return answer ? "true" : "false";
}

}  // namespace

ConsentPlugin& ConsentPlugin::Instance() {
  static ConsentPlugin plugin;
  return plugin;
}

void ConsentPlugin::Configure(const std::string& storePath, std::optional<ConsentChoice> preset) {
  *this = ConsentPlugin{};
  _storePath = storePath;
  // A preset wins over the stored choice and overwrites it in the store.
  _known = preset ? preset : ConsentStore::Load(storePath);
  if (preset && !storePath.empty()) ConsentStore::Save(storePath, *preset);
}

void ConsentPlugin::GetUserConsent(const std::string&, const std::string&, Receiver receiver) {
  // One receiver is kept: a second request made while the player is being asked replaces the
  // first, which then gets no answer.
  _receiver = std::move(receiver);
  if (_known) {
    Deliver(*_known);
    return;
  }
  if (!_asking) engine::Log::Info("Consent: asking the player for their privacy choice");
  _asking = true;
}

void ConsentPlugin::Forget() {
  _known.reset();
  if (!_storePath.empty()) ConsentStore::Forget(_storePath);
}

bool ConsentPlugin::Answer(const ConsentChoice& choice) {
  if (!_asking) return false;
  // State is settled before Deliver, so a receiver that asks again is answered from _known.
  _asking = false;
  _known = choice;
  if (!_storePath.empty()) ConsentStore::Save(_storePath, choice);
  engine::Log::Info("Consent: the player chose " + ConsentChoiceText(choice));
  Deliver(choice);
  return true;
}

void ConsentPlugin::Deliver(const ConsentChoice& choice) {
  if (!_receiver) return;
  // The receiver may ask again; it gets a copy that outlives a new request.
  const Receiver receiver = _receiver;
  receiver("submitUserConsentAnalytics", Text(choice.analytics));
  receiver("submitUserConsentAds", Text(choice.ads));
}

}  // namespace consent
