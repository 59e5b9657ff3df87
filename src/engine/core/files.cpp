#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/error.h"

namespace fennel {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags, mode_t mode = 0644)
      : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  // Only a regular file is read: a pipe could block the game and a device could fill its memory.
  bool read(std::string& content, std::size_t largest) const {
    const auto expected = size();
    if (!expected || *expected > largest) return false;
    // The file may yet grow or shrink as it is read.
    content.resize(*expected + 1);
    std::size_t filled = 0;
    for (ssize_t count = 1; count > 0; filled += count) {
      if (filled > largest) return false;
      if (filled == content.size()) content.resize(2 * content.size());
      count = ::read(descriptor_, content.data() + filled, content.size() - filled);
      if (count < 0) return false;
    }
    content.resize(filled);
    return true;
  }

  // Up to `length` bytes from `offset` on.
  bool readAt(std::string& content, std::size_t offset, std::size_t length) const {
    content.resize(length);
    std::size_t filled = 0;
    for (ssize_t count = 1; count > 0 && filled < length; filled += count) {
      count = ::pread(descriptor_, content.data() + filled, length - filled, static_cast<off_t>(offset + filled));
      if (count < 0) return false;
    }
    content.resize(filled);
    return true;
  }

  // Nothing unless the file is a regular one.
  std::optional<std::size_t> size() const {
    const auto status = regularStatus();
    return status ? std::optional(static_cast<std::size_t>(status->st_size)) : std::nullopt;
  }

  // Who may read and write the file, as its permission bits; nothing unless it is a regular one.
  std::optional<mode_t> permissions() const {
    const auto status = regularStatus();
    return status ? std::optional(status->st_mode & permissionBits) : std::nullopt;
  }

  // A folder that keeps no permissions of its own, as a memory card's, may refuse, and the file keeps those it has.
  void permit(mode_t permissions) const { (void)::fchmod(descriptor_, permissions); }

  bool write(std::string_view content) const {
    while (descriptor_ >= 0 && !content.empty()) {
      const ssize_t count = ::write(descriptor_, content.data(), content.size());
      if (count < 0) return false;
      content.remove_prefix(count);
    }
    return descriptor_ >= 0;
  }

  bool sync() const { return descriptor_ >= 0 && ::fsync(descriptor_) == 0; }

  bool isOpen() const { return descriptor_ >= 0; }

  // Whether both are open on one file, under whatever names.
  bool sameFileAs(const OpenFile& other) const {
    struct stat mine {};
    struct stat theirs {};
    return descriptor_ >= 0 && other.descriptor_ >= 0 && ::fstat(descriptor_, &mine) == 0 &&
           ::fstat(other.descriptor_, &theirs) == 0 && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
  }

 private:
  static constexpr mode_t permissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

  std::optional<struct stat> regularStatus() const {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
  }

  int descriptor_;
};

bool isThere(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// Answers whether nothing is left under that name. An empty folder goes as well, but one that holds anything stays.
bool removeAnyFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  const int reason = errno;
  // A disk mounted read-only refuses to remove even what is not there.
  if (!isThere(path)) return true;
  errno = reason;
  if (reason != EISDIR && reason != EPERM) return false;
  if (::rmdir(path.c_str()) == 0) return true;
  if (errno == ENOTDIR) errno = reason;
  return false;
}

// What is read and written at a time when a file is copied or compared.
constexpr std::size_t copyChunk = 1 << 16;

std::string makeScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "fennelcups-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw Error(fmt::format("cannot make {}: {}", pattern, std::strerror(errno)));
  return pattern;
}

// Writes the file afresh through a draft beside it, which `fill` fills, so that a crash or a power cut leaves either
// the old or the new content.
void replaceThroughDraft(const std::string& path, mode_t permissions,
                         const std::function<bool(const OpenFile&)>& fill) {
  const std::string draft = path + ".new";
  const auto fail = [](std::string_view what, const std::string& file) {
    throw Error(fmt::format("cannot {} {}: {}", what, file, std::strerror(errno)));
  };

  const fs::path folder = fs::path(path).parent_path();
  std::error_code cannotMake;
  fs::create_directories(folder, cannotMake);
  if (cannotMake) throw Error(fmt::format("cannot make {}: {}", folder.string(), cannotMake.message()));

  // Renaming would get round a file that its owner has made read-only.
  if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) fail("write", path);
  // Whatever an earlier run left as the draft is never opened: a link would have the save write through it, and a pipe
  // would hold the game up until something read it.
  if (!removeAnyFile(draft)) fail("remove", draft);
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, permissions);
  // Named for the file that it was to become, which is what cannot be made there.
  if (!file.size()) fail("write", path);
  const auto require = [&](bool done) {
    if (done) return;
    const int reason = errno;
    ::unlink(draft.c_str());
    errno = reason;
    fail("write", path);
  };
  require(fill(file) && file.sync());
  require(::rename(draft.c_str(), path.c_str()) == 0);
  require(OpenFile(folder, O_RDONLY | O_DIRECTORY).sync());
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t largest) {
  std::string content;
  // Opening a pipe for reading would wait for a writer.
  if (!OpenFile(path, O_RDONLY | O_NONBLOCK).read(content, largest)) return std::nullopt;
  return content;
}

std::optional<FileEnds> readEnds(const std::string& path, std::size_t headBytes, std::size_t tailBytes) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  FileEnds ends;
  const auto size = file.size();
  if (!size) return std::nullopt;
  ends.size = *size;
  const std::size_t tailFrom = ends.size - std::min(tailBytes, ends.size);
  if (!file.readAt(ends.head, 0, headBytes) || !file.readAt(ends.tail, tailFrom, ends.size - tailFrom)) {
    return std::nullopt;
  }
  return ends;
}

void replaceFile(const std::string& path, std::string_view content) {
  replaceThroughDraft(path, 0644, [content](const OpenFile& draft) { return draft.write(content); });
}

void copyFile(const std::string& from, const std::string& to) {
  const OpenFile source(from, O_RDONLY | O_NONBLOCK);
  const std::optional<mode_t> permissions = source.permissions();
  if (!permissions) {
    throw Error(
        fmt::format("cannot read {}: {}", from, source.isOpen() ? "it is no regular file" : std::strerror(errno)));
  }
  // Made with the file's permissions less those that the process withholds, the copy is never open to more people
  // than the file, even for a moment; then it is given the file's own.
  replaceThroughDraft(to, *permissions, [&source, &permissions](const OpenFile& draft) {
    draft.permit(*permissions);
    std::string chunk;
    for (std::size_t offset = 0;; offset += chunk.size()) {
      if (!source.readAt(chunk, offset, copyChunk)) return false;
      if (chunk.empty()) return true;
      if (!draft.write(chunk)) return false;
    }
  });
}

bool sameContent(const std::string& file, const std::string& copy) {
  const OpenFile first(file, O_RDONLY | O_NONBLOCK), second(copy, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  const auto size = first.size();
  if (!size || size != second.size()) return false;
  if (first.sameFileAs(second)) return true;
  std::string mine, theirs;
  for (std::size_t offset = 0; offset < *size; offset += copyChunk) {
    if (!first.readAt(mine, offset, copyChunk) || !second.readAt(theirs, offset, copyChunk) || mine != theirs)
      return false;
  }
  return true;
}

bool sameFile(const std::string& file, const std::string& other) {
  struct stat one {};
  struct stat two {};
  return ::stat(file.c_str(), &one) == 0 && ::lstat(other.c_str(), &two) == 0 && S_ISREG(one.st_mode) &&
         S_ISREG(two.st_mode) && one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

bool Folder::holds(std::string_view file) const {
  const std::string full = path(file);
  std::error_code error;
  return fs::is_regular_file(full, error) && ::access(full.c_str(), R_OK) == 0;
}

ScratchFolder::ScratchFolder() : Folder(makeScratchFolder()) {}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(root(), ignored);
}

}  // namespace fennel
