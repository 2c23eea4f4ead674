#pragma once

#include <cstdint>
#include <vector>

#include "api/entity.h"
#include "host/component_id.h"
#include "host/host.h"

namespace tarnholm {

/// Fills `out` with the handles of the entities that have component `T`, in creation order: a
/// snapshot to walk while callbacks create or remove entities.
template <class T>
void collect(Host& host, std::vector<Entity>& out) {
  out.clear();
  for (std::uint32_t index : host.store().withComponent(componentId<T>())) out.push_back(host.handle(index));
}

}  // namespace tarnholm
