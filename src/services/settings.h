#pragma once

#include <vector>

#include "engine/core/files.h"
#include "engine/core/journal.h"

namespace fennel {

// The maker's addresses and other apps, from "settings.json" among the media.
struct Settings {
  struct OtherApp {
    std::string image;
    std::string apk;
  };
  struct StoreIcon {
    std::string name;
    std::string id;
  };

  // A file that is missing or malformed is reported by name, and leaves every setting empty.
  static Settings load(const Folder& media, Journal& journal);

  std::string storePage;  // This game's.
  std::string storeId;
  std::string storePageById;  // Followed by a store id, this is the page of that app.
  std::string makerStorePage;
  std::string contactAddress;
  std::string socialAppLink;
  std::string socialWebLink;
  std::vector<OtherApp> more_apps;
  std::vector<StoreIcon> storeIcons;
};

}  // namespace fennel
