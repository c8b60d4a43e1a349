#pragma once

#include <optional>
#include <string>

namespace review {

// The player's answer in the review panel: the stars given (1 to 5), or none when the panel was
// closed without any.
struct ReviewAnswer {
  std::optional<int> stars;
  bool operator==(const ReviewAnswer&) const = default;
};

// The answer kept in a small JSON file in the data folder ({"stars":4}, {"stars":null} when the
// panel was closed). A file that cannot be read as an answer is moved aside once, unchanged, as
// PATH + "_unreadable", and counts as no answer.
class ReviewAnswerStore {
 public:
  static constexpr const char* kFileName = "review.json";
  static constexpr int kMaxStars = 5;

  // The stored answer; nullopt when there is none or it is unreadable.
  static std::optional<ReviewAnswer> Load(const std::string& path);
  // Written whole to a temporary file, then renamed over the old one; false (logged) on failure.
  static bool Save(const std::string& path, const ReviewAnswer& answer);
};

}  // namespace review
