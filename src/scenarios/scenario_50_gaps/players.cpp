// The player ships: names, scores and holds at their first set-up, repair crew lost to damage,
// and the first orders three seconds into the game.
#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

enum class Drive { none, warp, jump };

struct ShipType {
  std::string_view name;
  double shipScore;
  int maxCargo;
  Drive drive = Drive::none;
};
constexpr ShipType kShipTypes[] = {
    {"MP52 Hornet", 7, 3, Drive::warp},
    {"Piranha", 16, 8},
    {"Flavia P.Falcon", 13, 15},
    {"Phobos M3P", 19, 10, Drive::warp},
    {"Atlantis", 52, 6},
    {"Player Cruiser", 40, 6},
    {"Player Missile Cr.", 45, 8},
    {"Player Fighter", 7, 3, Drive::jump},
    {"Benedict", 10, 9},
    {"Kiriya", 10, 9},
    {"Striker", 8, 4, Drive::jump},
    {"ZX-Lindworm", 8, 3, Drive::warp},
    {"Repulse", 14, 12},
    {"Ender", 100, 20},
    {"Nautilus", 12, 7},
    {"Marrowick", 30, 6},
};
constexpr ShipType kOtherType{"", 24, 5, Drive::warp};

constexpr double kJumpMin = 3000;
constexpr double kJumpMax = 40000;

}  // namespace

void RingGaps::setPlayers() {
  for (const Entity p : slotShips(*this, kSlots)) {
    gaps::PlayerFields& f = fieldsOf(p);
    if (!f.initialRep) {
      p.addReputationPoints(250 - 6 * difficulty);
      f.initialRep = true;
    }
    if (f.nameAssigned) continue;
    f.nameAssigned = true;
    const std::string type = p.getTypeName().value_or("");
    const ShipType* row = findRow(kShipTypes, type);
    if (!row) row = &kOtherType;
    const std::string_view names = row->name.empty() ? kLeftovers : row->name;
    if (const std::optional<std::string> name = takeShipName(*this, player_ship_names, names, Leftovers::on_request)) {
      p.setCallSign(*name);
    }
    f.shipScore = row->shipScore;
    f.maxCargo = row->maxCargo;
    if (row->drive == Drive::warp) p.setWarpDrive(true);
    if (row->drive == Drive::jump) {
      p.setJumpDrive(true);
      p.setJumpDriveRange(kJumpMin, kJumpMax);
    }
    if (!f.cargo) {
      f.cargo = f.maxCargo;
      f.maxRepairCrew = p.getRepairCrewCount();
      crew_health_.trackSystems(p);
    }
  }
}

void RingGaps::initialInstructions(double delta) {
  plot1name = "initialInstructions";
  initialOrderTimer -= delta;
  if (initialOrderTimer >= 0) return;
  player.addToShipLog(format(_("goal-shiplog",
                               "Since %s is so isolated and so close to enemy territory, we need you to lay a "
                               "minefield across each gap in the surrounding asteroids"),
                             homeStation.getCallSign()),
                      "Magenta");
  primaryOrders = _("goal-comms", "Lay minefield across each gap in surrounding asteroids.");
  plot1 = &RingGaps::checkGaps;
  plot1name = "checkGaps";
  waveTimer = interWave;
  plot2 = &RingGaps::waves;
  plot2name = "waves";
}

}  // namespace tarnholm
