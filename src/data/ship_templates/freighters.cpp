#include <string>

#include "data/ship_templates/ship_spec.h"

namespace tarnholm::stock {
namespace {

// Cargo ships grow tougher and slower with their cargo size, 1 to 5.
ShipSpec cargoShip(int size) {
  const double s = size;
  const double shield = 30 + 10 * s;
  return {.ship_class = "Corvette",
          .radar = "transport.png",
          .hull = 40 + 20 * s,
          .shields = {shield, shield},
          .impulse = {.speed = 70 - 5 * s, .turn = 11 - s, .acceleration = 11 - s}};
}

std::string modelFor(int type, int size) {
  return "transport_" + std::to_string(type) + "_" + std::to_string(size);
}

struct FreighterKind {
  std::string_view cargo;
  std::string_view description;
};

// Their order is the model's type number.
constexpr FreighterKind kKinds[] = {
    {"Personnel", "A freighter that carries passengers and crews between stations."},
    {"Goods", "A freighter that carries trade goods between stations."},
    {"Garbage", "A freighter that hauls waste away from stations."},
    {"Equipment", "A freighter that carries machinery and spare parts."},
    {"Fuel", "A freighter that carries fuel and reactor supplies."},
};
constexpr int kLargestSize = 5;
constexpr int kSmallestJumpSize = 3;

void defineFreighter(Host& host, int type, const FreighterKind& kind, int size, bool jump) {
  const std::string name =
      std::string(kind.cargo) + (jump ? " Jump Freighter " : " Freighter ") + std::to_string(size);
  const std::string model = modelFor(type, size);
  ShipSpec spec = cargoShip(size);
  spec.name = name;
  spec.subclass = "Freighter";
  spec.model = model;
  spec.description = kind.description;
  if (!jump) {
    defineShip(host, spec);
    return;
  }
  spec.ftl = {.jump_max = 50000, .jump_min = 5000};
  // Two sentences, so that each is translated once for all sizes.
  defineShip(host, spec).setDescription(tr(host, "", kind.description) + " " +
                                        tr(host, "", "Its jump drive takes it across long distances."));
}

struct TransportSize {
  int type;
  int size;
};
constexpr TransportSize kTransports[] = {{1, 1}, {1, 2}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};

}  // namespace

// The forty freighters (five cargoes in five sizes, and jump freighters of the three largest
// sizes) and the plain transports, which share their hulls.
void defineFreighters(Host& host) {
  for (int type = 1; const FreighterKind& kind : kKinds) {
    for (int size = 1; size <= kLargestSize; ++size) defineFreighter(host, type, kind, size, false);
    for (int size = kSmallestJumpSize; size <= kLargestSize; ++size) defineFreighter(host, type, kind, size, true);
    ++type;
  }
  for (const auto& [type, size] : kTransports) {
    const std::string name = "Transport" + std::to_string(type) + "x" + std::to_string(size);
    const std::string model = modelFor(type, size);
    ShipSpec spec = cargoShip(size);
    spec.name = name;
    spec.subclass = "Transport";
    spec.model = model;
    spec.description = "A plain cargo transport, hauling whatever needs moving.";
    defineShip(host, spec);
  }
}

}  // namespace tarnholm::stock
