/*
 * Sorts the device into kinds by its model name, pixel shape and traits; the results are plain
 * writable fields.
 */
#pragma once

#include "services/app.h"

namespace fennel {

// What kind of device this is, worked out once. Reach it with App::module.
struct CompDevice {
  explicit CompDevice(App& app) {
    const std::string& model = app.device.traits().model;
    isSimulator = app.device.isSimulator();
    hasEffects = app.device.traits().highPrecisionShaders;
    isTall = app.screen.pixels.y / app.screen.pixels.x > 1.5;
    isApple = model.starts_with("iP");
    is_iPad = model.starts_with("iPad");
    isAndroid = !isApple;
    isKindleFire = model == "Kindle Fire" || model == "WFJWI" || model.starts_with("KF");
    isNook = model.starts_with("Nook") || model.starts_with("BNRV");
    // Must come after the three flags it reads. "KFTT" is Android by default, but its "KF" makes
    // it a Kindle, so this stays false.
    isGoogle = isAndroid && !isKindleFire && !isNook;
  }

  bool isSimulator, hasEffects, isTall;
  bool isApple, is_iPad, isAndroid, isGoogle, isKindleFire, isNook;
};

}  // namespace fennel
