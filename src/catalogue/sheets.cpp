/*
 * Reads the JSON descriptors of packed sheets and keeps them for reuse. Sheets loads a descriptor
 * when it is first asked for; its constructor checks and converts the frames, then the sequences
 * that refer to them by number. The helpers throw at the first thing that is wrong, and the
 * constructor adds the name of the file to the complaint. Frame numbers count from 1 throughout.
 */
#include "catalogue/sheets.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace fennel {
namespace {

using nlohmann::json;

void require(bool holds, const std::string& complaint) {
  if (!holds) throw Error(complaint);
}

// The parser stores only whole numbers without a minus sign as unsigned, so -1 and 12.0 are
// refused. The upper limit keeps the conversion to int from overflowing.
int wholeNumber(const json& value) {
  require(value.is_number_unsigned() && value <= 1'000'000, "it has a number that is out of range or not whole");
  return value;
}

Vec2 pairOf(const json& record, const char* x, const char* y) {
  return {wholeNumber(record.at(x)), wholeNumber(record.at(y))};
}

const json& listOf(const json& record, const char* key) {
  // A missing key makes `at` throw. An empty list is refused as well, which sequenceOf relies on
  // when it takes the smallest and largest frame.
  require(record.at(key).is_array() && !record.at(key).empty(),
          fmt::format("its \"{}\" is not a list of records", key));
  return record.at(key);
}

Sheet::Frame frameOf(const json& record, Vec2 sheetSize) {
  Sheet::Frame frame{.name = record.at("name"),
                     .stored = Rect::at(pairOf(record, "x", "y"), pairOf(record, "width", "height"))};
  // A trimmed frame stores only part of its picture, with the offset and size of the whole beside
  // it. "sourceX" alone decides, and the other three source values must then be present too. An
  // untrimmed frame is its own whole, at offset zero.
  const bool trimmed = record.contains("sourceX");
  frame.offset = trimmed ? pairOf(record, "sourceX", "sourceY") : Vec2{};
  frame.size = trimmed ? pairOf(record, "sourceWidth", "sourceHeight") : frame.stored.size();
  require(!frame.stored.empty() && !Rect::at({}, frame.size).empty() && Rect::at({}, sheetSize).encloses(frame.stored),
          fmt::format("the frame \"{}\" is empty or lies outside the sheet", frame.name));
  return frame;
}

Sequence sequenceOf(const json& record, int frameCount) {
  // The default loop count has to be 0u: a plain 0 would be stored as a signed number, which
  // wholeNumber refuses.
  Sequence sequence{.name = record.at("name"),
                    .time = Time(wholeNumber(record.at("time"))),
                    .loopCount = wholeNumber(record.value("loopCount", json(0u)))};
  for (const json& number : listOf(record, "frames")) sequence.frames.push_back(wholeNumber(number));
  const auto [first, last] = std::ranges::minmax(sequence.frames);
  require(first >= 1 && last <= frameCount && sequence.time > 0ms,
          fmt::format("the sequence \"{}\" takes no time or plays a frame that is not there", sequence.name));
  return sequence;
}

}  // namespace

// The try encloses the whole constructor, so parser errors and failed checks alike leave as one
// Error.
ImageSheetDescriptor::ImageSheetDescriptor(const Folder& media, const SheetFiles& files) try {
  const auto text = media.read(files.descriptor);
  require(text.has_value(), "it cannot be read");
  const json descriptor = json::parse(*text);

  Sheet sheet{.file = std::string(files.image),
              .contentSize = pairOf(descriptor, "sheetContentWidth", "sheetContentHeight")};
  for (const json& record : listOf(descriptor, "frames")) {
    const std::string& name = sheet.frames.emplace_back(frameOf(record, sheet.contentSize)).name;
    // The frame has just been added, so the size of the list is its number: the first gets 1.
    // `emplace` reports false for a name that is already there.
    require(frameIndex_.emplace(name, sheet.frames.size()).second, fmt::format("two frames are named \"{}\"", name));
  }
  if (descriptor.contains("sequenceData")) {
    for (const json& record : listOf(descriptor, "sequenceData")) {
      sequenceData_.push_back(sequenceOf(record, static_cast<int>(sheet.frames.size())));
    }
  }
  sheet_ = std::make_shared<Sheet>(std::move(sheet));
} catch (const std::exception& fault) {
  throw Error(fmt::format("the sheet descriptor {} is unusable: {}", files.descriptor, fault.what()));
}

std::optional<int> ImageSheetDescriptor::getFrameIndex(std::string_view name) const {
  const auto found = frameIndex_.find(name);
  return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

SheetFrame ImageSheetDescriptor::frame(std::string_view name) const {
  const auto number = getFrameIndex(name);
  if (!number) throw Error(fmt::format("{} has no frame \"{}\"", sheet_->file, name));
  return {sheet_, *number};
}

// The descriptor's path alone is the key. A load that throws stores nothing, so the next request
// tries again. References stay valid as more sheets are loaded, because a map does not move its
// elements.
ImageSheetDescriptor& Sheets::operator[](const SheetFiles& files) {
  auto found = loaded_.find(files.descriptor);
  if (found == loaded_.end()) found = loaded_.emplace(files.descriptor, ImageSheetDescriptor(media_, files)).first;
  return found->second;
}

}  // namespace fennel
