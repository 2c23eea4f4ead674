// Lifetimes: count down, call `on_expire`, remove the entity.
#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void expireLifetimes(Host& host, double delta) {
  for (Entity entity : host.getEntitiesWithComponent(Lifetime::kName)) {
    auto* life = entity.get<Lifetime>();
    if (!life) continue;  // an earlier callback of this tick removed it
    life->lifetime -= delta;
    if (life->lifetime > 0.0) continue;
    const EntityCallback on_expire = life->on_expire;  // copied: the callback may replace it
    if (on_expire) runCallback(host, "on_expire", [&] { on_expire(entity); });
    entity.destroy();
  }
}

}  // namespace tarnholm
