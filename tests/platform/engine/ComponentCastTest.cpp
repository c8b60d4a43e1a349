/*
 * Holds the engine's typed component lookups to the answers of dynamic_cast, for single casts, for
 * searches on an object and for several types at once. The rounds repeat the same questions, so
 * that a remembered answer is compared as well as a first one.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

namespace {

// A second base before the component part, so that the component sits at an offset inside the
// object and a cast to the other base must move the pointer.
struct Listener {
  virtual ~Listener() = default;
  int heard = 7;
};
class Speaker : public Listener, public engine::Component {};
class LoudSpeaker : public Speaker {};
class Lamp : public engine::Component {};

TEST(CastComponent, AnswersAsDynamicCastForEveryTypeAgainAndAgain) {
  engine::GameObject object;
  auto* speaker = object.AddComponent<Speaker>();
  auto* loud = object.AddComponent<LoudSpeaker>();
  auto* lamp = object.AddComponent<Lamp>();
  for (int round = 0; round < 3; ++round) {  // the first round fills the table, the others read it
    for (engine::Component* c :
         {static_cast<engine::Component*>(speaker), static_cast<engine::Component*>(loud),
          static_cast<engine::Component*>(lamp)}) {
      EXPECT_EQ(engine::CastComponent<Listener>(c), dynamic_cast<Listener*>(c));
      EXPECT_EQ(engine::CastComponent<Speaker>(c), dynamic_cast<Speaker*>(c));
      EXPECT_EQ(engine::CastComponent<const LoudSpeaker>(c), dynamic_cast<const LoudSpeaker*>(c));
      EXPECT_EQ(engine::CastComponent<Lamp>(c), dynamic_cast<Lamp*>(c));
    }
    // Reads through the converted pointer: an address left at the component part would not lead to
    // the 7 stored in Listener.
    EXPECT_EQ(engine::CastComponent<Listener>(loud)->heard, 7);
    EXPECT_EQ(engine::CastComponent<Lamp>(nullptr), nullptr);
  }
  // A search by type also finds derived classes, in the order they were added; the single lookup
  // below gives the first match.
  EXPECT_EQ(object.GetComponents<Speaker>(), (std::vector<Speaker*>{speaker, loud}));
  EXPECT_EQ(object.GetComponent<Listener>(), static_cast<Listener*>(speaker));
}

TEST(CastComponent, ToEachTypeAtOnceAnswersAsOneDynamicCastPerType) {
  engine::GameObject object;
  object.AddComponent<Speaker>();
  object.AddComponent<LoudSpeaker>();
  object.AddComponent<Lamp>();
  for (int round = 0; round < 2; ++round)
    object.ForEachComponentAs<Listener, LoudSpeaker, Lamp>(
        [&](Listener* listener, LoudSpeaker* loud, Lamp* lamp) {
          // Listener is unrelated to Component, so getting back to the component takes a
          // cross-cast through the whole object. Both speakers are Listeners, which leaves only
          // the lamp for the other branch.
          engine::Component* c = listener ? dynamic_cast<engine::Component*>(listener)
                                          : static_cast<engine::Component*>(lamp);
          EXPECT_EQ(listener, dynamic_cast<Listener*>(c));
          EXPECT_EQ(loud, dynamic_cast<LoudSpeaker*>(c));
          EXPECT_EQ(lamp, dynamic_cast<Lamp*>(c));
          if (listener) {
            EXPECT_EQ(listener->heard, 7);
          }
        });
}

}  // namespace
