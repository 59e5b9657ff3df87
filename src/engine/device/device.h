#pragma once

#include <optional>

#include "engine/core/journal.h"
#include "engine/motion/scheduler.h"

namespace fennel {

enum class Lifecycle { start, suspend, resume, exit };

// The machine that the game runs on, and what can be handed to it.
class Device {
 public:
  struct Traits {
    std::string platform = "linux";
    std::string model = "desktop";
    std::string environment = "device";  // Or "simulator".
    bool highPrecisionShaders = true;
    // Opens a link and answers whether it could. Without one, every link counts as opened and only the journal hears.
    std::function<bool(const std::string& url)> opener;
    // Seconds since 1970 at the start of the game; the real date unless given.
    std::optional<std::int64_t> startDate;
  };

  Device(Traits traits, const Scheduler& scheduler, Journal& journal);

  const Traits& traits() const { return traits_; }
  bool isSimulator() const { return traits_.environment == "simulator"; }

  std::int64_t secondsSince1970() const;
  // Today, in a strftime format.
  std::string date(const char* format) const;

  // A desktop has no system bars; these record what has been asked for.
  void hideStatusBar() { statusBarHidden = true; }
  void askForImmersiveFullScreen() { ++immersiveRequests; }
  bool statusBarHidden = false;
  int immersiveRequests = 0;

  bool openURL(const std::string& url);
  bool showMailPopup(const std::string& to, const std::string& subject, const std::string& body = {});
  bool showRatePopup();
  std::string ratingPage;  // Where the rate popup leads.

  void quit();
  bool quitting() const { return quitting_; }

  Signal<Lifecycle> lifecycle;

 private:
  bool hand(const std::string& url, const Event& event);

  Traits traits_;
  const Scheduler& scheduler_;
  Journal& journal_;
  bool quitting_ = false;
};

// Hands web and mail links to the desktop's own opener, never through a shell. A desktop has nothing for app links.
bool openOnDesktop(const std::string& url);

}  // namespace fennel
