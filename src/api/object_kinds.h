#pragma once

// Which kind of object an entity is, told by its components: the tests that the GM export and
// the general helpers' `isObjectType` share.
#include "api/entity.h"
#include "host/components/all.h"

namespace tarnholm::kind {

inline bool isPlayerSpaceship(Entity e) { return e.has<PlayerControl>() && e.has<TypeName>(); }
inline bool isCpuShip(Entity e) { return e.has<AiController>() && e.has<TypeName>(); }
inline bool isSpaceStation(Entity e) {
  const auto* physics = e.get<Physics>();
  return e.has<TypeName>() && physics && physics->type == PhysicsType::Static;
}
inline bool isAsteroid(Entity e) { return e.has<Spin>() && e.has<AvoidObject>() && e.has<ExplodeOnTouch>(); }
inline bool isVisualAsteroid(Entity e) {
  return e.has<Spin>() && e.has<MeshRender>() && !e.has<Physics>() && !e.has<AvoidObject>();
}
inline bool isMine(Entity e) { return e.has<DelayedExplodeOnTouch>() && e.has<ConstantParticleEmitter>(); }
inline bool isNebula(Entity e) { return e.has<NebulaRenderer>(); }
inline bool isPlanet(Entity e) { return e.has<PlanetRender>(); }
/// A gravity well drawn as a billboard: a black hole when it damages, else a wormhole.
inline bool isGravityWell(Entity e) { return e.has<Gravity>() && e.has<BillboardRender>(); }
inline bool isBlackHole(Entity e) { return isGravityWell(e) && e.getChecked<Gravity>().damage; }
inline bool isArtifact(Entity e) {
  const auto* mesh = e.get<MeshRender>();
  return mesh && mesh->mesh.starts_with("mesh/Artifact");
}
inline bool isScanProbe(Entity e) { return e.has<AllowRadarLink>(); }

}  // namespace tarnholm::kind
