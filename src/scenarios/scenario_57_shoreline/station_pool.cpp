// The mission's own pool of 90 named station records in six groups, each record's draws made
// once, when the first pick builds the pool.
#include <array>

#include "libs/mission_kit/station_pool_rows.h"
#include "scenarios/scenario_57_shoreline/shoreline.h"

namespace tarnholm {

namespace {

constexpr int A = kAlwaysTrades;
using B = PoolBuy;
/// The food test passes at most its number.
constexpr std::array<bool, 3> kFoodAtMost{true, false, false};

constexpr PoolRow kRows[] = {
    // ---- Science ----------------------------------------------------------------------------
    {"Science", "Velmora", "YRYRR", 3.0, {{{"tractor", 5, 48, 48}, {"repulsor", 5, 48, 48}}}, {0, 0, 0}, B::none,
     "Training and Coordination", "We train cadets and coordinate the patrols of this sector.",
     "The station began as an observatory whose clear view of the lanes made it the patrols' meeting point."},
    {"Science", "Tesquith", "RYRRY", 0, {{{"warp", 5, 77, 77}, {"repulsor", 5, 62, 62}}}, {45, 0, 0}, B::mineral,
     "Warp and Impulse engine manufacturing", "We build warp and impulse engines under contract.",
     "The name comes from an old word for a forge, from the days when the yards still built whole hulls.", 13,
     kFoodAtMost},
    {"Science", "Brasseth", "RRRRR", 3.0, {{{"beam", 5, 80, 80}}}, {30, 0, A}, B::mineral,
     "Energy beam research", "We research the focusing of energy beams.",
     "A beam researcher whose notes were lost for a century gave the station its name.", 13, kFoodAtMost},
    {"Science", "Corvanth", "RRRRR", 3.0, {{{"warp", 5, 90, 90}}}, {14, 0, 62}, B::none, "Warp drive components",
     "We make the coils and couplings that warp drives wear out.",
     "Founded by a warp theorist who wanted her equations turned into parts she could hold.", 13, kFoodAtMost},
    {"Science", "Ilsepor", "RRRRR", 3.0, {{{"circuit", 5, 50, 50}}}, {50, 0, 0}, B::mineral,
     "Shielded circuitry fabrication", "We fabricate circuitry that resists hacking.",
     "The station is named after a cryptographer of legend who never wrote a password down.", 13, kFoodAtMost},
    {"Science", "Marrowen", "RNRRR", 3.0, {{{"sensor", 5, 68, 68}}}, {24, 0, 63}, B::none, "Sensor components",
     "We build the sensor arrays of survey ships.",
     "An astronomer who mapped the dark lanes by hand gave the station its name."},
    {"Science", "Dovrakis", "RRRRR", 3.0, {{{"nanites", 5, 79, 79}}}, {75, A, 0}, B::mineral, "Nanite supplier",
     "We grow and program nanites for repair work.",
     "The name honours the inventor of self-assembling repair swarms in an old novel.", 13, kFoodAtMost},
    {"Science", "Pellucid", "RYRRR", 3.0, {{{"impulse", 5, 100, 100}}}, {60, 0, A}, B::none,
     "Impulse engine components", "We make impulse engine parts for small craft.",
     "The station was named for the clear glass of its first reaction chambers.", 13, kFoodAtMost},
    {"Science", "Orvanne", "RRRRR", 2.0, {{{"optic", 5, 66, 66}}}, {20, 44, 0}, B::none, "Optical research",
     "We research lenses and optical relays.",
     "A lens maker of an old chronicle, who ground a telescope from a ship's porthole, lent it her name.", 13,
     kFoodAtMost},
    {"Science", "Kelmscar", "RRRRR", 0, {{{"tractor", 5, 36, 36}}}, {35, 0, 82}, B::mineral, "Tractor beam research",
     "We study the tractor fields that tugs rely on.",
     "The first tractor field to hold a freighter still was switched on in this station's bay.", 13, kFoodAtMost},
    {"Science", "Varn Constant", "RRRRR", 3.0, {}, {40, 0, A}, B::none, "Gambling and training",
     "We train pilots by day and deal cards by night.", "", 13, kFoodAtMost},
    // ---- History ----------------------------------------------------------------------------
    {"History", "Grasberg", "RRRRR", 2.0, {{{"luxury", 5, 70, 70}}}, {A, 0, 0}, B::component, "Mining",
     "We mine the asteroids of this sector.", "The station is named after a famous mine on Earth."},
    {"History", "Danrick", "RRRRR", 2.0, {{{"autodoc", 5, 76, 76}}}, {0, 0, 43}, B::none, "Autodoc components",
     "We build autodocs for small crews.", "The first autodoc of the frontier was assembled here."},
    {"History", "Old Harrowgate", "NRRRR", 3.0, {{{"beam", 5, 80, 80}}}, {0, 0, A}, B::none,
     "Energy and particle beam components", "We build energy and particle beam emitters.",
     "The station keeps the name of a foundry town that cast the first beam housings."},
    {"History", "Millbrook Exchange", "RRNRR", 2.0, {{{"luxury", 5, 60, 60}}}, {85, 0, 0}, B::none,
     "Trading station", "We buy and sell whatever crosses the sector.",
     "The exchange copies a market hall that traded grain for three hundred years.", 10, kFoodAtMost},
    {"History", "Castle Venn", "RRNRR", 2.0, {{{"shield", 5, 90, 90}}}, {A, A, 0}, B::none, "Shield generators",
     "We build shield generators for stations.", "A fortress that never fell gave the station its name."},
    {"History", "Greywater Institute", "RRRRR", 3.0, {{{"nanites", 5, 65, 65}}}, {0, 0, A}, B::none,
     "Nanotechnology research", "We research nanites for medicine and repair.",
     "The institute continues a school of engineering founded beside a grey river."},
    {"History", "Fort Aldric", "RRRRR", 2.0, {{{"shield", 5, 90, 90}}}, {21, 0, 0}, B::none,
     "Shield and hull plating", "We plate hulls and tune their shields.",
     "The station is named after a frontier fort that guarded a mountain pass.", 13, kFoodAtMost},
    {"History", "Saltmarsh Guild", "RRRRR", 2.0, {{{"luxury", 5, 60, 70}}}, {0, 0, A}, B::none, "Luxury goods", "",
     "A guild of salt traders founded the station to keep its old monopoly alive in space."},
    // ---- Pop Sci Fi ---------------------------------------------------------------------------
    {"Pop Sci Fi", "Anderson", "NRRRR", 2.0, {{{"battery", 5, 66, 66}, {"software", 5, 115, 115}}}, {0, 0, A},
     B::none, "Battery and software engineering", "We make batteries and the software that runs them.",
     "Named after a programmer of an old film who learned to bend the rules of his world."},
    {"Pop Sci Fi", "Archer", "RYRRY", 0, {{{"shield", 5, 90, 90}}}, {0, 0, A}, B::mineral,
     "Shield and Armor Research", "We research shields and armour.", "Named after a starship captain of a story."},
    {"Pop Sci Fi", "Barclay", "RRNRR", 0, {{{"communication", 5, 58, 58}}}, {0, 0, 0}, B::mineral,
     "Communication components", "We make communication gear.", "Named after an engineer of a story."},
    {"Pop Sci Fi", "Calvin", "NRRRR", 0, {{{"robotic", 5, 90, 90}}}, {35, 0, A}, B::component_but_own,
     "Robotic research", "We research robots.", "Named after a robot psychologist of a story.", 13, kFoodAtMost},
    {"Pop Sci Fi", "Cavor", "RRRRR", 2.0, {{{"filament", 5, 42, 42}}}, {0, 0, 0}, B::none,
     "Advanced Material components", "We make advanced materials.", "Named after an inventor of a story."},
    {"Pop Sci Fi", "Cyrus", "RRRRR", 3.0, {{{"impulse", 5, 124, 124}}}, {0, 0, 78}, B::none,
     "Impulse engine components", "We make impulse engines.", "Named after an engineer of a novel."},
    {"Pop Sci Fi", "Deckard", "RRRRR", 2.0, {{{"android", 5, 73, 73}}}, {0, 0, A}, B::none, "Android components",
     "We make android parts.", "Named after a hunter of androids in a film."},
    {"Pop Sci Fi", "Erickson", "RRRRR", 0, {{{"transporter", 5, 63, 63}}}, {0, 0, A}, B::none,
     "Transporter components", "We make transporter parts.", "Named after the inventor of a transporter in a story."},
    {"Pop Sci Fi", "Jabba", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Commerce and gambling",
     "Whatever you want, we have it, for a price.", ""},
    {"Pop Sci Fi", "Komov", "RRYNR", 2.0, {{{"filament", 5, 46, 46}}}, {0, 0, 0}, B::none, "Xenopsychology training",
     "We teach species to understand each other.", "Named after a xenopsychologist of a novel."},
    {"Pop Sci Fi", "Lando", "YYYNN", 0, {{{"shield", 5, 90, 90}}}, {0, 0, 0}, B::none, "Casino and Gambling", "", ""},
    {"Pop Sci Fi", "Muddville", "RRRRR", 0, {{{"luxury", 5, 60, 60}}}, {A, A, 0}, B::none, "Trading station",
     "We trade in everything.", "Founded by a salesman of a story."},
    {"Pop Sci Fi", "Nexus-6", "RNRRR", 3.0, {{{"android", 5, 93, 93}}}, {0, A, 0}, B::mineral_and_other_component,
     "Android components", "We build androids.", "Named after an android model of a film."},
    {"Pop Sci Fi", "O'Brien", "RRRRR", 3.0, {{{"transporter", 5, 76, 76}}}, {13, A, 43}, B::none,
     "Transporter components", "We keep transporters working.", "Named after a transporter chief of a series."},
    {"Pop Sci Fi", "Organa", "RRRRR", 2.0, {{{"luxury", 5, 95, 95}}}, {0, 0, 0}, B::none, "Diplomatic training",
     "We train diplomats.", "Named after a royal family of a film."},
    {"Pop Sci Fi", "Owen", "YNRRR", 3.0, {{{"lifter", 5, 61, 61}}}, {0, 0, A}, B::none, "Load lifters and components",
     "We make load lifters.", "Named after a farmer of a film."},
    {"Pop Sci Fi", "Ripley", "NYRRR", 3.0, {{{"lifter", 5, 82, 82}}}, {0, 0, 47}, B::none,
     "Load lifters and components", "We make lifter parts.", "Named after a crew member of a film."},
    {"Pop Sci Fi", "Skandar", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none,
     "Routine maintenance and entertainment", "We fix ships and amuse their crews.",
     "Named after a spaceport of a story."},
    {"Pop Sci Fi", "Soong", "RRRRR", 3.0, {{{"android", 5, 73, 73}}}, {0, 0, A}, B::none, "Android components",
     "We build android parts.", "Named after an android maker of a series."},
    {"Pop Sci Fi", "Starnet", "RRRRR", 3.0, {{{"software", 5, 140, 140}}}, {0, 0, 0}, B::none,
     "Automated weapons systems", "We write the software of automated weapons.",
     "Named after a defence network of a film."},
    {"Pop Sci Fi", "Tiberius", "RRRRR", 0, {{{"food", 5, 1, 1}}}, {0, 0, 0}, B::none, "Logistics coordination",
     "We plan the logistics of the area.", "Named after a starship captain of a series."},
    {"Pop Sci Fi", "Tokra", "RRRRR", 3.0, {{{"filament", 5, 42, 42}}}, {0, 0, 0}, B::none,
     "Advanced material components", "We make advanced materials.", "Named after a people of a series."},
    {"Pop Sci Fi", "Utopia Planitia", "RRRYR", 0, {{{"warp", 5, 167, 167}}}, {0, 0, 0}, B::none,
     "Ship building and maintenance facility", "We build and maintain ships.", ""},
    {"Pop Sci Fi", "Vaiken", "RRRRR", 0, {{{"food", 10, 1, 1}, {"medicine", 5, 5, 5}, {"impulse", 5, 65, 97}}},
     {0, 0, 0}, B::none, "Ship building and maintenance facility", "", ""},
    {"Pop Sci Fi", "Zefram", "RRRRR", 3.0, {{{"warp", 5, 140, 140}}}, {0, 0, A}, B::none, "Warp engine components",
     "We make warp engine parts.", "Named after the inventor of the warp drive in a series."},
    // ---- Spec Sci Fi --------------------------------------------------------------------------
    {"Spec Sci Fi", "Alcaleica", "RRRRR", 0, {{{"optic", 5, 66, 66}}}, {0, 0, 0}, B::mineral, "Optical Components",
     "We make optic components.", "The station carries on the work of merged lens makers."},
    {"Spec Sci Fi", "Bethesda", "RRRRR", 3.0, {{{"autodoc", 5, 36, 36}, {"medicine", 5, 5, 5}, {"food", 0, 1, 1}}},
     {0, 0, 0}, B::none, "Medical research", "We research and treat exotic conditions.",
     "The station carries on the work of a great medical research centre."},
    {"Spec Sci Fi", "Hollin", "RRRRR", 0, {{{"tractor", 5, 90, 90}, {"repulsor", 5, 85, 95}}}, {0, 0, A}, B::none,
     "Repulsor and Tractor Beam Components", "We make repulsors and tractor beams.",
     "The station carries on the work of a maker of lifting gear."},
    {"Spec Sci Fi", "Evondos", "RYRRR", 3.0, {{{"autodoc", 5, 56, 56}}}, {0, 0, 41}, B::none, "Autodoc components",
     "We make autodoc parts.", "The station carries on the work of a maker of home care robots."},
    {"Spec Sci Fi", "Quellan", "RRYRR", 3.0, {{{"software", 5, 115, 115}, {"nanites", 5, 79, 79}}}, {0, 0, A},
     B::none, "Nanotechnology research", "We research nanites.", "The station carries on a nanotechnology pioneer's work."},
    {"Spec Sci Fi", "Tolvery", "RRRRR", 0, {{{"autodoc", 5, 128, 128}, {"food", 5, 1, 1}, {"medicine", 5, 5, 5}}},
     {0, 0, 0}, B::none, "Medical Research", "We research diseases.", "The station carries on a physician's work."},
    {"Spec Sci Fi", "Olympus", "RRRRR", 3.0, {{{"optic", 5, 66, 66}}}, {0, 0, 0}, B::none, "Optical components",
     "We make cameras and lenses.", "The station carries on the work of a camera maker."},
    {"Spec Sci Fi", "Panduit", "RRRRR", 3.0, {{{"optic", 5, 79, 79}}}, {0, 0, A}, B::none, "Optic components",
     "We make optical cabling.", "The station carries on the work of a cable maker."},
    {"Spec Sci Fi", "Shree", "RRRRR", 3.0, {{{"tractor", 5, 90, 90}, {"repulsor", 5, 85, 95}}}, {0, 0, A}, B::none,
     "Repulsor and tractor beam components", "We make tractor and repulsor beams.",
     "The station carries on the work of a maker of magnetic lifts."},
    {"Spec Sci Fi", "Vactel", "RRRRR", 0, {{{"circuit", 5, 50, 50}}}, {0, 0, 0}, B::none,
     "Shielded Circuitry Fabrication", "We make shielded circuits.", "The station carries on a chip maker's work."},
    {"Spec Sci Fi", "Veloquan", "RRRRR", 3.0, {{{"sensor", 5, 68, 68}}}, {0, 0, 0}, B::none, "Sensor components",
     "We make sensors.", "The station carries on the work of merged sensor makers."},
    {"Spec Sci Fi", "Hallorin", "RRRRR", 3.0, {}, {0, 0, 0}, B::none, "Biotechnology research",
     "We research living machines.", "The station carries on the work of a biotechnology firm."},
    // ---- Generic ------------------------------------------------------------------------------
    {"Generic", "California", "RRRRR", 0, {{{"gold", 5, 90, 90}, {"dilithium", 2, 25, 25}}}, {0, 0, 0}, B::none,
     "Mining station", "", ""},
    {"Generic", "Impala", "RRRRR", 3.0, {{{"luxury", 5, 70, 70}}}, {A, 0, A}, B::component, "Mining",
     "We mine and refine ore.", ""},
    {"Generic", "Krak", "RYRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {50, A, 50}, B::component, "Mining station", "", ""},
    {"Generic", "Krik", "RRRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {A, A, 50}, B::none, "Mining station", "", ""},
    {"Generic", "Kruk", "RRRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {50, 50, A}, B::component, "Mining station", "", ""},
    {"Generic", "Maverick", "RRRRR", 0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Gambling and resupply",
     "We resupply ships and their crews' wallets.", ""},
    {"Generic", "Nefatha", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Commerce and recreation", "",
     ""},
    {"Generic", "Okun", "RRNRR", 3.0, {}, {0, 0, 0}, B::none, "Xenopsychology research", "", ""},
    {"Generic", "Outpost-15", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Mining and trade", "", ""},
    {"Generic", "Outpost-21", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Mining and gambling", "",
     ""},
    {"Generic", "Outpost-7", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Resupply", "", ""},
    {"Generic", "Outpost-8", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "", "", ""},
    {"Generic", "Outpost-33", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Resupply", "", ""},
    {"Generic", "Sorvelle", "RRNRR", 2.0, {}, {0, 0, 0}, B::none, "Textiles and fashion", "", ""},
    {"Generic", "Research-11", "RRRRR", 2.0, {{{"medicine", 5, 30, 80}}}, {0, 0, 0}, B::none,
     "Stress Psychology Research", "", ""},
    {"Generic", "Research-19", "RRRRR", 2.0, {}, {0, 0, 0}, B::none, "Low gravity research", "", ""},
    {"Generic", "Rubis", "RRRRR", 3.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Resupply",
     "We keep ships supplied.", ""},
    {"Generic", "Science-2", "RRRRR", 0, {{{"circuit", 5, 30, 80}}}, {0, 0, 0}, B::none, "Research Lab and Observatory",
     "", ""},
    {"Generic", "Science-4", "RRRRR", 2.0, {{{"medicine", 5, 30, 80}, {"autodoc", 5, 30, 80}}}, {0, 0, 0}, B::none,
     "Biotech research", "", ""},
    {"Generic", "Science-7", "RRRRR", 0, {{{"food", 2, 1, 1}}}, {0, 0, 0}, B::none, "Observatory", "", ""},
    {"Generic", "Spot", "RRRRR", 3.0, {}, {0, 0, 0}, B::none, "Observatory", "", ""},
    {"Generic", "Valero", "RRRRR", 2.0, {{{"luxury", 5, 30, 80}}}, {0, 0, 0}, B::none, "Resupply", "", ""},
};
static_assert(std::size(kRows) == 78);

}  // namespace

void Shoreline::populateStationPool() {
  station_pool.emplace();
  const PoolRecordDef def{.difficulty = difficulty,
                          .mineral = [this](std::optional<std::string_view> exclude) { return randomMineral(exclude); },
                          .component = [this](std::optional<std::string_view> exclude) {
                            return randomComponent(exclude);
                          },
                          .jump_supply_drop = true};
  for (const PoolRow& row : kRows) {
    CommsData data = poolRecord(*this, row, def);
    if (row.name == "Lando") {
      data.weapon_cost["Homing"] = scriptIrandom(2, 5);
      data.weapon_cost["HVLI"] = 2;
      data.weapon_cost["Mine"] = scriptIrandom(2, 5);
    }
    (*station_pool)[std::string(row.group)][std::string(row.name)] = std::move(data);
  }
  for (const std::string_view name : sinisterPoolNames()) (*station_pool)["Sinister"][std::string(name)] = emptyPoolRecord();
  station_priority = {"Science", "Pop Sci Fi", "Spec Sci Fi", "History", "Generic"};
  for (const auto& [group, records] : *station_pool) {
    if (group == "Sinister" || std::ranges::find(station_priority, group) != station_priority.end()) continue;
    station_priority.push_back(group);
  }
}

}  // namespace tarnholm
