#include "api/model_data.h"

#include <string>

#include "host/components/placement.h"
#include "host/components/rendering.h"
#include "host/host.h"

namespace tarnholm {

namespace {

Patch<Physics>& physicsOf(ModelDataRecord& record) {
  if (Patch<Physics>* physics = record.components.find<Physics>()) return *physics;
  return record.components.getOrCreate<Physics>().set(&Physics::type, PhysicsType::Dynamic);
}

bool namesScale(const Patch<MeshRender>& mesh) {
  return mesh.names(static_cast<std::size_t>(fieldIndex<MeshRender>(&MeshRender::scale)));
}

}  // namespace

ModelData::ModelData(Host& host) : host_(host), record_(std::make_shared<ModelDataRecord>()) {}

ModelData& ModelData::setName(std::string_view name) {
  host_.registries().model_data.insert_or_assign(std::string(name), record_);
  return *this;
}

ModelData& ModelData::setMesh(std::string_view path) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::mesh, std::string(path));
  return *this;
}

ModelData& ModelData::setTexture(std::string_view path) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::texture, std::string(path));
  return *this;
}

ModelData& ModelData::setSpecular(std::string_view path) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::specular_texture, std::string(path));
  return *this;
}

ModelData& ModelData::setIllumination(std::string_view path) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::illumination_texture, std::string(path));
  return *this;
}

ModelData& ModelData::setNormalMap(std::string_view path) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::normal_texture, std::string(path));
  return *this;
}

ModelData& ModelData::setRenderOffset(double x, double y, double z) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::mesh_offset, Vec3{x, y, z});
  return *this;
}

ModelData& ModelData::setScale(double scale) {
  record_->components.getOrCreate<MeshRender>().set(&MeshRender::scale, scale);
  return *this;
}

ModelData& ModelData::setRadius(double radius) {
  physicsOf(*record_).set(Physics::kSize, PhysicsSize{radius, std::nullopt});
  return *this;
}

ModelData& ModelData::setCollisionBox(double width, double height) {
  physicsOf(*record_).set(Physics::kSize, PhysicsSize{0.0, Vec2{width, height}});
  return *this;
}

ModelData& ModelData::addBeamPosition(double x, double y, double z) {
  if (!record_->beam_positions) record_->beam_positions.emplace();
  record_->beam_positions->push_back({x, y, z});
  return *this;
}

ModelData& ModelData::addTubePosition(double x, double y, double z) {
  if (!record_->tube_positions) record_->tube_positions.emplace();
  record_->tube_positions->push_back({x, y, z});
  return *this;
}

ModelData& ModelData::addEngineEmitter(double x, double y, double z, double r, double g, double b, double scale) {
  Patch<EngineEmitter>& emitters = record_->components.getOrCreate<EngineEmitter>();
  // The emitter is stored at the mesh's size now; a later setScale leaves it where it is.
  if (Patch<MeshRender>* mesh = record_->components.find<MeshRender>()) {
    if (!namesScale(*mesh)) {
      host_.log().write(
          "addEngineEmitter() called without mesh_render.scale value; using default 1.0 for mesh_render.scale");
      mesh->set(&MeshRender::scale, 1.0);
    } else {
      scale *= mesh->value.scale;
    }
    x *= mesh->value.scale;
    y *= mesh->value.scale;
    z *= mesh->value.scale;
  }
  emitters.element(emitters.elements.size())
      .set(&EngineEmitterElement::position, Vec3{x, y, z})
      .set(&EngineEmitterElement::color, ColorF{r, g, b})
      .set(&EngineEmitterElement::scale, scale);
  return *this;
}

ModelData& ModelData::addEngineEmitor(double x, double y, double z, double r, double g, double b, double scale) {
  host_.log().write("Called DEPRECATED addEngineEmitor function");
  return addEngineEmitter(x, y, z, r, g, b, scale);
}

}  // namespace tarnholm
