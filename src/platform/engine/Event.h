#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

namespace detail {
// The part of an event a subscription handle reaches back to.
class EventSource {
 public:
  virtual void Unsubscribe(EventToken token) = 0;

 protected:
  ~EventSource() = default;
};
}  // namespace detail

// Ends one subscription when destroyed, when another is moved into it, or on Reset(). It holds the
// event weakly, so it may outlive the event, and it may end from any thread, as Unsubscribe may.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventSource> source, EventToken token) noexcept
      : _source(std::move(source)), _token(token) {}
  Subscription(Subscription&& other) noexcept
      : _source(std::move(other._source)), _token(std::exchange(other._token, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    _source = std::move(other._source);
    _token = std::exchange(other._token, 0);
    return *this;
  }
  // A copy holds nothing, as a copied Event has no handlers: a component cloned from a template
  // subscribes for itself. Assigning a copy is not allowed, so no subscription ends by surprise.
  Subscription(const Subscription&) noexcept {}
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto source = _source.lock()) source->Unsubscribe(_token);
    _source.reset();
    _token = 0;
  }

 private:
  std::weak_ptr<detail::EventSource> _source;
  EventToken _token = 0;
};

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

  EventToken Subscribe(Handler handler) { return _state->Subscribe(std::move(handler)); }
  // Subscribes for as long as the returned handle lives.
  Subscription Listen(Handler handler) {
    return Subscription(_state, Subscribe(std::move(handler)));
  }
  void Unsubscribe(EventToken token) { _state->Unsubscribe(token); }

  void Raise(Args... args) const {
    std::shared_ptr<const List> list = _state->Snapshot();
    if (!list) return;
    for (const auto& entry : *list)
      if (entry->alive) entry->handler(args...);
  }

  bool empty() const { return size() == 0; }
  size_t size() const { return _state->Size(); }
  void Clear() { _state->Clear(); }

 private:
  struct Entry {
    Entry(EventToken t, Handler h) : token(t), handler(std::move(h)) {}
    EventToken token;
    Handler handler;
    std::atomic<bool> alive{true};
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  // Shared with the subscription handles, which hold it weakly.
  class State final : public detail::EventSource {
   public:
    EventToken Subscribe(Handler handler) {
      std::lock_guard lock(_mutex);
      EventToken token = ++_lastToken;
      Writable().push_back(std::make_shared<Entry>(token, std::move(handler)));
      return token;
    }

    void Unsubscribe(EventToken token) override {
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

    std::shared_ptr<const List> Snapshot() const {
      std::lock_guard lock(_mutex);
      return _list;
    }

    size_t Size() const {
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
    // The list to change, with the mutex held: a copy that takes the current one's place. A list
    // once handed to a raise never changes, so the raise reads it without the lock.
    List& Writable() {
      _list = std::make_shared<List>(_list ? *_list : List{});
      return *_list;
    }

    mutable std::mutex _mutex;
    std::shared_ptr<List> _list;
    EventToken _lastToken = 0;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
