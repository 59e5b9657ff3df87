#include "eggs/deliveries/delivery.h"

#include <fmt/core.h>

namespace fennel {

std::string wrapperPicture(std::string_view wrapper, int step) {
  return fmt::format("Assets/Images/Egg/{}-step{}.png", wrapper, step);
}

}  // namespace fennel
