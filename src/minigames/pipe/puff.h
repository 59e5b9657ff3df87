#pragma once

#include "services/app.h"

namespace fennel::pipe_game {

// A short flip-book that plays once and removes itself.
class Puff : public Sprite {
 public:
  Puff(Group& parent, App& app, const Sequence& pages, Vec2 at)
      : Sprite(parent, app.sheets[sheet::gumball].getSheet(), {pages}) {
    app.sheets[sheet::gumball].injectSpriteData(pages);
    moveTo(at);
    listen(ended, [this] { remove(); });
    play();
  }
};

// An egg has been knocked out.
struct Bang : Puff {
  Bang(Group& parent, App& app, Vec2 at) : Puff(parent, app, {"bang", {1, 2, 3, 4, 5}, 500ms, 1}, at) {}
};

// A monster wonders where its egg is.
struct Cloud : Puff {
  Cloud(Group& parent, App& app, Vec2 at) : Puff(parent, app, {"cloud", {6, 7, 8, 9, 10, 11, 12, 13}, 1s, 1}, at) {}
};

}  // namespace fennel::pipe_game
