#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace fennel {

// What the game does that can be noticed from outside it.
namespace event {
struct Scene {
  std::string name;
};
struct Sound {
  std::string file;
  int channel;
};
struct Save {
  std::string key;
};
struct Link {
  std::string url;
};
struct Mail {
  std::string to;
  std::string subject;
};
struct Rate {};
struct Analytics {
  std::string name;
  std::map<std::string, std::string> params;
};
struct Missing {
  std::string file;
};
struct Quit {};
}  // namespace event

using Event = std::variant<event::Scene, event::Sound, event::Save, event::Link, event::Mail, event::Rate,
                           event::Analytics, event::Missing, event::Quit>;

// The game's console, and the stream of its events for whoever observes a run.
class Journal {
 public:
  struct Outlets {
    std::function<void(std::string_view line)> console;  // Standard error unless given.
    std::function<void(const Event&)> observer;
  };

  explicit Journal(Outlets outlets) : outlets_(std::move(outlets)) {}

  void print(std::string_view line) const;
  void note(const Event& event) const;
  // Reports a file that cannot be loaded, the first time only.
  void missing(const std::string& file);

 private:
  Outlets outlets_;
  std::set<std::string> reported_;
};

}  // namespace fennel
