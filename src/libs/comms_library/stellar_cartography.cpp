// The cartography office: for reputation, a brochure of the stations and goods nearby, an
// apprentice who finds a station or a good within 50 U, and a master who finds them farther away
// and sets a waypoint.
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/record_lookup.h"
#include "libs/comms_library/station_fields.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "cartographyOffice-comms";
constexpr double kBrochureRadius = 30000;
constexpr double kApprenticeRadius = 50000;
constexpr std::size_t kApprenticeGoods = 20;
constexpr int kMaxWaypoints = 9;

constexpr Phrasing kClerks[] = {
    {"The clerk behind the desk looks up briefly at you then goes back to filing her nails."},
    {"The clerk behind the desk examines you then returns to grooming her tentacles."},
    {"The clerk behind the desk glances at you then returns to preening her feathers."},
    {"The clerk behind the desk nods at you then goes back to reading her magazine."},
};
constexpr Phrasing kOffice[] = {
    {"You can examine the virtual brochure on the coffee table, talk to the apprentice cartographer or talk to the "
     "master cartographer"},
    {"There's the virtual brochure on the coffee table, the apprentice cartographer and the master cartographer"},
    {"Feel free to browse the virtual brochure, or talk to the apprentice or the master cartographer"},
    {"The brochure is on the coffee table; the apprentice and the master cartographer are in the back"},
};
constexpr Phrasing kDifference[] = {
    {"What's the difference between the apprentice and the master?"},
    {"How does the apprentice differ from the master?"},
    {"Apprentice or master: what's the difference?"},
    {"Why would I talk to the master instead of the apprentice?"},
};
constexpr Phrasing kExplainDifference[] = {
    {"The clerk responds in a bored voice, 'The apprentice knows the local area and is learning the broader area. "
     "The master knows the local and the broader area but can't be bothered with the local area.'"},
    {"The clerk yawns, 'The apprentice knows what's nearby. The master knows what's far away and won't talk about "
     "what's nearby.'"},
    {"'The apprentice covers the local area,' the clerk drawls, 'the master the broader area.'"},
    {"The clerk sighs, 'Apprentice: local. Master: far. Any other questions?'"},
};
// The price.
constexpr Phrasing kExamineBrochure[] = {
    {"Examine brochure (%i reputation)"},
    {"Look at the brochure (%i reputation)"},
    {"Browse the brochure (%i reputation)"},
    {"Read the brochure (%i reputation)"},
};
constexpr Phrasing kTalkApprentice[] = {
    {"Talk to apprentice cartographer (%i reputation)"},
    {"Ask the apprentice (%i reputation)"},
    {"See the apprentice cartographer (%i reputation)"},
    {"Consult the apprentice (%i reputation)"},
};
constexpr Phrasing kTalkMaster[] = {
    {"Talk to master cartographer (%i reputation)"},
    {"Ask the master (%i reputation)"},
    {"See the master cartographer (%i reputation)"},
    {"Consult the master (%i reputation)"},
};
constexpr Phrasing kBrochureText[] = {
    {"The brochure has a list of nearby stations and has a list of goods nearby."},
    {"The brochure lists the stations nearby and the goods nearby."},
    {"In the brochure: nearby stations, and goods nearby."},
    {"The brochure shows the stations and the goods in the area."},
};
constexpr Phrasing kStationList[] = {
    {"Examine station list (%i reputation)"},
    {"Look at the station list (%i reputation)"},
    {"Browse the stations (%i reputation)"},
    {"Read the station list (%i reputation)"},
};
constexpr Phrasing kGoodsList[] = {
    {"Examine goods list (%i reputation)"},
    {"Look at the goods list (%i reputation)"},
    {"Browse the goods (%i reputation)"},
    {"Read the goods list (%i reputation)"},
};
constexpr Phrasing kNoStations[] = {
    {"There are no nearby stations"},
    {"No stations nearby"},
    {"The list of nearby stations is empty"},
    {"No stations are listed nearby"},
};
constexpr Phrasing kNoGoods[] = {
    {"There are no nearby goods"},
    {"No goods nearby"},
    {"The list of nearby goods is empty"},
    {"No goods are listed nearby"},
};
constexpr Phrasing kApprenticeHello[] = {
    {"Hi, would you like for me to locate a station or some goods for you?"},
    {"Hello, shall I find a station or some goods for you?"},
    {"Hi, I can locate a station or goods for you. Which?"},
    {"Looking for a station or some goods?"},
};
constexpr Phrasing kLocateStation[] = {
    {"Locate station"}, {"Find a station"}, {"Where is a station?"}, {"Look up a station"}};
constexpr Phrasing kLocateGoods[] = {{"Locate goods"}, {"Find goods"}, {"Where are goods?"}, {"Look up goods"}};
constexpr Phrasing kStationsLearned[] = {
    {"These are stations I have learned about"},
    {"I know of these stations"},
    {"Here are the stations I have learned about"},
    {"I have learned about these stations"},
};
constexpr Phrasing kNothingLearned[] = {
    {"I have learned of no stations yet."},
    {"I don't know of any stations yet."},
    {"I haven't learned about any stations yet."},
    {"No stations yet, sorry."},
};
constexpr Phrasing kGoodsKnown[] = {
    {"These are the goods I know about"},
    {"I know of these goods"},
    {"Here are the goods I know about"},
    {"I have learned about these goods"},
};
// The ship's call sign.
constexpr Phrasing kWaypointsFull[] = {
    {"The clerk clears her throat:\n\nMy indicators show you have zero available waypoints. To get the most from the "
     "master cartographer, you should delete one or more so that he can update your systems appropriately.\n\nI "
     "just want you to get the maximum benefit for the time you spend with him"},
    {"The clerk coughs:\n\n%s has no waypoints left. Delete one or more before you see the master cartographer, so "
     "that he can update your systems."},
    {"The clerk frowns:\n\nYour waypoints are full. The master cartographer adds a waypoint for each station he "
     "finds, so you may want to delete some first."},
    {"The clerk looks up:\n\n%s cannot take another waypoint. Delete one or more to get the most from the master "
     "cartographer."},
};
constexpr Phrasing kContinueMaster[] = {
    {"Continue to master cartographer"},
    {"See the master anyway"},
    {"Go on to the master cartographer"},
    {"Talk to the master now"},
};
constexpr Phrasing kMasterHello[] = {
    {"Greetings,\nMay I help you find a station or goods?"},
    {"Greetings,\nA station or goods, which shall I find?"},
    {"Hello,\nWhat shall I locate for you, a station or goods?"},
    {"Greetings,\nI can find far stations or goods for you."},
};
constexpr Phrasing kFindStation[] = {{"Find station"}, {"Locate a station"}, {"Where is a station?"}, {"Find a station"}};
constexpr Phrasing kWhatStation[] = {{"What station?"}, {"Which station?"}, {"Which station are you after?"}, {"Name it:"}};
constexpr Phrasing kTired[] = {
    {"Try the apprentice, I'm tired"},
    {"Ask the apprentice; I have nothing for you"},
    {"The apprentice may know; I don't"},
    {"Nothing far away. Try the apprentice"},
};
constexpr Phrasing kWhatGoods[] = {
    {"What goods are you looking for?"},
    {"Which goods do you want?"},
    {"What goods shall I find?"},
    {"Which goods are you after?"},
};

}  // namespace

void CommsLibrary::cartographyOffice() {
  StationFields* fields = station().getOrCreate<StationFields>();
  if (!fields->cartographer_description) {
    const std::string clerk = say(kContext, kClerks);
    station().getOrCreate<StationFields>()->cartographer_description = clerk;
  }
  const std::string clerk = *station().getOrCreate<StationFields>()->cartographer_description;
  env_.setCommsMessage(format(env_._(kContext, "%s\n\n%s"), clerk, say(kContext, kOffice)));
  reply(say(kContext, kDifference), [this] {
    env_.setCommsMessage(say(kContext, kExplainDifference));
    backReply();
  });
  reply(say(kContext, kExamineBrochure, {getCartographerCost()}), [this] {
    stellarCartographyBrochure();
    backReply();
  });
  const double f = friendliness();
  if (f > 50) {
    reply(say(kContext, kTalkApprentice, {getCartographerCost("apprentice")}), [this] { apprenticeCartographer(); });
  }
  if (f > 75 || (f > 25 && f < 50)) {
    reply(say(kContext, kTalkMaster, {getCartographerCost("master")}), [this] {
      if (ship().getWaypointCount() >= kMaxWaypoints) {
        env_.setCommsMessage(say(kContext, kWaypointsFull, {ship().getCallSign()}));
        reply(say(kContext, kContinueMaster), [this] { masterCartographer(); });
      } else {
        masterCartographer();
      }
      backReply();
    });
  }
  backReply();
}

bool CommsLibrary::payCartographer(std::optional<std::string_view> service) {
  if (pay(getCartographerCost(service))) return true;
  env_.setCommsMessage(reputationRefusal());
  return false;
}

std::vector<Entity> CommsLibrary::stationsAround(double radius) {
  std::vector<Entity> found;
  const Vec2 at = station().getPosition().value_or(Vec2{});
  for (const Entity object : env_.getObjectsInRadius(at.x, at.y, radius)) {
    if (isObjectType(object, "SpaceStation")) found.push_back(object);
  }
  return found;
}

std::vector<Entity> CommsLibrary::stationsBeyond(double radius) {
  std::vector<Entity> found;
  const Entity here = station();
  for (const Entity object : env_.getAllObjects()) {
    if (object != here && isObjectType(object, "SpaceStation") && distance(here, object) > radius) {
      found.push_back(object);
    }
  }
  return found;
}

CommsLibrary::Map<Entity> CommsLibrary::goodsIndex(const std::vector<Entity>& stations) {
  Map<Entity> index;
  for (const Entity other : stations) {
    const CommsData* data = other.get<CommsData>();
    if (!data || other.isEnemy(station())) continue;
    for (const auto& [good, stock] : data->goods) index.insert_or_assign(good, other);
  }
  return index;
}

void CommsLibrary::stellarCartographyBrochure() {
  if (!payCartographer(std::nullopt)) return;
  env_.setCommsMessage(say(kContext, kBrochureText));
  reply(say(kContext, kStationList, {getCartographerCost()}), [this] {
    if (payCartographer(std::nullopt)) {
      std::string lines;
      for (const Entity other : stationsAround(kBrochureRadius)) {
        if (other.isEnemy(ship())) continue;
        std::string line = format("%s %s %s", other.getSectorName(), other.getFaction().value_or(""), other.getCallSign());
        if (const CommsData* data = other.get<CommsData>(); data && data->orbit) line = format("%s %s", line, *data->orbit);
        lines = lines.empty() ? line : format("%s\n%s", lines, line);
      }
      env_.setCommsMessage(lines.empty() ? say(kContext, kNoStations) : lines);
    }
    backReply();
  });
  if (config_.stations_sell_goods) {
    reply(say(kContext, kGoodsList, {getCartographerCost()}), [this] {
      if (payCartographer(std::nullopt)) {
        if (!config_.good_desc) initializeGoodDescription();
        std::string lines;
        for (const Entity other : stationsAround(kBrochureRadius)) {
          const CommsData* data = other.get<CommsData>();
          if (!data || other.isEnemy(station())) continue;
          for (const auto& [good, stock] : data->goods) {
            const std::string name = entryOr(*config_.good_desc, good, good);
            lines = lines.empty() ? format(env_._(kContext, "Good, quantity, cost, station:\n%s, %i, %i, %s"), name,
                                           stock.quantity, stock.cost, other.getCallSign())
                                  : format(env_._(kContext, "%s\n%s, %i, %i, %s"), lines, name, stock.quantity,
                                           stock.cost, other.getCallSign());
          }
        }
        env_.setCommsMessage(lines.empty() ? say(kContext, kNoGoods) : lines);
      }
      backReply();
    });
  }
}

void CommsLibrary::apprenticeCartographer() {
  if (payCartographer("apprentice")) {
    env_.setCommsMessage(say(kContext, kApprenticeHello));
    reply(say(kContext, kLocateStation), [this] {
      env_.setCommsMessage(say(kContext, kStationsLearned));
      int listed = 0;
      for (const Entity other : stationsAround(kApprenticeRadius)) {
        if (other.isEnemy(ship())) continue;
        reply(other.getCallSign(), [this, other] { stationDetails(other, std::nullopt); });
        ++listed;
      }
      if (listed == 0) env_.setCommsMessage(say(kContext, kNothingLearned));
      backReply();
    });
    reply(say(kContext, kLocateGoods), [this] {
      env_.setCommsMessage(say(kContext, kGoodsKnown));
      if (!config_.good_desc) initializeGoodDescription();
      const Map<Entity> index = goodsIndex(stationsAround(kApprenticeRadius));
      std::size_t listed = 0;
      for (const auto& [good, holder] : index) {
        if (listed == kApprenticeGoods) break;
        const Entity seller = holder;
        reply(entryOr(*config_.good_desc, good, good), [this, seller] { stationDetails(seller, std::nullopt); });
        ++listed;
      }
      if (index.empty()) env_.setCommsMessage(say(kContext, kNothingLearned));
      backReply();
    });
  }
  backReply();
}

void CommsLibrary::masterCartographer() {
  if (!payCartographer("master")) return;
  env_.setCommsMessage(say(kContext, kMasterHello));
  reply(say(kContext, kFindStation), [this] {
    env_.setCommsMessage(say(kContext, kWhatStation));
    int listed = 0;
    for (const Entity other : stationsBeyond(kApprenticeRadius)) {
      if (other.isEnemy(ship())) continue;
      const double measured = distance(station(), other);
      reply(other.getCallSign(), [this, other, measured] { stationDetails(other, measured); });
      ++listed;
    }
    if (listed == 0) env_.setCommsMessage(say(kContext, kTired));
    backReply();
  });
  reply(say(kContext, kLocateGoods), [this] {
    env_.setCommsMessage(say(kContext, kWhatGoods));
    if (!config_.good_desc) initializeGoodDescription();
    for (const auto& [good, holder] : goodsIndex(stationsBeyond(kApprenticeRadius))) {
      const Entity seller = holder;
      reply(entryOr(*config_.good_desc, good, good), [this, seller] { stationDetails(seller, std::nullopt, true); });
    }
    backReply();
  });
}

void CommsLibrary::stationDetails(Entity other, std::optional<double> far_distance, bool measure_now) {
  // A station gone since the list was built is described by what remains of it: nothing.
  if (!other.isValid()) {
    env_.setCommsMessage(env_._(kContext, "That station is no longer there."));
    backReply();
    return;
  }
  if (measure_now) far_distance = distance(station(), other);
  if (!config_.good_desc) initializeGoodDescription();
  const std::string sector = other.getSectorName();
  const std::string faction = other.getFaction().value_or("");
  std::string text = far_distance ? format(env_._(kContext, "%s %s %s Distance:%.1fU"), sector, faction,
                                           other.getCallSign(), *far_distance / 1000)
                                  : format("%s %s %s", sector, faction, other.getCallSign());
  if (const CommsData* data = other.get<CommsData>()) {
    if (data->orbit) text = format("%s %s", text, *data->orbit);
    if (!data->goods.empty()) {
      text = format(env_._(kContext, "%s\nStation sells: (good, quantity, cost)"), text);
      for (const auto& [good, stock] : data->goods) {
        text = format("%s\n   %s, %i, %i", text, entryOr(*config_.good_desc, good, good), stock.quantity, stock.cost);
      }
    }
    if (data->buy) {
      text = format(env_._(kContext, "%s\nStation buys: (good, price)"), text);
      for (const auto& [good, price] : *data->buy) text = format("%s\n   %s, %i", text, entryOr(*config_.good_desc, good, good), price);
    }
    if (data->general_information) {
      text = format(env_._("stationGeneralInfo-comms", "%s\nGeneral Information:\n   %s"), text, *data->general_information);
    }
    if (data->history) text = format(env_._("stationStory-comms", "%s\nHistory:\n   %s"), text, *data->history);
    if (data->gossip) text = format(env_._("gossip-comms", "%s\nGossip:\n   %s"), text, *data->gossip);
  }
  if (far_distance) {
    const Vec2 at = other.getPosition().value_or(Vec2{});
    ship().commandAddWaypoint(at.x, at.y);
    text = format(env_._(kContext, "%s\nAdded waypoint %i to your navigation system for %s"), text,
                  ship().getWaypointCount(), other.getCallSign());
    if (const CommsData* data = other.get<CommsData>(); data && data->orbit) {
      text = format(env_._(kContext, "%s\nNote: this waypoint will be out of date shortly since %s is in motion"), text,
                    other.getCallSign());
    }
  }
  env_.setCommsMessage(text);
  backReply();
}

}  // namespace tarnholm
