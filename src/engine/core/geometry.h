/*
 * Does the plane geometry for placing pictures, in doubles: points, boxes that stay upright, and
 * affine maps. The operations answer new values and leave their operands as they are. A Rect turns
 * an anchor, a fraction of its size, into a point; a Transform carries points and boxes from an
 * inner space to an outer one, and can carry a point back. As y grows downwards, positive angles
 * run clockwise.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>
#include <optional>
#include <span>

namespace fennel {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A point, an offset or a size. y grows downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(std::convertible_to<double> auto across, std::convertible_to<double> auto down)
      : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

  // The unit vector at an angle that runs clockwise from the x axis.
  static Vec2 heading(double angle) { return {std::cos(radians(angle)), std::sin(radians(angle))}; }

  double length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies clockwise of a, as (1, 0) and (0, 1) give 1; zero when the two are
// parallel.
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// The points of a picture by which it can be placed.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace Anchor

struct Rect {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect centred(Vec2 size) { return at(-size / 2, size); }
  // Starts from the first point, since starting from Rect{} would pull the origin into the box.
  // Without points the answer is Rect{}.
  static constexpr Rect around(std::span<const Vec2> points) {
    Rect box = points.empty() ? Rect{} : at(points.front(), {});
    for (Vec2 point : points) box = box.joined(at(point, {}));
    return box;
  }

  constexpr double width() const { return xMax - xMin; }
  constexpr double height() const { return yMax - yMin; }
  constexpr Vec2 size() const { return {width(), height()}; }
  // In a box from (10, 20) to (110, 60), the anchor (0.5, 1) gives (10 + 100 * 0.5, 20 + 40 * 1),
  // which is (60, 60).
  constexpr Vec2 point(Vec2 anchor) const { return Vec2{xMin, yMin} + size() * anchor; }
  constexpr Vec2 centre() const { return point(Anchor::centre); }
  constexpr bool empty() const { return xMax <= xMin || yMax <= yMin; }

  constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  constexpr bool encloses(const Rect& r) const { return contains({r.xMin, r.yMin}) && contains({r.xMax, r.yMax}); }
  // Rectangles that only share an edge meet.
  constexpr bool meets(const Rect& r) const {
    return xMin <= r.xMax && r.xMin <= xMax && yMin <= r.yMax && r.yMin <= yMax;
  }

  constexpr Rect joined(const Rect& r) const {
    return {std::min(xMin, r.xMin), std::min(yMin, r.yMin), std::max(xMax, r.xMax), std::max(yMax, r.yMax)};
  }
  // Boxes that lie apart give a maximum below its minimum, which empty() reports: 0 to 2 clipped
  // by 5 to 9 runs from 5 to 2.
  constexpr Rect clipped(const Rect& r) const {
    return {std::max(xMin, r.xMin), std::max(yMin, r.yMin), std::min(xMax, r.xMax), std::min(yMax, r.yMax)};
  }
  constexpr Rect grown(double by) const { return {xMin - by, yMin - by, xMax + by, yMax + by}; }

  friend constexpr Rect operator/(const Rect& r, Vec2 by) { return at(Vec2{r.xMin, r.yMin} / by, r.size() / by); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform of(Vec2 position, double rotation, Vec2 scale) {
    const Vec2 axis = rotation == 0 ? Vec2{1, 0} : Vec2::heading(rotation);
    // The y axis is the turned x axis, a quarter turn further clockwise. A rotation of 90 with
    // scale (2, 3) takes the axes to about (0, 2) and (-3, 0).
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }
  // Needs all four corners: after a turn, two opposite ones no longer bound the rest.
  constexpr Rect around(const Rect& r) const {
    const Vec2 corners[] = {(*this)({r.xMin, r.yMin}), (*this)({r.xMax, r.yMin}), (*this)({r.xMax, r.yMax}),
                            (*this)({r.xMin, r.yMax})};
    return Rect::around(corners);
  }
  // Applies `inner` first. If this map doubles and then moves by (10, 0), an inner origin of (3,
  // 0) lands at (16, 0). The axes are only turned, as they are offsets.
  constexpr Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
  }

  // The point that this map takes to `point`; none when the map flattens the plane.
  constexpr std::optional<Vec2> undo(Vec2 point) const {
    // Solves point - origin = a * xAxis + b * yAxis: crossing with yAxis leaves a * area, and
    // crossing xAxis with it leaves b * area, so both are divided by the area.
    const double area = cross(xAxis, yAxis);
    if (area == 0) return std::nullopt;
    return Vec2{cross(point - origin, yAxis), cross(xAxis, point - origin)} / area;
  }

  // The length of the longer mapped axis, so a scale of (2, 3) gives 3.
  double magnification() const { return std::sqrt(std::max(dot(xAxis, xAxis), dot(yAxis, yAxis))); }
  constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

}  // namespace fennel
