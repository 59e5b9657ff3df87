/*
 * Draws a whole picture file or one frame of a sheet, and steps a sprite through its sequences. An
 * image's box is its full frame, though only the painted part of it is drawn. A playing sprite
 * listens to the display's spriteTick; each tick turns the time played into a frame number and
 * shows that frame.
 */
#include "engine/display/image.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/display/display.h"

namespace fennel {
namespace {

// Every sequence is checked before the sprite exists, because advance() divides by the time and by
// the number of frames.
SheetFrame firstFrameOf(SheetRef sheet, const std::vector<Sequence>& sequences) {
  const auto playable = [](const Sequence& sequence) { return !sequence.frames.empty() && sequence.time > 0ms; };
  if (sequences.empty() || !std::ranges::all_of(sequences, playable)) {
    throw Error(fmt::format("a sprite of {} needs sequences with frames and a time", sheet->file));
  }
  return {std::move(sheet), sequences.front().frames.front()};
}

}  // namespace

// Frames count from 1: a sheet of 12 takes 1 to 12, and anything else throws.
const Sheet::Frame& SheetFrame::record() const {
  if (number < 1 || number > std::ssize(sheet->frames))
    throw Error(fmt::format("{} has no frame {}", sheet->file, number));
  return sheet->frames[number - 1];
}

Image::Image(Group& parent, std::string_view file)
    : Leaf(parent), file_(file), picture_(display().pictures.load(file)) {
  box_ = Rect::centred(picture_->size());
}

Image::Image(Group& parent, SheetFrame frame) : Image(parent, frame.sheet->file) {
  frame_ = std::move(frame);
  box_ = Rect::centred(frame_.record().size);
}

void Image::onRemoved() { display().letGo(std::move(picture_)); }

// Keeps the scale when frames differ in size: a 100 by 50 frame shown at 200 by 100, followed by
// one of 80 by 50, becomes 160 by 100.
void Image::showFrame(int number) {
  const Vec2 before = frame_.record().size;
  frame_.number = number;
  if (const Vec2 after = frame_.record().size; after != before) resize(size() * after / before);
}

Leaf::Look Image::look() const {
  return {.kind = "image", .file = file_, .frame = frame_.sheet ? frame_.record().name : ""};
}

void Image::paint(Painter& painter, const Transform& toPixels, double opacity) {
  if (!painter.sees(toPixels.around(box_))) return;
  const Sheet::Frame* frame = frame_.sheet ? &frame_.record() : nullptr;
  // The size the whole sheet would have at this frame's scale. A 100-wide frame in a 50-wide box,
  // from a sheet 1000 wide, gives 500.
  const Vec2 wholeFile = frame ? box_.size() / frame->size * frame_.sheet->contentSize : box_.size();
  const Texture* texture = picture_->texture(painter, wholeFile * toPixels.magnification());
  if (!texture) return;

  // Only what is painted is drawn: this share of the box, from this share of the file.
  const Rect part = frame ? Rect::at(frame->offset, frame->stored.size()) / frame->size : picture_->paintedPart();
  const Rect uv = frame ? frame->stored / frame_.sheet->contentSize : part;
  // For a 100-wide frame with 80 stored at offset 10, the part is 0.1 to 0.9, so a 200-wide box is
  // painted from -80 to 80.
  const Rect painted = Rect::at(box_.point(part.point(Anchor::topLeft)), box_.size() * part.size());
  painter.quad(toPixels, painted, *texture, uv, fill.faded(opacity), blend);
}

// The base is built first, so the sequences are still whole when the first frame is read from
// them.
Sprite::Sprite(Group& parent, SheetRef sheet, std::vector<Sequence> sequences)
    : Image(parent, firstFrameOf(std::move(sheet), sequences)), sequences_(std::move(sequences)) {}

void Sprite::setSequence(std::string_view sequence) {
  const auto found = std::ranges::find(sequences_, sequence, &Sequence::name);
  if (found == sequences_.end()) throw Error(fmt::format("the sprite of {} has no sequence \"{}\"", file(), sequence));
  pause();
  current_ = found - sequences_.begin();
  played_ = 0ms;
  showFrame(found->frames.front());
}

void Sprite::play() {
  if (playing()) return;
  // Starting the clock afresh keeps a pause out of the time played, and the sprite resumes where
  // it stopped.
  lastAdvance_ = now();
  playing_ = listen(display().spriteTick, [this] { advance(); });
}

void Sprite::play(std::string_view sequence) {
  setSequence(sequence);
  play();
}

void Sprite::advance() {
  const Sequence& sequence = sequences_[current_];
  played_ += now() - std::exchange(lastAdvance_, now());
  // Counts frames across loops: with 10 frames in 1000 ms, 2300 ms gives 23, which shows index 3.
  // The small addition keeps a rounding error from holding back a frame that is due. A loopCount
  // of 2 ends at 20, and 0 never ends.
  const auto shown =
      static_cast<std::size_t>(played_ / sequence.time * static_cast<double>(sequence.frames.size()) + 1e-6);
  if (sequence.loopCount == 0 || shown < sequence.loopCount * sequence.frames.size()) {
    showFrame(sequence.frames[shown % sequence.frames.size()]);
    return;
  }
  showFrame(sequence.frames.back());
  // Stopping and rewinding come before the signal, so that a listener may call play() again
  // without having it cancelled here.
  pause();
  played_ = 0ms;
  ended.emit();
}

Leaf::Look Sprite::look() const {
  Look look = Image::look();
  look.kind = "sprite";
  return look;
}

}  // namespace fennel
