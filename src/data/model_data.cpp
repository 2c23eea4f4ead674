#include "data/model_data.h"

#include <string>
#include <string_view>
#include <vector>

#include "api/model_data.h"
#include "host/format.h"
#include "host/host.h"
#include "core/math_types.h"

namespace tarnholm {

namespace {

/// Texture endings of a model whose files are named after it; an empty ending means no such map.
struct AssetPaths {
  bool in_folder;  // "name/name<ending>" rather than "name<ending>"
  std::string_view albedo;
  std::string_view specular;
  std::string_view illumination;
  std::string_view normal;
};

constexpr AssetPaths kFolderJpg{true, "_color.jpg", "_specular.jpg", "_illumination.jpg", "_normal.png"};
constexpr AssetPaths kFolderPng{true, "_color.png", "_specular.png", "_illumination.png", "_normal.png"};
constexpr AssetPaths kLooseJpg{false, "_color.jpg", "_specular.jpg", "_illumination.jpg", "_normal.png"};
constexpr AssetPaths kLoosePng{false, "_color.png", "_specular.png", "_illumination.png", "_normal.png"};
constexpr AssetPaths kLooseGlowOnly{false, "_color.jpg", "", "_illumination.jpg", ""};

/// A new record named `name`, with the mesh and maps its file names give.
ModelData namedModel(Host& host, std::string_view name, const AssetPaths& paths) {
  std::string base(name);
  if (paths.in_folder) base += "/" + std::string(name);
  ModelData model(host);
  model.setName(name).setMesh(base + ".model").setTexture(base + std::string(paths.albedo));
  if (!paths.specular.empty()) model.setSpecular(base + std::string(paths.specular));
  if (!paths.illumination.empty()) model.setIllumination(base + std::string(paths.illumination));
  if (!paths.normal.empty()) model.setNormalMap(base + std::string(paths.normal));
  return model;
}

struct Emitter {
  Vec3 position;
  double size;
};

/// Beam and tube points and engine emitters of a record made in a loop; the emitters share one
/// colour. Added after the scale, so the emitters come out scaled.
struct Hardpoints {
  std::vector<Vec3> beams;
  std::vector<Vec3> tubes;
  ColorF emitter_color;
  std::vector<Emitter> emitters;
};

void addHardpoints(ModelData& model, const Hardpoints& points) {
  for (const Vec3& p : points.beams) model.addBeamPosition(p.x, p.y, p.z);
  for (const Vec3& p : points.tubes) model.addTubePosition(p.x, p.y, p.z);
  const ColorF& c = points.emitter_color;
  for (const Emitter& e : points.emitters) {
    model.addEngineEmitter(e.position.x, e.position.y, e.position.z, c.r, c.g, c.b, e.size);
  }
}

constexpr ColorF kBlueExhaust{0.2, 0.2, 1};
constexpr ColorF kHotExhaust{1, 0.2, 0.1};
constexpr ColorF kPaleExhaust{0.5, 0.5, 1};

void addStations(Host& host) {
  struct Station {
    std::string_view name;
    double scale;
    double radius;
    Vec2 box;
    Vec3 offset;
  };
  const Station stations[] = {
      {"space_station_4", 10, 300, {400, 400}, {0, 0, 5}},
      {"space_station_3", 20, 1000, {1200, 1000}, {10, 0, 5}},
      {"space_station_2", 20, 1300, {1400, 1000}, {10, 0, 5}},
      {"space_station_1", 20, 1500, {2000, 1800}, {0, 0, 5}},
  };
  for (const Station& s : stations) {
    namedModel(host, s.name, kFolderJpg)
        .setRenderOffset(s.offset.x, s.offset.y, s.offset.z)
        .setScale(s.scale)
        .setRadius(s.radius)
        .setCollisionBox(s.box.x, s.box.y);
  }
}

void addSmallShips(Host& host) {
  namedModel(host, "small_fighter_1", kLooseJpg)
      .setScale(3)
      .setRadius(40)
      .addBeamPosition(23, 0, -1.8)
      .addEngineEmitter(-8, 0, 0.5, 1, 0.2, 0.2, 1.5);

  namedModel(host, "space_tug", kLooseGlowOnly)
      .setScale(6)
      .setRadius(80)
      .addEngineEmitter(-13, -2.15, 0.3, 0.2, 0.2, 1, 3)
      .addEngineEmitter(-13, 2.15, 0.3, 0.2, 0.2, 1, 3);

  namedModel(host, "space_frigate_6", kLoosePng)
      .setScale(6)
      .setRadius(100)
      .addBeamPosition(-1.6, -8, -2)
      .addBeamPosition(-1.6, 8, -2)
      .addTubePosition(18, 0, -3.5)
      .addTubePosition(18, 0, -3.5)
      .addEngineEmitter(-18, 0, -1, 0.2, 0.2, 1, 6);

  namedModel(host, "space_cruiser_4", kLooseGlowOnly)
      .setScale(8)
      .setRadius(100)
      .addTubePosition(2, -10, -2.3)
      .addTubePosition(2, 10, -2.3)
      .addEngineEmitter(-13, -2.15, 0.3, 0.2, 0.2, 1, 3)
      .addEngineEmitter(-13, 2.15, 0.3, 0.2, 0.2, 1, 3);

  namedModel(host, "dark_fighter_6", kLoosePng)
      .setScale(3)
      .setRadius(140)
      .addBeamPosition(21, -28.2, -2)
      .addBeamPosition(21, 28.2, -2)
      .addEngineEmitter(-28, -1.5, -5, 1, 0.2, 0.2, 3)
      .addEngineEmitter(-28, 1.5, -5, 1, 0.2, 0.2, 3);
}

void addDestroyers(Host& host) {
  const Hardpoints destroyers[] = {
      {{{34, -17, -7}, {34, 17, -7}, {-5, -33, -1}, {-5, 33, -1}},
       {{5, -7, -11}, {5, 7, -11}},
       kHotExhaust,
       {{{-30, 0, -3}, 14}, {{-33, 12, -1}, 17}, {{-33, -12, -1}, 17}, {{-33, 22, -1}, 14}, {{-33, -22, -1}, 14}}},
      {{{37, -14.5, -3.5}, {37, 14.5, -3.5}, {10, -12, -15}, {10, 12, -15}, {-9, -28, -3}, {-9, 28, -3}},
       {},
       kHotExhaust,
       {{{-33, 0, -3}, 14}, {{-36, 14, -4}, 17}, {{-36, -14, -4}, 17}}},
      {{{22, 22, -4.5}, {22, -22, -4.5}, {12, 22, -4.5}, {12, -22, -4.5}},
       {},
       kHotExhaust,
       {{{-34, 0, 0}, 14}, {{-36, 13, 0}, 17}, {{-36, -13, 0}, 17}}},
      {{{4, -27, -0.5}, {4, 27, -0.5}},
       {{30, -11, -0.5}, {30, 11, -0.5}},
       kHotExhaust,
       {{{-27, 0, -4}, 14},
        {{-32, 11.5, -1.5}, 13},
        {{-32, -11.5, -1.5}, 13},
        {{-30, 20, -1.5}, 10},
        {{-32, -20, -1.5}, 10}}},
      {{{-2, -31, -0.5}, {-2, 31, -0.5}},
       {{27, 0, -0.5}, {27, 0, -0.5}},
       kHotExhaust,
       {{{-33, 0, 0}, 16}, {{-28, 13, 0}, 13}, {{-28, -13, 0}, 13}, {{-27, 24, 0}, 5}, {{-27, -24, 0}, 5}}},
  };
  int number = 1;
  for (const Hardpoints& points : destroyers) {
    ModelData model = namedModel(host, format("battleship_destroyer_%d_upgraded", number++), kFolderJpg);
    model.setScale(4).setRadius(200);
    addHardpoints(model, points);
  }
}

void addEnderBattlecruiser(Host& host) {
  ModelData model(host);
  model.setName("Ender Battlecruiser")
      .setMesh("mesh/ship/Ender Battlecruiser.obj")
      .setTexture("mesh/ship/Ender Battlecruiser.png")
      .setSpecular("mesh/ship/Ender Battlecruiser_illumination.png")
      .setIllumination("mesh/ship/Ender Battlecruiser_illumination.png")
      .setNormalMap("mesh/ship/Ender Battlecruiser_normal.png")
      .setScale(5)
      .setRadius(1000)
      .setCollisionBox(2000, 600);
  // Three stations along the hull, each with an upper and a lower mount on either flank.
  for (double x : {66.0, -32.0, -112.0}) {
    model.addBeamPosition(x, -71, 12).addBeamPosition(x, -71, -12);
    model.addBeamPosition(x, 71, 12).addBeamPosition(x, 71, -12);
  }
  model.addEngineEmitter(-180, -30, 1.2, 0.2, 0.2, 1, 30).addEngineEmitter(-180, 30, 1.2, 0.2, 0.2, 1, 30);
}

void addAlienShips(Host& host) {
  struct Size {
    double scale;
    double radius;
  };
  const Size sizes[] = {{3, 180}, {3, 180}, {3, 150}, {3, 150}, {3, 150}, {3, 150}, {6, 330}, {6, 350}};
  int number = 1;
  for (const Size& s : sizes) {
    namedModel(host, format("sci_fi_alien_ship_%d", number++), kFolderJpg).setScale(s.scale).setRadius(s.radius);
  }
}

void addSupplyAndJammerModels(Host& host) {
  // No scale: readers count it as 1.
  ModelData(host)
      .setName("ammo_box")
      .setMesh("mesh/ammo_box.obj")
      .setTexture("mesh/ammo_box.png")
      .setSpecular("mesh/ammo_box_specular.png")
      .setIllumination("mesh/ammo_box_illumination.png")
      .setRadius(50);

  ModelData(host)
      .setName("shield_generator")
      .setMesh("mesh/various/Shield bubble generator.obj")
      .setTexture("mesh/various/Shield bubble generator.jpg")
      .setSpecular("mesh/various/Shield bubble generator specular.jpg")
      .setScale(3)
      .setRadius(150);
}

void addSmallFrigates(Host& host) {
  struct Frigate {
    double scale;
    double radius;
    std::vector<Emitter> emitters;
  };
  const Frigate frigates[] = {
      {1, 100, {{{-85, 33, 2}, 8}, {{-85, 33, 14}, 8}, {{-85, -33, 2}, 8}, {{-85, -33, 14}, 8}}},
      {1, 80, {{{-75, 53, -27}, 8}, {{-75, -53, -27}, 8}}},
      {0.8, 80, {{{-91, 32, -4}, 8}, {{-95, 32, -17}, 8}, {{-91, -32, -4}, 8}, {{-95, -32, -17}, 8}}},
      {1, 100, {{{-81, 10, -4}, 8}, {{-81, 0, -4}, 8}, {{-81, -10, -4}, 8}}},
      {1,
       80,
       {{{-95, 30, 8}, 5},
        {{-95, 30, 0}, 5},
        {{-95, 30, -8}, 5},
        {{-95, -30, 8}, 5},
        {{-95, -30, 0}, 5},
        {{-95, -30, -8}, 5}}},
  };
  int number = 1;
  for (const Frigate& f : frigates) {
    ModelData model = namedModel(host, format("small_frigate_%d", number++), kFolderPng);
    model.setScale(f.scale).setRadius(f.radius);
    addHardpoints(model, {{}, {}, kBlueExhaust, f.emitters});
  }
}

void addSensorBuoys(Host& host) {
  for (std::string_view mark : {"MKI", "MKII", "MKIII"}) {
    const std::string name = "SensorBuoy" + std::string(mark);
    ModelData(host)
        .setName(name)
        .setMesh("SensorBuoy/" + name + ".model")
        .setTexture("SensorBuoy/SensorBuoyAlbedoAO.png")
        .setSpecular("SensorBuoy/SensorBuoyPBRSpecular.png")
        .setNormalMap("SensorBuoy/SensorBuoyNormal.png")
        .setScale(300)
        .setRadius(15);
  }
}

void addArtifacts(Host& host) {
  for (int n = 1; n <= 8; ++n) {
    ModelData(host)
        .setName(format("artifact%d", n))
        .setMesh(format("mesh/Artifact%d.obj", n))
        .setTexture("texture/electric_sphere_texture.png")
        .setScale(3)
        .setRadius(50);
  }
}

void addSatellitesAndDebris(Host& host) {
  ModelData(host)
      .setName("cubesat")
      .setMesh("mesh/various/cubesat.obj")
      .setTexture("mesh/various/cubesat.png")
      .setSpecular("mesh/various/cubesat-specular.png")
      .setScale(10)
      .setRadius(100)
      .addEngineEmitter(0.7, -0.35, 0, 0.2, 0.2, 0.7, 0.5)
      .addEngineEmitter(0.7, 0.35, 0, 0.2, 0.2, 0.7, 0.5);

  ModelData(host)
      .setName("combatsat")
      .setMesh("mesh/various/combatsat.obj")
      .setTexture("mesh/various/combatsat.png")
      .setSpecular("mesh/various/combatsat-specular.png")
      .setScale(10)
      .setRadius(55)
      .addBeamPosition(2.7, -0.5, 0)
      .addBeamPosition(2.7, 0.5, 0)
      .addEngineEmitter(-1.5, -0.4, 0, 0.2, 0.2, 0.7, 0.5)
      .addEngineEmitter(-1.5, 0.4, 0, 0.2, 0.2, 0.7, 0.5);

  ModelData(host)
      .setName("debris-cubesat")
      .setMesh("mesh/various/debris-cubesat.obj")
      .setTexture("mesh/various/cubesat.png")
      .setScale(10)
      .setRadius(100);

  ModelData(host)
      .setName("debris-blob")
      .setMesh("mesh/various/debris-blob.obj")
      .setTexture("mesh/various/debris-blob.jpg")
      .setSpecular("mesh/various/debris-blob-specular.jpg")
      .setScale(2)
      .setRadius(100);

  ModelData(host)
      .setName("planet_showcase")
      .setMesh("mesh/sphere.obj")
      .setTexture("planets/planet-3.png")
      .setScale(100)
      .setRadius(100);
}

void addAsteroids(Host& host) {
  for (int n = 1; n <= 10; ++n) {
    ModelData(host)
        .setName(format("astroid_%d", n))
        .setMesh(format("Astroid_%d.model", n))
        .setTexture(format("Astroid_%d_d.png", n))
        .setSpecular(format("Astroid_%d_s.png", n))
        .setNormalMap(format("Astroid_%d_n.png", n))
        .setScale(100)
        .setRadius(100);
  }
}

/// Ten hull families, each painted in six colours that differ only in the albedo texture.
void addHullFamilies(Host& host) {
  struct HullFamily {
    std::string_view name;
    std::string_view mesh;
    double scale;
    double radius;
    Hardpoints points;
  };
  const HullFamily families[] = {
      {"AdlerLongRangeScout",
       "AdlerLongRangeScout/AdlerLongRangeSoutHull.model",
       20,
       30,
       {{{1.8, 0, 0.03}, {1.8, 0.13, 0.03}, {1.8, -0.13, 0.03}},
        {{1.8, 0, 0.03}},
        kPaleExhaust,
        {{{-1.5, 0.42, -0.13}, 0.5},
         {{-1.5, -0.42, -0.13}, 0.5},
         {{-1.5, 0.42, 0.33}, 0.5},
         {{-1.5, -0.42, 0.33}, 0.5}}}},
      {"AtlasHeavyFighter",
       "AtlasHeavyFighter/AtlasHeavyFighterHull.model",
       50,
       80,
       {{{2.4, 0.1, -0.25}, {2.4, -0.1, -0.25}},
        {{1, 0.4, 0}, {1, -0.4, 0}, {-1, 0, 0}},
        kPaleExhaust,
        {{{-1.1, 0.7, 0}, 0.4}, {{-1.1, 1.05, 0}, 0.4}, {{-1.1, -0.7, 0}, 0.4}, {{-1.1, -1.05, 0}, 0.4}}}},
      {"LindwurmFighter",
       "LindwurmFighter/LindwurmFighterHull.model",
       20,
       30,
       {{},
        {{1.4, 0, 0.06}, {0.3, 0.5, 0.06}, {0.3, -0.5, 0.06}},
        kPaleExhaust,
        {{{-1, 0.54, 0}, 0.4}, {{-1, -0.54, 0}, 0.4}}}},
      {"WespeScout",
       "WespeScout/WespeScoutHull.model",
       20,
       30,
       {{{1.15, 0.13, -0.03}, {1.15, -0.13, -0.03}},
        {},
        kPaleExhaust,
        {{{-0.2, 0.44, -0.03}, 0.4}, {{-0.2, -0.44, -0.03}, 0.4}}}},
      {"HeavyCorvette",
       "HeavyCorvette/HeavyCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-1.4, 0.4, 0}, 0.6}, {{-1.4, 0, 0}, 0.6}, {{-1.4, -0.4, 0}, 0.6}}}},
      {"LaserCorvette",
       "LaserCorvette/LaserCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-1.67, 0.1, 0}, 0.2}, {{-1.67, -0.1, 0}, 0.2}}}},
      {"LightCorvette",
       "LightCorvette/LightCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-1.3, 0.22, 0.15}, 0.3}, {{-1.3, 0, 0.15}, 0.3}, {{-1.3, -0.22, 0.15}, 0.3}}}},
      {"MineLayerCorvette",
       "MineLayerCorvette/MineLayerCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-0.65, 0.7, 0}, 0.2}, {{-0.65, -0.7, 0}, 0.2}}}},
      {"MissileCorvette",
       "MissileCorvette/MissileCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-0.75, 0.24, -0.1}, 0.2}, {{-0.75, 0, -0.1}, 0.2}, {{-0.75, -0.24, -0.1}, 0.2}}}},
      {"MultiGunCorvette",
       "MultiGunCorvette/MultiGunCorvette.model",
       50,
       80,
       {{}, {}, kPaleExhaust, {{{-0.75, 0.2, -0.03}, 0.2}, {{-0.75, 0, -0.03}, 0.2}, {{-0.75, -0.2, -0.03}, 0.2}}}},
  };
  for (std::string_view colour : {"Blue", "Green", "Grey", "Red", "White", "Yellow"}) {
    for (const HullFamily& f : families) {
      const std::string family(f.name);
      const std::string maps = family + "/" + family;
      ModelData model(host);
      model.setName(family + std::string(colour))
          .setMesh(std::string(f.mesh))
          .setTexture(family + "/AlbedoAO/" + family + std::string(colour) + "AlbedoAO.png")
          .setSpecular(maps + "PBRSpecular.png")
          .setIllumination(maps + "Illumination.png")
          .setNormalMap(maps + "Normal.png")
          .setScale(f.scale)
          .setRadius(f.radius);
      addHardpoints(model, f.points);
    }
  }
}

/// Five transport types, each with five cargo sizes; the cargo changes the mesh and the box only.
void addTransports(Host& host) {
  for (int type = 1; type <= 5; ++type) {
    const std::string maps = format("transport_space_ship_%d/transport_space_ship_%d", type, type);
    for (int cargo = 1; cargo <= 5; ++cargo) {
      ModelData(host)
          .setName(format("transport_%d_%d", type, cargo))
          .setMesh(format("%s_cargo_%d.model", maps, cargo))
          .setTexture(maps + "_color.png")
          .setSpecular(maps + "_specular.png")
          .setIllumination(maps + "_illumination.png")
          .setNormalMap(maps + "_normal.png")
          .setScale(0.5)
          .setRadius(100 + 50 * cargo)
          .setCollisionBox(200 + 100 * cargo, 200);
    }
  }
}

}  // namespace

void loadModelData(Host& host) {
  addStations(host);
  addSmallShips(host);
  addDestroyers(host);
  addEnderBattlecruiser(host);
  addAlienShips(host);
  addSupplyAndJammerModels(host);
  addSmallFrigates(host);
  addSensorBuoys(host);
  addArtifacts(host);
  addSatellitesAndDebris(host);
  addAsteroids(host);
  addHullFamilies(host);
  addTransports(host);
}

}  // namespace tarnholm
