/*
 * Answers the game's questions about date and machine, and hands links out. Web, mail and rating
 * links all pass through hand(), which tells the journal and then the opener.
 */
#include "engine/device/device.h"

#include <SDL_misc.h>
#include <fmt/core.h>

#include <ctime>
#include <utility>

namespace fennel {
namespace {

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  // Unsigned, because std::isalnum takes no negative values and a byte must give two digits: a
  // space becomes %20.
  for (const unsigned char c : text) {
    const bool plain =
        std::isalnum(c) || std::string_view("-._~@").find(static_cast<char>(c)) != std::string_view::npos;
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

Device::Device(Traits traits, const Scheduler& scheduler, Journal& journal)
    : traits_(std::move(traits)), scheduler_(scheduler), journal_(journal) {}

std::int64_t Device::secondsSince1970() const {
  // A start of 1000 and 2500 ms of game time give 1002, so a run with a start date follows game
  // time, not the clock.
  return traits_.startDate ? *traits_.startDate + static_cast<std::int64_t>(scheduler_.now() / 1s) : std::time(nullptr);
}

std::string Device::date(const char* format) const {
  const std::time_t seconds = secondsSince1970();
  std::tm today{};
  localtime_r(&seconds, &today);
  char text[128];
  return {text, std::strftime(text, sizeof text, format, &today)};
}

bool Device::openURL(const std::string& url) { return hand(url, event::Link{url}); }

bool Device::showMailPopup(const std::string& to, const std::string& subject, const std::string& body) {
  const std::string url =
      fmt::format("mailto:{}?subject={}&body={}", percentEncoded(to), percentEncoded(subject), percentEncoded(body));
  // The built link is never empty, so a missing recipient is passed as an empty one for hand() to
  // refuse.
  return hand(to.empty() ? "" : url, event::Mail{to, subject});
}

bool Device::showRatePopup() { return hand(ratingPage, event::Rate{}); }

bool Device::hand(const std::string& url, const Event& event) {
  if (url.empty()) {
    journal_.print("cannot open a link that has no address");
    return false;
  }
  // Noted before opening, so the observer hears of links that then fail as well.
  journal_.note(event);
  const bool opened = !traits_.opener || traits_.opener(url);
  if (!opened) journal_.print("cannot open " + url);
  return opened;
}

void Device::quit() {
  // Only the first call is noted.
  if (std::exchange(quitting_, true)) return;
  journal_.note(event::Quit{});
}

bool openOnDesktop(const std::string& url) {
  const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return known && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace fennel
