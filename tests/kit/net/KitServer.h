#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/net/ServerProcess.h"
#include "support/net/TestFolder.h"

// The reporting server over plain HTTP, serving `document` as /remote-config.json.
struct KitServer {
  explicit KitServer(const std::string& document, std::vector<std::string> faults = {}) {
    std::ofstream(folder.path() / "remote-config.json", std::ios::binary) << document;
    std::vector<std::string> options{"--folder", folder.path().string(), "--http"};
    options.insert(options.end(), faults.begin(), faults.end());
    server = std::make_unique<ServerProcess>(options);
  }
  std::string Url(const std::string& path = "remote-config.json") const {
    return server->Url(path);
  }

  TestFolder folder{"kit-server"};
  std::unique_ptr<ServerProcess> server;
};

// An address on which nothing listens: a loopback port the system gave out and took back.
inline std::string RefusedUrl() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/remote-config.json";
}

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}
