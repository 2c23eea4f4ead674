// The two carriers share every level but the drives; the Phobos M3P fires forward and shares their
// hull.
#include "libs/upgrade_paths/template_paths.h"

namespace tarnholm::upgrades {
namespace {

// Impulse levels list max_front, max_back, accel_front, accel_back, turn, boost and strafe; ftl levels
// jump_long, jump_short and warp; sensor levels short, long and prox_scan; ordnance capacities hom,
// nuk, emp, min and hvl.

TemplateUpgradePath benedict() {
  return {
    .beam = {
      .levels = {
        {{{0, 10, 0, 1000, 7, 4, BeamTurret{30, 0, 4}}, {1, 10, 180, 1000, 7, 4, BeamTurret{30, 180, 4}}},
         {}, "cut arc width in half"},
        {{{0, 10, 0, 1000, 7, 4, BeamTurret{60, 0, 4}}, {1, 10, 180, 1000, 7, 4, BeamTurret{60, 180, 4}}},
         "double arc width", "reduce turret speed by 20%"},
        {{{0, 10, 0, 1000, 7, 4, BeamTurret{60, 0, 5}}, {1, 10, 180, 1000, 7, 4, BeamTurret{60, 180, 5}}},
         "increase turret speed by 25%", "reduced arc width by 1/3"},
        {{{0, 10, 0, 1000, 7, 4, BeamTurret{90, 0, 5}}, {1, 10, 180, 1000, 7, 4, BeamTurret{90, 180, 5}}},
         "increase arc width by 50%", "increased cycle time by 1/6"},
        {{{0, 10, 0, 1000, 6, 4, BeamTurret{90, 0, 5}}, {1, 10, 180, 1000, 6, 4, BeamTurret{90, 180, 5}}},
         "decrease cycle time by ~14%", "removed beams"},
        {{{0, 10, 0, 1000, 6, 4, BeamTurret{90, 0, 5}}, {1, 10, 180, 1000, 6, 4, BeamTurret{90, 180, 5}},
          {2, 10, -90, 1000, 6, 4, BeamTurret{40, -90, 5}}, {3, 10, 90, 1000, 6, 4, BeamTurret{40, 90, 5}}},
         "add beams", "reduced range by 1/3"},
        {{{0, 10, 0, 1500, 6, 4, BeamTurret{90, 0, 5}}, {1, 10, 180, 1500, 6, 4, BeamTurret{90, 180, 5}},
          {2, 10, -90, 1500, 6, 4, BeamTurret{40, -90, 5}}, {3, 10, 90, 1500, 6, 4, BeamTurret{40, 90, 5}}},
         "increase range by 50%", "reduced arc width"},
        {{{0, 10, 0, 1500, 6, 4, BeamTurret{110, 0, 5}}, {1, 10, 180, 1500, 6, 4, BeamTurret{110, 180, 5}},
          {2, 10, -90, 1500, 6, 4, BeamTurret{110, -90, 5}}, {3, 10, 90, 1500, 6, 4, BeamTurret{110, 90, 5}}},
         "overlap arcs", "reduced turret speed by 1/6"},
        {{{0, 10, 0, 1500, 6, 4, BeamTurret{110, 0, 6}}, {1, 10, 180, 1500, 6, 4, BeamTurret{110, 180, 6}},
          {2, 10, -90, 1500, 6, 4, BeamTurret{110, -90, 6}}, {3, 10, 90, 1500, 6, 4, BeamTurret{110, 90, 6}}},
         "increase turret speed by 20%", "reduced damage by 20%"},
        {{{0, 10, 0, 1500, 6, 5, BeamTurret{110, 0, 6}}, {1, 10, 180, 1500, 6, 5, BeamTurret{110, 180, 6}},
          {2, 10, -90, 1500, 6, 5, BeamTurret{110, -90, 6}}, {3, 10, 90, 1500, 6, 5, BeamTurret{110, 90, 6}}},
         "increase damage by 25%"},
      },
      .stock = BeamLevel{{{0, 10, 0, 1500, 6, 4, BeamTurret{90, 0, 6}},
                          {1, 10, 180, 1500, 6, 4, BeamTurret{90, 180, 6}}}},
      .start = 4,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "removed mines"},
        {2, 2, "add mines", "slowed tube load speed by 20%"},
        {3, 2, "speed up tube load speed by 25%", "reduced mine capacity by 1/3"},
        {3, 3, "increase mine capacity by 50%", "slowed tube load speed by 1/6"},
        {4, 3, "speed up tube load speed by 1/3", "reduced mine capacity by 25%"},
        {4, 4, "increase mine capacity by 1/3", "slowed mine load speed by ~14%"},
        {5, 4, "speed up mine load speed by ~17%", "reduced mine capacity by 20%"},
        {5, 5, "increase mine capacity by 25%", "removed homing missiles"},
        {6, 6, "add homing missiles", "cut homing missile capacity in half"},
        {6, 7, "double homing missile capacity", "slowed mine loading speed by 1/6"},
        {7, 7, "speed up mine loading speed by 20%", "reduced homing missile capacity by 1/3"},
        {7, 8, "increase homing missile capacity by 50%", "reduced homing missile tube size to small"},
        {8, 8, "medium sized homing misile tubes", "reduced mine capacity by 1/6"},
        {8, 9, "increase mine capacity by 20%"},
      },
      .start = 4,
    },
    .tube = {
      .levels = {
        {},  // no tubes
        {{{0, 180, 'M', 20, kMin}}},
        {{{0, 180, 'M', 15, kMin}}},
        {{{0, 180, 'M', 12, kMin}}},
        {{{0, 180, 'M', 10, kMin}}},
        {{{0, 0, 'S', 8, kHom}, {1, 60, 'S', 8, kHom}, {2, 120, 'S', 8, kHom}, {3, 300, 'S', 8, kHom},
          {4, 240, 'S', 8, kHom}, {5, 180, 'M', 10, kMin}}},
        {{{0, 0, 'S', 8, kHom}, {1, 60, 'S', 8, kHom}, {2, 120, 'S', 8, kHom}, {3, 300, 'S', 8, kHom},
          {4, 240, 'S', 8, kHom}, {5, 180, 'M', 8, kMin}}},
        {{{0, 0, 'M', 8, kHom}, {1, 60, 'M', 8, kHom}, {2, 120, 'M', 8, kHom}, {3, 300, 'M', 8, kHom},
          {4, 240, 'M', 8, kHom}, {5, 180, 'M', 8, kMin}}},
      },
      .stock = TubeLayout{},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 0},
        {0, 0, 0, 2, 0},
        {0, 0, 0, 3, 0},
        {0, 0, 0, 4, 0},
        {0, 0, 0, 5, 0},
        {5, 0, 0, 5, 0},
        {10, 0, 0, 5, 0},
        {15, 0, 0, 5, 0},
        {15, 0, 0, 6, 0},
      },
      .stock = OrdnanceCapacity{0, 0, 0, 0, 0},
    },
    .shield = {
      .levels = {
        {{50}, {}, "reduce shield charge capacity by 1/6"},
        {{60}, "increase shield charge capacity by 20%", "reduced shield charge capacity by ~14%"},
        {{70}, "increase shield charge capacity by ~17%", "removed rear shield arc"},
        {{50, 50}, "add rear shield arc", "reduced shield charge capacity by 1/6"},
        {{60, 60}, "increase shield charge capacity by 20%", "reduced shield charge capacity by 25%"},
        {{80, 80}, "increase shield charge capacity by 1/3", "reduced shield charge capacity by 20%"},
        {{100, 100}, "increase shield charge capacity by 25%", "reduced rear shield charge capacity by 1/3"},
        {{100, 150}, "increase rear shield charge capacity by 50%", "reduced rear shield charge capacity by 1/6"},
        {{100, 180}, "increase rear shield charge capacity by 20%", "reduced rear shield charge capacity by 10%"},
        {{100, 200}, "increase rear shield charge capacity by ~11%"},
      },
      .stock = ShieldLevel{{70, 70}},
      .start = 3,
    },
    .hull = {
      .levels = {
        {100, {}, "reduced hull max by 1/6"},
        {120, "increase hull max by 20%", "reduced hull max by 20%"},
        {150, "increase hull max by 25%", "reduced hull max by 1/6"},
        {180, "increase hull max by 20%", "reduced hull max by 10%"},
        {200, "increase hull max by ~11%", "reduced hull max by ~9%"},
        {220, "increase hull max by 10%", "reduced hull max by ~8%"},
        {240, "increase hull max by ~9%"},
      },
      .stock = HullLevel{200},
      .start = 4,
    },
    .impulse = {
      .levels = {
        {50, 50, 6, 6, 5, 0, 0, {}, "reduced max forward impulse speed by 1/6"},
        {60, 50, 6, 6, 5, 0, 0, "increase max forward impulse speed by ~20%", "removed combat maneuver"},
        {60, 50, 6, 6, 5, 300, 0, "add combat maneuver forward boost", "reduced max forward acceleration by 25%"},
        {60, 50, 8, 6, 5, 300, 0, "increase max forward acceleration by 1/3", "removed combat maneuver strafe"},
        {60, 50, 8, 6, 5, 300, 200, "add combat maneuver strafe", "reduced maneuverability by 37.5%"},
        {60, 50, 8, 6, 8, 300, 200, "increase maneuverability by 60%", "reduced max forward impulse speed by ~14%"},
        {70, 50, 8, 6, 8, 300, 200,
         "increase max forward impulse speed by ~17%", "reduced combat maneuver forward boost by 25%"},
        {70, 50, 8, 6, 8, 400, 200,
         "increase combat maneuver forward boost by 1/3", "reduced impulse forward acceleration by 20%"},
        {70, 50, 10, 6, 8, 400, 200,
         "increase impulse forward acceleration by 25%", "reduced combat maneuver strafe by 20%"},
        {70, 50, 10, 6, 8, 400, 250, "increase combat maneuver strafe by 25%", "reduced maneuverability by 20%"},
        {70, 50, 10, 6, 10, 400, 250,
         "increase maneuverability by 25%", "reduced combat maneuver forward boost by 20%"},
        {70, 50, 10, 6, 10, 500, 250,
         "increase combat maneuver forward boost by 25%", "reduced impulse forward acceleration by 1/6"},
        {70, 50, 12, 6, 10, 500, 250,
         "increase impulse forward acceleration by 20%", "reduced combat maneuver strafe by 1/6"},
        {70, 50, 12, 6, 10, 500, 300,
         "increase combat maneuver strafe by 20%", "reduced max forward impulse speed by ~9%"},
        {77, 50, 12, 6, 10, 500, 300,
         "increase max forward impulse speed by 10%", "reduced impulse forward acceleration by 20%"},
        {77, 50, 15, 6, 10, 500, 300,
         "increase impulse forward acceleration by 25%",
         "reduced max reverse impulse by 1/6 and reverse acceleration by 25%"},
        {77, 60, 15, 8, 10, 500, 300,
         "increase max reverse impulse by 20% and reverse acceleration by 1/3", "reduced maneuverability by ~9%"},
        {77, 60, 15, 8, 11, 500, 300, "increase maneuverability by 10%"},
      },
      .stock = ImpulseLevel{60, 60, 8, 8, 6, 400, 250},
      .start = 5,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed jump drive"},
        {40000, 4000, 0, "add 40k jump drive", "reduced jump range by 20%"},
        {50000, 5000, 0, "increase jump range by 25%", "reduced jump range by 1/6"},
        {60000, 5000, 0, "increase jump range by 20%", "reduced jump range by ~14%"},
        {70000, 5000, 0, "increase jump range by ~17%", "reduced jump range by 12.5%"},
        {80000, 5000, 0, "increase jump range by ~14%", "reduced jump range by ~11%"},
        {90000, 5000, 0, "increase jump range by 12.5%", "removed warp drive"},
        {90000, 5000, 300, "add warp drive", "reduced warp speed by 25%"},
        {90000, 5000, 400, "increase warp speed by 1/3", "reduced jump range by 10%"},
        {100000, 5000, 400, "increase jump range by ~11%", "reduced warp speed by 20%"},
        {100000, 5000, 500, "increase warp speed by 25%"},
      },
      .stock = FtlLevel{90000, 5000, 0},
      .start = 3,
    },
    .sensors = {
      .levels = {
        {4000, 20000, 0, {}, "reduced long range sensors by 20%"},
        {4000, 25000, 0, "increase long range sensors by 25%", "reduced long range sensors by 1/6"},
        {4000, 30000, 0, "increase long range sensors by 20%", "reduced short range sensors by ~11%"},
        {4500, 30000, 0, "increase short range sensors by 12.5%", "reduced long range sensors by ~14%"},
        {4500, 35000, 0, "increase long range sensors by ~17%", "reduced long range sensors by 12.5%"},
        {4500, 40000, 0, "increase long range sensors by ~14%", "removed automated proximity scanner"},
        {4500, 40000, 2, "add 2 unit automated proximity scanner", "reduced short range sensors by 10%"},
        {5000, 40000, 2, "increase short range sensors by ~11%", "reduced long range sensors by ~11%"},
        {5000, 45000, 2, "increase long range sensors by 12.5%", "reduced long range sensors by 10%"},
        {5000, 50000, 2, "increase long range sensors by ~11%"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 2,
    },
    .score = 25,
  };
}

// The Kiriya is a Benedict that gains its warp drive first and its jump drive later, with some
// downgrades worded otherwise.
TemplateUpgradePath kiriya(const TemplateUpgradePath& benedict) {
  TemplateUpgradePath path = benedict;
  path.ftl = {
    .levels = {
      {0, 0, 0, {}, "removed warp drive"},
      {0, 0, 300, "add warp drive", "reduced warp speed by 25%"},
      {0, 0, 400, "increase warp speed by 1/3", "reduced warp speed by 20%"},
      {0, 0, 500, "increase warp speed by 25%", "reduced warp speed by 1/6"},
      {0, 0, 600, "increase warp speed by 20%", "reduced warp speed by ~14%"},
      {0, 0, 700, "increase warp speed by ~17%", "reduced warp speed by 12.5%"},
      {0, 0, 800, "increase warp speed by ~14%", "removed jump drive"},
      {20000, 2000, 800, "add 20u jump drive", "reduced jump range by 20%"},
      {25000, 2500, 800, "increase jump range by 25%", "reduced warp speed by ~11%"},
      {25000, 2500, 900, "increase warp speed by 12.5%", "reduced jump range by 1/6"},
      {30000, 3000, 900, "increase jump range by 20%"},
    },
    .stock = FtlLevel{0, 0, 750},
    .start = 3,
  };
  levelAt(path.beam, 2).downgrade = "reduced turret speed by 20%";
  path.beam.start = 6;
  levelAt(path.missiles, 2).downgrade = "slowed tube loading by 20%";
  levelAt(path.missiles, 3).downgrade = "reduced mine storage by 1/3";
  levelAt(path.missiles, 4).downgrade = "slowed tube loading by 1/6";
  levelAt(path.missiles, 6).downgrade = "slowed mine loading by ~14%";
  levelAt(path.missiles, 10).downgrade = "slowed mine load speed by 1/6";
  levelAt(path.missiles, 12).downgrade = "reduced medium sized homing missile tubes to small";
  path.missiles.start = 3;
  levelAt(path.shield, 1).downgrade = "reduced shield charge capacity by 1/6";
  path.hull.start = 3;
  levelAt(path.impulse, 1).downgrade = "decreased max forward impulse speed by 1/6";
  levelAt(path.impulse, 6).downgrade = "decreased max forward impulse speed by ~14%";
  levelAt(path.impulse, 14).downgrade = "decreased max forward impulse speed by ~9%";
  return path;
}

TemplateUpgradePath phobosM3P(const TemplateUpgradePath& benedict) {
  return {
    .beam = {
      .levels = {
        {{{0, 40, -15, 1000, 10, 5}, {1, 40, 15, 1000, 10, 5}}, {}, "increased the cycle time by 1/9"},
        {{{0, 40, -15, 1000, 9, 5}, {1, 40, 15, 1000, 9, 5}}, "reduce cycle time by 10%", "reduced arc width by 1/3"},
        {{{0, 60, -15, 1000, 9, 5}, {1, 60, 15, 1000, 9, 5}}, "increase arc width by 50%", "reduced range by ~9%"},
        {{{0, 60, -15, 1100, 9, 5}, {1, 60, 15, 1100, 9, 5}}, "increase range by 10%", "reduced damage by 1/6"},
        {{{0, 60, -15, 1100, 9, 6}, {1, 60, 15, 1100, 9, 6}},
         "increase damage by 20%", "increased cycle time by 12.5%"},
        {{{0, 60, -15, 1100, 8, 6}, {1, 60, 15, 1100, 8, 6}}, "reduce cycle time by ~11%", "reduced arc width by 1/3"},
        {{{0, 90, -15, 1100, 8, 6}, {1, 90, 15, 1100, 8, 6}}, "increase arc width by 50%", "reduced range by ~8%"},
        {{{0, 90, -15, 1200, 8, 6}, {1, 90, 15, 1200, 8, 6}}, "increase range by ~9%", "removed beam"},
        {{{0, 90, -15, 1200, 8, 6}, {1, 90, 15, 1200, 8, 6}, {2, 30, 0, 1200, 8, 6}},
         "add beam", "reduced center beam range by 20%"},
        {{{0, 90, -15, 1200, 8, 6}, {1, 90, 15, 1200, 8, 6}, {2, 30, 0, 1500, 8, 6}},
         "increase center beam range by 25%"},
      },
      .stock = BeamLevel{{{0, 90, -15, 1200, 8, 6}, {1, 90, 15, 1200, 8, 6}}},
      .start = 3,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "reduced tube load speed by ~14%"},
        {2, 1, "increase tube load speed by ~17%", "removed homing missiles"},
        {3, 2, "add homing missiles", "reduced homing missile capacity by 1/3"},
        {3, 3, "increase homing missile capacity by 50%", "reduced HVLI capacity by 37.5%"},
        {3, 4, "increase HVLI capacity by 60%", "removed mining tube"},
        {4, 5, "add mining tube", "slowed forward tube load time by 1/6"},
        {5, 5, "speed up forward tube load time by 20%", "removed EMPs"},
        {6, 6, "add EMPs", "reduced tube size"},
        {7, 6, "increase tube size", "removed nukes, reduced EMP capacity"},
        {8, 7, "add nukes, more EMPs", "reduced homing capacity by 25%"},
        {8, 8, "1/3 more homing capacity", "reduced homing and HVLI capacity"},
        {8, 9, "more homing and HVLI missiles", "reduced homing, nuke, EMP and mine capacity"},
        {8, 10, "more homing, nuke, EMP and mine missiles"},
      },
      .start = 4,
    },
    .tube = {
      .levels = {
        {{{0, 1, 'S', 12, kHvl}, {1, -1, 'S', 12, kHvl}}},
        {{{0, 1, 'S', 10, kHvl}, {1, -1, 'S', 10, kHvl}}},
        {{{0, 1, 'S', 10, kHom | kHvl}, {1, -1, 'S', 10, kHom | kHvl}}},
        {{{0, 1, 'S', 10, kHom | kHvl}, {1, -1, 'S', 10, kHom | kHvl}, {2, 180, 'S', 12, kMin}}},
        {{{0, 1, 'S', 8, kHom | kHvl}, {1, -1, 'S', 8, kHom | kHvl}, {2, 180, 'S', 12, kMin}}},
        {{{0, 1, 'S', 8, kHom | kEmp | kHvl}, {1, -1, 'S', 8, kHom | kEmp | kHvl}, {2, 180, 'S', 12, kMin}}},
        {{{0, 1, 'M', 8, kHom | kEmp | kHvl}, {1, -1, 'M', 8, kHom | kEmp | kHvl}, {2, 180, 'M', 12, kMin}}},
        {{{0, 1, 'M', 8, kHomNukEmpHvl}, {1, -1, 'M', 8, kHomNukEmpHvl}, {2, 180, 'M', 12, kMin}}},
      },
      .stock = TubeLayout{{{0, -1, 'M', 10, kHomNukEmpHvl}, {1, 1, 'M', 10, kHomNukEmpHvl}}},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 10},
        {4, 0, 0, 0, 10},
        {6, 0, 0, 0, 10},
        {6, 0, 0, 0, 16},
        {6, 0, 0, 2, 16},
        {6, 0, 2, 2, 16},
        {6, 2, 4, 2, 16},
        {8, 2, 4, 2, 16},
        {10, 2, 4, 2, 20},
        {12, 3, 5, 4, 20},
      },
      .stock = OrdnanceCapacity{10, 2, 3, 4, 20},
    },
    .shield = {
      .levels = {
        {{80}, {}, "reduced shield charge capacity by ~11%"},
        {{90}, "increase shield charge capacity by 12.5%", "reduced shield charge capacity by 25%"},
        {{120}, "increase shield charge capacity by 1/3", "removed rear shield arc"},
        {{60, 60}, "add rear shield arc", "reduced shield charge capacity by 25%"},
        {{80, 80}, "increase shield charge capacity by 1/3", "reduced front shield charge capacity by 20%"},
        {{100, 80}, "increase front shield charge capacity by 25%", "reduced front shield charge capacity by 1/6"},
        {{120, 80}, "increase front shield charge capacity by 20%", "reduced rear shield charge capacity by 20%"},
        {{120, 100}, "increase rear shield charge capacity by 20%", "reduced front shield charge capacity by 20%"},
        {{150, 100}, "increase front shield charge capacity by 25%", "reduced rear shield charge capacity by 1/6"},
        {{150, 120}, "increase rear shield charge capacity by 20%"},
      },
      .stock = ShieldLevel{{100, 100}},
      .start = 5,
    },
    .hull = benedict.hull,
    .impulse = {
      .levels = {
        {70, 60, 16, 14, 8, 0, 0, {}, "reduced maneuverability by ~11%"},
        {70, 60, 16, 14, 9, 0, 0, "increase maneuverability by 12.5%", "reduced max forward impulse by ~7%"},
        {75, 60, 16, 14, 9, 0, 0, "increase max forward impulse by ~7%", "removed combat maneuver"},
        {75, 60, 16, 14, 9, 200, 0, "add combat maneuver boost", "reduced max reverse impulse by ~14%"},
        {75, 70, 16, 14, 9, 200, 0,
         "increase max reverse impulse by ~17%", "reduced forward impulse speed and acceleration"},
        {80, 70, 20, 14, 9, 200, 0,
         "increase forward impulse speed and acceleration", "removed combat maneuver strafe"},
        {80, 70, 20, 14, 9, 200, 150, "add combat maneuver strafe", "reduced maneuverability by 10%"},
        {80, 70, 20, 14, 10, 200, 150, "increase maneuverability by ~11%", "cut combat maneuverability in half"},
        {80, 70, 20, 14, 10, 400, 300,
         "double combat maneuverability", "reduced reverse impulse speed and acceleration"},
        {80, 80, 20, 20, 10, 400, 300,
         "increase reverse impulse speed and acceleration", "reduced forward acceleration by 20%"},
        {80, 80, 25, 20, 10, 400, 300,
         "increase forward acceleration by 25%", "reduced reverse impulse max speed by ~9%"},
        {80, 88, 25, 20, 10, 400, 300,
         "increase reverse impulse max speed by 10%", "reduced combat maneuver boost by 20%"},
        {80, 88, 25, 20, 10, 500, 300, "increase combat maneuver boost by 25%", "reduced maneuverability by 1/6"},
        {80, 88, 25, 20, 12, 500, 300, "increase maneuverability by 20%", "reduced max forward impulse speed by ~9%"},
        {88, 88, 25, 20, 12, 500, 300, "increase max forward impulse speed by 10%"},
      },
      .stock = ImpulseLevel{80, 80, 20, 20, 10, 400, 250},
      .start = 3,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed warp drive"},
        {0, 0, 300, "add warp drive", "removed jump drive"},
        {20000, 2000, 300, "add 20u jump drive", "reduced warp speed by 25%"},
        {20000, 2000, 400, "increase warp speed by 1/3", "reduced jump range by 20%"},
        {25000, 2500, 400, "increase jump range by 25%", "reduced warp speed by 20%"},
        {25000, 2500, 500, "increase warp speed by 25%", "reduced jump range by 1/6"},
        {30000, 3000, 500, "increase jump range by 20%", "reduced warp speed by 1/6"},
        {30000, 3000, 600, "increase warp speed by 20%", "reduced jump range by ~14%"},
        {35000, 3500, 600, "increase jump range by ~17%", "reduced warp speed by ~14%"},
        {35000, 3500, 700, "increase warp speed by ~17%"},
      },
      .stock = FtlLevel{0, 0, 0},
      .start = 3,
    },
    .sensors = {
      .levels = {
        {4000, 15000, 0, {}, "reduced long range sensors by 25%"},
        {4000, 20000, 0, "increase long range sensors by 1/3", "removed automated proximity scanner"},
        {4000, 20000, 1, "add 1 unit automated proximity scanner", "reduced long range sensors by ~9%"},
        {4000, 22000, 1, "increase long range sensors by 10%", "reduced short range sensors by ~11%"},
        {4500, 22000, 1, "increase short range sensors by 12.5%", "reduced long range sensors by 12%"},
        {4500, 25000, 1, "increase long range sensors by ~14%", "reduced long range sensors by 1/6"},
        {4500, 30000, 1, "increase long range sensors by 20%", "reduced short range sensors by 10%"},
        {5000, 30000, 1, "increase short range sensors by ~11%", "cut automated proximity scanner range by 2/3"},
        {5000, 30000, 3, "triple automated proximity scanner range", "reduced long range sensors by ~14%"},
        {5000, 35000, 3, "increase long range sensors by ~17%", "reduced short range sensors by ~9%"},
        {5500, 35000, 3, "increase short range sensors by 10%", "reduced long range sensors by 12.5%"},
        {5500, 40000, 3, "increase long range sensors by ~14%", "reduced short range sensors by ~8%"},
        {6000, 40000, 3, "increase short range sensors by ~9%"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 4,
    },
    .score = 27,
  };
}

}  // namespace

}  // namespace tarnholm::upgrades

TARNHOLM_UPGRADE_PATHS(BenedictKiriyaPhobos) {
  const TemplateUpgradePath benedict_path = benedict();
  table.emplace("Benedict", benedict_path);
  table.emplace("Kiriya", kiriya(benedict_path));
  table.emplace("Phobos M3P", phobosM3P(benedict_path));
}
