// How the mission ends and the rank it gives: a truce once no ring station is hostile, or the loss
// of the outpost, of the last ship, or of a host without per-system damage. Also the moon that
// guards the ring's widest gap, which hurts every ship that comes too close.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

struct RankRow {
  int whammies;
  int stations;
  double hours;
  std::string_view rank;
};

// A quick truce earns more: per whammies survived and outpost stations standing, the rank for a
// game shorter than the hours. The first matching row counts.
constexpr RankRow kTripleFactorRanks[] = {
    {0, 4, 1.0, "Admiral"},       {0, 3, 1.0, "Captain"},       {0, 2, 1.0, "Commander"},
    {0, 1, 1.0, "Lieutenant"},    {1, 4, 1.0, "Admiral"},       {1, 4, 1.5, "Captain"},
    {1, 3, 1.0, "Captain"},       {1, 3, 1.5, "Commander"},     {1, 2, 1.0, "Commander"},
    {1, 2, 1.5, "Lieutenant"},    {1, 1, 1.0, "Lieutenant"},    {1, 1, 1.5, "Ensign"},
    {2, 4, 2.0, "Admiral"},       {2, 4, 2.5, "Captain"},       {2, 3, 2.0, "Commander"},
    {2, 3, 2.5, "Commander"},     {2, 2, 2.0, "Lieutenant"},    {2, 2, 2.5, "Ensign"},
    {2, 1, 2.0, "Ensign"},        {2, 1, 2.5, "Acting Ensign"}, {3, 4, 3.0, "Admiral"},
    {3, 4, 3.5, "Captain"},       {3, 3, 3.0, "Commander"},     {3, 3, 3.5, "Lieutenant"},
    {3, 2, 3.0, "Lieutenant"},    {3, 2, 3.5, "Ensign"},        {3, 1, 3.0, "Ensign"},
    {3, 1, 3.5, "Acting Ensign"}, {4, 4, 4.0, "Admiral"},       {4, 4, 4.5, "Captain"},
    {4, 3, 4.0, "Commander"},     {4, 3, 4.5, "Lieutenant"},    {4, 2, 4.0, "Ensign"},
    {4, 2, 4.5, "Acting Ensign"}, {4, 1, 4.0, "Acting Ensign"}, {4, 1, 4.5, "Acting Ensign"},
    {5, 4, 5.0, "Captain"},       {5, 4, 5.5, "Commander"},     {5, 3, 5.0, "Lieutenant"},
    {5, 3, 5.5, "Ensign"},        {5, 2, 5.0, "Acting Ensign"}, {6, 4, 6.0, "Commander"},
    {6, 4, 6.5, "Lieutenant"},    {6, 3, 6.0, "Ensign"},        {6, 3, 6.5, "Acting Ensign"},
    {7, 4, 7.0, "Lieutenant"},    {7, 4, 7.5, "Ensign"},        {7, 3, 7.5, "Acting Ensign"},
    {8, 4, 8.0, "Ensign"},        {8, 4, 8.5, "Acting Ensign"}, {9, 4, 9.0, "Acting Ensign"},
};

// From the lowest rank up; a longer defence of a lost outpost earns more.
constexpr std::string_view kPosthumousRanks[] = {"Acting Ensign", "Ensign",  "Lieutenant",
                                                 "Commander",     "Captain", "Admiral"};
constexpr int kPosthumousWhammyRows = 10;

constexpr double kMoonReach = 600;
constexpr double kMoonMargin = 200;
constexpr double kDefaultClearance = 400;
constexpr double kMoonDamage = 100;

}  // namespace

int OutpostDefence::survivingOutpostStations() const {
  return static_cast<int>(std::ranges::count_if(inner_circle, [](Entity station) { return station.isValid(); }));
}

std::string OutpostDefence::getTripleFactorRank() {
  const int stations = survivingOutpostStations();
  const double time = getScenarioTime();
  for (const RankRow& row : kTripleFactorRanks) {
    if (row.whammies == total_whammies && row.stations == stations && time < row.hours * 3600) {
      return _("msgMainscreen", row.rank);
    }
  }
  return _("msgMainscreen", "Cadet");
}

std::string OutpostDefence::posthumousRank() const {
  if (total_whammies >= 0 && total_whammies < kPosthumousWhammyRows) {
    const double time = getScenarioTime();
    const int ranks = std::min(total_whammies + 1, static_cast<int>(std::size(kPosthumousRanks)));
    for (int rank = ranks - 1; rank >= 0; --rank) {
      const double hours = total_whammies + 0.5 - (ranks - 1 - rank) * 0.5;
      if (time > hours * 3600) return _("msgMainscreen", kPosthumousRanks[rank]);
    }
  }
  return _("msgMainscreen", "Cadet");
}

std::string OutpostDefence::getDuration() {
  const double t = getScenarioTime();
  if (t <= 60) return format("%s seconds", static_cast<int>(std::floor(t)));
  int m = static_cast<int>(std::floor(t / 60));
  const int s = static_cast<int>(std::floor(std::fmod(t, 60)));
  if (m == 1) return format("%s minute and %s seconds", m, s);
  if (m <= 60) {
    return format(s > 1 ? _("msgMainscreen", "%s minutes and %s seconds") : _("msgMainscreen", "%s minutes and %s second"),
                  m, s);
  }
  const int h = m / 60;
  m %= 60;
  const std::string hours = h > 1 ? "%s hours" : "%s hour";
  const std::string minutes = m > 1 ? ", %s minutes" : ", %s minute";
  const std::string seconds = s > 1 ? " and %s seconds" : " and %s second";
  return format(_("msgMainscreen", hours + minutes + seconds), h, m, s);
}

void OutpostDefence::endMission(const std::string& text, std::string_view winner) {
  globalMessage(text);
  setBanner(text);
  victory(winner);
}

void OutpostDefence::outpostSurvival(double) {
  mainLinearPlot = &OutpostDefence::continuousSpawn;
  if (survivingOutpostStations() > 0) return;
  const std::string text =
      _("msgMainscreen", "All outpost stations destroyed.\nOutpost survived for %s. Posthumous rank: %s");
  endMission(format(text, getDuration(), posthumousRank()), "Dizede");
}

void OutpostDefence::truceCheck(Entity p) {
  for (const Entity station : circle_stations) {
    if (station.isValid() && station.isEnemy(p)) return;
  }
  const std::string text = _("msgMainscreen",
                             "Aggressive enemy stations destroyed. Remaining stations agree to a truce.\nConflict "
                             "lasted %s. Rank: %s");
  endMission(format(text, getDuration(), getTripleFactorRank()), player_faction);
}

void OutpostDefence::moonCollisionCheck() {
  if (!moon_barrier || !moon_barrier->isValid()) return;
  const Vec2 moon = *moon_barrier->getPosition();
  const double moon_radius = moon_barrier->getOrCreate<MoonFields>()->moon_radius;
  for (const Entity obj : getObjectsInRadius(moon.x, moon.y, moon_radius + kMoonReach)) {
    if (!obj.isValid()) continue;
    const bool cpu = isObjectType(obj, "CpuShip");
    if (!cpu && !isObjectType(obj, "PlayerSpaceship")) continue;
    double clearance = kDefaultClearance;
    if (const std::optional<std::string> type = obj.getTypeName()) {
      if (cpu) {
        if (const TemplateDistance* row = findRow(shipTemplateDistance(), *type)) {
          clearance = row->distance;
        } else {
          print("Table ship template distance did not have an entry for", *type);
        }
      } else if (const PlayerShipStats* row = findRow(playerShipStats(), *type); row && row->distance > 0) {
        clearance = row->distance;
      } else {
        print("Player ship stats did not have a distance entry for", *type);
      }
    }
    if (distance(obj, moon.x, moon.y) <= moon_radius + clearance + kMoonMargin) {
      obj.takeDamage(kMoonDamage, "kinetic", moon.x, moon.y);
    }
  }
}

}  // namespace tarnholm
