/*
 * Checks that nodes can be destroyed from inside their own callbacks and leave nothing behind. The
 * first test sets off a Bomb for each pairing of callback and victim; the log and the engine's
 * counts show whether anything ran again or stayed. The second follows a shared pointer's use
 * count to see when the memory itself goes.
 */
#include "rig.h"

namespace fennel {
namespace {

enum class From { tween, timer, touch, collision, script, frame };
enum class Victim { itself, itsParent, itsScene };

// Destroys something from inside a callback, and then carries on as if nothing had happened.
class Bomb : public Group {
 public:
  Bomb(Group& parent, Rig& rig, From from, Victim victim) : Group(parent), rig_(rig), victim_(victim) {
    // Two of everything, so that the second would run if the first did not put an end to it.
    for (int i = 0; i < 2; ++i) {
      switch (from) {
        case From::tween: tween(part_, {.alpha = 0.5, .time = 100ms}).then([this] { goOff(); }); break;
        case From::timer: every(100ms, [this] { goOff(); }); break;
        case From::touch: onRelease(part_, [this] { goOff(); }); break;
        case From::collision: listen(body_.collided(), [this](const Collision&) { goOff(); }); break;
        case From::script: fuse(); break;
        case From::frame: onFrame([this] { goOff(); }); break;
      }
    }
  }

 private:
  Script fuse() {
    while (true) {
      co_await wait(100ms);
      goOff();
    }
  }

  void goOff() {
    if (victim_ == Victim::itself) remove();
    if (victim_ == Victim::itsParent) parent()->remove();
    if (victim_ == Victim::itsScene) {
      rig_.engine.physics.stop();
      rig_.engine.scenes.gotoScene("empty");
    }
    // The object has been removed by now, yet its members must stay readable until the callback
    // returns.
    rig_.log.push_back(lastWords_);
    part_->x += 1;
    part_->toFront();
    body_.applyImpulse({1, 1});
    // This tween, the timer and the script below would each call goOff again, so on a removed node
    // they must come to nothing, or the log would grow past its one entry.
    addRect({5, 5}, white)->tween({.x = 5}).then([this] { goOff(); });
    after(10ms, [this] { goOff(); });
    fuse();
  }

  // The order of the members matters: body_ is made from rig_ and part_, which must be set before
  // it.
  Rig& rig_;
  Victim victim_;
  std::string lastWords_ = "a text long enough to lie on the heap";
  Ref<Shape> part_ = addRect({20, 20}, white, {.at = {50, 50}});
  Body body_ = rig_.engine.physics.addBody(part_, BodyType::dynamic, {.density = 1});
};

TEST(Lifetime, AnObjectMayDestroyItselfItsParentOrItsSceneFromAnyCallback) {
  for (const From from : {From::tween, From::timer, From::touch, From::collision, From::script, From::frame}) {
    for (const Victim victim : {Victim::itself, Victim::itsParent, Victim::itsScene}) {
      SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(from) << ", victim " << static_cast<int>(victim));
      Rig rig;
      SceneManager& scenes = rig.engine.scenes;
      scenes.recycleOnSceneChange = true;
      for (const char* name : {"full", "empty"}) {
        scenes.define(name, [](const SceneEntry& entry) -> Ref<Scene> { return *new Scene(entry); });
      }
      scenes.gotoScene("full");
      rig.engine.physics.start();
      // The ground's top is at 65 and the part's lower edge at 60, so the part falls 5 units
      // before the two collide.
      rig.engine.physics.addBody(rig.stage.addRect({100, 10}, white, {.at = {50, 70}}), BodyType::fixed);
      const Ref<Bomb> handle = scenes.currentScene()->addGroup()->add<Bomb>(rig, from, victim);

      rig.tap({50, 50});
      rig.run(2s);

      EXPECT_EQ(rig.log.size(), 1u);
      EXPECT_FALSE(handle);
      const Engine::Stats left = rig.engine.stats();
      EXPECT_EQ(left.tweens + left.timers + left.listeners, 0);
      // The ground belongs to the rig's stage and outlives the Bomb, except where goOff stops the
      // physics, which removes the bodies.
      EXPECT_EQ(left.bodies, victim == Victim::itsScene ? 0 : 1);
    }
  }
}

TEST(Lifetime, MemoryGoesWhenTheEventIsOverAlsoAfterAConstructorHasThrown) {
  struct Counted : Group {
    Counted(Group& parent, std::shared_ptr<int> count, bool fails) : Group(parent), token(std::move(count)) {
      // A listener that holds its own node must not keep it for ever.
      onTouch([self = Ref<Node>(*addGroup())](const Touch&) { return true; });
      tween({.x = 1});
      // The listener and the tween exist by now although the object is only half built, so both
      // must be undone.
      if (fails) throw Error("half made");
      onFrame([self = Ref<Node>(*this)] {});
    }
    std::shared_ptr<int> token;
  };
  Rig rig;
  const auto token = std::make_shared<int>();
  const Engine::Stats before = rig.engine.stats();

  rig.stage.add<Counted>(token, false)->remove();
  EXPECT_THROW(rig.stage.add<Counted>(token, true), Error);
  // The second object's token went with its failed constructor. The two owners are the variable
  // and the removed first object, which lives on until the step below.
  EXPECT_EQ(token.use_count(), 2);
  rig.engine.step();
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(rig.engine.stats(), before);
}

}  // namespace
}  // namespace fennel
