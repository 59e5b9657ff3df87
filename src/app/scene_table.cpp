/*
 * Ties each scene name to the class that is made for it. One table feeds both functions: the first
 * registers a maker with the engine for each row, and the second lists the names, against which
 * the command line checks its scene option. A new row therefore reaches both.
 */
#include "app/scene_table.h"

#include "eggs/gumball/gumball_scene.h"
#include "eggs/surprise/surprise_scene.h"
#include "gallery/gallery.h"
#include "home/hand_overs.h"
#include "home/main_menu.h"
#include "kit/info_scene.h"
#include "kit/languages_scene.h"
#include "minigames/basket/egg_basket_scene.h"
#include "minigames/bird/bird_scene.h"
#include "minigames/catch/egg_catch_scene.h"
#include "minigames/pipe/pipe_scene.h"
#include "minigames/roll/roll_scene.h"
#include "parents/more_apps_scene.h"
#include "parents/parents_area.h"
#include "parents/privacy.h"
#include "spin/daily_spin_scene.h"
#include "spin/prize_scene.h"

namespace fennel {
namespace {

using Maker = Ref<Scene> (*)(const SceneEntry&, App&);

// Wraps a constructor in a plain function, so that all the scene classes fit the one pointer type
// of the table. The new object is handed straight to the Ref that is returned.
template <class T>
Ref<Scene> make(const SceneEntry& entry, App& app) {
  return *new T(entry, app);
}

// A class may stand under several names: the info and languages scenes have two each.
constexpr std::pair<const char*, Maker> sceneTable[] = {
    {"mainMenu", make<MainMenu>},
    {"redirect", make<Redirect>},
    {"scene-redirect", make<SceneRedirect>},
    {"transition-helper-ADS", make<AdvertHandOver>},
    {"replay-helper", make<ReplayHelper>},
    {"Scenes.GamePipe", make<PipeScene>},
    {"daily_spin", make<DailySpinScene>},
    {"Scenes.BirdGame", make<BirdScene>},
    {"Scenes.EggRoll", make<RollScene>},
    {"Scenes.EggCatch", make<EggCatchScene>},
    {"Scenes.EggBasket", make<EggBasketScene>},
    {"slider", make<Gallery>},
    {"common.scene-parents", make<ParentsArea>},
    {"scene-privacy", make<Privacy>},
    {"common.scene-more-apps", make<MoreAppsScene>},
    {"scene-info", make<InfoScene>},
    {"common.scene-info", make<InfoScene>},
    {"scene-languages", make<kit::LanguagesScene>},
    {"common.scene-languages", make<kit::LanguagesScene>},
    {"eggsgame", make<SurpriseScene>},
    {"game", make<GumballScene>},
    {"Scenes.EggGames", make<EggGames>},
};

}  // namespace

void defineScenes(App& app) {
  for (const auto& [name, maker] : sceneTable) {
    // `app` is held by reference and must still exist whenever a scene is made.
    app.engine.scenes.define(name, [&app, make = maker](const SceneEntry& entry) { return make(entry, app); });
  }
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, maker] : sceneTable) names.emplace_back(name);
  return names;
}

}  // namespace fennel
