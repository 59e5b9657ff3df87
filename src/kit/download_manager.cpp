/*
 * Sets the folder for a language's pack and clears up after an archive has been unpacked.
 */
#include "kit/download_manager.h"

#include "engine/core/attempt.h"
#include "engine/core/paths.h"

namespace fennel::kit {

void DownloadManager::on_unzip_finished(const Unzipped& event) {
  if (event.isError) return app_.print("Error!");
  attempt(app_.engine.journal, [this] {
    // The deletion comes first, so that if it throws, the archive and the target keep their names.
    if (!archive.empty()) deleteFile(temporary.path(plainName("archive name", archive)));
    archive.clear();
    target.clear();
    app_.print("un unpack finished");
  });
}

bool DownloadManager::check_for_root(const std::string& language) {
  const bool ready = attempt(app_.engine.journal, [&] {
    const std::string folder = "/speech/" + plainName("language code", language) + "/";
    makeFolder(temporary.path(folder));
    target = folder;
  });
  // If the folder could not be made, `target` may still name an earlier language, so it is not
  // looked at.
  return ready && Utils::fileExists(target + first_file, temporary);
}

}  // namespace fennel::kit
