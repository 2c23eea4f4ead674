#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

#include "host/format.h"
#include "libs/mission_kit/setting_values.h"

namespace tarnholm {

namespace {

constexpr std::string_view kVersion = "2.0.1";
constexpr std::string_view kTestedWith = "2024.12.08";
constexpr double kBriefingDelay = 5;

// The difficulty of each value of the setting "Enemies".
constexpr NamedValue kDifficulties[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};

}  // namespace

void WhatThePellory::init() {
  scenario_version = kVersion;
  th_version = kTestedWith;
  print(format("    ----    Scenario: What the Pellory    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  diagnostic = false;
  setSettings();
  stationFaction = "Diver Uvud";
  createStations();
  createRiver();
  createNebulae();
  createRandomAlongArc([this] { return Asteroid(); }, 50, 0, 0, 70000, 180, 270, 25000);
  createPlayer();
  allowNewPlayerShips(false);
  plotZ = &WhatThePellory::zoneChecks;
  plot1_time = getScenarioTime() + kBriefingDelay;
  install(plot1, &WhatThePellory::missionMessage, "missionMessage");
  primaryOrders = format(_("orders-comms", "Protect Somerset in %s"), stationSomerset.getSectorName());
  secondaryOrders = "";
  graveyardDocked = false;
  graveyardSpawned = false;
  cemeteryDocked = false;
  necropolisDocked = false;
  mainGMButtons();
  wfv = "end of init";
}

void WhatThePellory::setSettings() { difficulty = settingValue("Enemies", kDifficulties).value_or(1); }

void WhatThePellory::mainGMButtons() {
  clearGMFunctions();
  GMChristmasPast = _("buttonGM", "Christmas Past");
  addGMFunction(GMChristmasPast, [this] {
    install(plot1, &WhatThePellory::startChristmasPast, "startChristmasPast");
    removeGMFunction(GMChristmasPast);
  });
  GMChristmasPresent = _("buttonGM", "Christmas Present");
  addGMFunction(GMChristmasPresent, [this] {
    install(plot1, &WhatThePellory::startChristmasPresent, "startChristmasPresent");
    removeGMFunction(GMChristmasPresent);
  });
  GMChristmasFuture = _("buttonGM", "Christmas Future");
  addGMFunction(GMChristmasFuture, [this] {
    install(plot1, &WhatThePellory::startChristmasFuture, "startChristmasFuture");
    removeGMFunction(GMChristmasFuture);
  });
}

void WhatThePellory::update(double delta) {
  if (delta == 0) return;
  if (!stationSomerset.isValid()) {
    declare(_("msgMainscreen", "Somerset destroyed. %s dishonored and meaner. Christmas is ruined"), "Radadir");
  }
  // The story reads the one player ship throughout; once it is gone there is nobody to tell it to.
  if (!player.isValid()) return;
  // Each slot is read when its turn comes, so that a step placed in a later slot runs this tick.
  if (plot1.step) (this->*plot1.step)(delta);
  if (plot2.step) (this->*plot2.step)(delta);
  if (plot3.step) (this->*plot3.step)(delta);
  if (plotZ) (this->*plotZ)(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(WhatThePellory)
