#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <string>

#include "core/math_types.h"
#include "libs/utils.h"
#include "scenarios/scenario_05_beacon/beacon_of_light.h"

namespace tarnholm {

namespace {

constexpr std::string_view kIncCall = "incCall";
constexpr Vec2 kLifePodDrop{3750, 31250};  // where RT-4 started
constexpr double kPodAir = 300;            // seconds the diplomat survives in the pod

constexpr std::string_view kPodLaunched =
    "RT-4 was destroyed, but not before it launched an escape pod. We are picking up life signs from it.\n\n"
    "Retrieve the pod to find out whether J.J. Johnson survived: his death would be a great blow to the peace "
    "negotiations.";
constexpr std::string_view kTransportLost = "What the hell? I told you NOT to destroy the transport.";
constexpr std::string_view kRefitted = "We have refitted your nukes and EMPs.";

// The ambush around the player ship, by offsets from its position.
struct AmbushShip {
  std::string_view template_name;
  Vec2 offset;
};
constexpr Vec2 kJammerOffset{-2008, 2711};
constexpr AmbushShip kAmbush[] = {
    {"Starhammer II", {-1667, 2611}}, {"Nirvana R5", {-736, 2875}}, {"Nirvana R5", {-2542, 2208}}};
constexpr double kAmbushRotation = -80;

constexpr int kConvoySize = 5;
constexpr Vec2 kConvoyArea{50000, -30000};  // plus up to 10000 either way on each axis
constexpr double kConvoySpread = 10000;

struct Reinforcement {
  std::string_view template_name;
  Vec2 position;
  bool attacks_player;  // else defends Omega
};
constexpr Reinforcement kOmegaReinforcement[] = {
    {"Phobos T3", {-44000, -14000}, false},
    {"Nirvana R5", {-47000, -14000}, false},
    {"Piranha F12", {-44500, -15000}, false},
    {"Ranus U", {-43000, -9000}, true},
};

std::string joined(std::string first, const std::string& second) { return first + " " + second; }

bool allGone(std::span<const Entity> ships) {
  return std::none_of(ships.begin(), ships.end(), [](const Entity& ship) { return ship.isValid(); });
}

}  // namespace

void BeaconOfLight::send(Entity sender, std::string_view text) { sender.sendCommsMessage(player, _(kIncCall, text)); }

// ---- the diplomat -------------------------------------------------------------------------------

void BeaconOfLight::missionStartState(double) {
  // A transport destroyed before the crew found it counts as found: the next link drops its pod.
  if (transport_RT4.isValid() && distance(player, transport_RT4) >= 5000) return;
  for (const Entity& guard : rt4_guards) guard.orderRoaming();
  mission_state = &BeaconOfLight::missionRT4UnderAttack;
}

void BeaconOfLight::missionRT4UnderAttack(double) {
  if (!transport_RT4.isValid()) {
    research_station.sendCommsMessage(
        player, joined(_(kIncCall, kPodLaunched), _(kIncCall, "And destroy those Dizede scum while you are at it!")));
  } else if (allGone(rt4_guards)) {
    send(research_station, kPodLaunched);
    transport_RT4.destroy();
  } else {
    return;
  }
  dropLifePod();
  transport_RT4_drop_time = 0;
  mission_state = &BeaconOfLight::missionRT4EscapeDropped;
}

void BeaconOfLight::dropLifePod() {
  life_pod = SupplyDrop().setFaction("Diver Uvud").setPosition(kLifePodDrop.x, kLifePodDrop.y);
  life_pod.setDescriptions(_("scienceDescription-lifepod", "Life Pod"),
                           _("scienceDescription-lifepod", "J. J. Johnson in Life Pod"));
  life_pod.setScanningParameters(1, 1);
}

void BeaconOfLight::missionRT4EscapeDropped(double delta) {
  transport_RT4_drop_time += delta;
  if (life_pod.isValid()) return;
  if (transport_RT4_drop_time > kPodAir) {
    send(research_station,
         "J.J. Johnson has suffocated in the pod. This is a great loss for peace.\n\n"
         "Bring his body back to Research-1, where you will be given his mission.");
    jjj_alive = false;
    mission_state = &BeaconOfLight::missionRT4Died;
  } else {
    send(research_station, "The diplomat is safely aboard. Deliver him to Orion-5 in sector G3 by docking there.");
    jjj_alive = true;
    mission_state = &BeaconOfLight::missionRT4PickedUp;
  }
}

void BeaconOfLight::missionRT4Died(double) {
  if (!player.isDocked(research_station)) return;
  send(research_station,
       "J.J. Johnson transmitted his mission details to Orion-5 before he passed away. Head to Orion-5 in sector G3 "
       "for details.");
  mission_state = &BeaconOfLight::missionRT4PickedUp;
}

// ---- the criminals ------------------------------------------------------------------------------

void BeaconOfLight::missionRT4PickedUp(double) {
  if (!player.isDocked(orion_station)) return;
  const std::string opening =
      jjj_alive ? _(kIncCall, "J.J. Johnson thanks you for rescuing him and tells you about his mission.")
                : _(kIncCall, "J.J. Johnson's message toward Orion-5 is clear:");
  orion_station.sendCommsMessage(
      player,
      opening + "\n\n" +
          _(kIncCall,
            "He has come back from Refugee-X, a neutral station that takes in anyone, whatever their history. Dizede "
            "ships have attacked it lately, and criminals living there offer to give themselves up in exchange for "
            "better protection of the station.\n\n"
            "We accept the trade. Fetch the criminals at Refugee-X in sector D5. To show our peaceful intent your "
            "ship has been stripped of its nukes and EMPs; you get them back once you deliver the criminals."));
  BeaconShipFields& fields = *player.getOrCreate<BeaconShipFields>();
  fields.old_nuke_max = player.getWeaponStorageMax("Nuke");
  fields.old_emp_max = player.getWeaponStorageMax("EMP");
  player.setWeaponStorage("Nuke", 0).setWeaponStorage("EMP", 0);
  player.setWeaponStorageMax("Nuke", 0).setWeaponStorageMax("EMP", 0);
  mission_state = &BeaconOfLight::missionRetrieveCriminals;
}

void BeaconOfLight::missionRetrieveCriminals(double) {
  if (!player.isDocked(refugee_station)) return;
  send(refugee_station,
       "Two criminals are brought aboard, cuffed and unhappy: a one-eyed human pirate with many battles behind him, "
       "and a Dizede that hisses what may be a curse in its own language.\n\n"
       "One wonders how voluntary this exchange really is. Take them back to Orion-5.");
  mission_state = &BeaconOfLight::missionWaitForAmbush;
}

void BeaconOfLight::missionWaitForAmbush(double) {
  if (distance(player, orion_station) >= 50000) return;
  createAmbush();
  ambush_ships[0].sendCommsMessage(
      player, joined(_(kIncCall, "Sllaaami graa kully fartsy!"),
                     _(kIncCall, "(Translated: We want you dead, and your death will be great fun for us.)")));
  mission_state = &BeaconOfLight::missionAmbushed;
}

void BeaconOfLight::createAmbush() {
  const Vec2 at = player.getPosition().value_or(Vec2{});
  WarpJammer()
      .setFaction("Dizede")
      .setPosition(at.x + kJammerOffset.x, at.y + kJammerOffset.y)
      .setDescriptions(_("scienceDescription-artifact", "High powered field generator"),
                       _("scienceDescription-artifact", "Warp/Jump Jammer. Radius visible if jammer visible"))
      .setScanningParameters(1, 1);
  for (std::size_t i = 0; i < ambush_ships.size(); ++i) {
    const AmbushShip& a = kAmbush[i];
    ambush_ships[i] = CpuShip()
                          .setTemplate(a.template_name)
                          .setFaction("Dizede")
                          .setPosition(at.x + a.offset.x, at.y + a.offset.y)
                          .setScanned(true)
                          .setRotation(kAmbushRotation)
                          .orderAttack(player);
  }
}

void BeaconOfLight::missionAmbushed(double) {
  if (!player.isDocked(orion_station)) return;
  bool refitted = false;
  if (BeaconShipFields* fields = player.get<BeaconShipFields>(); fields && fields->old_nuke_max) {
    const int nukes = *fields->old_nuke_max;
    const int emps = fields->old_emp_max;
    fields->old_nuke_max.reset();
    player.setWeaponStorageMax("Nuke", nukes).setWeaponStorageMax("EMP", emps);
    player.setWeaponStorage("Nuke", nukes).setWeaponStorage("EMP", emps);
    refitted = true;
  }
  if (!allGone(ambush_ships)) {
    if (refitted) {
      orion_station.sendCommsMessage(player, joined(_(kIncCall, kRefitted), _(kIncCall, "Now to get those Dizede!")));
    }
    return;
  }
  std::string text =
      _(kIncCall,
        "Good work dealing with the Dizede. The criminals are in custody, and a protection detail is on its way to "
        "Refugee-X.\n\n"
        "Interrogation revealed that a Dizede death squad hides in one of the ships of the next transport convoy "
        "towards Research-1, coming in from sector D7. Seek them out and scan the ships to find the Dizede "
        "transport.");
  if (refitted) {
    text =
        joined(joined(text, _(kIncCall, kRefitted)), _(kIncCall, "Awesome job taking out the Dizede without those."));
  }
  orion_station.sendCommsMessage(player, text);
  sendConvoy();
  mission_state = &BeaconOfLight::missionGotoTransport;
}

void BeaconOfLight::sendConvoy() {
  const Vec2 refuge = refugee_station.getPosition().value_or(Vec2{});
  CpuShip()
      .setTemplate("Phobos T3")
      .setFaction("Diver Uvud")
      .setPosition(refuge.x - 1000, refuge.y - 1000)
      .setCommsScript("")
      .orderDefendTarget(refugee_station);
  CpuShip()
      .setTemplate("Nirvana R5")
      .setFaction("Diver Uvud")
      .setPosition(refuge.x + 1000, refuge.y + 1000)
      .setCommsScript("")
      .orderDefendTarget(refugee_station);
  const auto freighter = [this](std::string_view faction) {
    const double x = kConvoyArea.x + random(-kConvoySpread, kConvoySpread);
    const double y = kConvoyArea.y + random(-kConvoySpread, kConvoySpread);
    return CpuShip().setTemplate("Personnel Freighter 2").setFaction(faction).setPosition(x, y);
  };
  transports.clear();
  for (int i = 0; i < kConvoySize; ++i) transports.push_back(freighter("Independent"));
  dizede_transport = freighter("Dizede");
}

// ---- the convoy ---------------------------------------------------------------------------------

void BeaconOfLight::missionGotoTransport(double) {
  // A freighter destroyed before it was reached counts as reached: the next link then fails.
  if (dizede_transport.isValid() && distance(player, dizede_transport) >= 30000) return;
  send(orion_station,
       "Scan the transports to identify the Dizede one. Once you have identified it, do NOT destroy it: target its "
       "impulse engines with your beam weapons to halt it.");
  for (const Entity& transport : transports) transport.orderDock(research_station);
  dizede_transport.orderDock(research_station);
  mission_state = &BeaconOfLight::missionIdentifyTransport;
}

void BeaconOfLight::transportLost() {
  if (!transport_lost_reported_) send(orion_station, kTransportLost);
  transport_lost_reported_ = true;
  victory("Dizede");
}

void BeaconOfLight::missionIdentifyTransport(double) {
  if (!dizede_transport.isValid()) {
    transportLost();
  } else if (dizede_transport.isFriendOrFoeIdentifiedBy(player)) {
    send(orion_station, "Transport identified. Take out their impulse engines so we can capture it.");
    mission_state = &BeaconOfLight::missionStopTransport;
  }
}

void BeaconOfLight::missionStopTransport(double) {
  if (!dizede_transport.isValid()) {
    transportLost();
    return;
  }
  if (dizede_transport.getSystemHealth("impulse") > 0.0) return;
  send(orion_station,
       "The transport is disabled. A recovery team is on its way.\n\n"
       "Defend the transport until it arrives: the Dizede will likely destroy it rather than let it be taken.");
  captureTransport();
  mission_timer = 40;
  mission_state = &BeaconOfLight::missionTransportWaitForRecovery;
}

void BeaconOfLight::captureTransport() {
  dizede_transport.setFaction("Independent").orderIdle();
  dizede_transport.setCallSign(dizede_transport.getCallSign() + "-CAP");
  dizede_transport.setImpulseMaxSpeed(70).setJumpDrive(true);
  const Vec2 at = dizede_transport.getPosition().value_or(Vec2{});
  const double dx = random(8000, 10000);
  const double dy = random(8000, 10000);
  recovery_team = CpuShip()
                      .setTemplate("Flavia")
                      .setFaction("Diver Uvud")
                      .setCallSign("RTRV")
                      .setScanned(true)
                      .setCommsScript("")
                      .setPosition(at.x - dx, at.y + dy)
                      .orderFlyTowardsBlind(at.x, at.y);
}

void BeaconOfLight::missionTransportWaitForRecovery(double delta) {
  if (!dizede_transport.isValid()) {
    transportLost();
    return;
  }
  mission_timer -= delta;
  if (mission_timer < 0) spawnWave();
  if (distance(recovery_team, dizede_transport) >= 1000) return;
  send(recovery_team,
       "We have captured the Dizede transport and are taking it back to Orion-5. Head to Orion-5 for your "
       "debriefing.");
  dizede_transport.orderDock(orion_station);
  recovery_team.orderDock(orion_station);
  mission_state = &BeaconOfLight::missionTransportDone;
}

void BeaconOfLight::spawnWave() {
  mission_timer = random(90, 120);
  if (!wait_enemy_count) wait_enemy_count = 1;
  const Vec2 at = dizede_transport.getPosition().value_or(Vec2{});
  for (int i = 0; i < *wait_enemy_count; ++i) {
    const Entity ship = CpuShip().setTemplate("MT52 Hornet").setFaction("Dizede");
    const double d = random(8000, 12000);
    const double a = random(0, 360) * std::numbers::pi / 180.0;
    ship.setPosition(at.x + std::cos(a) * d, at.y + std::sin(a) * d).orderAttack(player);
  }
  ++*wait_enemy_count;
}

// ---- the assault --------------------------------------------------------------------------------

void BeaconOfLight::missionTransportDone(double) {
  if (!player.isDocked(orion_station)) return;
  send(orion_station,
       "Thanks to the Dizede death squad you captured, we know where the Dizede base is.\n\n"
       "Lead the assault on it in sector E2, and expect heavy resistance.");
  reinforceOmega();
  mission_state = nullptr;
}

void BeaconOfLight::reinforceOmega() {
  for (const Reinforcement& r : kOmegaReinforcement) {
    const Entity ship =
        CpuShip().setTemplate(r.template_name).setFaction("Dizede").setPosition(r.position.x, r.position.y);
    if (r.attacks_player) {
      ship.orderAttack(player);
    } else {
      ship.orderDefendTarget(omega_station);
    }
  }
}

}  // namespace tarnholm
