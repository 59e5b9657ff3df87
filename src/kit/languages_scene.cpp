/*
 * Lists the languages in one column or two, with a tick beside the current one. A touch on a name
 * stores the choice, loads its words and returns to the scene that led here; the cross returns
 * without a choice. The back key has a listener of its own, which lasts from `enter` to `exit`.
 */
#include "kit/languages_scene.h"

namespace fennel::kit {
namespace {

constexpr double nameWidth = 150;
constexpr Lettering names{.font = "Helvetica", .size = 22, .color = Color::bytes(38, 21, 7), .width = nameWidth};
constexpr Vec2 pitch{225, 45};
constexpr int rows = 5;
constexpr Vec2 tickSize{19, 18}, tickFromName{-nameWidth / 2 - 15, 0};
constexpr double screenMargin = 10;

}  // namespace

LanguagesScene::LanguagesScene(const SceneEntry& entry, App& app) : OlderScene(entry, app) {
  addList();
  const auto cross =
      addImage("common/Images/close.png",
               {.size = Vec2{42, 42}, .at = {screenMargin, H - screenMargin}, .anchor = Anchor::bottomLeft});
  onRelease(cross, [this] {
    play("buttons-click");
    goBack();
  });
}

void LanguagesScene::enter() {
  app_.engine.scenes.removeHidden(SceneManager::Removal::recycleOnly);
  listeners_.push_back(listen(app_.engine.input.keyPressed, [this](const Key& key) { return onKey(key); }));
}

void LanguagesScene::exit() {
  for (Task& listener : listeners_) listener.cancel();
}

void LanguagesScene::addList() {
  const auto list = addGroup({.at = {cx + 25, cy}});
  const auto& languages = localization_.the_lang_list();
  for (int k = 0; const Localization::Language& language : languages) {
    // The sixth language, k = 5, starts the second column at {225, 0}. Further ones go on down
    // that column, however many there are.
    const Vec2 at = pitch * (k < rows ? Vec2{0, k} : Vec2{1, k - rows});
    if (language.name == localization_.language) {
      list->addImage("common/Images/check.png", {.size = tickSize, .at = at + tickFromName});
    }
    // `language` is copied, as the handler runs long after the loop.
    listeners_.push_back(onRelease(list->addLabel(language.value, names, {.at = at}), [this, language] {
      play("buttons-click");
      localization_.choose(language);
      goBack();
    }));
    ++k;
  }
  if (std::ssize(languages) <= rows) return;

  // Two columns fit on the screen only when they are centred, and on a narrow one only when they are smaller too.
  const double left = tickFromName.x - tickSize.x / 2, right = pitch.x + nameWidth / 2;
  // The span runs from -99.5, the tick's left edge, to 300. With W at 320 the scale is 300 /
  // 399.5, about 0.75, and the list reaches from 10 to 310.
  const double scale = std::min(1.0, (W - 2 * screenMargin) / (right - left));
  list->place({.at = {(W - scale * (left + right)) / 2, cy}, .scale = scale});
}

// A release leaves for the main menu if a press has been noted in the app's flag; without one it
// answers false and does nothing.
bool LanguagesScene::onKey(const Key& key) {
  if (key.name != Key::Name::back) return false;
  bool& downPress = app_.backbutton.downPress;
  if (key.phase == Key::Phase::down) {
    downPress = true;
  } else if (downPress) {
    app_.gotoScene("mainMenu", slideDown);
  }
  return downPress;
}

// The older scenes know the home scene as "scene-main-menu".
void LanguagesScene::goBack() {
  const std::string scene = params_.coming_from.value_or("scene-main-menu");
  app_.gotoScene(scene == "scene-main-menu" ? "mainMenu" : app_.sceneOrHome(scene, name), slideUp);
}

}  // namespace fennel::kit
