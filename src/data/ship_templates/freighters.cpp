#include <string>

#include "data/ship_templates/ship_spec.h"

namespace tarnholm::stock {
namespace {

// A cargo ship on the hull of transport `type` with cargo size `size` (1 to 5): the larger, the
// tougher and the slower.
ShipTemplate defineCargoShip(Host& host, std::string_view name, std::string_view subclass, int type, int size,
                             std::string_view description, bool jump) {
  const std::string model = "transport_" + std::to_string(type) + "_" + std::to_string(size);
  const double s = size;
  const double shield = 30 + 10 * s;
  ShipSpec spec{.name = name,
                .ship_class = "Corvette",
                .subclass = subclass,
                .model = model,
                .radar = "transport.png",
                .description = description,
                .hull = 40 + 20 * s,
                .shields = {shield, shield},
                .impulse = {.speed = 70 - 5 * s, .turn = 11 - s, .acceleration = 11 - s}};
  if (jump) spec.ftl = {.jump_max = 50000, .jump_min = 5000};
  return defineShip(host, spec);
}

struct FreighterKind {
  std::string_view cargo;
  std::string_view description;
};

// Their order is the transport type of their hulls.
constexpr FreighterKind kKinds[] = {
    {"Personnel", "A freighter that carries passengers and crews between stations."},
    {"Goods", "A freighter that carries trade goods between stations."},
    {"Garbage", "A freighter that hauls waste away from stations."},
    {"Equipment", "A freighter that carries machinery and spare parts."},
    {"Fuel", "A freighter that carries fuel and reactor supplies."},
};
constexpr int kLargestSize = 5;
constexpr int kSmallestJumpSize = 3;

struct TransportHull {
  int type;
  int size;
};
constexpr TransportHull kTransports[] = {{1, 1}, {1, 2}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};

}  // namespace

// The forty freighters (five cargoes in five sizes, and jump freighters of the three largest
// sizes) and the plain transports, which share their hulls.
void defineFreighters(Host& host) {
  for (int type = 1; const FreighterKind& kind : kKinds) {
    const std::string cargo(kind.cargo);
    for (int size = 1; size <= kLargestSize; ++size) {
      const std::string name = cargo + " Freighter " + std::to_string(size);
      defineCargoShip(host, name, "Freighter", type, size, kind.description, false);
    }
    // Two sentences, so that each is translated once for all sizes.
    const std::string jump_description = tr(host, "", kind.description) + " " +
                                         tr(host, "", "Its jump drive takes it across long distances.");
    for (int size = kSmallestJumpSize; size <= kLargestSize; ++size) {
      const std::string name = cargo + " Jump Freighter " + std::to_string(size);
      defineCargoShip(host, name, "Freighter", type, size, kind.description, true).setDescription(jump_description);
    }
    ++type;
  }
  for (const auto& [type, size] : kTransports) {
    const std::string name = "Transport" + std::to_string(type) + "x" + std::to_string(size);
    defineCargoShip(host, name, "Transport", type, size, "A plain cargo transport, hauling whatever needs moving.",
                    false);
  }
}

}  // namespace tarnholm::stock
