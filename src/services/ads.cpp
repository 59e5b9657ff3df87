/*
 * Joins the banner band to the plug-in's banner, spaces interstitials out by the scheduler's
 * clock, and passes analytics events on once a plug-in has been routed.
 */
#include "services/ads.h"

namespace fennel {

void AdFacade::showBand(bool visible) {
  band_->visible = visible;
  band_->toFront();
}

// The last showing is dated back by more than the interval, so the first interstitial need not
// wait: 135 s against 120 s before run 5, and 65 s against 60 s from then on.
Ads::Ads(Ref<Node> band, Engine& engine, int runCount)
    : BannerAds(std::move(band), engine),
      spared_(runCount < 3),
      interstitialInterval_(runCount < 5 ? 120s : 60s),
      lastShownTime_(engine.scheduler.now() - (runCount < 5 ? 135s : 65s)) {}

void Ads::resetTimer() { lastShownTime_ = engine_.scheduler.now() - 65s; }

void Ads::showAds() {
  engine_.plugin.showBanner();
  BannerAds::showAds();
}

void Ads::hideAd() {
  engine_.plugin.hideBanner();
  BannerAds::hideAd();
}

void Ads::showInterstitial() {
  if (!intervalHasPassed()) return;
  lastShownTime_ = engine_.scheduler.now();
  engine_.plugin.showInterstitial();
  ++interstitialsShown_;
}

void Analytics::routeTo(AdPlugin& plugin) {
  plugin.ainit();
  plugin_ = &plugin;
}

void Analytics::logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  if (plugin_) plugin_->LogEvent(name, params);
}

}  // namespace fennel
