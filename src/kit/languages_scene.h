#pragma once

#include "kit/localization.h"
#include "toolkit/older_scenes.h"

namespace fennel::kit {

// The choice of the language in which words are spoken.
class LanguagesScene : public OlderScene {
 public:
  LanguagesScene(const SceneEntry& entry, App& app);

 private:
  void enter() override;
  void exit() override;

  void addList();
  bool onKey(const Key& key);
  void goBack();

  Localization& localization_ = app_.module<Localization>();
  std::vector<Task> listeners_;
};

}  // namespace fennel::kit
