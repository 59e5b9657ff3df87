/*
 * Destroys a counted object when its last reference is released.
 */
#include "engine/display/ref.h"

namespace fennel {

void Referable::release() {
  if (--references_ == 0) delete this;
}

}  // namespace fennel
