/*
 * Fills the word table and the language list from property lists, catching failures per file.
 */
#include "toolkit/localization.h"

#include "engine/core/attempt.h"
#include "engine/core/paths.h"

namespace fennel {

std::string Theme::folder() const { return "Assets/" + plainName("theme name", current_teheme); }

void Localization::construct(const std::vector<std::string>& files) {
  dispose();
  for (const std::string& file : files) {
    // Each file has its own attempt, so a bad one does not stop the rest. The list is read in full
    // before any word is stored.
    attempt(app_.engine.journal, [&] {
      for (const auto& [key, word] : readPropertyList(app_.engine.media, file)) words_[key] = word;
    });
  }
}

std::string Localization::get(const std::string& key) const {
  const auto found = words_.find(key);
  return found == words_.end() ? "***** WORD NOT FOUND *****" : found->second;
}

const std::vector<Localization::Language>& Localization::the_lang_list() {
  // An empty list means not yet read, so a failed read is tried again at the next call.
  if (languages_.empty()) {
    attempt(app_.engine.journal, [this] {
      languages_ = readPropertyList(app_.engine.media, app_.module<Theme>().speechFolder() + "/languages.plist");
    });
  }
  return languages_;
}

}  // namespace fennel
