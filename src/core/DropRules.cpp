/*
 * Answers with the rules set, or a shared neutral instance.
 */
#include "core/DropRules.h"

const DropRules& DropRules::Current() {
  static const DropRules neutral;
  return _current ? *_current : neutral;
}

void DropRules::Set(const DropRules* rules) {
  _current = rules;
}
