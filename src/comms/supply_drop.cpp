#include "comms/supply_drop.h"

#include <string>

#include "libs/utils.h"

namespace tarnholm {

namespace {

// Close enough to the point to leave the drop there.
constexpr double kDeliveryRange = 1000.0;

}  // namespace

void dispatchSupplyShip(Environment& env, Vec2 from, Vec2 to, Entity faction) {
  env.Script()
      .setVariable("position_x", from.x)
      .setVariable("position_y", from.y)
      .setVariable("target_x", to.x)
      .setVariable("target_y", to.y)
      .setVariable("faction_id", faction)
      .run(SupplyDropScript::kName);
}

void SupplyDropScript::init() {
  home_ = {variable<double>("position_x").value_or(0.0), variable<double>("position_y").value_or(0.0)};
  target_ = {variable<double>("target_x").value_or(0.0), variable<double>("target_y").value_or(0.0)};
  const bool jump = variable<std::string>("jump_freighter") == "yes";
  ship_ = CpuShip()
              .setFactionId(variable<Entity>("faction_id").value_or(Entity()))
              .setPosition(home_.x, home_.y)
              .setTemplate(jump ? "Equipment Jump Freighter 3" : "Equipment Freighter 1")
              .setCommsScript("comms_supply_drop")
              .orderFlyTowardsBlind(target_.x, target_.y);
}

void SupplyDropScript::update(double) {
  if (!ship_.isValid()) {
    destroyScript();
    return;
  }
  if (distance(ship_, target_.x, target_.y) > kDeliveryRange) return;
  SupplyDrop()
      .setFactionId(ship_.getFactionId().value_or(Entity()))
      .setPosition(target_.x, target_.y)
      .setEnergy(500)
      .setWeaponStorage("Homing", 4)
      .setWeaponStorage("Nuke", 1)
      .setWeaponStorage("Mine", 2)
      .setWeaponStorage("EMP", 1)
      .setWeaponStorage("HVLI", 4);
  ship_.orderFlyTowardsBlind(home_.x, home_.y);
  destroyScript();
}

}  // namespace tarnholm

TARNHOLM_SCRIPT(SupplyDropScript)
