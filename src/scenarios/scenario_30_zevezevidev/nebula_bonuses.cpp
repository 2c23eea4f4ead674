// The four hidden nebula bonuses: alike until the crewed ship scans one, then each shows what it is.
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The surprise attack's group lands this far from the artifact on each axis, at most.
constexpr int kSurpriseScatter = 5000;

}  // namespace

void ZevezeVidev::UpdateNebulaBonuses() {
  NebulaBonuses& bonuses = Admin_station.nebula_bonuses;
  for (NebulaBonus* bonus : {&bonuses.nuke, &bonuses.repair, &bonuses.rep, &bonuses.surprise_attack}) {
    if (bonus->revealed || !bonus->artifact.isValid() || !bonus->artifact.isScannedBy(Player)) continue;
    bonus->revealed = true;
    (this->*bonus->onFullScan)(bonus->artifact);
  }
}

void ZevezeVidev::RevealNuke(Entity bonus) {
  bonus.setModel("ammo_box").onPickUp([this](EntityHandle, EntityHandle) {
    Admin_station.nebula_bonuses.nuke.wasFound = true;
    Player.setWeaponStorageMax("Nuke", Player.getWeaponStorageMax("Nuke") + 1);
    Player.setWeaponStorage("Nuke", Player.getWeaponStorage("Nuke") + 1);
    logOnPlayer(_("nebulaBonuses-shipLog", "A Nuke and additional nuke storage have been added to our arsenal"), "Green");
  });
}

void ZevezeVidev::RevealRepair(Entity bonus) {
  bonus.setModel("artifact1").onPickUp([this](EntityHandle, EntityHandle) {
    Admin_station.nebula_bonuses.repair.wasFound = true;
    Player.setRepairCrewCount(Player.getRepairCrewCount() + 1);
    logOnPlayer(_("nebulaBonuses-shipLog", "A stranded repair crew has been rescued"), "Green");
  });
}

void ZevezeVidev::RevealRep(Entity bonus) {
  bonus.setModel("artifact3").onPickUp([this](EntityHandle, EntityHandle) {
    Admin_station.nebula_bonuses.rep.wasFound = true;
    pay(5);
    logOnPlayer(_("nebulaBonuses-shipLog", "This scientific data is sure to raise our reputation with the eggheads."),
                "Green");
  });
}

void ZevezeVidev::RevealSurpriseAttack(Entity bonus) {
  bonus.setModel("artifact8").allowPickup(false).setCallSign("DD Alpha");
  incomingCall(bonus, _("nebulaBonuses-incCall", "DRONE SELF DEFENCE SYSTEM ACTIVATED"));
  logOnPlayer(_("nebulaBonuses-shipLog", "DRONE SELF DEFENCE SYSTEM ACTIVATED"), "Red");
  bonus.setCallSign("");
  const Vec2 at = bonus.getPosition().value_or(Vec2{});
  const double danger = random(0.6, 1);
  const int dx = irandom(-kSurpriseScatter, kSurpriseScatter);
  const int dy = irandom(-kSurpriseScatter, kSurpriseScatter);
  for (const Entity& ship : SpawnEnemies(at.x + dx, at.y + dy, danger, "Ghosts")) {
    Defence_station.ghost_defenders.push_back(ship);
  }
  logOnPlayer(_("nebulaBonuses-shipLog", "We have activated a drone defence system!"), "Red");
}

}  // namespace tarnholm
