#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/entity_handle.h"
#include "core/fields.h"
#include "core/math_types.h"

namespace tarnholm {

// Rendering and effects.

/// "mesh_render": the 3D model drawn at the entity (host resource paths).
struct MeshRender {
  static constexpr std::string_view kName = "mesh_render";
  std::string mesh;
  std::string texture;
  std::string specular_texture;
  std::string normal_texture;
  std::string illumination_texture;
  double scale = 0.0;
  Vec3 mesh_offset;
  static constexpr auto fields() {
    using M = MeshRender;
    return fieldList(field<M>("mesh", &M::mesh), field<M>("texture", &M::texture),
                      field<M>("specular_texture", &M::specular_texture),
                      field<M>("normal_texture", &M::normal_texture),
                      field<M>("illumination_texture", &M::illumination_texture), field<M>("scale", &M::scale),
                      field<M>("mesh_offset", &M::mesh_offset));
  }
};

/// "billboard_render": a flat image that always faces the viewer.
struct BillboardRender {
  static constexpr std::string_view kName = "billboard_render";
  std::string texture;
  double size = 0.0;
  static constexpr auto fields() {
    return fieldList(field<BillboardRender>("texture", &BillboardRender::texture),
                      field<BillboardRender>("size", &BillboardRender::size));
  }
};

struct NebulaCloud {
  double size = 0.0;
  std::string texture;
  Vec2 offset;
  static constexpr auto fields() {
    return fieldList(field<NebulaCloud>("size", &NebulaCloud::size),
                      field<NebulaCloud>("texture", &NebulaCloud::texture),
                      field<NebulaCloud>("offset", &NebulaCloud::offset));
  }
};

/// "nebula_renderer": the clouds that draw a nebula; the record is the list itself.
struct NebulaRenderer {
  static constexpr std::string_view kName = "nebula_renderer";
  using Element = NebulaCloud;
  std::vector<NebulaCloud> clouds;
  static constexpr auto kList = &NebulaRenderer::clouds;
  static constexpr auto fields() { return fieldList(); }
};

/// "planet_render": a sphere with a cloud layer (shown when larger than the sphere) and an
/// atmosphere; `distance_from_movement_plane` lifts it off the plane ships move in.
struct PlanetRender {
  static constexpr std::string_view kName = "planet_render";
  double size = 0.0;
  double cloud_size = 0.0;
  double atmosphere_size = 0.0;
  std::string texture;
  std::string cloud_texture;
  std::string atmosphere_texture;
  ColorF atmosphere_color;
  double distance_from_movement_plane = 0.0;
  static constexpr auto fields() {
    using P = PlanetRender;
    return fieldList(field<P>("size", &P::size), field<P>("cloud_size", &P::cloud_size),
                      field<P>("atmosphere_size", &P::atmosphere_size), field<P>("texture", &P::texture),
                      field<P>("cloud_texture", &P::cloud_texture),
                      field<P>("atmosphere_texture", &P::atmosphere_texture),
                      field<P>("atmosphere_color", &P::atmosphere_color),
                      field<P>("distance_from_movement_plane", &P::distance_from_movement_plane));
  }
};

struct EngineEmitterElement {
  Vec3 position;
  ColorF color;
  double scale = 0.0;
  static constexpr auto fields() {
    using E = EngineEmitterElement;
    return fieldList(field<E>("position", &E::position), field<E>("color", &E::color),
                      field<E>("scale", &E::scale));
  }
};

/// "engine_emitter": engine exhaust emitters; the record is the list itself.
struct EngineEmitter {
  static constexpr std::string_view kName = "engine_emitter";
  using Element = EngineEmitterElement;
  std::vector<EngineEmitterElement> emitters;
  static constexpr auto kList = &EngineEmitter::emitters;
  static constexpr auto fields() { return fieldList(); }
};

/// "constant_particle_emitter": one particle every `interval`, fading over `life_time`.
struct ConstantParticleEmitter {
  static constexpr std::string_view kName = "constant_particle_emitter";
  double interval = 0.0;
  ColorF start_color;
  ColorF end_color;
  double start_size = 0.0;
  double end_size = 0.0;
  double life_time = 0.0;
  static constexpr auto fields() {
    using C = ConstantParticleEmitter;
    return fieldList(field<C>("interval", &C::interval), field<C>("start_color", &C::start_color),
                      field<C>("end_color", &C::end_color), field<C>("start_size", &C::start_size),
                      field<C>("end_size", &C::end_size), field<C>("life_time", &C::life_time));
  }
};

/// "beam_effect": a beam drawn from source to target for `lifetime` seconds.
struct BeamEffectRecord {
  static constexpr std::string_view kName = "beam_effect";
  std::string beam_texture;
  EntityHandle source;
  EntityHandle target;
  Vec3 source_offset;
  Vec3 target_offset;
  double lifetime = 1.0;
  bool fire_ring = true;
  static constexpr auto fields() {
    using B = BeamEffectRecord;
    return fieldList(field<B>("beam_texture", &B::beam_texture), field<B>("source", &B::source),
                      field<B>("target", &B::target), field<B>("source_offset", &B::source_offset),
                      field<B>("target_offset", &B::target_offset), field<B>("lifetime", &B::lifetime),
                      field<B>("fire_ring", &B::fire_ring));
  }
};

/// "explosion_effect": an explosion, optionally on radar, optionally electric.
struct ExplosionEffectRecord {
  static constexpr std::string_view kName = "explosion_effect";
  double size = 0.0;
  bool radar = false;
  bool electrical = false;
  static constexpr auto fields() {
    using E = ExplosionEffectRecord;
    return fieldList(field<E>("size", &E::size), field<E>("radar", &E::radar),
                      field<E>("electrical", &E::electrical));
  }
};

/// "sfx": a sound played once at the entity.
struct Sfx {
  static constexpr std::string_view kName = "sfx";
  std::string sound;
  static constexpr auto fields() { return fieldList(field<Sfx>("sound", &Sfx::sound)); }
};

}  // namespace tarnholm
