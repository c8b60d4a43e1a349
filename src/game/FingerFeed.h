#pragma once

// Puts fingers on the screen through the real touch input, for the automation's `touches` and the
// window's digit keys: held still in a column left of the field, clear of the places and the HUD.
class FingerFeed {
 public:
  static constexpr int kMaxFingers = 10;

  // From the next frame on, `count` fingers are down (0 to kMaxFingers): the ones past it lift,
  // missing ones go down.
  void SetFingers(int count);
  int fingers() const { return _down; }

 private:
  int _down = 0;
};
