#include "scenarios/scenario_49_allies/faction_territories.h"

#include "host/format.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

// What a Murphy value sets.
struct MurphyRow {
  std::string_view name;
  double difficulty;
  double coolant_loss;
  double coolant_gain;
};
constexpr MurphyRow kMurphy[] = {
    {"Easy", 0.5, 0.99999, 0.01}, {"Normal", 1, 0.99995, 0.001}, {"Hard", 2, 0.9999, 0.0001}};
constexpr NamedValue kEnemies[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};

}  // namespace

FactionTerritories::FactionTerritories(Host& host) : Scenario(host), spawn_ships_(*this, mission) {}

void FactionTerritories::init() {
  print(format("    ----    Scenario: Radovi rud Iriduri    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  onNewPlayerShip([this](Entity) { setPlayers(); });
  mission.mainGMButtons = [this] { mainGMButtons(); };
  setConstants();
  setGlobals();
  setVariations();
  constructEnvironment();
  mainGMButtons();
}

void FactionTerritories::setGlobals() {
  primaryOrders.clear();
  secondaryOrders.clear();
  optionalOrders.clear();
  scarceResources = false;
  doctorSearch = false;
  plotManager = &FactionTerritories::plotDelay;
  plot1 = nullptr;
  plotM = &FactionTerritories::movingObjects;
  plotCI = &FactionTerritories::cargoInventory;
  plotH = &FactionTerritories::healthCheck;
  plotCN = &FactionTerritories::coolantNebulae;
  setPlots();
}

void FactionTerritories::setVariations() {
  if (const MurphyRow* row = findSettingRow("Murphy", kMurphy)) {
    difficulty = row->difficulty;
    coolant_loss = row->coolant_loss;
    coolant_gain = row->coolant_gain;
  }
  onlyOneMission = settingIs("Missions", "One");
  enemy_power = settingValue("Enemies", kEnemies).value_or(1);
}

void FactionTerritories::mainGMButtons() {
  constexpr std::string_view kContext = "buttonGM";
  clearGMFunctions();
  GMMining = _(kContext, "Mining");
  addGMFunction(GMMining, [this] { triggerMining(); });
  GMAdmiral = _(kContext, "Admiral");
  addGMFunction(GMAdmiral, [this] { triggerAdmiral(); });
  GMDoomsday = _(kContext, "Doomsday");
  addGMFunction(GMDoomsday, [this] { triggerDoomsday(); });
  addGMFunction(_(kContext, "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
}

void FactionTerritories::update(double delta) {
  if (delta == 0) {
    setPlayers();
    return;
  }
  if (getActivePlayerShips().empty()) return;
  const struct {
    Step FactionTerritories::*slot;
    std::string_view name;
  } slots[] = {{&FactionTerritories::plotManager, "plotManager"}, {&FactionTerritories::plot1, "plot1"},
               {&FactionTerritories::plotM, "plotM"},             {&FactionTerritories::plotCI, "plotCI"},
               {&FactionTerritories::plotH, "plotH"},             {&FactionTerritories::plotCN, {}}};
  // Each slot is read just before its call: a slot filled earlier in the tick runs in it.
  for (const auto& [slot, name] : slots) {
    if (updateDiagnostic && !name.empty()) print(name);
    if (const Step step = this->*slot) (this->*step)(delta);
  }
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(FactionTerritories)
