// Science database pages of CPU ship variants and freighters. Armed variants' pages translate
// their keys and formats; freighter pages write theirs as they stand.
#include "libs/cpu_ship_variants/variant_database.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "api/environment.h"
#include "host/format.h"
#include "libs/cpu_ship_variants/variant_data.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

constexpr std::string_view kContext = "scienceDB";
constexpr std::string_view kFreighterImage = "radar/transport.png";
constexpr std::string_view kDefaultJumpRange = "5 - 50 u";
constexpr std::array<std::string_view, 5> kMissileTypes{"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr int kMaxRepeatLoop = 300;

long long floored(double value) { return static_cast<long long>(std::floor(value)); }

/// Each segment's maximum, floored, front first, as "450/350/250"; nothing without shields.
std::optional<std::string> shieldText(Entity ship) {
  const int count = ship.getShieldCount();
  if (count == 0) return std::nullopt;
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : "/") + std::to_string(floored(ship.getShieldMax(i)));
  return text;
}

/// Map units per second as U per minute.
double perMinute(double speed) { return speed * 60 / 1000; }

/// Degrees as a whole number when there is no fraction, else with one decimal.
std::string degreesText(double degrees) {
  return degrees == std::floor(degrees) ? format("%d", degrees) : format("%.1f", degrees);
}

/// The jump range row: the given text, else the base page's, else the default.
std::string jumpRangeText(std::optional<std::string_view> given, std::optional<Entity> base_db,
                          std::string_view base_key) {
  if (given) return std::string(*given);
  const std::string from_base = base_db ? base_db->getKeyValue(base_key) : std::string();
  return from_base.empty() ? std::string(kDefaultJumpRange) : from_base;
}

}  // namespace

std::string VariantDatabase::tr(std::string_view text) const { return env_._(kContext, text); }

void VariantDatabase::addShipToDatabase(std::optional<Entity> base_db, Entity modified_db, Entity ship,
                                        std::string_view description, std::span<const TubeRow> tube_directions,
                                        std::optional<std::string_view> jump_range,
                                        std::optional<std::string_view> model_name) {
  mission_.max_repeat_loop = kMaxRepeatLoop;
  modified_db.setLongDescription(description);
  if (base_db) {
    modified_db.setImage(base_db->getImage());
    for (const std::string_view key : {"Class", "Sub-class", "Size"}) {
      modified_db.setKeyValue(tr(key), base_db->getKeyValue(tr(key)));
    }
  }
  if (const auto shields = shieldText(ship)) modified_db.setKeyValue(tr("Shield"), *shields);
  modified_db.setKeyValue(tr("Hull"), format("%d", floored(ship.getHullMax())));
  const auto impulse = ship.getImpulseMaxSpeed();
  modified_db.setKeyValue(tr("Move speed"), format(tr("%.1f u/min"), perMinute(impulse.forward)));
  modified_db.setKeyValue(tr("Reverse move speed"), format(tr("%.1f u/min"), perMinute(impulse.reverse)));
  modified_db.setKeyValue(tr("Turn speed"), format(tr("%.1f deg/sec"), ship.getRotationMaxSpeed()));
  if (ship.hasJumpDrive()) {
    modified_db.setKeyValue(tr("Jump range"), jumpRangeText(jump_range, base_db, tr("Jump range")));
  }
  if (ship.hasWarpDrive()) {
    modified_db.setKeyValue(tr("Warp Speed"), format(tr("%.1f u/min"), perMinute(ship.getWarpSpeed())));
  }
  if (ship.getBeamWeaponRange(0) > 0) addBeamRows(modified_db, ship);
  if (ship.getWeaponTubeCount() > 0) {
    for (const TubeRow& row : tube_directions) modified_db.setKeyValue(row.key, row.value);
    for (const std::string_view missile : kMissileTypes) {
      const int capacity = ship.getWeaponStorageMax(missile);
      if (capacity > 0) modified_db.setKeyValue(format(tr("Storage %s"), missile), format("%d", capacity));
    }
  }
  if (model_name) modified_db.setModelDataName(*model_name);
}

void VariantDatabase::addBeamRows(Entity page, Entity ship) {
  for (int index = 0;; ++index) {
    double direction = ship.getBeamWeaponDirection(index);
    // Mounts just left of the bow read better as small negative angles.
    if (direction > 315 && direction < 360) direction -= 360;
    std::string key =
        format(tr("Beam weapon %s:%s"), degreesText(direction), degreesText(ship.getBeamWeaponArc(index)));
    // Mounts alike in direction and arc are told apart by leading blanks.
    while (!page.getKeyValue(key).empty()) key.insert(key.begin(), ' ');
    page.setKeyValue(
        key, format(tr("%.1f Dmg / %.1f sec"), ship.getBeamWeaponDamage(index), ship.getBeamWeaponCycleTime(index)));
    if (ship.getBeamWeaponRange(index + 1) < 1) return;
    if (index + 1 > mission_.max_repeat_loop) {
      env_.print("repeated too many times when going through beams");
      return;
    }
  }
}

void VariantDatabase::genericFreighterScienceInfo(Entity specific_freighter_db, std::optional<Entity> base_db,
                                                  Entity ship) {
  const Entity page = specific_freighter_db;
  page.setImage(kFreighterImage);
  page.setKeyValue(tr("Sub-class"), tr("Freighter"));
  if (base_db) page.setKeyValue(tr("Size"), base_db->getKeyValue(tr("Size")));
  if (const auto shields = shieldText(ship)) page.setKeyValue("Shield", *shields);
  page.setKeyValue("Hull", format("%d", floored(ship.getHullMax())));
  page.setKeyValue("Move speed", format("%.1f u/min", perMinute(ship.getImpulseMaxSpeed().forward)));
  page.setKeyValue("Turn speed", format("%.1f deg/sec", ship.getRotationMaxSpeed()));
  if (ship.hasJumpDrive()) page.setKeyValue("Jump range", jumpRangeText(std::nullopt, base_db, "Jump range"));
  if (ship.hasWarpDrive()) page.setKeyValue("Warp Speed", format("%.1f u/min", perMinute(ship.getWarpSpeed())));
}

Entity VariantDatabase::shipsEntry() {
  if (const auto ships = env_.queryScienceDatabase(tr("Ships"))) return *ships;
  return env_.ScienceDatabase().setName(tr("Ships"));
}

Entity VariantDatabase::classEntry(std::string_view class_name) {
  const Entity ships = shipsEntry();
  if (const auto existing = ships.getEntryByName(class_name)) return *existing;
  return *ships.addEntry(class_name);
}

Entity VariantDatabase::addFreighters() {
  const std::string freighter = tr("Freighter");
  if (const auto existing = env_.queryScienceDatabase(tr("Ships"), freighter)) return *existing;
  const Entity freighters = *shipsEntry().addEntry(freighter);
  freighters.setImage(kFreighterImage);
  freighters.setLongDescription(tr(variants::longDescription("Freighter")));
  return freighters;
}

void VariantDatabase::addFreighter(std::optional<std::string_view> freighter_type, Entity ship) {
  const Entity freighters = addFreighters();
  if (!freighter_type) return;
  const auto table = variants::freighterVariants();
  const auto variant = std::find_if(table.begin(), table.end(), [&](const variants::FreighterVariant& f) {
    return tr(f.type_name) == *freighter_type;
  });
  if (variant == table.end() || freighters.getEntryByName(*freighter_type)) return;
  const Entity page = *freighters.addEntry(*freighter_type);
  genericFreighterScienceInfo(
      page, env_.queryScienceDatabase(tr("Ships"), tr("Corvette"), tr(variant->base_entry_name)), ship);
  page.setModelDataName(variant->model);
  page.setLongDescription(tr(variants::longDescription(variant->type_name)));
}

}  // namespace tarnholm
