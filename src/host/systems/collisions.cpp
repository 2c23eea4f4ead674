// Collision callbacks: called on every tick for each body touching the entity.
#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void runCollisionCallbacks(Host& host) {
  const auto entities = host.each<CollisionCallback>();
  if (entities.snapshotSize() == 0) return;
  const double any_reach = largestBodyRadius<Physics>(host);
  const double player_reach = largestBodyRadius<PlayerControl>(host);
  for (const auto step : entities) {
    const EntityHandle entity = step.entity;  // not a structured binding: the lambda below captures it
    const CollisionCallback& record = step.component;
    if (!record.callback) continue;
    const bool players_only = record.player;
    const EntityPairCallback callback = record.callback;  // copied: the callback may replace it
    for (EntityHandle other : touchingBodies(host, entity, players_only ? player_reach : any_reach)) {
      if (!entity.isValid()) break;  // it exploded or was destroyed by an earlier call
      if (!other.isValid() || (players_only && !other.has<PlayerControl>())) continue;
      runCallback(host, "collision callback", [&] { callback(entity, other); });
    }
  }
}

}  // namespace tarnholm
