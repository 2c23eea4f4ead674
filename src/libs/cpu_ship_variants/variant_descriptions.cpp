// The long descriptions of the variants' science database pages, by type name as written.
#include <algorithm>
#include <array>
#include <cassert>

#include "libs/cpu_ship_variants/variant_data.h"

namespace tarnholm::variants {
namespace {

struct Description {
  std::string_view type_name;
  std::string_view text;
};

constexpr std::array kDescriptions{
    // ---- armed variants I ----------------------------------------------------------------------
    Description{"Atlantis Y42",
                "The Atlantis Y42 is an Atlantis X23 that went back to the yard for a thorough refit. Its shield "
                "segments were strengthened, its impulse engines and thrusters tuned for more speed and a quicker "
                "turn, a further beam was mounted to cover the stern, and its magazines take more missiles."},
    Description{"Barracuda",
                "The Barracuda started life as a Phobos T3. Its builders tore out nearly everything behind the "
                "bridge to fit far stronger shields, a heavier hull and sixteen missile tubes, then gave it better "
                "impulse engines so that it can keep pouring missiles into a fight from a favourable angle.\n\n"
                "Too heavily armed for a frigate and too lightly built for a corvette, it sits awkwardly between "
                "the two classes, and its crews like it that way."},
    Description{"Cruiser Drone",
                "A stock cruiser reworked as a target drone for gunnery practice: a tougher hull and shields so "
                "that it survives more than one exercise, more impulse and better manoeuvring so that it is worth "
                "shooting at. Rumour has it that some of these drones slipped out of their automated factory and "
                "now serve in local militias."},
    Description{"Cucaracha",
                "The Cucaracha is a Tug rebuilt for speed. Its owners added strong shields all round and one "
                "strong forward beam, and the result is a small ship that takes a great deal of killing."},
    Description{"Dreadnought II",
                "The Dreadnought II trades some of the Dreadnought's shields for a much heavier hull, roughly "
                "three times the impulse speed and turn rate, and a new tube that fires homing missiles.\n\n"
                "The science database's librarian insists on the Roman numeral. Nobody has yet found out why, and "
                "nobody dares to ask twice."},
    Description{"Heavy Drone",
                "A Vedodoza Drone with a tougher hull and a beam that hits harder. The extra weight costs it some "
                "of the plain drone's speed."},
    Description{"Jacket Drone",
                "A Vedodoza Drone wrapped in a shield. Feeding the shield draws power that would otherwise go to "
                "its engines and its beam, so it is slower and hits less hard than a plain drone."},
    Description{"Lite Drone",
                "Lite Drones are pieced together from the wreckage of Vedodoza drones. They are weaker than a "
                "Vedodoza Drone in hull and beam, but quicker on impulse and in the turn."},
    Description{"Enforcer",
                "The Enforcer is a Blockade Runner refitted for pursuit. It gained a warp drive, better impulse "
                "engines and thrusters, three tubes for homing missiles with a large one facing forward, and "
                "stronger shields and hull. Its forward beams were strengthened, and the rear beams were removed "
                "to make room for it all."},
    Description{"Farco 3",
                "The Farco line grew out of the Phobos T3, one careful step at a time, each model keeping what "
                "worked before it. The Farco 3 takes the first step: longer beams that cycle more quickly, and a "
                "little more shielding."},
    Description{"Farco 5",
                "The Farco line grew out of the Phobos T3, one careful step at a time, each model keeping what "
                "worked before it. The Farco 5 loads its tubes in half the time and carries a little more "
                "shielding."},
    Description{"Farco 8",
                "The Farco line grew out of the Phobos T3, one careful step at a time, each model keeping what "
                "worked before it. The Farco 8 combines longer, quicker beams with quicker tubes and more shielding."},
    Description{"Farco 11",
                "The Farco line grew out of the Phobos T3, one careful step at a time, each model keeping what "
                "worked before it. The Farco 11 turns more quickly, has longer and quicker beams, adds a narrow "
                "long-range beam for sniping and carries more shielding."},
    Description{"Farco 13",
                "The Farco line grew out of the Phobos T3, one careful step at a time, each model keeping what "
                "worked before it. The Farco 13 has everything the Farco 11 has, and adds quicker tubes and a "
                "larger stock of missiles."},
    Description{"Fighter II",
                "Fighters are swift and nimble. Alone they are little threat and easily destroyed, but in numbers "
                "they can wear down far larger ships. The Fighter II is the heavier model: better beams, more hull "
                "and shields and a tube for homing missiles, paid for with some of its speed.\n\n"
                "The librarian filed the first report on this model under 'Fighter, too'. It took three clerks a "
                "week to find it again."},
    Description{"Gnat",
                "The Gnat is a nimbler form of the Vedodoza Drone. With half the hull to carry it flies and turns "
                "faster, and it is just as hard to swat."},
    Description{"Gunship II",
                "An advanced gunship opens a fight with two homing missiles and then closes in with its two "
                "forward beams, which makes it a menace to anything weaker than itself. The second version hits "
                "harder with its beams, but its hull is lighter.\n\n"
                "Ask the librarian for the full report. A small tip helps the librarian remember where it is."},
    Description{"FX64 Hornet",
                "Set beside the MT52 and the MU52, the FX64 Hornet has a longer and narrower beam that hits "
                "harder, more impulse speed and a quicker turn, and less hull."},
    Description{"MT55 Hornet",
                "A relative of the 52-series Hornets that flies faster but turns more slowly than its cousins."},
    Description{"MV52 Hornet",
                "Set beside the MT52 and the MU52, the MV52 Hornet deals more beam damage and reaches a higher "
                "impulse speed than either. It turns faster than the MT52 and more slowly than the MU52."},
    Description{"Hurricane",
                "The Hurricane is a missile boat on the frame of a Piranha F8. It arrives by jump and floods its "
                "target with missiles before the target can answer. To do that it adds a jump drive, five tubes "
                "of various facings and sizes, and a far bigger load of missiles."},
    Description{"Jade 5",
                "A conversion firm bought a batch of Adder MK 5 ships at auction and fitted each of them with a "
                "jump drive. The Jade 5 is the result."},
    Description{"K2 Breaker",
                "A reworked Vedodoza Breaker with a tougher hull and a bigger centre tube, flanked by two new "
                "tubes, and more missiles to feed them. Its crews claim that one K2 Breaker is a match for two "
                "enemy ships."},
    Description{"K2 Fighter",
                "The K2 Fighter was drawn up from salvaged Vedodoza Fighters, and its designers made the plans "
                "public. Its beam cycles more quickly; its hull is slightly weaker."},
    // ---- armed variants II ---------------------------------------------------------------------
    Description{"K3 Fighter",
                "Designers published this design, based on salvaged Vedodoza Fighters, for anyone to build. Its "
                "beams are stronger and cycle faster, and its hull is weaker."},
    Description{"Maniapak",
                "The Maniapak is an extreme modification of an Adder MK5 and a Blade. Its designer set out to pack "
                "as many missiles as possible into the tiny starfighter frame and set a record that nobody has "
                "beaten yet. The ship is often as much a danger to its friends as to its foes."},
    Description{"Phobos R2", "Very like the Phobos T3, the Phobos R2 turns faster but carries only one missile tube."},
    Description{"Phobos T4",
                "The Phobos T4 makes simple improvements on the Phobos T3: quicker manoeuvring, stronger front and "
                "weaker rear shields, and longer beams that cycle faster."},
    Description{"Predator",
                "The Predator is a much improved Piranha F8. It has stronger shields and hull, faster impulse and "
                "turn, a jump drive and beams, eight missile tubes facing in six directions and a large stock of "
                "homing missiles."},
    Description{"Shepherd",
                "The Shepherd is a Fighter with one long, narrow beam that picks off targets from afar. Tactical "
                "advice: hack its impulse engines, and it is left a sitting target."},
    Description{"Starhammer III",
                "The Starhammer III is a Starhammer II with a beam facing aft, one enlarged missile tube and more "
                "missiles."},
    Description{"Starhammer V",
                "The Starhammer V takes up the field modifications that Starhammer II crews made most often: "
                "stronger shields, faster impulse and turn, an added rear beam and more missiles. Together they "
                "make it a force to be reckoned with."},
    Description{"Tempest",
                "Loosely based on the Piranha F12, the Tempest adds four broadside tubes, two on each side, more "
                "HVLIs and homing missiles, and 8 nukes. Why settle for a storm when you can own the Tempest?"},
    Description{"Touchy", "A fighter whose beam is narrower, longer and slower than a Fighter's, and much stronger."},
    Description{"Tyr",
                "When an admiral remarked that the Battlestation was too slow to catch anything, the shipyard "
                "answered with the Tyr: more than twice the impulse speed and more than six times the turn speed, "
                "with stronger shields and hull and wider beam coverage on top."},
    Description{"Waddle 5",
                "A conversion firm bought a batch of Adder MK5 ships at auction and fitted each of them with a "
                "warp drive. The Waddle 5 is the result."},
    Description{"Weapons platform II",
                "A weapons platform barely turns, but its beams deal very heavy damage to whatever comes in reach. "
                "This modification has a stronger hull, while its beams fire more slowly and hit less hard.\n\n"
                "The librarian swears this page was filed under 'Furniture' until last week."},
    Description{"Whirlwind",
                "Another heavy artillery cruiser: the Storm with more tubes and more missiles. Picture a Storm that "
                "swallowed a Piranha, and expect lots of missiles."},
    Description{"WZ-Lindworm",
                "The stock WX-Lindworm with more HVLIs and homing missiles and some nukes added. Armour was "
                "removed to make room for them, so the hull is weaker, and the ship turns a little more slowly. A "
                "small bomber with a heavy punch."},
    // ---- freighters ----------------------------------------------------------------------------
    Description{"Freighter",
                "Freighters are the small, medium and large transport ships that keep commerce going in a sector. "
                "They carry personnel, goods, cargo, equipment, garbage, fuel, research material and whatever "
                "else needs moving between stations."},
    Description{"Space Sedan",
                "Built around a surplus Personnel Jump Freighter 3, the Space Sedan is a low-cost transport mainly "
                "for people, with a little room for cargo."},
    Description{"Omnibus",
                "Designed from the Personnel Jump Freighter 5, the Omnibus carries many passengers along with "
                "their luggage and some cargo."},
    Description{"Service Jonque",
                "A modified Equipment Jump Freighter 4 that carries spare parts, equipment and repair crews to the "
                "stations and ships that need repairs."},
    Description{"Courier", "A souped-up Personnel Freighter 1 that delivers people and messages very fast."},
    Description{"Work Wagon",
                "A converted Equipment Freighter 2 that carries equipment and parts to wherever repairs or "
                "construction need them."},
    Description{"Laden Lorry",
                "A conversion firm put the Laden Lorry together from Goods Freighter 3 hulls. The added warp drive "
                "makes it a more versatile goods carrier."},
    Description{"Physics Research",
                "Excess freighter hulls, cleaned up and converted by the same firm that builds the Laden Lorry. "
                "The lower weight improves impulse speed and manoeuvrability."},
};

}  // namespace

std::string_view longDescription(std::string_view type_name) {
  const auto it = std::find_if(kDescriptions.begin(), kDescriptions.end(),
                               [&](const Description& d) { return d.type_name == type_name; });
  assert(it != kDescriptions.end());
  return it == kDescriptions.end() ? std::string_view() : it->text;
}

}  // namespace tarnholm::variants
