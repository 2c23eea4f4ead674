// The docked information menu: warp and sensor jammer lore, where the devourer is, the plans
// dialogue that starts the theft and the virus upload, the station's own texts and the orders.
#include "host/format.h"
#include "libs/mission_state.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr std::string_view kMission = "mission-comms";

constexpr std::string_view kWarpJammerLore =
    "Factions at war with each other used to ambush stations with warp and jump ships. The stations had no "
    "means to keep standing patrols, so they put up warp jammers to win the time they need to scramble their "
    "defence fleets. The jammers slow friendly traffic too, so most of them are run by nearby factions that "
    "switch them on request. You cannot connect to a jammer while you are docked. Destroying one may have "
    "indirect consequences, but no rule forbids it.";

constexpr std::string_view kVirusPlan =
    "Our analysts found a weakness in the %s. A small thermal exhaust port leads straight into its weapons "
    "control. A virus uploaded through that port forces %s of the sixteen beam emplacements into maintenance "
    "mode: their range drops from 3.2 units to 1 unit and their cycle time rises from 3 to 30 seconds. It also "
    "forces %s of the fifteen missile tubes into maintenance, which raises their load time from 3 seconds to 3 "
    "minutes. That should let your ship deliver its fire against the %s.";

constexpr std::string_view kUploadProcedure =
    "Your mission, should you choose to accept it, is to... no, wait, that is the wrong script. Here is what you "
    "do: bring your ship within 3 units of the %s. Your engineer starts the upload with a button that we put on "
    "the engineering console. The beams of the %s reach 3.2 units, so you will have to take some hits while you "
    "are that close: your engineer should boost the shields and your weapons officer should calibrate them.";

constexpr std::string_view kSneakAboard =
    "The station would refuse you docking, and it would wipe its databanks the moment anyone boarded it. But we "
    "could install a powerful cyber system on your ship. It would infiltrate the station's systems from outside, "
    "but your ship would have to get close and stay close while it works.";

constexpr std::string_view kOtherStations =
    "The plans are highly classified. You will only find them inside space that the Radadir control.";

constexpr std::string_view kDeepScan =
    "%s has shields too strong for a detailed analysis. The planets would all be gone before we found a weakness "
    "that way.";

struct VirusCounts {
  std::string_view beams;
  std::string_view tubes;
};

VirusCounts virusCounts(double difficulty) {
  if (difficulty >= 2) return {"Four", "three"};
  if (difficulty >= 1) return {"Six", "six"};
  return {"Eight", "nine"};
}

}  // namespace

bool RizuriRorurido::gossipRoll() { return random(1, 100) < 100 - 30 * (mission.difficultyLevel() - 0.5); }

bool RizuriRorurido::stationHasStories(Entity ship, Entity station, bool gossip_ok) const {
  const CommsData& record = recordOf(station);
  const auto* dialogue = station.get<devour::StationDialogue>();
  const bool gossip = dialogue && dialogue->gossip && !dialogue->gossip->empty();
  return !record.general.value_or("").empty() || !record.history.value_or("").empty() ||
         (ship.isFriendly(station) && gossip && gossip_ok);
}

void RizuriRorurido::stationInformation(Entity ship, Entity station) {
  setCommsMessage(_("station-comms", "What do you need to know?"));
  addCommsReply(_("station-comms", "What's with the warp jammers?"), [this](Entity, Entity) {
    setCommsMessage(_("station-comms", kWarpJammerLore));
    addBackReply(&RizuriRorurido::commsStation);
  });
  const bool friendly = ship.isFriendly(station);
  if (friendly) {
    addCommsReply(_(kMission, "Locate Rizuri Rorurido"), [this](Entity s, Entity t) { locateDevourer(s, t); });
    if (approached_devourer) {
      addCommsReply(format(_(kMission, "How do we destroy %s?"), devourer.getCallSign()),
                    [this](Entity s, Entity t) { plansDialogue(s, t); });
    }
  }
  const bool gossip_ok = gossipRoll();
  if (stationHasStories(ship, station, gossip_ok)) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this, gossip_ok](Entity s, Entity t) { stationInfoPage(s, t, gossip_ok, true); });
  }
  if (friendly) {
    addCommsReply(_("station-comms", "Explain sensor jammers"), [this](Entity s, Entity t) { sensorJammerTalk(s, t); });
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity s, Entity t) { currentOrders(s, t, false); });
  }
}

void RizuriRorurido::locateDevourer(Entity, Entity) {
  std::string text = format(_(kMission, "%s is located in sector %s."), devourer.getCallSign(), devourer.getSectorName());
  const auto* plot = devourer.get<devour::DevourerFields>();
  if (plot && plot->planet_target.isValid()) {
    text = format(_(kMission, "%s We project that %s plans to destroy %s in sector %s"), text, devourer.getCallSign(),
                  plot->planet_target.getCallSign(), plot->planet_target.getSectorName());
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::stationInfoPage(Entity ship, Entity station, bool gossip_ok, bool with_back) {
  setCommsMessage(_("station-comms", "What would you like to know?"));
  const CommsData& record = recordOf(station);
  const auto page = [this](std::string text) {
    return [this, text](Entity, Entity) {
      setCommsMessage(text);
      addBackReply(&RizuriRorurido::commsStation);
    };
  };
  if (!record.general.value_or("").empty()) {
    addCommsReply(_("stationGeneralInfo-comms", "General information"), page(*record.general));
  }
  if (!record.history.value_or("").empty()) {
    addCommsReply(_("stationStory-comms", "Station history"), page(*record.history));
  }
  const auto* dialogue = station.get<devour::StationDialogue>();
  if (ship.isFriendly(station) && gossip_ok && dialogue && !dialogue->gossip.value_or("").empty()) {
    addCommsReply(_("gossip-comms", "Gossip"), page(*dialogue->gossip));
  }
  if (with_back) addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::plansDialogue(Entity ship, Entity) {
  if (fieldsOf(ship).plan_extractor == devour::PlanExtractor::Extracted) {
    setCommsMessage(_(kMission, "Were you able to get the plans?"));
    addCommsReply(_(kMission, "We got the plans. Now what?"), [this](Entity, Entity) {
      const VirusCounts counts = virusCounts(mission.difficultyLevel());
      const std::string name = devourer.getCallSign();
      setCommsMessage(format(_(kMission, kVirusPlan), name, counts.beams, counts.tubes, name));
      addCommsReply(_(kMission, "How do we upload this virus?"), [this](Entity s, Entity) {
        fieldsOf(s).virus_upload = true;
        const std::string devourer_name = devourer.getCallSign();
        setCommsMessage(format(_(kMission, kUploadProcedure), devourer_name, devourer_name));
        addBackReply(&RizuriRorurido::commsStation);
      });
      addBackReply(&RizuriRorurido::commsStation);
    });
  } else {
    setCommsMessage(_(kMission,
                      "It's a monster. If we had the technical readouts for the Rizuri Rorurido, we might find a "
                      "weakness, and exploit it."));
    addCommsReply(_(kMission, "Where can we get the plans for the Rizuri Rorurido?"),
                  [this](Entity s, Entity t) { plansWhereabouts(s, t); });
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::plansWhereabouts(Entity, Entity) {
  if (!station_radadir) {
    for (const Entity& station : station_list) {
      if (station.isValid() && station.getFaction() == "Radadir") {
        station_radadir = station;
        break;
      }
    }
  }
  if (!station_radadir || !station_radadir->isValid()) {
    setCommsMessage(_(kMission, "All the Radadir stations in the area have been destroyed. Too bad."));
    addBackReply(&RizuriRorurido::commsStation);
    return;
  }
  setCommsMessage(format(_(kMission, "Radadir station %s in sector %s probably has them. But they are likely to be "
                                     "heavily protected."),
                         station_radadir->getCallSign(), station_radadir->getSectorName()));
  addCommsReply(_(kMission, "How can we get those plans?"), [this](Entity, Entity) {
    setCommsMessage(_(kMission, "You can't"));
    addCommsReply(_(kMission, "What? There must be something we can do"), [this](Entity s, Entity t) { plansIdeas(s, t); });
    addBackReply(&RizuriRorurido::commsStation);
  });
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::plansIdeas(Entity, Entity) {
  setCommsMessage(_(kMission, "I can't think of anything. Do you have any ideas?"));
  const auto answer = [this](std::string text) {
    return [this, text](Entity, Entity) {
      setCommsMessage(text);
      addBackReply(&RizuriRorurido::commsStation);
    };
  };
  addCommsReply(_(kMission, "Threaten to destroy them unless they give up the plans."),
                answer(_(kMission, "They'd call your bluff. We can't get the plans if the station has been destroyed.")));
  addCommsReply(_(kMission, "Sneak aboard the station and steal the plans."), [this](Entity, Entity) {
    setCommsMessage(_(kMission, kSneakAboard));
    addCommsReply(_(kMission, "That sounds better than nothing. Let's try it"), [this](Entity, Entity) {
      setCommsMessage(_(kMission, "You'd have to get within 2.5 units and stay there for at least 47 seconds for the "
                                  "system to infiltrate and extract the plans."));
      addCommsReply(_(kMission, "Got it. Please install it quickly"), [this](Entity s, Entity) {
        fieldsOf(s).plan_extractor = devour::PlanExtractor::Installed;
        setCommsMessage(_(kMission, "We installed the cyber system. Your engineer will see an activation button when "
                                    "you get in range."));
        addBackReply(&RizuriRorurido::commsStation);
      });
      addBackReply(&RizuriRorurido::commsStation);
    });
    addBackReply(&RizuriRorurido::commsStation);
  });
  addCommsReply(_(kMission, "Check with other stations for the plans."), answer(_(kMission, kOtherStations)));
  addCommsReply(format(_(kMission, "Deep scan %s ourselves to determine a weakness"), devourer.getCallSign()),
                answer(format(_(kMission, kDeepScan), devourer.getCallSign())));
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::sensorJammerTalk(Entity, Entity) {
  setCommsMessage(_("station-comms", "You mean those things that have a call sign that starts with SJ?"));
  const auto answer = [this](std::string text) {
    return [this, text](Entity, Entity) {
      setCommsMessage(text);
      addBackReply(&RizuriRorurido::commsStation);
    };
  };
  addCommsReply(_("station-comms", "Yes. Why so many?"),
                answer(_("station-comms",
                         "They were built in an arms race to hinder approaching enemies. Most ships get around them "
                         "now, but nobody cleared away the leftovers. The factions gave them all call signs that "
                         "start with SJ to warn of the hazard.")));
  addCommsReply(_("station-comms", "Yes. What do they do?"),
                answer(_("station-comms",
                         "They cut the range of long range sensors. How much and over what distance differs for each "
                         "one. They are also booby-trapped: they fry the scanners of a ship that picks one up "
                         "without disarming it first.")));
  addCommsReply(_("station-comms", "Yes. How do I get rid of them?"),
                answer(_("station-comms",
                         "Just pick them up. You'll want to scan them first if you don't want your scanners fried.")));
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::setSecondaryOrders(Entity ship) {
  const devour::PlayerFields& fields = fieldsOf(ship);
  secondary_orders.clear();
  if (fields.plan_extractor == devour::PlanExtractor::Installed) {
    secondary_orders = _("orders-comms", "Steal Rizuri Rorurido plans from Radadir");
  } else if (fields.plan_extractor == devour::PlanExtractor::Extracted) {
    secondary_orders = _("orders-comms", "Deliver stolen Rizuri Rorurido plans to friendly station");
  }
  if (fields.virus_upload) secondary_orders = _("orders-comms", "Upload virus to Rizuri Rorurido");
}

void RizuriRorurido::setOptionalOrders() { optional_orders.clear(); }

void RizuriRorurido::currentOrders(Entity ship, Entity, bool undocked_wording) {
  setOptionalOrders();
  setSecondaryOrders(ship);
  primary_orders = undocked_wording ? _("orders-comms", "Save the planets from destruction.")
                                    : _("orders-comms", "Save the planets from destruction");
  setCommsMessage(format(_("orders-comms", "%s\n%s%s"), primary_orders, secondary_orders, optional_orders));
  addBackReply(&RizuriRorurido::commsStation);
}

}  // namespace tarnholm
