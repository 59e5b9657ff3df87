#pragma once

#include "eggs/openers/opener.h"
#include "toolkit/multimesh.h"

namespace fennel {

// An egg painted as an animal. It cracks, breaks open, and loses the front and then the back of its shell.
class Gameplay2 : public CapsuleOpener {
 public:
  // The type, 1 to 3, says which animal.
  Gameplay2(Group& parent, App& app, const Egg& egg, int eggType);

 private:
  Script open() override;
  Toy::Reveal chooseReveal() override;

  Script crack(Ref<Multimesh> before, Ref<Multimesh> after);
  Script loseFront();
  Script loseBack();

  Ref<Multimesh> back_, front_, cracked_, whole_;
};

}  // namespace fennel
