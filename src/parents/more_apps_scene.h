#pragma once

#include "parents/blue_page.h"

namespace fennel {

// The maker's other apps, one to a slide. Each picture leads to its app's page in the store.
class MoreAppsScene : public BluePage {
 public:
  MoreAppsScene(const SceneEntry& entry, App& app);

  void show(Phase phase) override;

 private:
  void countVisit();
  Ref<Group> addSlide(const Settings::OtherApp& other);
  void backPressed() override;
};

}  // namespace fennel
