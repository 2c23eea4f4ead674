// The undocked information menu: the devourer, the orders, what the station stocks and offers,
// where goods are sold, the station's texts, a named character and the station's own status.
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/ordnance_texts.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::recordOf;

constexpr std::string_view kMission = "mission-comms";
constexpr int kKnowledgeHits = 10;
constexpr double kFarStation = 75000;

constexpr std::string_view kDeadEnds[] = {"Never heard of %s", "%s died last week. The funeral was yesterday",
                                          "%s? Who's %s? There's nobody here named %s",
                                          "We don't talk about %s. They are gone and good riddance",
                                          "I think %s moved away"};

}  // namespace

void RizuriRorurido::undockedInformation(Entity ship, Entity station) {
  setCommsMessage(_("station-comms", "What kind of information do you need?"));
  if (ship.isFriendly(station)) {
    addCommsReply(_(kMission, "Locate Rizuri Rorurido"), [this](Entity s, Entity t) { locateDevourer(s, t); });
    const devour::PlanExtractor extractor = fieldsOf(ship).plan_extractor;
    if (approached_devourer && extractor != devour::PlanExtractor::Extracted) {
      addCommsReply(format(_(kMission, "How do we destroy %s?"), devourer.getCallSign()), [this](Entity, Entity) {
        setCommsMessage(_(kMission,
                          "We will not discuss such a plan over an open channel: the Radadir may be listening. Dock "
                          "with us first so that they cannot intercept what we say."));
        addBackReply(&RizuriRorurido::commsStation);
      });
    }
    if (extractor == devour::PlanExtractor::Extracted) {
      addCommsReply(_(kMission, "We got the plans. Now what?"), [this](Entity, Entity) {
        setCommsMessage(_(kMission,
                          "Bring the physical plans to a friendly station. They cannot be sent over subspace, and "
                          "our analysts need the originals to find the weakness."));
        addBackReply(&RizuriRorurido::commsStation);
      });
    }
    addCommsReply(_("orders-comms", "What are my current orders?"),
                  [this](Entity s, Entity t) { currentOrders(s, t, true); });
  }
  addCommsReply(_("station-comms", "Station services (ordnance restock, repair)"),
                [this](Entity s, Entity t) { undockedServicesInfo(s, t); });
  const std::string callsign = station.getCallSign();
  addCommsReply(format(_("station-comms", "Goods information at %s or near %s"), callsign, callsign),
                [this](Entity s, Entity t) { goodsInformation(s, t); });
  const bool gossip_ok = gossipRoll();
  if (stationHasStories(ship, station, gossip_ok)) {
    addCommsReply(_("station-comms", "Tell me more about your station"),
                  [this, gossip_ok](Entity s, Entity t) { stationInfoPage(s, t, gossip_ok, false); });
  }
  const auto* dialogue = station.get<devour::StationDialogue>();
  if (dialogue && dialogue->character && random(1, 100) < 70 - 20 * mission.difficultyLevel()) {
    addCommsReply(format(_("characterInfo-comms", "Tell me about %s"), *dialogue->character),
                  [this](Entity s, Entity t) { characterPage(s, t); });
  }
  addCommsReply(_("stationAssist-comms", "Report status"), [this](Entity, Entity t) { stationStatusReport(t); });
}

void RizuriRorurido::undockedServicesInfo(Entity, Entity) {
  setCommsMessage(_("station-comms", "We offer a variety of services when you dock with us."));
  addCommsReply(_("ammo-comms", "What ordnance do you have available for restock?"), [this](Entity, Entity t) {
    const CommsData& record = recordOf(t);
    setCommsMessage(ordnanceAvailability(
        *this, [&record](std::string_view type) { return devour::entryOf(record.weapon_available, type); }));
    addBackReply(&RizuriRorurido::commsStation);
  });
  addCommsReply(_("stationServices-comms", "Docking services status"), [this](Entity, Entity) {
    setCommsMessage(_("stationServices-comms",
                      "Which docking service category do you want a status for?\n    Primary services:\n        Charge "
                      "battery, repair hull, replenish probes\n    Secondary systems repair:\n        Scanners, hacking, "
                      "probe launch, combat maneuver, self destruct"));
    addCommsReply(_("stationServices-comms", "Primary services"), [this](Entity, Entity t) {
      setCommsMessage(format(_("stationServices-comms", "Station %s primary docking services status:"), t.getCallSign()) +
                      primaryServiceLines(t, true));
      addBackReply(&RizuriRorurido::commsStation);
    });
    addCommsReply(_("stationServices-comms", "Secondary systems repair"), [this](Entity, Entity t) {
      setCommsMessage(format(_("stationServices-comms", "Station %s docking repair services status:"), t.getCallSign()) +
                      secondaryServiceLines(recordOf(t)));
      addBackReply(&RizuriRorurido::commsStation);
    });
    addBackReply(&RizuriRorurido::commsStation);
  });
}

void RizuriRorurido::goodsInformation(Entity, Entity station) {
  setCommsMessage(_("trade-comms", "Always good to get some goods"));
  const CommsData& record = recordOf(station);
  const bool in_stock =
      std::ranges::any_of(record.goods, [](const auto& good) { return good.second.quantity > 0; });
  if (in_stock) {
    addCommsReply(_("trade-comms", "What goods do you have available for sale or trade?"), [this](Entity, Entity t) {
      std::string text =
          format(_("trade-comms", "Station %s:\nGoods or components available: quantity, cost in reputation"),
                 t.getCallSign());
      for (const auto& [good, stock] : recordOf(t).goods) {
        text = format(_("trade-comms", "%s\n   %14s: %2i, %3i"), text, good, stock.quantity, stock.cost);
      }
      setCommsMessage(text);
      addBackReply(&RizuriRorurido::commsStation);
    });
  }
  addCommsReply(_("trade-comms", "Where can I find particular goods?"),
                [this](Entity s, Entity t) { goodsKnowledge(s, t); });
}

void RizuriRorurido::goodsKnowledge(Entity ship, Entity station) {
  std::string text = _("trade-comms",
                       "Friendly stations often have food or medicine or both. Neutral stations may trade their "
                       "goods for food, medicine or luxury.");
  devour::StationDialogue& dialogue = *station.getOrCreate<devour::StationDialogue>();
  if (!dialogue.goodsKnowledge) {
    devour::Map<devour::GoodsTip> knowledge;
    int hits = 0;
    for (const Entity& other : station_list) {
      if (hits >= kKnowledgeHits) break;
      if (!other.isValid() || other.isEnemy(ship)) continue;
      const double chance = distance(station, other) > kFarStation ? 20 : 60;
      for (const auto& [good, stock] : recordOf(other).goods) {
        if (random(1, 100) > chance) continue;
        knowledge[good] = {other.getCallSign(), other.getSectorName(), stock.cost};
        if (++hits >= kKnowledgeHits) break;
      }
    }
    dialogue.goodsKnowledge = std::move(knowledge);
  }
  for (const auto& [good, tip] : *dialogue.goodsKnowledge) {
    addCommsReply(good, [this, tip = tip, name = goodName(good)](Entity, Entity) {
      setCommsMessage(format(_("trade-comms", "Station %s in sector %s has %s for %i reputation"), tip.station,
                             tip.sector, name, tip.cost));
      addBackReply(&RizuriRorurido::commsStation);
    });
  }
  if (dialogue.goodsKnowledge->empty()) {
    text = format(_("trade-comms", "%s Beyond that, I have no knowledge of specific stations"), text);
  } else {
    text = format(_("trade-comms", "%s\n\nWhat goods are you interested in?\nI've heard about these:"), text);
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::characterPage(Entity, Entity station) {
  devour::StationDialogue& dialogue = *station.getOrCreate<devour::StationDialogue>();
  const std::string name = dialogue.character.value_or("");
  if (dialogue.characterDescription) {
    setCommsMessage(*dialogue.characterDescription);
  } else {
    if (!dialogue.characterDeadEnd) {
      const int pick = irandom(1, 5);
      dialogue.characterDeadEnd =
          format(_("characterInfo-comms", kDeadEnds[static_cast<std::size_t>(pick - 1)]), name, name, name);
    }
    setCommsMessage(*dialogue.characterDeadEnd);
  }
  addBackReply(&RizuriRorurido::commsStation);
}

void RizuriRorurido::stationStatusReport(Entity station) {
  std::string text = format(_("stationAssist-comms", "Hull: %d%%\n"),
                            devour::percentOf(station.getHull(), station.getHullMax()));
  const int segments = station.getShieldCount();
  for (int i = 0; i < segments; ++i) {
    const double percent = devour::percentOf(station.getShieldLevel(i), station.getShieldMax(i));
    text += segments == 1 ? format(_("stationAssist-comms", "Shield: %d%%\n"), percent)
                          : format(_("stationAssist-comms", "Shield %s: %d%%\n"), i, percent);
  }
  setCommsMessage(text);
  addBackReply(&RizuriRorurido::commsStation);
}

}  // namespace tarnholm
