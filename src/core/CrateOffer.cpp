#include "core/CrateOffer.h"

#include <algorithm>
#include <vector>

namespace {

struct Answer {
  std::string world;
  engine::Ref<engine::Component> owner;
  const CrateOffer* offer = nullptr;
};

std::vector<Answer>& Answers() {
  static std::vector<Answer> answers;
  return answers;
}

}  // namespace

const CrateOffer& CrateOffer::For(const std::string& world) {
  static const CrateOffer neutral;
  const auto& answers = Answers();
  auto found = std::find_if(answers.begin(), answers.end(),
                            [&](const Answer& a) { return a.world == world; });
  return found != answers.end() && found->owner ? *found->offer : neutral;
}

void CrateOffer::Set(const std::string& world, engine::Component* owner, const CrateOffer* offer) {
  auto& answers = Answers();
  std::erase_if(answers, [&](const Answer& a) { return a.world == world; });
  answers.push_back({world, owner, offer});
}
