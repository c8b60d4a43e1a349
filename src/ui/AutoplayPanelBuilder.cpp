/*
 * Assembles the autoplay panel and connects it to its AutoplayButtonPanel component.
 * BuildAutoplayPanel makes the root, the glow, the frame and the button; BuildFace and BuildTexts
 * then add the button's contents and store in the panel the parts it later animates. Parts start
 * in the look of an uncharged booster, and the panel's refreshes take over from there. Pictures
 * let the pointer through, so taps reach the button beneath them.
 */
#include "ui/AutoplayPanelBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::SpriteShape;
using Layout = UiFactory::Layout;

namespace {

// A picture the pointer goes through.
engine::Image* Picture(UiFactory& ui, const char* name, engine::GameObject* parent,
                       const Layout& layout, SpriteShape shape, engine::Color color) {
  engine::Image* image = ui.Image(name, parent, layout, UiFactory::Shape(shape, color));
  image->raycastTarget = false;
  return image;
}

void BuildFace(UiFactory& ui, engine::GameObject* button, const AutoplayPanelLook& look,
               AutoplayButtonPanel& panel) {
  engine::Image* fill =
      Picture(ui, "Fill", button, UiFactory::Fill(6), SpriteShape::RoundedRect, look.fill);
  fill->fillMethod = engine::FillMethod::Vertical;
  // Starts empty because the panel eases the fill from its present amount towards the booster's
  // charge.
  fill->SetFillAmount(0);
  panel._imgFill = fill;
  panel._imgColor =
      Picture(ui, "Color", button, UiFactory::Fill(6), SpriteShape::RoundedRect, look.color);
  engine::Image* ring = Picture(ui, "Ring", button, UiFactory::At({0.5f, 0.5f}, {0, 0}, {120, 120}),
                                SpriteShape::Star, look.ring);
  // The ring's speed isn't set here: the panel's UpdateLook works it out from the charge at each
  // refresh.
  panel._rotator = ring->gameObject()->AddComponent<UIRotate>();
  auto* bubbles = ui.Rect("Bubbles", button, UiFactory::Fill())
                      ->gameObject()
                      ->AddComponent<engine::ParticleSystem>();
  bubbles->loop = true;
  // The bubbles wait for UpdateLook, which plays them only while the booster is ready or active.
  bubbles->playOnAwake = false;
  panel._bubblesPArticle.emplace_back(bubbles);
}

void BuildTexts(UiFactory& ui, engine::GameObject* button, const AutoplayPanelLook& look,
                AutoplayButtonPanel& panel) {
  ui.Label("Title", button, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 44}}, look.title, 34);
  // Refill and Start share this strip at the button's lower edge, and UpdateTexts shows one at a
  // time. The changing label is a child of Refill, so hiding Refill hides it too.
  const Layout lower{{0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {0, 60}};
  engine::GameObject* refill = ui.Rect("Refill", button, lower)->gameObject();
  panel._objTextRefill = refill;
  panel._textButton = ui.Label("Label", refill, UiFactory::Fill(), look.panel._txtRecharging, 30);
  engine::Text* start = ui.Label("Start", button, lower, look.startText, 46);
  start->gameObject()->SetActive(false);
  panel._objTextStart = start->gameObject();
}

}  // namespace

AutoplayButtonPanel* BuildAutoplayPanel(UiFactory& ui, engine::GameObject* bar,
                                        const AutoplayPanelLook& look) {
  engine::GameObject* root =
      ui.Rect("AutoplayPanel", bar, {{1, 0}, {1, 0}, {1, 0}, {-30, 30}, {230, 150}})->gameObject();
  auto* panel = root->AddComponent<AutoplayButtonPanel>();
  // The cast limits the assignment to the settings base, so the look replaces the speeds, curves
  // and recharging text but leaves the panel's references and timers alone.
  static_cast<AutoplayButtonPanelSettings&>(*panel) = look.panel;
  panel->_imgGlow =
      Picture(ui, "Glow", root, UiFactory::Fill(-18), SpriteShape::RoundedRect, look.glow);
  engine::Image* frame = Picture(ui, "ButtonGlow", root, UiFactory::Fill(-7),
                                 SpriteShape::RoundedRect, look.buttonGlow);
  // Hidden until a refresh finds that the booster is ready, or is active and can be bought again.
  frame->SetEnabled(false);
  panel->_imgButtonGlow = frame;
  engine::Button* button = ui.Button("Autoplay", root, UiFactory::Fill(),
                                     UiFactory::Shape(SpriteShape::RoundedRect, look.base), "", 0);
  BuildFace(ui, button->gameObject(), look, *panel);
  BuildTexts(ui, button->gameObject(), look, *panel);
  // The handler holds a Ref and tests it, so a click that arrives after the panel is gone does
  // nothing.
  engine::Ref<AutoplayButtonPanel> self(panel);
  button->onClick.Subscribe([self] {
    if (self) self->OnClick();
  });
  return panel;
}
