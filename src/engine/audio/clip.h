#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/time.h"

struct sf_private_tag;

namespace fennel {

// Reads an MP3 or WAV file, mono or stereo, as 16-bit samples.
class Decoder {
 public:
  explicit Decoder(const std::string& path);
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  explicit operator bool() const { return frames_ > 0; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }
  Time length() const { return Time(1s) * static_cast<double>(frames_) / rate_; }

  // Appends up to this many frames and answers how many there were.
  std::int64_t read(std::vector<std::int16_t>& samples, std::int64_t frames);
  void rewind();

 private:
  sf_private_tag* file_ = nullptr;
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

// A sound file that is decoded once, by whichever thread first needs it.
class Clip {
 public:
  struct Samples {
    std::vector<std::int16_t> data;
    int channels = 0;
    int rate = 0;
  };

  enum class Keep { samples, lengthOnly };

  Clip(std::string file, std::string path, Keep keep) : file_(std::move(file)), path_(std::move(path)), keep_(keep) {}

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  bool streamed() const { return keep_ == Keep::lengthOnly; }

  void decode();
  // Nothing when the file is broken.
  std::optional<Time> length();
  const Samples& samples();

 private:
  std::string file_;
  std::string path_;
  Keep keep_;
  std::once_flag decoded_;
  std::optional<Time> length_;
  Samples samples_;
};

}  // namespace fennel
