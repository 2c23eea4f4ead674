// Lifetimes: count down, call `on_expire`, remove the entity.
#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void expireLifetimes(Host& host, double delta) {
  for (auto [entity, life] : host.each<Lifetime>()) {
    life.lifetime -= delta;
    if (life.lifetime > 0.0) continue;
    const EntityCallback on_expire = life.on_expire;  // copied: the callback may replace it
    if (on_expire) runCallback(host, "on_expire", [&] { on_expire(entity); });
    host.destroy(entity);
  }
}

}  // namespace tarnholm
