// The tick: new ships are set up (also while paused), the GM's play set replaces the set-up set at
// the first running tick, the plot slots run in a fixed order, each ship gets its upkeep, its
// briefings and its whammy, and the end checks follow.
#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kFirstBriefing = 8;
constexpr double kSecondBriefing = 150;
constexpr std::string_view kBriefingColour = "Magenta";

constexpr std::string_view kFirstBriefingText =
    "You've been assigned to this outpost for what seems like an eternity. Hostile forces in the area have "
    "attacked in wave after wave. Only one defense platform remains. The more powerful ships assigned to "
    "protect this outpost have been destroyed. Using salvaged ships, the internal ship maintenance facilities "
    "have cobbled together a ship for you. With enough reputation, you can get ship upgrades from friendly and "
    "neutral stations. These stations might help defend the outpost if asked, but they've been hit hard, too. "
    "Do your best to protect this remote outpost consisting of the following stations:";
constexpr std::string_view kSecondBriefingText =
    "Intelligence operatives tell us they monitored Dizede communication traffic pertinent to the outpost. The "
    "Dizede monitor our traffic, too. They know you plan to protect the outpost, so they have some kind of big "
    "attack planned. Intelligence is still trying to figure out when. Best estimate they have is 'between 15 "
    "minutes and 2 hours.' That's intelligence for you. Keep a sharp eye out.";

}  // namespace

void OutpostDefence::updateInner(double delta) {
  const std::vector<Entity> ships = getActivePlayerShips();
  const auto registerShip = [this](Entity p, int place) {
    PlayerFields& fields = fieldsOf(p);
    if (fields.pidx) return;
    fields.pidx = place;
    setPlayers(p);
  };
  if (delta == 0) {
    for (std::size_t i = 0; i < ships.size(); ++i) registerShip(ships[i], static_cast<int>(i) + 1);
    return;
  }
  if (!isPerSystemDamageUsed()) {
    endMission(_("msgMainscreen", "Scenario needs the 'Per-system damage' option under 'Extra settings'"), "Dizede");
  }
  if (main_gm_set == &OutpostDefence::mainGMButtonsDuringPause) {
    main_gm_set = &OutpostDefence::mainGMButtonsAfterPause;
    mission.mainGMButtons();
  }
  if (mainLinearPlot) (this->*mainLinearPlot)(delta);
  const double now = getScenarioTime();
  std::size_t ambushed = 0;
  std::size_t active = 0;
  for (std::size_t i = 0; i < ships.size(); ++i) {
    const Entity p = ships[i];
    if (!p.isValid()) continue;
    ++active;
    registerShip(p, static_cast<int>(i) + 1);
    updatePlayerLongRangeSensors(p);
    updatePlayerTubeSizeBanner(p);
    PlayerFields& fields = fieldsOf(p);
    if (now > whammy) {
      // A ship that got its fleet while the whammy waits for another ship gets no second one.
      if (fields.whammy_fleet == total_whammies) {
        ++ambushed;
      } else if (whammyTime(p)) {
        fieldsOf(p).whammy_fleet = total_whammies;
        ++ambushed;
      }
    }
    if (fieldsOf(p).prox_scan.value_or(0) > 0) updatePlayerProximityScan(p);
    briefPlayer(p, now);
  }
  if (active > 0 && ambushed >= active) {
    const double extra = random(30, 90);
    whammy = whammy * 0.8 + now + extra;
    ++total_whammies;
  }
  if (now > possible_victory_time) {
    const std::optional<Entity> first = getPlayerShip(-1);
    if (first) truceCheck(*first);
    if (now > saboteur_idea_time && saboteur_freighters) sabotageCheck(first);
  }
  moonCollisionCheck();
  using Self = OutpostDefence;
  for (const Step Self::*slot : {&Self::maintenancePlot, &Self::plotCI, &Self::plotH, &Self::plotRevert,
                                 &Self::plotContinuum}) {
    // Read just before the call: a step may fill a later slot, which then runs in this tick.
    if (const Step step = this->*slot) (this->*step)(delta);
  }
}

void OutpostDefence::briefPlayer(Entity p, double now) {
  PlayerFields& fields = fieldsOf(p);
  if (!fields.briefing_time) {
    fields.briefing_time = now + kFirstBriefing;
  } else if (now > *fields.briefing_time && !fields.briefing_sent) {
    fields.briefing_sent = true;
    p.addToShipLog(_("shipLog", kFirstBriefingText), kBriefingColour);
    for (const Entity station : inner_circle) {
      if (!station.isValid()) continue;
      p.addToShipLog(format(_("shipLog", "%s (%s) in sector %s"), station.getCallSign(),
                            station.getFaction().value_or(""), station.getSectorName()),
                     kBriefingColour);
    }
  }
  if (!fields.briefing_2_time) {
    fields.briefing_2_time = now + kSecondBriefing;
  } else if (now > *fields.briefing_2_time && !fields.briefing_2_sent) {
    fields.briefing_2_sent = true;
    p.addToShipLog(_("shipLog", kSecondBriefingText), kBriefingColour);
  }
}

void OutpostDefence::cargoInventory(double) {
  for (const Entity p : PlayerSlots(*this)) {
    PlayerFields& fields = fieldsOf(p);
    bool carrying = false;
    for (const auto& [good, count] : fields.goods) carrying = carrying || count > 0;
    if (!carrying) continue;
    const auto show = [this, p] { playerShipCargoInventory(p); };
    if (!fields.inventoryButton && addInventoryButton(*this, p, show, {.order = 2})) {
      fields.inventoryButton = true;
    }
  }
}

void OutpostDefence::playerShipCargoInventory(Entity p) {
  if (!p.isValid()) return;
  const PlayerFields& fields = fieldsOf(p);
  constexpr std::string_view kColour = "Yellow";
  p.addToShipLog(format(_("inventory-shipLog", "%s Current cargo:"), p.getCallSign()), kColour);
  for (const auto& [good, count] : fields.goods) {
    p.addToShipLog(format(_("inventory-shipLog", "     %s: %i"), good, count), kColour);
  }
  if (fields.goods.empty()) p.addToShipLog(_("inventory-shipLog", "     Empty"), kColour);
  p.addToShipLog(format(_("inventory-shipLog", "Available space: %i"), fields.cargo), kColour);
}

}  // namespace tarnholm
