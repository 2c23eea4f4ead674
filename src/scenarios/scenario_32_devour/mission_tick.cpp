// The mission's tick: ships registered while paused, the devourer's plot, the per-ship steps and
// console lines, then the plot slots.
#include <algorithm>

#include "host/format.h"
#include "host/players.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

constexpr double kIntelligenceAfter = 60;

constexpr std::string_view kBriefing =
    "From: Headquarters\nTo: Captain and crew of %s\nThe Radadir have decided to field test some newly developed "
    "weaponry. All we know is that it's big. Find out what they are up to. If, as usual, they are up to no good, "
    "stop them.\nGood luck.";
constexpr std::string_view kIntelligenceNamed =
    "We intercepted some Radadir transmissions on that weapons test. The Radadir mean to demonstrate their ultimate "
    "force with %s, a ship of the Rizuri Rorurido class. We expect them to destroy all the planets in the area.";
constexpr std::string_view kIntelligenceUnnamed =
    "We intercepted some Radadir transmissions on that weapons test. The Radadir mean to demonstrate their ultimate "
    "force with a ship of the Rizuri Rorurido type. We expect them to destroy all the planets in the area.";

}  // namespace

void RizuriRorurido::updateInner(double delta) {
  if (delta == 0) {
    const std::vector<Entity> ships = getActivePlayerShips();
    for (std::size_t i = 0; i < ships.size(); ++i) {
      if (fieldsOf(ships[i]).pidx) continue;
      fieldsOf(ships[i]).pidx = static_cast<int>(i + 1);
      setPlayers(ships[i]);
    }
    return;
  }
  if (!isPerSystemDamageUsed()) {
    const std::string reason = _("msgMainscreen", "Scenario needs the 'Per-system damage' option under 'Extra settings'");
    globalMessage(reason);
    setBanner(reason);
    victory("Radadir");
  }
  if (main_gm_set == &RizuriRorurido::mainGMButtonsDuringPause) {
    main_gm_set = &RizuriRorurido::mainGMButtonsAfterPause;
    mission.mainGMButtons();
  }
  if (devourer.isValid()) devourPlanets();
  explodeDevourer();
  for (const Entity& p : getActivePlayerShips()) {
    greetAndBrief(p);
    if (enforce_end) maintainEndEnforcers(p);
    defendDevourer(p);
    updatePlayerLongRangeSensors(p);
    updatePlayerTubeSizeBanner(p);
    if (!approached_devourer) approachDevourer(p);
    stealPlans(p);
    if (fieldsOf(p).virus_upload) deployVirus(p);
    const std::string faction = p.getFaction().value_or("");
    const std::string callsign = p.getCallSign();
    const std::string sector = p.getSectorName();
    p.addCustomInfo("Helms", "name_tag_hlm", format(_("mission-tabHelms", "%s %s in %s"), faction, callsign, sector), 3);
    p.addCustomInfo("Tactical", "name_tag_tac",
                    format(_("mission-tabTactical", "%s %s in %s"), faction, callsign, sector), 3);
  }
  for (const Step slot : {maintenancePlot, plotCI, plotH, plotRevert, plotContinuum}) {
    if (slot) (this->*slot)(delta);
  }
}

void RizuriRorurido::greetAndBrief(Entity p) {
  devour::PlayerFields& fields = fieldsOf(p);
  if (!fields.start_message) {
    p.addToShipLog(format(_("goal-shipLog", kBriefing), p.getCallSign()), "Magenta");
    fields.start_message = true;
  }
  if (fields.more_info_message || getScenarioTime() <= kIntelligenceAfter ||
      !availableForComms(p, {.ended_counts_free = true})) {
    return;
  }
  for (const Entity& station : station_list) {
    if (!station.isValid() || !station.isFriendly(p)) continue;
    const std::string text = devourer.isValid()
                                 ? format(_("mission-incCall", kIntelligenceNamed), devourer.getCallSign())
                                 : _("mission-incCall", kIntelligenceUnnamed);
    station.sendCommsMessage(p, text);
    fieldsOf(p).more_info_message = true;
    return;
  }
}

void RizuriRorurido::updatePlayerTubeSizeBanner(Entity p) {
  const std::optional<std::string>& sizes = fieldsOf(p).tube_size;
  if (!sizes) return;
  const std::string text = format(_("-tabWeapons&Tactical", sizes->size() == 1 ? "%s tube: %s" : "%s tubes: %s"),
                                  p.getCallSign(), *sizes);
  p.addCustomInfo("Weapons", "tube_sizes_wea", text, 5);
  p.addCustomInfo("Tactical", "tube_sizes_tac", text, 5);
}

void RizuriRorurido::cargoInventory(double) {
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> ship = getPlayerShip(slot);
    if (!ship || !ship->isValid()) continue;
    const Entity p = *ship;
    devour::PlayerFields* fields = p.get<devour::PlayerFields>();
    if (!fields || fields->inventoryButton) continue;
    const bool carrying = std::ranges::any_of(fields->goods, [](const auto& good) { return good.second > 0; });
    if (!carrying) continue;
    if (addInventoryButton(*this, p, [this, p] { playerShipCargoInventory(p); }, {.order = 2})) {
      fields->inventoryButton = true;
    }
  }
}

void RizuriRorurido::playerShipCargoInventory(Entity p) {
  if (!p.isValid()) return;
  const devour::PlayerFields& fields = fieldsOf(p);
  constexpr std::string_view kContext = "inventory-shipLog";
  p.addToShipLog(format(_(kContext, "%s Current cargo:"), p.getCallSign()), "Yellow");
  for (const auto& [good, count] : fields.goods) {
    p.addToShipLog(format(_(kContext, "     %s: %i"), goodName(good), count), "Yellow");
  }
  if (fields.goods.empty()) p.addToShipLog(_(kContext, "     Empty"), "Yellow");
  p.addToShipLog(format(_(kContext, "Available space: %i"), fields.cargo), "Yellow");
}

}  // namespace tarnholm
