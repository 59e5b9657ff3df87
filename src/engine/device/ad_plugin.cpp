/*
 * Answers plug-in calls with console lines, and passes analytics on as events too.
 */
#include "engine/device/ad_plugin.h"

namespace fennel {

void AdPlugin::LogEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  std::string line = "LogEvent " + name;
  for (const auto& [key, value] : params) line.append(" ").append(key).append("=").append(value);
  say(line);
  journal_.note(event::Analytics{name, params});
}

void AdPlugin::loadInterstitial() {
  // Counts as loaded at once; showing it clears the flag until the next load.
  interstitialLoaded_ = true;
  say("loadInterstitial");
}

void AdPlugin::showInterstitial() {
  interstitialLoaded_ = false;
  say("showInterstitial");
}

}  // namespace fennel
