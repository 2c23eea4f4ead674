// What each station says about itself when a crew asks for general information.
#include "libs/station_placement/station_texts.h"

namespace tarnholm::station_tables {
namespace {

constexpr StationText kGeneralTexts[] = {
    // Science
    {"Velmora", "We train crews for the fleet and coordinate the traffic of this whole sector. Our graduates fly "
                "everything from tugs to cruisers."},
    {"Tesquith", "We build warp and impulse engines on our own assembly lines. Bring us a hull and we will make it "
                 "move."},
    {"Hallvik", "We make the coils and field regulators that keep a warp drive stable. Every part is tested at twice "
                "its rated load."},
    {"Yarrowby", "We fabricate circuitry that keeps working through radiation storms and weapon hits. Nothing leaves "
                 "our clean rooms untested."},
    {"Ombrath", "We assemble sensor arrays and the components inside them. Our engineers claim they can hear a bolt "
                "drop three sectors away."},
    {"Ilvessa", "We culture and program nanites for repair, medicine and manufacturing. Please do not open the sample "
                "jars."},
    {"Drummask", "We produce emitters and focusing lenses for energy beam weapons. Our test range is off limits "
                 "while the red light is on."},
    {"Tamsvold", "Rest, refuel and try your luck at our tables. Our supply depot never closes, and neither does our "
                 "casino."},
    {"Brasseth", "We forge the heavy parts of beam weapons: capacitors, emitters and heat sinks. Ask about our rates "
                 "for fleet contracts."},
    {"Selvaine", "We study life that evolved under suns far from any we call home. Our greenhouses hold samples from "
                 "a hundred worlds."},
    {"Fenwarr", "We make the parts that wear out first in an impulse engine, and we make them last longer. Spare "
                "injectors are always in stock."},
    // History
    {"Palodrin", "We build emitters for energy and particle beams alike. Our foundry runs hotter than some stars."},
    {"Chatuchak", "Our market has thousands of stalls, and every one of them is open for trade. If it exists, "
                  "somebody here sells it."},
    {"Grasberg", "We mine the asteroids of this belt for metals and rare minerals. The work is hard and the pay is "
                 "good."},
    {"Wrenholt", "We map the stars and everything that moves between them. Warning: an asteroid is on a collision "
                 "course with your ship! Never mind, that was a smudge on the lens."},
    {"Madison", "We host the finest zero gravity sports in the sector, from hoop racing to free-fall wrestling. "
                "Tickets for tonight's final are nearly sold out."},
    {"Ormsgate", "We research and build shield generators and their components. Our test chamber has survived every "
                 "weapon anyone has brought to it."},
    {"Doruza", "We develop shields and armor plating side by side, so that each covers the weak spots of the other."},
    // Pop Sci Fi
    {"Anderson", "We design power cells and the software that manages them. Our batteries hold a charge longer than "
                 "any others you can buy."},
    {"Archer", "We research new shield and armor designs and test them against real weapons. Volunteers for the test "
               "range are always welcome."},
    {"Barclay", "We build transceivers, relays and the components that go into them. If you can hear us clearly, "
                "thank our engineers."},
    {"Calvin", "We research robots for work too dangerous for people. Our newest models weld hulls in open space "
               "without a break."},
    {"Cavor", "We spin filaments and composites stronger than any metal, for hulls, cables and habitats."},
    {"Cyrus", "We make impulse engine parts for ships large and small. Our thrust nozzles are the best balanced in "
              "the sector."},
    {"Deckard", "We manufacture android components: joints, sensors and synthetic muscle. Every part runs through a "
                "million test cycles before it ships."},
    {"Erickson", "We build the coils and emitters that transporters depend on. Our safety record is spotless, and we "
                 "intend to keep it so."},
    {"Jabba", "Trade, bet or both: our halls never close. Debts are collected promptly."},
    {"Komov", "We train diplomats and officers to understand minds unlike our own. First lesson: a smile does not "
              "mean the same thing everywhere."},
    {"Muddville", "We trade in anything that can be bought or sold. Our merchants drive a hard bargain, but a fair "
                  "one."},
    {"Nexus-6", "We build android components for heavy industry. Our actuators lift ten times their own weight."},
    {"O'Brien", "We make transporter components and repair the ones that others made. Bring us your broken parts."},
    {"Organa", "We train diplomats, negotiators and envoys for every faction that will send them. Our graduates have "
               "ended more wars than any fleet."},
    {"Owen", "We design load lifters for cargo bays of every size, and the parts that keep them working."},
    {"Ripley", "We make heavy load lifters for mining crews. Our strongest model can carry a shuttle."},
    {"Skandar", "We service ships while their crews relax in our lounges. Most crews ask us to take our time."},
    {"Soong", "We build android components to exacting tolerances. Each joint is fitted by hand."},
    {"Starnet", "We build automated weapons systems and the targeting software that runs them. Installation and "
                "calibration are included."},
    {"Tiberius", "We coordinate the supply lines of this region: who needs what, and which freighter brings it. Our "
                 "food stores are open to anyone in need."},
    {"Tokra", "We produce advanced materials: filaments, foams and alloys for ships and habitats."},
    {"Utopia Planitia", "We build and maintain ships in the largest yards of the region. A new hull leaves our slips "
                        "every month."},
    {"Zefram", "We make warp engine components, from coils to field regulators. Everything we sell is rated for the "
               "highest warp factors."},
    // "Spec Sci Fi"
    {"Alcaleica", "We grind lenses and build optical components for sensors and beam weapons."},
    {"Bethesda", "We research new treatments and train the medics of the fleet. Our clinic takes patients of every "
                 "species."},
    {"Lumbry", "We build the projectors of repulsor and tractor beams. Push or pull, we have the part you need."},
    {"Evondos", "We build the components of automated medical bays. Our autodocs have treated patients on a thousand "
                "ships."},
    {"Quellan", "We research nanomachines and the software that guides them. Our work is too small to see and too "
                "important to ignore."},
    {"Tolvery", "We study the diseases of deep space and how to cure them. Our labs also supply autodocs and "
                "medicine."},
    {"Olympus", "We make optical components for telescopes, sensors and targeting systems."},
    {"Panduit", "We produce optic components for sensors and scopes. Every lens is polished by hand."},
    {"Shree", "We make repulsor and tractor beam components for docks and salvage crews."},
    {"Vactel", "We fabricate circuitry shielded against radiation, heat and electromagnetic pulses."},
    {"Veloquan", "We build sensor components for science vessels and warships alike."},
    {"Vireth", "We research living materials that grow, heal and repair themselves. Our hull patches are still in "
               "their trial phase."},
    // Generic
    {"Corsavine", "We make impulse engine components and repair worn engines. Ask about our refitting service."},
    {"Impala", "We mine this belt and trade what we find. Fresh ore arrives every day."},
    {"Maverick", "Resupply your ship and try your luck at our tables. The house keeps only a fifth of the takings, "
                 "the smallest cut in the sector."},
    {"Rubis", "We resupply ships passing through: fuel, food, spare parts, and a quiet place to rest."},
};

}  // namespace

std::span<const StationText> generalTexts() { return kGeneralTexts; }

}  // namespace tarnholm::station_tables
