/*
 * Passes each request on to the device, with addresses from the app's settings, except that a
 * store page is built from the package id it is given.
 */
#include "parents/links.h"

namespace fennel::links {

void mailTheMaker(App& app) { app.device.showMailPopup(app.settings.contactAddress, "Hi!"); }

void rateTheGame(App& app) { app.device.showRatePopup(); }

void openMakerStorePage(App& app) { app.device.openURL(app.settings.makerStorePage); }

void openSocialPage(App& app) {
  if (!app.device.openURL(app.settings.socialAppLink)) app.device.openURL(app.settings.socialWebLink);
}

void openStorePage(App& app, const std::string& packageId) { app.device.openURL("market://details?id=" + packageId); }

}  // namespace fennel::links
