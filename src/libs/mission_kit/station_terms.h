#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/entity.h"

namespace tarnholm {

class Environment;
struct CommsData;

/// The default terms of a station's record, drawn in this order: `friendlyness` 0 to 100; missile
/// prices Homing 1-4, HVLI 1-3, Mine 2-5, Nuke 12-18, EMP 7-13 (Nuke and EMP for friends, the rest
/// for every ship that is no enemy); supply drop 80-120 and reinforcements 125-175 for friends;
/// prices times 1 for friends and 3 for the rest, who are filled to half their capacity.
/// What a mission leaves out of the standard terms.
struct StationTermsDef {
  /// A mission whose stations never read a friendliness draws none.
  bool draw_friendlyness = true;
};
CommsData standardStationTerms(Environment& env, const StationTermsDef& def = {});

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

}  // namespace tarnholm
