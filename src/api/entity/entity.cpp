#include "api/entity.h"

#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {

void Entity::destroy() const {
  if (!isValid() || store_->isDying(id_)) return;
  store_->markDying(id_);
  if (const auto* on_destroyed = get<OnDestroyed>(); on_destroyed && on_destroyed->callback) {
    // Copy: the callback may change the component it lives in.
    const EntityCallback callback = on_destroyed->callback;
    host().call(host().currentEnvironment(), "on_destroyed", [&] { callback(*this); });
  }
  store_->release(id_);
}

}  // namespace tarnholm
