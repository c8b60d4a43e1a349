/*
 * Gets one advertising id and releases the actions waiting for it. ExecuteOnGaid queues an action
 * and calls CheckTasksExec, which drains the queue when the id is known and otherwise starts a
 * request unless one is pending. The answer comes back through SubmitGaid, which drains the queue,
 * or SubmitError, which schedules another request. The id, both flags and the queue are static, so
 * successive instances share them.
 */
#include "services/GAIDGetter.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdvertisingIdProvider.h"

using engine::AdvertisingIdProvider;

void GAIDGetter::ExecuteOnGaid(Action a) {
  _q.push_back(std::move(a));
  CheckTasksExec();
}

void GAIDGetter::ExecuteOnGaid(GaidAction a) {
  if (!a) return ExecuteOnGaid(Action{});
  // The id is read when the action runs, not here, where it may still be unknown.
  ExecuteOnGaid(Action{[a = std::move(a)] { a(_gaid); }});
}

void GAIDGetter::GetGaid(const std::string& objectName) {
  _isGaidRetrieving = true;
  engine::Log::Info("GAIDGetter: asking the plug-in for the advertising id, answer to " +
                    objectName);
  AdvertisingIdProvider::Instance().GetGaid(
      objectName, [objectName](std::string_view method, const std::string& value) {
        GAIDGetter* getter = TryInstance();
        // The object that asked may have been replaced by now; the numbers added in AwakeSingleton
        // tell instances apart.
        if (!getter || getter->gameObject()->name != objectName) {
          engine::Log::Warning("GAIDGetter: the answer finds no " + objectName);
          return;
        }
        if (method == "SubmitGaid") getter->SubmitGaid(value);
        if (method == "SubmitError") getter->SubmitError(value);
      });
}

void GAIDGetter::Reset() {
  _isGaidSet = false;
  _isGaidRetrieving = false;
  _gaid.clear();
  _q.clear();
}

void GAIDGetter::AwakeSingleton() {
  static int instanceNumber = 0;
  gameObject()->name += "_" + std::to_string(++instanceNumber);
  _RetrieveGaid();
}

void GAIDGetter::_RetrieveGaid() {
  if (!_isGaidRetrieving) GetGaid(gameObject()->name);
}

void GAIDGetter::SubmitGaid(const std::string& value) {
  // The identifier follows the player across apps: the log says only that it came.
  engine::Log::Info(std::string("GAIDGetter: advertising id received") +
                    (value.empty() ? " (empty)" : ""));
  // An empty value counts as an answer too: the waiting actions then run with an empty id.
  _gaid = value;
  _isGaidSet = true;
  _isGaidRetrieving = false;
  CheckTasksExec();
}

void GAIDGetter::SubmitError(const std::string&) {
  engine::Log::Warning("GAIDGetter: the advertising id cannot be read; asking again in 5 s");
  // Cleared before the retry, or _RetrieveGaid would take the failed request for a pending one and
  // not ask.
  _isGaidRetrieving = false;
  _isGaidSet = false;
  StartCoroutine(RetryLater());
}

engine::Routine GAIDGetter::RetryLater() {
  co_yield engine::WaitForSeconds{kRetrySeconds};
  _RetrieveGaid();
}

void GAIDGetter::CheckTasksExec() {
  if (!_isGaidSet) {
    if (!_isGaidRetrieving)
      if (GAIDGetter* getter = instance()) getter->_RetrieveGaid();
    return;
  }
  while (!_q.empty()) {
    // Removed before it runs, because an action may call ExecuteOnGaid and re-enter this loop,
    // which then runs the rest in order.
    Action a = std::move(_q.front());
    _q.pop_front();
    if (a) a();
  }
}
