#pragma once

#include <any>

#include "engine/display/group.h"

namespace fennel {

// What the scene manager hands to a scene that it creates.
struct SceneEntry {
  Group& parent;
  const std::string& name;
  const std::any& params;
  std::any& moduleState;
};

// One screen of the game. The object is the scene's view: it is created on entry, and removed once it has been left.
class Scene : public Group {
 public:
  enum class Phase { will, did };

  explicit Scene(const SceneEntry& entry) : Group(entry.parent), moduleState_(entry.moduleState) { name = entry.name; }

  // Both run twice: before the transition effect, and after it.
  virtual void show(Phase /*phase*/) {}
  virtual void hide(Phase /*phase*/) {}
  // Runs just before the view is removed.
  virtual void destroy() {}

 protected:
  // State that outlives a recycled view, until the scene is removed entirely.
  template <class T>
  T& moduleState() {
    if (!moduleState_.has_value()) moduleState_.emplace<T>();
    return std::any_cast<T&>(moduleState_);
  }

 private:
  std::any& moduleState_;
};

}  // namespace fennel
