#pragma once

#include "services/actor.h"

namespace fennel::roll {

// A thing on a lane. It is a sensor in the shape of the outline that is named like its picture.
class Item : public Image {
 protected:
  Item(Group& track, App& app, std::string_view frame, Vec2 at);
};

// Gives the egg a turbo.
class Star : public Item {
 public:
  Star(Group& track, App& app, Vec2 at) : Item(track, app, "star", at) {}

  // Fades away. Answers false when it has been taken before.
  bool take();

 private:
  bool taken_ = false;
};

// Senses the egg a little way off, and stops it with a hidden block.
class Obstacle : public Item {
 public:
  Obstacle(Group& track, App& app, Vec2 at);

  void letPass() { hitRect_.setSensor(true); }

  bool hitSound = false;
  bool isJumped = false;

 private:
  Body hitRect_;
};

}  // namespace fennel::roll
