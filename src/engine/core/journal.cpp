/*
 * Sends lines to the console or standard error, and events to the observer if there is one.
 */
#include "engine/core/journal.h"

#include <fmt/core.h>

namespace fennel {

void Journal::print(std::string_view line) const {
  if (outlets_.console) {
    outlets_.console(line);
  } else {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
  }
}

void Journal::note(const Event& event) const {
  if (outlets_.observer) outlets_.observer(event);
}

void Journal::missing(const std::string& file) {
  // The set keeps each name as long as the journal lives.
  if (!reported_.insert(file).second) return;
  print("cannot load " + file);
  note(event::Missing{file});
}

}  // namespace fennel
