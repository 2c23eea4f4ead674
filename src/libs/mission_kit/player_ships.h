#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/entity.h"
#include "core/th.h"

namespace tarnholm {

class Environment;

/// The player ships of slots 1 to `last_slot` in slot order, empty slots passed over. Each slot
/// is read when the loop reaches it, as a loop over the slots would, so a ship that the loop body
/// adds or removes further on is seen as the registry stands then; allocates nothing.
class PlayerSlots {
 public:
  struct End {};
  class Iterator {
   public:
    Entity operator*() const { return ship_; }
    Iterator& operator++();
    bool operator==(End) const { return slot_ > last_; }

   private:
    friend PlayerSlots;
    Iterator(const Environment& env, int slot, int last);
    // Moves on to the first filled slot from `slot_` on.
    void settle();
    const Environment* env_;
    int slot_;
    int last_;
    Entity ship_;
  };

  explicit PlayerSlots(const Environment& env, int last_slot = th::MAX_PLAYER_SHIPS) : env_(env), last_(last_slot) {}
  Iterator begin() const { return {env_, 1, last_}; }
  End end() const { return {}; }

 private:
  const Environment& env_;
  int last_;
};

/// The player ships of slots 1 to `last_slot` in slot order, taken at the call: a list that a
/// loop may change the slots under.
std::vector<Entity> slotShips(const Environment& env, int last_slot = th::MAX_PLAYER_SHIPS);

/// Which ships the nearest-ship search weighs.
struct ClosestPlayerDef {
  int last_slot = th::MAX_PLAYER_SHIPS;
  /// Ships at this distance or beyond are not counted; nothing counts every distance.
  std::optional<double> within = 9999999;
};
/// The player ship nearest to `obj`, the earlier slot on a tie; nothing when `obj` is gone or no
/// ship counts.
std::optional<Entity> closestPlayerTo(const Environment& env, Entity obj, const ClosestPlayerDef& def = {});

/// Which comms states leave a ship free to be sent a message.
struct CommsFreeDef {
  /// A channel that failed, broke or closed counts as free as well as an idle one.
  bool ended_counts_free = false;
};
/// Whether nothing holds `ship`'s comms: no hail opening or waiting, no chat and no dialogue open.
bool availableForComms(Entity ship, const CommsFreeDef& def = {});

/// How a mission shows the cargo inventory button.
struct InventoryButtonDef {
  double order = 0;
  /// One key, "inventory_button", and the Relay caption on either console; otherwise the key is
  /// "inventory" (Relay) or "inventoryOp" (Operations) followed by the call sign.
  bool one_key = false;
};
/// Puts the inventory button that calls `report` on Relay, or on Operations while no one is at
/// Relay; false, and no button, while neither console has a crew member.
bool addInventoryButton(const Environment& env, Entity ship, std::function<void()> report,
                        const InventoryButtonDef& def = {});

}  // namespace tarnholm
