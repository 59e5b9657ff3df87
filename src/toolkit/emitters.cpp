/*
 * Makes the particles that the emitters throw or drop. The base class's emit() checks that the
 * emitter is active and then calls addParticle, which adds a node to the group, sets it moving and
 * arranges its removal. Stars move by tween alone; confetti and balloons are physics bodies, with
 * a spin tween that also limits their life. The closures on a particle hold the node, not the
 * emitter, so an emitter may go first.
 */
#include "toolkit/emitters.h"

namespace fennel {

// The spin doubles as the particle's lifetime: its end, after particleDuration, removes the node.
void RadialEmitter::spinAndRemove(Node& particle) const {
  const int turn = draw(90, 270);
  particle.tween({.rotation = turn * -app_.utils.coinToss(), .time = particleDuration}).then([&particle] {
    particle.remove();
  });
}

void StarsEmitter::addParticle(Group& group, Vec2 at) {
  const int angle = draw(0, 359);
  // With a radiusRange of 120 the spread is 36, so stars travel 84 to 156.
  const double spread = radiusRange * 30 / 100;
  const Vec2 target = at + VecFromAngleFixed(angle, draw(radiusRange - spread, radiusRange + spread));

  Ref<Leaf> star;
  if (particleImage.empty()) {
    star = group.addRect({thickness, thickness}, white, {.at = at, .alpha = initAlpha});
    // Without a colour the square stays white; a red of -1 draws a new colour for each square.
    if (color) star->fill = color->r == -1 ? anyColor() : *color;
  } else {
    star = group.addImage(particleImage, {.size = particleImageSize, .at = at, .scale = 0.5 + draw(0, 10) / 10.0});
    star->rotation = angle;
    star->blend = Blend::add;
    star->fill = anyColor();
  }
  star->tween({.to = target, .rotation = draw(0, 255), .alpha = 0.8, .time = particleDuration, .ease = outQuad})
      .then([&node = *star] { node.remove(); });
}

Color StarsEmitter::anyColor() const { return {draw(0, 255) / 255.0, draw(0, 255) / 255.0, draw(0, 255) / 255.0}; }

void ConfettiEmitter::addParticle(Group& group, Vec2 /*at*/) {
  const int angle = draw(0, 359);
  const auto piece =
      draw(1, 10) > 3 ? group.addRect({draw(4, 7), draw(5, 25)}, white) : group.addCircle(draw(2, 5), white);
  piece->fill = hex2rgb(app_.random.pick(colors));
  // Starts 20 to 150 above the top edge and at least 30 in from either side.
  piece->moveTo({draw(30, app_.screen.content.x - 30), -draw(20, 150)});
  piece->rotation = angle;

  const Body body =
      app_.physics.addBody(piece, BodyType::dynamic, Fixture{.friction = 0, .bounce = 1, .filter = {.groupIndex = 2}});
  body.setAngularVelocity(50);
  body.setGravityScale(0.4);
  spinAndRemove(*piece);
  // A piece that has fallen well below the screen does not come back. Letting it go there spares the physics world the
  // hundreds of pieces that a shower would otherwise leave falling out of sight for the rest of their time.
  piece->onFrame([&node = *piece, outOfSight = app_.screen.content.y + 100] {
    if (node.contentPosition().y > outOfSight) node.remove();
  });
}

void BaloonEmitter::addParticle(Group& group, Vec2 /*at*/) {
  const int angle = draw(0, 359);
  // Overwrites the emitter's picture for every balloon, so one given in the settings has no
  // effect.
  particleImage = app_.random.pick(themeConf.baloons);
  const auto balloon = group.addImage(particleImage, {.size = Vec2{themeConf.baloon_width, themeConf.baloon_height},
                                                      .at = {draw(150, app_.screen.content.x - 150), -draw(20, 100)},
                                                      .scale = draw(80, 150) / 100.0});
  balloon->rotation = angle;

  const Body body = app_.physics.addBody(
      balloon, BodyType::dynamic, Fixture{.density = 0.1, .friction = 0.5, .bounce = 0.7, .filter = {.groupIndex = 1}});
  // Bigger balloons fall faster: a scale of 0.8 starts at 80 and one of 1.5 at 150.
  body.setVelocity({0, 100 * balloon->xScale});
  body.setAngularVelocity(50);
  balloon->onTouch([&sound = app_.sound_controls, &node = *balloon](const Touch&) {
    sound.play_effect("baloon_pop");
    node.remove();
    return true;
  });
  spinAndRemove(*balloon);
}

Task sprayStars(Group& parent, App& app, Vec2 at, const EmitterSettings& settings, const Spray& rhythm) {
  // The emitter is copied into the timer, so this local one may end here. The new group stays in
  // the parent after its stars are gone.
  auto emitter = createEmitter<StarsEmitter>(app, settings);
  emitter.setColor(-1);
  return spray(emitter, *parent.addGroup(), at, rhythm);
}

}  // namespace fennel
