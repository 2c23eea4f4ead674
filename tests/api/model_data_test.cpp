#include "api/model_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/components/placement.h"
#include "host/components/rendering.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

constexpr const char* kNoScaleLine =
    "addEngineEmitter() called without mesh_render.scale value; using default 1.0 for mesh_render.scale";

constexpr HostOptions kNoStockData{.seed = 1};
constexpr GameSetup kOwnRegistries{.stock_data = false};

const Patch<MeshRender>* mesh(const ModelData& model) { return model.record()->components.find<MeshRender>(); }

bool namesScale(const Patch<MeshRender>& patch) {
  return patch.names(static_cast<std::size_t>(fieldIndex<MeshRender>(&MeshRender::scale)));
}

std::vector<EngineEmitterElement> emitters(const ModelData& model) {
  std::vector<EngineEmitterElement> out;
  if (const auto* patch = model.record()->components.find<EngineEmitter>()) {
    for (const auto& element : patch->elements) out.push_back(element.value);
  }
  return out;
}

void expectEmitter(const EngineEmitterElement& e, Vec3 position, ColorF color, double scale) {
  EXPECT_DOUBLE_EQ(e.position.x, position.x);
  EXPECT_DOUBLE_EQ(e.position.y, position.y);
  EXPECT_DOUBLE_EQ(e.position.z, position.z);
  EXPECT_EQ(e.color, color);
  EXPECT_DOUBLE_EQ(e.scale, scale);
}

TEST(ModelData, MethodsNameOnlyTheirOwnField) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  EXPECT_TRUE(model.record()->components.empty());
  model.setTexture("t.png");
  const auto* patch = mesh(model);
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->named, std::uint64_t{1} << fieldIndex<MeshRender>(&MeshRender::texture));
  EXPECT_EQ(patch->value.texture, "t.png");
  EXPECT_FALSE(model.record()->components.has<Physics>());
  EXPECT_FALSE(model.record()->beam_positions.has_value());
  EXPECT_FALSE(model.record()->tube_positions.has_value());
}

TEST(ModelData, EmitterIsScaledByTheMeshScaleAtTheTimeOfTheCall) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.setScale(3).addEngineEmitter(-8, 0, 0.5, 1.0, 0.2, 0.2, 1.5).setScale(10);
  const auto stored = emitters(model);
  ASSERT_EQ(stored.size(), 1U);
  expectEmitter(stored[0], {-24, 0, 1.5}, {1.0, 0.2, 0.2}, 4.5);
  EXPECT_TRUE(host.log().lines().empty());
}

TEST(ModelData, EmitterOnAMeshWithoutScaleSetsScaleOneAndLogs) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.setMesh("m.model").addEngineEmitter(-8, 0, 0.5, 1.0, 0.2, 0.2, 1.5);
  EXPECT_EQ(host.log().lines(), std::vector<std::string>{kNoScaleLine});
  ASSERT_TRUE(namesScale(*mesh(model)));
  EXPECT_EQ(mesh(model)->value.scale, 1.0);

  model.setScale(20);
  EXPECT_EQ(mesh(model)->value.scale, 20.0);
  const auto stored = emitters(model);
  ASSERT_EQ(stored.size(), 1U);
  expectEmitter(stored[0], {-8, 0, 0.5}, {1.0, 0.2, 0.2}, 1.5);
}

TEST(ModelData, EmitterWithoutMeshRenderIsStoredUnchangedAndSilently) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.addEngineEmitter(-8, 0, 0.5, 1.0, 0.2, 0.2, 1.5);
  EXPECT_EQ(mesh(model), nullptr);
  EXPECT_TRUE(host.log().lines().empty());
  const auto stored = emitters(model);
  ASSERT_EQ(stored.size(), 1U);
  expectEmitter(stored[0], {-8, 0, 0.5}, {1.0, 0.2, 0.2}, 1.5);
}

TEST(ModelData, DeprecatedEmitorLogsThenAddsTheSameEmitter) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.setScale(2).addEngineEmitor(1, 2, 3, 0.1, 0.2, 0.3, 4).addEngineEmitter(1, 2, 3, 0.1, 0.2, 0.3, 4);
  EXPECT_EQ(host.log().lines(), std::vector<std::string>{"Called DEPRECATED addEngineEmitor function"});
  const auto stored = emitters(model);
  ASSERT_EQ(stored.size(), 2U);
  expectEmitter(stored[0], {2, 4, 6}, {0.1, 0.2, 0.3}, 8);
  expectEmitter(stored[1], {2, 4, 6}, {0.1, 0.2, 0.3}, 8);
}

TEST(ModelData, TheLaterColliderCallDecides) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData radius_first(host);
  radius_first.setRadius(300).setCollisionBox(400, 400);
  ModelData box_first(host);
  box_first.setCollisionBox(400, 400).setRadius(300);

  const struct {
    const ModelData& model;
    PhysicsSize size;
  } cases[] = {{radius_first, {0.0, Vec2{400, 400}}}, {box_first, {300, std::nullopt}}};
  for (const auto& c : cases) {
    const auto* physics = c.model.record()->components.find<Physics>();
    ASSERT_NE(physics, nullptr);
    EXPECT_TRUE(physics->names(static_cast<std::size_t>(fieldIndex<Physics>(&Physics::type))));
    EXPECT_EQ(physics->value.type, PhysicsType::Dynamic);
    EXPECT_EQ(physics->value.size(), c.size);
  }
}

TEST(ModelData, PointsAreStoredUnscaledInOrderEvenWhenEqual) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.setScale(6).addTubePosition(18, 0, -3.5).addTubePosition(18, 0, -3.5).addBeamPosition(-1.6, -8, -2)
      .addBeamPosition(-1.6, 8, -2);
  EXPECT_EQ(*model.record()->tube_positions, (std::vector<Vec3>{{18, 0, -3.5}, {18, 0, -3.5}}));
  EXPECT_EQ(*model.record()->beam_positions, (std::vector<Vec3>{{-1.6, -8, -2}, {-1.6, 8, -2}}));
}

TEST(ModelData, SecondRenderOffsetReplacesTheFirst) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData model(host);
  model.setRenderOffset(1, 2, 3).setRenderOffset(10, 0, 5);
  EXPECT_EQ(mesh(model)->value.mesh_offset, (Vec3{10, 0, 5}));
}

TEST(ModelData, SetNameRegistersTheSharedRecord) {
  TestHost host(kNoStockData, kOwnRegistries);
  ModelData first(host);
  first.setName("a").setName("b").setScale(4);
  auto& registry = host.registries().model_data;
  ASSERT_EQ(registry.size(), 2U);
  EXPECT_EQ(registry.at("a"), first.record());
  EXPECT_EQ(registry.at("b"), first.record());
  // Set after naming, seen through the registry.
  EXPECT_EQ(registry.at("a")->components.find<MeshRender>()->value.scale, 4.0);

  ModelData second(host);
  second.setName("a");
  EXPECT_EQ(host.registries().findModel("a"), second.record());
  EXPECT_EQ(host.registries().findModel("b"), first.record());
  EXPECT_EQ(host.registries().findModel("c"), nullptr);
}

}  // namespace
}  // namespace tarnholm
