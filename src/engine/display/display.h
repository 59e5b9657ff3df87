#pragma once

#include "engine/display/group.h"
#include "engine/render/fonts.h"
#include "engine/render/pictures.h"

namespace fennel {

class Window;

// A leaf that is visible and not fully transparent, as a tool that reads the screen sees it.
struct Sight : Leaf::Look {
  Rect bounds;
  double alpha = 1;
  Ref<Leaf> node;
};

// The stage, and what its nodes share.
class Display {
 public:
  Display(Scheduler& clock, const Screen& layout, const Folder& media, Journal& journal, PictureOptions options);
  ~Display();

  Scheduler& scheduler;
  const Screen screen;
  Pictures pictures;
  Fonts fonts;
  Color background = black;
  Signal<> spriteTick;

  // What is added to the stage lies above every scene.
  Group& stage() { return *stage_; }

  void paint(Window& window);
  // Back to front, on the screen or off it.
  std::vector<Sight> survey() const;
  int nodeCount() const;

  // A removed node's memory stays until the event that removed it is over.
  void bury(Node& node) { removed_.emplace_back(node); }
  // So does a picture that a removed node lets go of, so that a node made in its place shares it: a chart that is
  // drawn anew every second does not decode its mask every second.
  void letGo(std::shared_ptr<Picture> picture) { letGo_.push_back(std::move(picture)); }
  void freeRemoved();

 private:
  std::vector<Ref<Node>> removed_;
  std::vector<std::shared_ptr<Picture>> letGo_;
  Ref<Group> stage_;
};

}  // namespace fennel
