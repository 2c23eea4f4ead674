#pragma once

// Every component record of the host, in the groups of their headers.
#include "host/components/crew.h"
#include "host/components/enums.h"
#include "host/components/identity.h"
#include "host/components/placement.h"
#include "host/components/radar.h"
#include "host/components/rendering.h"
#include "host/components/ship.h"

namespace tarnholm {

/// Calls `fn.template operator()<T>()` for each of the 68 named component types.
template <class Fn>
void forEachComponentType(Fn&& fn) {
  []<class... T>(Fn& f, std::type_identity<T>...) { (f.template operator()<T>(), ...); }(
      fn, std::type_identity<Transform>{}, std::type_identity<Physics>{}, std::type_identity<Spin>{},
      std::type_identity<Orbit>{}, std::type_identity<AvoidObject>{}, std::type_identity<MoveTo>{},
      std::type_identity<Lifetime>{}, std::type_identity<Gravity>{}, std::type_identity<ExplodeOnTouch>{},
      std::type_identity<DelayedExplodeOnTouch>{}, std::type_identity<Pickup>{},
      std::type_identity<CollisionCallback>{}, std::type_identity<WarpJammerRecord>{},
      std::type_identity<ZoneRecord>{}, std::type_identity<MeshRender>{}, std::type_identity<BillboardRender>{},
      std::type_identity<NebulaRenderer>{}, std::type_identity<PlanetRender>{}, std::type_identity<EngineEmitter>{},
      std::type_identity<ConstantParticleEmitter>{}, std::type_identity<BeamEffectRecord>{},
      std::type_identity<ExplosionEffectRecord>{}, std::type_identity<Sfx>{}, std::type_identity<RadarTrace>{},
      std::type_identity<RadarSignature>{}, std::type_identity<DynamicRadarSignature>{},
      std::type_identity<RadarBlock>{}, std::type_identity<NeverRadarBlocked>{},
      std::type_identity<ShareShortRangeRadar>{}, std::type_identity<LongRangeRadar>{},
      std::type_identity<AllowRadarLink>{}, std::type_identity<RadarLink>{}, std::type_identity<ScanStateRecord>{},
      std::type_identity<ScienceDescription>{}, std::type_identity<ScienceScanner>{},
      std::type_identity<ScanProbeLauncher>{}, std::type_identity<CommsTransmitter>{},
      std::type_identity<CommsReceiver>{}, std::type_identity<Callsign>{}, std::type_identity<TypeName>{},
      std::type_identity<Faction>{}, std::type_identity<FactionInfoRecord>{}, std::type_identity<AiController>{},
      std::type_identity<WeaponsTarget>{}, std::type_identity<ScienceDatabaseRecord>{},
      std::type_identity<OnDestroyed>{}, std::type_identity<Hull>{}, std::type_identity<Shields>{},
      std::type_identity<Reactor>{}, std::type_identity<BeamWeapons>{}, std::type_identity<MissileTubes>{},
      std::type_identity<ManeuveringThrusters>{}, std::type_identity<CombatManeuveringThrusters>{},
      std::type_identity<ImpulseEngine>{}, std::type_identity<WarpDrive>{}, std::type_identity<JumpDrive>{},
      std::type_identity<Coolant>{}, std::type_identity<SelfDestruct>{}, std::type_identity<HackingDevice>{},
      std::type_identity<DockingPort>{}, std::type_identity<DockingBay>{}, std::type_identity<PlayerControl>{},
      std::type_identity<InternalRooms>{}, std::type_identity<InternalCrew>{},
      std::type_identity<InternalRepairCrew>{}, std::type_identity<ShipLog>{},
      std::type_identity<CustomShipFunctions>{}, std::type_identity<Waypoints>{});
}

}  // namespace tarnholm
