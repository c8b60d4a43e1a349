#pragma once

#include <string>

// The reporting server's answer to the user check: whether this player may play with a VPN app
// installed.
struct ServerResponseData {
  bool isValidUser = false;

  // The answer in a JSON body: a missing member, a member that is not true, or a body that is not
  // a JSON object reads as false.
  static ServerResponseData FromJson(const std::string& body);
};
