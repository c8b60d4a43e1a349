/*
 * Returns the answer last set, or a shared neutral one after null.
 */
#include "core/ShownWorld.h"

const ShownWorld& ShownWorld::Current() {
  static const ShownWorld neutral;
  return _current ? *_current : neutral;
}

void ShownWorld::Set(const ShownWorld* answer) {
  _current = answer;
}
