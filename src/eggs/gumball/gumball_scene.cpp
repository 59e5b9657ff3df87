/*
 * Plays each egg as two parts in a row: a machine that yields a wrapper and a spot on the screen,
 * then the opener that belongs to that wrapper. The opener can be created only after the machine's
 * show has finished, because the wrapper is set at its very end.
 */
#include "eggs/gumball/gumball_scene.h"

#include "eggs/gumball/bowl_machines.h"
#include "eggs/gumball/column_machine.h"
#include "eggs/openers/animal_egg.h"
#include "eggs/openers/face_capsule.h"
#include "eggs/openers/prop_capsule.h"
#include "eggs/sound_keys.h"

namespace fennel {
namespace {

// The face capsule among the machines' eggs wears the first of the twelve faces, and keeps it when it is opened.
constexpr int machineCapsuleFace = 1;

}  // namespace

GumballScene::GumballScene(const SceneEntry& entry, App& app) : EggGame(entry, app, setup(app.screen)) {
  app_.ads->loadInterstitial();
  app_.grayRect->toFront();
}

// Static, because its result is an argument to the base class's constructor, which runs before
// this class's own members exist.
EggGame::Setup GumballScene::setup(const Screen& screen) {
  return {
      .background = "Assets/Images/UI/background-2.jpg",
      .ownSounds = eggGameSounds() + machineSounds(),
      .keptSounds = openerSounds(),
      .panelY = screen.cy + 40,
      .home = {.size = Vec2{48, 48}, .at = {30, screen.height - 30}},
      .next = {.size = Vec2{89.5, 54.5}, .at = {screen.width - 60, screen.cy}},
      .hidesAdWhenLeft = true,
  };
}

Script GumballScene::startEgg(int egg) {
  const Ref<GumballMachine> machine = startMachine(machineOrder_[egg]);
  machine->fitInto(collection_->roomAbove());
  // The machine was added last and would otherwise cover the collection.
  collection_->toFront();
  co_await perform(machine);
  // The machine has been destroyed by now, but it is still held here and keeps its wrapper and
  // spot.
  const Ref<CapsuleOpener> opener = openCapsule(machine->wrapper(), {*collection_, egg, machine->eggSpot()});
  co_await perform(opener);
}

Ref<GumballMachine> GumballScene::startMachine(int number) {
  switch (number) {
    case 1: return add<Gumball1>(app_);
    case 2: return add<Gumball2>(app_);
    default: return add<Gumball3>(app_);
  }
}

Ref<CapsuleOpener> GumballScene::openCapsule(std::string_view wrapper, const CapsuleOpener::Egg& egg) {
  Group& stage = app_.stage();
  if (wrapper == "egg-2") return stage.add<Gameplay3>(app_, egg, machineCapsuleFace);
  if (wrapper == "egg-4") return stage.add<Gameplay4>(app_, egg);
  // The wrappers left are "egg-3" for type 2, "egg-5" for type 3, and "egg-1", which falls through
  // to type 1.
  return stage.add<Gameplay2>(app_, egg, wrapper == "egg-3" ? 2 : wrapper == "egg-5" ? 3 : 1);
}

}  // namespace fennel
