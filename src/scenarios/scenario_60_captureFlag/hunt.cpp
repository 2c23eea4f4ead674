// The hunt: ships in enemy territory are tagged and sent home, a scanned enemy flag is taken by
// coming close, and its carrier wins on reaching home. A side without ships loses.
#include <cmath>
#include <cstddef>

#include "host/format.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/utils.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr double kPickUpRange = 500;

// A notice in its Tracking Easy and Normal wording; the Easy one names the carrier.
struct Wording {
  std::string_view easy;
  std::string_view normal;
};
// What the others are told when a carrier of that team (0 Diver Uvud, 1 Radadir) takes or drops
// the enemy flag: the enemy team's logs, its own team's logs and the main screens.
struct Notices {
  Wording enemy_log;
  Wording team_log;
  Wording main_screen;
};
constexpr Notices kPickUp[] = {
    {{"Diver Uvud ship %s picked up your flag", "The Diver Uvud picked up your flag"},
     {"%s picked up the Radadir Flag", "Your team picked up the Radadir flag"},
     {"Diver Uvud ship %s obtained Radadir flag", "Diver Uvud obtained Radadir flag"}},
    {{"Radadir ship %s picked up your flag", "The Radadir picked up your flag"},
     {"%s picked up the Diver Uvud Flag", "Your team picked up the Diver Uvud flag"},
     {"Radadir ship %s obtained Diver Uvud flag", "Radadir obtained Diver Uvud flag"}},
};
constexpr Notices kTagDrop[] = {
    {{"Diver Uvud ship %s dropped your flag", "The Diver Uvud dropped your flag"},
     {"%s dropped the Radadir Flag", "Your team dropped the Radadir flag"},
     {"Diver Uvud %s dropped Radadir flag", "Radadir flag dropped"}},
    {{"Radadir ship %s dropped your flag", "The Radadir dropped your flag"},
     {"%s dropped the Diver Uvud Flag", "Your team dropped the Diver Uvud flag"},
     {"Radadir ship %s dropped Diver Uvud flag", "Diver Uvud flag dropped"}},
};
// A carrier destroyed: the main screens only.
constexpr Wording kDestroyedDrop[] = {
    {"%s dropped Radadir flag", "Radadir flag dropped"},
    {"%s dropped Diver Uvud flag", "Diver Uvud flag dropped"},
};
constexpr std::string_view kPickedUp[] = {"You picked up the Radadir flag", "You picked up the Diver Uvud flag"};
constexpr std::string_view kFlagAboard[] = {"Radadir Flag Aboard", "Human Flag Aboard"};
constexpr std::string_view kVictoryStage[] = {"victory-human", "victory-radadir"};

// Tells every other team ship, by its team, and then the main screens, of what the carrier did;
// with a `detail` of 2 or more the main screens get only the `plain` text.
void announce(CaptureFlag& game, Entity carrier, int carrier_team, const Notices& notices, double detail,
              std::string_view plain) {
  if (detail >= 2) {
    game.globalMessage(game._("flag-msgMainscreen", plain));
    return;
  }
  const auto pick = [easy = detail < 1](const Wording& w) { return easy ? w.easy : w.normal; };
  const std::string call_sign = carrier.getCallSign();
  for (const Entity& receiver : game.getActivePlayerShips()) {
    const std::optional<int> team = CaptureFlag::teamOfFaction(receiver);
    if (receiver == carrier || !team) continue;
    const Wording& wording = *team == carrier_team ? notices.team_log : notices.enemy_log;
    receiver.addToShipLog(format(game._("flag-shipLog", pick(wording)), call_sign), "Magenta");
  }
  game.globalMessage(format(game._("flag-msgMainscreen", pick(notices.main_screen)), call_sign));
}

}  // namespace

std::optional<int> CaptureFlag::teamOfFaction(Entity ship) {
  const std::optional<std::string> faction = ship.getFaction();
  if (faction == teamFaction(0)) return 0;
  if (faction == teamFaction(1)) return 1;
  return std::nullopt;
}

void CaptureFlag::manageHuntPhaseMechanics() {
  timeDivision = "hunt";
  humanShipsRemaining = 0;
  radadirShipsRemaining = 0;
  if (stationZebra.isValid()) {
    const double minutes = std::floor(gameTimeLimit / 60);
    stationZebra.setCallSign(format(_("callsign-station", "Hunt flag %i:%.1f"), static_cast<long long>(minutes),
                                    gameTimeLimit - 60 * minutes));
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    if (const std::optional<int> team = teamOfFaction(*ship)) huntTurn(*ship, slot, *team);
  }
  const auto side_empty = [this](int winner) {
    if (side_destroyed_ends_game) {
      timeDivision = kVictoryStage[static_cast<std::size_t>(winner)];
      victory(teamFaction(winner));
    } else if (!game_timer_reset_on_side_destruction) {
      game_timer_reset_on_side_destruction = true;
      gameTimeLimit = 60;
    }
  };
  if (radadirShipsRemaining == 0) side_empty(0);
  if (humanShipsRemaining == 0) side_empty(1);
}

void CaptureFlag::huntTurn(Entity ship, int slot, int team) {
  ++(team == 0 ? humanShipsRemaining : radadirShipsRemaining);
  const Vec2 at = ship.getPosition().value_or(Vec2{});
  const bool at_home = team == 0 ? at.x < 0 : at.x > 0;
  if (recordOf(ship)->flag && at_home) {
    timeDivision = kVictoryStage[static_cast<std::size_t>(team)];
    victory(teamFaction(team));
  }
  const std::optional<Entity>& enemy_flag = pFlag[static_cast<std::size_t>(1 - team)];
  if (enemy_flag && enemy_flag->isValid() && distance(*enemy_flag, at.x, at.y) < kPickUpRange &&
      enemy_flag->isScannedByFaction(teamFaction(team))) {
    pickUpFlag(ship, team);
  }
  const bool in_enemy_territory = team == 0 ? at.x > 0 : at.x < 0;
  if (!in_enemy_territory) return;
  const std::string_view enemy_faction = teamFaction(1 - team);
  for (const Entity other : PlayerSlots(*this, kSlots)) {
    if (other.getFaction() != enemy_faction) continue;
    if (distance(ship, other) < tag_distance) tagShip(ship, slot, team, at);
  }
}

void CaptureFlag::pickUpFlag(Entity ship, int team) {
  const std::size_t t = static_cast<std::size_t>(team);
  ShipRecord& record = *recordOf(ship);
  record.flag = true;
  record.pick_up_count = record.pick_up_count.value_or(0) + 1;
  if (ship.hasPlayerAtPosition("Helms")) {
    ship.addCustomInfo("Helms", "flag_badge", _("flag-tabHelms", kFlagAboard[t]));
    record.flag_badge = "flag_badge";
  }
  if (ship.hasPlayerAtPosition("Tactical")) {
    ship.addCustomInfo("Tactical", "flag_badge_tac", _("flag-tabTactical", kFlagAboard[t]));
    record.flag_badge_tac = "flag_badge_tac";
  }
  pFlag[1 - t]->destroy();
  ship.addToShipLog(_("flag-shipLog", kPickedUp[t]), "Green");
  if (flag_reveal) announce(*this, ship, team, kPickUp[t], flag_grab, "Flag obtained");
}

void CaptureFlag::tagShip(Entity ship, int slot, int team, Vec2 tagged_at) {
  const std::size_t s = static_cast<std::size_t>(slot);
  ship.setPosition(player_tag_relocate_x[s], player_tag_relocate_y[s]);
  ShipRecord& record = *recordOf(ship);
  record.tagged_count = record.tagged_count.value_or(0) + 1;
  for (const std::string_view drive : {"warp", "jumpdrive"}) {
    const double health = ship.getSystemHealth(drive);
    if (ship.hasSystem(drive) && health > tagDamage - 1) ship.setSystemHealth(drive, health - tagDamage);
  }
  if (ship.getSystemHealth("impulse") < 0) ship.setSystemHealth("impulse", 0.5);
  if (!record.flag) return;
  record.flag = false;
  if (record.flag_badge) ship.removeCustom(*record.flag_badge);
  if (record.flag_badge_tac) ship.removeCustom(*record.flag_badge_tac);
  record.flag_badge.reset();
  record.flag_badge_tac.reset();
  dropCarriedFlag(ship, 1 - team, tagged_at, true);
}

void CaptureFlag::dropCarriedFlag(Entity ship, int flag_team, Vec2 at, bool tagged) {
  const std::size_t f = static_cast<std::size_t>(flag_team);
  const int carrier_team = 1 - flag_team;
  const Entity flag = placeFlag(flag_team, at.x, at.y, false);
  pFlag[f] = flag;
  flagsOf(flag_team).push_back(flag);
  if (flag_reveal) {
    if (tagged) {
      announce(*this, ship, carrier_team, kTagDrop[static_cast<std::size_t>(carrier_team)], flag_drop, "Flag dropped");
    } else {
      const Wording& wording = kDestroyedDrop[static_cast<std::size_t>(carrier_team)];
      const std::string_view text = flag_drop < 1 ? wording.easy : flag_drop < 2 ? wording.normal : "Flag dropped";
      globalMessage(format(_("flag-msgMainscreen", text), ship.getCallSign()));
    }
  }
  if (!flag_rescan) flag.setScannedByFaction(teamFaction(carrier_team), true);
}

}  // namespace tarnholm
