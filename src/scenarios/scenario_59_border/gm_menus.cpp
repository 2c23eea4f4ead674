// The GM's menus: the main menu and its submenus, the names switch, the time limit, and the
// war-stage button that brings the next stage at once.
#include "host/format.h"
#include "host/players.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

struct UniqueShipButton {
  std::string_view caption;
  std::optional<Entity> BorderWar::*ship;
  void (BorderWar::*create)();
};

constexpr UniqueShipButton kUniqueShipButtons[] = {
    {"Narsil", &BorderWar::playerNarsil, &BorderWar::createPlayerShipNarsil},
    {"Headhunter", &BorderWar::playerHeadhunter, &BorderWar::createPlayerShipHeadhunter},
    {"Blazon", &BorderWar::playerBlazon, &BorderWar::createPlayerShipBlazon},
    {"Sting", &BorderWar::playerSting, &BorderWar::createPlayerShipSting},
    {"Spyder", &BorderWar::playerSpyder, &BorderWar::createPlayerShipSpyder},
    {"Spinstar", &BorderWar::playerSpinStar, &BorderWar::createPlayerShipSpinstar},
    {"Simian", &BorderWar::playerSimian, &BorderWar::createPlayerShipSimian},
};

}  // namespace

void BorderWar::mainGMButtons() {
  clearGMFunctions();
  int valid = 0;
  int highest = 0;
  for (int slot = 1; slot <= PlayerRegistry::kSlotCount; ++slot) {
    const std::optional<Entity> p = getPlayerShip(slot);
    if (!p) continue;
    highest = slot;
    if (p->isValid()) ++valid;
  }
  addGMFunction(format(_("buttonGM", "+Player ships %i/%i"), valid, highest), [this] { playerShip(); });
  addGMFunction(_("buttonGM", "+Set Time Limit"), [this] { setGameTimeLimit(); });
  addGMFunction(_("buttonGM", "+Show Player Info"), [this] { setShowPlayerInfo(); });
  addGMFunction(_("buttonGM", "+debug"), [this] { debugButtons(); });
  addGMFunction(predefined_player_ships ? _("buttonGM", "Fixed->Random Names") : _("buttonGM", "Random->Fixed Names"),
                [this] { namesSwitch(); });
  GMBelligerentRadadirs.reset();
  GMLimitedWar.reset();
  GMFullWar.reset();
}

// Each fixed name is handed out at most once a game: the rows go back and forth, used ones never.
void BorderWar::namesSwitch() {
  if (predefined_player_ships) {
    if (predefined_player_ships->empty()) {
      stored_fixed_names.reset();
    } else {
      stored_fixed_names = std::move(*predefined_player_ships);
    }
    predefined_player_ships.reset();
  } else {
    if (stored_fixed_names && !stored_fixed_names->empty()) {
      predefined_player_ships = std::move(*stored_fixed_names);
    } else {
      addGMMessage(
          _("msgGM", "No fixed names available. Either there never were any defined or they have all been used"));
    }
    stored_fixed_names.reset();
  }
  mainGMButtons();
}

void BorderWar::debugButtons() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Debug"), [this] { mainGMButtons(); });
  addGMFunction(_("buttonGM", "always popup debug"), [this] { popupGMDebug = "always"; });
  addGMFunction(_("buttonGM", "once popup debug"), [this] { popupGMDebug = "once"; });
  addGMFunction(_("buttonGM", "never popup debug"), [this] { popupGMDebug = "never"; });
}

void BorderWar::playerShip() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From Player ships"), [this] { mainGMButtons(); });
  addGMFunction(_("buttonGM", "+Describe stock"), [this] { describeStockPlayerShips(); });
  addGMFunction(_("buttonGM", "+Describe special"), [this] { describeSpecialPlayerShips(); });
  for (const UniqueShipButton& button : kUniqueShipButtons) {
    if (this->*button.ship) continue;
    addGMFunction(_("buttonGM", button.caption), [this, create = button.create] {
      (this->*create)();
      playerShip();
    });
  }
}

void BorderWar::setGameTimeLimit() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-From time limit"), [this] { mainGMButtons(); });
  for (const NamedValue& limit : timeLimits()) {
    if (limit.value == 0) continue;
    const int minutes = static_cast<int>(limit.value);
    addGMFunction(format(_("buttonGM", "%i minutes"), minutes), [this, minutes] { setTimeLimit(minutes); });
  }
}

void BorderWar::setTimeLimit(int minutes) {
  defaultGameTimeLimitInMinutes = minutes;
  gameTimeLimit = minutes * 60.0;
  plot2 = &BorderWar::timedGame;
  playWithTimeLimit = true;
  addGMMessage(format(_("msgGM", "Game time limit set to %i minutes"), minutes));
}

void BorderWar::dynamicGameMasterButtons(double) {
  if (treaty) {
    if (treatyTimer && *treatyTimer > 0) {
      if (!GMBelligerentRadadirs) {
        GMBelligerentRadadirs = "belligerent";
        addGMFunction(*GMBelligerentRadadirs, [this] { belligerentRadadirs(); });
      }
    } else if (treatyStressTimer && *treatyStressTimer > 0 && !GMLimitedWar) {
      GMLimitedWar = _("buttonGM", "Limited War");
      addGMFunction(*GMLimitedWar, [this] { limitedWarByGM(); });
    }
    return;
  }
  if (GMBelligerentRadadirs) removeGMFunction(*GMBelligerentRadadirs);
  if (GMLimitedWar) removeGMFunction(*GMLimitedWar);
  GMBelligerentRadadirs.reset();
  GMLimitedWar.reset();
  if (limitedWarTimer && *limitedWarTimer > 0 && !GMFullWar) {
    GMFullWar = _("buttonGM", "Full War");
    addGMFunction(*GMFullWar, [this] { fullWarByGM(); });
  }
}

namespace {

// A war-stage button brings its stage's end at the next running tick, and goes.
void pressStage(Environment& env, std::optional<double>& countdown, std::optional<std::string>& caption) {
  countdown = 0;
  if (caption) env.removeGMFunction(*caption);
  caption.reset();
}

}  // namespace

void BorderWar::belligerentRadadirs() { pressStage(*this, treatyTimer, GMBelligerentRadadirs); }

void BorderWar::limitedWarByGM() { pressStage(*this, treatyStressTimer, GMLimitedWar); }

void BorderWar::fullWarByGM() { pressStage(*this, limitedWarTimer, GMFullWar); }

}  // namespace tarnholm
