// Passengers carried from station to station and residents' cargo fetched from elsewhere: each
// station holds at most one offer of each kind, each ship at most one mission of each kind.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "api/environment.h"
#include "host/format.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/random_picks.h"

namespace tarnholm {

namespace {

constexpr std::string_view kContext = "station-comms";

/// How a candidate station must stand towards the ship, as the ship judges it.
enum class Relation { any, friendly, not_enemy, neutral };

struct Candidates {
  std::vector<Entity> CommsConfig::*stations;
  Relation relation;
  int reward;
  /// The reward when the station chosen is friendly towards the ship; 0 when the same.
  int friendly_reward;
};

/// Rolls below `below` look among the first candidates, then, when none qualifies, the second.
struct Band {
  double below;
  Candidates first;
  std::optional<Candidates> second;
};

const Band kDestinations[] = {
    {20, {&CommsConfig::inner_stations, Relation::any, 40, 30}, std::nullopt},
    {50,
     {&CommsConfig::outer_stations, Relation::friendly, 40, 0},
     Candidates{&CommsConfig::outer_stations, Relation::not_enemy, 50, 0}},
    {75, {&CommsConfig::outer_stations, Relation::neutral, 50, 0}, std::nullopt},
    {101,
     {&CommsConfig::friendly_spike_stations, Relation::any, 60, 0},
     Candidates{&CommsConfig::outer_stations, Relation::not_enemy, 50, 40}},
};

const Band kOrigins[] = {
    {20,
     {&CommsConfig::inner_stations, Relation::not_enemy, 50, 0},
     Candidates{&CommsConfig::outer_stations, Relation::not_enemy, 40, 0}},
    {50,
     {&CommsConfig::outer_stations, Relation::friendly, 40, 0},
     Candidates{&CommsConfig::outer_stations, Relation::not_enemy, 50, 0}},
    {75, {&CommsConfig::station_list, Relation::not_enemy, 40, 0}, std::nullopt},
    {101,
     {&CommsConfig::friendly_spike_stations, Relation::any, 40, 0},
     Candidates{&CommsConfig::outer_stations, Relation::not_enemy, 50, 40}},
};

// The station's and the ship's call signs.
constexpr Phrasing kStayDocked[] = {
    {"You need to stay docked for that action."},
    {"Stay docked with %s for that."},
    {"%s must stay docked for that.", {1}},
    {"%s needs %s docked for that.", {0, 1}},
};

// The name and the station's call sign, then the ship's.
constexpr Phrasing kDeliverPassenger[] = {
    {"Deliver %s to %s"},
    {"Let %s off at %s"},
    {"%s has arrived at %s"},
    {"Drop off %s from %s at %s", {0, 2, 1}},
};
constexpr Phrasing kPassengerDelivered[] = {
    {"%s disembarks at %s and thanks you"},
    {"%s steps off at %s, grateful for the ride"},
    {"%s thanks you and heads into %s"},
    {"%s leaves %s for %s, with thanks", {0, 2, 1}},
};
// The name, this station, the destination and half the reward; then the ship.
constexpr Phrasing kPassengerStranded[] = {
    {"%s disembarks at %s because %s has been destroyed. You receive %s reputation for your efforts."},
    {"With %s gone, %s disembarks at %s. You receive %s reputation for your efforts.", {2, 0, 1, 3}},
    {"%s leaves %s at %s since %s was destroyed. You receive %s reputation.", {0, 4, 1, 2, 3}},
    {"%s gets off at %s: %s is no more. %s reputation is credited to you.", {0, 1, 2, 3}},
};
constexpr Phrasing kTransportOffer[] = {
    {"Transport Passenger"},
    {"Passenger transport for %s"},
    {"Take on a passenger"},
    {"%s needs a ride"},
};
// The name, the destination's faction, its call sign and its sector.
constexpr Phrasing kTransportDescription[] = {
    {"%s wishes to be transported to %s station %s in sector %s."},
    {"%s would like a ride to %s station %s in sector %s."},
    {"%s needs passage to %s station %s, sector %s."},
    {"%s asks to be taken to %s station %s in sector %s."},
};
// The name and the reward, then the destination.
constexpr Phrasing kTransportReward[] = {
    {"Transporting %s would increase your reputation by %s."},
    {"Taking %s along earns %s reputation."},
    {"Carrying %s pays %s reputation."},
    {"Bringing %s to %s earns %s reputation.", {0, 2, 1}},
};
// The name, the faction and the destination; then its sector and the ship.
constexpr Phrasing kAcceptPassenger[] = {
    {"Agree to transport %s to %s station %s"},
    {"Take %s to %s station %s"},
    {"Welcome %s aboard for %s station %s"},
    {"Carry %s to %s (%s)", {0, 2, 3}},
};
// The name and the ship, then the destination.
constexpr Phrasing kBoarding[] = {
    {"You direct %s to guest quarters and say, 'Welcome aboard the %s'"},
    {"%s boards %s and settles into guest quarters"},
    {"%s is shown to guest quarters aboard %s"},
    {"%s comes aboard %s, bound for %s"},
};
constexpr Phrasing kDeclinePassenger[] = {
    {"Decline transportation request"},
    {"Decline the passenger"},
    {"We cannot take a passenger"},
    {"No passengers, thanks"},
};
// The name, the object pronoun and the ship.
constexpr Phrasing kPassengerRefused[] = {
    {"You tell %s that you cannot take on any transportation missions at this time."},
    {"You tell %s that %s cannot take passengers right now.", {0, 2}},
    {"You let %s know that there is no room for %s aboard.", {0, 1}},
    {"%s hears that %s takes no passengers at this time.", {0, 2}},
};
// The name and the possessive adjective.
constexpr Phrasing kWithdrawn[] = {
    {"The offer disappears from the message board."},
    {"%s withdraws the offer.", {0}},
    {"%s takes %s offer down from the message board.", {0, 1}},
    {"The message board no longer shows the offer."},
};
// The name and the station.
constexpr Phrasing kDeliverCargo[] = {
    {"Deliver cargo to %s on %s"},
    {"Hand %s the cargo on %s"},
    {"Unload the cargo for %s at %s"},
    {"Cargo for %s, delivered to %s"},
};
// The name and the possessive adjective.
constexpr Phrasing kCargoDelivered[] = {
    {"%s thanks you for retrieving %s cargo."},
    {"%s is glad to have %s cargo back."},
    {"%s receives %s cargo with thanks."},
    {"%s collects %s cargo and thanks you."},
};
// This station, the destination, the name, the destination, the name and half the reward.
constexpr Phrasing kCargoStranded[] = {
    {"Automated systems on %s have informed you of the destruction of station %s. Your mission to deliver cargo for "
     "%s to %s is no longer valid. You unloaded the cargo and requested the station authorities handle it for the "
     "family of %s. You received %s reputation for your efforts. The mission has been removed from your mission "
     "log."},
    {"%s reports that station %s was destroyed. The cargo for %s bound for %s was unloaded for the family of %s. "
     "You received %s reputation. The mission has been removed from your mission log."},
    {"Station %s was destroyed, %s reports. You unloaded the cargo for %s.", {1, 0, 2}},
    {"The destination of the cargo for %s is gone. You received %s reputation for your efforts.", {2, 5}},
};
// The name, then the station and the ship.
constexpr Phrasing kPickUpCargo[] = {
    {"Pick up cargo for %s"},
    {"Load the cargo for %s"},
    {"Collect the cargo for %s from %s"},
    {"Take the cargo for %s aboard %s", {0, 2}},
};
// The name and the ship, then the station.
constexpr Phrasing kCargoLoaded[] = {
    {"The cargo for %s has been loaded on %s."},
    {"%s now carries the cargo for %s.", {1, 0}},
    {"The cargo for %s is aboard %s."},
    {"Loaded the cargo for %s onto %s at %s."},
};
// This station, the origin, the name and the origin.
constexpr Phrasing kOriginLost[] = {
    {"Automated systems on %s have informed you of the destruction of station %s. Your mission to retrieve cargo for "
     "%s from %s is no longer valid and has been removed from your mission log."},
    {"%s reports that station %s was destroyed. The cargo for %s at %s is lost and the mission removed."},
    {"Station %s was destroyed, %s reports; the cargo for %s cannot be fetched.", {1, 0, 2}},
    {"The cargo for %s at %s is gone with the station.", {2, 3}},
};
constexpr Phrasing kCargoOffer[] = {
    {"Retrieve Cargo"},
    {"Fetch cargo for %s"},
    {"Cargo from %s", {1}},
    {"A cargo run"},
};
// The name, the possessive adjective, the origin's faction, its call sign and its sector.
constexpr Phrasing kCargoParameters[] = {
    {"%s wishes you to pick up %s cargo from %s station %s in sector %s and deliver it here."},
    {"%s asks you to fetch %s cargo from %s station %s in sector %s and bring it here."},
    {"%s would like %s cargo brought here from %s station %s, sector %s."},
    {"%s needs %s cargo collected at %s station %s in sector %s and delivered here."},
};
// The possessive adjective and the reward.
constexpr Phrasing kCargoReward[] = {
    {"Retrieving and delivering %s cargo would increase your reputation by %s."},
    {"Bringing %s cargo here earns %s reputation."},
    {"Fetching %s cargo pays %s reputation."},
    {"%s cargo delivered is worth %s reputation."},
};
// The name, then the ship and the possessive adjective.
constexpr Phrasing kAcceptCargo[] = {
    {"Agree to retrieve cargo for %s"},
    {"Fetch the cargo for %s"},
    {"%s will bring the cargo for %s", {1, 0}},
    {"Retrieve %s's cargo"},
};
// The name, the origin, the ship and the possessive adjective.
constexpr Phrasing kCargoAccepted[] = {
    {"%s thanks you and contacts station %s to let them know that %s will be picking up %s cargo."},
    {"%s tells station %s that %s is coming for %s cargo."},
    {"%s lets %s know that %s will collect %s cargo."},
    {"%s calls %s: %s picks up %s cargo."},
};
constexpr Phrasing kDeclineCargo[] = {
    {"Decline cargo retrieval request"},
    {"Decline the cargo run"},
    {"We cannot fetch cargo"},
    {"No cargo runs, thanks"},
};
// The name, the object pronoun and the ship.
constexpr Phrasing kCargoRefused[] = {
    {"You tell %s that you cannot take on any cargo missions at this time."},
    {"You tell %s that %s cannot take cargo missions right now.", {0, 2}},
    {"You let %s know that you cannot help %s with cargo now.", {0, 1}},
    {"%s hears that %s takes no cargo missions at this time.", {0, 2}},
};

bool stands(Entity ship, Entity candidate, Relation relation) {
  switch (relation) {
    case Relation::any: return true;
    case Relation::friendly: return ship.isFriendly(candidate);
    case Relation::not_enemy: return !ship.isEnemy(candidate);
    case Relation::neutral: return !ship.isFriendly(candidate) && !ship.isEnemy(candidate);
  }
  return false;
}

void becomeResident(Entity station, Character character) {
  StationFields* fields = station.getOrCreate<StationFields>();
  if (!fields) return;
  if (!fields->residents) fields->residents.emplace();
  fields->residents->push_back(std::move(character));
}

/// Drops the gone stations; the last entry takes each one's place.
void prune(std::vector<Entity>& stations) {
  for (std::size_t i = 0; i < stations.size();) {
    if (stations[i].isValid()) {
      ++i;
    } else {
      stations[i] = stations.back();
      stations.pop_back();
    }
  }
}

/// A station and the reward for going there.
struct MissionTarget {
  Entity station;
  int reward = 0;
};

/// A station picked from the band of a roll from 1 to 100, among the scenario's stations other
/// than `here` that stand towards `ship` as the band asks.
std::optional<MissionTarget> missionTarget(const CommsConfig& config, Environment& env, Entity ship, Entity here,
                                           std::span<const Band> bands) {
  const double roll = env.random(1, 100);
  for (const Band& band : bands) {
    if (!(roll < band.below)) continue;
    for (const std::optional<Candidates>& row : {std::optional<Candidates>(band.first), band.second}) {
      if (!row) continue;
      std::vector<Entity> candidates;
      for (const Entity s : config.*row->stations) {
        if (s.isValid() && s != here && stands(ship, s, row->relation)) candidates.push_back(s);
      }
      if (const std::optional<Entity> chosen = tableRemoveRandom(env, candidates)) {
        const bool friendly = row->friendly_reward != 0 && chosen->isFriendly(ship);
        return MissionTarget{*chosen, friendly ? row->friendly_reward : row->reward};
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

int CommsLibrary::transportAndCargoMissions() {
  return transportMissions() + cargoMissions();
}

int CommsLibrary::transportMissions() {
  const Entity ship = this->ship();
  const Entity here = station();
  const std::string here_name = here.getCallSign();
  if (const std::optional<TransportMission> aboard = shipFields()->transport_mission) {
    if (aboard->destination.isValid()) {
      if (aboard->destination != here) return 0;
      reply(say(kContext, kDeliverPassenger, {aboard->character.name, here_name, ship.getCallSign()}), [this] {
        if (!this->ship().isDocked(station())) {
          env_.setCommsMessage(stayDocked());
          return;
        }
        PlayerShipFields& fields = *shipFields();
        if (!fields.transport_mission) return;
        const TransportMission delivered = *fields.transport_mission;
        fields.transport_mission.reset();
        env_.setCommsMessage(say(kContext, kPassengerDelivered,
                                 {delivered.character.name, station().getCallSign(), this->ship().getCallSign()}));
        this->ship().addReputationPoints(delivered.reward);
        becomeResident(station(), delivered.character);
        backReply();
      });
      return 1;
    }
    const int half = aboard->reward / 2;
    shipFields()->transport_mission.reset();
    ship.addToShipLog(say("shipLog", kPassengerStranded,
                          {aboard->character.name, here_name, aboard->destination_name, half, ship.getCallSign()}),
                      "Yellow");
    ship.addReputationPoints(half);
    becomeResident(here, aboard->character);
    return 0;
  }
  StationFields* offers = here.getOrCreate<StationFields>();
  if (!offers->transport_mission) {
    if (!config_.characters) initializeCharacters();
    const std::optional<Character> passenger = tableRemoveRandom(env_, *config_.characters);
    if (!passenger) return 0;
    prune(config_.inner_stations);
    prune(config_.outer_stations);
    prune(config_.friendly_spike_stations);
    if (const auto target = missionTarget(config_, env_, ship, here, kDestinations)) {
      here.getOrCreate<StationFields>()->transport_mission =
          TransportMission{target->station, target->station.getCallSign(), target->reward, *passenger};
    }
  } else if (!offers->transport_mission->destination.isValid()) {
    becomeResident(here, offers->transport_mission->character);
    here.getOrCreate<StationFields>()->transport_mission.reset();
  }
  const std::optional<TransportMission> offer = here.getOrCreate<StationFields>()->transport_mission;
  if (!offer) return 0;
  reply(say(kContext, kTransportOffer, {offer->character.name}), [this] { transportOfferPage(); });
  return 1;
}

void CommsLibrary::transportOfferPage() {
  const std::optional<TransportMission> offer = station().getOrCreate<StationFields>()->transport_mission;
  if (!offer) {
    env_.setCommsMessage(say(kContext, kWithdrawn));
    backReply();
    return;
  }
  const Character& who = offer->character;
  const Entity to = offer->destination;
  const std::string faction = to.getFaction().value_or("");
  env_.setCommsMessage(format("%s %s",
                              say(kContext, kTransportDescription, {who.name, faction, offer->destination_name, to.getSectorName()}),
                              say(kContext, kTransportReward, {who.name, offer->reward, offer->destination_name})));
  reply(say(kContext, kAcceptPassenger, {who.name, faction, offer->destination_name, to.getSectorName()}), [this] {
    if (!ship().isDocked(station())) {
      env_.setCommsMessage(stayDocked());
      return;
    }
    std::optional<TransportMission>& pending = station().getOrCreate<StationFields>()->transport_mission;
    if (!pending) {
      env_.setCommsMessage(say(kContext, kWithdrawn));
      backReply();
      return;
    }
    const TransportMission taken = *pending;
    pending.reset();
    shipFields()->transport_mission = taken;
    env_.setCommsMessage(say(kContext, kBoarding, {taken.character.name, ship().getCallSign(), taken.destination_name}));
    backReply();
  });
  reply(say(kContext, kDeclinePassenger), [this, who] {
    std::string text = say(kContext, kPassengerRefused, {who.name, who.object_pronoun, ship().getCallSign()});
    if (env_.irandom(1, 5) == 1) {
      text = format("%s %s", text, say(kContext, kWithdrawn, {who.name, who.possessive_adjective}));
      station().getOrCreate<StationFields>()->transport_mission.reset();
    }
    env_.setCommsMessage(text);
    backReply();
  });
  backReply();
}

int CommsLibrary::cargoMissions() {
  const Entity ship = this->ship();
  const Entity here = station();
  const std::string here_name = here.getCallSign();
  if (const std::optional<CargoMission> mission = shipFields()->cargo_mission) {
    const Character& owner = mission->character;
    if (mission->loaded) {
      if (mission->destination.isValid()) {
        if (mission->destination != here) return 0;
        reply(say(kContext, kDeliverCargo, {owner.name, here_name}), [this] {
          if (!this->ship().isDocked(station())) {
            env_.setCommsMessage(stayDocked());
            return;
          }
          PlayerShipFields& fields = *shipFields();
          if (!fields.cargo_mission) return;
          const CargoMission delivered = *fields.cargo_mission;
          fields.cargo_mission.reset();
          this->ship().addReputationPoints(delivered.reward);
          env_.setCommsMessage(say(kContext, kCargoDelivered,
                                   {delivered.character.name, delivered.character.possessive_adjective}));
          backReply();
        });
        return 1;
      }
      const int half = mission->reward / 2;
      shipFields()->cargo_mission.reset();
      ship.addToShipLog(say("shipLog", kCargoStranded,
                            {here_name, mission->destination_name, owner.name, mission->destination_name, owner.name, half}),
                        "Yellow");
      ship.addReputationPoints(half);
      return 0;
    }
    if (mission->origin.isValid()) {
      if (mission->origin != here) return 0;
      reply(say(kContext, kPickUpCargo, {owner.name, here_name, ship.getCallSign()}), [this] {
        if (!this->ship().isDocked(station())) {
          env_.setCommsMessage(stayDocked());
          return;
        }
        PlayerShipFields& fields = *shipFields();
        if (!fields.cargo_mission) return;
        fields.cargo_mission->loaded = true;
        env_.setCommsMessage(say(kContext, kCargoLoaded,
                                 {fields.cargo_mission->character.name, this->ship().getCallSign(), station().getCallSign()}));
        backReply();
      });
      return 1;
    }
    shipFields()->cargo_mission.reset();
    ship.addToShipLog(say("shipLog", kOriginLost, {here_name, mission->origin_name, owner.name, mission->origin_name}),
                      "Yellow");
    if (mission->destination.isValid()) becomeResident(mission->destination, owner);
    return 0;
  }
  StationFields* offers = here.getOrCreate<StationFields>();
  if (!offers->cargo_mission && offers->residents) {
    const std::optional<Character> owner = tableRemoveRandom(env_, *offers->residents);
    if (!owner) return 0;
    if (const auto origin = missionTarget(config_, env_, ship, here, kOrigins)) {
      here.getOrCreate<StationFields>()->cargo_mission =
          CargoMission{origin->station, origin->station.getCallSign(), here, here_name, origin->reward, *owner};
    }
  } else if (offers->cargo_mission && !offers->cargo_mission->origin.isValid()) {
    becomeResident(here, offers->cargo_mission->character);
    here.getOrCreate<StationFields>()->cargo_mission.reset();
  }
  const std::optional<CargoMission> offer = here.getOrCreate<StationFields>()->cargo_mission;
  if (!offer) return 0;
  reply(say(kContext, kCargoOffer, {offer->character.name, offer->origin_name}), [this] { cargoOfferPage(); });
  return 1;
}

void CommsLibrary::cargoOfferPage() {
  const std::optional<CargoMission> offer = station().getOrCreate<StationFields>()->cargo_mission;
  if (!offer) {
    env_.setCommsMessage(say(kContext, kWithdrawn));
    backReply();
    return;
  }
  const Character& who = offer->character;
  const Entity from = offer->origin;
  env_.setCommsMessage(format(
      "%s %s",
      say(kContext, kCargoParameters,
          {who.name, who.possessive_adjective, from.getFaction().value_or(""), offer->origin_name, from.getSectorName()}),
      say(kContext, kCargoReward, {who.possessive_adjective, offer->reward})));
  reply(say(kContext, kAcceptCargo, {who.name, ship().getCallSign()}), [this] {
    if (!ship().isDocked(station())) {
      env_.setCommsMessage(stayDocked());
      return;
    }
    std::optional<CargoMission>& pending = station().getOrCreate<StationFields>()->cargo_mission;
    if (!pending) {
      env_.setCommsMessage(say(kContext, kWithdrawn));
      backReply();
      return;
    }
    CargoMission taken = *pending;
    pending.reset();
    taken.loaded = false;
    shipFields()->cargo_mission = taken;
    env_.setCommsMessage(say(kContext, kCargoAccepted, {taken.character.name, taken.origin_name, ship().getCallSign(),
                                                        taken.character.possessive_adjective}));
    backReply();
  });
  reply(say(kContext, kDeclineCargo), [this, who] {
    std::string text = say(kContext, kCargoRefused, {who.name, who.object_pronoun, ship().getCallSign()});
    if (env_.irandom(1, 5) == 1) {
      text = format("%s %s", text, say(kContext, kWithdrawn, {who.name, who.possessive_adjective}));
      station().getOrCreate<StationFields>()->cargo_mission.reset();
    }
    env_.setCommsMessage(text);
    backReply();
  });
  backReply();
}

std::string CommsLibrary::stayDocked() {
  return say(kContext, kStayDocked, {station().getCallSign(), ship().getCallSign()});
}

}  // namespace tarnholm
