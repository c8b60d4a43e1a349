#pragma once

#include <vector>

#include "platform/ui/GraphicEntry.h"

namespace engine {

class Canvas;
class GameObject;

// The enabled graphics on active objects of the current engine's enabled canvases, back to front:
// the canvases drawn in a camera's view before the overlays, each kind by sortingOrder (equal
// orders in tree order), within a canvas in tree order (a parent before its children, earlier
// siblings before later ones). Graphics without a RectTransform are left out.
class GraphicQueue {
 public:
  static std::vector<GraphicEntry> Collect();

 private:
  static void CollectBranch(const GameObject& object, GraphicEntry inherited, bool isCanvasRoot,
                            std::vector<GraphicEntry>& out);
  static std::vector<Canvas*> SortedCanvases();
};

}  // namespace engine
