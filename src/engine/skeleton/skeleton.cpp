/*
 * Draws a skeleton as one textured quad for each attachment of its skin. setSkin builds the quads
 * and setPose places their corners, so a change of skin ends by applying the present pose again.
 */
#include "engine/skeleton/skeleton.h"

namespace fennel {
namespace {

// The order goes round the quad, as the triangles 0, 1, 2 and 0, 2, 3 in setSkin and the vertex
// numbers in setPose expect.
constexpr Vec2 corners[]{Anchor::topLeft, Anchor::topRight, Anchor::bottomRight, Anchor::bottomLeft};

Vec2 cornerOf(const SkeletonData::Attachment& attachment, Vec2 corner) {
  // Turns y over, since the data's y grows upwards.
  return Rect::centred(attachment.size).point(corner) * Vec2{1, -1};
}

}  // namespace

Skeleton::Skeleton(Group& parent, std::shared_ptr<const SkeletonData> data)
    : Group(parent), data_(std::move(data)), pose_(data_->bones.size()) {
  if (data_->skins.contains("default")) setSkin("default");
}

void Skeleton::setSkin(const std::string& skin) {
  const SkeletonData::Skin& attachments = data_->skin(skin);
  for (Piece& piece : pieces_) piece.mesh.remove();
  pieces_.clear();

  for (const SkeletonData::Attachment& attachment : attachments) {
    Mesh::Geometry quad{.triangles = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : corners) {
      quad.vertices.push_back(cornerOf(attachment, corner));
      quad.uvs.push_back(attachment.picture.uv.point(corner));
    }
    pieces_.push_back({attachment, add<Mesh>(attachment.picture.file, std::move(quad))});
  }
  setPose(pose_);
}

void Skeleton::setPose(Pose pose) {
  pose_ = std::move(pose);
  const Transform root{.yAxis = {0, flipY ? -1 : 1}};
  std::vector<Transform> bones;
  for (const SkeletonData::Bone& bone : data_->bones) {
    // The count of finished bones is the index of this one. Parents come earlier, so their
    // transforms are ready.
    const Stance& move = pose_.at(bones.size());
    const Stance stance{bone.rest.at + move.at, bone.rest.rotation + move.rotation, bone.rest.scale * move.scale};
    bones.push_back((bone.parent ? bones[*bone.parent] : root) * stance.transform());
  }

  for (const auto& [attachment, mesh] : pieces_) {
    const Transform carried = bones[attachment.bone] * attachment.stance.transform();
    for (int i = 0; i < std::ssize(corners); ++i) {
      const Vec2 corner = carried(cornerOf(attachment, corners[i]));
      mesh->setVertex(i, vertexEffect ? vertexEffect(corner) : corner);
    }
  }
}

}  // namespace fennel
