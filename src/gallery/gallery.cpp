/*
 * Lays the toys out in rows of three, gives the pages to a slider and opens a random one each time
 * the scene has been shown. The constructor places the cells by a fixed pitch first, and
 * standOnTheShelves() then corrects their heights for the screen. Home and the back key both leave
 * through leave().
 */
#include "gallery/gallery.h"

#include "gallery/toy_cell.h"
#include "toolkit/background.h"

namespace fennel {
namespace {

constexpr double shelfLevels[] = {0.275, 0.575, 0.875};  // In screen heights.
constexpr double shelfSlack = 2;                         // How far from its middle a toy still stands on a shelf.
constexpr int toysPerShelf = 3;
// A cell is 125 wide, so neighbours in a row overlap by 25.
constexpr Vec2 cellPitch{100, 195};
constexpr double firstRow = 150;

// The constructor prepares this list and destroy() disposes of it, so the two must go on sharing
// it.
SoundKeys gallerySounds() {
  return {{"slider-lock", "Assets/Sounds/eggs/slider-lock.mp3"}, {"sliderPop", "Assets/Sounds/slider_pop.mp3"}};
}

}  // namespace

Gallery::Gallery(const SceneEntry& entry, App& app) : AppScene(entry, app) {
  app_.sound_controls.prepare_effect(gallerySounds());
  add<Background>("Assets/Images/UI/gallery.jpg");
  // The pages are centred on the screen, which can be wider than the content area, and the shelves lie under them.
  for (const double level : shelfLevels)
    addImage("Assets/Images/UI/gallery-shelf.png", {.size = Vec2{320, 50}, .at = {W / 2, level * H}});

  std::vector<Ref<Group>> pages;
  for (const gamedata::ToyPage& toys : gamedata::allToys) pages.push_back(addPage(toys));
  slider_ = add<Slider>(app_, Slider::Config{.images = {pages.begin(), pages.end()},
                                             .pagination_padding = 2,
                                             .sensitivity = 40,
                                             .slideTime = 500ms,
                                             .slideTopPadding = -firstRow});
  // The feet are measured on the screen, so this has to wait until the slider has taken the pages
  // and set them in place.
  for (const auto& page : pages) standOnTheShelves(*page);
  addButtons();
}

void Gallery::show(Phase phase) {
  if (phase != Phase::did) return;
  slider_->jumpToSlide(random_.between(1, slider_->pageCount()));
  app_.backbutton.reset();
  // The handler is pushed anew on each showing, and the reset before it keeps old ones from piling
  // up.
  app_.backbutton.push(*this, [this] { leave(); });
}

void Gallery::hide(Phase phase) {
  if (phase == Phase::did) app_.utils.cancelAllTimersAndTweens();
}

void Gallery::destroy() {
  slider_->cleanUp();
  app_.sound_controls.dispose_sounds(gallerySounds());
}

Ref<Group> Gallery::addPage(const gamedata::ToyPage& toys) {
  const auto page = addGroup();
  for (int place = 0; place < std::ssize(toys); ++place) {
    // The whole-number division gives the row: place 4 is column 1 of row 1, and goes to {100,
    // 345}.
    page->add<ToyCell>(app_, toys[place].toy)
        ->moveTo(cellPitch * Vec2{place % toysPerShelf, place / toysPerShelf} + Vec2{0, firstRow});
  }
  return page;
}

// The rows' pitch suits a screen of 16:9, whereas the shelves spread with the screen's height.
void Gallery::standOnTheShelves(Group& page) {
  for (int place = 0; const auto& cell : page.children()) {
    // This relies on the children being in the order in which addPage() added them, and on a page
    // having no more than nine toys, since there are three levels.
    const double shelf = shelfLevels[place++ / toysPerShelf] * H;
    const double feet = toLocal(cell->toContent(ToyCell::feet)).y;
    // Feet within the slack stay where they are, and others move just to its edge. With a shelf at
    // 276 and feet at 270, the clamp gives 274 and the cell goes down by 4.
    cell->y += std::clamp(feet, shelf - shelfSlack, shelf + shelfSlack) - feet;
  }
}

void Gallery::addButtons() {
  onRelease(addImage("Assets/Images/UI/btn-home.png", {.size = Vec2{48, 48}, .at = {35, 35}}), [this] {
    play("click");
    app_.backbutton.pop();
    leave();
  });
  onRelease(addImage("Assets/Images/UI/btn-more-apps.png", {.at = {W - 65, 35}}), [this] {
    play("click");
    app_.gotoScene("common.scene-more-apps", slideLeft, {.previous = "slider"});
  });
}

}  // namespace fennel
