#pragma once

#include "kit/scroll_view.h"

namespace fennel {

// The maker's other apps in a list that scrolls, beside a thumb that shows how far. Each leads to its store page.
class OtherAppsList : public Actor {
 public:
  OtherAppsList(Group& parent, App& app);

  void stopIndicator() { indicating_.cancel(); }

 private:
  void addApp(const Settings::OtherApp& other);

  Ref<ScrollView> scrollView_;
  Task indicating_;
};

}  // namespace fennel
