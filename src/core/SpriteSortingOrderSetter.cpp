/*
 * Remembers the renderer's sorting order and writes either that or the raised order back, doing
 * nothing without a renderer.
 */
#include "core/SpriteSortingOrderSetter.h"

#include "platform/engine/GameObject.h"

void SpriteSortingOrderSetter::Init() {
  _isInitialised = true;
  _sr = GetComponent<engine::SpriteRenderer>();
  _orderNormal = _sr ? _sr->sortingOrder : 0;
  _orderTop = _orderNormal + kTopOffset;
}

void SpriteSortingOrderSetter::SetTop(bool isTop) {
  if (!_isInitialised) Init();
  if (_sr) _sr->sortingOrder = isTop ? _orderTop : _orderNormal;
}
