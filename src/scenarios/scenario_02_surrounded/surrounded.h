#pragma once

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario.h"

namespace tarnholm {

/// A short fight: a ring of enemies close around the centre, mines and asteroids beyond; won when
/// every enemy is gone. No settings, no GM menu, no defeat.
class Surrounded : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_02_surrounded";
  static constexpr std::string_view kHeader = R"(-- Name: Surrounded
-- Description: You are surrounded by asteroids, enemies, and mines.
--- Spawn the player ships you want.
--- The strength of the enemies does not depend on the number or type of player ships.
--- A single Atlantis can win this scenario.
-- Type: Basic

)";

  using Scenario::Scenario;
  void init() override;
  void update(double delta) override;

  /// Puts `obj` at `distance` from the centre in the compass direction `angle` (degrees, 0 north,
  /// 90 east).
  static void setCirclePos(Entity obj, double angle, double distance);

  std::vector<Entity> enemyList;

 private:
  /// A roaming enemy of that template at a random spot of the ring.
  void addRingShip(std::string_view template_name);
  /// An attack group: an "Atlantis X23" leading three "MT52 Hornet".
  void addAttackGroup();
  /// `count` objects at random angles, `min` to `max` from the centre.
  template <class Factory>
  void scatter(int count, double min, double max, Factory make);
};

}  // namespace tarnholm
