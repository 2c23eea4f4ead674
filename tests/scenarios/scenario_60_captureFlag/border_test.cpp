// The border line, the flag-zone outline and the buoy beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {
namespace {

// The beams made since the last call, by their source and target entities.
struct BeamWatch {
  CaptureFlagGame& game;
  std::set<Entity> seen{};
  std::vector<BeamEffectRecord> fresh() {
    std::vector<BeamEffectRecord> made;
    for (auto [entity, beam] : game.host().each<BeamEffectRecord>()) {
      if (seen.insert(Entity(entity)).second) made.push_back(beam);
    }
    return made;
  }
};

std::vector<double> ysOf(const std::vector<Entity>& items) {
  std::vector<double> ys;
  for (const Entity& item : items) ys.push_back(item.getPosition()->y);
  return ys;
}

TEST(CaptureFlagBorder, TheNormalArenaHas160BuoysAnd240OutlineMarkers) {
  CaptureFlagGame game;
  const std::vector<Entity>& line = *game->boundary_items;
  ASSERT_EQ(line.size(), 160u);
  EXPECT_EQ(ysOf({line.begin(), line.begin() + 4}), (std::vector<double>{2500, -2500, 5000, -5000}));
  EXPECT_EQ(line.back().getPosition(), (Vec2{0, -200000}));
  EXPECT_EQ(line.front().getCallSign(), "Marker Buoy");
  EXPECT_EQ(line.front().getDescription("notscanned"), "Territory boundary marker");
  EXPECT_EQ(line.front().getRadarSignatureGravity(), 0.5);
  EXPECT_EQ(line[1].getRadarSignatureBiological(), 1);
  EXPECT_EQ(game->flag_area_boundary_items->size(), 240u);
}

TEST(CaptureFlagBorder, TheOutlineRunsAroundTheArenaEvery2500) {
  const struct {
    std::string arena;
    std::size_t markers;
    double b;
  } cases[] = {{"Small", 120, 50000}, {"Normal", 240, 100000}, {"Large", 480, 200000}};
  for (const auto& c : cases) {
    CaptureFlagGame game({{"Arena", c.arena}});
    const std::vector<Entity>& outline = *game->flag_area_boundary_items;
    ASSERT_EQ(outline.size(), c.markers) << c.arena;
    std::set<std::pair<double, double>> at;
    for (const Entity& marker : outline) {
      const Vec2 p = *marker.getPosition();
      at.insert({p.x, p.y});
      const bool on_rim = std::abs(p.x) == c.b || std::abs(p.y) == c.b / 2;
      EXPECT_TRUE(on_rim) << p.x << "," << p.y;
      EXPECT_TRUE(p.x != 0 || std::abs(p.y) == c.b / 2) << p.x << "," << p.y;
    }
    EXPECT_EQ(at.size(), c.markers);
    for (const auto& corner : {std::pair{c.b, c.b / 2}, {-c.b, -c.b / 2}, {c.b, -c.b / 2}, {-c.b, c.b / 2}}) {
      EXPECT_TRUE(at.contains(corner)) << c.arena;
    }
  }
}

TEST(CaptureFlagBorder, StarsAndNoneReplaceTheMarkers) {
  CaptureFlagGame game(ScenarioSettings{{"Arena", "Small"}});
  const std::vector<Entity> buoys = *game->boundary_items;
  game->boundary_marker = "stars";
  game->plotTeamDemarcationLine();
  game->plotFlagPlacementBoundaries();
  for (const Entity& buoy : buoys) EXPECT_FALSE(buoy.isValid());
  const std::vector<Entity>& stars = *game->boundary_items;
  ASSERT_EQ(stars.size(), 160u);
  EXPECT_EQ(ysOf({stars.begin(), stars.begin() + 4}), (std::vector<double>{2500, -2500, 7500, -7500}));
  EXPECT_EQ(stars[80].getPosition(), (Vec2{0, 5000}));
  EXPECT_EQ(stars[81].getPosition(), (Vec2{0, -5000}));
  EXPECT_EQ(stars.back().getPosition(), (Vec2{0, -200000}));
  EXPECT_EQ(stars.front().getPlanetRadius(), 150);
  EXPECT_EQ(game->flag_area_boundary_items->size(), 120u);
  EXPECT_EQ(game->flag_area_boundary_items->front().getPlanetRadius(), 200);

  game->boundary_marker = "none";
  game->plotTeamDemarcationLine();
  game->plotFlagPlacementBoundaries();
  EXPECT_TRUE(game->boundary_items->empty());
  EXPECT_TRUE(game->flag_area_boundary_items->empty());
  EXPECT_EQ(game.all("Planet").size(), 0u);
}

TEST(CaptureFlagBorder, FourBeatsLightTheLineInTurnWithTwoZebraLinks) {
  CaptureFlagGame game;
  BeamWatch beams{game};
  beams.fresh();
  const std::vector<Entity>& line = *game->boundary_items;
  const std::vector<std::string_view> textures(capture_flag::beamTextures().begin(), capture_flag::beamTextures().end());
  const struct {
    std::size_t beams;
    int zebra_links;
    double first_source_y;
  } beats[] = {{39, 0, -5000}, {41, 1, 2500}, {41, 1, -2500}, {39, 0, 5000}, {39, 0, -5000}};
  game.tick(1.0);
  game.tick(1.0);
  EXPECT_TRUE(beams.fresh().empty());  // the timer stands at 0, not below
  game.tick(0.05);
  for (const auto& beat : beats) {
    const std::vector<BeamEffectRecord> made = beams.fresh();
    ASSERT_EQ(made.size(), beat.beams);
    int links = 0;
    for (const BeamEffectRecord& beam : made) {
      links += beam.target == game.zebra() ? 1 : 0;
      EXPECT_EQ(beam.lifetime, 2.0);
      EXPECT_FALSE(beam.fire_ring);
      EXPECT_TRUE(std::ranges::find(textures, beam.beam_texture) != textures.end()) << beam.beam_texture;
      if (beam.target != game.zebra()) {
        const double from = Entity(beam.source).getPosition()->y;
        const double to = Entity(beam.target).getPosition()->y;
        EXPECT_EQ(std::abs(to) - std::abs(from), 2500) << from << " to " << to;
      }
    }
    EXPECT_EQ(links, beat.zebra_links);
    EXPECT_EQ(Entity(made.front().source).getPosition()->y, beat.first_source_y);
    game.tick(2.05);
  }
  EXPECT_EQ(line.size(), 160u);
}

TEST(CaptureFlagBorder, PausedTicksHoldTheBeams) {
  CaptureFlagGame game;
  for (int i = 0; i < 100; ++i) game.session.stepPaused();
  EXPECT_EQ(game->buoy_beam_timer, 2.0);
  EXPECT_EQ(game->buoy_beam_count, 0);
}

TEST(CaptureFlagBorder, WithoutZebraTheBeatsGoOnWithoutItsLinks) {
  CaptureFlagGame game;
  game.zebra().destroy();
  BeamWatch beams{game};
  beams.fresh();
  game.tick(2.05);
  EXPECT_EQ(beams.fresh().size(), 39u);
  game.tick(2.05);
  EXPECT_EQ(beams.fresh().size(), 40u);
}

TEST(CaptureFlagBorder, StarsFireNoBeams) {
  CaptureFlagGame game;
  game->boundary_marker = "stars";
  game->plotTeamDemarcationLine();
  BeamWatch beams{game};
  beams.fresh();
  game.tick(2.05);
  EXPECT_TRUE(beams.fresh().empty());
}

}  // namespace
}  // namespace tarnholm
