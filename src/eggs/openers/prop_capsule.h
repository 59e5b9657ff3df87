#pragma once

#include "eggs/openers/opener.h"
#include "eggs/openers/tinted_half.h"

namespace fennel {

// A blue or red capsule that wears a prop. The prop makes four moves and is thrown away; then the top lifts off.
class Gameplay4 : public CapsuleOpener {
 public:
  // The tint is -1 for blue and 1 for red. An egg without one comes half and half, and takes either.
  Gameplay4(Group& parent, App& app, const Egg& egg, std::optional<int> tint = {});

 private:
  enum class PropMove { popUp, upDown, leftRight, shake };

  Script open() override;

  Task moveProp(PropMove move);
  Script removeTop();
  Script glow();
  Script speedUp();

  const bool halfAndHalf_;
  const std::array<PropMove, 4> moves_ =
      random_.shuffled(std::array{PropMove::popUp, PropMove::upDown, PropMove::leftRight, PropMove::shake});
  const Ref<Group> effects_ = addGroup();
  Ref<TintedHalf> bottom_, top_;
  Ref<Image> glow_, prop_;
  Ref<Sprite> lines_;
};

}  // namespace fennel
