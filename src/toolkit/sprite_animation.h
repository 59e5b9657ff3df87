#pragma once

#include "services/actor.h"

namespace fennel {

// A picture that is cut into even frames, counted row by row.
struct GridSheet {
  std::string_view file;
  int columns = 1;
  int rows = 1;
  int frameCount = 1;
  bool doubledWhenFine = false;  // The frames are twice as large on a screen that gets the "-hd" pictures.
};

// Sprites without a descriptor, and eight canned answers to a tap. Reach those with App::module.
class SpriteAnimation : InApp {
 public:
  explicit SpriteAnimation(App& app) : InApp(app) {}

  // The sprite is not yet playing. Throws Error for a grid that the picture cannot hold.
  static Ref<Sprite> create(Group& parent, const GridSheet& grid, std::vector<Sequence> sequences, Color tint = white);

  // The entries of the list, from 1.
  enum class Trick { swell = 1, jiggle, hop, lap, nod, mirror, spin, dash };

  // One trick runs at a time in the whole app; another does nothing meanwhile.
  Task list(Trick trick, Node& node);
  bool started() const { return running_.running(); }

 private:
  Task running_;
};

}  // namespace fennel
