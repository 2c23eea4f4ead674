// The ship classes' descriptions and the Repulse branch of the science database.
#include "scenarios/scenario_53_escape/escape.h"

namespace tarnholm {

namespace {

struct ClassText {
  std::string_view name;
  std::string_view text;
};

constexpr ClassText kClasses[] = {
    {"Starfighter",
     "Starfighters are the smallest ships in service, flown by one to three people, mostly in light firepower "
     "roles. They are most often seen in larger groups. Lacking life support for long voyages, they depend on a "
     "station or support ship nearby, and they rarely carry more than one shield section. There are three "
     "subclasses: interceptors are fast and very manoeuvrable but light on firepower; gunships carry more "
     "weapons and manoeuvre less; bombers are the slowest and hit hardest, mostly without beams, and the larger "
     "ones deliver nukes."},
    {"Frigate",
     "Frigates are one size up from starfighters, with crews of 3 to 20. They have two or more shield sections, "
     "hardly ever more than four, and normally no jump or warp drive unless modified or built for a role that "
     "needs one. There are three subclasses: cruisers are armed for combat; light transports carry up to 50 "
     "soldiers in spartan conditions or a few diplomats in luxury, armed according to their role; support ships "
     "are frigate hulls fitted for anything from mine-laying to science."},
    {"Corvette",
     "Corvettes are the common large ships, larger than frigates and smaller than dreadnoughts. They have four "
     "or more shield sections and crews of 20 to 250, and generally carry jump or warp drives, but they are "
     "less manoeuvrable than frigates. There are three subclasses: destroyers are built for combat only; "
     "support ships serve as drone carriers or mobile repair centres; freighters carry goods on a large scale, "
     "mostly as jump freighters crossing large distances."},
    {"Dreadnought",
     "Dreadnoughts are the largest ships of all, so large and so rare that each type is nearly a subclass of its "
     "own. They usually have six or more shield sections and crews of more than 250."},
};

constexpr std::string_view kMainstream =
    "Mainstream ships are those ship types that are commonly available to CUF crews serving on the front lines or "
    "in well established areas under the protection of the Diver Uvud more generally.";
constexpr std::string_view kRepulse =
    "A Flavia P. Falcon with better hull and shields, a jump drive, two turreted beams covering both sides and a "
    "forward and rear tube. The nukes and mines are gone";

struct KeyValue {
  std::string_view key;
  std::string_view value;
  bool translated;
};

constexpr KeyValue kRepulseKeys[] = {
    {"Class", "Frigate", true},
    {"Sub-class", "Cruiser: Armored Transport", true},
    {"Size", "80", false},
    {"Shield", "80/80", false},
    {"Hull", "120", false},
    {"Repair Crew", "8", false},
    {"Jump Range", "5 - 50 U", true},
    {"Sensor Ranges", "Long: 38 U / Short: 5 U", true},
    {"Move speed", "3.3 U/min", true},
    {"Turn speed", "9 deg/sec", true},
    {"Beam weapon 90:200", "Rng:1.2 Dmg:5 Cyc:6", true},
    {"Beam weapon 270:200", "Rng:1.2 Dmg:5 Cyc:6", true},
    {"Tube 0", "20 sec", true},
    {"Tube 180", "20 sec", true},
    {"Storage Homing", "4", false},
    {"Storage HVLI", "6", false},
};

}  // namespace

void Escape::addRepulseToDatabase() {
  const std::string ships = _("scienceDB", "Ships");
  const std::optional<Entity> top = queryScienceDatabase(ships);
  std::string frigate_text;
  for (const ClassText& entry : kClasses) {
    const std::string name = _("scienceDB", entry.name);
    if (const std::optional<Entity> found = queryScienceDatabase(ships, name)) {
      found->setLongDescription(_("scienceDB", entry.text));
    }
    if (entry.name == "Frigate") frigate_text = _("scienceDB", entry.text);
  }
  if (!top) return;
  const std::string mainstream = _("scienceDB", "Mainstream");
  top->addEntry(mainstream);
  const std::optional<Entity> branch = queryScienceDatabase(ships, mainstream);
  if (!branch) return;
  branch->setLongDescription(_("scienceDB", kMainstream));
  const std::string frigate = _("scienceDB", "Frigate");
  const std::optional<Entity> frigates = branch->addEntry(frigate);
  if (!frigates) return;
  frigates->setLongDescription(frigate_text);
  const std::string repulse = _("scienceDB", "Repulse");
  frigates->addEntry(repulse);
  const std::optional<Entity> entry = queryScienceDatabase(ships, mainstream, frigate, repulse);
  if (!entry) return;
  entry->setLongDescription(_("scienceDB", kRepulse));
  for (const KeyValue& line : kRepulseKeys) {
    entry->setKeyValue(_("scienceDB", line.key), line.translated ? _("scienceDB", line.value) : std::string(line.value));
  }
  entry->setImage("radar/tug.png").setModelDataName("LightCorvetteRed");
}

}  // namespace tarnholm
