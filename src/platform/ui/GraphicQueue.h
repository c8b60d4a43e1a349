#pragma once

#include <vector>

#include "platform/ui/GraphicEntry.h"

namespace engine {

class Canvas;

// The enabled graphics on active objects of the current engine's enabled canvases, back to front:
// the canvases drawn in a camera's view before the overlays, each kind by sortingOrder (equal
// orders in tree order), within a canvas in tree order (a parent before its children, earlier
// siblings before later ones). Graphics without a RectTransform are left out. One walk down the
// tree lays out every rectangle on the way.
class GraphicQueue {
 public:
  static std::vector<GraphicEntry> Collect();
  // Only the graphics a pointer may hit, into `out` (emptied first, so a caller can keep its
  // storage): raycast targets on canvases that take raycasts, outside canvas groups that block
  // none; whole branches that cannot be hit are not walked.
  static void CollectRaycastTargets(std::vector<GraphicEntry>& out);
  // The raycast targets of the current frame, collected at its first ask and again once the
  // interface's structure has changed (Engine::interfaceChanges) or the screen was resized: a
  // pointer is hit-tested several times a frame (the UI's events, the scene's input, automation).
  // The rectangles are those of the moment of collecting; a change to a plain field (a graphic's
  // raycastTarget, a group's blocksRaycasts, a rectangle's anchors) shows from the next frame.
  static const std::vector<GraphicEntry>& FrameRaycastTargets();

 private:
  static void Collect(bool raycastTargetsOnly, std::vector<GraphicEntry>& out);
  static std::vector<Canvas*> SortedCanvases();
};

}  // namespace engine
