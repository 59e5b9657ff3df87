#pragma once

#include "engine/display/group.h"

namespace fennel {

struct PieSlice {
  double percentage = 0;
  Color color;
  Color stroke_color;
};

struct PieOptions {
  std::vector<PieSlice> values;
  double radius = 0;
};

// Slices that run clockwise from twelve o'clock about the group's origin. The options lose their empty slices, and a
// slice of 100 becomes 99.9.
Ref<Group> createPieChart(Group& parent, PieOptions& options);
inline Ref<Group> createPieChart(Group& parent, PieOptions&& options) { return createPieChart(parent, options); }

// Cuts a group to the chart's round outline.
void applyMaskFromPolygon(Group& group);

}  // namespace fennel
