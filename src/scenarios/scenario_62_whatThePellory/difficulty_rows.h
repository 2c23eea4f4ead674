#pragma once

namespace tarnholm::pellory {

/// The difficulties from which a ship of a fleet table comes along.
enum class From { all, normal, hard };

/// Whether a ship marked `from` comes along at `difficulty` (0.5 Easy, 1 Normal, 2 Hard).
inline bool brings(From from, double difficulty) {
  switch (from) {
    case From::all:
      return true;
    case From::normal:
      return difficulty >= 1;
    case From::hard:
      return difficulty > 1;
  }
  return false;
}

}  // namespace tarnholm::pellory
