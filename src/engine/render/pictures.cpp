#include "engine/render/pictures.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/core/workers.h"

namespace fennel {
namespace {

// Smoothing between neighbouring texels hides shrinking up to about this factor.
constexpr double mostShrinking = 1.7;

// How many texels a picture's edge spreads when it is shown small.
constexpr double smoothingMargin = 8;

// What is copied ahead in one frame of pictures that have been decoded: the rest of the frame's allowance is for those
// that a hurried frame has to show.
constexpr std::size_t bandBytes = 3 << 19;

// A frame that does not wait for pictures copies a few megabytes of them. Decoding more than a few frames' worth ahead
// of that would only hold their pixels twice over: a scene that slides in would have all of its pictures decoded at
// once, beside both scenes' textures.
constexpr std::size_t mostBytesAhead = 12 << 20;
constexpr std::size_t allAtOnce = std::numeric_limits<std::size_t>::max();

std::string twinOf(std::string file) { return file.insert(std::min(file.rfind('.'), file.size()), "-hd"); }

}  // namespace

// It is done once, by whichever thread comes to it first.
struct Picture::Decoding {
  void run() {
    std::call_once(once, [this] {
      bitmap = Bitmap::decode(path, screenHeight);
      if (bitmap && use == Use::mask) bitmap->turnBrightnessIntoAlpha();
      done = true;
    });
  }

  std::string path;
  Use use;
  double screenHeight;
  std::once_flag once;
  std::atomic<bool> done = false;
  std::optional<Bitmap> bitmap;
};

Picture::Picture(Source source, Use use, double screenHeight, bool decodedAhead, Journal& journal)
    : source_(std::move(source)), journal_(journal), decodedAhead_(decodedAhead) {
  if (!missing()) decoding_.reset(new Decoding{source_.path, use, screenHeight});
}

Picture::~Picture() {
  if (painter_) painter_->retire(std::move(levels_));
}

void Picture::decodeOn(Workers& workers) {
  workers.add([wanted = std::weak_ptr(decoding_)] {
    if (const auto decoding = wanted.lock()) decoding->run();
  });
}

void Picture::upload(Painter& painter) {
  decoding_->run();
  copy(painter, std::numeric_limits<std::size_t>::max());
}

void Picture::uploadIfDecoded(Painter& painter, std::size_t bytes) {
  if (!decoding_ || !decoding_->done) return;
  if (levels_.empty() && decoding_->bitmap) makeTexture(painter);
  if (painter.copyAllowance > 0) copy(painter, std::min(bytes, painter.copyAllowance));
}

void Picture::makeTexture(Painter& painter) {
  levels_.push_back(painter.prepare(*decoding_->bitmap));
  painter_ = &painter;
}

std::size_t Picture::bytesToCopy() const {
  const auto& bitmap = decoding_->bitmap;
  return bitmap ? static_cast<std::size_t>(bitmap->height - rowsCopied_) * bitmap->width * 4 : 0;
}

void Picture::copy(Painter& painter, std::size_t bytes) {
  const auto& bitmap = decoding_->bitmap;
  if (!bitmap) {
    decoding_ = nullptr;
    return journal_.missing(file());
  }
  if (levels_.empty()) makeTexture(painter);
  const std::size_t rowBytes = static_cast<std::size_t>(bitmap->width) * 4;
  const int rows = static_cast<int>(
      std::min<std::size_t>(bitmap->height - rowsCopied_, bytes / std::max<std::size_t>(rowBytes, 1) + 1));
  painter.copyRows(*levels_[0], *bitmap, rowsCopied_, rows);
  painter.copyAllowance -= std::min(rows * rowBytes, painter.copyAllowance);
  if ((rowsCopied_ += rows) == bitmap->height) {
    paintedPart_ = (bitmap->painted.grown(smoothingMargin) / levels_[0]->size()).clipped(wholeTexture);
    painter.throwAway(std::exchange(decoding_, nullptr));
  }
}

const Texture* Picture::texture(Painter& painter, Vec2 shownPixels) {
  if (decoding_) {
    const bool waits = !decoding_->done || bytesToCopy() > painter.copyAllowance;
    if (!(painter.hurried && decodedAhead_ && waits)) upload(painter);
  }
  // A texture is drawn only once all of it has been copied.
  if (decoding_ || levels_.empty()) return nullptr;

  for (std::size_t level = 0;; ++level) {
    const Vec2 size = levels_[level]->size();
    const bool tooFine = size.x > shownPixels.x * mostShrinking && size.y > shownPixels.y * mostShrinking;
    if (!tooFine || std::min(size.x, size.y) <= 8) return levels_[level].get();
    if (level + 1 == levels_.size()) levels_.push_back(painter.halve(*levels_[level]));
  }
}

Pictures::Pictures(const Folder& media, Journal& journal, PictureOptions options)
    : media_(media),
      journal_(journal),
      options_(options),
      decoders_(options.decodeAhead ? std::make_unique<Workers>(4) : nullptr) {}

Pictures::~Pictures() = default;

std::shared_ptr<Picture> Pictures::load(std::string_view file, Picture::Use use) {
  Entry& entry = find(file);
  if (auto picture = entry.inUse[use].lock()) return picture;
  auto picture = std::make_shared<Picture>(entry.source, use, options_.screenHeight, decoders_ != nullptr, journal_);
  entry.inUse[use] = picture;
  if (decoders_ && picture->awaitsUpload()) {
    waiting_.push_back(picture);
    // The game's first frame waits for all of its pictures.
    decodeAhead(drawn_ ? mostBytesAhead : allAtOnce);
  }
  return picture;
}

void Pictures::uploadAhead(Painter& painter) {
  drawn_ = true;
  for (const auto& held : ahead_) {
    const std::size_t band = std::min(bandBytes, painter.copyAllowance);
    if (band == 0) break;
    if (const auto picture = held.lock()) picture->uploadIfDecoded(painter, band);
  }
  // A frame that waits for its pictures is best served by every decoder at once.
  decodeAhead(painter.hurried ? mostBytesAhead : allAtOnce);
}

void Pictures::decodeAhead(std::size_t mostBytes) {
  std::erase_if(ahead_, [](const auto& held) { return held.expired() || !held.lock()->awaitsUpload(); });
  std::size_t held = bytesAhead();
  while (!waiting_.empty() && held < mostBytes) {
    const auto picture = waiting_.front().lock();
    waiting_.pop_front();
    // A frame that waited for it may have decoded it already.
    if (!picture || !picture->awaitsUpload()) continue;
    picture->decodeOn(*decoders_);
    ahead_.push_back(picture);
    held += picture->bytes();
  }
}

std::size_t Pictures::bytesAhead() const {
  std::size_t bytes = 0;
  for (const auto& held : ahead_) {
    if (const auto picture = held.lock(); picture && picture->awaitsUpload()) bytes += picture->bytes();
  }
  return bytes;
}

std::size_t Pictures::bytesInUse() const {
  std::size_t bytes = 0;
  for (const auto& [file, entry] : entries_) {
    for (const auto& [use, held] : entry.inUse) {
      if (const auto picture = held.lock()) bytes += picture->bytes();
    }
  }
  return bytes;
}

Pictures::Entry& Pictures::find(std::string_view file) {
  auto found = entries_.find(file);
  if (found == entries_.end()) found = entries_.emplace(file, Entry{locate(std::string(file))}).first;
  return found->second;
}

Picture::Source Pictures::locate(const std::string& file) const {
  const auto size = Bitmap::measure(media_.path(file));
  if (!size) {
    journal_.missing(file);
    return {.file = file};
  }
  if (const std::string twin = twinOf(file); options_.useTwins && media_.holds(twin)) {
    if (const auto pixels = Bitmap::measure(media_.path(twin))) return {file, *size, media_.path(twin), *pixels};
    journal_.missing(twin);
  }
  return {file, *size, media_.path(file), *size};
}

}  // namespace fennel
