#include "services/app.h"

namespace fennel {

App::App(Engine& platform, Config configuration)
    : engine(platform), config(std::move(configuration)), settings(Settings::load(engine.media, engine.journal)) {}

App::~App() { engine.shutDown(); }

}  // namespace fennel
