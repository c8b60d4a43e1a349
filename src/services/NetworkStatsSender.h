#pragma once

#include "kit/SingletonBase.h"

// Reports the player's progress to the partner platform's reporting server. Until reporting
// exists it sends nothing and says so in the log.
class NetworkStatsSender : public SingletonMono<NetworkStatsSender> {
 public:
  // Gathers score points and sends them once the cooldown since the last send has passed.
  static void SubmitScoreCooldown(int score, bool isNewRecord);
};
