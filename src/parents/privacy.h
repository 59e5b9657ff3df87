#pragma once

#include "services/actor.h"

namespace fennel {

// The privacy policy, shown as an overlay over a dimmed screen.
class Privacy : public AppScene {
 public:
  Privacy(const SceneEntry& entry, App& app);

 private:
  void close();
};

}  // namespace fennel
