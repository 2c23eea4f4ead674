// The two briefings that a station gives each player ship, and the end of the game.
#include <cstddef>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/player_ships.h"
#include "scenarios/scenario_39_locusts/locust_swarm.h"

namespace tarnholm {

namespace {

constexpr double kSecondBriefingAfter = 660.0;

// What a briefing page fills its one placeholder with, if it has one.
enum class PageField { None, CallSign, Estimate, LocustWord };

}  // namespace

struct LocustSwarm::BriefingPage {
  std::string_view text;
  PageField field;
  /// The reply that opens the next page; the last page has none.
  std::string_view reply;
};

namespace {

constexpr LocustSwarm::BriefingPage kFirstBriefing[] = {
    {"Hello %s,\nOur sensors have picked up numerous Dizede ships.", PageField::CallSign, "How many is numerous?"},
    {"Approximately %s", PageField::Estimate, "That's quite a few. What kind of ships?"},
    {"They look like %ss. The computer calls them locusts. They're very fast.", PageField::LocustWord,
     "Should we be worried?"},
    {"Individually, they should be easy to handle. As a group, they could be a problem.", PageField::None,
     "What do you want us to do about them?"},
    {"Get rid of them. Every last one of them.", PageField::None, {}},
};

constexpr LocustSwarm::BriefingPage kGatherBriefing[] = {
    {"Greetings %s,\nWe've got an update for you on those Dizede Locusts.", PageField::CallSign, "Tell us about it."},
    {"All the Dizede on our sensors have started moving.", PageField::None, "Where are they going?"},
    {"We are not quite sure, but they seem to be converging on a central location.", PageField::None,
     "That could make it harder for us to get rid of them."},
    {"How perceptive of you! We are so glad you are out there working to rid us of these Locusts. Keep up the good "
     "work!",
     PageField::None,
     {}},
};

}  // namespace

// ---- sending the briefings ----------------------------------------------------------------------

void LocustSwarm::briefingStep(Entity p) {
  const Briefing briefing = p.getOrCreate<PlayerFields>()->briefing;
  if (briefing == Briefing::Unset) {
    if (sendBriefing(p, &LocustSwarm::commsBriefing)) p.getOrCreate<PlayerFields>()->briefing = Briefing::First;
  } else if (briefing == Briefing::First && getScenarioTime() > kSecondBriefingAfter) {
    if (sendBriefing(p, &LocustSwarm::commsGatherBriefing)) p.getOrCreate<PlayerFields>()->briefing = Briefing::Second;
  }
}

bool LocustSwarm::sendBriefing(Entity p, void (LocustSwarm::*briefing)(Entity, Entity)) {
  const std::optional<Entity> station = getBriefingStation(p);
  if (!station || !availableForComms(p)) return false;
  station->setCommsFunction([this, briefing](Entity source, Entity target) { (this->*briefing)(source, target); });
  station->openCommsTo(p);
  return true;
}

std::optional<Entity> LocustSwarm::getBriefingStation(Entity p) {
  std::optional<Entity> own;
  std::vector<Entity> candidates;
  std::vector<Entity> alternates;
  for (const Entity& station : station_list) {
    if (!station.isValid()) continue;
    if (station.getFaction() == player_faction) own = station;
    if (station.isFriendly(p)) {
      candidates.push_back(station);
    } else if (!station.isEnemy(p)) {
      alternates.push_back(station);
    }
  }
  if (own) return own;
  const std::vector<Entity>& choices = candidates.empty() ? alternates : candidates;
  if (choices.empty()) return std::nullopt;
  const int pick = scriptIrandom(1, static_cast<int>(choices.size()));
  return choices[static_cast<std::size_t>(pick - 1)];
}

// ---- the pages ----------------------------------------------------------------------------------

void LocustSwarm::commsBriefing(Entity comms_source, Entity comms_target) {
  showBriefingPage(kFirstBriefing, 0, comms_source, comms_target);
}

void LocustSwarm::commsGatherBriefing(Entity comms_source, Entity comms_target) {
  showBriefingPage(kGatherBriefing, 0, comms_source, comms_target);
}

void LocustSwarm::showBriefingPage(std::span<const BriefingPage> pages, std::size_t index, Entity source,
                                   Entity station) {
  const BriefingPage& page = pages[index];
  const std::string text = _("orders-comms", page.text);
  switch (page.field) {
    case PageField::None:
      setCommsMessage(text);
      break;
    case PageField::CallSign:
      setCommsMessage(format(text, source.getCallSign()));
      break;
    case PageField::Estimate:
      setCommsMessage(format(text, swarm_estimate));
      break;
    case PageField::LocustWord:
      setCommsMessage(format(text, locust_template_desc));
      break;
  }
  if (index + 1 == pages.size()) {
    // The briefing is done: later hails get the standard dialogue.
    station.setCommsScript("comms_station");
    return;
  }
  addCommsReply(_("orders-comms", page.reply),
                [this, pages, index, source, station] { showBriefingPage(pages, index + 1, source, station); });
}

// ---- the end ------------------------------------------------------------------------------------

void LocustSwarm::declareWin() {
  const StationCounts now = countStations();
  globalMessage(format(_("msgMainscreen",
                         "Surviving stations: %i\nFriendly: %i out of %i\nNeutral: %i out of %i\n"
                         "Enemy: %i out of %i"),
                       now.total(), now.friendly, beginning_friendly_station_count, now.neutral,
                       beginning_neutral_station_count, now.enemy, beginning_enemy_station_count));
  endGame("Diver Uvud");
}

void LocustSwarm::lossTest() {
  const std::optional<Entity> p = getPlayerShip(-1);
  int friendly = 0;
  for (std::size_t i = 0; i < station_list.size(); ++i) {
    const Entity station = station_list[i];
    if (!station.isValid()) {
      // Pruning takes this tick's test.
      station_list[i] = station_list.back();
      station_list.pop_back();
      return;
    }
    if (p && station.isFriendly(*p)) ++friendly;
  }
  if (!p || !p->isValid() || friendly > 0) return;
  globalMessage(_("msgMainscreen", "All friendly stations have been destroyed."));
  endGame("Dizede");
}

}  // namespace tarnholm
