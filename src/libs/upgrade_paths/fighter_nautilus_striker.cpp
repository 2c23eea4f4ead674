// The Player Fighter adds a second beam and a rear mine tube, the Nautilus lays mines astern from
// turreted beams, and the Striker starts without tubes.
#include "libs/upgrade_paths/template_paths.h"

namespace tarnholm::upgrades {
namespace {

// Impulse levels list max_front, max_back, accel_front, accel_back, turn, boost and strafe; ftl levels
// jump_long, jump_short and warp; sensor levels short, long and prox_scan; ordnance capacities hom,
// nuk, emp, min and hvl.

TemplateUpgradePath playerFighter() {
  return {
    .beam = {
      .levels = {
        {{{0, 40, 0, 800, 8, 6}}, {}, "reduced range by 20%"},
        {{{0, 40, 0, 1000, 8, 6}}, "increase range by 25%", "increased cycle time by ~14%"},
        {{{0, 40, 0, 1000, 7, 6}}, "reduce cycle time by 12.5%", "removed beam"},
        {{{0, 40, 0, 1000, 7, 6}, {1, 40, 0, 800, 7, 6}}, "add beam", "reduced arc width of long beam by 1/3"},
        {{{0, 60, 0, 1000, 7, 6}, {1, 40, 0, 800, 7, 6}},
         "increase arc width of long beam by 50%", "reduced damage by ~14%"},
        {{{0, 60, 0, 1000, 7, 7}, {1, 40, 0, 800, 7, 7}}, "increase damage by ~17%", "increased cycle time by 1/6"},
        {{{0, 60, 0, 1000, 6, 7}, {1, 40, 0, 800, 6, 7}},
         "decrease cycle time by ~14%", "reduced damage of short beam by 12.5%"},
        {{{0, 60, 0, 1000, 6, 7}, {1, 40, 0, 800, 6, 8}},
         "increase damage of short beam by ~14%", "reduced arc width by 1/3"},
        {{{0, 90, 0, 1000, 6, 7}, {1, 60, 0, 800, 6, 8}}, "increase arc width by 50%", "reduced damage by ~15%"},
        {{{0, 90, 0, 1000, 6, 8}, {1, 60, 0, 800, 6, 10}}, "increase damage by ~18%", "increased cycle time by 20%"},
        {{{0, 90, 0, 1000, 5, 8}, {1, 60, 0, 800, 5, 10}}, "reduce cycle time by ~17%", "reduced range by ~9%"},
        {{{0, 90, 0, 1100, 5, 8}, {1, 60, 0, 880, 5, 10}}, "increase range by 10%"},
      },
      .stock = BeamLevel{{{0, 40, -10, 1000, 6, 8}, {1, 40, 10, 1000, 6, 8}}},
      .start = 4,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "increased tube load speed"},
        {2, 1, "reduce tube load speed by 1/3", "cut HVLI capacity in half"},
        {2, 2, "double HVLI capacity", "made tube small sized"},
        {3, 2, "make tube medium sized", "removed small tube"},
        {4, 2, "add a small tube", "removed homing capability from small tube"},
        {5, 3, "add homing capability to small tube", "reduced HVLI capacity by 20%"},
        {5, 4, "increase HVLI capacity by 25%", "reduced homing capacity by 1/3"},
        {5, 5, "increase homing capacity by 50%", "removed mining tube"},
        {6, 6, "add a mining tube", "reduced capacity: homing: 25%, mining: 50%, HVLI: 1/6"},
        {6, 7, "increase capacity: homing: 1/3, mining: 100%, HVLI: 20%", "slowed mine tube load time"},
        {7, 7, "reduce mine tube load time by 1/3"},
      },
      .start = 4,
    },
    .tube = {
      .levels = {
        {{{0, 0, 'S', 15, kHvl}}},
        {{{0, 0, 'S', 10, kHvl}}},
        {{{0, 0, 'M', 10, kHvl}}},
        {{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 10, kHvl}}},
        {{{0, 0, 'S', 8, kHom | kHvl}, {1, 0, 'M', 10, kHvl}}},
        {{{0, 0, 'S', 8, kHom | kHvl}, {1, 0, 'M', 10, kHvl}, {2, 180, 'M', 20, kMin}}},
        {{{0, 0, 'S', 8, kHom | kHvl}, {1, 0, 'M', 10, kHvl}, {2, 180, 'M', 15, kMin}}},
      },
      .stock = TubeLayout{{{0, 0, 'M', 10, kHvl}}},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 2},
        {0, 0, 0, 0, 4},
        {2, 0, 0, 0, 4},
        {2, 0, 0, 0, 5},
        {3, 0, 0, 0, 5},
        {3, 0, 0, 1, 5},
        {4, 0, 0, 2, 6},
      },
      .stock = OrdnanceCapacity{0, 0, 0, 0, 4},
    },
    .shield = {
      .levels = {
        {{30}, {}, "reduced shield charge capacity by 25%"},
        {{40}, "increase shield charge capacity by 1/3", "reduced shield charge capacity by 20%"},
        {{50}, "increase shield charge capacity by 25%", "reduced shield charge capacity by 1/6"},
        {{60}, "increase shield charge capacity by 20%", "removed rear arc"},
        {{40, 40}, "add rear arc", "reduced shield charge capacity by 20%"},
        {{50, 50}, "increase shield charge capacity by 25%", "reduced shield charge capacity by 1/6"},
        {{60, 60}, "increase shield charge capacity by 20%", "reduced shield charge capacity by ~9%"},
        {{66, 66}, "increase shield charge capacity by 10%"},
      },
      .stock = ShieldLevel{{40}},
      .start = 3,
    },
    .hull = {
      .levels = {
        {40, {}, "reduced hull max by 20%"},
        {50, "increase hull max by 25%", "reduced hull max by 1/6"},
        {60, "increase hull max by 20%", "reduced hull max by 25%"},
        {80, "increase hull max by 1/3", "reduced hull max by 20%"},
        {100, "increase hull max by 25%", "reduced hull max by 1/6"},
        {120, "increase hull max by 20%"},
      },
      .stock = HullLevel{60},
      .start = 3,
    },
    .impulse = {
      .levels = {
        {90, 90, 36, 30, 16, 0, 0, {}, "reduced max impulse speed by 10%"},
        {100, 100, 36, 30, 16, 0, 0, "increase max impulse speed by ~11%", "reduced forward acceleration by 20%"},
        {100, 100, 45, 30, 16, 0, 0, "increase forward acceleration by 25%", "reduced maneuverability by 20%"},
        {100, 100, 45, 30, 20, 0, 0, "increase maneuverability by 25%", "removed combat maneuver"},
        {100, 100, 45, 30, 20, 600, 0, "add combat maneuver boost", "reduced max impulse speed by 1/6"},
        {120, 120, 45, 30, 20, 600, 0, "increase max impulse speed by 20%", "reduced combat maneuver by ~14%"},
        {120, 120, 45, 30, 20, 700, 0, "increase combat maneuver by ~17%", "reduced maneuverability by 20%"},
        {120, 120, 45, 30, 25, 700, 0,
         "increase maneuverability by 25%", "reduced reverse impulse acceleration by 1/6"},
        {120, 120, 45, 36, 25, 700, 0, "increase reverse impulse acceleration by 20%"},
      },
      .stock = ImpulseLevel{110, 110, 40, 40, 20, 600, 0},
      .start = 4,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed warp drive"},
        {0, 0, 400, "add warp drive", "removed jump drive"},
        {20000, 2000, 400, "add 20u jump drive", "reduced warp speed by 20%"},
        {20000, 2000, 500, "increase warp speed by 25%", "reduced jump range by 20%"},
        {25000, 2500, 500, "increase jump range by 25%", "reduced warp speed by 1/6"},
        {25000, 2500, 600, "increase warp speed by 20%", "reduced jump range by 1/6"},
        {30000, 3000, 600, "increase jump range by 20%", "reduced warp speed by ~14%"},
        {30000, 3000, 700, "increase warp speed by ~17%", "reduced jump range by ~14%"},
        {35000, 3500, 700, "increase jump range by ~17%", "reduced warp speed by 12.5%"},
        {35000, 3500, 800, "increase warp speed by ~14%"},
      },
      .stock = FtlLevel{0, 0, 0},
      .start = 2,
    },
    .sensors = {
      .levels = {
        {4000, 15000, 0, {}, "reduced long range sensors by 25%"},
        {4000, 20000, 0, "increase long range sensors by 25%", "removed automated proximity scanner"},
        {4000, 20000, 2, "add 2 unit automated proximity scanner", "reduced long range sensors by 20%"},
        {4000, 25000, 2, "increase long range sensors by 20%", "reduced short range sensors by 20%"},
        {5000, 25000, 2, "increase short range sensors by 25%", "reduced long range sensors by 1/6"},
        {5000, 30000, 2, "increase long range sensors by 20%", "reduced long range sensors by ~14%"},
        {5000, 35000, 2, "increase long range sensors by ~17%", "cut automated proximity scanner range in half"},
        {5000, 35000, 4, "double automated proximity scanner range"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 4,
    },
    .score = 22,
  };
}

TemplateUpgradePath nautilus() {
  return {
    .beam = {
      .levels = {
        {{{0, 10, 0, 800, 8, 5, BeamTurret{60, 0, 2}}}, {}, "reduced range by 20%"},
        {{{0, 10, 0, 1000, 8, 5, BeamTurret{60, 0, 2}}}, "increase range by 25%", "increased cycle time by ~14%"},
        {{{0, 10, 0, 1000, 7, 5, BeamTurret{60, 0, 2}}}, "reduce cycle time by 12.5%", "removed beam"},
        {{{0, 10, 35, 1000, 7, 5, BeamTurret{60, 35, 2}}, {1, 10, -35, 1000, 7, 5, BeamTurret{60, -35, 2}}},
         "add beam", "reduced arc width by 1/3"},
        {{{0, 10, 35, 1000, 7, 5, BeamTurret{90, 35, 2}}, {1, 10, -35, 1000, 7, 5, BeamTurret{90, -35, 2}}},
         "increase arc width by 50%", "reduced damage by 1/6"},
        {{{0, 10, 35, 1000, 7, 6, BeamTurret{90, 35, 2}}, {1, 10, -35, 1000, 7, 6, BeamTurret{90, -35, 2}}},
         "increase damage by 20%", "cut turret speed in half"},
        {{{0, 10, 35, 1000, 7, 6, BeamTurret{90, 35, 4}}, {1, 10, -35, 1000, 7, 6, BeamTurret{90, -35, 4}}},
         "double turret speed", "increased cycle time by 1/6"},
        {{{0, 10, 35, 1000, 6, 6, BeamTurret{90, 35, 4}}, {1, 10, -35, 1000, 6, 6, BeamTurret{90, -35, 4}}},
         "decrease cycle time by ~14%", "reduced range by 1/6"},
        {{{0, 10, 35, 1200, 6, 6, BeamTurret{90, 35, 4}}, {1, 10, -35, 1200, 6, 6, BeamTurret{90, -35, 4}}},
         "increase range by 20%", "reduced turret speed by 1/3"},
        {{{0, 10, 35, 1200, 6, 6, BeamTurret{90, 35, 6}}, {1, 10, -35, 1200, 6, 6, BeamTurret{90, -35, 6}}},
         "increase turret speed by 50%", "reduced damage by 25%"},
        {{{0, 10, 35, 1200, 6, 8, BeamTurret{90, 35, 6}}, {1, 10, -35, 1200, 6, 8, BeamTurret{90, -35, 6}}},
         "increase damage by 1/3", "increased cycle time by 20%"},
        {{{0, 10, 35, 1200, 5, 8, BeamTurret{90, 35, 6}}, {1, 10, -35, 1200, 5, 8, BeamTurret{90, -35, 6}}},
         "decrease cycle time by ~17%"},
      },
      .stock = BeamLevel{{{0, 10, 35, 1000, 6, 6, BeamTurret{90, 35, 6}},
                          {1, 10, -35, 1000, 6, 6, BeamTurret{90, -35, 6}}}},
      .start = 4,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "reduced mine capacity by 25%"},
        {1, 2, "increase mine capacity by 1/3", "removed mining tube"},
        {2, 2, "add another mining tube", "increased load time"},
        {3, 2, "reduce tube load time by 25%", "reduced mine capacity by 1/3"},
        {3, 3, "increase mine capacity by 50%", "increased load speed by 50%"},
        {4, 3, "reduce load speed by 1/3", "removed mining tube"},
        {5, 3, "add another mining tube", "removed HVLI capability from first mining tube"},
        {6, 4, "add HVLI capability to first mining tube", "removed homing capability from second mining tube"},
        {7, 5, "add homing capability to second mining tube", "switched first tube to medium from large"},
        {8, 6, "make first tube a large tube", "reduced HVLI capacity by 20%"},
        {8, 7, "increase HVLI capacity by 25%", "increased tube load time by 25%"},
        {9, 7, "reduce tube load speed time by 20%", "reduced capacity: homing: 50%, mine: 25%, HVLI: 1/6"},
        {9, 8, "increase capacity: homing:100%, mine:1/3, HVLI:20%", "switched second tube to medium from large"},
        {10, 8, "make second tube a large tube"},
      },
      .start = 5,
    },
    .tube = {
      .levels = {
        {{{0, 180, 'M', 20, kMin}}},
        {{{0, 180, 'M', 20, kMin}, {1, 180, 'M', 20, kMin}}},
        {{{0, 180, 'M', 15, kMin}, {1, 180, 'M', 15, kMin}}},
        {{{0, 180, 'M', 10, kMin}, {1, 180, 'M', 10, kMin}}},
        {{{0, 180, 'M', 10, kMin}, {1, 180, 'M', 10, kMin}, {2, 180, 'M', 10, kMin}}},
        {{{0, 180, 'M', 10, kMin | kHvl}, {1, 180, 'M', 10, kMin}, {2, 180, 'M', 10, kMin}}},
        {{{0, 180, 'M', 10, kMin | kHvl}, {1, 180, 'M', 10, kHom | kMin}, {2, 180, 'M', 10, kMin}}},
        {{{0, 180, 'L', 10, kMin | kHvl}, {1, 180, 'M', 10, kHom | kMin}, {2, 180, 'M', 10, kMin}}},
        {{{0, 180, 'L', 8, kMin | kHvl}, {1, 180, 'M', 8, kHom | kMin}, {2, 180, 'M', 8, kMin}}},
        {{{0, 180, 'L', 8, kMin | kHvl}, {1, 180, 'L', 8, kHom | kMin}, {2, 180, 'M', 8, kMin}}},
      },
      .stock = TubeLayout{{{0, 180, 'M', 10, kMin}, {1, 180, 'M', 10, kMin}, {2, 180, 'M', 10, kMin}}},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 3, 0},
        {0, 0, 0, 4, 0},
        {0, 0, 0, 6, 0},
        {0, 0, 0, 6, 4},
        {2, 0, 0, 6, 4},
        {2, 0, 0, 9, 4},
        {2, 0, 0, 9, 5},
        {4, 0, 0, 12, 6},
      },
      .stock = OrdnanceCapacity{0, 0, 0, 12, 0},
    },
    .shield = {
      .levels = {
        {{40}, {}, "reduced shield charge capacity by 20%"},
        {{50}, "increase shield charge capacity by 25%", "reduced shield charge capacity"},
        {{60}, "increase shield charge capacity by 20%", "removed rear arc"},
        {{50, 50}, "add rear arc", "reduced rear shield charge capacity by 1/6"},
        {{50, 60}, "increase rear shield charge capacity by 20%", "reduced shield charge capacity by 1/6"},
        {{60, 72}, "increase shield charge capacity by 20%", "reduced rear shield charge capacity by 25%"},
        {{60, 96}, "increase rear shield charge capacity by 1/3", "reduced shield charge capacity by 20%"},
        {{75, 120}, "increase shield charge capacity by 25%"},
      },
      .stock = ShieldLevel{{60, 60}},
      .start = 3,
    },
    .hull = {
      .levels = {
        {60, {}, "reduced hull max by 25%"},
        {80, "increase hull max by 1/3", "reduced hull max by 20%"},
        {100, "increase hull max by 25%", "reduced hull max by 1/6"},
        {120, "increase hull max by 20%", "reduced hull max by 20%"},
        {150, "increase hull max by 25%", "reduced hull max by 1/6"},
        {180, "increase hull max by 20%"},
      },
      .stock = HullLevel{100},
      .start = 4,
    },
    .impulse = {
      .levels = {
        {80, 80, 12, 12, 8, 0, 0, {}, "reduced max forward impulse speed by 20%"},
        {100, 80, 12, 12, 8, 0, 0, "increase max forward impulse speed by 20%", "reduced forward acceleration by 20%"},
        {100, 80, 15, 12, 8, 0, 0, "increase forward acceleration by 25%", "reduced maneuverability by 20%"},
        {100, 80, 15, 12, 10, 0, 0, "increase maneuverability by 25%", "removed combat maneuver"},
        {100, 80, 15, 12, 10, 200, 0, "add combat maneuver boost", "reduced max impulse speed by ~9%"},
        {110, 88, 15, 12, 10, 200, 0, "increase max impulse speed by 10%", "removed combat maneuver strafe"},
        {110, 88, 15, 12, 10, 200, 100, "add combat maneuver strafe", "reduced impulse acceleration by 25%"},
        {110, 88, 20, 15, 10, 200, 100, "increase impulse acceleration by 1/3", "reduced combat maneuver by 1/3"},
        {110, 88, 20, 15, 10, 300, 200, "increase combat maneuver by 50%", "reduced maneuverability by 1/6"},
        {110, 88, 20, 15, 12, 300, 200, "increase maneuverability by 20%"},
      },
      .stock = ImpulseLevel{100, 100, 15, 15, 10, 250, 150},
      .start = 5,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed jump drive"},
        {20000, 2000, 0, "add 20u jump drive", "reduced jump range by 20%"},
        {25000, 2500, 0, "increase jump range by 25%", "reduced jump range by 1/6"},
        {30000, 3000, 0, "increase jump range by 20%", "reduced jump range by 25%"},
        {40000, 4000, 0, "increase jump range by 1/3", "reduced jump range by 20%"},
        {50000, 5000, 0, "increase jump range by 25%", "reduced jump range by ~9%"},
        {55000, 5500, 0, "increase jump range by 10%", "removed warp drive"},
        {55000, 5500, 300, "add warp drive", "reduced warp speed by 25%"},
        {55000, 5500, 400, "increase warp speed by 1/3", "reduced jump range by ~8%"},
        {60000, 6000, 400, "increase jump range by ~9%", "reduced warp speed by 20%"},
        {60000, 6000, 500, "increase warp speed by 25%"},
      },
      .stock = FtlLevel{50000, 5000, 0},
      .start = 2,
    },
    .sensors = {
      .levels = {
        {4000, 15000, 0, {}, "reduced long range sensors by 25%"},
        {4000, 20000, 0, "increase long range sensors by 25%", "removed automated proximity scanner"},
        {4000, 20000, 2, "add 2 unit automated proximity scanner", "reduced long range sensors by 20%"},
        {4000, 25000, 2, "increase long range sensors by 20%", "reduced short range sensors by 20%"},
        {5000, 25000, 2, "increase short range sensors by 25%", "reduced long range sensors by 1/6"},
        {5000, 30000, 2, "increase long range sensors by 20%", "reduced long range sensors by ~14%"},
        {5000, 35000, 2, "increase long range sensors by ~17%", "reduced long range sensors by 12.5%"},
        {5000, 40000, 2, "increase long range sensors by ~14%", "reduced long range sensors by 20%"},
        {5000, 50000, 2, "increase long range sensors by 25%", "reduced long range sensors by 1/6"},
        {5000, 60000, 2, "increase long range sensors by 20%"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 4,
    },
    .score = 28,
  };
}

TemplateUpgradePath striker() {
  return {
    .beam = {
      .levels = {
        {{{0, 30, -15, 800, 8, 4}, {1, 30, 15, 800, 8, 4}}, {}, "reduced range by 20%"},
        {{{0, 30, -15, 1000, 8, 4}, {1, 30, 15, 1000, 8, 4}}, "increase range by 25%", "increased cycle time by 1/3"},
        {{{0, 30, -15, 1000, 6, 4}, {1, 30, 15, 1000, 6, 4}}, "reduce cycle time by 25%", "reduced arc width by 40%"},
        {{{0, 50, -15, 1000, 6, 4}, {1, 50, 15, 1000, 6, 4}}, "increase arc width by 2/3", "reduced damage by 1/3"},
        {{{0, 50, -15, 1000, 6, 6}, {1, 50, 15, 1000, 6, 6}}, "increase damage by 50%", "increased cycle time by 20%"},
        {{{0, 50, -15, 1000, 5, 6}, {1, 50, 15, 1000, 5, 6}}, "reduce cycle time by ~17%", "reduced arc width by 1/6"},
        {{{0, 60, -15, 1000, 5, 6}, {1, 60, 15, 1000, 5, 6}}, "increase arc width by 20%", "removed sniping beam"},
        {{{0, 60, -15, 1000, 5, 6}, {1, 60, 15, 1000, 5, 6}, {2, 20, 0, 1500, 5, 5}},
         "add sniping beam", "reduced damage by ~15%"},
        {{{0, 60, -15, 1000, 5, 7}, {1, 60, 15, 1000, 5, 7}, {2, 20, 0, 1500, 5, 6}}, "increase damage by ~18%"},
      },
      .stock = BeamLevel{{{0, 50, -15, 1000, 6, 6}, {1, 50, 15, 1000, 6, 6}}},
      .start = 3,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "removed small HVLI broadsides"},
        {2, 2, "add small HVLI broadsides", "slowed tube load time"},
        {3, 2, "reduce tube load time by 10%", "cut HVLI capacity in half"},
        {3, 3, "double HVLI capacity", "increased tube load time by 50%"},
        {4, 3, "reduce tube load time by 1/3", "removed homing capability from tubes"},
        {5, 4, "add homing capability to tubes", "reduced capacity: homing: 50%, HVLI: 1/3"},
        {5, 5, "increase capacity: homing:100%, HVLI:50%", "removed mining tube"},
        {6, 6, "add a mining tube", "cut mine capacity in half"},
        {6, 7, "double mine capacity", "increased tube load speed by 1/3"},
        {7, 7, "reduce tube load speed by 25%", "made broadside tubes small size"},
        {8, 7, "make broadside tubes medium size", "reduced HVLI capacity by 25%"},
        {8, 8, "increase HVLI capacity by 1/3"},
      },
      .start = 4,
    },
    .tube = {
      .levels = {
        {},  // no tubes
        {{{0, 90, 'S', 20, kHvl}, {1, -90, 'S', 20, kHvl}}},
        {{{0, 90, 'S', 18, kHvl}, {1, -90, 'S', 18, kHvl}}},
        {{{0, 90, 'S', 12, kHvl}, {1, -90, 'S', 12, kHvl}}},
        {{{0, 90, 'S', 12, kHom | kHvl}, {1, -90, 'S', 12, kHom | kHvl}}},
        {{{0, 90, 'S', 12, kHom | kHvl}, {1, -90, 'S', 12, kHom | kHvl}, {2, 180, 'M', 20, kMin}}},
        {{{0, 90, 'S', 9, kHom | kHvl}, {1, -90, 'S', 9, kHom | kHvl}, {2, 180, 'M', 15, kMin}}},
        {{{0, 90, 'M', 9, kHom | kHvl}, {1, -90, 'M', 9, kHom | kHvl}, {2, 180, 'M', 15, kMin}}},
      },
      .stock = TubeLayout{},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 2},
        {0, 0, 0, 0, 4},
        {2, 0, 0, 0, 4},
        {4, 0, 0, 0, 6},
        {4, 0, 0, 1, 6},
        {4, 0, 0, 2, 6},
        {4, 0, 0, 2, 8},
      },
      .stock = OrdnanceCapacity{0, 0, 0, 0, 0},
    },
    .shield = {
      .levels = {
        {{40}, {}, "reduced shield charge capacity by 20%"},
        {{50}, "increase shield charge capacity by 25%", "reduced shield charge capacity by 1/6"},
        {{60}, "increase shield charge capacity by 20%", "removed rear arc"},
        {{40, 40}, "add rear arc", "reduced front shield charge capacity by 20%"},
        {{50, 40}, "increase front shield charge capacity by 25%", "reduced shield charge capacity by 1/6"},
        {{60, 48}, "increase shield charge capacity by 20%", "reduced front shield charge capacity by 25%"},
        {{80, 48}, "increase front shield charge capacity by 1/3", "reduced shield charge capacity by 20%"},
        {{100, 60}, "increase shield charge capacity by 25%", "reduced rear shield charge capacity by 1/6"},
        {{100, 72}, "increase rear shield charge capacity by 20%"},
      },
      .stock = ShieldLevel{{50, 30}},
      .start = 2,
    },
    .hull = {
      .levels = {
        {80, {}, "reduced hull max by 20%"},
        {100, "increase hull max by 25%", "reduced hull max by 1/6"},
        {120, "increase hull max by 20%", "reduced hull max by 1/6"},
        {144, "increase hull max by 20%", "reduced hull max by 20%"},
        {180, "increase hull max by 25%", "reduced hull max by ~14%"},
        {210, "increase hull max by ~17%"},
      },
      .stock = HullLevel{120},
      .start = 3,
    },
    .impulse = {
      .levels = {
        {45, 45, 24, 24, 12, 0, 0, {}, "reduced max impulse speed by 25%"},
        {60, 60, 24, 24, 12, 0, 0, "increase max impulse speed by 1/3", "reduced forward acceleration by 20%"},
        {60, 60, 30, 24, 12, 0, 0, "increase forward acceleration by 25%", "reduced maneuverability by 20%"},
        {60, 60, 30, 24, 15, 0, 0, "increase maneuverability by 25%", "reduced forward max impulse by 1/6"},
        {72, 60, 30, 24, 15, 0, 0, "increase forward max impulse by 20%", "removed combat maneuver"},
        {72, 60, 30, 24, 15, 200, 100, "add combat maneuver", "reduced maneuverability by 25%"},
        {72, 60, 30, 24, 20, 200, 100, "increase maneuverability by 1/3", "reduced max impulse speed by 20%"},
        {90, 60, 30, 24, 20, 200, 100, "increase max impulse speed by 25%", "reduced combat maneuver by 1/3"},
        {90, 60, 30, 24, 20, 300, 150, "increase combat maneuver by 50%"},
      },
      .stock = ImpulseLevel{45, 45, 30, 15, 15, 250, 150},
      .start = 5,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed jump drive"},
        {20000, 2000, 0, "add 20u jump drive", "reduced jump range by 1/3"},
        {30000, 3000, 0, "increase jump range by 50%", "removed warp drive"},
        {30000, 3000, 500, "add warp drive", "reduced warp speed by 1/6"},
        {30000, 3000, 600, "increase warp speed by 20%", "reduced warp speed by ~14%"},
        {30000, 3000, 700, "increase warp speed by ~17%", "reduced jump range by 25%"},
        {40000, 4000, 700, "increase jump range by 1/3"},
      },
      .stock = FtlLevel{50000, 5000, 0},
      .start = 3,
    },
    .sensors = {
      .levels = {
        {4000, 20000, 0, {}, "reduced long range sensors by 1/3"},
        {4000, 30000, 0, "increase long range sensors by 50%", "removed automated proximity scanner"},
        {4000, 30000, 2, "add 2 unit automated proximity scanner", "reduced short range sensors by 20%"},
        {5000, 30000, 2, "increase short range sensors by 25%", "reduced long range sensors by ~14%"},
        {5000, 35000, 2, "increase long range sensors by ~17%", "reduced long range sensors by 12.5%"},
        {5000, 40000, 2, "increase long range sensors by ~14%"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 2,
    },
    .score = 21,
  };
}

}  // namespace

}  // namespace tarnholm::upgrades

TARNHOLM_UPGRADE_PATHS(FighterNautilusStriker) {
  table.emplace("Player Fighter", playerFighter());
  table.emplace("Nautilus", nautilus());
  table.emplace("Striker", striker());
}
