#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace fennel {

// The whole file, or nothing when it cannot be read, is not a regular file or holds more than `largest` bytes.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t largest = std::numeric_limits<std::size_t>::max());

// The first bytes and the last bytes of a file, which overlap when it is short, without reading what lies between.
struct FileEnds {
  std::string head, tail;
  std::size_t size = 0;
};
// Nothing when the file cannot be read.
std::optional<FileEnds> readEnds(const std::string& path, std::size_t headBytes, std::size_t tailBytes);

// Replaces the file so that a crash or a power cut leaves either the old or the new content. Throws Error.
void replaceFile(const std::string& path, std::string_view content);

// Copies the regular file that `from` names or that a link there leads to, with its permissions, in the same way: a
// crash leaves under `to` either what was there or the whole copy. Throws Error.
void copyFile(const std::string& from, const std::string& to);

// Whether `copy` is a regular file, not a link, that holds the same bytes as the regular file that `file` names or
// leads to.
bool sameContent(const std::string& file, const std::string& copy);

// Whether `other` is another name, not a link, for the regular file that `file` names or leads to, also where neither
// can be opened.
bool sameFile(const std::string& file, const std::string& other);

// A folder whose files are named by relative paths.
class Folder {
 public:
  explicit Folder(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }
  std::string path(std::string_view file) const { return root_ + '/' + std::string(file); }
  bool holds(std::string_view file) const;
  std::optional<std::string> read(std::string_view file) const { return readFile(path(file)); }

 private:
  std::string root_;
};

// A new folder in the system's temporary folder, deleted with this object.
class ScratchFolder : public Folder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();
};

}  // namespace fennel
