#pragma once

#include "services/app.h"

namespace fennel::StoreAPI {

// There is no store window over the game: the address of the app's page is handed to the device.
inline void showStoreWindow(App& app, const std::string& storeId) {
  app.device.openURL(app.settings.storePageById + storeId);
}

}  // namespace fennel::StoreAPI
