// The level work outside the fights: the shipyard upgrades that friendly stations grant in their
// dispatch office, the cargo run of level 11 and its hand-over, and the timed clean-up of the
// console messages that the upgrades leave.
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

constexpr double kMessageLife = 90;
constexpr double kUpgradeReputation = 10;
constexpr int kCargoLevel = 11;
constexpr int kAfterCargoLevel = 12;
constexpr std::string_view kGoal = "goal-comms";

}  // namespace

void CadetPatrol::applyChange(Entity ship, cadet::UpgradeChange change) {
  using enum cadet::UpgradeChange;
  switch (change) {
    case emp:
      ship.setWeaponStorageMax("EMP", 3).setWeaponStorage("EMP", 3);
      ship.weaponTubeAllowMissle(0, "EMP").weaponTubeAllowMissle(1, "EMP");
      return;
    case sensors:
      ship.setLongRangeRadarRange(30000);
      ship.getOrCreate<PlayerShipFields>()->normal_long_range_radar = 30000;
      return;
    case combat_maneuver:
      ship.setCanCombatManeuver(true);
      return;
    case jump_drive: {
      PlayerShipFields& fields = *ship.getOrCreate<PlayerShipFields>();
      fields.max_jump_range = 30000;
      fields.min_jump_range = 3000;
      ship.setJumpDrive(true).setJumpDriveRange(3000, 30000).setJumpDriveCharge(30000);
      return;
    }
    case nukes:
      ship.setWeaponStorageMax("Nuke", 2).setWeaponStorage("Nuke", 2);
      ship.weaponTubeAllowMissle(0, "Nuke").weaponTubeAllowMissle(1, "Nuke");
      return;
    case probes:
      ship.setCanLaunchProbe(true);
      return;
    case hacking:
      ship.setCanHack(true);
      return;
  }
}

bool CadetPatrol::stillDocked() {
  if (comms_source().isDocked(comms_target())) return true;
  setCommsMessage(_("station-comms", "You need to stay docked for that action."));
  return false;
}

int CadetPatrol::commsMissionUpgrades() {
  const Entity ship = comms_source();
  const std::optional<int> level = fieldsOf(ship).level;
  if (!level) return 0;
  for (const cadet::Upgrade& upgrade : cadet::upgrades()) {
    if (upgrade.level != *level) continue;
    addCommsReply(_("upgrade-comms", upgrade.reply), [this, &upgrade] { applyUpgrade(upgrade); });
    return 1;
  }
  if (*level != kCargoLevel || comms_target() != home_station || !mission_cargo) return 0;
  const PlayerShipFields* cargo = ship.get<PlayerShipFields>();
  const auto held = cargo ? cargo->goods.find(*mission_cargo) : PlayerShipFields::Map<int>::const_iterator{};
  if (!cargo || held == cargo->goods.end() || held->second < 1) return 0;
  addCommsReply(format(_(kGoal, "Provide %s to %s"), *mission_cargo, home_station.getCallSign()), [this] {
    if (!stillDocked()) return;
    const Entity p = comms_source();
    PlayerShipFields& fields = *p.getOrCreate<PlayerShipFields>();
    auto good = fields.goods.find(*mission_cargo);
    if (good == fields.goods.end() || good->second < 1) return;
    setCommsMessage(_(kGoal, "Thanks! We can now enable our defensive rotational thrusters."));
    home_station.getOrCreate<cadet::StationFields>()->defensive_rotation = true;
    --good->second;
    fields.cargo = fields.cargo.value_or(0) + 1;
    p.addReputationPoints(kUpgradeReputation);
    fieldsOf(p).level = kAfterCargoLevel;
  });
  return 1;
}

void CadetPatrol::applyUpgrade(const cadet::Upgrade& upgrade) {
  const Entity ship = comms_source();
  cadet::PlayerFields& fields = fieldsOf(ship);
  if (fields.level != upgrade.level || !stillDocked()) return;
  setCommsMessage(format(_("upgrade-comms", upgrade.confirmation), comms_target().getCallSign(), ship.getCallSign()));
  std::span<const cadet::ConsoleMessage> messages = upgrade.messages;
  const bool operations_bearings = ship.hasPlayerAtPosition("Operations") && !ship.hasPlayerAtPosition("Science") &&
                                   !ship.hasPlayerAtPosition("Relay");
  if (upgrade.change == cadet::UpgradeChange::jump_drive && operations_bearings) {
    messages = cadet::jumpDriveOperationsMessages();
  }
  const double expire = getScenarioTime() + kMessageLife;
  for (const cadet::ConsoleMessage& message : messages) {
    fields.console_messages[std::string(message.key)] = std::string(message.key);
    ship.addCustomMessage(message.position, message.key, _(message.context, message.text));
    clean_up_messages.push_back({std::string(message.key), expire});
  }
  applyChange(ship, upgrade.change);
  ship.addReputationPoints(kUpgradeReputation);
  fields.level = upgrade.level + 1;
}

void CadetPatrol::nonCombatMissions(cadet::MissionRow& row) {
  if (row.level != kCargoLevel) return;
  cadet::PlayerFields& fields = fieldsOf(player);
  if (fields.get_cargo_message_sent || !availableForComms(player)) return;
  struct Offer {
    Entity station;
    std::string good;
  };
  std::vector<Offer> offers;
  for (const Entity& station : inner_stations) {
    if (!station.isValid() || station.isEnemy(player) || station.isFriendly(player)) continue;
    const CommsData* data = station.get<CommsData>();
    if (!data) continue;
    for (const auto& [good, stock] : data->goods) {
      if (good == "food" || good == "medicine" || good == "luxury" || !(stock.quantity > 0)) continue;
      offers.push_back({station, good});
    }
  }
  if (offers.empty()) {
    // Without a seller the request waits, and is tried again on every idle tick.
    if (!cargo_shortage_reported_) print("no qualifying goods on any neutral stations");
    cargo_shortage_reported_ = true;
    return;
  }
  const Offer offer = pickFrom(*this, offers);
  mission_cargo = offer.good;
  mission_station = offer.station;
  const auto& good_desc = comms_.config().good_desc;
  const auto name = good_desc ? good_desc->find(offer.good) : CommsLibrary::Map<std::string>::const_iterator{};
  const std::string shown = good_desc && name != good_desc->end() ? name->second : offer.good;
  homeStationHails(format(_(kGoal, "We need you to get %s for us. You can get it from %s in sector %s."), shown,
                          offer.station.getCallSign(), offer.station.getSectorName()));
  playVoice("SupplyRun");
  fields.get_cargo_message_sent = true;
  // The set-up in force, with what the library has learnt, now selling goods and maps.
  CommsConfig config = comms_.config();
  config.stations_sell_goods = true;
  config.stellar_cartography_button = true;
  comms_.configure(std::move(config));
}

void CadetPatrol::cleanUpMessages() {
  const double now = getScenarioTime();
  for (cadet::CleanUpMessage& message : clean_up_messages) {
    if (!(message.expire < now)) continue;
    if (player.isValid()) {
      player.removeCustom(message.msg);
      fieldsOf(player).console_messages.erase(message.msg);
    }
    message = std::move(clean_up_messages.back());
    clean_up_messages.pop_back();
    return;
  }
}

}  // namespace tarnholm
