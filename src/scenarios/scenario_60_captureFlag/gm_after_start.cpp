// The GM's menu once the game runs: code lists, marauders on or off, diagnostics, statistics, the
// drone report and, after the hiding time, the Intelligent Bugger with its resupply station.
#include <map>
#include <string>

#include "host/format.h"
#include "libs/control_codes/control_code_field.h"
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"

namespace tarnholm {

namespace {

constexpr std::string_view kButton = "buttonGM";
constexpr std::string_view kMessage = "msgGM";

// One team's lines of the statistics summary, for the console or for the GM.
void summaryLines(const CaptureFlag::TeamStats& team, bool drones, std::string_view indent, std::string_view separator,
                  std::vector<std::string>& lines) {
  const auto line = [&](std::string_view label, int count) {
    lines.push_back(std::string(indent) + std::string(label) + std::string(separator) + std::to_string(count));
  };
  line("Number of active ships:", team.active_ship_count);
  line("Number of destroyed ships:", team.destroyed_ship_count);
  if (!drones) return;
  line("Total number of active drones:", team.active_drone_count);
  line("Total number of destroyed drones:", team.destroyed_drone_count);
}

}  // namespace

void CaptureFlag::mainGMButtonsAfterPause() {
  clearGMFunctions();
  addVersionButton();
  addGMFunction(_(kButton, "Show control codes"), [this] { showControlCodes(std::nullopt); });
  addGMFunction(_(kButton, "Show Radadir codes"), [this] { showControlCodes("Radadir"); });
  addGMFunction(_(kButton, "Show Vedodoza codes"), [this] { showControlCodes("Vedodoza"); });
  addGMFunction(_(kButton, "Show Human codes"), [this] { showControlCodes("Diver Uvud"); });
  addGMFunction(autoEnemies ? _(kButton, "Disable Auto-Enemies") : _(kButton, "Enable Auto-Enemies"), [this] {
    autoEnemies = !autoEnemies;
    showMainGMButtons();
  });
  addDiagnosticButton();
  addGMFunction(_(kButton, "Current Stats"), [this] { currentStats(); });
  if (dronesAreAllowed) addGMFunction(_(kButton, "Detailed Drone Report"), [this] { detailedDroneReport(); });
  if (gameTimeLimit < hideEnd()) addGMFunction(_(kButton, "Intelligent Bugger"), [this] { intelligentBugger(); });
}

void CaptureFlag::showControlCodes(std::optional<std::string_view> faction_filter) {
  struct Code {
    std::string code;
    std::string faction;
  };
  std::map<std::string, Code> codes;
  for (const Entity ship : PlayerSlots(*this, kSlots)) {
    const std::string faction = ship.getFaction().value_or("");
    if (faction_filter && faction != *faction_filter) continue;
    const ControlCodeField* code = ship.get<ControlCodeField>();
    codes[ship.getCallSign()] = {code ? code->control_code : std::string(), faction};
  }
  std::string text;
  for (const auto& [call_sign, code] : codes) {
    const std::string mark = code.faction == "Radadir" ? " (Radadir)" : code.faction == "Vedodoza" ? " (Vedodoza)" : "";
    text += format("%s: %s %s\n", call_sign, code.code, mark);
  }
  addGMMessage(text);
}

void CaptureFlag::intelligentBugger() {
  spawnBugger();
  if (buggerResupply.isValid()) return;
  buggerResupply = SpaceStation()
                       .setTemplate("Medium Station")
                       .setFaction("Vedodoza")
                       .setPosition(0, boundary / 2 + 2000)
                       .setCommsScript("")
                       .setCommsFunction([this](Entity s, Entity t) { resupplyStation(s, t); });
}

void CaptureFlag::spawnBugger() {
  const Entity ship = PlayerSpaceship().setFaction("Vedodoza").setPosition(0, boundary / 2).addReputationPoints(100);
  ship.setTemplate("ZX-Lindworm").setWarpDrive(true).setWarpSpeed(950);
  recordOf(ship)->template_type = "ZX-Lindworm";
  namePlayer(ship, "ZX-Lindworm");
  const std::string code = controlCode();
  giveControlCode(ship, code);
  if (!bugger_player_names) bugger_player_names.emplace();
  (*bugger_player_names)[ship.getCallSign()] = ship;
  // The record goes with the ship; the statistics read its type afterwards.
  ship.onDestroyed([this](Entity destroyed) { wreck_records[destroyed] = *recordOf(destroyed); });
  addGMMessage(format(_(kMessage, "New Bugger ship: %s\nControl code: %s"), ship.getCallSign(), code));
}

void CaptureFlag::currentStats() {
  const GameStats stats = collectStats();
  publishStats(stats);
  const int buggers = stats.bugger.active_ship_count;
  std::vector<std::string> console = {" ", "----------CURRENT SUMMARY STATS-----------", "  Humans:"};
  summaryLines(stats.human, dronesAreAllowed, "    ", "  ", console);
  console.push_back("  Radadir:");
  summaryLines(stats.radadir, dronesAreAllowed, "    ", "  ", console);
  if (buggers > 0) console.push_back("Active buggers:  " + std::to_string(buggers));
  console.push_back("-----------------END STATS-----------------");
  for (const std::string& line : console) print(line);

  std::vector<std::string> parts = {"Human:"};
  summaryLines(stats.human, dronesAreAllowed, "\n   ", " ", parts);
  parts.push_back("\nRadadir:");
  summaryLines(stats.radadir, dronesAreAllowed, "\n   ", " ", parts);
  if (buggers > 0) parts.push_back("\nActive buggers: " + std::to_string(buggers));
  std::string message;
  for (const std::string& part : parts) message += part;
  addGMMessage(message);
}

void CaptureFlag::detailedDroneReport() {
  print(" ");
  print(">>>>>>>>>>>>>>>BEGIN DETAILED DRONE REPORT<<<<<<<<<<<<<");
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid() || ship->getFaction() == "Dizede") continue;
    const ShipRecord* record = ship->get<ShipRecord>();
    print("  Player ship " + std::to_string(slot) + ": " + ship->getFaction().value_or(""));
    print("    Call Sign:  " + ship->getCallSign());
    // A ship without a pool (a Bugger, a ship that joined late) reports none.
    print("    Current # of stored drones:  " +
          (record && record->dronePool ? std::to_string(*record->dronePool) : std::string("none")));
    int squads = 0;
    int live = 0;
    if (record && record->droneSquads) {
      for (const auto& [name, drones] : *record->droneSquads) {
        ++squads;
        print("    Drone Squad: " + name);
        for (std::size_t i = 0; i < drones.size(); ++i) {
          const std::string number = std::to_string(i + 1);
          if (drones[i].isValid()) {
            ++live;
            print("        Drone " + number + " (" + drones[i].getCallSign() + ") Active");
          } else {
            print("        Drone " + number + " Destroyed");
          }
        }
      }
    }
    print("    Number of deloyed drone squadrons:  " + std::to_string(squads));
    print("    Current number of live deployed drones:  " + std::to_string(live));
    print("  ---");
  }
  print(">>>>>>>>>>>>>>>>>END DETAILED REPORT<<<<<<<<<<<<<<<<<<<");
}

}  // namespace tarnholm
