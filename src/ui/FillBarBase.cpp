/*
 * Asks the subclass for the fill only while an image is set.
 */
#include "ui/FillBarBase.h"

namespace pelorin::game {

void FillBarBase::OnFrameTick() {
  if (engine::Image* image = _image.Get()) image->SetFillAmount(Calculate());
}

}  // namespace pelorin::game
