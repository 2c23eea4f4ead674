#pragma once

// Which kind of object an entity is, told by its components: the tests that the GM export and
// the general helpers' `isObjectType` share.
#include "api/entity.h"
#include "host/components/all.h"

namespace tarnholm::kind {

inline bool isPlayerSpaceship(const Entity& e) { return e.has<PlayerControl>() && e.has<TypeName>(); }
inline bool isCpuShip(const Entity& e) { return e.has<AiController>() && e.has<TypeName>(); }
inline bool isSpaceStation(const Entity& e) {
  const auto* physics = e.get<Physics>();
  return e.has<TypeName>() && physics && physics->type == PhysicsType::Static;
}
inline bool isAsteroid(const Entity& e) { return e.has<Spin>() && e.has<AvoidObject>() && e.has<ExplodeOnTouch>(); }
inline bool isVisualAsteroid(const Entity& e) {
  return e.has<Spin>() && e.has<MeshRender>() && !e.has<Physics>() && !e.has<AvoidObject>();
}
inline bool isMine(const Entity& e) { return e.has<DelayedExplodeOnTouch>() && e.has<ConstantParticleEmitter>(); }
inline bool isNebula(const Entity& e) { return e.has<NebulaRenderer>(); }
inline bool isPlanet(const Entity& e) { return e.has<PlanetRender>(); }
/// A gravity well drawn as a billboard: a black hole when it damages, else a wormhole.
inline bool isGravityWell(const Entity& e) { return e.has<Gravity>() && e.has<BillboardRender>(); }
inline bool isBlackHole(const Entity& e) { return isGravityWell(e) && e.getChecked<Gravity>().damage; }
inline bool isArtifact(const Entity& e) {
  const auto* mesh = e.get<MeshRender>();
  return mesh && mesh->mesh.starts_with("mesh/Artifact");
}
inline bool isScanProbe(const Entity& e) { return e.has<AllowRadarLink>(); }

}  // namespace tarnholm::kind
