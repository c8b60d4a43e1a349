/*
 * Hides its object `time` seconds after it is enabled, using a coroutine.
 */
#include "ui/DisableByTimer.h"

#include "platform/engine/GameObject.h"

void DisableByTimer::OnEnable() {
  StartCoroutine(DisableLater());
}

engine::Routine DisableByTimer::DisableLater() {
  co_yield engine::WaitForSeconds{time};
  gameObject()->SetActive(false);
}
