#pragma once

// The one answer of the whole game to a question: the one set, or, without one, the question's
// neutral answer, a default-made `Question`. The per-world twin is WorldAnswers.
template <class Question>
class GameAnswer {
 public:
  static const Question& Current() {
    static const Question neutral;
    return _current ? *_current : neutral;
  }
  // Null brings back the neutral answer.
  static void Set(const Question* answer) { _current = answer; }

 private:
  static inline const Question* _current = nullptr;
};
