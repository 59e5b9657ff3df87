#pragma once

#include "eggs/collection.h"

namespace fennel {

// The toy inside an egg. Once it is uncovered, whoever opened the egg awaits its three scripts in turn.
class Toy : public Image, InApp {
 public:
  enum class Reveal { spin, shake, bounce };

  struct Landing {
    double scale;          // Of the toy, when it reaches its slot.
    double belowSlot = 0;  // For a toy that stands on its position instead of being centred on it.
    double iconScale = 1;
    Collection::Answers iconAnswers = Collection::Answers::always;
  };

  Toy(Group& parent, App& app, Collection& collection, int egg, const Place& placement);

  // The toy shows off.
  Script success(Reveal reveal, double scale);
  // It waits for a last tap, but not for long, and takes its leave.
  Script finishToy(Task lastTap);
  // It flies into its slot, and joins the collection.
  Script successLastStep(Landing landing);

 private:
  Script sendOffAfter(Task cue);

  Ref<Collection> collection_;
  int egg_;
  Signal<> sentOff_;
};

}  // namespace fennel
