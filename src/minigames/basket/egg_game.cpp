/*
 * Drives the game with scripts that run side by side: the constructor starts the turns and the
 * birds, and the turns start the countdown. Each turn is awaited before the next is dealt; a toy
 * won in it goes through collect() to land(), which fills the slot and adds to the score that the
 * countdown turns into stars.
 */
#include "minigames/basket/egg_game.h"

#include "minigames/basket/bird.h"
#include "toolkit/cartoon_fx.h"

namespace fennel::basket {
namespace {

constexpr int gameSeconds = 90;
constexpr Time pauseAfterToy = 100ms;
constexpr std::array birdHeights{0.25, 0.6, 0.92};

// Even no toys earn a star: 0 to 10 give 1, 11 to 19 give 2.
int starsFor(int toys) { return toys >= 20 ? 3 : toys >= 11 ? 2 : 1; }

}  // namespace

EggGame::EggGame(Group& parent, App& app)
    : Actor(parent, app),
      sources_(random_, {Source::shelf, Source::shelf, Source::shelf, Source::rope}),
      ropeLoads_(random_, random_.shuffled(std::vector{Load::egg, Load::egg, Load::nothing})),
      toyRow_(add<ToyRow>(app)),
      shelves_(Shelf::putUp(*this, app, shelfsCoordinates)),
      hanging_(add<HangingBasket>(app)),
      clock_(add<Clock>()) {
  for (const auto& shelf : shelves_) shelf->pullBasketOut();
  clock_->moveTo({W * 0.9, app_.ads->getHeight() + clock_->height() / 2 + 10});
  run();
  sendBirds();
}

void EggGame::stop() {
  // An opened object is waited for on a timer, which outlasts the cancelled tweens, so run() can
  // still come back from a turn and needs this flag to deal no other.
  stopped_ = true;
  countdown_.cancel();
  app_.utils.cancelAllTweens();
  land();
}

Script EggGame::run() {
  co_await hold(500ms);
  play("appear");
  for (int i = 0; i < std::ssize(shelves_); ++i) shelves_[i]->slideBasketIn(130ms * i);
  countdown_ = countDown();

  co_await hold(1s);
  while (!stopped_) {
    const Script popUp = sources_.deal() == Source::shelf ? popUpOnShelf() : popUpOnRope();
    co_await popUp;
  }
}

Script EggGame::countDown() {
  for (int ticks = 1;; ++ticks) {
    co_await wait(1s);
    clock_->setTimeProgress(100.0 * ticks / gameSeconds);
    // The test for equality emits once, at tick 90, though the loop ticks on until it is
    // cancelled.
    if (ticks == gameSeconds) onGameOver.emit(starsFor(score_));
  }
}

Script EggGame::sendBirds() {
  co_await hold(random_.between(3s, 10s));
  for (;;) {
    add<Bird>(app_, H * random_.pick(birdHeights));
    play("bird");
    co_await hold(random_.between(10s, 15s));
  }
}

Script EggGame::popUpOnShelf() {
  const Ref<Shelf> shelf = random_.pick(shelves_);
  Basket& basket = shelf->basket();
  basket.addObject(random_.pick(objects), toyRow_->toyOnOffer());
  co_await basket.showObject(Basket::Pace::slow);

  if (const Ref<Toy> toy = basket.prize()) {
    // On a left shelf, a toy of 80 by 82 starts 80 units to the right of the shelf's origin and
    // 123 above it.
    co_await collect(toy, shelf->position() + toy->size() * Vec2{shelf->inwards(), -1.5});
    co_await hold(pauseAfterToy);
  }
}

Script EggGame::popUpOnRope() {
  co_await hanging_->lower();
  if (ropeLoads_.deal() == Load::nothing) {
    co_await hold(random_.between(600ms, 1500ms));
    co_await hanging_->raise();
    co_await hold(500ms);
    co_return;
  }

  hanging_->addObject(Kind::egg, toyRow_->toyOnOffer());
  co_await hanging_->showObject();
  const Ref<Toy> toy = hanging_->prize();
  if (toy) co_await collect(toy, toy->size() * Vec2{2, 1});
  hanging_->raise();
  if (toy) co_await hold(pauseAfterToy);
}

Script EggGame::collect(Ref<Toy> toy, Vec2 from) {
  insert(toy);
  toy->moveTo(from);
  flying_ = toy;
  co_await tween(toy, {.to = toyRow_->nextSlot(), .scale = 0.6, .time = 350ms, .ease = outExpo});
  land();
}

void EggGame::land() {
  // Emptied at once, so the toy counts a single time, whether its flight or stop() brings it here.
  const Ref<Toy> toy = std::exchange(flying_, {});
  if (!toy) return;
  const Vec2 slot = toyRow_->nextSlot();
  toy->visible = false;
  play("star");
  toyRow_->fillSlot(*toy);
  GamesCartoonFX(app_).emitMicroStarsFromPoint(*this, slot);
  ++score_;
}

}  // namespace fennel::basket
