#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Stand-in for the native advertising-identifier plug-in. The identifier is a random version-4
// UUID made once per installation and kept in a small file in the data folder. Asked with
// GetGaid, it answers on a later frame of the running engine with "SubmitGaid" and the
// identifier, or, when told to fail, with "SubmitError" and a message. Main thread only.
class AdvertisingIdProvider {
 public:
  // Delivers one message (a method name and its one text argument) to the named object.
  using Receiver = std::function<void(std::string_view method, const std::string& value)>;

  static constexpr const char* kFileName = "advertising_id";

  static AdvertisingIdProvider& Instance();

  // Starts afresh: the identifier lives in `storePath` (empty: in memory only); with
  // `answerWithError` every ask is answered with an error.
  void Configure(const std::string& storePath, bool answerWithError);

  // Nothing is answered when no engine runs.
  void GetGaid(const std::string& objectName, Receiver receiver);

 private:
  // The identifier, read from the store or made (and kept) on first use.
  const std::string& Identifier();

  std::string _storePath;
  std::string _identifier;
  bool _answerWithError = false;
};

}  // namespace engine
