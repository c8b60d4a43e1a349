#include "support/net/SilentListener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

SilentListener::SilentListener() : _fd(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(_fd, 64) != 0 || getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return;
  _port = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
  if (_fd >= 0) close(_fd);
}

}  // namespace testing_support
