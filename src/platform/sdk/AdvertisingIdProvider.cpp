/*
 * Answers requests for an identifier through a routine on the current engine, so the receiver is
 * never called from inside GetGaid. The identifier is looked for in memory, then in the store, and
 * is made only when both have none.
 */
#include "platform/sdk/AdvertisingIdProvider.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/AdvertisingIdStore.h"
#include "platform/sdk/UuidV4.h"

namespace engine {
namespace {

// The answer goes out on the frame after the ask, as the native side's message would.
Routine AnswerNextFrame(AdvertisingIdProvider::Receiver receiver, std::string method,
                        std::string value) {
  // The parameters are taken by value because the routine resumes after GetGaid has returned and
  // its locals are gone.
  co_yield NextFrame{};
  receiver(method, value);
}

}  // namespace

AdvertisingIdProvider& AdvertisingIdProvider::Instance() {
  static AdvertisingIdProvider provider;
  return provider;
}

// Resetting the whole object also drops the cached identifier, so the next ask consults the new
// path. Answers already started carry their own copies and are unaffected.
void AdvertisingIdProvider::Configure(const std::string& storePath, bool answerWithError) {
  *this = AdvertisingIdProvider{};
  _storePath = storePath;
  _answerWithError = answerWithError;
}

void AdvertisingIdProvider::GetGaid(const std::string& objectName, Receiver receiver) {
  Engine* engine = Engine::Current();
  if (!engine || !receiver) {
    Log::Warning("Advertising id: asked by " + objectName + " with nobody to answer");
    return;
  }
  // Identifier() is evaluated only on the success branch, so a provider told to fail neither reads
  // nor creates the file.
  Routine answer = _answerWithError
                       ? AnswerNextFrame(std::move(receiver), "SubmitError",
                                         "the advertising identifier cannot be read")
                       : AnswerNextFrame(std::move(receiver), "SubmitGaid", Identifier());
  engine->routines().Start(nullptr, std::move(answer), engine->time());
}

const std::string& AdvertisingIdProvider::Identifier() {
  if (!_identifier.empty()) return _identifier;
  _identifier = AdvertisingIdStore::Load(_storePath);
  if (!_identifier.empty()) return _identifier;
  _identifier = MakeUuidV4();
  // The result of Save is not needed: after a failed write the identifier still serves from
  // memory.
  if (!_storePath.empty()) AdvertisingIdStore::Save(_storePath, _identifier);
  return _identifier;
}

}  // namespace engine
