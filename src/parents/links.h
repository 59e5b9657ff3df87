#pragma once

#include "services/app.h"

// The ways out of the game that are offered to parents. Each is handed to the device.
namespace fennel::links {

void mailTheMaker(App& app);
void rateTheGame(App& app);
void openMakerStorePage(App& app);
// By its app link, or by its web link where the device cannot open that.
void openSocialPage(App& app);
void openStorePage(App& app, const std::string& packageId);

}  // namespace fennel::links
