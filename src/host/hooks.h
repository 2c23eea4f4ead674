#pragma once

#include <functional>
#include <string_view>

#include "core/entity_handle.h"
#include "core/math_types.h"

namespace tarnholm {

/// What the layers above the host plug into it, where its simulation and comms windows need
/// scripted objects (the game set-up installs them), and listeners for destructions and scans.
/// Where one is unset, that work is not done.
struct HostHooks {
  /// A mine at `at`, laid by `layer`.
  std::function<EntityHandle(EntityHandle layer, Vec2 at)> lay_mine;
  /// A probe of `launcher`'s crew, from `from` on its way to `to`.
  std::function<EntityHandle(EntityHandle launcher, Vec2 from, Vec2 to)> launch_probe;
  /// Runs the comms script registered under `name` from its top, for the hail or reply under way;
  /// false when no script has that name.
  std::function<bool(std::string_view name)> run_comms_script;
  /// Told of each entity that `Host::destroy` removes, before its `on_destroyed` callback runs,
  /// while it still stands as it was: the runner's transcript reports destructions from it.
  std::function<void(EntityHandle)> destroying;
  /// Told of each scan that a crew ordered as it completes, once the target counts as scanned by
  /// the scanner's faction and before the target's scan callback runs.
  std::function<void(EntityHandle scanner, EntityHandle target)> scan_completed;
  /// Told of each hit that takes shields or hull, once both are lowered and before the damage
  /// callbacks run: the points each took, the hit's kind and who dealt it (an empty handle for
  /// nobody).
  std::function<void(EntityHandle target, EntityHandle instigator, std::string_view type, double to_shields,
                     double to_hull)>
      damaged;
};

}  // namespace tarnholm
