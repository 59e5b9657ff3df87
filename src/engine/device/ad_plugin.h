#pragma once

#include "engine/core/journal.h"

namespace fennel {

// The advertising and analytics plug-in. It is a local one: it writes to the console, shows nothing and sends nothing.
class AdPlugin {
 public:
  explicit AdPlugin(Journal& journal) : journal_(journal) {}

  void init() { say("init"); }
  void ainit() { say("ainit"); }
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& params);

  void showBanner() { say("showBanner"); }
  void hideBanner() { say("hideBanner"); }
  void loadInterstitial();
  bool hasInterstitial() const { return interstitialLoaded_; }
  void showInterstitial();

 private:
  void say(const std::string& what) const { journal_.print("plug-in: " + what); }

  Journal& journal_;
  bool interstitialLoaded_ = false;
};

}  // namespace fennel
