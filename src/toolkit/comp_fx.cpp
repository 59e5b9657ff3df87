/*
 * Builds celebrations from three means: emitters copied into group timers, tweens whose endings
 * remove their own images, and an actor that runs scripts side by side. The smiley show holds its
 * pictures in one scene group and, once its slower rays have finished, calls back into CompFx for
 * balloons. The steam timer, the smiley and its corner guard are kept as members, because later
 * calls have to stop or remove them.
 */
#include "toolkit/comp_fx.h"

#include "toolkit/comp_device.h"
#include "toolkit/emitters.h"

namespace fennel {
namespace {

void swallowInput(Node& node) {
  node.onTouch([](const Touch&) { return true; });
  node.onTap([](const Tap&) { return true; });
}

// Two tweens run side by side and must last equally long: the fade takes 500 + 4500 ms and the
// rise 5000 ms, so the foam is removed just as it becomes invisible. It ends 100 to 110 above the
// source's y.
void puff(Group& group, const Node& source, Random& random) {
  const double reach = source.width() / 2;
  Image& foam =
      *group.addImage("Assets/Images/foam.png",
                      {.size = Vec2{random.between(20, 40), random.between(25, 40)},
                       .at = {source.x + random.between(-reach, reach), random.between(source.y - 20, source.y + 20)},
                       .alpha = 0});
  foam.rotation = random.between(0, 360);
  foam.tween({.alpha = 0.15, .time = 500ms}).then([&foam] { foam.tween({.alpha = 0, .time = 4500ms}); });
  foam.tween({.y = source.y - random.between(10, 20) - 90, .scale = 3, .time = 5000ms}).then([&foam] {
    foam.remove();
  });
}

class SmileyShow : public Actor {
 public:
  // The scene's x cancels the parent's own x, so that the middle of the screen is still the middle
  // for a parent that was moved sideways.
  SmileyShow(Group& parent, App& app) : Actor(parent, app), scene_(addGroup({.at = {-parent.x, 0}})) {
    // Declarators are initialised from left to right, so both rays enter the scene before the
    // face, and the glow comes last.
    const auto backRays = addRays(), frontRays = addRays();
    const auto face = addFace(), glow = addFace();
    glow->blend = Blend::add;
    swallowInput(*backRays);

    tween(face, {.scale = 1, .alpha = 1, .time = 750ms, .ease = inQuart}).then([this] { play("smile"); });
    flash(glow);
    sweep(frontRays, 30, 0);
    // The sweep lasts 1500 + 1000 ms and the scene's fade 300 ms, so the balloons start about 2.8
    // s after the show. The faded scene is not removed here; that is left to clean().
    sweep(backRays, -15, 0.01).then([this, &parent] { giveWayToBalloons(parent); });
  }

 private:
  Ref<Image> addRays() {
    const auto rays = scene_->addImage("common/Images/fx/rays.png",
                                       {.size = Vec2{384, 384}, .at = screen().middle(), .scale = 2, .alpha = 0});
    rays->blend = Blend::add;
    return rays;
  }

  Ref<Image> addFace() {
    return scene_->addImage("common/Images/fx/smiley.png",
                            {.size = Vec2{169, 168}, .at = screen().middle(), .scale = 0.1, .alpha = 0});
  }

  Script flash(Ref<Image> glow) {
    co_await tween(glow, {.scale = 1, .alpha = 0.5, .time = 750ms, .ease = inQuart});
    co_await tween(glow, {.scale = 1.5, .alpha = 0, .time = 1000ms, .ease = outQuart});
    play("cheer");
  }

  Script sweep(Ref<Image> rays, double angle, double endAlpha) {
    co_await tween(rays, {.rotation = angle / 2, .alpha = 0.5, .time = 1500ms, .ease = inQuart});
    co_await tween(rays, {.rotation = angle, .alpha = endAlpha, .time = 1000ms, .ease = outQuart});
  }

  Script giveWayToBalloons(Group& group) {
    co_await tween(scene_, {.alpha = 0.01, .time = 300ms, .ease = outQuad});
    app_.module<CompFx>().play_baloons(group);
  }

  Ref<Group> scene_;
};

}  // namespace

// Each emitter library reseeds the random numbers when it is first made. Asking for them here gets
// that done now, not in the middle of a later effect.
CompFx::CompFx(App& app) : InApp(app) {
  app.module<CompDevice>();
  app.module<EmitterLib<StarsEmitter>>();
  app.module<EmitterLib<ConfettiEmitter>>();
  app.module<EmitterLib<BaloonEmitter>>();

  play_confetti = [&app](Group& group) {
    auto emitter = createEmitter<ConfettiEmitter>(app, {.particleDuration = 60s, .particleImageSize = {85, 113}});
    // The position is ignored by confetti, but it has to be given, since emit() makes nothing for
    // an empty one.
    for (int i = 0; i < 9; ++i) emitter.emit(group, Vec2{});
  };
}

void CompFx::play_stars(Group& group, Vec2 at) {
  auto emitter = createEmitter<StarsEmitter>(app_, {.radiusRange = 30,
                                                    .particleDuration = 600ms,
                                                    .endAlpha = 0.3,
                                                    .particleImage = "Assets/Images/star.png",
                                                    .particleImageSize = {4, 4}});
  emitter.setColor(-1);
  spray(emitter, group, at);
}

Task CompFx::play_baloons(Group& group) {
  // Gravity is set for the whole physics world, so other bodies lose it too. The balloons move by
  // the velocity they are given when made. Thirty appear, one every 30 ms.
  app_.physics.start();
  app_.physics.setGravity({0, 0});
  return spray(createEmitter<BaloonEmitter>(app_, {.particleDuration = 6s}), group, {0, app_.screen.content.y},
               {.interval = 30ms, .ticks = 30, .perTick = 1});
}

void CompFx::generateSteam(Group& group, const Ref<Node>& object) {
  // While steam is running, a further call changes nothing, even for another object or interval.
  if (steam_.running()) return;
  // The timer belongs to the group and can outlive the object, which it holds by plain reference.
  // The shared life flag must therefore be checked before the source is touched.
  steam_ = group.every(steam_spray_count, [this, &group, &source = *object, life = object->life()] {
    if (*life) puff(group, source, random_);
  });
}

void CompFx::show_smily(Group& group) {
  smiley_ = group.add<SmileyShow>(app_);
  // The guard goes two levels above the group, or on the stage when there are not that many. It is
  // thus outside the smiley's own node, and clean() has to remove it separately.
  Group& grandparent = group.parent() && group.parent()->parent() ? *group.parent()->parent() : app_.stage();
  cornerGuard_ = grandparent.addHitArea({70, 100}, {.at = {5, H - 100}, .anchor = Anchor::topLeft});
  swallowInput(*cornerGuard_);
}

void CompFx::clean() {
  cornerGuard_.remove();
  smiley_.remove();
}

Ref<Shape> CompFx::get_blurred_image(Group& parent) {
  // The module is shared, so this turns the flag off for its other readers as well.
  app_.module<CompDevice>().hasEffects = false;
  return parent.addRect({W, H}, black, {.anchor = Anchor::topLeft, .alpha = 0.5});
}

}  // namespace fennel
