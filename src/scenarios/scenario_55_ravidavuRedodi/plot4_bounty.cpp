// Plot 4's bounty line: the stolen ship HMS Bounty, damaged and under attack, waits for a crew to
// beam a repair technician over.
#include "host/format.h"
#include "scenarios/scenario_55_ravidavuRedodi/ravidavu_redodi.h"

namespace tarnholm {

using namespace ravidavu;

namespace {

constexpr std::string_view kBountyColour = "#ff4500";
constexpr double kBountyOffset = 6000;
constexpr double kHelpReach = 2500;
constexpr std::string_view kButton = "transportRepairTechnicianButton";
constexpr std::string_view kButtonPlus = "transportRepairTechnicianButtonPlus";

}  // namespace

void RavidavuRedodi::repairBountyDelay(double delta) {
  plot4name = "repairBountyDelay";
  plot4delayTimer -= delta;
  if (plot4delayTimer >= 0) return;
  const Vec2 home = homeStation.getPosition().value_or(Vec2{});
  const Vec2 target = targetEnemyStation.getPosition().value_or(Vec2{});
  const Vec2 mid{(home.x + target.x) / 2, (home.y + target.y) / 2};
  const double bearing = random(0, 360);
  const Vec2 at = mid + vectorFromAngle(bearing, kBountyOffset);
  hmsBounty = CpuShip().setFaction("Diver Uvud").setTemplate("Stalker Q7").setScanned(true);
  hmsBounty.setCommsScript("").setCommsFunction([this](Entity source, Entity ship) { commsShip(source, ship); });
  hmsBounty.setSystemHealth("warp", -0.5).setSystemHealth("impulse", 0.5).setSystemHealth("jumpdrive", -0.5);
  hmsBounty.setCallSign("HMS Bounty").orderStandGround().setPosition(at.x, at.y);
  const std::string sector = hmsBounty.getSectorName();
  if (const std::optional<Entity> p = closestPlayerTo(*this, hmsBounty)) {
    p->addToShipLog(format(_("HMSBounty-shipLog", "[HMS Bounty] We stole a Radadir ship, but were damaged during the "
                                                  "escape. Can you help? We are in %s"),
                           sector),
                    kBountyColour);
  }
  plot4reminder = format(_("HMSBounty-comms", "Help HMS Bounty in %s"), sector);
  for (const Entity ship : spawnEnemies(mid.x, mid.y, dangerValue.value_or(1),
                                        targetEnemyStation.getFaction().value_or("Radadir"))) {
    ship.orderAttack(hmsBounty);
  }
  plot4 = &RavidavuRedodi::repairBounty;
}

void RavidavuRedodi::repairBounty(double) {
  if (!hmsBounty.isValid()) {
    if (bountyNearest && bountyNearest->isValid()) {
      bountyNearest->addToShipLog(_("HMSBounty-shipLog", "HMS Bounty has been destroyed"), "Magenta");
    }
    plot4 = nullptr;
    plot4reminder.reset();
    return;
  }
  bountyNearest = closestPlayerTo(*this, hmsBounty);
  if (!bountyNearest || distance(*bountyNearest, hmsBounty) >= kHelpReach) return;
  const Entity p = *bountyNearest;
  p.addToShipLog(_("HMSBounty-shipLog",
                   "[HMS Bounty] Please ask your engineer to transport a spare repair technician to help with repairs"),
                 kBountyColour);
  if (p.hasPlayerAtPosition("Engineering")) {
    transportRepairTechnicianButton = std::string(kButton);
    p.addCustomButton("Engineering", kButton, _("crewTransfer-buttonEngineer", "Transport technician"),
                      [this] { transportRepairTechnician(); });
  }
  if (p.hasPlayerAtPosition("Engineering+")) {
    transportRepairTechnicianButtonPlus = std::string(kButtonPlus);
    p.addCustomButton("Engineering+", kButtonPlus, _("crewTransfer-buttonEngineer+", "Transport technician"),
                      [this] { transportRepairTechnician(); });
  }
  fieldsOf(p).transportButton = true;
  plot4 = nullptr;
}

void RavidavuRedodi::transportRepairTechnician() {
  // The two buttons do one thing, once.
  if (technicianTransported || !shipCarrying(&PlayerFields::transportButton)) return;
  technicianTransported = true;
  if (hmsBounty.isValid()) hmsBounty.setSystemHealth("warp", 1).setSystemHealth("impulse", 1);
  for (const Entity p : getActivePlayerShips()) {
    if (!p.isValid() || !fieldsOf(p).transportButton) continue;
    if (transportRepairTechnicianButton) p.removeCustom(*transportRepairTechnicianButton);
    if (transportRepairTechnicianButtonPlus) p.removeCustom(*transportRepairTechnicianButtonPlus);
    p.addToShipLog(_("HMSBounty-shipLog", "[HMS Bounty] Our engines have been repaired. We stand ready to assist"),
                   kBountyColour);
  }
  choooseNextPlot4line();
}

}  // namespace tarnholm
