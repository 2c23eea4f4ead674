#include "scenarios/scenario_34_cadet/cadet_patrol.h"

#include <cmath>

#include "host/components/ship.h"
#include "host/format.h"
#include "host/script_storage.h"
#include "libs/comms_data.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kIncomingCall = "centralcommandGoal-incCall";
constexpr double kNormalLongRangeRadar = 20000;
constexpr int kMaxRepeatLoop = 50;

}  // namespace

CadetPatrol::CadetPatrol(Host& host)
    : Scenario(host),
      comms_(*this, mission),
      placement_(*this, mission),
      call_signs_(*this, mission),
      variants_(*this, mission),
      spawn_ships_(*this, mission) {
  // Kinds are told by components, visual asteroids counted; the mission's freighter cargo serves
  // the library's callers too.
  comms_.configure({
      .ECS = true,
      .visual_asteroids_count = true,
      .scenarioMissionsUndocked = [this] { scenarioMissionsUndocked(); },
      .scenarioMissions = [this] { return scenarioMissions(); },
      .goodsOnShip = [this](Entity ship, CommsData& record) { goodsOnShip(ship, &record); },
  });
}

void CadetPatrol::init() {
  print(format("    ----    Scenario: Cadet Patrol    ----    Version %s    ----    Tested with TH version %s    ----",
               scenario_version, th_version));
  store_cadet = unStringStore();
  setConstants();
  setGlobals();
  mission.mainGMButtons = [this] { mainGMButtons(); };
  mainGMButtons();

  player = PlayerSpaceship().setTemplate("Phobos M3P").setTypeName("Phobos M5P");
  allowNewPlayerShips(false);
  if (const auto* port = player.get<DockingPort>()) template_port_ = *port;
  player.setPosition(player_spawn_x, player_spawn_y)
      .setCanCombatManeuver(false)
      .setCanHack(false)
      .setCanSelfDestruct(false)
      .setCanLaunchProbe(false)
      .setCanDock(false)
      .setLongRangeRadarRange(kNormalLongRangeRadar)
      .setWeaponStorageMax("Nuke", 0)
      .setWeaponStorage("Nuke", 0)
      .setWeaponStorageMax("EMP", 0)
      .setWeaponStorage("EMP", 0)
      .setWeaponTubeCount(4)
      .setWeaponTubeDirection(0, 5)
      .setWeaponTubeExclusiveFor(0, "HVLI")
      .weaponTubeAllowMissle(0, "Homing")
      .setWeaponTubeDirection(1, -5)
      .setWeaponTubeExclusiveFor(1, "HVLI")
      .weaponTubeAllowMissle(1, "Homing")
      .setWeaponTubeDirection(2, 0)
      .setWeaponTubeExclusiveFor(2, "HVLI")
      .setTubeSize(2, "small")
      .setWeaponTubeDirection(3, 180)
      .setWeaponTubeExclusiveFor(3, "Mine");
  player.getOrCreate<PlayerShipFields>()->normal_long_range_radar = kNormalLongRangeRadar;

  missions.assign(cadet::missionRows().begin(), cadet::missionRows().end());
  constructEnvironment();
}

void CadetPatrol::setConstants() {
  const double center_dx = random(-15000, 15000);
  center_x = 130000 + center_dx;
  const double center_dy = random(-15000, 15000);
  center_y = 130000 + center_dy;
  const double spawn_angle = random(0, 360);
  const double spawn_distance = random(2500, 4000);
  const Vec2 spawn = Vec2{center_x, center_y} + vectorFromAngle(spawn_angle, spawn_distance);
  player_spawn_x = spawn.x;
  player_spawn_y = spawn.y;
  mission.max_repeat_loop = kMaxRepeatLoop;
  // The library's goods lists and display names serve freighters and stations alike.
  comms_.initializeCommonGoods();
  mission.max_repeat_loop = kMaxRepeatLoop;
  comms_.initializeGoodDescription();
}

void CadetPatrol::setGlobals() {
  player_ship_names_for = shipNamePool(cadet::playerShipNames());
  for (const cadet::WarpJammerLetter& letter : cadet::warpJammerLetters()) {
    warp_jammer_info[std::string(letter.faction)] = {letter.id, 0};
  }
  star_names.assign(cadet::starNames().begin(), cadet::starNames().end());
}

void CadetPatrol::mainGMButtons() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "+Spawn Ship(s)"), [this] { spawn_ships_.spawnGMShips(); });
  if (store_cadet.empty()) return;
  addGMFunction(_("buttonGM", "Stored ships"), [this] {
    std::string out = _("msgGM", "These are the ships encrypted in storage:");
    for (const auto& [key, saved] : store_cadet) {
      out = format(_("msgGM", "%s\nKey:%s Name:%s Level:%s"), out, key, saved.name, saved.level);
    }
    addGMMessage(out);
  });
  addGMFunction(_("buttonGM", "Delete storage"), [this] {
    ScriptStorage& store = getScriptStorage();
    std::string out = _("msgGM", "Deleted these encrypted ships:");
    int slot = 1;
    for (const auto& [key, saved] : store_cadet) {
      store.set(format("%s-%s-name", store_name, key), "");
      store.set(format("%s-%s-level", store_name, key), "");
      store.set(format("%i", slot), "");
      ++slot;
      out = format(_("msgGM", "%s\n%s"), out, key);
    }
    store_cadet.clear();
    addGMMessage(out);
    mainGMButtons();
  });
}

bool CadetPatrol::isObjectType(Entity obj, std::string_view kind) const { return comms_.isObjectType(obj, kind); }

cadet::PlayerFields& CadetPatrol::fieldsOf(Entity ship) { return *ship.getOrCreate<cadet::PlayerFields>(); }

void CadetPatrol::homeStationHails(const std::string& text) { home_station.sendCommsMessage(player, text); }

void CadetPatrol::update(double delta) {
  if (delta == 0) return;
  if (player.isValid()) crewWork();
  if (home_station.isValid()) {
    const auto* turning = home_station.get<cadet::StationFields>();
    if (turning && turning->defensive_rotation) {
      home_station.setRotation(std::fmod(home_station.getRotation().value_or(0) + 0.1, 360));
    }
  } else {
    globalMessage(_("msgMainscreen", "Your home station has been destroyed"));
    victory("Radadir");
  }
  if (!nemesis_station.isValid()) {
    globalMessage(_("msgMainscreen", "You have destroyed the Radadir primary military station"));
    victory("Diver Uvud");
  }
  if (player.isValid()) updatePlayerLongRangeSensors(delta, player);
  maintainTransports();
  buildDefensePlatforms();
  cleanUpMessages();
  handleVoiceQueue();
}

void CadetPatrol::crewWork() {
  cadet::PlayerFields& fields = fieldsOf(player);
  if (!fields.opening_message_sent && availableForComms(player)) {
    const std::string home = home_station.getCallSign();
    homeStationHails(format(_(kIncomingCall,
                              "You have been assigned patrol duty to the region in and around %s. Request permission "
                              "to dock with %s and then dock with %s to get started. Redock with %s periodically to "
                              "get your next assignment from the dispatch office."),
                            home, home, home, home));
    playVoice("WelcomeToTiberius");
    fields.opening_message_sent = true;
  }
  if (!fields.level) return;
  if (*fields.level <= missions.back().level) {
    for (cadet::MissionRow& row : missions) {
      if (row.level != *fields.level) continue;
      if (!row.enemy) {
        nonCombatMissions(row);
        continue;
      }
      missionAgainstEnemies(row);
      break;
    }
    return;
  }
  if (!fields.final_mission_message_sent && build_defense_platforms.empty() && availableForComms(player)) {
    homeStationHails(
        format(_(kIncomingCall,
                 "The Radadir finally communicated a formal declaration of war against the Diver Uvud. Your task is no "
                 "longer a simple patrol mission. Your task is to destroy their primary military station %s located "
                 "in sector %s while at the same time protect %s in sector %s. Good luck."),
               nemesis_station.getCallSign(), nemesis_station.getSectorName(), home_station.getCallSign(),
               home_station.getSectorName()));
    playVoice("WarWithTheRadadir");
    fields.final_mission_message_sent = true;
  }
  formalWar();
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(CadetPatrol)
