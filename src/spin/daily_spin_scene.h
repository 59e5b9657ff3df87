#pragma once

#include "spin/daily_spinner.h"

namespace fennel {

// One spin of the daily wheel, whose prize opens the prize scene.
class DailySpinScene : public AppScene {
 public:
  DailySpinScene(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void hide(Phase phase) override;

 private:
  Script award(SceneParams prize);

  Ref<DailySpinner> spinner_;
};

}  // namespace fennel
