#pragma once

namespace tarnholm {

/// A point or offset in the plane, in map units (1000 make one U).
struct Vec2 {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
};

/// A 3D offset, in map units.
struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// A colour with parts from 0 to 255.
struct Color {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 0.0;
  friend bool operator==(const Color&, const Color&) = default;
};

/// A colour with parts from 0.0 to 1.0 (planet atmospheres, particles, engine emitters).
struct ColorF {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  friend bool operator==(const ColorF&, const ColorF&) = default;
};

}  // namespace tarnholm
