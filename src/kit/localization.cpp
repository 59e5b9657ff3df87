/*
 * Loads the speech folder's `data.plist` for the code in `language`, and lets a choice replace
 * that code, save it and load again.
 */
#include "kit/localization.h"

#include <fmt/core.h>

#include "engine/core/attempt.h"
#include "engine/core/paths.h"

namespace fennel::kit {

void Localization::construct() {
  dispose();
  attempt(app_.engine.journal, [this] {
    const std::string folder = app_.module<Theme>().speechFolder();
    fennel::Localization::construct({fmt::format("{}/{}/data.plist", folder, plainName("language code", language))});
  });
}

void Localization::choose(const Language& chosen) {
  language = chosen.name;
  language_name = chosen.value;
  app_.preference.save("language", language);
  app_.preference.save("language_name", language_name);
  // Comes after the assignment above, since the path is built from `language`.
  construct();
}

}  // namespace fennel::kit
