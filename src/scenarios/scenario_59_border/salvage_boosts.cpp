// Salvage that goes into store: a good outcome stores one use of a boost (or spare coolant pump
// parts), a bad one takes a stored use away or, with none, lowers the ship's value for good.
#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kReduction = 100;

}  // namespace

void BorderWar::boostPickup(const SalvageItem& item, Entity p) {
  const BoostKind& kind = *boostOfKind(item.kind);
  const PlayerShipStats* row = statsOf(p);
  const bool has = kind.value == Boosted::cm_boost    ? row && row->cm_boost
                   : kind.value == Boosted::cm_strafe ? row && row->cm_strafe
                                                      : kind.system.empty() || p.hasSystem(kind.system);
  if (!has) {
    tellConsoles(p, kind.messages, "artifactEffect-msg", kind.missing_key, kind.missing, {item.name});
    return;
  }
  BoostFields& boost = salvageFieldsOf(p).boosts[static_cast<std::size_t>(&kind - boostKinds().data())];
  if (!boost.count) boost.count = 0;
  if (salvageSucceeds(salvageThreshold(item, p))) {
    ++*boost.count;
    if (!boost.active) boost.active = false;
    if (*boost.active) return;
    for (const Console& console : kind.buttons) wmBoostButton(p, kind, console.position);
    return;
  }
  if (*boost.count > 0) {
    if (--*boost.count == 0) removeBoostButtons(p, kind);
    tellConsoles(p, kind.messages, "artifactEffect-msg", format("lost_%s_message", kind.stem),
                 "The %s retrieved disabled a %s previously retrieved", {item.name, item.name});
    return;
  }
  if (kind.value == Boosted::cm_boost) {
    p.setCombatManeuver(*row->cm_boost - kReduction, row->cm_strafe.value_or(0));
  } else if (kind.value == Boosted::cm_strafe) {
    p.setCombatManeuver(row->cm_boost.value_or(0), *row->cm_strafe - kReduction);
  } else {
    const double factor = kind.value == Boosted::beam_cycle ? 1.1 : 0.9;
    scaleBoosted(p, kind.value, fieldsOf(p), [factor] { return factor; });
  }
  tellConsoles(p, kind.messages, "artifactEffect-msg", format("reduced_%s_message", kind.stem), kind.reduced,
               {item.name});
}

void BorderWar::coolantPumpPickup(const SalvageItem& item, Entity p) {
  if (!salvageSucceeds(salvageThreshold(item, p))) {
    tellConsoles(p, engineeringGroup(), "artifactEffect-msg", "artifact_incompatible_message",
                 "The %s retrieved contains no compatible or salvageable parts for your coolant pump system",
                 {item.name});
    return;
  }
  SalvageFields& salvage = salvageFieldsOf(p);
  salvage.coolant_pump_part_count = salvage.coolant_pump_part_count.value_or(0) + 1;
  tellConsoles(p, engineeringGroup(), "artifactEffect-msg", "artifact_provided_coolant_pump_parts_message",
               "The %s retrieved provided spare coolant pump parts that may be used to repair a damaged coolant pump",
               {item.name});
  if (!salvage.coolant_pump_fix_buttons) salvage.coolant_pump_fix_buttons.emplace();
  for (const std::string_view system : kCoolantSystems) {
    if (!pumpDamaged(p, system)) continue;
    for (const Console& console : engineeringGroup()) wmCoolantPump(p, console.position, system);
  }
}

}  // namespace tarnholm
