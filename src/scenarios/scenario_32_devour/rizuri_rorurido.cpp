#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

#include "host/format.h"
#include "libs/mission_kit/protected_tick.h"
#include "libs/mission_kit/weapons_entry.h"
#include "libs/mission_state.h"

namespace tarnholm {

namespace {

constexpr std::string_view kMissileSizes =
    "This database covers the basic missiles. Missiles also come in large and small variants: a large "
    "missile deals double damage and a small one half damage, but the small ones fly faster. Some ships "
    "carry tubes of these sizes. The weapons console may show a banner of the tube sizes, in tube order "
    "from top to bottom, as the letters S (small), M (medium, the normal size) and L (large).";

}  // namespace

RizuriRorurido::RizuriRorurido(Host& host)
    : Scenario(host),
      placement_(*this, mission),
      call_signs_(*this, mission),
      variants_(*this, mission),
      terrain_(*this, mission, {.spot = [this](double dist) { return environmentObject(center_x, center_y, dist); }}) {}

void RizuriRorurido::init() {
  print(format("    ----    Scenario: Rizuri Rorurido    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  spawn_enemy_diagnostic = false;
  setVariations();
  setConstants();
  mission.commsStation = [this](Entity ship, Entity station) { commsStation(ship, station); };
  mission.commsShip = [this](Entity ship, Entity target) { commsShip(ship, target); };
  mission.commsServiceJonque = [this](Entity ship, Entity target) { commsServiceJonque(ship, target); };
  constructEnvironment();
  setGMButtons();
  mission.mainGMButtons();
  onNewPlayerShip([this](Entity ship) { setPlayers(ship); });
}

void RizuriRorurido::setVariations() {
  enemy_power = settingValue("Enemies", devour::enemyPowers()).value_or(1);
  mission.difficulty = settingValue("Murphy", devour::murphyLevels()).value_or(1);
  reputation_start_amount = settingValue("Reputation", devour::reputationLevels()).value_or(0);
}

void RizuriRorurido::setConstants() {
  mission.max_repeat_loop = 300;
  far_enough_fail = false;
  enforce_end = false;
  primary_orders = _("orders-comms", "Save the planets from destruction");
  plotCI = &RizuriRorurido::cargoInventory;
  plotH = &RizuriRorurido::healthCheck;
  mission.prefix_length = 0;
  mission.suffix_index = 0;
  approached_devourer = false;
  artifact_number = 0;
  sensor_jammer_list.clear();
  for (const std::string_view good : devour::goodKeys()) good_desc[std::string(good)] = _("trade-comms", good);
  player_ship_names_for = shipNamePool(devour::playerShipNames());
  for (const FleetTemplate& row : devour::shipTemplates()) ship_template[std::string(row.name)] = row;
  enemy_reverts.clear();
  revert_timer_interval = 7;
  revert_timer = revert_timer_interval;
  plotRevert = &RizuriRorurido::revertWait;
  popupGMDebug = "once";
  describeWeaponsEntry(*this, kMissileSizes);
  approached_devourer = false;
}

std::string RizuriRorurido::goodName(std::string_view good) const {
  const auto it = good_desc.find(good);
  return it == good_desc.end() ? std::string(good) : it->second;
}

void RizuriRorurido::update(double delta) {
  protectedTick(*this, popupGMDebug, std::nullopt, [this, delta] { updateInner(delta); });
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(RizuriRorurido)
