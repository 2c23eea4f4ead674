// The dialogues of the three mission stations: each hail builds its page from the mission states.
#include <string_view>

#include "host/format.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

struct Question {
  std::string_view question;
  std::string_view answer;
};
constexpr Question kAdminQuestions[] = {
    {"How long have you been operating in this system?", "We have been operating here for about 50 years"},
    {"Where is the colony where your researchers live?", "You'll find it to the east of the nebulae"},
    {"Tell us about the nearby nebulae.",
     "Well I suppose you already know about the nebulae. They are to the north.\n\nDid you know that it's a "
     "popular place to hunt for treasure?"},
    {"Are there any Radadir in the area?",
     "We see some from time to time, but with the non-aggression treaty, they haven't been too much trouble."},
    {"Are there any Dizede in the area?",
     "Old space junk, mostly. We haven't seen any real Dizedi activity in decades."},
};

struct CheevoRow {
  bool ZevezeVidev::Cheevos::*key;
  std::string_view summary_line;
  std::string_view hint_caption;
  std::string_view hint;
};
using C = ZevezeVidev::Cheevos;
constexpr CheevoRow kCheevoRows[] = {
    {&C::treasure, "* Experienced treasure hunter - %s", "Experienced treasure hunter",
     "The locals are known to hunt treasure in the nebula"},
    {&C::junk, "* Clean up the useless space junk - %s", "Clean up the space junk", "So many long abandoned stations"},
    {&C::relic, "* Historical relic preservation - %s", "Historical relic preservation",
     "Destroying that old station might spook the Radadir"},
    {&C::distancing, "* Social distancing - %s", "Social distancing", "Don't get too proximate"},
    {&C::ourship, "* Our ship is all we need - %s", "Our ship is all we need", "We'll stick with the ship we know, thanks"},
    {&C::DMCA, "* No DMCA violations - %s", "No DMCA violations", "Hacking alien defense systems is illegal"},
    {&C::noghosts, "* I ain't afraid of no ghosts - %s", "I ain't afraid of no ghosts",
     "No one is afraid if there are NO GHOSTS"},
    {&C::eyeondr, "* Keep an eye on that doctor - %s", "Keep an eye on that doctor",
     "Do we really need to ask for directions?"},
    {&C::nowormhole, "* Ban wormhole research - %s", "Ban wormhole research",
     "I just can't stand wormholes, or their researchers!"},
    {&C::heros, "* Heros for the ages - %s", "Heros for the ages", "Their reputation is unmatched"},
    {&C::grandslam, "* Grand slam - %s", "Grand Slam", "You can do it, but can you do it ALL?"},
};

constexpr std::string_view kGoodHunting = "Very well. Good Hunting.";

}  // namespace

// ---- admin station ------------------------------------------------------------------------------

void ZevezeVidev::CommsAdminStation(Entity comms_source, Entity comms_target) {
  if (Wormhole_station.tier2_mission_state == RepairState::Done) {
    adminVictorySummary();
    return;
  }
  const bool docked = comms_source.isDocked(comms_target);
  constexpr std::string_view kContext = "adminStn-comms";
  switch (Admin_station.mission_state) {
    case LostShipState::Unset:
      if (!docked) {
        setCommsMessage(_(kContext,
                          "We are the station that co-ordinates research activities in the nearby nebulae.\n\nIf "
                          "you're not busy, please drop by to learn more about our projects."));
        return;
      }
      setCommsMessage(_(kContext, "We are so glad to have you aboard. What can we help you with?"));
      for (const Question& question : kAdminQuestions) {
        addCommsReply(_(kContext, question.question), [this] { StartMissionLost(); });
      }
      return;
    case LostShipState::Lost:
      setCommsMessage(_(kContext, "Please bring our researchers home!"));
      return;
    case LostShipState::AlmostFound:
      return;
    case LostShipState::Found:
    case LostShipState::Done:
      if (!docked) {
        setCommsMessage(_(kContext, "Thanks so much for finding our researchers! Dock with us if you'd like to chat."));
        return;
      }
      setCommsMessage(_(kContext, "Always a pleasure to have you as our honoured guests."));
      if (Wormhole_station.tier2_mission_state == RepairState::Rma) {
        addCommsReply(_(kContext, "Any idea where we can get a Vantrell Scanner fixed?"), [this] {
          setCommsMessage(_("adminStn-comms", "Dr. Vevodiv, who you rescued earlier, is the leading expert on those scanners."));
        });
      }
      for (const Question& question : kAdminQuestions) {
        addCommsReply(_(kContext, question.question), [this, answer = question.answer] {
          setCommsMessage(_("adminStn-comms", answer));
          addBackReply(&ZevezeVidev::CommsAdminStation);
        });
      }
      return;
  }
}

void ZevezeVidev::adminVictorySummary() {
  CheckCheevos();
  constexpr std::string_view kContext = "adminStnEndTips-comms";
  std::string page = _(kContext,
                       "VICTORY!\nYour tour of duty is complete and your accomplishments will be the talk of "
                       "legends.\nCHEEVOS!");
  for (const CheevoRow& row : kCheevoRows) page += "\n" + format(_(kContext, row.summary_line), CheevoString(row.key));
  setCommsMessage(page);
  addCommsReply(_(kContext, "Hints for each CHEEVO"), [this] { adminHints(); });
  addCommsReply(_("adminStnEnd-comms", "Click here to lance the champagne!"), [this] {
    setCommsMessage(_("adminStnEnd-comms", "Booyah!!!"));
    victory("Diver Uvud");
  });
}

void ZevezeVidev::adminHints() {
  constexpr std::string_view kContext = "adminStnEndTips-comms";
  setCommsMessage(_(kContext, "Select the achievement for a hint"));
  for (const CheevoRow& row : kCheevoRows) {
    addCommsReply(_(kContext, row.hint_caption), [this, hint = row.hint] {
      setCommsMessage(_("adminStnEndTips-comms", hint));
      addBackReply(&ZevezeVidev::CommsAdminStation);
    });
  }
}

std::string ZevezeVidev::CheevoString(bool Cheevos::*key) const {
  return CHEEVOS.*key ? _("adminStn-comms", "SUCCESS!!!") : _("adminStn-comms", "INCOMPLETE");
}

// ---- Defence station ----------------------------------------------------------------------------

void ZevezeVidev::CommsDefenceStation(Entity comms_source, Entity comms_target) {
  constexpr std::string_view kContext = "defenceStn-comms";
  DefenceFields& defence = Defence_station;
  if (defence.mission_state == PatrolState::PatrolAttack) {
    setCommsMessage(_(kContext, "Defend the SW Checkpoint now!"));
  } else if (defence.mission_state == PatrolState::Patrolling) {
    setCommsMessage(format(_(kContext, "You are on 'patrol'.\nSee that you make it to %s next."), defence.next_station));
  } else if (defence.mission_state == PatrolState::DroneConvoy && defence.tier2_mission_state == DroneNestState::Unset) {
    setCommsMessage(_(kContext, "Your orders are to follow the convoy to see where it goes"));
  } else if (defence.tier2_mission_state == DroneNestState::JoinConvoy) {
    setCommsMessage(_(kContext, "Your orders are to join a convoy and infiltrate the drone nests."));
  } else if (defence.tier2_mission_state == DroneNestState::Arrived) {
    setCommsMessage(_(kContext, "Your orders are to scan those beacons and find the defence grid controller"));
  } else if (defence.tier2_mission_state == DroneNestState::Done && !defence.tier2_final_comms) {
    defence.tier2_final_comms = true;
    const std::string drone_ship =
        DroneShip.isValid() ? _(kContext,
                                  "We are keeping the 007, and you can continue to fly it, or switch back to the "
                                  "Propitious 1 at any time. We'll keep it docked here at the station for you.")
                              : std::string();
    setCommsMessage(format(_(kContext,
                             "Great work, Captain!\nDestroying the central control eliminated all the other drone "
                             "stations and stopped the convoys in their tracks! Of course, you are authorized to mop "
                             "up any resistance that might remain, but we're calling this a job well done.\n%s"),
                           drone_ship));
  } else if (!comms_source.isDocked(comms_target)) {
    setCommsMessage(_(kContext,
                      "Good day, soldier.\n\nWe shouldn't talk over this channel, please dock to the station when you "
                      "have a chance."));
  } else if (defence.mission_state == PatrolState::Unset) {
    setCommsMessage(_(kContext,
                      "Welcome aboard.\n\nWe need you to patrol the area. It's not exciting work, but it's got to be "
                      "done. No rush, just make sure you visit each checkpoint in order, and we'll let you know if "
                      "anything more pressing comes up."));
    addCommsReply(_(kContext, "Okay. We're ready to start the patrol"), [this] { StartMissionPatrol(); });
  } else if (defence.tier2_mission_state == DroneNestState::PreStart) {
    defenceDroneNestBriefing();
  } else if (defence.tier2_mission_state == DroneNestState::Done) {
    defenceDroneNestDone();
  }
}

void ZevezeVidev::defenceDroneNestBriefing() {
  constexpr std::string_view kContext = "defenceStn-comms";
  setCommsMessage(_(kContext,
                    "Welcome back, Captain.\n\n"
                    "We tracked that convoy to a huge nest of drone stations in the west. They all form one "
                    "proximity defence grid, and we've found some beacons related to its operation that might show "
                    "us how to knock out its central control.\n\n"
                    "We have a drone ship docked here for infiltrating the nests. A ship that arrives with a convoy "
                    "should be granted access, and the proximity defences should stay off while it stays in the "
                    "area, unless it starts firing.\n\n"
                    "Hop in that drone ship, find the beacons, and get close enough to scan them - EASY!"));
  addCommsReply(_(kContext, "We're ready to infiltrate the drone nest"), [this] { StartMissionDroneNest(); });
  addCommsReply(_(kContext, "(Object) Isn't that a treaty violation!?"), [this] {
    setCommsMessage(_("defenceStn-comms",
                      "(Objecting) Decoding the communications of alien defence systems violates the Deepspace "
                      "Militarized Citizenry Accord (DMCA)!\n\n"
                      "Nonsense, Captain. Nobody reads the fine print of that accord. We need to find the central "
                      "control, and that is an order."));
    addCommsReply(_("defenceStn-comms", "Okay, we'll figure it out."), [this] { StartMissionDroneNest(); });
  });
}

void ZevezeVidev::defenceDroneNestDone() {
  constexpr std::string_view kContext = "defenceStn-comms";
  setCommsMessage(_(kContext,
                    "Great job on that drone nest, Captain.\n\nRemember, your primary orders are to support the "
                    "research facilities in the area. See to it that they all get the assistance they need."));
  // A ship that is gone is never offered: the crew would be lost with it.
  if (Player.getCallSign() == "DD007") {
    if (PP1.isValid()) {
      addCommsReply(_(kContext, "We'd rather crew the Propitious 1"), [this] {
        moveCrewTo(PP1);
        setCommsMessage(_("defenceStn-comms", kGoodHunting));
      });
    }
  } else if (DroneShip.isValid()) {
    addCommsReply(_(kContext, "We'd rather crew the DD007"), [this] {
      moveCrewTo(DroneShip);
      CHEEVOS.ourship = false;
      setCommsMessage(_("defenceStn-comms", kGoodHunting));
    });
  }
}

void ZevezeVidev::moveCrewTo(Entity ship) {
  // A crew lost with its ship moves nowhere.
  if (!Player.isValid()) return;
  Player.transferPlayersToShip(ship);
  Player = ship;
}

// ---- Wormhole station ---------------------------------------------------------------------------

void ZevezeVidev::CommsWormholeStation(Entity comms_source, Entity comms_target) {
  const RepairState repair = Wormhole_station.tier2_mission_state;
  if (repair != RepairState::Unset && repair != RepairState::WaitForAttack) {
    CommsWormholeStationTier2(comms_source, comms_target);
    return;
  }
  constexpr std::string_view kContext = "wormhole-comms";
  const bool docked = comms_source.isDocked(comms_target);
  switch (Wormhole_station.mission_state) {
    case SparePartsState::Unset:
      if (docked) {
        wormholeSparePartsOffer();
      } else {
        setCommsMessage(_(kContext,
                          "Hello Captain. Have you noticed our cool wormhole?\n\nWe're studying the energy radiating "
                          "from the wormhole, and the similarities to black holes are astonishing. Please drop by if "
                          "you'd like to help out."));
      }
      return;
    case SparePartsState::GetParts:
    case SparePartsState::ReturnParts:
      if (docked) {
        wormholeHandIn();
      } else {
        setCommsMessage(_(kContext, "Please bring us the spare parts!"));
      }
      return;
    case SparePartsState::Done:
      setCommsMessage(docked ? _(kContext, "Thanks that was awesome") : _(kContext, "Thanks so much for your help!"));
      return;
  }
}

void ZevezeVidev::wormholeSparePartsOffer() {
  constexpr std::string_view kContext = "wormhole-comms";
  Wormhole_station.insults.tips = false;
  setCommsMessage(_(kContext,
                    "Thanks for dropping by, Captain.\n\nOur research is going well, but we could use some spare "
                    "stabilizers for our Vantrell Scanner. Would you mind salvaging some for us from the other side "
                    "of the wormhole?"));
  addCommsReply(_(kContext, "Okay, we can help with that."), [this] { StartMissionSpareParts(); });
  addCommsReply(_(kContext, "Do you pay tips?"), [this] {
    setCommsMessage(_("wormhole-comms", "Maybe later, then. Goodbye."));
    take(2);
    Wormhole_station.insults.tips = true;
  });
}

void ZevezeVidev::wormholeHandIn() {
  constexpr std::string_view kContext = "wormhole-comms";
  const CrewedShipFields* crewed = Player.get<CrewedShipFields>();
  if (!crewed || !crewed->hasSpareParts) {
    setCommsMessage(_(kContext, "We still need those spare parts from X472 on the other side of the wormhole!"));
    return;
  }
  Wormhole_station.insults.errands = false;
  setCommsMessage(_(kContext, "Thanks for your help, Captain!\n\nThese spare parts will really help with the program budget."));
  addCommsReply(_(kContext, "What do we get for being your errand boy?"), [this] {
    setCommsMessage(_("wormhole-comms", "You get half of what would have with a smarter attitude! So rude."));
    pay(5);
    Wormhole_station.insults.errands = true;
    FinishMissionSpareParts();
  });
  addCommsReply(_(kContext, "We're so glad we could help"), [this] {
    setCommsMessage(_("wormhole-comms", "We are too. Thanks a bunch."));
    pay(10);
    FinishMissionSpareParts();
  });
}

void ZevezeVidev::CommsWormholeStationTier2(Entity comms_source, Entity comms_target) {
  constexpr std::string_view kContext = "wormhole-comms";
  const RepairState repair = Wormhole_station.tier2_mission_state;
  if (repair == RepairState::Attack) {
    setCommsMessage(_(kContext, "We're under attack. Help us!"));
  } else if (!comms_source.isDocked(comms_target)) {
    if (repair == RepairState::Damaged) {
      setCommsMessage(_(kContext, "Come pick up our Vantrell Scanner for repairs."));
    } else if (repair == RepairState::Rma || repair == RepairState::Fixed) {
      setCommsMessage(_(kContext, "Please find someone to repair our Vantrell Scanner."));
    }
  } else if (repair == RepairState::Damaged || repair == RepairState::Rma) {
    wormholeScannerPickup();
  } else if (repair == RepairState::Fixed) {
    wormholeScannerFixed();
  }
}

void ZevezeVidev::wormholeScannerPickup() {
  constexpr std::string_view kContext = "wormhole-comms";
  Wormhole_station.tier2_mission_state = RepairState::Rma;
  Wormhole_station.insults.shoveit = false;
  setCommsMessage(_(kContext,
                    "Thanks again, Captain.\n\nWe need you to find someone to repair this Vantrell Scanner. Please "
                    "bring it back once it's working again."));
  addCommsReply(_(kContext, "Any idea where we should take it?"), [this] {
    setCommsMessage(_("wormhole-comms",
                      "One of the nebula researchers should be able to point you in the right direction.\n\nIf you're "
                      "not sure where to find them, ask for directions at the Admin Station"));
  });
  addCommsReply(_(kContext, "Have you considered shoving it where the sun don't shine?"), [this] {
    setCommsMessage(_("wormhole-comms", "What is it with you, anyways?"));
    take(2);
    Wormhole_station.insults.shoveit = true;
  });
}

void ZevezeVidev::wormholeScannerFixed() {
  constexpr std::string_view kContext = "wormhole-comms";
  Wormhole_station.insults.kissmyfeet = false;
  setCommsMessage(_(kContext,
                    "You got it fixed?\n\nThat's amazing, Captain. Thank you so much! You and your crew are true heros "
                    "of our system; may your names live on through history.\n\nGlory to you and your kin."));
  addCommsReply(_(kContext, "You're very welcome."), [this] {
    setCommsMessage(_("wormhole-comms", "Goodbye captain. May peace be with you."));
    FinishMissionRepair();
  });
  addCommsReply(_(kContext, "Kiss my feet!"), [this] {
    Wormhole_station.insults.kissmyfeet = true;
    CheckCheevoNoWormhole();
    setCommsMessage(CHEEVOS.nowormhole ? _("wormhole-comms",
                                           "I was about to call this in to Admin and have them declare you "
                                           "victorious, but I've had enough of you.\n\nYOU MAY BE A HERO, BUT YOU'RE "
                                           "ALSO A JERK!")
                                       : _("wormhole-comms", "A real peach, you are."));
    FinishMissionRepair();
  });
}

}  // namespace tarnholm
