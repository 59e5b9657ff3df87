/*
 * Reads the settings from the media folder, and falls back to the defaults with a line in the
 * journal when they are missing or malformed.
 */
#include "services/settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace fennel {

// These macros require each listed key. A file that lacks one fails to convert, and load then
// returns defaults for everything.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::OtherApp, image, apk)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::StoreIcon, name, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, storePage, storeId, storePageById, makerStorePage, contactAddress,
                                   socialAppLink, socialWebLink, more_apps, storeIcons)

Settings Settings::load(const Folder& media, Journal& journal) {
  const std::string file = "settings.json";
  const auto text = media.read(file);
  if (!text) {
    journal.missing(file);
    return {};
  }
  try {
    // Bad syntax, a missing key and a wrong type all end in the handler below.
    return nlohmann::json::parse(*text).get<Settings>();
  } catch (const nlohmann::json::exception& fault) {
    journal.print(fmt::format("{} is malformed: {}", file, fault.what()));
    return {};
  }
}

}  // namespace fennel
