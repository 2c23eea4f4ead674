// Salvage that acts on the ship's stores: probes refilled or halved, the scarcest missile type
// refilled or the most plentiful halved, and cargo containers that hold a good or a booby trap.
#include <algorithm>
#include <array>

#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr std::array<std::string_view, 5> kMissileOrder{"Nuke", "EMP", "Mine", "Homing", "HVLI"};

// The first type, in the fixed order, with the largest positive score.
std::optional<std::string_view> firstLargest(const auto& score) {
  std::optional<std::string_view> best;
  int best_score = 0;
  for (const std::string_view type : kMissileOrder) {
    const int s = score(type);
    if (s > best_score) {
      best = type;
      best_score = s;
    }
  }
  return best;
}

}  // namespace

void BorderWar::probePickup(const SalvageItem& item, Entity p) {
  const int stock = p.getScanProbeCount();
  const auto tell = [&](std::string_view key, std::string_view text) {
    tellConsoles(p, relayGroup(), "artifactEffect-msg", key, text, {item.name});
  };
  const bool good = salvageSucceeds(salvageThreshold(item, p));
  if (good && stock < p.getMaxScanProbeCount()) {
    p.setScanProbeCount(p.getMaxScanProbeCount());
    tell("artifact_restocked_probes_message", "The %s retrieved has restocked your probes");
  } else if (!good && stock > 0) {
    p.setScanProbeCount(stock / 2);
    tell("artifact_depleted_probes_message", "The %s retrieved has depleted probe stock");
  } else {
    tell("artifact_probes_message", "The %s retrieved does not effect probe stock");
  }
}

void BorderWar::missilePickup(const SalvageItem& item, Entity p) {
  const auto tell = [&](std::string_view key, std::string_view text, std::string_view type = {}) {
    tellConsoles(p, weaponsGroup(), "artifactEffect-msg", key, text, {item.name, type});
  };
  if (!p.hasSystem("missilesystem")) {
    tell("artifact_missiles_message", "The %s retrieved does not effect your non-existent missile system");
    return;
  }
  const std::optional<std::string_view> short_type =
      firstLargest([&](std::string_view type) { return p.getWeaponStorageMax(type) - p.getWeaponStorage(type); });
  if (salvageSucceeds(salvageThreshold(item, p))) {
    if (!short_type) return tell("artifact_missiles_message", "The %s retrieved does not effect missile stocks");
    p.setWeaponStorage(*short_type, p.getWeaponStorageMax(*short_type));
    return tell("artifact_restocked_missiles_message", "The %s retrieved has restocked your %ss", *short_type);
  }
  const std::optional<std::string_view> plentiful =
      firstLargest([&](std::string_view type) { return p.getWeaponStorage(type); });
  if (!plentiful) return tell("artifact_missiles_message", "The %s retrieved does not effect missile stocks");
  p.setWeaponStorage(*plentiful, p.getWeaponStorage(*plentiful) / 2);
  tell("artifact_depleted_missiles_message", "The %s retrieved has depleted your stock of %ss", *plentiful);
}

void BorderWar::cargoPickup(const SalvageItem& item, Entity p) {
  if (!salvageSucceeds(salvageThreshold(item, p))) {
    item.artifact.explode();
    const double loss = random(1, 3);
    p.setHull(std::max(0.0, p.getHull() - loss));
    tellConsoles(p, relayGroup(), "sabotage-msg", "cargo_sabotage",
                 "Booby trapped cargo container. Fortunately automated safety protocols transported the cargo "
                 "container off the ship before too much damage was taken",
                 {});
    return;
  }
  PlayerFields& fields = fieldsOf(p);
  if (fields.cargo <= 0) {
    tellConsoles(p, relayGroup(), "inventory-msg", "no_cargo_space", "No cargo space available. Cargo wasted", {});
    return;
  }
  --fields.cargo;
  ++fields.goods[item.good];
  tellConsoles(p, relayGroup(), "inventory-msg", "good_added", "One %s added to ship inventory", {item.good});
}

}  // namespace tarnholm
