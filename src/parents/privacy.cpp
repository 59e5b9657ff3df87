#include "parents/privacy.h"

#include "engine/web/web_view.h"
#include "toolkit/overlay.h"

namespace fennel {

Privacy::Privacy(const SceneEntry& entry, App& app) : AppScene(entry, app) {
  add<Blocker>(black, 0.85);

  const auto page = add<WebView>(app.engine, Vec2{W - 70, H - 40});
  page->place({.at = {10, 20}, .anchor = Anchor::topLeft});
  page->request("Privacy.htm");

  const auto cross = addImage("common/Images/close.png", {.size = Vec2{40, 39}, .at = {W - 40, 40}});
  onTouch(cross, [this](const Touch&) {
    app_.backbutton.pop();
    close();
    return true;
  });
  app.backbutton.push(*this, [this] { close(); });
}

// Entered as an ordinary scene, the page has nothing beneath it to go back to.
void Privacy::close() {
  SceneManager& scenes = app_.engine.scenes;
  scenes.overlayName() == name ? scenes.hideOverlay() : app_.gotoScene("mainMenu", slideRight);
}

}  // namespace fennel
