#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct CommsData;

/// Missile prices a mission sets rather than draws.
struct FixedWeaponPrices {
  int homing = 0;
  int hvli = 0;
  int mine = 0;
  int nuke = 0;
  int emp = 0;
};

/// Service prices a mission sets rather than draws.
struct FixedServicePrices {
  int supplydrop = 0;
  int reinforcements = 0;
};

/// The default terms of a station's record, drawn in this order: `friendlyness` 0 to 100 (unless
/// the mission's stations have no mood); missile
/// prices Homing 1-4, HVLI 1-3, Mine 2-5, Nuke 12-18, EMP 7-13 (Nuke and EMP for friends, the rest
/// for every ship that is no enemy); supply drop 80-120 and reinforcements 125-175 for friends;
/// prices times 1 for friends and 3 for the rest, who are filled to half their capacity.
/// Where a mission's terms differ from these.
struct StationTermsDef {
  /// A mission whose stations never read a friendliness draws none.
  bool draw_friendlyness = true;
  /// The friendliness is a whole number.
  bool whole_friendlyness = false;
  /// The prices come from the second generator.
  bool script_draws = false;
  /// Prices set, not drawn.
  std::optional<FixedWeaponPrices> weapon_prices = std::nullopt;
  std::optional<FixedServicePrices> service_prices = std::nullopt;
  /// The factor on the prices for a ship that is no friend.
  double neutral_factor = 3.0;
  /// Phobos T3 reinforcements 200-250 and Stalker Q7 reinforcements 275-325, drawn last.
  bool dear_reinforcements = false;
  /// The defence fleet's services: "preorder" for friends, "activatedefensefleet" at 20 for every
  /// ship that is no enemy.
  bool defence_fleet = false;
  /// A record whose prices stand: a price it holds is not drawn again.
  const CommsData* kept = nullptr;
};
CommsData standardStationTerms(Environment& env, const StationTermsDef& def = {});

/// Terms with nothing drawn: Homing, HVLI and Mine for every ship that is no enemy at 2 each,
/// Nuke 15 and EMP 10 for friends; supply drop 100 and reinforcements 150 for friends; prices
/// times 1 for friends and 2.5 for the rest, who are filled to half their capacity.
const CommsData& fixedStationTerms();

/// "friend" when the ship is friendly with the target, else "neutral" (an enemy too).
std::string friendStatus(Entity ship, Entity target);
/// "friend": the ship is friendly with the target; "neutral": it is no enemy; else, unset
/// included, false.
bool allowedTo(Entity ship, Entity target, std::optional<std::string_view> state);
/// The standing a record's map asks for `key`; none when it names none.
std::optional<std::string_view> standingFor(const CommsData& record, std::string_view key, bool weapon);
/// The price of one missile for the ship: the record's price times the factor of the standing,
/// rounded up; 0 for a type without a price.
int weaponCost(const CommsData& record, Entity ship, Entity target, std::string_view weapon);
/// The record's price of the service rounded up; 0 when it has none.
int serviceCost(const CommsData& record, std::string_view service);

/// The two refusals before a missile restock: "You need to stay docked for that action." to a
/// ship not docked with the station, the station's refusal of a weapon it does not sell the ship;
/// true when neither applies and the restock goes on.
bool mayRestock(Environment& env, Entity ship, Entity station, std::string_view weapon);

/// How a mission's stations offer a repair crew recruit on their docked page.
struct RepairCrewOfferDef {
  /// A whole roll from 1 to `die` of at most `threshold` offers one; a real roll, by `real_roll`.
  int die = 6;
  double threshold = 4;
  bool real_roll = false;
  /// The crew count below which the ship is short-handed.
  int maxRepairCrew = 0;
};

/// Rolls the offer and, when it comes, adds its reply: a friend short of crew pays 30 to 60, a
/// friend with a full crew or a short-handed stranger 45 to 90, a stranger with a full crew 60 to
/// 120 (drawn now); the reply hires one for the hailing ship of its dialogue.
void repairCrewOffer(Environment& env, Entity ship, Entity station, const RepairCrewOfferDef& def);

}  // namespace tarnholm
