#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_06_edge/edge_of_space.h"

namespace tarnholm {

namespace {

constexpr std::string_view kCentralCommand = "centralcommand-incCall";
constexpr std::string_view kEndline = "RadadirEndline-incCall";
constexpr std::string_view kMidline = "RadadirMline-incCall";
constexpr std::string_view kTechnicalOfficer = "technicalofficer-incCall";
constexpr std::string_view kCorvane = "Corvane-incCall";
constexpr std::string_view kHuman = "human-incCall";
constexpr std::string_view kMainScreen = "msgMainscreen";

bool allGone(std::initializer_list<Entity> ships) {
  for (const Entity& ship : ships) {
    if (ship.isValid()) return false;
  }
  return true;
}

void roam(std::initializer_list<Entity> ships) {
  for (const Entity& ship : ships) ship.orderRoaming();
}

struct FinalBattleRow {
  bool radadir;  // else Diver Uvud
  std::string_view template_name;
  std::string_view call_sign;
  Vec2 position;
};

// Beyond the wormhole, in the order they are created: the fourteen Radadir ships first.
constexpr FinalBattleRow kFinalBattle[] = {
    {true, "Phobos T3", "BR21", {-50654, 32238}},    {true, "Phobos T3", "UT64", {-48368, 27476}},
    {true, "Phobos T3", "NC13", {-34082, 40047}},    {true, "MT52 Hornet", "CV45", {-59606, 18904}},
    {true, "MT52 Hornet", "TI25", {-43796, 43857}},  {true, "MT52 Hornet", "IN16", {-43796, 52428}},
    {true, "Piranha F12", "VA27", {-58082, 31285}},  {true, "Piranha F12", "CN78", {-26082, 22333}},
    {true, "Atlantis X23", "AL92", {-42273, 12238}}, {true, "Starhammer II", "OH30", {-26844, 48809}},
    {true, "MT52 Hornet", "SS11", {-45320, 9381}},   {true, "MT52 Hornet", "CS61", {-40558, 8809}},
    {true, "MT52 Hornet", "JL33", {-27796, 52428}},  {true, "MT52 Hornet", "SQ50", {-24368, 46143}},
    {false, "MT52 Hornet", "BN53", {-40654, 47095}}, {false, "MT52 Hornet", "VK68", {-37796, 56619}},
    {false, "MT52 Hornet", "XD37", {-29987, 55476}}, {false, "MT52 Hornet", "CC31", {-45796, 26143}},
    {false, "MT52 Hornet", "CM29", {-51892, 24047}}, {false, "MT52 Hornet", "SO40", {-2939, 40619}},
    {false, "MT52 Hornet", "VS41", {2966, 45000}},   {false, "Phobos T3", "CI44", {-10368, 13571}},
    {false, "Phobos T3", "NI15", {-10368, 50143}},
};

}  // namespace

// ---- the state ----------------------------------------------------------------------------------

int EdgeOfSpace::missionState() const {
  const auto* field = Central_Command.get<EdgeMissionField>();
  return field ? field->mission_state : 0;
}

void EdgeOfSpace::setMissionState(int state) {
  if (auto* field = Central_Command.getOrCreate<EdgeMissionField>()) field->mission_state = state;
}

void EdgeOfSpace::send(Entity sender, std::string_view context, std::string_view text) {
  sender.sendCommsMessage(Player, _(context, text));
}

std::array<Entity, 3> EdgeOfSpace::escorts() const { return {Human_m1, Human_m2, Human_m3}; }

void EdgeOfSpace::escortsHome() {
  const std::array<Entity, 3> ships = escorts();
  for (std::size_t i = 0; i < ships.size(); ++i) ships[i].orderDefendLocation(kEscortPosts[i].x, kEscortPosts[i].y);
}

// ---- the tick -----------------------------------------------------------------------------------

void EdgeOfSpace::update(double delta) {
  for (const Entity& vital : {Player, Central_Command, EOS_Station, Science_Corvane}) {
    if (!vital.isValid()) victory("Radadir");
  }
  if (missionState() == 1) stateTravelToScope();
  inspection_progress += delta;

  using Block = void (EdgeOfSpace::*)();
  static constexpr Block kBlocks[] = {
      &EdgeOfSpace::stateInspection,    &EdgeOfSpace::stateTravelToCorvane, &EdgeOfSpace::stateDefendCorvane,
      &EdgeOfSpace::stateDockAtCorvane, &EdgeOfSpace::stateDefendScope,     &EdgeOfSpace::stateAttackEndline,
      &EdgeOfSpace::stateClearMidline,  &EdgeOfSpace::stateRefit,           &EdgeOfSpace::stateFindWormhole,
      &EdgeOfSpace::stateFinalBattle,
  };
  // Blocks of states 2 to 11; each reads the state as the blocks before it left it.
  int state = 2;
  for (const Block block : kBlocks) {
    if (missionState() == state) (this->*block)();
    ++state;
  }
}

void EdgeOfSpace::warTest() {
  if (Radadir_Eline.isValid()) return;
  // Once: repeated on every tick it would flood the ship's log; the victory call repeats.
  if (!war_message_sent_) send(Central_Command, kCentralCommand, "Apollo, you've incited a war! What a disaster...");
  war_message_sent_ = true;
  victory("Radadir");
}

void EdgeOfSpace::stateTravelToScope() {
  warTest();
  if (distance(Player, Radadir_Eline) < 10000 && !radadir_warning) {
    send(Radadir_Eline, kEndline,
         "Attention, Diver Uvud cruiser! Are you encroaching on Radadir space?\n\n"
         "Come any nearer to the Endline territory and we will take it as an act of hostility. Our indestructible "
         "fleet will make short work of your little ship.");
    radadir_warning = true;
  }
  if (distance(Player, Radadir_Eline) < 40000 && !command_warning) {
    send(Central_Command, kCentralCommand,
         "The Radadir's Endline station is near our E.O.S. scope.\n\nDo not confront them; we're not trying to start "
         "a war.");
    command_warning = true;
  }
  if (distance(Player, EOS_Station) < 5000 && command_warning && !radadir_threat) {
    send(Radadir_Eline, kEndline,
         "Diver Uvud vessel, we have noted your expansion toward the Endline territory.\n\n"
         "The slightest act of aggression will be met by purging every human ship and station from our sector. Do "
         "what maintenance you must, but know that we consider your telescope station a potential threat.");
    setMissionState(2);
    radadir_threat = true;
  }
}

void EdgeOfSpace::stateInspection() {
  const bool at_scope = Player.isDocked(EOS_Station);
  if (at_scope && !inspection_init) {
    globalMessage(_(kMainScreen, "Away Team in transit."));
    send(Technical_Officer, kTechnicalOfficer,
         "We're beginning our inspection of the E.O.S. scope facility.\n\nThis shouldn't take long.");
    inspection_init = true;
    inspection_progress = 0.0;
  }
  if (at_scope && inspection_init && inspection_progress > 30 && !tech_databanks) {
    send(Technical_Officer, kTechnicalOfficer,
         "It looks like the databanks are still in good working order.\n\nWe'll retrieve what we can.");
    tech_databanks = true;
  }
  if (inspection_init && !inspection_complete && inspection_progress > 50 && !at_scope && !tech_stranded) {
    send(Technical_Officer, kTechnicalOfficer,
         "Is something wrong Apollo? We're still in the facility.\n\nPlease dock so we can come aboard.");
    tech_stranded = true;
  }
  if (at_scope && inspection_init && !inspection_complete && inspection_progress > 50) {
    globalMessage(_(kMainScreen, "Away Team have returned."));
    send(Technical_Officer, kTechnicalOfficer,
         "Our inspection of the E.O.S. scope facility is complete.\n\n"
         "We retrieved much of the data recorded over the past few days, though a proper analysis will need an "
         "expert. Hurry back to Central Command with it so that the work can begin.");
    inspection_complete = true;
  }
  warTest();
  if (Player.isDocked(Central_Command)) {
    Central_Command.sendCommsMessage(
        Player, format(_(kCentralCommand,
                         "The damage to the E.O.S. scope seems to have been mechanical, but the surveillance data "
                         "you brought back shows Radadir ships in the area. It may have been sabotage.\n\n"
                         "Rendezvous with the science station Corvane in sector %s. We have contracted this "
                         "Devudored station to interpret and analyse the data of our scope stations."),
                       Science_Corvane.getSectorName()));
    setMissionState(3);
  }
}

void EdgeOfSpace::stateTravelToCorvane() {
  warTest();
  if (distance(Player, Science_Corvane) < 30000) {
    send(Science_Corvane, kCorvane,
         "This is Corvane station. Radadir ships are in our vicinity, and they seem to intend an attack!\n\n"
         "You are the only battle-ready ship near our sector. Please help us!");
    roam({radadir_g1, radadir_g2, radadir_g3});
    setMissionState(4);
  }
}

void EdgeOfSpace::stateDefendCorvane() {
  warTest();
  if (allGone({radadir_g1, radadir_g2, radadir_g3})) {
    send(Science_Corvane, kCorvane,
         "We do not know why the Radadir attacked us. We had just received word that you were on your way with "
         "data from the edge-of-space telescope when they began interrupting our transmissions.\n\n"
         "Thank you for defending us. Please dock, so that we can analyse the data.");
    setMissionState(5);
  }
}

void EdgeOfSpace::stateDockAtCorvane() {
  if (!Player.isDocked(Science_Corvane)) return;
  Central_Command.sendCommsMessage(
      Player, format(_(kCentralCommand,
                       "Apollo, come in! Leave the data with Corvane for now.\n\n"
                       "Reports confirm that the Radadir are attacking the E.O.S. scope directly. All available ships "
                       "are to converge on E.O.S. territory in sector %s.\n\nThat means you, Apollo!"),
                     EOS_Station.getSectorName()));
  roam({radadir_e1, radadir_e2, radadir_e3, radadir_e4});
  for (const Entity& escort : escorts()) escort.orderDefendLocation(kScopePosition.x, kScopePosition.y);
  setMissionState(6);
}

void EdgeOfSpace::stateDefendScope() {
  if (!allGone({radadir_e1, radadir_e2, radadir_e3, radadir_e4})) return;
  if (!Radadir_Eline.isValid()) {
    afterEndline();
    return;
  }
  if (Human_m1.isValid()) {
    send(Human_m1, kHuman,
         "Apollo, HM1 here. Central Command has no choice but to declare war.\n\n"
         "We are moving into Radadir territory for a retaliatory strike. Attack the Radadir Endline station!");
  } else {
    send(Central_Command, kCentralCommand,
         "Apollo, come in.\n\nWe have no choice but to declare war. Move into Radadir territory and retaliate on "
         "their defenseless Endline station!");
  }
  roam({radadir_m1, radadir_m2, radadir_m3, radadir_m4});
  for (const Entity& escort : escorts()) escort.orderFlyTowards(kEndlinePosition.x, kEndlinePosition.y);
  setMissionState(7);
}

void EdgeOfSpace::stateAttackEndline() {
  if (!Radadir_Eline.isValid()) afterEndline();
}

void EdgeOfSpace::afterEndline() {
  if (allGone({radadir_m1, radadir_m2, radadir_m3, radadir_m4})) {
    send(Central_Command, kCentralCommand,
         "Apollo, come in.\n\n"
         "Our cease-fire with the Radadir is at a bitter end, and their aggression will only rise from here. Our "
         "ships must be equipped with every counter-measure they need to stay safe.\n\n"
         "Dock with the E.O.S. scope, where your ship will be refitted for wartime.");
    escortsHome();
    setMissionState(9);
    return;
  }
  if (Radadir_Mline.isValid()) {
    send(Radadir_Mline, kMidline,
         "Broadcast on all Diver Uvud frequencies:\n\nHuman scum, we warned you to stay out of Radadir territory!");
  } else {
    send(Central_Command, kCentralCommand,
         "Apollo, come in.\n\nOur cease-fire with the Radadir is at a bitter end. Destroy the remaining Radadir ships "
         "threatening our E.O.S. territory!");
  }
  roam({radadir_m1, radadir_m2, radadir_m3, radadir_m4});
  roam({Human_m1, Human_m2, Human_m3});
  setMissionState(8);
}

void EdgeOfSpace::stateClearMidline() {
  if (!allGone({radadir_m1, radadir_m2, radadir_m3, radadir_m4})) return;
  send(Central_Command, kCentralCommand,
       "Apollo, come in.\n\n"
       "Radadir aggression will only rise from here. Our ships must be equipped with every counter-measure they "
       "need to stay safe.\n\nDock with the E.O.S. scope for your wartime refit.");
  escortsHome();
  setMissionState(9);
}

void EdgeOfSpace::stateRefit() {
  if (!Player.isDocked(EOS_Station)) return;
  refitForWartime();
  send(Central_Command, kCentralCommand,
       "Corvane has completed its analysis of the E.O.S. scope data. The edge-of-space sensors picked up sparse "
       "signals from the super-nebula in Radadir space that point to some kind of wormhole.\n\n"
       "Intelligence suggests that the Radadir mean to use it to infiltrate human space and strike where we are "
       "defenceless. Once your ship is outfitted for war, move up to the nebula with caution: there may be traps.");
  setMissionState(10);
}

void EdgeOfSpace::refitForWartime() {
  Player.setTypeName("Wartime Technician");
  Player.setBeamWeapon(0, 100, -20, 1000, 6.0, 10)
      .setBeamWeapon(1, 100, 20, 1000, 6.0, 10)
      .setBeamWeapon(2, 90, 180, 1000, 6.0, 10);
  Player.setWeaponTubeCount(0).setWeaponTubeCount(3);  // the tubes set up afresh
  Player.setWeaponTubeDirection(0, 0).weaponTubeDisallowMissle(0, "Mine");
  Player.setWeaponTubeDirection(1, 0).weaponTubeDisallowMissle(1, "Mine");
  Player.setWeaponTubeDirection(2, 180).setWeaponTubeExclusiveFor(2, "Mine");
  struct Ordnance {
    std::string_view type;
    int amount;
  };
  static constexpr Ordnance kWartimeOrdnance[] = {{"Homing", 12}, {"Nuke", 4}, {"Mine", 8}, {"EMP", 6}};
  for (const Ordnance& o : kWartimeOrdnance) Player.setWeaponStorageMax(o.type, o.amount);
  for (const Ordnance& o : kWartimeOrdnance) Player.setWeaponStorage(o.type, o.amount);
}

void EdgeOfSpace::stateFindWormhole() {
  if (distance(Player, Radadir_hole) >= 10000) return;
  send(Central_Command, kCentralCommand,
       "Apollo, come in! Reports from core human space tell of a massive Radadir strike force attacking.\n\n"
       "Get through the wormhole and attack from within the Radadir ranks to hold them off. We will send every "
       "available ship to converge there.");
  spawnFinalBattle();
  roam({Human_m1, Human_m2, Human_m3});
  setMissionState(11);
}

void EdgeOfSpace::spawnFinalBattle() {
  std::size_t radadir = 0;
  for (const FinalBattleRow& row : kFinalBattle) {
    const Entity ship = CpuShip()
                            .setFaction(row.radadir ? "Radadir" : "Diver Uvud")
                            .setTemplate(row.template_name)
                            .setCallSign(row.call_sign)
                            .setPosition(row.position.x, row.position.y)
                            .orderRoaming();
    if (row.radadir) {
      k[radadir++] = ship;
    } else {
      ship.setScanned(true);
    }
  }
}

void EdgeOfSpace::stateFinalBattle() {
  for (const Entity& ship : k) {
    if (ship.isValid()) return;
  }
  victory("Diver Uvud");
}

}  // namespace tarnholm
