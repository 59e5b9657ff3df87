/*
 * Lays the blue ground and the logo that derived scenes build upon, and ties the back key to
 * leaving whenever the scene is shown.
 */
#include "parents/blue_page.h"

#include "parents/buttons.h"

namespace fennel {

BluePage::BluePage(const SceneEntry& entry, App& app) : AppScene(entry, app) {
  addRect({W, H + 100}, Color::bytes(38, 96, 170), {.anchor = Anchor::topLeft});
  addImage("common/Images/parents/logo.png", {.size = logoSize, .at = {W / 2, logoTop}, .anchor = Anchor::top});
}

void BluePage::show(Phase /*phase*/) {
  app_.engine.scenes.removeHidden(SceneManager::Removal::recycleOnly);
  // The phase is ignored, so clearing first keeps handlers from piling up if this runs again.
  app_.backbutton.reset();
  app_.backbutton.push(*this, [this] { leave(); });
}

void BluePage::addBackButton(std::string_view file, double side) {
  Image& button = *addImage(file, {.size = Vec2{side, side}, .at = {10, 10}, .anchor = Anchor::topLeft});
  const auto goBack = [this] {
    play("click");
    backPressed();
  };
  onPress(button, button, app_, goBack);
}

}  // namespace fennel
