#pragma once

#include "services/actor.h"

namespace fennel {

// The small more-apps button, which shows one of the maker's other apps in its round window. It takes no touches.
class MoreApps : public Actor {
 public:
  MoreApps(Group& parent, App& app);
};

// The framed icon of one of the maker's other apps.
class StoreIcon : public Actor {
 public:
  // `k` is the scale of the page that it stands on.
  StoreIcon(Group& parent, App& app, const Settings::StoreIcon& record, double k);

  // Opens the app's page in the store, and looks busy for a while.
  Script openStore();

  // A finger has been lifted from the icon while it was not busy.
  Signal<> onChosen;

 private:
  std::string storeId_;
  Ref<Node> shade_, loader_;
};

}  // namespace fennel
