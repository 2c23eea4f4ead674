// The highwaymen: Dizede waiting by a supply drop on the road to the transition station sap the
// ship's jump drive once it comes near, pounce in a ring round it behind a warp jammer, and send two
// more fleets out of the jammer once the first is gone.
#include <cmath>
#include <string>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr double kAlertRange = 30000;
constexpr double kPounceRange = 10000;
// The most jump charge the ship carries after the long-range refit.
constexpr double kFullCharge = 30000;
constexpr double kDanger = 4;

}  // namespace

void ZavareDuzaverod::highwaymen(double) {
  if (!drop_bait.isValid() || !player.isValid()) return;
  const double now = getScenarioTime();
  if (distance(player, drop_bait) < kAlertRange && now > highway_time.value_or(0)) {
    highway_time = now + 150;
    plot4 = &ZavareDuzaverod::highwaymenAlerted;
  }
}

void ZavareDuzaverod::highwaymenAlerted(double) {
  if (!drop_bait.isValid() || !player.isValid()) return;
  const double now = getScenarioTime();
  const double apart = distance(player, drop_bait);
  if (apart < kPounceRange) {
    highway_time = now + 5;
    plot4 = &ZavareDuzaverod::highwaymenPounce;
  }
  if (now > highway_time.value_or(0)) {
    highway_time = now + 10;
    plot4 = &ZavareDuzaverod::highwaymenPounce;
  }
  if (apart >= kAlertRange) return;
  PlayerFields& fields = fieldsOf(player);
  if (!fields.prev_jump_charge) fields.prev_jump_charge = player.getJumpDriveCharge();
  double charge = player.getJumpDriveCharge();
  if (charge < kFullCharge) {
    const double gain = charge - *fields.prev_jump_charge;
    if (gain > 0) charge -= gain * difficulty() / 2;
    charge = (*fields.prev_jump_charge + charge) / 2;
    player.setJumpDriveCharge(charge);
    fields.prev_jump_charge = charge;
  }
  if (player.getJumpDriveCharge() >= kFullCharge) {
    highway_time = now + 10;
    plot4 = &ZavareDuzaverod::highwaymenPounce;
  }
}

void ZavareDuzaverod::highwaymenPounce(double) {
  if (!player.isValid()) return;
  PlayerFields& fields = fieldsOf(player);
  const double now = getScenarioTime();
  if (!fields.highwaymen_warning && drop_bait.isValid()) {
    fields.highwaymen_warning = "sent";
    std::string_view warning = "Energy surge from supply drop";
    if (!drop_bait.isScannedBy(player)) {
      const Vec2 at = *drop_bait.getPosition();
      highwaymen_warning_zone = Zone()
                                    .setPoints({at.x - 1000, at.y - 1000, at.x + 1000, at.y - 1000, at.x + 1000,
                                                at.y + 1000, at.x - 1000, at.y + 1000})
                                    .setColor(255, 255, 0);
      zone_time = now + 30;
      plot5 = &ZavareDuzaverod::removeZone;
      warning = "Energy surge from area highlighted in yellow";
    }
    if (player.hasPlayerAtPosition("Science")) {
      fields.highwaymen_warning_message = "highwaymen_warning_message";
      player.addCustomMessage("Science", *fields.highwaymen_warning_message, _("energy-msgScience", warning));
    }
    if (player.hasPlayerAtPosition("Operations")) {
      fields.highwaymen_warning_message_ops = "highwaymen_warning_message_ops";
      player.addCustomMessage("Operations", *fields.highwaymen_warning_message_ops, _("energy-msgOperations", warning));
    }
  }
  if (now <= highway_time.value_or(0) || !drop_bait.isValid()) return;
  const Vec2 bait = *drop_bait.getPosition();
  highwaymen_fleet = spawnEnemies(bait.x, bait.y, kDanger, "Dizede");
  const Vec2 ship = *player.getPosition();
  const double step = 360.0 / static_cast<double>(highwaymen_fleet.size());
  double angle = random(0, 360);
  for (const Entity raider : highwaymen_fleet) {
    const double reach = random(7200, 7900);
    const Vec2 at = ship + vectorFromAngle(angle, reach - 500 * difficulty());
    raider.setPosition(at.x, at.y).orderAttack(player);
    angle = std::fmod(angle + step, 360);
  }
  const double range = distance(drop_bait, player) + 5000;
  drop_bait.destroy();
  highwaymen_jammer = WarpJammer().setRange(range).setFaction("Dizede").setPosition(bait.x, bait.y);
  highway_time = now + 8;
  plot4 = &ZavareDuzaverod::highwaymenAftermath;
}

void ZavareDuzaverod::highwaymenAftermath(double) {
  const double now = getScenarioTime();
  if (anyValid(highwaymen_fleet) || now <= highway_time.value_or(0)) return;
  const Entity jammer = highwaymen_jammer.value_or(Entity());
  jammer.setRange(5000)
      .setDescriptions(_("scienceDescription-jammer", "Jump and Warp Jammer"),
                       _("scienceDescription-jammer",
                         "Jump and Warp Jammer with external dynamic range control and sensor decoy mechanism"))
      .setScanningParameters(1, 2);
  plot4 = &ZavareDuzaverod::highwaymenReset;
  highway_time = now + 200;
  const Vec2 at = jammer.getPosition().value_or(Vec2{});
  highwaymen_fleet = spawnEnemies(at.x, at.y, kDanger, "Dizede");
  for (const Entity raider : highwaymen_fleet) raider.orderAttack(player);
  for (const Entity raider : spawnEnemies(at.x, at.y, kDanger, "Dizede")) {
    highwaymen_fleet.push_back(raider);
    raider.orderRoaming();
  }
}

void ZavareDuzaverod::highwaymenReset(double) {
  if (getScenarioTime() <= highway_time.value_or(0)) return;
  if (highwaymen_jammer && anyValid(highwaymen_fleet)) highwaymen_jammer->setRange(30000);
  plot4 = nullptr;
}

void ZavareDuzaverod::removeZone(double) {
  if (getScenarioTime() <= zone_time.value_or(0)) return;
  highwaymen_warning_zone.destroy();
  plot5 = nullptr;
}

}  // namespace tarnholm
