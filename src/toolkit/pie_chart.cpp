#include "toolkit/pie_chart.h"

#include <numeric>

namespace fennel {
namespace {

std::vector<double> cornerAngles(double start, double end) {
  if (end - start <= 180) return {start, std::midpoint(start, end), end};
  const double a = std::midpoint(start, end - 180);
  const double b = std::midpoint(a, end - 90);
  const double c = std::midpoint(b, end - 90);
  return {start, a, b, c, std::midpoint(c, end), end};
}

}  // namespace

Ref<Group> createPieChart(Group& parent, PieOptions& options) {
  const auto chart = parent.addGroup();
  std::erase_if(options.values, [](const PieSlice& slice) { return slice.percentage <= 0; });

  double start = -90;
  for (PieSlice& slice : options.values) {
    if (slice.percentage == 100) slice.percentage = 99.9;
    const double end = start + slice.percentage * 3.6;

    // The corners lie far out, so that the straight edges between them stay outside the mask.
    std::vector<Vec2> outline{Vec2{}};
    for (double angle : cornerAngles(start, end)) outline.push_back(Vec2::heading(angle) * 2 * options.radius);
    chart->addPolygon(outline, slice.color, {.at = Rect::around(outline).centre()})
        ->stroke(7, slice.stroke_color, "Images/UI/brush.png");
    start = end;
  }
  applyMaskFromPolygon(*chart);
  chart->keepLayer();  // A chart is made anew for other values.
  return chart;
}

void applyMaskFromPolygon(Group& group) { group.setMask("Images/UI/mask.jpg", 0.45); }

}  // namespace fennel
