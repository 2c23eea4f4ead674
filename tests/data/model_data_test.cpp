#include "data/model_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/components/placement.h"
#include "host/components/rendering.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

const ModelDataRecord& model(Host& host, std::string_view name) {
  static const ModelDataRecord kMissing;
  const auto record = host.registries().findModel(name);
  EXPECT_NE(record, nullptr) << name;
  return record ? *record : kMissing;
}

/// A mesh_render field as text, or "-" when the record does not name it.
std::string meshField(const ModelDataRecord& record, std::string_view field) {
  const auto* mesh = record.components.find<MeshRender>();
  if (mesh == nullptr) return "no mesh_render";
  std::string out = "-";
  forEachField<MeshRender>([&](auto index, const auto& f) {
    if (f.name != field || !mesh->names(index.value)) return;
    const auto& v = f.get(mesh->value);
    using V = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<V, std::string>) {
      out = v;
    } else if constexpr (std::is_same_v<V, double>) {
      out = std::to_string(v);
    } else {
      out = std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
    }
  });
  return out;
}

/// Names of the mesh_render fields in which two records differ (naming or value).
std::vector<std::string> differingMeshFields(const ModelDataRecord& a, const ModelDataRecord& b) {
  std::vector<std::string> out;
  forEachField<MeshRender>([&](auto, const auto& f) {
    if (meshField(a, f.name) != meshField(b, f.name)) out.emplace_back(f.name);
  });
  return out;
}

std::vector<EngineEmitterElement> emitters(const ModelDataRecord& record) {
  std::vector<EngineEmitterElement> out;
  if (const auto* patch = record.components.find<EngineEmitter>()) {
    for (const auto& element : patch->elements) out.push_back(element.value);
  }
  return out;
}

bool sameEmitters(const ModelDataRecord& a, const ModelDataRecord& b) {
  const auto ea = emitters(a);
  const auto eb = emitters(b);
  if (ea.size() != eb.size()) return false;
  for (std::size_t i = 0; i < ea.size(); ++i) {
    if (ea[i].position != eb[i].position || ea[i].color != eb[i].color || ea[i].scale != eb[i].scale) return false;
  }
  return true;
}

TEST(StockModelData, RegistersAll141RecordsSilently) {
  TestHost host;
  EXPECT_EQ(host.registries().model_data.size(), 141U);
  // Every record with emitters sets its scale first, so the builder never complains.
  EXPECT_TRUE(host.log().lines().empty());
  for (const char* name : {"SensorBuoyMKI", "SensorBuoyMKII", "SensorBuoyMKIII", "ammo_box", "shield_generator",
                           "artifact8", "astroid_10", "AdlerLongRangeScoutBlue", "MultiGunCorvetteYellow",
                           "transport_1_1", "transport_5_5", "debris-cubesat"}) {
    EXPECT_NE(host.registries().findModel(name), nullptr) << name;
  }
}

TEST(StockModelData, RecordsCarryTheirAssetsScaleAndOffset) {
  TestHost host;
  const struct {
    const char* name;
    const char* mesh;
    const char* texture;
    const char* specular;
    const char* illumination;
    const char* normal;
    const char* scale;
    const char* offset;
  } cases[] = {
      {"space_station_4", "space_station_4/space_station_4.model", "space_station_4/space_station_4_color.jpg",
       "space_station_4/space_station_4_specular.jpg", "space_station_4/space_station_4_illumination.jpg",
       "space_station_4/space_station_4_normal.png", "10.000000", "0.000000,0.000000,5.000000"},
      {"space_station_2", "space_station_2/space_station_2.model", "space_station_2/space_station_2_color.jpg",
       "space_station_2/space_station_2_specular.jpg", "space_station_2/space_station_2_illumination.jpg",
       "space_station_2/space_station_2_normal.png", "20.000000", "10.000000,0.000000,5.000000"},
      {"space_tug", "space_tug.model", "space_tug_color.jpg", "-", "space_tug_illumination.jpg", "-", "6.000000",
       "-"},
      {"small_frigate_3", "small_frigate_3/small_frigate_3.model", "small_frigate_3/small_frigate_3_color.png",
       "small_frigate_3/small_frigate_3_specular.png", "small_frigate_3/small_frigate_3_illumination.png",
       "small_frigate_3/small_frigate_3_normal.png", "0.800000", "-"},
      {"Ender Battlecruiser", "mesh/ship/Ender Battlecruiser.obj", "mesh/ship/Ender Battlecruiser.png",
       "mesh/ship/Ender Battlecruiser_illumination.png", "mesh/ship/Ender Battlecruiser_illumination.png",
       "mesh/ship/Ender Battlecruiser_normal.png", "5.000000", "-"},
      {"ammo_box", "mesh/ammo_box.obj", "mesh/ammo_box.png", "mesh/ammo_box_specular.png",
       "mesh/ammo_box_illumination.png", "-", "-", "-"},
      {"SensorBuoyMKII", "SensorBuoy/SensorBuoyMKII.model", "SensorBuoy/SensorBuoyAlbedoAO.png",
       "SensorBuoy/SensorBuoyPBRSpecular.png", "-", "SensorBuoy/SensorBuoyNormal.png", "300.000000", "-"},
      {"artifact5", "mesh/Artifact5.obj", "texture/electric_sphere_texture.png", "-", "-", "-", "3.000000", "-"},
      {"astroid_7", "Astroid_7.model", "Astroid_7_d.png", "Astroid_7_s.png", "-", "Astroid_7_n.png", "100.000000",
       "-"},
      {"AtlasHeavyFighterYellow", "AtlasHeavyFighter/AtlasHeavyFighterHull.model",
       "AtlasHeavyFighter/AlbedoAO/AtlasHeavyFighterYellowAlbedoAO.png",
       "AtlasHeavyFighter/AtlasHeavyFighterPBRSpecular.png", "AtlasHeavyFighter/AtlasHeavyFighterIllumination.png",
       "AtlasHeavyFighter/AtlasHeavyFighterNormal.png", "50.000000", "-"},
      {"AdlerLongRangeScoutGrey", "AdlerLongRangeScout/AdlerLongRangeSoutHull.model",
       "AdlerLongRangeScout/AlbedoAO/AdlerLongRangeScoutGreyAlbedoAO.png",
       "AdlerLongRangeScout/AdlerLongRangeScoutPBRSpecular.png",
       "AdlerLongRangeScout/AdlerLongRangeScoutIllumination.png", "AdlerLongRangeScout/AdlerLongRangeScoutNormal.png",
       "20.000000", "-"},
      {"transport_4_2", "transport_space_ship_4/transport_space_ship_4_cargo_2.model",
       "transport_space_ship_4/transport_space_ship_4_color.png",
       "transport_space_ship_4/transport_space_ship_4_specular.png",
       "transport_space_ship_4/transport_space_ship_4_illumination.png",
       "transport_space_ship_4/transport_space_ship_4_normal.png", "0.500000", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ModelDataRecord& record = model(host, c.name);
    EXPECT_EQ(meshField(record, "mesh"), c.mesh);
    EXPECT_EQ(meshField(record, "texture"), c.texture);
    EXPECT_EQ(meshField(record, "specular_texture"), c.specular);
    EXPECT_EQ(meshField(record, "illumination_texture"), c.illumination);
    EXPECT_EQ(meshField(record, "normal_texture"), c.normal);
    EXPECT_EQ(meshField(record, "scale"), c.scale);
    EXPECT_EQ(meshField(record, "mesh_offset"), c.offset);
  }
}

TEST(StockModelData, ColliderIsTheLastOneSet) {
  TestHost host;
  const struct {
    const char* name;
    PhysicsSize size;
  } cases[] = {
      {"space_station_4", {0.0, Vec2{400, 400}}},    {"space_station_1", {0.0, Vec2{2000, 1800}}},
      {"Ender Battlecruiser", {0.0, Vec2{2000, 600}}}, {"transport_4_2", {0.0, Vec2{400, 200}}},
      {"transport_2_5", {0.0, Vec2{700, 200}}},      {"small_fighter_1", {40, std::nullopt}},
      {"sci_fi_alien_ship_8", {350, std::nullopt}},  {"SensorBuoyMKIII", {15, std::nullopt}},
      {"MissileCorvetteWhite", {80, std::nullopt}},  {"ammo_box", {50, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* physics = model(host, c.name).components.find<Physics>();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->value.type, PhysicsType::Dynamic);
    EXPECT_EQ(physics->value.size(), c.size);
  }
}

TEST(StockModelData, EmittersAreStoredScaledAndPointsUnscaled) {
  TestHost host;
  const ModelDataRecord& fighter = model(host, "small_fighter_1");
  const auto fighter_emitters = emitters(fighter);
  ASSERT_EQ(fighter_emitters.size(), 1U);
  EXPECT_EQ(fighter_emitters[0].position, (Vec3{-24, 0, 1.5}));
  EXPECT_EQ(fighter_emitters[0].color, (ColorF{1, 0.2, 0.2}));
  EXPECT_DOUBLE_EQ(fighter_emitters[0].scale, 4.5);
  EXPECT_EQ(fighter.beam_positions, (std::vector<Vec3>{{23, 0, -1.8}}));
  EXPECT_FALSE(fighter.tube_positions.has_value());

  const auto destroyer_emitters = emitters(model(host, "battleship_destroyer_4_upgraded"));
  ASSERT_EQ(destroyer_emitters.size(), 5U);
  EXPECT_EQ(destroyer_emitters[3].position, (Vec3{-120, 80, -6}));
  EXPECT_DOUBLE_EQ(destroyer_emitters[3].scale, 40);

  const auto frigate_emitters = emitters(model(host, "small_frigate_3"));
  ASSERT_EQ(frigate_emitters.size(), 4U);
  EXPECT_DOUBLE_EQ(frigate_emitters[1].position.x, -76);
  EXPECT_DOUBLE_EQ(frigate_emitters[1].scale, 6.4);
  EXPECT_EQ(frigate_emitters[1].color, (ColorF{0.2, 0.2, 1}));

  EXPECT_EQ(model(host, "Ender Battlecruiser").beam_positions->size(), 12U);
  EXPECT_EQ(model(host, "Ender Battlecruiser").beam_positions->at(5), (Vec3{-32, -71, -12}));
  EXPECT_FALSE(model(host, "transport_3_3").components.has<EngineEmitter>());
}

TEST(StockModelData, SomeRecordsHoldTwoEqualTubePoints) {
  TestHost host;
  EXPECT_EQ(model(host, "space_frigate_6").tube_positions, (std::vector<Vec3>{{18, 0, -3.5}, {18, 0, -3.5}}));
  EXPECT_EQ(model(host, "battleship_destroyer_5_upgraded").tube_positions,
            (std::vector<Vec3>{{27, 0, -0.5}, {27, 0, -0.5}}));
}

TEST(StockModelData, LoopRecordsDifferOnlyWhereTheirLoopSays) {
  TestHost host;
  const struct {
    const char* a;
    const char* b;
    std::vector<std::string> differing_mesh_fields;
    bool same_body;  // collider, points and emitters
  } cases[] = {
      {"AtlasHeavyFighterYellow", "AtlasHeavyFighterRed", {"texture"}, true},
      {"HeavyCorvetteBlue", "HeavyCorvetteWhite", {"texture"}, true},
      {"SensorBuoyMKI", "SensorBuoyMKIII", {"mesh"}, true},
      {"transport_4_2", "transport_4_5", {"mesh"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const ModelDataRecord& a = model(host, c.a);
    const ModelDataRecord& b = model(host, c.b);
    EXPECT_EQ(differingMeshFields(a, b), c.differing_mesh_fields);
    if (!c.same_body) continue;
    EXPECT_EQ(a.components.find<Physics>()->value.size(), b.components.find<Physics>()->value.size());
    EXPECT_EQ(a.beam_positions, b.beam_positions);
    EXPECT_EQ(a.tube_positions, b.tube_positions);
    EXPECT_TRUE(sameEmitters(a, b));
  }
  const ModelDataRecord& atlas = model(host, "AtlasHeavyFighterRed");
  ASSERT_EQ(atlas.tube_positions->size(), 3U);
  EXPECT_EQ(atlas.tube_positions->back(), (Vec3{-1, 0, 0}));
}

}  // namespace
}  // namespace tarnholm
