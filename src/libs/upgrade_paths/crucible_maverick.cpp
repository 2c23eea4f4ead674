// The Crucible fires missiles forward and to the sides, the Maverick beams from every quarter; both
// climb the same shields, hull, engines, drives and sensors.
#include "libs/upgrade_paths/template_paths.h"

namespace tarnholm::upgrades {
namespace {

// Impulse levels list max_front, max_back, accel_front, accel_back, turn, boost and strafe; ftl levels
// jump_long, jump_short and warp; sensor levels short, long and prox_scan; ordnance capacities hom,
// nuk, emp, min and hvl.

TemplateUpgradePath crucible() {
  return {
    .beam = {
      .levels = {
        {{{0, 60, -20, 900, 7, 4}, {1, 60, 20, 900, 7, 4}}, {}, "reduced range by ~5%"},
        {{{0, 60, -20, 950, 7, 4}, {1, 60, 20, 950, 7, 4}}, "increase range by ~6%", "increased cycle time by by ~8%"},
        {{{0, 60, -20, 950, 6.5, 4}, {1, 60, 20, 950, 6.5, 4}},
         "decrease cycle time by ~7%", "decreased damage by 20%"},
        {{{0, 60, -20, 950, 6.5, 5}, {1, 60, 20, 950, 6.5, 5}}, "increase damage by 25%", "decreased range by 5%"},
        {{{0, 60, -20, 1000, 6.5, 5}, {1, 60, 20, 1000, 6.5, 5}},
         "increase range by ~5%", "increased cycle time by ~8%"},
        {{{0, 60, -20, 1000, 6, 5}, {1, 60, 20, 1000, 6, 5}}, "decrease cycle time by 8%", "decreased range by ~9%"},
        {{{0, 60, -20, 1100, 6, 5}, {1, 60, 20, 1100, 6, 5}}, "increase range by 10%", "decreased damage by 1/6"},
        {{{0, 60, -20, 1100, 6, 6}, {1, 60, 20, 1100, 6, 6}}, "increase damage by 20%"},
      },
      .stock = BeamLevel{{{0, 70, -30, 1000, 6, 5}, {1, 70, 30, 1000, 6, 5}}},
      .start = 3,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "removed medium tube"},
        {2, 1, "add medium tube", "reduced HVLI missile capacity"},
        {2, 2, "increase HVLI missile capacity", "removed large tube and reduced HVLI capacity"},
        {3, 3, "add large tube and increase HVLI capacity", "increased tube load times"},
        {4, 3, "decrease tube load times", "removed broadside tubes and homing missiles"},
        {5, 4, "add broadside tubes and homing missiles", "removed mining tube"},
        {6, 5, "add mining tube", "removed nukes and EMPs from broadside tubes"},
        {7, 6, "add nukes and EMPs to broadside tubes", "decreased heavy missile capacity"},
        {7, 7, "increase heavy missile capacity", "increased tube load times"},
        {8, 7, "decrease tube load times", "decreased missile capacity"},
        {8, 8, "increase missile capacity"},
      },
      .start = 4,
    },
    .tube = {
      .levels = {
        {{{0, 0, 'S', 10, kHvl}}},
        {{{0, 0, 'S', 10, kHvl}, {1, 0, 'M', 12, kHvl}}},
        {{{0, 0, 'S', 10, kHvl}, {1, 0, 'M', 12, kHvl}, {2, 0, 'L', 14, kHvl}}},
        {{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 10, kHvl}, {2, 0, 'L', 12, kHvl}}},
        {{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 10, kHvl}, {2, 0, 'L', 12, kHvl}, {3, -90, 'M', 10, kHom | kHvl},
          {4, 90, 'M', 10, kHom | kHvl}}},
        {{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 10, kHvl}, {2, 0, 'L', 12, kHvl}, {3, -90, 'M', 10, kHom | kHvl},
          {4, 90, 'M', 10, kHom | kHvl}, {5, 180, 'M', 10, kMin}}},
        {{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 10, kHvl}, {2, 0, 'L', 12, kHvl}, {3, -90, 'M', 10, kHomNukEmpHvl},
          {4, 90, 'M', 10, kHomNukEmpHvl}, {5, 180, 'M', 10, kMin}}},
        {{{0, 0, 'S', 6, kHvl}, {1, 0, 'M', 8, kHvl}, {2, 0, 'L', 10, kHvl}, {3, -90, 'M', 8, kHomNukEmpHvl},
          {4, 90, 'M', 8, kHomNukEmpHvl}, {5, 180, 'M', 8, kMin}}},
      },
      .stock = TubeLayout{{{0, 0, 'S', 8, kHvl}, {1, 0, 'M', 8, kHvl}, {2, 0, 'L', 8, kHvl},
                           {3, -90, 'M', 8, kHomNukEmpHvl}, {4, 90, 'M', 8, kHomNukEmpHvl}, {5, 180, 'M', 8, kMin}}},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 12},
        {0, 0, 0, 0, 18},
        {0, 0, 0, 0, 24},
        {6, 0, 0, 0, 24},
        {6, 0, 0, 4, 24},
        {8, 2, 4, 4, 24},
        {8, 4, 6, 6, 24},
        {12, 6, 9, 8, 30},
      },
      .stock = OrdnanceCapacity{8, 4, 6, 6, 24},
    },
    .shield = {
      .levels = {
        {{80}, {}, "decreased shield charge capacity by 20%"},
        {{100}, "increase shield charge capacity by 25%", "decreased shield charge capacity by 1/6"},
        {{120}, "increase shield charge capacity by 20%", "removed rear shield arc"},
        {{60, 60}, "add rear shield arc", "decreased front shield charge capacity by 25%"},
        {{80, 60}, "increase front shield charge capacity by 1/3", "decreased rear shield charge capacity by 25%"},
        {{80, 80}, "increase rear shield charge capacity by 1/3", "decreased shield charge capacity by 20%"},
        {{100, 100}, "increase shield charge capacity by 25%", "decreased shield charge capacity by 1/3"},
        {{150, 150}, "increase shield charge capacity by 50%", "decreased shield charge capacity by 1/6"},
        {{180, 180}, "increase shield charge capacity by 20%", "decreased shield charge capacity by 10%"},
        {{200, 200}, "increase shield charge capacity by ~11%"},
      },
      .stock = ShieldLevel{{160, 160}},
      .start = 5,
    },
    .hull = {
      .levels = {
        {100, {}, "decreased hull max by 1/6"},
        {120, "increase hull max by 20%", "decreased hull max by ~14%"},
        {140, "increase hull max by ~17%", "decreased hull max by 12.5%"},
        {160, "increase hull max by ~14%", "decreased hull max by ~11%"},
        {180, "increase hull max by 12.5%", "decreased hull max by 10%"},
        {200, "increase hull max by ~11%", "decreased hull max by ~9%"},
        {220, "increase hull max by 10%"},
      },
      .stock = HullLevel{160},
      .start = 3,
    },
    .impulse = {
      .levels = {
        {70, 70, 25, 25, 15, 0, 0, {}, "decreased max forward impulse speed by ~7%"},
        {75, 70, 25, 25, 15, 0, 0, "increase max forward impulse speed by ~7%", "removed combat maneuver"},
        {75, 70, 25, 25, 15, 200, 0,
         "add combat maneuver forward boost", "decreased max reverse impulse speed by 12.5%"},
        {75, 80, 25, 25, 15, 200, 0, "increase max reverse impulse speed by ~14%", "removed combat maneuver strafe"},
        {75, 80, 25, 25, 15, 200, 150, "add combat maneuver strafe", "decreased maneuverability by 25%"},
        {75, 80, 25, 25, 20, 200, 150, "increase maneuverability by 1/3", "decreased max forward impulse speed by ~6%"},
        {80, 80, 25, 25, 20, 200, 150,
         "increase max forward impulse speed by ~7%", "decreased combat maneuver forward boost by 20%"},
        {80, 80, 25, 25, 20, 250, 150,
         "increase combat maneuver forward boost by 25%", "decreased impulse max forward speed by ~6%"},
        {85, 80, 25, 25, 20, 250, 150,
         "increase impulse max forward speed by 1/16", "decreased combat maneuver strafe by 25%"},
        {85, 80, 25, 25, 20, 250, 200, "increase combat maneuver strafe by 1/3", "decreased maneuverability by 20%"},
        {85, 80, 25, 25, 25, 250, 200,
         "increase maneuverability by 25%", "decreased combat maneuver forward boost by ~29%"},
        {85, 80, 25, 25, 25, 350, 200,
         "increase combat maneuver forward boost by 60%", "decreased impulse forward acceleration by 1/6"},
        {85, 80, 30, 25, 25, 350, 200,
         "increase impulse forward acceleration by 20%", "decreased combat maneuver strafe by 20% and boost by 12.5%"},
        {85, 80, 30, 25, 25, 400, 250,
         "increase combat maneuver strafe by 25% and boost by ~14%", "decreased max reverse impulse speed by ~11%"},
        {85, 90, 30, 25, 25, 400, 250,
         "increase max reverse impulse speed by 12.5%", "decreased impulse forward acceleration by ~14%"},
        {85, 90, 35, 25, 25, 400, 250,
         "increase impulse forward acceleration by ~17%", "decreased combat maneuver strafe by 1/6"},
        {85, 90, 35, 25, 25, 400, 300,
         "increase combat maneuver strafe by 20%", "decreased max impulse forward speed by 1/18 and reverse by 10%"},
        {90, 100, 35, 25, 25, 400, 300, "increase max impulse forward by ~6% and reverse by ~11%"},
      },
      .stock = ImpulseLevel{80, 80, 40, 40, 15, 400, 250},
      .start = 5,
    },
    .ftl = {
      .levels = {
        {0, 0, 0, {}, "removed warp drive"},
        {0, 0, 400, "add warp drive", "reduced warp speed by 20%"},
        {0, 0, 500, "increase warp speed by 25%", "reduced warp speed by 1/6"},
        {0, 0, 600, "increase warp speed by 20%", "reduced warp speed by ~14%"},
        {0, 0, 700, "increase warp speed by ~17%", "reduced warp speed by ~7%"},
        {0, 0, 750, "increase warp speed by ~7%", "reduced warp speed by ~6%"},
        {0, 0, 800, "increase warp speed by ~7%", "removed jump drive"},
        {20000, 2000, 800, "add jump drive", "reduced jump range by 20%"},
        {25000, 2500, 800, "increase jump range by 25%", "reduced warp speed by ~11%"},
        {25000, 2500, 900, "increase warp speed by 12.5%", "reduced jump range by 1/6"},
        {30000, 3000, 900, "increase jump range by 20%"},
      },
      .stock = FtlLevel{0, 0, 750},
      .start = 3,
    },
    .sensors = {
      .levels = {
        {4000, 15000, 0, {}, "removed automated proximity scanner"},
        {4000, 15000, 1, "add a one unit automated proximity scanner", "reduced long range sensors by 20%"},
        {4000, 20000, 1, "increase long range sensors by 25%", "reduced long range sensors by ~9%"},
        {4000, 22000, 1, "increase long range sensors by 10%", "reduced short range sensors by ~11%"},
        {4500, 22000, 1, "increase short range sensors by 12.5%", "reduced long range sensors by 12%"},
        {4500, 25000, 1, "increase long range sensors by ~14%", "reduced long range sensors by 1/6"},
        {4500, 30000, 1, "increase long range sensors by 20%", "reduced short range sensors by 10%"},
        {5000, 30000, 1, "increase short range sensors by ~11%", "reduced long range sensors by ~14%"},
        {5000, 35000, 1, "increase long range sensors by ~17%", "cut automated proximity scanner range in half"},
        {5000, 35000, 2, "double automated proximity scanner range", "reduced long range sensors by 12.5%"},
        {5000, 40000, 2, "increase long range sensors by ~14%", "reduced short range sensors by ~9%"},
        {5500, 40000, 2, "increase short range sensors by 10%"},
      },
      .stock = SensorsLevel{5000, 30000, 0},
      .start = 4,
    },
    .score = 32,
  };
}

// The Maverick takes the Crucible's shields, hull, engines, drives and sensors and words its own
// downgrades.
TemplateUpgradePath maverick(const TemplateUpgradePath& crucible) {
  TemplateUpgradePath path{
    .beam = {
      .levels = {
        {{{0, 60, -20, 1000, 7, 5}, {1, 60, 20, 1000, 7, 5}}, {}, "decrease range by 1/3"},
        {{{0, 60, -20, 1500, 7, 5}, {1, 60, 20, 1500, 7, 5}}, "increase range by 50%", "decrease arc by 20%"},
        {{{0, 75, -20, 1500, 7, 5}, {1, 75, 20, 1500, 7, 5}}, "increase arc by 25%", "removed beams"},
        {{{0, 75, -20, 1500, 7, 5}, {1, 75, 20, 1500, 7, 5}, {2, 40, -70, 1000, 7, 5}, {3, 40, 70, 1000, 7, 5}},
         "add beams", "increased cycle time by 1/6"},
        {{{0, 75, -20, 1500, 6, 5}, {1, 75, 20, 1500, 6, 5}, {2, 40, -70, 1000, 6, 5}, {3, 40, 70, 1000, 6, 5}},
         "decrease cycle time by ~14%", "removed sniping beam and reduced primary arcs by 1/6"},
        {{{0, 90, -20, 1500, 6, 5}, {1, 90, 20, 1500, 6, 5}, {2, 40, -70, 1000, 6, 5}, {3, 40, 70, 1000, 6, 5},
          {4, 10, 0, 2000, 6, 5}},
         "add sniping beam, increase primary arcs by 20%", "reduced damage by 1/6"},
        {{{0, 90, -20, 1500, 6, 6}, {1, 90, 20, 1500, 6, 6}, {2, 40, -70, 1000, 6, 6}, {3, 40, 70, 1000, 6, 6},
          {4, 10, 0, 2000, 6, 6}},
         "increase damage by 20%", "removed rear turret"},
        {{{0, 90, -20, 1500, 6, 6}, {1, 90, 20, 1500, 6, 6}, {2, 40, -70, 1000, 6, 6}, {3, 40, 70, 1000, 6, 6},
          {4, 10, 0, 2000, 6, 6}, {5, 10, 180, 800, 6, 4, BeamTurret{180, 180, 0.5}}},
         "add rear turret", "reduced primary damage by 25%"},
        {{{0, 90, -20, 1500, 6, 8}, {1, 90, 20, 1500, 6, 8}, {2, 40, -70, 1000, 6, 6}, {3, 40, 70, 1000, 6, 6},
          {4, 10, 0, 2000, 6, 6}, {5, 10, 180, 800, 6, 4, BeamTurret{180, 180, 0.5}}},
         "increase primary damage by 1/3", "increased secondary cycle time by 50%"},
        {{{0, 90, -20, 1500, 6, 8}, {1, 90, 20, 1500, 6, 8}, {2, 40, -70, 1000, 4, 6}, {3, 40, 70, 1000, 4, 6},
          {4, 10, 0, 2000, 6, 6}, {5, 10, 180, 800, 6, 4, BeamTurret{180, 180, 0.5}}},
         "decrease secondary cycle time by 1/3", "reduced damage by ~14%"},
        {{{0, 90, -20, 1500, 6, 9}, {1, 90, 20, 1500, 6, 9}, {2, 40, -70, 1000, 4, 7}, {3, 40, 70, 1000, 4, 7},
          {4, 10, 0, 2000, 6, 7}, {5, 10, 180, 800, 6, 5, BeamTurret{180, 180, 0.5}}},
         "increase damage by ~17%", "cut turret speed in half"},
        {{{0, 90, -20, 1500, 6, 9}, {1, 90, 20, 1500, 6, 9}, {2, 40, -70, 1000, 4, 7}, {3, 40, 70, 1000, 4, 7},
          {4, 10, 0, 2000, 6, 7}, {5, 10, 180, 800, 6, 5, BeamTurret{180, 180, 1}}},
         "double turret speed"},
      },
      .stock = BeamLevel{{{0, 10, 0, 2000, 6, 6}, {1, 90, -20, 1500, 6, 8}, {2, 90, 20, 1500, 6, 8},
                          {3, 40, -70, 1000, 4, 6}, {4, 40, 70, 1000, 4, 6},
                          {5, 10, 180, 800, 6, 4, BeamTurret{180, 180, 0.5}}}},
      .start = 5,
    },
    .missiles = {
      .levels = {
        {1, 1, {}, "removed homing"},
        {2, 2, "add homing", "cut homing missile capacity in half"},
        {2, 3, "double homing missile capacity", "increased tube load speed by 25%"},
        {3, 3, "decrease tube load speed by 20%", "reduced HVLI capacity by 20%"},
        {3, 4, "increase HVLI capacity by 25%", "removed mining tube"},
        {4, 5, "add mining tube", "removed EMPs"},
        {5, 6, "add EMPs", "removed nuke capability"},
        {6, 7, "add nuke capability", "decreased tube size"},
        {7, 7, "increase tube size", "reduced homing, nuke and EMP capacity"},
        {7, 8, "more homing, nuke and EMP missiles", "slowed mine loading by 1/6"},
        {8, 8, "20% faster mine loading", "reduced homing, mine and HVLI capacity"},
        {8, 9, "more homing, mine and HVLI missiles", "reduced mine and HVLI capacity"},
        {8, 10, "more mine and HVLI missiles"},
      },
      .start = 3,
    },
    .tube = {
      .levels = {
        {{{0, -90, 'S', 10, kHvl}, {1, 90, 'S', 10, kHvl}}},
        {{{0, -90, 'S', 10, kHom | kHvl}, {1, 90, 'S', 10, kHom | kHvl}}},
        {{{0, -90, 'S', 8, kHom | kHvl}, {1, 90, 'S', 8, kHom | kHvl}}},
        {{{0, -90, 'S', 8, kHom | kHvl}, {1, 90, 'S', 8, kHom | kHvl}, {2, 180, 'M', 10, kMin}}},
        {{{0, -90, 'S', 8, kHom | kEmp | kHvl}, {1, 90, 'S', 8, kHom | kEmp | kHvl}, {2, 180, 'M', 10, kMin}}},
        {{{0, -90, 'S', 8, kHomNukEmpHvl}, {1, 90, 'S', 8, kHomNukEmpHvl}, {2, 180, 'M', 10, kMin}}},
        {{{0, -90, 'M', 8, kHomNukEmpHvl}, {1, 90, 'M', 8, kHomNukEmpHvl}, {2, 180, 'M', 10, kMin}}},
        {{{0, -90, 'M', 8, kHomNukEmpHvl}, {1, 90, 'M', 8, kHomNukEmpHvl}, {2, 180, 'M', 8, kMin}}},
      },
      .stock = TubeLayout{{{0, -90, 'M', 8, kHomNukEmpHvl}, {1, 90, 'M', 8, kHomNukEmpHvl}, {2, 180, 'M', 8, kMin}}},
    },
    .ordnance = {
      .levels = {
        {0, 0, 0, 0, 8},
        {2, 0, 0, 0, 8},
        {4, 0, 0, 0, 8},
        {4, 0, 0, 0, 10},
        {4, 0, 0, 2, 10},
        {4, 0, 2, 2, 10},
        {4, 1, 2, 2, 10},
        {6, 2, 4, 2, 10},
        {8, 2, 4, 3, 12},
        {8, 2, 4, 5, 14},
      },
      .stock = OrdnanceCapacity{6, 2, 4, 2, 10},
    },
    .shield = withDowngrades(crucible.shield, {
        "reduced shield charge capacity by 20%", "reduced shield charge capacity by 1/6", "removed rear shield arc",
        "reduced front shield charge capacity by 25%", "reduced rear shield charge capacity by 25%",
        "reduced shield charge capacity by 20%", "reduced shield charge capacity by 1/3",
        "reduced shield charge capacity by 1/6", "reduced chield charge capacity by 10%"
    }),
    .hull = withDowngrades(crucible.hull, {
        "reduced hull max by 1/6", "reduced hull max by ~14%", "reduced hull max by 12.5%", "reduced hull max by ~11%",
        "reduced hull max by 10%", "reduced hull max by ~9%"
    }),
    .impulse = withDowngrades(crucible.impulse, {
        "reduced max forward impulse speed by ~7%", "removed combat maneuver",
        "reduced max reverse impulse speed by 12.5%", "removed combat maneuver strafe",
        "reduced maneuverability by 25%", "reduced max forward impulse speed by ~6%",
        "reduced combat maneuver forward boost by 20%", "reduced max forward impulse speed by ~6%",
        "reduced combat maneuver strafe by 25%", "reduced maneuverability by 20%",
        "reduced combat maneuver forward boost by ~29%", "reduced impulse forward acceleration by 1/6",
        "reduced combat maneuver strafe by 20% and boost by 12.5%", "reduced max reverse impulse speed by ~11%",
        "reduced impulse forward acceleration by ~14%", "reduced combat maneuver strafe by 1/6",
        "reduced max impulse forward speed by ~6% and reverse by 10%"
    }),
    .ftl = crucible.ftl,
    .sensors = crucible.sensors,
    .score = 30,
  };
  levelAt(path.impulse, 9).desc = "increase max forward impulse impulse speed by 6.25%";
  levelAt(path.sensors, 2).downgrade = "reduced long range sensors by 25%";
  levelAt(path.sensors, 3).desc = "increase long range sensors by 1/3";
  return path;
}

}  // namespace

}  // namespace tarnholm::upgrades

TARNHOLM_UPGRADE_PATHS(CrucibleMaverick) {
  const TemplateUpgradePath crucible_path = crucible();
  table.emplace("Crucible", crucible_path);
  table.emplace("Maverick", maverick(crucible_path));
}
