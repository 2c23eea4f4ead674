// The 45 stations of the fixed map and their trading terms, in the order the map builds them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "scenarios/scenario_57_shoreline/named_station.h"

namespace tarnholm::shoreline {

namespace {

constexpr int A = kAlwaysTrades;
constexpr Trade F = Trade::food;
constexpr Trade M = Trade::medicine;
constexpr Trade L = Trade::luxury;

constexpr FactionRule kPlain{.present = true};
/// Medicine traded when the draw fails, and by a station of another faction.
constexpr FactionRule kMedicine{.present = true, .fail = {{{M}}}, .other = {{{M}}}};
constexpr FactionRule kMedicineFood{.present = true, .fail = {{{M}}}, .other = {{{M}, {F}}}};
constexpr FactionRule kFood{.present = true, .other = {{{F}}}};

using S = Shoreline;

constexpr NamedStation kStations[] = {
    {.call_sign = "Vaiken", .handle = &S::stationVaiken, .description = "Ship building and maintenance facility",
     .goods = {{{"food", 10, 1, 1}, {"medicine", 5, 5, 5}}}, .neutral = 2.0,
     .general = "Diver Uvud headquarters. Loss of this station would be devastating",
     .ordnance = Ordnance::all_stocked},
    {.call_sign = "Zefram", .handle = &S::stationZefram, .description = "Warp engine components",
     .goods = {{{"warp", 5, 140, 140}}}, .trade = {A, 0, A}, .neutral = 2.0,
     .general = "We specialize in the esoteric components necessary to make warp drives function properly",
     .history = "Named for the engineer who first made a warp drive work outside a laboratory, which suits a "
                "station that lives on the finest parts of warp engines.",
     .prices = OwnPrices::zefram,
     .rule = {.present = true, .fail = {{{M, 27}}}, .other = {{{M, 27}, {F, 16}}}}},
    {.call_sign = "Brasseth", .handle = &S::stationBrasseth, .description = "Energy Beam Components",
     .goods = {{{"beam", 5, 80, 80}}}, .trade = {A, 0, A}, .neutral = 2.0,
     .general = "We manufacture energy beam components",
     .history = "The station carries the name of an inventor of old who claimed a beam that could stop an engine "
                "at a distance. Nobody proved it then, but our emitters do it every day.",
     .ordnance = Ordnance::drawn_standings, .rule = {.present = true, .fail = {{{M}}}}},
    {.call_sign = "Muddville", .handle = &S::stationMudd, .description = "Trading station",
     .goods = {{{"luxury", 10, 60, 60}}}, .neutral = 2.5,
     .general = "Come to Muddvile for all your trade and commerce needs and desires",
     .history = "A travelling salesman who had seen every port of the sector retired here with a hold full of "
                "leftover stock and a book of contacts, and opened the first stall.",
     .rule = kPlain},
    {.call_sign = "Alcaleica", .handle = &S::stationAlcaleica, .description = "Optical Components",
     .goods = {{{"optic", 5, 66, 66}}}, .buy = PoolBuy::mineral,
     .general = "We make and supply optic components for various station and ship systems",
     .history = "Lens grinders and optics makers on Earth merged over the years into one house, whose workshops "
                "moved into orbit together once the shipyards wanted more than the planet could make. The station "
                "keeps their craft and their merged name.",
     .rule = kMedicineFood},
    {.call_sign = "California", .handle = &S::stationCalifornia, .description = "Mining station",
     .goods = {{{"gold", 5, 90, 90}, {"dilithium", 2, 25, 25}}}, .buy = PoolBuy::component, .neutral = 2.5,
     .rule = kPlain},
    {.call_sign = "Outpost-15", .handle = &S::stationOutpost15, .description = "Mining and trade",
     .goods = {{{"luxury", 5, 70, 70}}}, .trade = {A, 0, 0}, .draw = OwnDraw::outpost_mineral,
     .rule = {.present = true, .fail = {{{M}}}}},
    {.call_sign = "Outpost-21", .handle = &S::stationOutpost21, .description = "Mining and gambling",
     .goods = {{{"luxury", 5, 70, 70}}}, .trade = {0, 0, A}, .draw = OwnDraw::outpost_mineral,
     .rule = {.present = true, .fail = {{{M, 50}}}, .other = {{{F}, {M, 50}}}}},
    {.call_sign = "Valero", .handle = &S::stationValero, .description = "Resupply",
     .goods = {{{"luxury", 5, 90, 90}}}, .neutral = 2.5},
    {.call_sign = "Vactel", .handle = &S::stationVactel, .description = "Shielded Circuitry Fabrication",
     .goods = {{{"circuit", 5, 50, 50}}},
     .general = "We specialize in circuitry shielded from external hacking suitable for ship systems",
     .history = "The station began as the orbital expansion of a chip maker on the moon, built to meet navy orders.",
     .rule = kPlain},
    {.call_sign = "Archer", .handle = &S::stationArcher, .description = "Shield and Armor Research",
     .goods = {{{"shield", 5, 90, 90}}}, .trade = {0, 0, A}, .buy = PoolBuy::mineral,
     .general = "The finest shield and armor manufacturer in the quadrant",
     .history = "The name honours the pioneering spirit of a starship captain of the twenty-second century and his crew.",
     .rule = kMedicine},
    {.call_sign = "Hollin", .handle = &S::stationHollin, .description = "Repulsor and Tractor Beam Components",
     .goods = {{{"tractor", 5, 90, 90}, {"repulsor", 5, 95, 95}}}, .trade = {A, 0, A}, .buy = PoolBuy::mineral,
     .general = "We can meet all your pushing and pulling needs with specialized equipment custom made",
     .history = "The name joins two old sources: a short story of the twentieth century about a machine that pushed "
                "and pulled whole worlds, and a maker of farm machinery of the nineteenth century whose lifting gear "
                "is copied still.",
     .rule = kMedicine},
    {.call_sign = "Cavor", .handle = &S::stationCavor, .description = "Advanced Material components",
     .goods = {{{"filament", 5, 42, 42}}},
     .general = "We fabricate several different kinds of materials critical to various space industries like ship "
                "building, station construction and mineral extraction",
     .history = "The station is named after the physicist of an old story who invented a material that blocks gravity.",
     .rule = {.present = true, .pass = {L, 33}, .cavor = true}},
    {.call_sign = "Emory", .handle = &S::stationEmory, .description = "Transporter components",
     .goods = {{{"transporter", 5, 76, 76}}}, .trade = {0, 0, 43}, .prices = OwnPrices::emory,
     .rule = {.present = true, .fail = {{{M, 34}}}, .other = {{{M}, {F, 13}}}}},
    {.call_sign = "Veloquan", .handle = &S::stationVeloquan, .description = "Sensor components",
     .goods = {{{"sensor", 5, 68, 68}}},
     .general = "We research and construct components for the most powerful and accurate sensors used aboard ships "
                "along with the software to make them easy to use",
     .history = "Veloquan grew out of a string of mergers between small makers of vehicle sensors on "
                "twenty-first-century Earth. Each firm brought one trick: one read the road through rain, one saw "
                "through dust, one heard the echo of the ground. Together they built the sensor suites of the first "
                "orbital tugs, and later of every ship that must see farther than its pilot.",
     .rule = kMedicineFood},
    {.call_sign = "Barclay", .handle = &S::stationBarclay, .description = "Communication components",
     .goods = {{{"communication", 5, 58, 58}}}, .buy = PoolBuy::mineral,
     .general = "We provide a range of communication equipment and software for use aboard ships",
     .history = "The station is named after the engineer who set up the first transgalactic comms link and kept it "
                "running by hand for a year. The staff call the station the Switchboard, for its relay room's din.",
     .rule = kMedicine},
    {.call_sign = "Danrick", .handle = &S::stationDanrick, .description = "Autodoc components",
     .goods = {{{"autodoc", 5, 76, 76}}}, .trade = {0, 0, A},
     .general = "We build and repair and provide components and upgrades for automated facilities designed for ships "
                "where a doctor cannot be a crew member (commonly called autodocs)",
     .history = "The name remembers a pioneer of robot-assisted surgery of the twenty-first century, whose steady "
                "machines let one surgeon treat patients a continent away. Our autodocs carry that work to space.",
     .rule = kFood},
    {.call_sign = "Ripley", .handle = &S::stationRipley, .description = "Load lifters and components",
     .goods = {{{"lifter", 5, 82, 82}}}, .trade = {0, 0, 47},
     .general = "We provide load lifters and components",
     .history = "Named after a crew member of an old tale who defended her ship against a boarder with one of its "
                "load lifters.",
     .rule = {.present = true, .fail = {{{M}}}, .other = {{{F, 17}, {M}}}}},
    {.call_sign = "Deckard", .handle = &S::stationDeckard, .description = "Android components",
     .goods = {{{"android", 5, 73, 73}}}, .trade = {0, 0, A},
     .general = "Supplier of android components, programming and service",
     .history = "The station honours the man whose doubts about machines inspired the safety algorithms every "
                "android carries.",
     .rule = kFood},
    {.call_sign = "Connor", .handle = &S::stationConnor, .description = "Automated weapons systems",
     .general = "We research and create automated weapons systems to improve ship combat capability",
     .draw = OwnDraw::single_good,
     .choices = {{{"shield", 5, 85, 94}, {"beam", 5, 62, 75}, {"lifter", 5, 55, 89}}},
     .ordnance = Ordnance::all_neutral, .prices = OwnPrices::emory},
    {.call_sign = "Anderson", .handle = &S::stationAnderson, .description = "Battery and software engineering",
     .goods = {{{"battery", 5, 66, 66}, {"software", 5, 115, 115}}}, .trade = {0, 0, A},
     .general = "We provide high quality high capacity batteries and specialized software for all shipboard systems",
     .history = "The station takes its name from a software engineer in a film of the late twentieth century who "
                "learned that his world was a program, and that a program can be bent.",
     .rule = kPlain},
    {.call_sign = "Quellan", .handle = &S::stationQuellan, .description = "Nanotechnology research",
     .goods = {{{"software", 5, 115, 115}, {"nanites", 5, 79, 79}}}, .trade = {0, 0, A},
     .general = "We provide nanites and software for a variety of ship-board systems",
     .history = "Quellan is named after one of the earliest researchers into nanotechnology, who drew a nanite first.",
     .rule = {.present = true, .other = {{{M}, {F, 26}}}}},
    {.call_sign = "Tolvery", .handle = &S::stationTolvery, .description = "Medical Research",
     .goods = {{{"autodoc", 5, 128, 128}, {"food", 5, 1, 1}, {"medicine", 5, 5, 5}}},
     .general = "We research exotic diseases and other human medical conditions",
     .history = "Tolvery continues the medical work of a nineteenth-century physician who mapped rare diseases."},
    {.call_sign = "Nefatha", .handle = &S::stationNefatha, .description = "Commerce and recreation",
     .goods = {{{"luxury", 5, 70, 70}}}},
    {.call_sign = "Science-4", .handle = &S::stationScience4, .description = "Biotech research",
     .draw = OwnDraw::single_good,
     .choices = {{{"software", 5, 85, 94}, {"circuit", 5, 62, 75}, {"battery", 5, 55, 89}}}},
    {.call_sign = "Speculation 4", .handle = &S::stationSpeculation4, .description = "Trading post",
     .goods = {{{"luxury", 5, 60, 60}}}, .rule = kPlain},
    {.call_sign = "Tiberius", .handle = &S::stationTiberius, .description = "Logistics coordination",
     .goods = {{{"food", 5, 1, 1}}},
     .general = "We support the stations and ships in the area with planning and communication services",
     .history = "The station honours a starship captain of the twenty-third century known for unorthodox planning."},
    {.call_sign = "Research-11", .handle = &S::stationResearch11, .description = "Stress Psychology Research",
     .draw = OwnDraw::single_good,
     .choices = {{{"warp", 5, 85, 120}, {"repulsor", 5, 62, 75}, {"robotic", 5, 75, 89}}}},
    {.call_sign = "Freena", .handle = &S::stationFreena, .description = "Zero gravity sports and entertainment",
     .goods = {{{"luxury", 5, 70, 70}}}, .rule = kMedicine},
    {.call_sign = "Outpost-33", .handle = &S::stationOutpost33, .description = "Resupply",
     .goods = {{{"luxury", 5, 75, 75}}}},
    {.call_sign = "Lando", .handle = &S::stationLando, .description = "Casino and Gambling",
     .goods = {{{"shield", 5, 90, 90}}}, .draw = OwnDraw::single_good,
     .choices = {{{"luxury", 5, 68, 81}, {"gold", 5, 61, 77}, {"platinum", 5, 65, 79}}}},
    {.call_sign = "Komov", .handle = &S::stationKomov, .description = "Xenopsychology training",
     .goods = {{{"filament", 5, 46, 46}}},
     .general = "We provide classes and simulation to help train diverse species in how to relate to each other",
     .history = "Komov continues the research of a twenty-second-century xenopsychologist who studied how crews of "
                "different species learn to live together on Venus.",
     .rule = {.present = true, .fail = {{{M, 44}}}, .other = {{{M, 44}, {F, 24}}}}},
    {.call_sign = "Science-2", .handle = &S::stationScience2, .description = "Research Lab and Observatory",
     .draw = OwnDraw::single_good,
     .choices = {{{"autodoc", 5, 85, 94}, {"android", 5, 62, 75}, {"nanites", 5, 55, 89}}}},
    {.call_sign = "Prefect", .handle = &S::stationPrefect, .description = "Textiles and fashion",
     .goods = {{{"luxury", 5, 45, 45}}}, .draw = OwnDraw::single_good,
     .choices = {{{"luxury", 5, 69, 75}, {"cobalt", 5, 55, 67}, {"dilithium", 5, 61, 69}}}},
    {.call_sign = "Outpost-7", .handle = &S::stationOutpost7, .description = "Resupply",
     .goods = {{{"luxury", 5, 80, 80}}}},
    {.call_sign = "Organa", .handle = &S::stationOrgana, .description = "Diplomatic training",
     .goods = {{{"luxury", 5, 96, 96}}},
     .general = "The premeire academy for leadership and diplomacy training in the region",
     .history = "A royal family founded the academy during an era of political upheaval."},
    {.call_sign = "Grap", .handle = &S::stationGrap, .description = "Mining station",
     .goods = {{{"nickel", 5, 20, 20}}}, .trade = {50, A, 50}, .buy = PoolBuy::component,
     .draw = OwnDraw::grap_mining},
    {.call_sign = "Grup", .handle = &S::stationGrup, .description = "Mining station",
     .goods = {{{"nickel", 5, 25, 35}}}, .trade = {50, 50, A}, .buy = PoolBuy::component,
     .draw = OwnDraw::grup_mining},
    {.call_sign = "Outpost-8", .handle = &S::stationOutpost8, .draw = OwnDraw::single_good,
     .choices = {{{"impulse", 5, 69, 75}, {"tractor", 5, 55, 67}, {"beam", 5, 61, 69}}}},
    {.call_sign = "Science-7", .handle = &S::stationScience7, .description = "Observatory",
     .goods = {{{"food", 2, 1, 1}}}},
    {.call_sign = "Cyrus", .handle = &S::stationCyrus, .description = "Impulse engine components",
     .goods = {{{"impulse", 5, 124, 124}}}, .trade = {0, 0, 78},
     .general = "We supply high quality impulse engines and parts for use aboard ships",
     .history = "The station is named after the resourceful engineer of a nineteenth-century novel who built a colony.",
     .rule = {.present = true, .fail = {{{M, 34}}}, .other = {{{M, 34}, {F, 13}}}}},
    {.call_sign = "Calvin", .handle = &S::stationCalvin, .description = "Robotic research",
     .goods = {{{"robotic", 5, 90, 90}}}, .trade = {0, 0, A}, .buy = PoolBuy::component_but_own,
     .general = "We research and provide robotic systems and components",
     .history = "Named after a pioneer of research into robot behaviour, who wrote the rules robots are built by.",
     .rule = {.present = true, .other = {{{F, 8}}}}},
    {.call_sign = "Ganalda", .handle = &S::stationGanalda, .bare = true},
    {.call_sign = "Empok Nor", .handle = &S::stationEmpok, .bare = true},
    {.call_sign = "Ticonderoga", .handle = &S::stationTic, .bare = true},
};
static_assert(std::size(kStations) == 45);

// In the forms of Grap and Grup; Kruk lays its arms over Grap's ranges.
constexpr NamedStation kSpareStations[] = {
    {.call_sign = "Krak", .handle = &S::stationKrak, .description = "Mining station",
     .goods = {{{"nickel", 5, 20, 20}}}, .trade = {50, A, 50}, .buy = PoolBuy::component,
     .draw = OwnDraw::grap_mining},
    {.call_sign = "Kruk", .handle = &S::stationKruk, .description = "Mining station",
     .goods = {{{"nickel", 5, 25, 35}}}, .trade = {50, 50, A}, .buy = PoolBuy::component,
     .draw = OwnDraw::grup_mining, .grap_arms = true},
};

}  // namespace

std::span<const NamedStation> namedStations() { return kStations; }

const NamedStation& namedStation(std::string_view call_sign) {
  const auto row = std::ranges::find(kStations, call_sign, &NamedStation::call_sign);
  if (row != std::end(kStations)) return *row;
  const auto spare = std::ranges::find(kSpareStations, call_sign, &NamedStation::call_sign);
  if (spare == std::end(kSpareStations)) throw std::logic_error("no named station " + std::string(call_sign));
  return *spare;
}

}  // namespace tarnholm::shoreline
