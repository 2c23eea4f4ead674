// The console buttons that spend stored boosts for 300-second raises, the countdown and run-out
// of a running boost, and the buttons that spend coolant pump parts on a damaged pump.
#include <cmath>

#include "host/format.h"
#include "scenarios/scenario_59_border/border_war.h"
#include "scenarios/scenario_59_border/salvage.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr double kBoostSeconds = 300;

std::string buttonKey(const BoostKind& kind, const Console& console) {
  return format("activate_%s_button%s", kind.stem, console.suffix);
}

void removeWidget(Entity p, std::optional<std::string>& key) {
  if (key) p.removeCustom(*key);
  key.reset();
}

std::size_t indexOf(const BoostKind& kind) { return static_cast<std::size_t>(&kind - boostKinds().data()); }

}  // namespace

SalvageFields& BorderWar::salvageFieldsOf(Entity p) { return *p.getOrCreate<SalvageFields>(); }

void BorderWar::wmBoostButton(Entity p, const BoostKind& kind, std::string_view position) {
  for (std::size_t c = 0; c < kind.buttons.size(); ++c) {
    const Console& console = kind.buttons[c];
    if (console.position != position) continue;
    std::optional<std::string>& key = salvageFieldsOf(p).boosts[indexOf(kind)].buttons[c];
    if (key || !p.hasPlayerAtPosition(position)) return;
    key = buttonKey(kind, console);
    p.addCustomButton(position, *key, _(format("upgrade-button%s", console.context), kind.caption),
                      [this, p, &kind, c] { boostPress(p, kind, c); });
    return;
  }
}

void BorderWar::boostPress(Entity p, const BoostKind& kind, std::size_t console) {
  BoostFields& boost = salvageFieldsOf(p).boosts[indexOf(kind)];
  if (boost.count.value_or(0) > 0) {
    boost.active = true;
    const PlayerShipStats* row = statsOf(p);
    const double cm_boost = row ? row->cm_boost.value_or(0) : 0;
    const double cm_strafe = row ? row->cm_strafe.value_or(0) : 0;
    if (kind.value == Boosted::cm_boost) {
      p.setCombatManeuver(cm_boost + 200, cm_strafe);
    } else if (kind.value == Boosted::cm_strafe) {
      p.setCombatManeuver(cm_boost, cm_strafe + 200);
    } else {
      const double factor = kind.value == Boosted::beam_cycle ? 0.9 : 1.1;
      scaleBoosted(p, kind.value, fieldsOf(p), [factor] { return factor; });
    }
    boost.timer = kBoostSeconds;
    --*boost.count;
    const Console& pressed = kind.buttons[console];
    p.addCustomMessage(pressed.position, format("%s_activated_message%s", kind.stem, pressed.suffix),
                       _(format("upgrade-msg%s", pressed.context), kind.activated));
  }
  removeBoostButtons(p, kind);
}

void BorderWar::removeBoostButtons(Entity p, const BoostKind& kind) {
  for (std::optional<std::string>& key : salvageFieldsOf(p).boosts[indexOf(kind)].buttons) removeWidget(p, key);
}

void BorderWar::boostCountdown(double delta, Entity p) {
  SalvageFields* salvage = p.get<SalvageFields>();
  if (!salvage) return;
  for (const BoostKind& kind : boostKinds()) {
    BoostFields& boost = salvage->boosts[indexOf(kind)];
    if (!boost.timer) continue;
    *boost.timer -= delta;
    if (*boost.timer < 0) {
      boostRunOut(p, kind);
      continue;
    }
    const int minutes = static_cast<int>(std::floor(*boost.timer / 60));
    const int seconds = static_cast<int>(*boost.timer - minutes * 60);
    const std::string text = minutes <= 0 ? format(_(kind.tab, "%s %i"), kind.caption, seconds)
                                          : format(_(kind.tab, "%s %i:%.2i"), kind.caption, minutes, seconds);
    for (std::size_t c = 0; c < kind.messages.size(); ++c) {
      const Console& console = kind.messages[c];
      if (!p.hasPlayerAtPosition(console.position)) continue;
      boost.timer_info[c] = format("%s_timer_info%s", kind.stem, console.suffix);
      p.addCustomInfo(console.position, *boost.timer_info[c], text);
    }
  }
}

void BorderWar::boostRunOut(Entity p, const BoostKind& kind) {
  BoostFields& boost = salvageFieldsOf(p).boosts[indexOf(kind)];
  boost.active = false;
  boost.timer.reset();
  if (kind.value == Boosted::cm_boost || kind.value == Boosted::cm_strafe) {
    const PlayerShipStats* row = statsOf(p);
    if (row) p.setCombatManeuver(row->cm_boost.value_or(0), row->cm_strafe.value_or(0));
  } else {
    // Cycle times grow back by 5 to 15 percent, every other value loses 5 to 10.
    const bool cycle = kind.value == Boosted::beam_cycle;
    const double lowest = cycle ? 1.05 : 0.9;
    const double highest = cycle ? 1.15 : 0.95;
    scaleBoosted(p, kind.value, fieldsOf(p), [this, lowest, highest] { return random(lowest, highest); });
  }
  removeBoostButtons(p, kind);
  for (std::optional<std::string>& key : boost.timer_info) removeWidget(p, key);
  if (boost.count.value_or(0) <= 0) return;
  for (const Console& console : kind.buttons) wmBoostButton(p, kind, console.position);
}

// ---- coolant pumps --------------------------------------------------------------------------

bool BorderWar::pumpDamaged(Entity p, std::string_view system) {
  const std::optional<Map<double>>& normal = fieldsOf(p).normal_coolant_rate;
  if (!normal) return false;
  const auto it = normal->find(system);
  return it != normal->end() && p.getSystemCoolantRate(system) < it->second;
}

void BorderWar::wmCoolantPump(Entity p, std::string_view position, std::string_view system) {
  SalvageFields& salvage = salvageFieldsOf(p);
  const Consoles consoles = engineeringGroup();
  for (std::size_t c = 0; c < consoles.size(); ++c) {
    const Console& console = consoles[c];
    if (console.position != position) continue;
    if (!salvage.coolant_pump_fix_buttons || !p.hasPlayerAtPosition(position)) return;
    Map<std::string>& keys = (*salvage.coolant_pump_fix_buttons)[c];
    if (keys.contains(system)) return;
    const std::string key = format("coolant_pump_fix_buttons%s%s", console.suffix, system);
    keys.emplace(std::string(system), key);
    p.addCustomButton(position, key, format(_(format("coolant-button%s", console.context), "%s C. Pump"), system),
                      [this, p, c, name = std::string(system)] { pumpRepair(p, name, c); });
    return;
  }
}

void BorderWar::pumpRepair(Entity p, std::string_view system, std::size_t console) {
  SalvageFields& salvage = salvageFieldsOf(p);
  const std::optional<Map<double>>& normal = fieldsOf(p).normal_coolant_rate;
  if (salvage.coolant_pump_part_count.value_or(0) > 0 && normal && normal->contains(system)) {
    p.setSystemCoolantRate(system, normal->find(system)->second);
    --*salvage.coolant_pump_part_count;
    const Console& pressed = engineeringGroup()[console];
    p.addCustomMessage(pressed.position, format("coolant_pump_fixed_message%s", pressed.suffix),
                       format(_(format("coolant-msg%s", pressed.context), "The %s coolant pump has been repaired"),
                              system));
  }
  resetCoolantPumpButtons(p);
}

void BorderWar::resetCoolantPumpButtons(Entity p) {
  SalvageFields* salvage = p.get<SalvageFields>();
  if (!salvage || !salvage->coolant_pump_fix_buttons) return;
  for (const std::string_view system : kCoolantSystems) {
    for (Map<std::string>& keys : *salvage->coolant_pump_fix_buttons) {
      const auto it = keys.find(system);
      if (it == keys.end()) continue;
      p.removeCustom(it->second);
      keys.erase(it);
    }
    if (!pumpDamaged(p, system)) continue;
    for (const Console& console : engineeringGroup()) wmCoolantPump(p, console.position, system);
  }
}

}  // namespace tarnholm
