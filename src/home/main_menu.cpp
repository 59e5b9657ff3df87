#include "home/main_menu.h"

#include <fmt/core.h>

#include "parents/parental.h"
#include "toolkit/background.h"
#include "toolkit/pulse.h"

namespace fennel {
namespace {

struct Tile {
  const char* frame;
  const char* link;
  Vec2 cell;
  Vec2 nudge;
};

constexpr Tile tiles[] = {
    {"game-1", "Scenes.GamePipe", {1, 1}},   //
    {"game-2", "Scenes.EggCatch", {2, 1}},   //
    {"game-3", "Scenes.BirdGame", {3, 1}},   //
    {"game-4", "Scenes.EggRoll", {1, 2}},    //
    {"game-5", "Scenes.EggBasket", {2, 2}},  //
    {"game-6", "game", {3, 2}, {10, -20}},
};
constexpr Vec2 tileGap{25, 20};
constexpr Vec2 footerButtonSize{44.5, 44.5};

constexpr Vec2 pictureSize{263, 311};
// The rabbit's ears in the picture behind Play, and the first letter of the game's name in the backdrop, which is drawn
// 768 wide. A square screen would put the one over the other.
constexpr Rect rabbitEars{27, 51.5, 84.5, 96};
constexpr Rect nameInitial{176, 40, 233, 139};
constexpr double backdropWidth = 768;

// Where the rabbit's ears would meet the game's name, the picture shrinks about its centre, which draws the ears down,
// just until their tips pass below the foot of the first letter, the one that stands over them.
double pictureScale(Vec2 at, const Rect& backdrop) {
  const double scale = backdrop.width() / backdropWidth;
  const Rect initial = Rect::at(backdrop.point(Anchor::topLeft) + nameInitial.point(Anchor::topLeft) * scale,
                                nameInitial.size() * scale);
  const Rect ears = Rect::at(at - pictureSize / 2 + rabbitEars.point(Anchor::topLeft), rabbitEars.size());
  if (!ears.meets(initial)) return 1;
  return (at.y - initial.yMax) / (at.y - ears.yMin);
}

}  // namespace

MainMenu::MainMenu(const SceneEntry& entry, App& app) : AppScene(entry, app) {
  // The game's name is drawn at the top of this one, and the grass at its foot lies under the tiles and the footer.
  const auto backdrop = add<Background>("Assets/Images/UI/home-bg.jpg", Background::Keep::top);
  const Vec2 pictureAt{W * 0.36, H * 0.35};
  addImage("Assets/Images/UI/screen-1.png", {.size = pictureSize,
                                             .at = pictureAt,
                                             .scale = pictureScale(pictureAt, backdrop->contentBounds()),
                                             .alpha = 0.6});
  // Centred on the content area, the band would leave the margin at the right bare.
  addImage("Assets/Images/UI/home-nav-bg.png", {.size = Vec2{W, 61}, .at = {W / 2, H}, .anchor = Anchor::bottom});
  addPlayButton();
  addTiles();
  addFooter();
  startMusic();
}

void MainMenu::show(Phase phase) {
  app_.device.askForImmersiveFullScreen();
  if (phase == Phase::will) {
    app_.ads->hideAd();
  } else {
    pulse(*playButton_);
    app_.backbutton.reset();
  }
}

void MainMenu::hide(Phase phase) {
  if (phase == Phase::will) app_.utils.cancelAllTimersAndTweens();
}

void MainMenu::addPlayButton() {
  playButton_ = addImage("Assets/Images/UI/btn-play.png", {.size = Vec2{117, 110}, .at = {cx, H * 0.35 + 55}});
  onRelease(playButton_, [this] {
    play("click");
    app_.gotoScene("eggsgame", fade);
  });
}

void MainMenu::addTiles() {
  const auto block = addGroup();
  for (const Tile& tile : tiles) {
    const SheetFrame frame = app_.sheets[sheet::homeTiles].frame(tile.frame);
    const Vec2 size = frame.record().size / 2;
    const auto group = block->addGroup({.at = tile.nudge});
    group->addImage(frame, {.size = size, .at = tile.cell * (size + tileGap)});
    onRelease(group, [this, link = tile.link] {
      play("click");
      app_.analytics.selectContent("gameplay_action", link);
      app_.gotoScene(link, fade);
    });
  }
  block->moveTo({(W - 1.5 * block->width()) / 2, H - 1.5 * block->height() - 60});

  // A short screen has less room between the two, and Play gives way, as far as it reaches at the top of its pulse.
  const double reach = playButton_->height() * (playButton_->yScale + breath) / 2;
  const double overlap = playButton_->y + reach - toLocal(block->contentBounds().point(Anchor::top)).y;
  playButton_->y -= std::max(0.0, overlap);
}

void MainMenu::addFooter() {
  const auto addButton = [this](std::string_view picture, int place, std::function<void()> action) {
    const Vec2 at{30 + place * (footerButtonSize.x + 5), H - 30};
    const auto button = addImage(picture, {.size = footerButtonSize, .at = at});
    onRelease(button, std::move(action));
    return button;
  };
  addButton("Assets/Images/UI/btn-info.png", 0, [this] {
    play("click");
    Parental::guard(*parent(), app_, *this, [this] { app_.gotoScene("common.scene-parents", slideLeft); });
  });
  addButton("Assets/Images/UI/btn-rate.png", 1, [this] {
    Parental::guard(*parent(), app_, *this, [this] {
      app_.analytics.selectContent("footer_menu_selection", "rate-app");
      app_.device.openURL(app_.settings.storePage);
    });
  });
  musicOn_ = addButton("Assets/Images/UI/btn-music.png", 2, [this] { switchMusic(Switch::off); });
  musicOff_ = addButton("Assets/Images/UI/btn-music-off.png", 2, [this] { switchMusic(Switch::on); });
  addImage("Assets/Images/UI/btn-more-apps.png", {.size = Vec2{70, 52.5}, .at = {W - 70, H - 30}, .visible = false});
}

void MainMenu::startMusic() {
  SoundControl& sounds = app_.sound_controls;
  const Switch stored = sounds.storedSwitch();
  app_.print(fmt::format("sound   {}", stored == Switch::on ? "on" : "off"));
  app_.backgroundMusic = homeMusic;
  sounds.play_music(app_.backgroundMusic);
  showMusicButtonFor(stored);
  if (stored == Switch::on) {
    sounds.enable_sounds();
  } else {
    sounds.disable_sounds();
  }
}

// The sound service's own switch catches up with the stored one when this scene is next created.
void MainMenu::switchMusic(Switch position) {
  SoundControl& sounds = app_.sound_controls;
  play("button");
  showMusicButtonFor(position);
  sounds.storeSwitch(position);
  if (position == Switch::on) {
    sounds.play_music();
  } else {
    sounds.stop_music();
  }
}

void MainMenu::showMusicButtonFor(Switch position) {
  musicOn_->visible = position == Switch::on;
  musicOff_->visible = position == Switch::off;
}

}  // namespace fennel
