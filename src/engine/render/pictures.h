#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/render/painter.h"

namespace fennel {

class Workers;

struct PictureOptions {
  bool useTwins = false;
  bool decodeAhead = false;  // On other threads, for a game that draws every frame.
  double screenHeight = 0;   // In pixels.
};

// A picture file in use. It is decoded and uploaded no later than its first drawing.
class Picture {
 public:
  struct Source {
    std::string file;  // As the game names it, without "-hd".
    Vec2 size;         // Of the base file; zero when that is missing or broken.
    std::string path;  // Of the file that is drawn.
    Vec2 pixels;
  };
  enum class Use { colours, mask };

  // A picture decoded ahead is left out of a hurried frame until it has been decoded, whether or not that has begun.
  Picture(Source source, Use use, double screenHeight, bool decodedAhead, Journal& journal);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  const std::string& file() const { return source_.file; }
  Vec2 size() const { return source_.size; }
  bool missing() const { return source_.size == Vec2{}; }
  std::size_t bytes() const { return static_cast<std::size_t>(source_.pixels.x * source_.pixels.y) * 4; }

  // The texture that best suits showing the whole picture this many pixels wide and high; null for a missing picture.
  const Texture* texture(Painter& painter, Vec2 shownPixels);
  // The part of the picture, from 0 to 1, outside which it is clear. It is the whole until the picture is uploaded.
  const Rect& paintedPart() const { return paintedPart_; }

  void decodeOn(Workers& workers);
  bool awaitsUpload() const { return decoding_ != nullptr; }
  // Copies rows of a decoded picture to its texture, about this many bytes of them.
  void uploadIfDecoded(Painter& painter, std::size_t bytes);

 private:
  struct Decoding;

  // Decodes and copies whatever is left.
  void upload(Painter& painter);
  void makeTexture(Painter& painter);
  // Copies the next rows, about this many bytes of them, out of the painter's `copyAllowance`.
  void copy(Painter& painter, std::size_t bytes);
  std::size_t bytesToCopy() const;

  Source source_;
  Journal& journal_;
  std::shared_ptr<Decoding> decoding_;
  bool decodedAhead_;
  Rect paintedPart_ = wholeTexture;
  int rowsCopied_ = 0;
  std::vector<std::unique_ptr<Texture>> levels_;  // Each half the size of the one before, so that nothing shimmers.
  Painter* painter_ = nullptr;                    // Of the levels.
};

// Hands out pictures, sharing each for as long as anything holds it.
class Pictures {
 public:
  Pictures(const Folder& media, Journal& journal, PictureOptions options);
  ~Pictures();

  std::shared_ptr<Picture> load(std::string_view file, Picture::Use use = Picture::Use::colours);
  Vec2 naturalSize(std::string_view file) { return find(file).source.size; }
  bool usesTwins() const { return options_.useTwins; }
  std::size_t bytesInUse() const;
  // Uploads a band of the pictures that have been decoded ahead, so that a scene's pictures do not all burden one
  // frame, and hands more to the decoders.
  void uploadAhead(Painter& painter);
  // Of the pictures handed to the decoders and not yet copied.
  std::size_t bytesAhead() const;

 private:
  struct Entry {
    Picture::Source source;
    std::map<Picture::Use, std::weak_ptr<Picture>> inUse;
  };

  Entry& find(std::string_view file);
  Picture::Source locate(const std::string& file) const;
  void decodeAhead(std::size_t mostBytes);

  const Folder& media_;
  Journal& journal_;
  PictureOptions options_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<std::weak_ptr<Picture>> waiting_;  // For the decoders, oldest first.
  std::vector<std::weak_ptr<Picture>> ahead_;
  std::unique_ptr<Workers> decoders_;
  bool drawn_ = false;
};

}  // namespace fennel
