/*
 * Turns the collected graphics into draw commands, keeping the order of the queue. Each command
 * gets its placement first, then the graphic's own description, and last the tint and group alpha.
 */
#include "platform/ui/UIDrawList.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicQueue.h"
#include "platform/ui/Selectable.h"

namespace engine {

std::vector<UIDrawCommand> UIDrawList::Build(const Camera* camera) {
  std::vector<UIDrawCommand> commands;
  for (const GraphicEntry& entry : GraphicQueue::Collect()) {
    // A null camera selects the canvases whose drawingCamera is null.
    if (entry.canvas->drawingCamera() != camera) continue;
    const Graphic& graphic = *entry.graphic;
    UIDrawCommand command;
    command.rect = entry.rect;
    command.rotation = graphic.transform().rotation();
    command.clipped = entry.clipped;
    command.clip = entry.clip;
    // Describe runs after the rectangle is set, so it can read or replace it; false drops the
    // graphic.
    if (!graphic.Describe(command)) continue;
    if (const auto* selectable = graphic.GetComponent<Selectable>())
      command.color = Graphic::Multiply(command.color, selectable->stateTint());
    // Alphas multiply: 0.5 from the graphic, 0.5 from a disabled control and 0.5 from the group
    // give 0.125.
    command.color.a *= entry.group.alpha;
    if (command.color.a <= 0) continue;
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace engine
