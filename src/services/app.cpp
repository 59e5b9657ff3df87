/*
 * Loads the settings at the start of the run, shuts the engine down at its end, and settles which
 * scene follows another.
 */
#include "services/app.h"

namespace fennel {

App::App(Engine& platform, Config configuration)
    : engine(platform), config(std::move(configuration)), settings(Settings::load(engine.media, engine.journal)) {}

// A destructor's body runs before the members are destroyed, so they all still exist during the
// shutdown.
App::~App() { engine.shutDown(); }

std::string App::sceneOrHome(const std::optional<std::string>& name, const std::string& asker) const {
  const bool leadsOn = name && *name != asker && engine.scenes.knows(*name);
  // An absent or empty name goes home silently; an unknown one, or the asker's own, is also
  // reported.
  if (name && !name->empty() && !leadsOn) print(asker + " cannot enter \"" + *name + '"');
  return leadsOn ? *name : "mainMenu";
}

}  // namespace fennel
