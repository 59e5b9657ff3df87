#pragma once

#include "services/actor.h"

namespace fennel::kit {

// Looks after packs of spoken words in the run's temporary folder. It is a stub: nothing is ever downloaded.
class DownloadManager : public Actor {
 public:
  struct Unzipped {
    bool isError = false;
  };

  using Actor::Actor;

  void download() {}
  void download_language() {}
  void on_download_finished() {}
  // Deletes the archive that has been unpacked.
  void on_unzip_finished(const Unzipped& event);
  // Makes the language's folder the target, and answers whether its pack is there already.
  bool check_for_root(const std::string& language);

  const Folder& temporary = app_.module<ScratchFolder>();
  std::string first_file;  // The file by which a pack is known to be there.
  std::string archive;     // The one last downloaded.
  std::string target;
};

}  // namespace fennel::kit
