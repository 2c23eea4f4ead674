#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/entity_handle.h"
#include "host/components/ship.h"
#include "host/host.h"

namespace tarnholm {

/// Calls `visit(ship)`, in creation order, for the ships whose docking port is in `state`
/// as the walk begins and still is when their turn comes. Few ports are ever busy, so the packed
/// ports are read in a row to find them, rather than each ship looked up in creation order.
/// `visit` may change its own ship's port, not those of other ships, and must run no callbacks.
template <class F>
void forEachPortIn(Host& host, DockingState state, F&& visit) {
  EntityStore& store = host.store();
  std::vector<EntityId> ids = store.borrowBuffer();
  store.forEachUnordered<DockingPort>([&](std::uint32_t index, const DockingPort& port) {
    if (port.state == state) ids.push_back({index, store.sequence(index)});
  });
  std::sort(ids.begin(), ids.end());
  for (const EntityId id : ids) {
    const EntityHandle ship(&store, id);
    if (auto* port = ship.get<DockingPort>(); port && port->state == state) visit(ship);
  }
  store.returnBuffer(std::move(ids));
}

}  // namespace tarnholm
