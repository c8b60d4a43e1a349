/*
 * Reports the identifier only once the getter says it is set, otherwise null.
 */
#include "game/GaidStateDump.h"

#include "services/GAIDGetter.h"

nlohmann::ordered_json DumpGaid() {
  const bool set = GAIDGetter::isGaidSet();
  return {{"set", set},
          {"id", set ? nlohmann::ordered_json(GAIDGetter::gaid()) : nlohmann::ordered_json()}};
}
