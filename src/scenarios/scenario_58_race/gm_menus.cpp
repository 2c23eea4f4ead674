// The GM's set-up menu while the game is paused before its first unpaused tick, and the game menu
// for the rest of the game.
#include <algorithm>
#include <cmath>

#include "host/format.h"
#include "libs/control_codes/control_code_field.h"
#include "scenarios/scenario_58_race/corvath_race.h"

namespace tarnholm {

namespace {

constexpr std::string_view kButton = "buttonGM";
constexpr std::string_view kMessage = "msgGM";

// A timer's GM sub-menu: its step and the bounds within which it may be raised and lowered.
struct TimerMenu {
  double CorvathRace::*timer;
  double CorvathRace::*copy;
  double step;
  double raise_below;
  double lower_above;
  std::string_view raise_caption;
  std::string_view lower_caption;
};

constexpr TimerMenu kPatienceMenu{&CorvathRace::patienceTimeLimit, &CorvathRace::original_patience_time_limit, 300,
                                  3000, 600, "%i Patience + -> %i", "%i Patience - -> %i"};
constexpr TimerMenu kStartDelayMenu{&CorvathRace::raceStartDelay, &CorvathRace::original_race_start_delay, 60, 1200,
                                    60, "%i Delay + -> %i", "%i Delay - -> %i"};

// A yes/no sub-menu of one race option.
struct OptionMenu {
  bool CorvathRace::*flag;
  std::string_view back;
  std::string_view yes;
  std::string_view no;
};

constexpr OptionMenu kShootBackMenu{&CorvathRace::shootBack, "-From Shoot Back", "Shoot Back Yes", "Shoot Back No"};
constexpr OptionMenu kChaseMenu{&CorvathRace::chasers, "-From Chase", "Chase Yes", "Chase No"};
constexpr OptionMenu kHazardsMenu{&CorvathRace::hazards, "-From Hazards", "Hazards Yes", "Hazards No"};

int minutes(double seconds) { return static_cast<int>(seconds / 60); }

void timerMenu(CorvathRace& race, const TimerMenu& menu, void (CorvathRace::*self)()) {
  race.clearGMFunctions();
  race.addGMFunction(race._(kButton, "-Main"), [&race] { race.mainGMButtons(); });
  const double value = race.*menu.timer;
  const auto change = [&race, &menu, self](double by) {
    race.*menu.timer += by;
    race.*menu.copy = race.*menu.timer;
    (race.*self)();
  };
  if (value < menu.raise_below) {
    race.addGMFunction(format(race._(kButton, menu.raise_caption), minutes(value), minutes(value + menu.step)),
                       [change, step = menu.step] { change(step); });
  }
  if (value > menu.lower_above) {
    race.addGMFunction(format(race._(kButton, menu.lower_caption), minutes(value), minutes(value - menu.step)),
                       [change, step = menu.step] { change(-step); });
  }
}

void optionMenu(CorvathRace& race, const OptionMenu& menu, void (CorvathRace::*self)()) {
  race.clearGMFunctions();
  race.addGMFunction(race._(kButton, menu.back), [&race] { race.mainGMButtons(); });
  const bool value = race.*menu.flag;
  const auto set = [&race, &menu, self](bool to) {
    race.*menu.flag = to;
    (race.*self)();
  };
  race.addGMFunction(race._(kButton, menu.yes) + (value ? "*" : ""), [set] { set(true); });
  race.addGMFunction(race._(kButton, menu.no) + (value ? "" : "*"), [set] { set(false); });
}

std::string yesNo(bool value) { return value ? "Yes" : "No"; }

void addVersionButton(CorvathRace& race) {
  race.addGMFunction(format(race._(kButton, "Version %s"), CorvathRace::scenario_version), [&race] {
    const std::string text = race._(kMessage, "Scenario version ") + std::string(CorvathRace::scenario_version) +
                             "\n" + format("Tarnholm host %s", race.getTHVersion());
    race.addGMMessage(text);
    race.print(text);
  });
}

}  // namespace

void CorvathRace::setGMButtons() {
  mainGMButtonsSet = &CorvathRace::mainGMButtonsDuringPause;
  mainGMButtons();
}

void CorvathRace::mainGMButtonsDuringPause() {
  clearGMFunctions();
  addVersionButton(*this);
  addGMFunction(_(kButton, "Show control codes"), [this] { showControlCodes(); });
  addGMFunction(_(kButton, "Reset control codes"), [this] { resetControlCodes(); });
  addGMFunction(format(_(kButton, "+Start Delay: %i"), minutes(raceStartDelay)), [this] { setStartDelay(); });
  addGMFunction(format(_(kButton, "+Patience: %i"), minutes(patienceTimeLimit)), [this] { setPatienceTimeLimit(); });
  if (predefined_player_ships) {
    addGMFunction(_(kButton, "Random PShip Names"), [this] {
      addGMMessage(_(kMessage, "Player ship names will be selected at random.\nControl codes will be randomly generated"));
      predefined_player_ships.reset();
      mainGMButtons();
    });
  }
  addGMFunction(_(kButton, "+Shoot Back: ") + yesNo(shootBack), [this] { setShootBack(); });
  addGMFunction(_(kButton, "+Chase: ") + yesNo(chasers), [this] { setChasers(); });
  addGMFunction(_(kButton, "+Hazards: ") + yesNo(hazards), [this] { setHazards(); });
  addGMFunction(_(kButton, "Show Statistics"), [this] {
    const std::vector<Entity> ships = getActivePlayerShips();
    std::string text = _(kMessage, "Not much to show since the game is still paused");
    text += "\n" + format(_(kMessage, "Total player ships: %i"), static_cast<int>(ships.size()));
    int position = 0;
    for (const Entity p : ships) {
      const std::string line =
          format(_(kMessage, "%2i Name:%s, Type:%s"), ++position, p.getCallSign(), p.getTypeName().value_or(""));
      print(line);
      text += "\n" + line;
    }
    addGMMessage(text);
  });
}

void CorvathRace::mainGMButtonsAfterPause() {
  clearGMFunctions();
  addVersionButton(*this);
  addGMFunction(_(kButton, "Show control codes"), [this] { showControlCodes(); });
  addGMFunction(_(kButton, "Show statistics"), [this] {
    const RaceStats stats = raceStats(false);
    std::string text = _(kMessage, "Current Statistics:\nShip: state, laps, waypoint goal, drone pts");
    for (const auto& [name, record] : stats.ship) {
      text = format("%s%i, %i, %i",
                    text + "\n" + name + ": " + (record.is_alive ? "alive, " : "dead, ") + record.participant + ", ",
                    record.lap_count, record.waypoint_goal, record.drone_points);
    }
    if (raceStartDelay < 0 && player_count > 0) {
      text = player_count == original_player_count
                 ? format(_(kMessage, "%s\n\nWith %i racers, we have the following points awarded for final race place:"),
                          text, player_count)
                 : format(_(kMessage, "%s\n\nWith %i racers remaining from the original %i registrants, we have the "
                                      "following points awarded for final race place:"),
                          text, player_count, original_player_count);
      const auto row = race_tables::rewardRow(player_count);
      const auto places = race_tables::placeNames();
      for (std::size_t place = 0; place < row.size() && place < places.size() && row[place] > 0; ++place) {
        text = format("%s\n    %s:%s", text, _(kMessage, places[place]), row[place]);
      }
    }
    addGMMessage(text);
  });
  addGMFunction(_(kButton, "Show final results"), [this] {
    gMsg = _(kMessage,
             "Final results:\nNote: this data appears on the main screen after the race is complete. If the race is "
             "not complete, what you see here may not be accurate.");
    competeResults();
    addGMMessage(gMsg);
  });
}

void CorvathRace::showControlCodes() {
  struct Code {
    std::string code;
    std::string faction;
  };
  std::map<std::string, Code> codes;
  for (const Entity p : slotShips(*this)) {
    const auto* field = p.get<ControlCodeField>();
    codes[p.getCallSign()] = {field ? field->control_code : std::string(_(kMessage, "<none>")),
                              p.getFaction().value_or("")};
  }
  std::string text;
  for (const auto& [call_sign, code] : codes) {
    const std::string note = code.faction == "Radadir"    ? _(kMessage, " (Radadir)")
                             : code.faction == "Vedodoza" ? _(kMessage, " (Vedodoza)")
                                                          : std::string();
    text += format("%s: %s %s\n", call_sign, code.code, note);
  }
  addGMMessage(text);
}

void CorvathRace::resetControlCodes() {
  for (const Entity p : getActivePlayerShips()) {
    if (const std::optional<std::string> code = randomControlCode()) giveControlCode(p, *code);
  }
  showControlCodes();
}

void CorvathRace::setShootBack() { optionMenu(*this, kShootBackMenu, &CorvathRace::setShootBack); }
void CorvathRace::setChasers() { optionMenu(*this, kChaseMenu, &CorvathRace::setChasers); }
void CorvathRace::setHazards() { optionMenu(*this, kHazardsMenu, &CorvathRace::setHazards); }
void CorvathRace::setPatienceTimeLimit() { timerMenu(*this, kPatienceMenu, &CorvathRace::setPatienceTimeLimit); }
void CorvathRace::setStartDelay() { timerMenu(*this, kStartDelayMenu, &CorvathRace::setStartDelay); }

}  // namespace tarnholm
