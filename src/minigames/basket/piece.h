#pragma once

#include "services/actor.h"

namespace fennel::basket {

// An actor that is drawn from the egg-basket sheet.
class Piece : public Actor {
 public:
  using Actor::Actor;

 protected:
  SheetFrame frame(std::string_view frameName) const { return sheet_.frame(frameName); }

  Ref<Sprite> addAnimation(Sequence sequence, const Place& place = {}) {
    sheet_.injectSpriteData(std::move(sequence));
    return addSprite(sheet_.getSheet(), sheet_.getSequenceData(), place);
  }

 private:
  ImageSheetDescriptor& sheet_ = app_.sheets[sheet::eggGame];
};

}  // namespace fennel::basket
