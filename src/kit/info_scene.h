#pragma once

#include "kit/other_apps_list.h"
#include "parents/slide_view.h"
#include "toolkit/older_scenes.h"

namespace fennel {

// The older information scene: four slides (other apps, review, about, connect) above a bar of tabs and arrows.
class InfoScene : public OlderScene {
 public:
  InfoScene(const SceneEntry& entry, App& app);

 private:
  struct Tab {
    Ref<Image> background, icon;
  };
  // How a slide's picture is shrunk and moved on a wide screen.
  struct Squeeze {
    double scale;
    Vec2 shift;
  };

  void enter() override;
  void exit() override;

  Ref<Image> addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at, Vec2 pin = Anchor::centre);
  void addTabBar();
  void showInTabBar(int index);

  Ref<Group> addSlide();
  Ref<Group> addCard(Group& slide, const std::string& file, Vec2 size, const Squeeze& whenWide);
  void addLink(Group& group, Rect area, double opacity, void (*follow)(App&));
  Ref<Group> appsSlide();
  Ref<Group> reviewSlide();
  Ref<Group> aboutSlide();
  Ref<Group> connectSlide();

  void leave() { app_.gotoScene("mainMenu", slideLeft); }

  std::vector<Tab> tabs_;
  Ref<Image> previousArrow_, nextArrow_;
  Ref<OtherAppsList> apps_;
  Ref<SlideView> slideView_;
};

}  // namespace fennel
