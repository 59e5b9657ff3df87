#pragma once

#include "engine/data/property_list.h"
#include "services/app.h"

namespace fennel {

// Which theme's files are used. Reach it with App::module.
struct Theme {
  std::string current_teheme = "Meadow";

  // Both throw Error for a theme name that could lead elsewhere.
  std::string folder() const;
  std::string speechFolder() const { return folder() + "/sounds/Speech"; }
};

// Words by key, read from property lists among the media. A file that cannot be read is reported and left out.
class Localization {
 public:
  using Language = Property;  // Its name is its code, and its value what it calls itself.

  explicit Localization(App& app) : app_(app) {}

  // The word of a later file replaces that of an earlier one.
  void construct(const std::vector<std::string>& files);
  void dispose() { words_.clear(); }
  std::string get(const std::string& key) const;

  // The theme's languages, which are read once.
  const std::vector<Language>& the_lang_list();

 protected:
  App& app_;

 private:
  std::map<std::string, std::string> words_;
  std::vector<Language> languages_;
};

}  // namespace fennel
