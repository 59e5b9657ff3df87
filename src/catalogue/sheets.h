#pragma once

#include <map>

#include "engine/core/files.h"
#include "engine/display/sheet.h"

namespace fennel {

// The two files of a packed sheet.
struct SheetFiles {
  std::string_view descriptor;
  std::string_view image;
};

namespace sheet {
inline constexpr SheetFiles gamesFx{"Assets/FX/FX.json", "Assets/FX/FX.png"};
inline constexpr SheetFiles fx{"Assets/Images/FX/FX.json", "Assets/Images/FX/FX.png"};
inline constexpr SheetFiles eggTypes{"Assets/Images/EggParts/egg-types.json", "Assets/Images/EggParts/egg-types.png"};
inline constexpr SheetFiles birdGame{"Assets/Images/Games/BirdGame/BirdGame.json",
                                     "Assets/Images/Games/BirdGame/BirdGame.png"};
inline constexpr SheetFiles eggGame{"Assets/Images/Games/EggGame/EggGame.json",
                                    "Assets/Images/Games/EggGame/EggGame.png"};
inline constexpr SheetFiles eggRoll{"Assets/Images/Games/EggRoll/EggRoll.json",
                                    "Assets/Images/Games/EggRoll/EggRoll.png"};
inline constexpr SheetFiles gumball{"Assets/Images/Games/Gumball/Gumball.json",
                                    "Assets/Images/Games/Gumball/Gumball.png"};
inline constexpr SheetFiles pipeGame{"Assets/Images/Games/Pipe/PipeGame.json", "Assets/Images/Games/Pipe/PipeGame.png"};
inline constexpr SheetFiles homeTiles{"Assets/Images/UI/eggs-minigames.json", "Assets/Images/UI/eggs-minigames.png"};
inline constexpr SheetFiles eat{"Assets/Images/eat.json", "Assets/Images/eat.png"};
inline constexpr SheetFiles green{"Assets/Images/green.json", "Assets/Images/green.png"};
inline constexpr SheetFiles yellow{"Assets/Images/yellow.json", "Assets/Images/yellow.png"};
inline constexpr SheetFiles lines{"Assets/Images/lines@4x.json", "Assets/Images/lines.png"};
}  // namespace sheet

// Where the frames of a packed sheet lie, what they are called, and the sequences that they make.
class ImageSheetDescriptor {
 public:
  // Throws an Error that names the file when it is missing or malformed.
  ImageSheetDescriptor(const Folder& media, const SheetFiles& files);

  const SheetRef& getSheet() const { return sheet_; }
  std::optional<int> getFrameIndex(std::string_view name) const;
  // The frame to draw. Throws Error for a name that the sheet lacks.
  SheetFrame frame(std::string_view name) const;

  const std::vector<Sequence>& getSequenceData() const { return sequenceData_; }
  // Replaces the sequences for everyone. A sprite keeps those that it was made with.
  void injectSpriteData(Sequence sequence) { sequenceData_ = {std::move(sequence)}; }

 private:
  SheetRef sheet_;
  std::map<std::string, int, std::less<>> frameIndex_;
  std::vector<Sequence> sequenceData_;
};

// Loads each descriptor once, and gives everyone the same one.
class Sheets {
 public:
  explicit Sheets(const Folder& media) : media_(media) {}

  ImageSheetDescriptor& operator[](const SheetFiles& files);

 private:
  const Folder& media_;
  std::map<std::string, ImageSheetDescriptor, std::less<>> loaded_;
};

}  // namespace fennel
