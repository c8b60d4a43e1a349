/*
 * Estimates a label's size from its character count and fills in its draw command.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a two-byte letter once.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

Vec2 Text::preferredSize() const {
  if (text.empty()) return {};
  int lines = 1, longest = 0, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if (!IsContinuationByte(c)) {
      longest = std::max(longest, ++current);
    }
  }
  // At font size 40, "ab" above "abc" gives 3 x 40 x 0.6 = 72 wide and 2 x 40 x 1.17 = 93.6 high.
  return {longest * fontSize * kAdvancePerEm, lines * fontSize * kLineHeightPerEm};
}

bool Text::Describe(UIDrawCommand& command) const {
  command.kind = UIDrawCommand::Kind::Text;
  command.color = color;
  command.text = text;
  command.fontSize = fontSize * rectTransform()->pixelsPerUnit().y;
  command.alignment = alignment;
  return !text.empty() && command.fontSize > 0;
}

}  // namespace engine
