// The dialogues of the colony, the checkpoints, the Investigator, Dr. Vevodiv's ship and "DB-3",
// and the call for help of damaged stations and ships.
#include <optional>
#include <string>
#include <string_view>

#include "host/format.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// Seconds between two calls for help, and between two damage lines, of one object.
constexpr double kCallForHelpInterval = 300;
constexpr double kDamageLineInterval = 30;

// What "DB-3" shows a docked crew; the lens goes out with a requisition.
struct LiquidationItem {
  std::string_view caption;
  std::string_view page;
  bool needs_requisition;
};
constexpr LiquidationItem kLiquidationItems[] = {
    {"Proximity Sensor", "Activates when ships get too close", false},
    {"Intelligence Accelerator", "Too expensive to use for video games.", false},
    {"Graviton Lens", "For focusing the gravitational field.", true},
    {"Holographic Projector", "Shows very convincing drone stations", false},
};

bool isDue(const std::optional<double>& last, double now, double interval) { return !last || now - *last > interval; }

}  // namespace

void ZevezeVidev::CommsColonyStation(Entity, Entity) {
  constexpr std::string_view kContext = "colony-comms";
  setCommsMessage(_(kContext, "Well, what I can do for you?"));
  if (Admin_station.mission_state == LostShipState::Done && Wormhole_station.tier2_mission_state == RepairState::Rma) {
    addCommsReply(_(kContext, "We're looking for Dr. Vevodiv"), bound(&ZevezeVidev::colonyVevodivQuestion));
    return;
  }
  addCommsReply(_(kContext, "Some filler text and whatever. What are we even doing here?"),
                [this] { setCommsMessage(_("colony-comms", "Dude, where even ARE we?")); });
}

void ZevezeVidev::colonyVevodivQuestion(Entity comms_source, Entity comms_target) {
  constexpr std::string_view kContext = "colony-comms";
  if (comms_target != Admin_station.vevodiv_station) {
    CHEEVOS.eyeondr = false;
    VevodivHints(comms_target);
    const ColonyStationFields* fields = comms_target.get<ColonyStationFields>();
    setCommsMessage(fields && fields->vevodiv_hint ? *fields->vevodiv_hint : std::string());
    return;
  }
  if (!comms_source.isDocked(comms_target)) {
    setCommsMessage(_(kContext,
                      "I.....zzzZ\nHello?\n...\nThe nearby NeZula somzzzzzzimes messssssses with our long range "
                      "commcommcommcomm somet...\n\n...\n\n....dock...pr...b..\n...r"));
    return;
  }
  setCommsMessage(_(kContext,
                    "I am Dr. Vevodiv.\n\nIf I remember that voice correctly, you are the crew from the Navy ship that "
                    "saved me when I was stranded in the nebula!\n\nWhat can I do for you?"));
  addCommsReply(_(kContext, "Can you fix this Vantrell Scanner?"), [this] {
    setCommsMessage(_("colony-comms",
                      "Let me have a look.\n\n"
                      "Everything reads as okay, but the Graviton Lens is mis-calibrated, and that throws off the "
                      "whole system.\n\n"
                      "The technician at the wormhole station can swap it easily, but Graviton Lenses are in short "
                      "supply because of the drone convoys.\n\n"
                      "I have put in a requisition in your name. If you find a lens in a Navy storehouse, bring it to "
                      "the wormhole station."));
    logOnPlayer(_("colony-shipLog", "Find a Graviton Lens"), "Green");
    Admin_station.req_lens = true;
  });
}

void ZevezeVidev::CommsPatrolStation(Entity, Entity) {
  setCommsMessage(_("checkpointsStn-comms", "Not much here bud, just doing checkpoint kinda things, ya know?"));
}

void ZevezeVidev::CommsInvestigator(Entity, Entity) {
  constexpr std::string_view kContext = "investigate-comms";
  setCommsMessage(_(kContext, "What do you have to say for yourself?"));
  addCommsReply(_(kContext, "We're just running a salvage mission."),
                [this] { setCommsMessage(_("investigate-comms", "Carry on, then, we're keeping our eye on you.")); });
  addCommsReply(_(kContext, "Back off, this is a special military operation"), [this] {
    setCommsMessage(_("investigate-comms", "You want to back up that escalation with some weapons fire?"));
  });
}

void ZevezeVidev::CommsFoundShip(Entity, Entity) {
  constexpr std::string_view kContext = "found-comms";
  if (Admin_station.mission_state == LostShipState::Found) {
    setCommsMessage(_(kContext, "Thanks so much for finding us!"));
    return;
  }
  if (Admin_station.mission_state != LostShipState::AlmostFound) return;
  setCommsMessage(_(kContext,
                    "This is Dr. Vevodiv. Thank goodness, you found us!\n\n"
                    "We need to install a new hyperplasma full bridge rectifier, but our plasma conduit driver has "
                    "gone missing.\n\n"
                    "Could we borrow the one from your engine room? In return we'll upgrade your sensors with our new "
                    "experimental modifications."));
  addCommsReply(_(kContext, "Sure, you can borrow our conduit driver!"), [this] {
    setCommsMessage(_("found-comms",
                      "Great. Your sensors are upgraded. We'll get this rectifier installed and be on our way.\n\n"
                      "Thanks again, Captain. If you ever need some help with your Vantrell Scanners, look me up!"));
  });
  FinishMissionLost();
}

void ZevezeVidev::CommsDroneStation(Entity comms_source, Entity comms_target) {
  constexpr std::string_view kContext = "drone-comms";
  if (!comms_source.isDocked(comms_target)) {
    setCommsMessage(_(kContext,
                      "We oversee the B-3 liquidation of the Ghosts assets.\n\nDock with us to check out what we've "
                      "got."));
    return;
  }
  setCommsMessage(_(kContext,
                    "You need any of this stuff?\n\nIt's not for sale, as such. You'll need to get a requisition from "
                    "the Admin Station in order to carry anything out.\n"));
  for (const LiquidationItem& item : kLiquidationItems) {
    addCommsReply(_(kContext, item.caption), [this, item] {
      // With the requisition on record the lens goes out, whatever the repair's state.
      if (item.needs_requisition && Admin_station.req_lens) {
        Wormhole_station.tier2_mission_state = RepairState::Fixed;
        setCommsMessage(_("drone-comms", "Ooooh, a requisition!\n\nAlright, enjoy... focusing your gravitons, I guess!"));
        return;
      }
      setCommsMessage(_("drone-comms", item.page));
      addBackReply(&ZevezeVidev::CommsDroneStation);
    });
  }
}

void ZevezeVidev::CommsBeingAttacked(Entity object, Entity instigator) {
  CallForHelpFields* fields = object.getOrCreate<CallForHelpFields>();
  if (!fields) return;
  const double now = getScenarioTime();
  const bool call = isDue(fields->lastAttackedComms, now, kCallForHelpInterval);
  const bool line = isDue(fields->lastAttackedLog, now, kDamageLineInterval);
  if (call) fields->lastAttackedComms = now;
  if (line) fields->lastAttackedLog = now;
  if (call) {
    // The host may report damage without an instigator.
    const std::string attacker = instigator.isValid() ? instigator.getCallSign() : _("attack-incCall", "an unknown attacker");
    incomingCall(object, format(_("attack-incCall", "HELP!\nWe are taking damage from %s and might need assistance."),
                                attacker));
  }
  if (line) logOnPlayer(format(_("attack-shipLog", "%s is taking damage!"), object.getCallSign()), "Red");
}

}  // namespace tarnholm
