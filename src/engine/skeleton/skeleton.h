#pragma once

#include "engine/display/group.h"
#include "engine/skeleton/skeleton_data.h"

namespace fennel {

// Moves each corner of each picture of a posed skeleton, in the skeleton's own coordinates.
using VertexEffect = std::function<Vec2(Vec2)>;

// A figure on the stage: pictures that are carried by bones.
class Skeleton : public Group {
 public:
  Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data);

  // Throws Error for a name that the skeleton lacks.
  void setSkin(const std::string& skin);
  void setPose(Pose pose);

  // These take effect with the next pose.
  bool flipY = false;  // Stands the figure upright on a screen whose y grows downwards.
  VertexEffect vertexEffect;

 private:
  struct Piece {
    const SkeletonData::Attachment& attachment;
    Ref<Mesh> mesh;
  };

  std::shared_ptr<const SkeletonData> data_;
  Pose pose_;
  std::vector<Piece> pieces_;
};

}  // namespace fennel
