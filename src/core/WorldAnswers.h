#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// The answers to one per-world question: each world's answer holds while the component that set
// it lives; a world without one gets the question's neutral answer, a default-made `Question`.
template <class Question>
class WorldAnswers {
 public:
  static const Question& For(const std::string& world) {
    static const Question neutral;
    auto found = std::find_if(_answers.begin(), _answers.end(),
                              [&](const Answer& a) { return a.world == world; });
    return found != _answers.end() && found->owner ? *found->answer : neutral;
  }

  static void Set(const std::string& world, engine::Component* owner, const Question* answer) {
    std::erase_if(_answers, [&](const Answer& a) { return a.world == world; });
    _answers.push_back({world, owner, answer});
  }

 private:
  struct Answer {
    std::string world;
    engine::Ref<engine::Component> owner;
    const Question* answer = nullptr;
  };

  static inline std::vector<Answer> _answers;
};
