#pragma once

#include "kit/more_apps_slider.h"
#include "parents/modal_panel.h"

namespace fennel {

// The information overlay: three slides (about, like, contact) on a panel, with a tab for each.
class InfoPage : public ModalPanel {
 public:
  InfoPage(Group& parent, App& app);

 private:
  Ref<Image> addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at = {});
  Ref<Group> aboutSlide();
  Ref<Group> likeSlide();
  Ref<Group> contactSlide();
  void addSlider();
  void addTabs(Vec2 panelSize);

  const double gs_ = app_.config.globalScale;
  Ref<MoreAppsSlider> slider_;
};

}  // namespace fennel
