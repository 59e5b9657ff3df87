/*
 * Turns picture files and SDL surfaces into bitmaps with premultiplied alpha, and writes bitmaps
 * as PNG. decode() sends files ending in .jpg to the JPEG decoder and all others through SDL_image
 * to from(), which converts, finds the painted box and premultiplies. measure() takes a different
 * path: it reads only the two ends of a file where it can, and answers nothing for a file that is
 * cut short.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <mutex>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/jpeg.h"

namespace fennel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

void startCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned value = 0;
  // Each byte shifts the earlier ones up: 0x02 then 0x80 gives 2 × 256 + 128 = 640. The cast keeps
  // bytes above 127 from turning negative.
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// Where a file's size can be read: a PNG's header comes first, and a JPEG's frame header nearly always lies within
// its first few kilobytes. A file is whole when it ends as its kind must.
constexpr std::size_t headerBytes = 64 << 10;
constexpr std::string_view pngStart = "\x89PNG", pngEnd = "IEND\xae\x42\x60\x82";
constexpr std::string_view jpegStart = "\xff\xd8", jpegEnd = "\xff\xd9";
constexpr std::size_t smallestPng = 45;

std::optional<Vec2> jpegFrameSize(std::string_view bytes) {
  // Begins after the two-byte start marker and hops from segment to segment. A segment's length
  // counts its own two bytes but not the marker's: at 2 with length 16, the next marker is at 20.
  for (std::size_t at = 2; at + 9 < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
    const unsigned marker = bigEndian(bytes, at, 2);
    const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
    // After the marker come length (2 bytes), precision (1), height (2) and width (2), so height
    // precedes width.
    if (startsFrame) return Vec2{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
  }
  return std::nullopt;
}

Rect paintedBoxOf(const Bitmap& bitmap) {
  std::optional<Rect> box;
  for (int y = 0; y < bitmap.height; ++y) {
    int left = 0, right = bitmap.width;
    while (left < right && bitmap.at(left, y).a == 0) ++left;
    while (left < right && bitmap.at(right - 1, y).a == 0) --right;
    const Rect row = Rect::at({left, y}, {right - left, 1});
    // Rows that are wholly clear are left out. A picture without any painted pixel gets an empty
    // box.
    if (!row.empty()) box = row.joined(box.value_or(row));
  }
  return box.value_or(Rect{});
}

}  // namespace

std::optional<Bitmap> Bitmap::from(SDL_Surface* surface) {
  Surface source(surface);
  // A palette format has no alpha mask even when some of its colours are clear, and would pass for
  // opaque below. The new surface is made before reset() frees the old one.
  if (source && source->format->palette) source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!source) return std::nullopt;

  Bitmap bitmap{.width = source->w, .height = source->h, .opaque = source->format->Amask == 0};
  bitmap.pixels.resize(static_cast<std::size_t>(source->w) * source->h);
  if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4) != 0) {
    return std::nullopt;
  }
  bitmap.painted = paintedBoxOf(bitmap);
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25600, and (25600 + 127) / 255
    // gives 100.
    for (auto* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::decode(const std::string& path, double screenHeight) {
  if (path.ends_with(".jpg")) return decodeJpeg(readFile(path).value_or(""), screenHeight);
  startCodecs();
  return from(IMG_Load(path.c_str()));
}

std::optional<Vec2> Bitmap::measure(const std::string& path) {
  const auto ends = readEnds(path, headerBytes, pngEnd.size());
  if (!ends) return std::nullopt;
  const auto& [head, tail, size] = *ends;
  if (head.starts_with(pngStart)) {
    // The size check also guarantees that the header bytes read next, up to the 24th, are there.
    if (size < smallestPng || tail != pngEnd) return std::nullopt;
    return Vec2{bigEndian(head, 16, 4), bigEndian(head, 20, 4)};
  }
  if (!head.starts_with(jpegStart) || !tail.ends_with(jpegEnd)) return std::nullopt;
  // If the head was already the whole file, reading it again would find nothing new.
  if (const auto frame = jpegFrameSize(head); frame || size == head.size()) return frame;
  return jpegFrameSize(readFile(path).value_or(""));
}

void Bitmap::turnBrightnessIntoAlpha() {
  opaque = false;
  // Green stands for the brightness. A green of 128 gives 128 in all four channels, which is
  // premultiplied white at about half alpha.
  for (Pixel& pixel : pixels) pixel = {pixel.g, pixel.g, pixel.g, pixel.g};
}

void Bitmap::savePng(const std::string& path) const {
  startCodecs();
  // The surface only borrows the pixels, which must outlive it. The cast is there because SDL
  // takes a pointer to non-const.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4,
                                                     SDL_PIXELFORMAT_RGBA32));
  // An opaque bitmap is saved without alpha, and loads as opaque again.
  if (surface && opaque) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace fennel
