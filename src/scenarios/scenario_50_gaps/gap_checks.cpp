// The goal test: every interval a sensor check counts the mines at each gap not yet met; a gap
// closed at two checks in a row is met for good. All four met wins, or with a time limit opens
// the last phase. The home station lost with no mine aboard any player ship loses.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_50_gaps/gap_geometry.h"
#include "scenarios/scenario_50_gaps/ring_gaps.h"

namespace tarnholm {

namespace {

using gaps::Gap;

constexpr gaps::GapGeometry kGeometry[] = {
    {Gap::north, {0, -20000}, true},
    {Gap::south, {0, 20000}, true},
    {Gap::east, {20000, 0}, false},
    {Gap::west, {-20000, 0}, false},
};

// What the crew is told when a gap is met, in the order the refresh takes the gaps.
struct GapMet {
  Gap gap;
  std::string_view log_context;
  std::string_view log_line;
  std::string_view orders_suffix;
};
constexpr GapMet kRefreshOrder[] = {
    {Gap::south, "minefieldOrder-shiplog", "Congratulations, You've closed the gap at heading 180 from %s",
     " South gap closed."},
    {Gap::north, "minefieldOrders-shiplog", "Congratulations, You've closed the gap at heading 0 from %s",
     " North gap closed."},
    {Gap::west, "minefieldOrders-shiplog", "Congratulations, You've closed the gap at heading 270 from %s",
     " West gap closed."},
    {Gap::east, "minefieldOrders-shiplog", "Congratulations, You've closed the gap at heading 90 from %s",
     " East gap closed."},
};

constexpr int kEasyNeed = 12;
constexpr int kNormalNeed = 6;
constexpr int kHardNeed = 3;
constexpr double kBasesReward = 100;

// The Hard section of a mine at `t` along the band, from 0 (section 1); nothing at t = 0.
std::optional<std::size_t> sectionOf(double t) {
  if (t > 0) return t <= gaps::kSectionSplit ? 0 : 3;
  if (t < 0) return t >= -gaps::kSectionSplit ? 1 : 2;
  return std::nullopt;
}

}  // namespace

std::span<const gaps::GapGeometry> gaps::gapGeometry() { return kGeometry; }

void RingGaps::checkGaps(double delta) {
  gapCheckDelayTimer -= delta;
  if (gapCheckDelayTimer >= 0) return;
  for (const GapMet& row : kRefreshOrder) {
    GapState& state = gapState(row.gap);
    if (state.Met) continue;
    state.prevClosed = state.Closed;
    state.Closed = checkGap(row.gap);
    if (!state.prevClosed || !state.Closed) continue;
    state.Met = true;
    player.addToShipLog(format(_(row.log_context, row.log_line), homeStation.getCallSign()), "Magenta");
    primaryOrders += _("minefieldOrders-comms", row.orders_suffix);
    player.addReputationPoints(20 - 6 * difficulty);
  }
  gapCheckDelayTimer = delta + gapCheckInterval;
  const bool all_met = std::ranges::all_of(gap, &GapState::Met);
  if (all_met && playWithTimeLimit) {
    const std::string home = homeStation.getCallSign();
    for (const Entity p : slotShips(*this, kSlots)) {
      p.addReputationPoints(kBasesReward);
      p.addToShipLog(format(_("minefieldOrders-shiplog",
                              "You've closed the gaps. Now for the Quixotic part: go destroy the enemy bases "
                              "surrounding us while keeping %s alive. You'll find them straight out from the gaps"),
                            home),
                     "Magenta");
      primaryOrders = format(_("minefieldOrders-comms", "Protect %s. Destroy enemy bases straight out from gaps"), home);
    }
    plot1name = "destroyEnemyBases";
    plot1 = &RingGaps::destroyEnemyBases;
    return;
  }
  if (all_met) victory("Diver Uvud");
  if (!homeStation.isValid()) {
    double mines = 0;
    for (const Entity p : slotShips(*this)) mines += p.getWeaponStorage("Mine");
    if (mines == 0) victory("Radadir");
  }
}

bool RingGaps::checkGap(Gap g) {
  const gaps::GapGeometry& where = gaps::geometryOf(g);
  GapState& state = gapState(g);
  std::vector<Vec2> mines;
  for (const Entity object : getObjectsInRadius(where.centre.x, where.centre.y, gaps::kCountRadius)) {
    if (isObjectType(object, "Mine")) mines.push_back(object.getPosition().value_or(where.centre));
  }
  state.ObjCount = static_cast<int>(mines.size());
  switch (gaps::murphyOf(difficulty)) {
    case gaps::Murphy::easy:
      return state.ObjCount >= kEasyNeed;
    case gaps::Murphy::hard:
      state.div2 = {};
      for (const Vec2 at : mines) {
        if (std::abs(where.radial(at)) >= gaps::kBandHalfWidth) continue;
        if (const std::optional<std::size_t> section = sectionOf(where.t(at))) ++state.div2[*section];
      }
      return std::ranges::all_of(state.div2, [](int count) { return count >= kHardNeed; });
    case gaps::Murphy::normal:
      break;
  }
  state.div1 = {};
  for (const Vec2 at : mines) {
    const double t = where.t(at);
    if (t > 0) ++state.div1[0];
    if (t < 0) ++state.div1[1];
  }
  return state.div1[0] >= kNormalNeed && state.div1[1] >= kNormalNeed;
}

}  // namespace tarnholm
