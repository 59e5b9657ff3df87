#pragma once

#include "toolkit/localization.h"

namespace fennel::kit {

// The words of the chosen language. Reach it with App::module.
class Localization : public fennel::Localization {
 public:
  using fennel::Localization::Localization;

  // Reads the words of the current theme and language.
  void construct();
  // Makes this the language, in later runs too.
  void choose(const Language& chosen);

  std::string language = app_.preference.text("language").value_or("en");
  std::string language_name = app_.preference.text("language_name").value_or("English");
};

}  // namespace fennel::kit
