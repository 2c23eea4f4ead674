#pragma once

#include <string_view>
#include <vector>

#include "api/entity.h"
#include "host/host.h"
#include "libs/utils.h"

namespace tarnholm {

/// The world objects of one kind ("Mine", "CpuShip" ...), in creation order.
inline std::vector<Entity> objectsOfKind(Host& host, std::string_view kind) {
  std::vector<Entity> found;
  for (const Entity& e : host.getAllObjects<Entity>()) {
    if (isObjectType(e, kind)) found.push_back(e);
  }
  return found;
}

}  // namespace tarnholm
