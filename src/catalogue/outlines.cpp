/*
 * Makes fixtures from outlines: slicesOf cuts a round shape into polygons, and piecesOf gives each
 * polygon a copy of one material.
 */
#include "catalogue/outlines.h"

namespace fennel {

std::vector<Fixture> piecesOf(const Fixture& material, const std::vector<Polygon>& polygons) {
  std::vector<Fixture> pieces;
  for (const Polygon& polygon : polygons) pieces.emplace_back(material).shape = polygon;
  return pieces;
}

std::vector<Polygon> slicesOf(const Polygon& rightHalf, int count) {
  Polygon round = rightHalf;
  // The walk back skips the bottom point but repeats the top one, which closes the outline.
  for (auto point = rightHalf.rbegin() + 1; point != rightHalf.rend(); ++point) round.emplace_back(-point->x, point->y);

  // With 21 points and 5 slices the cuts fall at 0, 4, 8, 12, 16 and 20. Neighbours share the
  // point at their cut, hence the + 1 below, and each slice ends at the origin, which must lie
  // inside the outline.
  const auto cut = [&](int number) { return round.begin() + number * (std::ssize(round) - 1) / count; };
  std::vector<Polygon> slices;
  for (int number = 0; number < count; ++number)
    slices.emplace_back(cut(number), cut(number + 1) + 1).emplace_back(0, 0);
  return slices;
}

}  // namespace fennel
