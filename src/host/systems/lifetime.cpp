// Lifetimes: count down, call `on_expire`, remove the entity.
#include "host/components/all.h"
#include "host/systems/contact.h"
#include "host/systems/systems.h"

namespace tarnholm {

void expireLifetimes(Host& host, double delta) {
  for (const auto step : host.each<Lifetime>()) {
    const EntityHandle entity = step.entity;  // not a structured binding: the lambda below captures it
    Lifetime& life = step.component;
    life.lifetime -= delta;
    if (life.lifetime > 0.0) continue;
    const EntityCallback on_expire = life.on_expire;  // copied: the callback may replace it
    if (on_expire) runCallback(host, "on_expire", [&] { on_expire(entity); });
    host.destroy(entity);
  }
}

}  // namespace tarnholm
