/*
 * Builds a fully transparent image that fills a canvas of its own, and returns it switched off for
 * the caller to activate.
 */
#include "game/TapVeil.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

engine::GameObject* CreateTapVeil(engine::Engine& engine, const char* name, int sortingOrder) {
  engine::GameObject* canvas = engine.CreateGameObject(name);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  engine::GameObject* veil = engine.CreateGameObject("Veil", canvas);
  auto* rect = veil->AddComponent<engine::RectTransform>();
  // Anchors in opposite corners with no extra size make the veil follow its parent's size.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  veil->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  // Only the veil is switched off; its canvas stays active, so activating the returned object is
  // enough.
  veil->SetActive(false);
  return veil;
}
