#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

using EventToken = uint64_t;

// An ordered multicast list of callbacks. Subscribing and unsubscribing are safe from any thread
// and while the event is being raised; a callback removed during a raise is not called.
// Copies start empty: subscriptions belong to the object that was subscribed to.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  EventToken Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    EventToken token = ++_lastToken;
    Writable().push_back(std::make_shared<Entry>(token, std::move(handler)));
    return token;
  }

  void Unsubscribe(EventToken token) {
    std::lock_guard lock(_mutex);
    if (!_list) return;
    auto it =
        std::find_if(_list->begin(), _list->end(), [&](auto& e) { return e->token == token; });
    if (it == _list->end()) return;
    (*it)->alive = false;
    const auto index = it - _list->begin();
    List& list = Writable();
    list.erase(list.begin() + index);
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> list;
    {
      std::lock_guard lock(_mutex);
      list = _list;
    }
    if (!list) return;
    for (const auto& entry : *list)
      if (entry->alive) entry->handler(args...);
  }

  bool empty() const {
    std::lock_guard lock(_mutex);
    return !_list || _list->empty();
  }
  size_t size() const {
    std::lock_guard lock(_mutex);
    return _list ? _list->size() : 0;
  }
  void Clear() {
    std::lock_guard lock(_mutex);
    if (_list)
      for (auto& e : *_list) e->alive = false;
    _list.reset();
  }

 private:
  struct Entry {
    Entry(EventToken t, Handler h) : token(t), handler(std::move(h)) {}
    EventToken token;
    Handler handler;
    std::atomic<bool> alive{true};
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  // The list to change, with the mutex held: the current one while no raise holds it, else a copy
  // that takes its place (the raise goes on over the list it began with).
  List& Writable() {
    if (!_list || _list.use_count() > 1) _list = std::make_shared<List>(_list ? *_list : List{});
    return *_list;
  }

  mutable std::mutex _mutex;
  std::shared_ptr<List> _list;
  EventToken _lastToken = 0;
};

}  // namespace engine
