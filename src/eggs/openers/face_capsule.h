#pragma once

#include "eggs/openers/opener.h"

namespace fennel {

// A capsule that pulls four faces, each with a voice of its own, before its top pops off.
class Gameplay3 : public CapsuleOpener {
 public:
  // It may come wearing a face already, the number of one of the twelve, which it keeps until it shows its own.
  Gameplay3(Group& parent, App& app, const Egg& egg, std::optional<int> worn = {});

 private:
  Script open() override;

  Script intro();
  bool hasFacesLeft() const;
  void showFace();
  Ref<Image> addFace(int number);
  Script removeTop();

  const std::array<int, 12> faceOrder_ = random_.shuffled(std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  int facesShown_ = 0;
  Ref<Image> back_, bottom_, top_, face_, worn_;
};

}  // namespace fennel
