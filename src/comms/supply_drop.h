#pragma once

#include <string_view>

#include "api/entity.h"
#include "api/script.h"
#include "core/math_types.h"

namespace tarnholm {

/// A supply ship of the faction `faction_id` flies from (`position_x`, `position_y`) to
/// (`target_x`, `target_y`), leaves a supply drop there and turns home; the script then ends.
/// With `jump_freighter` "yes" the ship has a jump drive. A ship lost on the way delivers nothing.
class SupplyDropScript : public SeparateScript {
 public:
  static constexpr std::string_view kName = "supply_drop";
  using SeparateScript::SeparateScript;
  void init() override;
  void update(double delta) override;

 private:
  Entity ship_;
  Vec2 home_;
  Vec2 target_;
};

/// Starts `supply_drop` in a script of its own: a supply ship of `faction` from `from` to `to`.
void dispatchSupplyShip(Environment& env, Vec2 from, Vec2 to, Entity faction);

}  // namespace tarnholm
