/*
 * Reads the look section from JSON into the nested settings structs. The reader for the whole
 * section leads to those for items, crates and motion, and these lead on to the smaller structs.
 * Values are read over what the structs already hold, which is how the defaults survive. Maps of
 * named entries go through one helper that merges entry by entry and adds the entry's name to the
 * path of an error.
 */
#include "game/LookJson.h"

#include <map>
#include <string>

#include "art/ItemMotif.h"
#include "game/SceneJson.h"
#include "game/SettingsReader.h"

using scene_json::Json;
using scene_json::SettingsError;
using scene_json::SettingsReader;

namespace {

// Reads an object of named entries into the map, each over its present value, with the entry's
// name in the path of an error.
template <class T, class ReadEntry>
void ReadNamed(const Json& j, std::map<std::string, T>& into, ReadEntry read) {
  if (!j.is_object()) throw SettingsError("", "an object is expected");
  for (const auto& [name, value] : j.items()) {
    // Free text for whoever edits the scene, which means no tier or crate type can be called
    // "notes".
    if (name == "notes") continue;
    try {
      // Indexing hands over the present entry, or creates a default one for a new name.
      read(value, into[name]);
    } catch (const SettingsError& e) {
      // Handled ahead of the general case so that the inner path is kept: an unknown motif in a
      // tier is reported at "motif" within that tier.
      throw e.Within(name);
    } catch (const std::exception& e) {
      // Other exceptions, such as the JSON library's type errors, carry no settings path, so one
      // starts here with the entry's name.
      throw SettingsError(name, e.what());
    }
  }
}

void ReadTier(const Json& j, TierLook& s) {
  SettingsReader read(j);
  // Both values are required, so a tier named in the scene never mixes its own motif with a
  // default colour.
  read.Required("motif", s.motif).Required("color", s.color).Done();
  if (!ItemMotifNamed(s.motif)) throw SettingsError("motif", "unknown motif " + s.motif);
}

// Wraps the map to give it a conversion of its own: the JSON library's conversion would replace
// the whole map and lose the tiers the scene does not name.
struct TiersReader {
  std::map<std::string, TierLook>& tiers;
};
struct EmblemsReader {
  std::map<std::string, std::string>& emblems;
};

void from_json(const Json& j, TiersReader& s) {
  ReadNamed(j, s.tiers, ReadTier);
}

void from_json(const Json& j, EmblemsReader& s) {
  ReadNamed(j, s.emblems, [](const Json& value, std::string& emblem) { value.get_to(emblem); });
}

}  // namespace

void from_json(const Json& j, ItemArtLook& s) {
  SettingsReader read(j);
  // Holds a reference, so reading "tiers" below writes straight into s.tiers.
  TiersReader tiers{s.tiers};
  read("outline", s.outline)("outlineWidth", s.outlineWidth)("highlight", s.highlight);
  read("rareRing", s.rareRing)("epicGlow", s.epicGlow)("badge", s.badge);
  read("badgeRadius", s.badgeRadius)("badgeAt", s.badgeAt)("labelHeight", s.labelHeight);
  read("tiers", tiers).Done();
}

void from_json(const Json& j, CrateArtLook& s) {
  SettingsReader read(j);
  EmblemsReader emblems{s.emblems};
  read("band", s.band)("outline", s.outline)("lidShade", s.lidShade)("emblems", emblems).Done();
}

void from_json(const Json& j, FadeScaleSettings& s) {
  SettingsReader read(j);
  read("duration", s.duration)("scaleFrom", s.scaleFrom)("scaleTo", s.scaleTo)("move", s.move);
  read("turnDegrees", s.turnDegrees)("fadeFrom", s.fadeFrom).Done();
}

void from_json(const Json& j, CoinFlightsSettings& s) {
  SettingsReader read(j);
  read("minShare", s.minShare)("maxCoins", s.maxCoins)("maxPerFrame", s.maxPerFrame);
  read("spacing", s.spacing).Done();
}

void from_json(const Json& j, FlyingCoinSettings& s) {
  SettingsReader read(j);
  read("time", s.time)("arc", s.arc)("scaleTo", s.scaleTo).Done();
}

void from_json(const Json& j, LevelUpBurstSettings& s) {
  SettingsReader read(j);
  read("duration", s.duration)("scaleFrom", s.scaleFrom)("scaleTo", s.scaleTo);
  read("turnDegrees", s.turnDegrees).Done();
}

void from_json(const Json& j, MotionLook& s) {
  SettingsReader read(j);
  read("mergeRing", s.mergeRing)("ringColor", s.ringColor)("crateLid", s.crateLid);
  read("crateBurst", s.crateBurst)("burstColor", s.burstColor)("effectOrder", s.effectOrder);
  read("coins", s.coins)("coinFlight", s.coinFlight)("coinSize", s.coinSize);
  read("coinColor", s.coinColor)("coinOrder", s.coinOrder)("counterPulse", s.counterPulse);
  // These two settings structs have no JSON object of their own; their single values are flat keys
  // of the motion section.
  read("counterRollTime", s.counter.rollTime)("crateFillEaseTime", s.crateFill.easeTime);
  read("levelBurst", s.levelBurst)("levelBurstColor", s.levelBurstColor).Done();
}

void from_json(const Json& j, LookSettings& s) {
  SettingsReader read(j);
  read("items", s.items)("crates", s.crates)("motion", s.motion).Done();
}
