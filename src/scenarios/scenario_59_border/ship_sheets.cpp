// The GM's data sheets of the stock player ships and of the Simian, one GM message each.
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

struct Sheet {
  std::string_view name;
  std::string_view text;
};

constexpr Sheet kStockSheets[] = {
    {"Atlantis",
     "Atlantis: Corvette, Destroyer   Hull:250   Shield:200,200   Size:400   Repair Crew:3   Cargo:6   R.Strength:52\n"
     "Default advanced engine:Jump   Speeds: Impulse:90   Spin:10   Accelerate:20   C.Maneuver: Boost:400 Strafe:250\n"
     "Beams:2\n"
     "   Arc:100   Direction:-20   Range:1.5   Cycle:6   Damage:8\n"
     "   Arc:100   Direction:20   Range:1.5   Cycle:6   Damage:8\n"
     "Tubes:5   Load Speed:8   Side:4   Back:1\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      12 Homing\n      04 Nuke\n      08 Mine\n      06 EMP\n      20 HVLI\n"
     "A refitted Atlantis X23 for all-round duty: combat manoeuvring and stronger impulse engines in place of its "
     "heavy shields, and a broadside of four tubes that take any missile but mines."},
    {"Benedict",
     "Benedict: Corvette, Freighter/Carrier   Hull:200   Shield:70,70   Size:400   Repair Crew:3   Cargo Space:9   "
     "R.Strength:10\n"
     "Ship classes that may dock with Benedict: Starfighter, Frigate, Corvette\n"
     "Default advanced engine:Jump (5U - 90U)   Speeds: Impulse:60   Spin:6   Accelerate:8   C.Maneuver: Boost:400 "
     "Strafe:250\n"
     "Beams:2   Turreted Speed:6\n"
     "   Arc:90   Direction:0   Range:1.5   Cycle:6   Damage:4\n"
     "   Arc:90   Direction:180   Range:1.5   Cycle:6   Damage:4\n"
     "A carrier on the jump carrier's hull: a long jump drive carries its fighters far, and two turrets fore and aft "
     "keep small raiders off it."},
    {"Crucible",
     "Crucible: Corvette, Popper   Hull:160   Shield:160,160   Size:200   Repair Crew:4   Cargo Space:5   "
     "R.Strength:45\n"
     "Default advanced engine:Warp (750)   Speeds: Impulse:80   Spin:15   Accelerate:40   C.Maneuver: Boost:400 "
     "Strafe:250\n"
     "Beams:2\n"
     "   Arc:70   Direction:-30   Range:1   Cycle:6   Damage:5\n"
     "   Arc:70   Direction:30   Range:1   Cycle:6   Damage:5\n"
     "Tubes:6   Load Speed:8   Front:3   Side:2   Back:1\n"
     "   Direction:0   Type:HVLI Only - Small\n"
     "   Direction:0   Type:HVLI Only\n"
     "   Direction:0   Type:HVLI Only - Large\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      08 Homing\n      04 Nuke\n      06 Mine\n      06 EMP\n      24 HVLI\n"
     "A corvette that pops HVLIs out of three forward tubes of every size; its beams are there for what comes too "
     "close."},
    {"Ender",
     "Ender: Dreadnaught, Battlecruiser   Hull:100   Shield:1200,1200   Size:2000   Repair Crew:8   Cargo Space:20   "
     "R.Strength:100\n"
     "Ship classes that may dock with Ender: Starfighter, Frigate, Corvette   Energy:1200\n"
     "Default advanced engine:Jump   Speeds: Impulse:30   Spin:2   Accelerate:6   C.Maneuver: Boost:800 Strafe:500\n"
     "Beams:12   Turreted Speed:6   six to port, six to starboard\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:6.1   Damage:4\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:6   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:5.8   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:6.3   Damage:4\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:5.9   Damage:4\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:6.4   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:5.7   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:5.6   Damage:4\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:6.6   Damage:4\n"
     "   Arc:120   Direction:-90   Range:2.5   Cycle:5.5   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:6.5   Damage:4\n"
     "   Arc:120   Direction:90   Range:2.5   Cycle:6.2   Damage:4\n"
     "Tubes:2   Load Speed:8   Front:1   Back:1\n"
     "   Direction:0   Type:Homing Only\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      06 Homing\n      06 Mine"},
    {"Flavia P.Falcon",
     "Flavia P.Falcon: Frigate, Light Transport   Hull:100   Shield:70,70   Size:200   Repair Crew:8   Cargo Space:15  "
     " "
     "R.Strength:13\n"
     "Default advanced engine:Warp (500)   Speeds: Impulse:60   Spin:10   Accelerate:10   C.Maneuver: Boost:250 "
     "Strafe:150\n"
     "Beams:2   facing the rear\n"
     "   Arc:40   Direction:170   Range:1.2   Cycle:6   Damage:6\n"
     "   Arc:40   Direction:190   Range:1.2   Cycle:6   Damage:6\n"
     "Tube:1   Load Speed:20   Back:1\n"
     "   Direction:180   Type:Exclude EMP\n"
     "   Ordnance stock and type:\n"
     "      3 Homing\n      1 Nuke\n      1 Mine\n      5 HVLI\n"
     "A light transport tuned for speed, with a warp drive and everything it fights with pointing aft: it does "
     "best running away."},
    {"Marrowick",
     "Marrowick: Frigate, Cruiser: Sniper   Hull:120   Shield:70,70   Size:200   Repair Crew:2   Cargo Space:6   "
     "R.Strength:30\n"
     "Default advanced engine:Jump   Speeds: Impulse:50   Spin:15   Accelerate:8   C.Maneuver: Boost:200 Strafe:150\n"
     "Beams:4   all facing forward\n"
     "   Arc:4   Direction:0   Range:1.4   Cycle:6   Damage:4\n"
     "   Arc:20   Direction:0   Range:1.2   Cycle:6   Damage:4\n"
     "   Arc:60   Direction:0   Range:1   Cycle:6   Damage:4\n"
     "   Arc:90   Direction:0   Range:0.8   Cycle:6   Damage:4\n"
     "Tubes:2   Load Speed:15   Side:2\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Ordnance stock and type:\n"
     "      4 Homing\n      1 Nuke\n      2 EMP\n      8 HVLI\n"
     "A sniper: one long, narrow beam with shorter, wider ones stacked behind it, slow broadside tubes, and more "
     "agile than most frigates."},
    {"Kiriya",
     "Kiriya: Corvette, Freighter/Carrier   Hull:200   Shield:70,70   Size:400   Repair Crew:3   Cargo Space:9   "
     "R.Strength:10\n"
     "Ship classes that may dock with Kiriya: Starfighter, Frigate, Corvette\n"
     "Default advanced engine:Warp (750)   Speeds: Impulse:60   Spin:6   Accelerate:8   C.Maneuver: Boost:400 "
     "Strafe:250\n"
     "Beams:2   Turreted Speed:6\n"
     "   Arc:90   Direction:0   Range:1.5   Cycle:6   Damage:4\n"
     "   Arc:90   Direction:180   Range:1.5   Cycle:6   Damage:4\n"
     "The Benedict's sister with a warp drive in place of the jump drive: it keeps up with its fighters rather than "
     "leaping ahead of them."},
    {"MP52 Hornet",
     "MP52 Hornet: Starfighter, Interceptor   Hull:70   Shield:60   Size:100   Repair Crew:1   Cargo:3   "
     "R.Strength:7\n"
     "Default advanced engine:None   Speeds: Impulse:125   Spin:32   Accelerate:40   C.Maneuver: Boost:600   "
     "Energy:400\n"
     "Beams:2   facing forward\n"
     "   Arc:30   Direction:5   Range:0.9   Cycle:4   Damage:2.5\n"
     "   Arc:30   Direction:-5   Range:0.9   Cycle:4   Damage:2.5\n"
     "A much improved MU52 Hornet: nearly twice the hull, three times the shields, boosters and a second laser, "
     "but no drive to leave the fight with."},
    {"Maverick",
     "Maverick: Corvette, Gunner   Hull:160   Shield:160,160   Size:200   Repair Crew:4   Cargo:5   R.Strength:45\n"
     "Default advanced engine:Warp (800)   Speeds: Impulse:80   Spin:15   Accelerate:40   C.Maneuver: Boost:400 "
     "Strafe:250\n"
     "Beams:6   one turret facing the rear\n"
     "   Arc:10   Direction:0   Range:2   Cycle:6   Damage:6\n"
     "   Arc:90   Direction:-20   Range:1.5   Cycle:6   Damage:8\n"
     "   Arc:90   Direction:20   Range:1.5   Cycle:6   Damage:8\n"
     "   Arc:40   Direction:-70   Range:1   Cycle:4   Damage:6\n"
     "   Arc:40   Direction:70   Range:1   Cycle:4   Damage:6\n"
     "   Arc:180   Direction:180   Range:0.8   Cycle:6   Damage:4   Turreted Speed:0.5\n"
     "Tubes:3   Load Speed:8   Side:2   Back:1\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      06 Homing\n      02 Nuke\n      02 Mine\n      04 EMP\n      10 HVLI\n"
     "A gunner with beams on every quarter and a sniping beam ahead; it carries few missiles and relies on its "
     "lasers."},
    {"Nautilus",
     "Nautilus: Frigate, Mine Layer   Hull:100   Shield:60,60   Size:200   Repair Crew:4   Cargo:7   R.Strength:12\n"
     "Default advanced engine:Jump   Speeds: Impulse:100   Spin:10   Accelerate:15   C.Maneuver: Boost:250 Strafe:150\n"
     "Beams:2   Turreted Speed:6\n"
     "   Arc:90   Direction:35   Range:1   Cycle:6   Damage:6\n"
     "   Arc:90   Direction:-35   Range:1   Cycle:6   Damage:6\n"
     "Tubes:3   Load Speed:10   Back:3\n"
     "   Direction:180   Type:Mine Only\n"
     "   Direction:180   Type:Mine Only\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      12 Mine\n"
     "A small, quick mine layer: three rear tubes lay a field fast, and its light turrets and hull are not meant "
     "for a stand-up fight."},
    {"Phobos MP3",
     "Phobos MP3: Frigate, Cruiser   Hull:200   Shield:100,100   Size:200   Repair Crew:3   Cargo:10   R.Strength:19\n"
     "Default advanced engine:None   Speeds: Impulse:80   Spin:10   Accelerate:20   C.Maneuver: Boost:400 Strafe:250\n"
     "Beams:2   facing forward\n"
     "   Arc:90   Direction:-15   Range:1.2   Cycle:8   Damage:6\n"
     "   Arc:90   Direction:15   Range:1.2   Cycle:8   Damage:6\n"
     "Tubes:3   Load Speed:10   Front:2   Back:1\n"
     "   Direction:-1   Type:Exclude Mine\n"
     "   Direction:1   Type:Exclude Mine\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      10 Homing\n      02 Nuke\n      04 Mine\n      03 EMP\n      20 HVLI\n"
     "The crewed version of the Phobos M3: lighter than the Atlantis, with tubes that fire ahead and no drive but "
     "its impulse engines."},
    {"Piranha",
     "Piranha: Frigate, Cruiser: Light Artillery   Hull:120   Shield:70,70   Size:200   Repair Crew:2   Cargo:8   "
     "R.Strength:16\n"
     "Default advanced engine:None   Speeds: Impulse:60   Spin:10   Accelerate:8   C.Maneuver: Boost:200 Strafe:150\n"
     "Tubes:8   Load Speed:12   Side:6   Back:2\n"
     "   Direction:-90   Type:HVLI and Homing Only - Large\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:-90   Type:HVLI and Homing Only - Large\n"
     "   Direction:90   Type:HVLI and Homing Only - Large\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:90   Type:HVLI and Homing Only - Large\n"
     "   Direction:170   Type:Mine Only\n"
     "   Direction:190   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      12 Homing\n      06 Nuke\n      08 Mine\n      20 HVLI\n"
     "A Piranha F12 made for combat: no beams at all, but broadsides of large tubes and two mine tubes aft."},
    {"Player Cruiser",
     "Player Cruiser:   Hull:200   Shield:80,80   Size:400   Repair Crew:3   Cargo:6   R.Strength:40\n"
     "Default advanced engine:Jump   Speeds: Impulse:90   Spin:10   Accelerate:20   C.Maneuver: Boost:400 Strafe:250\n"
     "Beams:2   facing forward\n"
     "   Arc:90   Direction:-15   Range:1   Cycle:6   Damage:10\n"
     "   Arc:90   Direction:15   Range:1   Cycle:6   Damage:10\n"
     "Tubes:3   Load Speed:8   Side:2   Back:1\n"
     "   Direction:-90   Type:Exclude Mine\n"
     "   Direction:90   Type:Exclude Mine\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      12 Homing\n      04 Nuke\n      08 Mine\n      06 EMP"},
    {"Player Fighter",
     "Player Fighter:   Hull:60   Shield:40   Size:100   Repair Crew:3   Cargo:3   R.Strength:7\n"
     "Default advanced engine:None   Speeds: Impulse:110   Spin:20   Accelerate:40   C.Maneuver: Boost:600   "
     "Energy:400\n"
     "Beams:2   facing forward\n"
     "   Arc:40   Direction:-10   Range:1   Cycle:6   Damage:8\n"
     "   Arc:40   Direction:10   Range:1   Cycle:6   Damage:8\n"
     "Tube:1   Load Speed:10   Front:1\n"
     "   Direction:0   Type:HVLI Only\n"
     "   Ordnance stock and type:\n"
     "      4 HVLI"},
    {"Player Missile Cr.",
     "Player Missile Cr.:   Hull:200   Shield:110,70   Size:200   Repair Crew:3   Cargo:8   R.Strength:45\n"
     "Default advanced engine:Warp (800)   Speeds: Impulse:60   Spin:8   Accelerate:15   C.Maneuver: Boost:450 "
     "Strafe:150\n"
     "Tubes:7   Load Speed:8   Front:2   Side:4   Back:1\n"
     "   Direction:0   Type:Exclude Mine\n"
     "   Direction:0   Type:Exclude Mine\n"
     "   Direction:-90   Type:Homing Only\n"
     "   Direction:90   Type:Homing Only\n"
     "   Direction:-90   Type:Homing Only\n"
     "   Direction:90   Type:Homing Only\n"
     "   Direction:180   Type:Mine Only\n"
     "   Ordnance stock and type:\n"
     "      30 Homing\n      08 Nuke\n      12 Mine\n      10 EMP"},
    {"Repulse",
     "Repulse: Frigate, Armored Transport   Hull:120   Shield:80,80   Size:200   Repair Crew:8   Cargo:12   "
     "R.Strength:14\n"
     "Default advanced engine:Jump   Speeds: Impulse:55   Spin:9   Accelerate:10   C.Maneuver: Boost:250 Strafe:150\n"
     "Beams:2   Turreted Speed:5   one to each side\n"
     "   Arc:200   Direction:90   Range:1.2   Cycle:6   Damage:5\n"
     "   Arc:200   Direction:-90   Range:1.2   Cycle:6   Damage:5\n"
     "Tubes:2   Load Speed:15   Front:1   Back:1\n"
     "   Direction:0   Type:HVLI and Homing Only\n"
     "   Direction:180   Type:HVLI and Homing Only\n"
     "   Ordnance stock and type:\n"
     "      4 Homing\n      6 HVLI\n"
     "A heavier Flavia with a jump drive, wide turrets on both sides and a tube fore and aft: a transport that "
     "can hold its own."},
    {"Striker",
     "Striker: Starfighter, Patrol   Hull:120   Shield:50,30   Size:200   Repair Crew:2   Cargo:4   R.Strength:8\n"
     "Default advanced engine:None   Speeds: Impulse:45   Spin:15   Accelerate:30   C.Maneuver: Boost:250 Strafe:150   "
     "Energy:500\n"
     "Beams:2   facing forward\n"
     "   Arc:50   Direction:-15   Range:1   Cycle:6   Damage:6\n"
     "   Arc:50   Direction:15   Range:1   Cycle:6   Damage:6\n"
     "The forerunner of the advanced striker: slow but agile, light on damage and on shields, and without a "
     "single tube."},
    {"ZX-Lindworm",
     "ZX-Lindworm: Starfighter, Bomber   Hull:75   Shield:40   Size:100   Repair Crew:1   Cargo:3   R.Strength:8\n"
     "Default advanced engine:None   Speeds: Impulse:70   Spin:15   Accelerate:25   C.Maneuver: Boost:250 Strafe:150   "
     "Energy:400\n"
     "Beam:1   Turreted Speed:2   facing the rear\n"
     "   Arc:270   Direction:180   Range:0.7   Cycle:6   Damage:2\n"
     "Tubes:3   Load Speed:10   Front:3\n"
     "   Direction:0   Type:HVLI and Homing Only - Small\n"
     "   Direction:1   Type:HVLI Only - Small\n"
     "   Direction:-1   Type:HVLI Only - Small\n"
     "   Ordnance stock and type:\n"
     "      03 Homing\n      12 HVLI"},
};

constexpr Sheet kSimianSheet{
    "Simian",
    "Destroyer III(Simian):   Hull:100   Shield:110,70   Size:200   Repair Crew:3   Cargo:7   R.Strength:25\n"
    "Default advanced engine:Jump (2U - 20U)   Speeds: Impulse:60   Spin:8   Accelerate:15   C.Maneuver: Boost:450 "
    "Strafe:150\n"
    "Beam:1   Turreted Speed:0.2\n"
    "   Arc:270   Direction:0   Range:0.8   Cycle:5   Damage:6\n"
    "Tubes:5   Load Speed:8   Front:2   Side:2   Back:1\n"
    "   Direction:0   Type:Exclude Mine\n"
    "   Direction:0   Type:Exclude Mine\n"
    "   Direction:-90   Type:Homing Only\n"
    "   Direction:90   Type:Homing Only\n"
    "   Direction:180   Type:Mine Only\n"
    "   Ordnance stock and type:\n"
    "      10 Homing\n      04 Nuke\n      06 Mine\n      05 EMP\n      10 HVLI\n"
    "Based on the player missile cruiser: a short jump drive in place of the warp drive, a weaker hull, an added "
    "turreted beam, fewer side tubes, fewer homing missiles, nukes, EMPs and mines, and HVLIs added."};

}  // namespace

void BorderWar::describeStockPlayerShips() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-Back"), [this] { playerShip(); });
  for (const Sheet& sheet : kStockSheets) {
    addGMFunction(_("buttonGM", sheet.name), [this, text = sheet.text] { addGMMessage(_("msgGM", text)); });
  }
}

void BorderWar::describeSpecialPlayerShips() {
  clearGMFunctions();
  addGMFunction(_("buttonGM", "-Back"), [this] { playerShip(); });
  addGMFunction(_("buttonGM", kSimianSheet.name), [this] { addGMMessage(_("msgGM", kSimianSheet.text)); });
}

}  // namespace tarnholm
