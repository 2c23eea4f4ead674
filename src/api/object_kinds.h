#pragma once

// Which kind of object an entity is, told by its components: the tests that the GM export and
// the general helpers' `isObjectType` share.
#include "api/entity.h"
#include "host/components/all.h"

namespace tarnholm::kind {

/// Whether the entity is live and has every one of the components: its liveness tested once.
template <class... T>
bool hasAll(const Entity& e) {
  return e.isValid() && (e.store()->find<T>(e.id().index) && ...);
}

inline bool isPlayerSpaceship(const Entity& e) { return hasAll<PlayerControl, TypeName>(e); }
inline bool isCpuShip(const Entity& e) { return hasAll<AiController, TypeName>(e); }
inline bool isSpaceStation(const Entity& e) {
  const auto* physics = e.get<Physics>();
  return e.has<TypeName>() && physics && physics->type == PhysicsType::Static;
}
inline bool isAsteroid(const Entity& e) { return hasAll<Spin, AvoidObject, ExplodeOnTouch>(e); }
inline bool isVisualAsteroid(const Entity& e) {
  return e.has<Spin>() && e.has<MeshRender>() && !e.has<Physics>() && !e.has<AvoidObject>();
}
inline bool isMine(const Entity& e) { return hasAll<DelayedExplodeOnTouch, ConstantParticleEmitter>(e); }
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
