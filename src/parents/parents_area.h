#pragma once

#include "parents/blue_page.h"

namespace fennel {

// Four pages for adults (about, review, store, connect) with a tab each, and the way to the privacy policy.
class ParentsArea : public BluePage {
 public:
  ParentsArea(const SceneEntry& entry, App& app);

 private:
  // The height that a page leaves free, by the shape of the screen.
  struct Margins {
    double square, wide, tall;
  };
  struct Section {
    Ref<Group> page;
    Ref<Image> plainTab, litTab;
  };

  Ref<Group> aboutPage();
  Ref<Group> reviewPage();
  Ref<Group> storePage();
  Ref<Group> connectPage();
  void addLink(Group& page, Vec2 size, Vec2 at, void (*follow)(App&));
  Ref<Group> fitted(Ref<Group> page, const Margins& margins, double y);

  void addTabBar();
  void addPrivacyLink();
  void turnTo(const Section& chosen);

  const double pictureScale_ = app_.config.aspectRatio >= 1.7 ? 0.9 : 1;
  std::array<Section, 4> sections_;
};

}  // namespace fennel
