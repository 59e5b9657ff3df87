#pragma once

#include "parents/modal_panel.h"
#include "toolkit/text.h"

namespace fennel {

// The parental gate: it asks a small sum, and reports the right answer or its close button.
class Parental : public ModalPanel {
 public:
  Parental(Group& parent, App& app);

  // Opens a gate that removes itself when it is passed or closed, and does `action` if it was passed.
  static void guard(Group& parent, App& app, Owner& owner, std::function<void()> action);

  Signal<> onCorrect;

 private:
  void addKey(Group& keypad, int value);
  void ask();
  void answer(int value);

  Ref<StyledText> question_;
  int sum_ = 0;
};

}  // namespace fennel
