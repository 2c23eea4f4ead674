#pragma once

#include "api/entity.h"
#include "host/host.h"
#include "support/test_host.h"
#include "libs/cpu_ship_variants/cpu_ship_variants.h"
#include "libs/mission_state.h"
#include "scenarios/scenario.h"

namespace tarnholm::testing_variants {

/// A scenario with the stock factions and science database, and the variants library on it.
struct VariantWorld {
  TestHost host{{.seed = 1}};
  Scenario scenario{host};
  MissionState mission;
  CpuShipVariants variants{scenario, mission};

  /// Hits `ship` for one point, dealt by `instigator` (none: an empty handle).
  void hit(Entity ship, Entity instigator = {}) {
    DamageInfo info;
    info.instigator = instigator;
    host.applyDamageToEntity(ship, 1, info);
  }
};

}  // namespace tarnholm::testing_variants
