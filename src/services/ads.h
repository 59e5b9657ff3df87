#pragma once

#include "engine/engine.h"

namespace fennel {

// What the scenes know of adverts. Left as it is, this is the null facade, which never has one to show.
class AdFacade {
 public:
  explicit AdFacade(Ref<Node> band) : band_(std::move(band)) {}
  virtual ~AdFacade() = default;

  virtual double getHeight() const { return 0; }
  virtual void showAds() { showBand(false); }
  virtual void hideAd() { showBand(false); }

  virtual void loadInterstitial() {}
  virtual bool hasInterstitial() const { return false; }
  virtual bool canShowInterstitial() const { return false; }
  virtual void showInterstitial() {}
  bool interstitialDue() const { return hasInterstitial() && canShowInterstitial(); }

  virtual void showRewarded() {}
  void show() {}
  void hide() {}
  void loadAds() {}
  void loadPanel() {}
  void showPanel() {}
  void hidePanel() {}
  void loadRewarded() {}

 protected:
  void showBand(bool visible);

  Ref<Node> band_;
};

// A facade that gives the banner band its room.
class BannerAds : public AdFacade {
 public:
  BannerAds(Ref<Node> band, Engine& engine) : AdFacade(std::move(band)), engine_(engine) {}

  double getHeight() const override { return band_->height(); }
  void showAds() override { showBand(true); }

 protected:
  Engine& engine_;
};

// The facade of the development simulator, which only says what it would show.
class PlaceholderAds : public BannerAds {
 public:
  using BannerAds::BannerAds;

  void showInterstitial() override { engine_.journal.print("comp_ads.showInterstitial"); }
  void showRewarded() override { engine_.journal.print("comp_ads.showRewarded"); }
};

// The adapter over the plug-in. It spares the first runs, and spaces interstitials out.
class Ads : public BannerAds {
 public:
  Ads(Ref<Node> band, Engine& engine, int runCount);

  void init() { engine_.plugin.init(); }
  void resetTimer();

  void showAds() override;
  void hideAd() override;
  void loadInterstitial() override { engine_.plugin.loadInterstitial(); }
  bool hasInterstitial() const override { return !spared_ && engine_.plugin.hasInterstitial(); }
  bool canShowInterstitial() const override { return !spared_ && intervalHasPassed(); }
  void showInterstitial() override;

  int interstitialsShown() const { return interstitialsShown_; }

 private:
  bool intervalHasPassed() const { return engine_.scheduler.now() - lastShownTime_ > interstitialInterval_; }

  bool spared_;
  Time interstitialInterval_;
  Time lastShownTime_;
  int interstitialsShown_ = 0;
};

// Logs events, or, until it is given the plug-in, does nothing.
class Analytics {
 public:
  void routeTo(AdPlugin& plugin);

  void logEvent(const std::string& name, const std::map<std::string, std::string>& params);
  // The one event that the game logs.
  void selectContent(const std::string& contentType, const std::string& itemId) {
    logEvent("select_content", {{"content_type", contentType}, {"item_id", itemId}});
  }

 private:
  AdPlugin* plugin_ = nullptr;
};

}  // namespace fennel
