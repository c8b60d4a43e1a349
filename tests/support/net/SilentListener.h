#pragma once

namespace testing_support {

// A TCP port on 127.0.0.1 that takes connections and never answers: a server that hangs.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  // 0 when the port could not be opened.
  int port() const { return _port; }

 private:
  int _fd = -1;
  int _port = 0;
};

}  // namespace testing_support
