/*
 * Decodes sound files through libsndfile, a block at a time for a stream or whole for a clip.
 * `length` and `samples` both go through `decode`, so the first thread to ask does the work and
 * any other waits for it.
 */
#include "engine/audio/clip.h"

#include <sndfile.h>

#include <algorithm>

namespace fennel {

Decoder::Decoder(const std::string& path) {
  // libsndfile keeps its errors in globals while it opens a file.
  static std::mutex opening;
  const std::scoped_lock lock(opening);
  SF_INFO info{};
  file_ = sf_open(path.c_str(), SFM_READ, &info);
  // The frame count stays 0, which makes the decoder test false; the destructor still closes a
  // file that did open.
  if (!file_ || info.channels > 2 || info.frames == SF_COUNT_MAX) return;
  channels_ = info.channels;
  rate_ = info.samplerate;
  frames_ = info.frames;
}

Decoder::~Decoder() {
  if (file_) sf_close(file_);
}

std::int64_t Decoder::read(std::vector<std::int16_t>& samples, std::int64_t frames) {
  // Decoded MP3 can overshoot full scale, which must clip rather than wrap round.
  float block[2048];
  std::int64_t done = 0;
  while (done < frames) {
    // Half the block, 1024 frames, is what fits when there are two channels.
    const std::int64_t count =
        sf_readf_float(file_, block, std::min<std::int64_t>(frames - done, std::ssize(block) / 2));
    if (count <= 0) break;
    for (const float sample : std::span(block, count * channels_)) {
      samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767));
    }
    done += count;
  }
  return done;
}

void Decoder::rewind() { sf_seek(file_, 0, SEEK_SET); }

void Clip::decode() {
  std::call_once(decoded_, [this] {
    Decoder decoder(path_);
    if (!decoder) return;
    if (keep_ == Keep::samples) {
      samples_ = {.channels = decoder.channels(), .rate = decoder.rate()};
      samples_.data.reserve(decoder.frames() * decoder.channels());
      // A file that promises frames but yields none gets no length, and so counts as broken.
      if (decoder.read(samples_.data, decoder.frames()) == 0) return;
    }
    length_ = decoder.length();
  });
}

std::optional<Time> Clip::length() {
  decode();
  return length_;
}

const Clip::Samples& Clip::samples() {
  decode();
  return samples_;
}

}  // namespace fennel
