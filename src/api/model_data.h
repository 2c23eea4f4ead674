#pragma once

#include <memory>
#include <string_view>

#include "host/registries.h"

namespace tarnholm {

class Host;

/// The model-data builder: `ModelData(host).setName("space_station_4").setMesh(...)...`. Every
/// method returns the builder; the record is shared with the registry once named.
class ModelData {
 public:
  explicit ModelData(Host& host);

  /// Registers the record under `name`, replacing any record of that name.
  ModelData& setName(std::string_view name);
  ModelData& setMesh(std::string_view path);
  ModelData& setTexture(std::string_view path);
  ModelData& setSpecular(std::string_view path);
  ModelData& setIllumination(std::string_view path);
  ModelData& setNormalMap(std::string_view path);
  ModelData& setRenderOffset(double x, double y, double z);
  ModelData& setScale(double scale);
  /// A circle collider (map units); a later `setCollisionBox` replaces it.
  ModelData& setRadius(double radius);
  ModelData& setCollisionBox(double width, double height);
  /// Unscaled mesh coordinates; point n belongs to beam mount n - 1.
  ModelData& addBeamPosition(double x, double y, double z);
  ModelData& addTubePosition(double x, double y, double z);
  /// Scaled by the mesh scale at the moment of the call.
  ModelData& addEngineEmitter(double x, double y, double z, double r, double g, double b, double scale);
  /// Logs "Called DEPRECATED addEngineEmitor function", then adds the emitter.
  ModelData& addEngineEmitor(double x, double y, double z, double r, double g, double b, double scale);

  const std::shared_ptr<ModelDataRecord>& record() const { return record_; }

 private:
  Host& host_;
  std::shared_ptr<ModelDataRecord> record_;
};

}  // namespace tarnholm
