/*
 * Builds the end panel transparent, then brings it to life in show. The constructor lays out
 * board, stars and buttons for the chosen edition and fills slots_, home_ and replay_, which show
 * relies on. From there one script runs for each star won and others for the buttons, side by
 * side, kept in step only by delays counted from the call of show. A released button merely emits
 * its section, and the listener decides where to go.
 */
#include "minigames/panel_game_over.h"

#include "toolkit/cartoon_fx.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

struct StarPose {
  double tilt;
  double drop;
};

// One slot is made for each pose, so this table also sets how many stars the panel can light.
constexpr StarPose starPoses[] = {{-15, 10}, {0, 0}, {15, 10}};
constexpr double starGap = 25;
constexpr Time fadeInTime = 1s;

}  // namespace

// A frame of the egg-basket sheet or, when it has a size, a picture file.
struct PanelGameOver::Piece {
  std::string_view name;
  std::optional<Vec2> size;
};

struct PanelGameOver::Design {
  Piece board, star, home, replay;
  double buttonGap;
  Vec2 buttonAnchor;
  // The part of the height left free by the panel that goes above its origin: with 200 free, 0.55
  // puts the origin at 110.
  double shareOfFreeHeight;
};

const PanelGameOver::Design& PanelGameOver::designOf(Edition edition) {
  static constexpr Design current{
      .board = {"end-panel"},
      .star = {"star"},
      .home = {"btn-home"},
      .replay = {"btn-replay"},
      .buttonGap = 20,
      .buttonAnchor = Anchor::topLeft,
      .shareOfFreeHeight = 0.55,
  };
  static constexpr Design older{
      .board = {"Assets/Images/UI/pannel2.png", Vec2{300, 240.5}},
      .star = {"Assets/Images/UI/star-full.png", Vec2{37.5, 37}},
      .home = {"Assets/Images/UI/big-btn-home.png", Vec2{87, 86}},
      .replay = {"Assets/Images/UI/big-btn-replay.png", Vec2{87, 86}},
      .buttonGap = 40,
      .buttonAnchor = Anchor::centre,
      .shareOfFreeHeight = 0.8,
  };
  return edition == Edition::current ? current : older;
}

PanelGameOver::PanelGameOver(Group& parent, App& app, int stars, Edition edition)
    : Actor(parent, app), stars_(stars), edition_(edition) {
  const Design& design = designOf(edition);
  const double globalScale = app_.config.globalScale;
  alpha = 0;
  add<Blocker>(Color{0, 0, 0, 0.8}, 0.8);
  panel_ = addGroup();
  const auto board = addPiece(*panel_, design.board, {.anchor = Anchor::topLeft, .scale = globalScale * 0.9});
  const auto starRow = addStarRow(design);
  const auto buttonRow = addButtonRow(design);

  const double centredStarsX = (board->width() * globalScale - starRow->width()) / 2;
  if (edition == Edition::current) {
    // The board's own size leaves out its scale, but the button row is placed in the panel's
    // coordinates and needs the size as drawn.
    const Vec2 drawn = board->size() * board->xScale;
    starRow->moveTo({centredStarsX - 10, starRow->height()});
    buttonRow->moveTo({(drawn.x - buttonRow->width()) / 2, drawn.y - 2 * buttonRow->height()});
    // They stay hidden until revealButtons shows them, three seconds after show.
    home_->visible = replay_->visible = false;
  } else {
    // The board moves up by half its unscaled height, so the rows below are measured from its new
    // top edge, not from zero.
    board->y = -board->height() / 2;
    starRow->moveTo({centredStarsX - 15, board->y + 50});
    buttonRow->moveTo({centredStarsX + 10, board->y + board->height() - 60});
  }
  panel_->moveTo((screen().size() - panel_->size()) * Vec2{0.5, design.shareOfFreeHeight});
}

void PanelGameOver::show() {
  play("endPanel");
  Rect box = panel_->contentBounds();
  box.yMin += 90;
  CartoonFX(app_).emitConfettiAround(*this, box);
  tween({.alpha = 1, .time = fadeInTime, .ease = outExpo});
  // Stars start at 1.2, 1.4 and 1.6 seconds, the first of them after the fade-in. A count above
  // the number of slots makes at() throw, and zero lights none.
  for (int i = 0; i < stars_; ++i) light(slots_.at(i), fadeInTime + 200ms * (i + 1));

  if (edition_ == Edition::current) {
    revealButtons();
  } else {
    app_.print("endPanel music ");
    // The buttons follow at 2.2 and 2.4 seconds, when the last star has begun to turn.
    slideButtonIn(home_, fadeInTime + 1200ms);
    slideButtonIn(replay_, fadeInTime + 1400ms);
  }
}

Ref<Image> PanelGameOver::addPiece(Group& group, const Piece& piece, Place place) {
  place.size = piece.size;
  return piece.size ? group.addImage(piece.name, place)
                    : group.addImage(app_.sheets[sheet::eggGame].frame(piece.name), place);
}

Ref<Group> PanelGameOver::addStarRow(const Design& design) {
  const auto row = panel_->addGroup();
  for (const auto [tilt, drop] : starPoses) {
    const auto slot = row->addGroup({.scale = app_.config.globalScale});
    const auto star = addPiece(*slot, design.star, {.rotation = tilt, .alpha = 0});
    const auto glow = addPiece(*slot, design.star, {.rotation = tilt, .alpha = 0});
    // The glow is a second copy of the star, added to the light of the one beneath. Both begin at
    // alpha 0, so a star that was not won leaves its place empty.
    glow->blend = Blend::add;
    star->x = glow->x = star->width() / 2;
    // The row already counts this slot, hence the minus one: the stars stand at 0, 1 and 2 times
    // the star's width plus the gap.
    slot->moveTo({(row->count() - 1) * (star->width() + starGap), drop});
    slots_.push_back({star, glow, tilt});
  }
  return row;
}

Ref<Group> PanelGameOver::addButtonRow(const Design& design) {
  const auto row = panel_->addGroup();
  const auto addButton = [&](const Piece& piece, double left, Section section) {
    const auto button = addPiece(*row, piece, {.at = {left, 0}, .anchor = design.buttonAnchor});
    onRelease(button, [this, section] {
      onButtonSelected.emit(section);
      play("button");
    });
    return button;
  };
  home_ = addButton(design.home, 0, Section::Home);
  // The home button has to exist first, as its width sets this one's place: in the older edition
  // 87 + 40 = 127.
  replay_ = addButton(design.replay, home_->width() + design.buttonGap, Section::Replay);
  return row;
}

// The slot is taken by value, so the script holds its own references across the waits.
Script PanelGameOver::light(StarSlot slot, Time delay) {
  co_await hold(delay);
  slot.star->setScale(0.1);
  slot.glow->setScale(0.1);
  // Each star turns 50 degrees into its final tilt: the left one goes from -65 to -15, and outBack
  // carries it a little past before it settles.
  slot.star->rotation = slot.glow->rotation = slot.tilt - 50;
  play("star");
  tween(slot.star, {.rotation = slot.tilt, .scale = 1, .alpha = 1, .time = 800ms, .ease = outBack});
  tween(slot.glow, {.rotation = slot.tilt + 30, .scale = 1.4, .time = 1200ms, .ease = outExpo});
  // Only the glow's brightening is awaited. It fades out right after, and is gone about 900 ms in,
  // while its turn still has some 300 ms to run.
  co_await tween(slot.glow, {.alpha = 0.3, .time = 500ms, .ease = outExpo});
  tween(slot.glow, {.alpha = 0, .time = 400ms, .ease = outExpo});
}

Script PanelGameOver::revealButtons() {
  co_await hold(3s);
  home_->visible = replay_->visible = true;
}

Script PanelGameOver::slideButtonIn(Ref<Image> button, Time delay) {
  // Exchange hands back the resting height while it sets the button 40 lower, so the later tween
  // knows where to end.
  const double restingY = std::exchange(button->y, button->y + 40);
  button->alpha = 0;
  co_await hold(delay);
  play("button-appearing");
  tween(button, {.y = restingY, .alpha = 1, .time = 400ms, .ease = outExpo});
}

}  // namespace fennel
