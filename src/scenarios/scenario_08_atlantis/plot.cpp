// The tick: the defeat countdown, the defence line's watch and the current plot step.
#include "libs/utils.h"
#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

namespace tarnholm {

namespace {

// The defence line turns on the player ship that comes this close to a jammer or a forward station.
constexpr double kJammerAlarmRange = 6000.0;
constexpr double kForwardStationAlarmRange = 3000.0;
constexpr double kReward = 5.0;

}  // namespace

void BirthOfTheAtlantis::update(double delta) {
  const bool carrier_lost = !jc88.isValid() && mission_state != &BirthOfTheAtlantis::phase5OdinAttack;
  if (!player.isValid() || carrier_lost) {
    defeat_timeout -= delta;
    if (defeat_timeout < 0.0) {
      victory("Radadir");
      return;
    }
  }
  // The line watches the player until it goes on full offense; the player's place is looked up
  // once for all its objects.
  const std::optional<Vec2> at = player.getPosition();
  if (at && !radadir_defense_line_engaged) {
    for (const Entity& jammer : radadir_defense_line) {
      if (closer(*at, jammer, kJammerAlarmRange)) putRadadirDefenseLineOnFullOffense();
    }
    for (const Entity& station : radadir_forward_line) {
      if (closer(*at, station, kForwardStationAlarmRange)) putRadadirDefenseLineOnFullOffense();
    }
  }
  (this->*mission_state)(delta);
}

void BirthOfTheAtlantis::hail(Entity sender, const std::string& text) const { sender.sendCommsMessage(player, text); }

void BirthOfTheAtlantis::reward() const { player.addReputationPoints(kReward); }

bool BirthOfTheAtlantis::closer(Entity a, Entity b, double range) {
  return a.isValid() && b.isValid() && distance(a, b) < range;
}

bool BirthOfTheAtlantis::farther(Entity a, Entity b, double range) {
  return a.isValid() && b.isValid() && distance(a, b) > range;
}

bool BirthOfTheAtlantis::closer(Entity a, Vec2 point, double range) {
  return a.isValid() && distance(a, point.x, point.y) < range;
}

bool BirthOfTheAtlantis::closer(Vec2 from, Entity b, double range) {
  const std::optional<Vec2> at = b.getPosition();
  return at && distance(from.x, from.y, at->x, at->y) < range;
}

}  // namespace tarnholm

TARNHOLM_SCENARIO(BirthOfTheAtlantis)
