// The plot: a state machine over `main_mission`. Each test names its state, so that a transition
// lets the tests of the states after it fire in the same tick, and never those before it.
#include <algorithm>

#include "scenarios/scenario_07_gftp/ghost_from_the_past.h"
#include "scenarios/scenario_07_gftp/world.h"

namespace tarnholm {

namespace {

constexpr std::string_view kIncoming = "incCall";
constexpr std::string_view kMainScreen = "msgMainscreen";
constexpr std::string_view kStationDescription = "scienceDescription-station";

constexpr Vec2 kBlackSiteApproach{-45000, -14800};
constexpr Vec2 kNavyRendezvous{35000, 43000};
constexpr Vec2 kShivaDestination{-44600, -13800};

}  // namespace

void GhostFromThePast::update(double delta) {
  if (ended_) return;
  mission_timer += delta;
  if (defeated()) {
    victory("Ghosts");
    return;
  }
  commonStates();
  if (hacked == 0) savedStates();
  if (hacked == 1) takenOverStates();
  endings();
}

bool GhostFromThePast::defeated() const {
  return (!black_site.isValid() && hacked != 1) || !dunmarrow.isValid() || !player.isValid();
}

bool GhostFromThePast::waited(Entity sender, std::string_view text) const {
  return sender.sendCommsMessageNoLog(player, _(kIncoming, text));
}

void GhostFromThePast::logged(Entity sender, std::string_view text) const {
  sender.sendCommsMessage(player, _(kIncoming, text));
}

// ---- states 1 to 6, the same in both branches ---------------------------------------------------

void GhostFromThePast::commonStates() {
  if (main_mission == 1 && mission_timer > 480 &&
      waited(dunmarrow,
             "Central Command to all Diver Uvud ships near the Dunmarrow Mining Complex: Vedodoza reinforcements "
             "are on their way. Your priority is to engage their carrier. Use extreme caution.")) {
    for (const ShipRow& row : kZinGroup) ship(row).orderRoaming();
    mission_timer = 0.0;
    main_mission = 2;
  }
  if (main_mission == 2 && mission_timer > 300 &&
      waited(black_site,
             "[Authenticated quantum-encrypted tachyon message] VORRIN STOP VEDODOZA ATTACK IS A DISTRACTION STOP "
             "DUNMARROW NOT TRUE TARGET STOP CEASE CURRENT OPERATIONS AND PROCEED TO SECTOR E2 IMMEDIATELY STOP "
             "URGENCY AND DISCRETION ARE KEY STOP")) {
    main_mission = 3;
  }
  if (main_mission == 3 && distance(player, black_site) < 12000 &&
      waited(black_site,
             "Dispatch relay of Black Site #114 calling Vorrin. We are under heavy assault by part of the main "
             "Vedodoza fleet. Our location is need-to-know: you did not see us here.")) {
    black_site.setFaction("Diver Uvud");
    for (std::size_t i = 0; i < defenders.size(); ++i) {
      defenders[i] = ship(kSiteDefenders[i]).orderDefendTarget(black_site).setScanned(true);
    }
    for (const ShipRow& row : kFlenGroup) ship(row).orderRoaming();
    mission_timer = 0.0;
    main_mission = 4;
  }
  if (main_mission == 4 && mission_timer > 420 &&
      waited(black_site,
             "Emergency broadcast! The enemy is changing tactics: an unidentified high-velocity ship escorted by "
             "fighters has overridden our internal security and will try to dock with us. Intercept it at once!")) {
    ghost_hacker = spawnHacker()
                       .setFaction("Ghosts")
                       .setCallSign("???")
                       .setPosition(-60000, -14000)
                       .orderFlyTowardsBlind(kBlackSiteApproach.x, kBlackSiteApproach.y);
    for (const ShipRow& row : kSlanGroup) ship(row).orderFlyTowards(kBlackSiteApproach.x, kBlackSiteApproach.y);
    hacker_board = 0;
    main_mission = 5;
  }
  if (main_mission == 5 && !ghost_hacker.isValid()) {
    logged(black_site,
           "The dispatcher lowers the alarm... but sparks fly on your command deck: the unidentified ship fired its "
           "payload before it went down. Engineering confined the damage to the lower decks, but most other ships "
           "around the site have gone offline, and some are drifting off course.");
    mission_timer = 0.0;
    hacked = 0;
    main_mission = 6;
  }
  if (main_mission == 5 && ghost_hacker.isValid() && distance(ghost_hacker, black_site) < 2000 && hacker_board == 0) {
    logged(black_site, "The unidentified ship is preparing to board us! Take it out, now!");
    ghost_hacker.orderDock(black_site);
    hacker_board = 1;
    mission_timer = 0.0;
  }
  if (main_mission == 5 && hacker_board == 1 && mission_timer > 20) {
    logged(black_site,
           "A loud bang, and sparks on your command deck. The station and all the other ships go offline, and a "
           "crudely synthesised voice comes over the channel: \"I AM WHOLE NOW.\"");
    black_site.setFaction("Ghosts");
    hacked = 1;
    mission_timer = 0.0;
    main_mission = 6;
  }
}

void GhostFromThePast::hackDefenders(bool patchable) {
  for (const Entity& defender : defenders) {
    if (!defender.isValid()) continue;
    defender.setFaction("Ghosts").setScanned(false);
    if (patchable) {
      defender.setCommsFunction([this](Entity source, Entity target) { commsHackedShip(source, target); });
    } else {
      defender.setCommsScript("");
    }
  }
}

// ---- states 6 to 12 with the black site saved ---------------------------------------------------

void GhostFromThePast::savedStates() {
  if (main_mission == 6 && mission_timer > 30) {
    logged(black_site,
           "Engineering has identified the payload: a mass hacking device that turned our ships against us. Their "
           "relays are down, but a near-field injection can regain control. Get near each infected ship and find a "
           "back door using the frequency LEAST absorbed by its shields, then deploy our patches.");
    hackDefenders(true);
    main_mission = 7;
  }
  const auto dealt_with = [](const Entity& defender) {
    return !defender.isValid() || defender.getFaction() == "Diver Uvud";
  };
  if (main_mission == 7 && std::ranges::all_of(defenders, dealt_with) &&
      waited(black_site,
             "Phew, that takes care of it. Repair and reload on the house. We will call you once we understand what "
             "happened here.")) {
    mission_timer = 0.0;
    main_mission = 8;
  }
  if (main_mission == 8 && mission_timer > 120 &&
      waited(black_site,
             "Dispatcher to Vorrin: the attack was orchestrated by a rogue AI created at this facility, which escaped "
             "a few months ago. The mass-energy balance of the swarm's jump shows that a large structure jumped with "
             "it and joined no assault: it must be a command platform hidden in a nebula. Strike first: use the Nosy "
             "Sensing Array in sector F5 to locate it, then destroy it.")) {
    nsa.setCommsFunction([this](Entity source, Entity target) { commsNSA(source, target); });
    lightbringer.setCommsFunction([this](Entity source, Entity target) { commsLightbringer(source, target); });
    main_mission = 9;
  }
  if (main_mission == 9 && !lightbringer.isValid()) {
    logged(black_site, "That is a straightforward way to solve the problem. Use the NSA again to locate the carrier.");
    nsa.setDescription(_(kStationDescription, kSignalClear));
    main_mission = 10;
  }
  if (main_mission == 9 && player.getDescription() == _(kStationDescription, kDeviceInstalled) &&
      waited(lightbringer,
             "The Devudored thank you, humans. Your diligence does credit to your species. Both of us can now "
             "continue our purpose.")) {
    nsa.setDescription(_(kStationDescription, kSignalClear));
    main_mission = 10;
  }
  if (main_mission == 10 && nsa.getDescription() == _(kStationDescription, kLocated) &&
      waited(black_site,
             "Black ops officer to Vorrin: the command platform is confirmed in the nebula around sector H6. All Navy "
             "ships converge there. Probes launched near the nebula will help you see.")) {
    const auto navy = navyShips();
    for (std::size_t i = 0; i < navy.size(); ++i) {
      navy[i].orderFlyTowards(kNavyRendezvous.x + 1000.0 * static_cast<double>(i), kNavyRendezvous.y);
    }
    recovery_team = spawnHacker().setFaction("Diver Uvud").setCallSign("Recovery Team").setPosition(35500, 43000);
    recovery_team.setScanned(true);
    main_mission = 11;
  }
  if (main_mission == 11 && distance(player, swarm_command) < 7500) {
    logged(black_site,
           "Time to give the bots a taste of their own medicine. Escort the recovery team while it infiltrates the "
           "Swarm Command and extracts its information.");
    for (const Entity& drone : drones) drone.orderAttack(recovery_team);
    for (const Entity& navy : navyShips()) navy.orderDefendTarget(recovery_team);
    recovery_team.orderFlyTowardsBlind(kSwarmCommandStart.x, kSwarmCommandStart.y);
    main_mission = 12;
  }
  if (main_mission == 12 && recovery_team.isValid() && distance(recovery_team, swarm_command) < 2000) {
    logged(recovery_team, "We're in. Protect us while we take what we need inside.");
    mission_timer = 0.0;
    for (const ShipRow& row : kSwarmDefenders) ship(row).orderAttack(recovery_team);
    main_mission = 13;
  }
  if (main_mission == 12 && !recovery_team.isValid()) {
    tellRecoveryTeamLost();
    main_mission = 13;
  }
}

void GhostFromThePast::tellRecoveryTeamLost() {
  if (recovery_loss_told_) return;
  recovery_loss_told_ = true;
  logged(black_site, "Our extraction party is down! Bomb that gorram plaform!");
}

// ---- states 6 to 12 with the black site taken over ----------------------------------------------

void GhostFromThePast::takenOverStates() {
  if (main_mission == 6 && mission_timer > 30) {
    logged(dunmarrow,
           "Central Command relay: what?! Vorrin, fall back to Ferrin Gate at once; a security detail will extract "
           "your crew. Time to call in the big guns.");
    hackDefenders(false);
    main_mission = 7;
  }
  if (main_mission == 7 && distance(player, ferrin_gate) < 10000 &&
      waited(ferrin_gate,
             "Vorrin, we have you on sight. We are relieved that at least one ship was saved from the assault. Repair "
             "and reload while we inform Central Command; updates will follow.")) {
    mission_timer = 0.0;
    main_mission = 8;
  }
  if (main_mission == 8 && mission_timer > 120 &&
      waited(dunmarrow,
             "Central Command relay: this is very worrying. A rogue AI has taken over a Navy black ops site and every "
             "ship around it. HNS Shiva is being sent to destroy the site with nukes and will come out of its jump "
             "near the Nosy Sensing Array: secure the location and report. The other forces will strike the command "
             "platform before more reinforcements arrive.")) {
    for (const Entity& navy : navyShips()) navy.orderFlyTowards(kNavyRendezvous.x, kNavyRendezvous.y);
    main_mission = 9;
  }
  if (main_mission == 9 && distance(player, nsa) < 10000 &&
      waited(dunmarrow, "Central Command: bogeys are on their way to the NSA. Take care of them.")) {
    const auto at = nsa.getPosition().value_or(Vec2{5000, 5000});
    for (std::size_t i = 0; i < nsa_attackers.size(); ++i) {
      nsa_attackers[i] = ship(kNsaAttackers[i]).orderFlyTowards(at.x, at.y);
    }
    main_mission = 10;
  }
  if (main_mission == 10 && std::ranges::none_of(nsa_attackers, [](const Entity& e) { return e.isValid(); })) {
    shiva = spawnNuker()
                .setFaction("Diver Uvud")
                .setCallSign("HNS Shiva")
                .setPosition(2000, 2000)
                .orderFlyTowards(kShivaDestination.x, kShivaDestination.y)
                .setScanned(true);
    for (const ShipRow& row : kShivaEscorts) ship(row).orderDefendTarget(shiva).setScanned(true);
    logged(shiva, "HNS Shiva here, to clean up the mess. Escort us to the compromised site.");
    main_mission = 11;
  }
  if (main_mission == 11 && !black_site.isValid()) {
    logged(dunmarrow, "The fallen station is down. Vorrin, gather as soon as possible with the other ships in sector H6.");
    main_mission = 12;
  }
  if (main_mission == 12 && distance(player, swarm_command) < 10000) {
    logged(dunmarrow, "Okay, this is it. Launch the assault!");
    for (const Entity& navy : navyShips()) navy.orderFlyTowards(kSwarmCommandStart.x, kSwarmCommandStart.y);
    main_mission = 13;
  }
}

// ---- states 13 and 14 -----------------------------------------------------------------------------

void GhostFromThePast::endings() {
  if (hacked == 0 && main_mission == 13 && recovery_team.isValid() && mission_timer > 150) {
    logged(recovery_team, "All relevant data is collected, and we've extracted. You can destroy the carrier!");
    recovery_team.orderFlyTowards(0, 0);
    main_mission = 14;
  }
  if (hacked == 0 && main_mission == 13 && !swarm_command.isValid()) {
    return win("Even if the extraction party was sacrificed, the threat caused by the Swarm Command was still too "
               "great. Humanity is safe... but for how long?");
  }
  if (hacked == 0 && main_mission == 13 && !recovery_team.isValid()) tellRecoveryTeamLost();
  if (hacked == 1 && main_mission == 13 && !swarm_command.isValid()) {
    return win("The Swarm Command is down! Humanity is safe... for now.");
  }
  if (hacked == 0 && main_mission == 14 && !swarm_command.isValid()) {
    win("The Swarm Command is down! With the information extracted, the Navy is aware of the physical location of "
        "the rogue AI and can track it down. Congratulations!");
  }
}

void GhostFromThePast::win(std::string_view end_text) {
  globalMessage(_(kMainScreen, end_text));
  victory("Diver Uvud");
  ended_ = true;
}

}  // namespace tarnholm
