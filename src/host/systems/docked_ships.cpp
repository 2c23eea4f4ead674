// Docked ships go where their carrier goes and are served by its bay; a ship whose carrier is gone
// is free again.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "host/components/all.h"
#include "host/context.h"
#include "host/host.h"
#include "host/systems/docked_services.h"
#include "host/systems/docking_ports.h"
#include "host/systems/piloting.h"
#include "host/systems/simulation.h"
#include "host/systems/systems.h"

namespace tarnholm {

namespace {

/// The unit vectors of the last few carrier rotations seen. Most carriers hold their heading, and
/// some carry many ships: each rotation has its sine and cosine worked out once rather than per
/// ship and tick. Keyed by the rotation's bits, as 0 and -0 give sines of opposite sign.
class CarrierHeadings {
 public:
  Vec2 directionOf(double rotation) {
    const auto key = std::bit_cast<std::uint64_t>(rotation);
    for (std::size_t i = 0; i < kept_; ++i) {
      if (keys_[i] == key) return directions_[i];
    }
    const std::size_t slot = next_;
    next_ = (next_ + 1) % kKept;
    if (kept_ < kKept) ++kept_;
    keys_[slot] = key;
    directions_[slot] = tarnholm::directionOf(rotation);
    return directions_[slot];
  }

 private:
  static constexpr std::size_t kKept = 8;
  std::array<std::uint64_t, kKept> keys_{};
  std::array<Vec2, kKept> directions_{};
  std::size_t kept_ = 0;
  std::size_t next_ = 0;  // the slot written next, the oldest once all are taken
};

void followCarrier(EntityHandle ship, CarrierHeadings& headings) {
  const auto* port = ship.get<DockingPort>();
  if (!port || port->state != DockingState::Docked || !ship.has<Transform>()) return;
  const EntityHandle carrier = port->target;
  const auto* carrier_at = carrier.get<Transform>();
  if (!carrier_at) {
    undock(ship);
    return;
  }
  const Vec2 offset = rotated(ship.getOrCreate<Helm>()->berth, headings.directionOf(carrier_at->rotation));
  const Vec2 at = carrier_at->position() + offset;
  placeAt(ship, at);
  if (auto* physics = ship.get<Physics>()) {
    const auto* carrier_physics = carrier.get<Physics>();
    physics->velocity = carrier_physics ? carrier_physics->velocity : Vec2{};
  }
}

}  // namespace

void tendDockedShips(Host& host, double delta) {
  CarrierHeadings& headings = host.context().get<CarrierHeadings>();
  // One walk for both: following touches only the ship's own place, speed and helm, and serving
  // reads none of those, so each ship may be served before the next one follows.
  forEachPortIn(host, DockingState::Docked, [&headings, delta](EntityHandle ship) {
    followCarrier(ship, headings);
    serveDockedShip(ship, delta);
  });
}

}  // namespace tarnholm
