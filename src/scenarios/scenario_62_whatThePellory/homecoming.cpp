// The return home: greetings paced by time and by the distance to Somerset, then the final dock.
#include <array>

#include "host/format.h"
#include "scenarios/scenario_62_whatThePellory/what_the_pellory.h"

namespace tarnholm {

namespace {

struct Greeting {
  std::string_view step;
  /// The ship must be closer than this to Somerset.
  double within;
  std::string_view colour;
  std::string_view context;
  std::string_view text;
  std::string_view clip;
  /// The wait before the next greeting may come.
  double next_delay;
  bool hard_only = false;
};
const std::array<Greeting, 8> kGreetings{{
    {"returnMsg2", 80000, "Red", "returnAudio-shipLog",
     "[Jacob Marley] It warms even my cold bones to see you spreading joy and easing pain, Scrooge.",
     "sa_62_Marley4.ogg", 4},
    {"returnMsg3", 70000, "Blue", "returnAudio-shipLog",
     "May the shadows of the things that have been keep reminding you of the joy of Christmas.", "sa_62_Child4.ogg", 8},
    {"returnMsg4", 60000, "Yellow", "return-shipLog",
     "Whatever ignorance and want there may be, whatever prisons and workhouses, live each day to the full and "
     "celebrate it, and Christmas above all.",
     "", 15},
    {"returnMsg5", 50000, "Cyan", "returnAudio-shipLog",
     "[Urchin Express]\nA merry Christmas to you, good sir!\nAnd a cheery hello from all of us!\nThank you kindly for "
     "the shillings!",
     "sa_62_Urchins.ogg", 3},
    {"returnMsg6", 40000, "Green", "returnAudio-shipLog",
     "[Zuzi on QE17] Merry Christmas, uncle! When you are off duty, come and share Christmas dinner with us.",
     "sa_62_Zuzi.ogg", 6},
    {"returnMsg7", 30000, "Yellow", "returnAudio-shipLog",
     "[Ruv on Cratchit Cruiser] A merry Christmas to you, Mr. Scrooge! Thank you for the raise, and for all you did "
     "for Tiny Tim.",
     "sa_62_RuvCratchit5.ogg", 10},
    {"returnMsg8", 20000, "White", "returnAudio-shipLog", "[Tim on Cratchit Cruiser] God bless us, every one!",
     "sa_62_Tim.ogg", 6},
    {"returnMsg9", 10000, "White", "returnAudio-shipLog",
     "[Tim on Cratchit Cruiser] And now, where is my eggnog? You promised!", "sa_62_Tim2.ogg", 0, true},
}};

}  // namespace

void WhatThePellory::returnMsg1(double) {
  storyLog("Magenta", _("return-shipLog", "Dock at Somerset for a well deserved Christmas break"));
  return_message_time = getScenarioTime() + 4;
  return_next = 0;
  install(plot1, &WhatThePellory::returnMsg, kGreetings[0].step);
}

void WhatThePellory::returnMsg(double) {
  if (return_next >= kGreetings.size()) return;
  const Greeting& greeting = kGreetings[return_next];
  if (!passed(return_message_time) || distance(player, stationSomerset) >= greeting.within) return;
  if (!greeting.hard_only || difficulty > 1) {
    storyLog(greeting.colour, _(greeting.context, greeting.text));
    if (!greeting.clip.empty()) playClip(greeting.clip);
  }
  ++return_next;
  if (return_next == kGreetings.size()) {
    install(plot1, &WhatThePellory::finalDock, "finalDock");
    return;
  }
  return_message_time = getScenarioTime() + greeting.next_delay;
  plot1.name = kGreetings[return_next].step;
}

void WhatThePellory::finalDock(double) {
  if (!player.isDocked(stationSomerset)) return;
  globalMessage(_("msgMainscreen", "Merry Christmas!"));
  victory("Diver Uvud");
}

}  // namespace tarnholm
