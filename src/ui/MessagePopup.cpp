/*
 * Makes the close button and the OK button do the same: close the popup.
 */
#include "ui/MessagePopup.h"

void MessagePopup::Awake() {
  WireToClose(_closeButton.get());
  WireToClose(_okButton.get());
}
