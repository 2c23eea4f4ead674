// Errands handed out on the docked main page: a passenger to carry to another station, and cargo
// to fetch from another station for one of this station's residents. The bookkeeping runs each
// time the page is built: destroyed stations end or retire errands, and new offers are made.
#include <algorithm>
#include <functional>

#include "host/format.h"
#include "libs/mission_kit/random_picks.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr std::string_view kStation = "station-comms";
constexpr std::string_view kLogColour = "Yellow";

enum class Kind { neutral_ring, friendly_ring, outpost, not_hostile_ring };

struct StationClass {
  Kind kind;
  int passenger_reward;
  int cargo_reward;
};

// The classes of a roll's row, walked left to right until one has a candidate.
struct ClassRow {
  double below;
  StationClass classes[3];
  int count;
};
constexpr ClassRow kClassRows[] = {
    {20, {{Kind::neutral_ring, 40, 50}, {Kind::friendly_ring, 30, 40}, {Kind::outpost, 20, 30}}, 3},
    {50, {{Kind::friendly_ring, 30, 40}, {Kind::outpost, 20, 30}, {Kind::neutral_ring, 40, 50}}, 3},
    {101, {{Kind::outpost, 20, 30}, {Kind::not_hostile_ring, 40, 50}, {}}, 2},
};

void addResident(Entity station, const std::string& name) {
  if (!station.isValid()) return;
  StationFields& fields = *station.getOrCreate<StationFields>();
  if (!fields.residents) fields.residents.emplace();
  fields.residents->push_back(name);
}

void offerGone(Environment& env) {
  env.setCommsMessage(env._(kStation, "That offer is no longer on the message board."));
}

}  // namespace

/// The replies of an offer's page: taking it on, and declining it, which withdraws it once in five.
struct OutpostDefence::ErrandReplies {
  std::string agree;
  std::string decline;
  std::string declined;
  std::string withdrawn;
  /// Whether the station still holds the offer the page showed.
  std::function<bool(Entity station)> offered;
  /// Whether the ship already carries an errand of the kind.
  std::function<bool(Entity ship)> carrying;
  /// Moves the offer to the ship; the page text.
  std::function<std::string(Entity ship, Entity station)> accept;
  std::function<void(Entity station)> withdraw;
};

void OutpostDefence::errandReplies(const ErrandReplies& def) {
  addCommsReply(def.agree, [this, def](Entity source, Entity target) {
    if (!stillDocked(source, target)) return;
    if (!def.offered(target) || def.carrying(source)) {
      offerGone(*this);
    } else {
      setCommsMessage(def.accept(source, target));
    }
    backToStation();
  });
  addCommsReply(def.decline, [this, def](Entity, Entity target) {
    if (!def.offered(target)) {
      offerGone(*this);
    } else {
      const int roll = irandom(1, 5);
      if (roll == 1) def.withdraw(target);
      setCommsMessage(roll == 1 ? def.withdrawn : def.declined);
    }
    backToStation();
  });
}

std::optional<OutpostDefence::MissionPick> OutpostDefence::pickMissionStation(Entity comms_source,
                                                                              Entity comms_target) {
  const double roll = random(1, 100);
  const ClassRow* row = &kClassRows[0];
  while (roll >= row->below) ++row;
  for (int c = 0; c < row->count; ++c) {
    const StationClass& cls = row->classes[c];
    const std::vector<Entity>& group = cls.kind == Kind::outpost ? inner_circle : circle_stations;
    std::vector<Entity> candidates;
    for (const Entity station : group) {
      if (!station.isValid() || station == comms_target) continue;
      const bool friendly = comms_source.isFriendly(station);
      const bool enemy = comms_source.isEnemy(station);
      const bool fits = cls.kind == Kind::outpost || (cls.kind == Kind::friendly_ring && friendly) ||
                        (cls.kind == Kind::neutral_ring && !friendly && !enemy) ||
                        (cls.kind == Kind::not_hostile_ring && !enemy);
      if (fits) candidates.push_back(station);
    }
    const std::optional<Entity> drawn = tableSelectRandom(*this, candidates);
    if (!drawn) continue;
    if (cls.kind == Kind::not_hostile_ring && comms_source.isFriendly(*drawn)) return MissionPick{*drawn, 30, 40};
    return MissionPick{*drawn, cls.passenger_reward, cls.cargo_reward};
  }
  return std::nullopt;
}

void OutpostDefence::passengerMissions(Entity comms_source, Entity comms_target) {
  PlayerFields& ship = fieldsOf(comms_source);
  StationFields& station = *comms_target.getOrCreate<StationFields>();
  if (ship.transport_mission) {
    const TransportMission& carried = *ship.transport_mission;
    if (!carried.destination.isValid()) {
      const int half = carried.reward / 2;
      comms_source.addToShipLog(
          format(_("shipLog", "%s disembarks at %s because %s has been destroyed. You receive %s reputation for your "
                              "efforts"),
                 carried.character, comms_target.getCallSign(), carried.destination_name, half),
          kLogColour);
      comms_source.addReputationPoints(half);
      addResident(comms_target, carried.character);
      ship.transport_mission.reset();
    } else if (carried.destination == comms_target) {
      addCommsReply(format(_(kStation, "Deliver %s to %s"), carried.character, comms_target.getCallSign()),
                    [this](Entity source, Entity target) {
                      if (!stillDocked(source, target)) return;
                      PlayerFields& fields = fieldsOf(source);
                      if (!fields.transport_mission || fields.transport_mission->destination != target) {
                        offerGone(*this);
                        return;
                      }
                      const TransportMission done = *fields.transport_mission;
                      setCommsMessage(format(_(kStation, "%s disembarks at %s and thanks you"), done.character,
                                             target.getCallSign()));
                      source.addReputationPoints(done.reward);
                      addResident(target, done.character);
                      fields.transport_mission.reset();
                      backToStation();
                    });
    }
    return;
  }
  if (!station.transport_mission) {
    if (const std::optional<std::string> name = tableRemoveRandom(*this, character_names)) {
      if (const std::optional<MissionPick> pick = pickMissionStation(comms_source, comms_target)) {
        station.transport_mission =
            TransportMission{pick->station, pick->station.getCallSign(), pick->passenger_reward, *name};
      }
    }
  } else if (!station.transport_mission->destination.isValid()) {
    addResident(comms_target, station.transport_mission->character);
    station.transport_mission.reset();
  }
  if (!station.transport_mission) return;
  addCommsReply(_(kStation, "Transport Passenger"), [this](Entity, Entity target) {
    const std::optional<TransportMission>& offer = target.getOrCreate<StationFields>()->transport_mission;
    if (!offer || !offer->destination.isValid()) {
      offerGone(*this);
      backToStation();
      return;
    }
    const std::string faction = offer->destination.getFaction().value_or("");
    const std::string wish = format(_(kStation, "%s wishes to be transported to %s station %s in sector %s."),
                                    offer->character, faction, offer->destination_name,
                                    offer->destination.getSectorName());
    setCommsMessage(format(_(kStation, "%s Transporting %s would increase your reputation by %s."), wish,
                           offer->character, offer->reward));
    const std::string character = offer->character;
    errandReplies({
        .agree = format(_(kStation, "Agree to transport %s to %s station %s"), character, faction,
                        offer->destination_name),
        .decline = _(kStation, "Decline transportation request"),
        .declined = format(_(kStation, "You tell %s that you cannot take on any transportation missions at this time."),
                           character),
        .withdrawn = format(_(kStation, "You tell %s that you cannot take on any transportation missions at this "
                                        "time. The offer disappears from the message board."),
                            character),
        .offered = [character](Entity at) {
          const auto& still = at.getOrCreate<StationFields>()->transport_mission;
          return still && still->character == character;
        },
        .carrying = [](Entity taker) { return fieldsOf(taker).transport_mission.has_value(); },
        .accept =
            [this, character](Entity taker, Entity at) {
              std::optional<TransportMission>& still = at.getOrCreate<StationFields>()->transport_mission;
              fieldsOf(taker).transport_mission = *still;
              still.reset();
              return format(_(kStation, "You direct %s to guest quarters and say, 'Welcome aboard the %s'"), character,
                            taker.getCallSign());
            },
        .withdraw = [](Entity at) { at.getOrCreate<StationFields>()->transport_mission.reset(); },
    });
    backToStation();
  });
}

void OutpostDefence::cargoMissions(Entity comms_source, Entity comms_target) {
  PlayerFields& ship = fieldsOf(comms_source);
  StationFields& station = *comms_target.getOrCreate<StationFields>();
  if (ship.cargo_mission) {
    const CargoMission& carried = *ship.cargo_mission;
    if (carried.loaded) {
      if (!carried.destination.isValid()) {
        const int half = carried.reward / 2;
        comms_source.addToShipLog(
            format(_("shipLog", "Automated systems on %s have informed you of the destruction of station %s. Your "
                                "mission to deliver cargo for %s to %s is no longer valid. You unloaded the cargo and "
                                "requested the station authorities handle it for the family of %s. You received %s "
                                "reputation for your efforts. The mission has been removed from your mission log."),
                   comms_target.getCallSign(), carried.destination_name, carried.character, carried.destination_name,
                   carried.character, half),
            kLogColour);
        comms_source.addReputationPoints(half);
        ship.cargo_mission.reset();
      } else if (carried.destination == comms_target) {
        addCommsReply(format(_(kStation, "Deliver cargo to %s on %s"), carried.character, comms_target.getCallSign()),
                      [this](Entity source, Entity target) {
                        if (!stillDocked(source, target)) return;
                        PlayerFields& fields = fieldsOf(source);
                        if (!fields.cargo_mission || !fields.cargo_mission->loaded ||
                            fields.cargo_mission->destination != target) {
                          offerGone(*this);
                          return;
                        }
                        setCommsMessage(format(_(kStation, "%s thanks you for retrieving the cargo"),
                                               fields.cargo_mission->character));
                        source.addReputationPoints(fields.cargo_mission->reward);
                        fields.cargo_mission.reset();
                        backToStation();
                      });
      }
    } else if (!carried.origin.isValid()) {
      comms_source.addToShipLog(
          format(_("shipLog", "Automated systems on %s have informed you of the destruction of station %s. Your "
                              "mission to retrieve cargo for %s from %s is no longer valid and has been removed from "
                              "your mission log."),
                 comms_target.getCallSign(), carried.origin_name, carried.character, carried.origin_name),
          kLogColour);
      addResident(carried.destination, carried.character);
      ship.cargo_mission.reset();
    } else if (carried.origin == comms_target) {
      addCommsReply(format(_(kStation, "Pick up cargo for %s"), carried.character), [this](Entity source, Entity target) {
        if (!stillDocked(source, target)) return;
        PlayerFields& fields = fieldsOf(source);
        if (!fields.cargo_mission || fields.cargo_mission->loaded || fields.cargo_mission->origin != target) {
          offerGone(*this);
          return;
        }
        fields.cargo_mission->loaded = true;
        setCommsMessage(format(_(kStation, "The cargo for %s has been loaded on %s"), fields.cargo_mission->character,
                               source.getCallSign()));
        backToStation();
      });
    }
    return;
  }
  if (!station.cargo_mission) {
    if (station.residents) {
      if (const std::optional<std::string> name = tableRemoveRandom(*this, *station.residents)) {
        if (const std::optional<MissionPick> pick = pickMissionStation(comms_source, comms_target)) {
          station.cargo_mission = CargoMission{pick->station,        pick->station.getCallSign(), comms_target,
                                               comms_target.getCallSign(), pick->cargo_reward, *name};
        }
      }
    }
  } else if (!station.cargo_mission->origin.isValid()) {
    addResident(comms_target, station.cargo_mission->character);
    station.cargo_mission.reset();
  }
  if (!station.cargo_mission) return;
  addCommsReply(_(kStation, "Retrieve Cargo"), [this](Entity, Entity target) {
    const std::optional<CargoMission>& offer = target.getOrCreate<StationFields>()->cargo_mission;
    if (!offer || !offer->origin.isValid()) {
      offerGone(*this);
      backToStation();
      return;
    }
    const std::string wish = format(_(kStation, "%s wishes you to pick up cargo from %s station %s in sector %s and "
                                                "deliver it here."),
                                    offer->character, offer->origin.getFaction().value_or(""), offer->origin_name,
                                    offer->origin.getSectorName());
    setCommsMessage(format(_(kStation, "%s Retrieving and delivering this cargo for %s would increase your reputation "
                                       "by %s."),
                           wish, offer->character, offer->reward));
    const std::string character = offer->character;
    errandReplies({
        .agree = format(_(kStation, "Agree to retrieve cargo for %s"), character),
        .decline = _(kStation, "Decline cargo retrieval request"),
        .declined = format(_(kStation, "You tell %s that you cannot take on any cargo retrieval missions at this time."),
                           character),
        .withdrawn = format(_(kStation, "You tell %s that you cannot take on any cargo retrieval missions at this "
                                        "time. The offer disappears from the message board."),
                            character),
        .offered = [character](Entity at) {
          const auto& still = at.getOrCreate<StationFields>()->cargo_mission;
          return still && still->character == character;
        },
        .carrying = [](Entity taker) { return fieldsOf(taker).cargo_mission.has_value(); },
        .accept =
            [this, character](Entity taker, Entity at) {
              std::optional<CargoMission>& still = at.getOrCreate<StationFields>()->cargo_mission;
              PlayerFields& fields = fieldsOf(taker);
              fields.cargo_mission = *still;
              fields.cargo_mission->loaded = false;
              still.reset();
              return format(_(kStation, "%s thanks you and contacts station %s to let them know that %s will be "
                                        "picking up the cargo."),
                            character, fields.cargo_mission->origin_name, taker.getCallSign());
            },
        .withdraw = [](Entity at) { at.getOrCreate<StationFields>()->cargo_mission.reset(); },
    });
    backToStation();
  });
}

}  // namespace tarnholm
