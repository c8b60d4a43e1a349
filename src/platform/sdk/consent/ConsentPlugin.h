#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/consent/ConsentChoice.h"

namespace consent {

// Stand-in for the native consent plug-in. Asked with GetUserConsent, it answers at once from a
// choice it knows (given before the start, or stored in the data folder by an earlier launch);
// otherwise it asks the player (the window's dialog, or the automation's `consent` command) and
// answers when Answer is called. Answers reach the asker as two messages,
// "submitUserConsentAnalytics" then "submitUserConsentAds", each with "true" or "false". Main
// thread only.
class ConsentPlugin {
 public:
  // Delivers one message (a method name and its one text argument) to the named object.
  using Receiver = std::function<void(std::string_view method, const std::string& value)>;

  static ConsentPlugin& Instance();

  // Starts afresh: the choice lives in `storePath` (empty: in memory only); `preset`, when given,
  // is the player's answer before the start and is kept like any other.
  void Configure(const std::string& storePath, std::optional<ConsentChoice> preset);

  void GetUserConsent(const std::string& publisherId, const std::string& objectName,
                      Receiver receiver);
  // Forgets the player's choice (the stored one too): the next request asks again.
  void Forget();
  // Whether the player is being asked (the dialog is up).
  bool IsAsking() const { return _asking; }
  // The player's answer: kept, then delivered to the one who asked. False when nobody asks.
  bool Answer(const ConsentChoice& choice);

 private:
  void Deliver(const ConsentChoice& choice);

  std::string _storePath;
  std::optional<ConsentChoice> _known;
  bool _asking = false;
  Receiver _receiver;
};

}  // namespace consent
