#include "scenarios/scenario_54_patrol/patrol_duty.h"

#include <array>

#include "host/format.h"
#include "libs/mission_kit/setting_values.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kScenarioVersion = "8.0.1";
constexpr std::string_view kThVersion = "2024.12.08";

constexpr std::array<NamedValue, 3> kEnemyPowers{{{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}}};
constexpr std::array<NamedValue, 3> kMurphy{{{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}}};
constexpr std::array<NamedValue, 4> kLengths{{{"Short", 1}, {"Normal", 2}, {"Long", 3}, {"Extended", 4}}};
constexpr std::array<NamedValue, 3> kTimeLimits{{{"No", 0}, {"15", 15}, {"30", 30}}};

}  // namespace

void PatrolDuty::init() {
  print(format("    ----    Scenario: Patrol Duty    ----    Version %s    ----    Tested with TH version %s    ----",
               kScenarioVersion, kThVersion));
  setVariations();
  setConstants();
  setPlayers();
  generateStaticWorld();
  addGMButtons();
}

void PatrolDuty::setVariations() {
  enemy_power = settingValue("Enemies", kEnemyPowers).value_or(1);
  mission.difficulty = settingValue("Murphy", kMurphy).value_or(1);
  patrolGoal = 9;
  missionLength = static_cast<int>(settingValue("Length", kLengths).value_or(2));
  gameTimeLimit = settingValue("Timed", kTimeLimits).value_or(0);
  playWithTimeLimit = false;
  if (gameTimeLimit > 0) {
    gameTimeLimit *= 60;
    ambushTime = gameTimeLimit / 2;
    playWithTimeLimit = true;
    plot7 = &PatrolDuty::beforeAmbush;
  }
  if (missionLength == 1 || gameTimeLimit > 0) patrolGoal = 6;
}

void PatrolDuty::addGMButtons() {
  addGMFunction(_("buttonGM", "Start plot 2 sick Kojak"), [this] { initiatePlot2(); });
  addGMFunction(_("buttonGM", "Start p 3 McNabbit ride"), [this] { initiatePlot3(); });
  addGMFunction(_("buttonGM", "St p4 Lisbon's stowaway"), [this] { initiatePlot4(); });
  addGMFunction(_("buttonGM", "Start plot 5"), [this] { initiatePlot5(); });
  addGMFunction(_("buttonGM", "Strt plot 8 Sheila dies"), [this] { initiatePlot8(); });
  addGMFunction(_("buttonGM", "Start plot 9 ambush"), [this] { initiatePlot9(); });
  addGMFunction(_("buttonGM", "Start plot 10 ambush"), [this] { initiatePlot10(); });
  addGMFunction(_("buttonGM", "Skip to defend U.P."), [this] { skipToDefendUP(); });
  addGMFunction(_("buttonGM", "Skip to destroy S.C."), [this] { skipToDestroySC(); });
}

void PatrolDuty::removeGMButton(std::string_view caption) { removeGMFunction(_("buttonGM", caption)); }

std::optional<Entity> PatrolDuty::closestOrFirstPlayerTo(Entity obj) const {
  if (std::optional<Entity> closest = closestPlayerTo(*this, obj, {.last_slot = kSlots})) return closest;
  std::optional<Entity> first = getPlayerShip(-1);
  if (first && first->isValid()) return first;
  return std::nullopt;
}

Entity PatrolDuty::stationNamed(std::string_view call_sign) const {
  for (const Entity station : stationList) {
    if (station.getCallSign() == call_sign) return station;
  }
  return {};
}

void PatrolDuty::update(double delta) {
  concurrentPlayerCount = static_cast<int>(slotShips(*this, kSlots).size());
  if (concurrentPlayerCount > highestConcurrentPlayerCount) highestConcurrentPlayerCount = concurrentPlayerCount;
  if (setConcurrentPlayerCount != highestConcurrentPlayerCount) setPlayers();
  if (delta == 0) {
    setPlayers();
    return;
  }
  // Each slot is read when its turn comes, so a step stored by an earlier one runs this tick.
  for (Step PatrolDuty::*slot :
       {&PatrolDuty::plotArt, &PatrolDuty::plot1, &PatrolDuty::plot7, &PatrolDuty::plotH, &PatrolDuty::plot8,
        &PatrolDuty::plotT, &PatrolDuty::plot2, &PatrolDuty::plot9, &PatrolDuty::plot10, &PatrolDuty::plot3,
        &PatrolDuty::plot4, &PatrolDuty::plot5, &PatrolDuty::plot11, &PatrolDuty::plotRS}) {
    if (const Step step = this->*slot) (this->*step)(delta);
  }
  expirePlayButtons(delta);
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(PatrolDuty)
