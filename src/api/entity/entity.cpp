#include "api/entity.h"

#include "host/host.h"

namespace tarnholm {

void Entity::destroy() const {
  if (isValid()) host().destroy(*this);
}

}  // namespace tarnholm
