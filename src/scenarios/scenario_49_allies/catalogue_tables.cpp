// The catalogue's members in their lists: the 45 product stations, 5 fixed ones, 4 asteroid-field
// and 3 asteroid-arc mining stations, 13 with a choice of three goods, 7 with one row, and the 12
// stations of the enemies.
#include "scenarios/scenario_49_allies/catalogue.h"

namespace tarnholm::territories {

namespace {

constexpr double A = kAlways;
constexpr GoodRow food(int low, int high) { return {"food", low, high, 1}; }
constexpr GoodRow medicine{"medicine", 5, 5, 5};
constexpr GoodRow sells(std::string_view good, int quantity, int price) { return {good, quantity, quantity, price}; }

constexpr CatalogueStation kProductStations[] = {
    {.name = "Anderson", .pattern = Pattern::product, .description = "Battery and software engineering",
     .rows = {sells("battery", 5, 65), sells("software", 5, 115)}, .every = {.luxury = A},
     .general = "We provide high quality high capacity batteries and specialized software for all shipboard systems",
     .history = "The station is named after Ilvi Anderson, who designed the first battery that held a charge "
                "through a full jump cycle"},
    {.name = "Archer", .pattern = Pattern::product, .description = "Shield and Armor Research",
     .rows = {sells("shield", 5, 90)}, .every = {.luxury = A}, .human_only = {.medicine = A},
     .other_only = {.medicine = A},
     .general = "The finest shield and armor manufacturer in the quadrant",
     .history = "We named this station for Teodor Archer, the pilot whose crippled ship came home on shields alone "
                "and started a generation of research"},
    {.name = "Barclay", .pattern = Pattern::product, .description = "Communication components",
     .rows = {sells("communication", 5, 58)}, .human_only = {.medicine = A}, .other_only = {.medicine = A},
     .general = "We provide a range of communications equipment and software for use aboard ships",
     .history = "The station bears the name of Mira Barclay, a signals officer who kept a convoy talking through "
                "a week of jamming"},
    {.name = "Brasseth", .pattern = Pattern::product, .description = "Energy Beam Components",
     .rows = {sells("beam", 5, 80)}, .every = {.luxury = A}, .human_only = {.medicine = A},
     .other_only = {.food = A, .medicine = A},
     .general = "We research and manufacture energy beam components and systems",
     .history = "The station takes its name from Oren Brasseth, who first focused a beam tight enough to cut hull "
                "plate at ten units"},
    {.name = "Brightmere", .pattern = Pattern::product, .description = "Optical components",
     .rows = {sells("optic", 5, 66)}, .human_only = {.medicine = A}, .other_only = {.food = A, .medicine = A},
     .general = "We fabricate optical lenses and related equipment as well as fiber optic cabling and components",
     .history = "Brightmere Lensworks built this station to move its grinding halls out of a planet's gravity, "
                "where lenses come out truer"},
    {.name = "California", .pattern = Pattern::product, .description = "Mining station",
     .rows = {sells("gold", 5, 25), sells("dilithium", 2, 25)}},
    {.name = "Calvin", .pattern = Pattern::product, .description = "Robotic research",
     .rows = {sells("robotic", 5, 87)}, .every = {.luxury = A}, .other_only = {.food = 8},
     .general = "We research and provide robotic systems and components",
     .history = "This station is named after Sela Calvin, who ran the robotics workshop of the first colony "
                "ships"},
    {.name = "Caradel", .pattern = Pattern::product, .description = "Autodoc components",
     .rows = {sells("autodoc", 5, 56)}, .every = {.luxury = 41}, .human_only = {.medicine = A},
     .other_only = {.medicine = A},
     .general = "We provide components for automated medical machinery",
     .history = "Caradel Medical grew from a field hospital supplier into the maker of half the autodocs in "
                "service, and this station was its first orbital plant"},
    {.name = "Cavor", .pattern = Pattern::product, .description = "Advanced Material components",
     .rows = {sells("filament", 5, 42)}, .split = true,
     .general = "We fabricate several different kinds of materials critical to ship construction and repair",
     .history = "The station is named for Aurel Cavor, a shipping clerk who pooled his savings with three "
                "friends to found the works"},
    {.name = "Chatuchak", .pattern = Pattern::product, .description = "Trading station",
     .rows = {sells("luxury", 5, 60)},
     .general = "Only the largest market and trading location in twenty sectors. You can find your heart's desire "
                "here",
     .history = "Modeled after a sprawling weekend market of old Earth, where thousands of stalls sold everything "
                "from plants to antiques"},
    {.name = "Cyrus", .pattern = Pattern::product, .description = "Impulse engine components",
     .rows = {sells("impulse", 5, 124)}, .every = {.luxury = 78}, .human_only = {.medicine = 34},
     .other_only = {.food = 13, .medicine = 34},
     .general = "We supply high quality impulse engines and parts for use aboard ships",
     .history = "This station was named after Dane Cyrus, the engineer whose impulse manifold design is still the "
                "standard for light cruisers"},
    {.name = "Danrick", .pattern = Pattern::product, .description = "Autodoc components",
     .rows = {sells("autodoc", 5, 76)}, .every = {.luxury = A}, .other_only = {.food = A},
     .general = "We build and repair autodoc components for ships and stations",
     .history = "Named for Hale Danrick, a ship's surgeon who rebuilt a broken autodoc from spare parts in the "
                "middle of a battle"},
    {.name = "Deckard", .pattern = Pattern::product, .description = "Android components",
     .rows = {sells("android", 5, 73)}, .every = {.luxury = A}, .other_only = {.food = A},
     .general = "Supplier of android components, programming and service",
     .history = "The station honors Rune Deckard, the first inspector of the android safety board"},
    {.name = "Erickson", .pattern = Pattern::product, .description = "Transporter components",
     .rows = {sells("transporter", 5, 63)}, .every = {.luxury = A}, .human_only = {.medicine = A},
     .other_only = {.food = A, .medicine = A},
     .general = "We provide transporters used aboard ships as well as the components for repair and maintenance",
     .history = "Named after Karin Erickson, who ran the station's first transporter plant for thirty years"},
    {.name = "Fennick", .pattern = Pattern::product, .description = "Repulsor and Tractor Beam Components",
     .rows = {sells("tractor", 5, 90), sells("repulsor", 5, 95)}, .every = {.luxury = A},
     .human_only = {.medicine = A}, .other_only = {.food = A, .medicine = A},
     .general = "We can meet all your pushing and pulling needs with specialized equipment custom made",
     .history = "The station is named after Bram Fennick, a salvage captain who towed a derelict freighter home "
                "with a tractor beam he built himself"},
    {.name = "Ferrowyn", .pattern = Pattern::product, .description = "Shielded circuitry fabrication",
     .rows = {sells("circuit", 5, 50)}, .every = {.luxury = 82}, .human_only = {.medicine = 27},
     .other_only = {.food = 16, .medicine = 27},
     .general = "We specialize in circuitry shielded from external hacking suitable for ship systems",
     .history = "Named after Lisbet Ferrowyn, who proved that a circuit could be shielded against intrusion without "
                "losing speed"},
    {.name = "Glenvar", .pattern = Pattern::product, .description = "Shield components and research",
     .rows = {sells("shield", 5, 90)}, .every = {.medicine = A, .luxury = 43},
     .general = "We research and fabricate components for ship shield systems",
     .history = "The station was modeled on a mountain research institute whose scientists once studied the "
                "auroras of their home world"},
    {.name = "Haulwind", .pattern = Pattern::product, .description = "Repulsor and tractor beam components",
     .rows = {sells("tractor", 5, 90), sells("repulsor", 5, 95)}, .every = {.luxury = A},
     .human_only = {.medicine = A}, .other_only = {.food = A, .medicine = A},
     .general = "We make ship systems designed to push or pull other objects around in space",
     .history = "Haulwind Freight built this station to make the tractor gear for its own tugs, and soon sold more "
                "gear than it hauled cargo"},
    {.name = "Kelbrun", .pattern = Pattern::product, .description = "Impulse engine components",
     .rows = {sells("impulse", 5, 100)}, .every = {.luxury = A}, .human_only = {.medicine = A},
     .other_only = {.medicine = A},
     .general = "We manufacture impulse engines and their components",
     .history = "The station is named after Jory Kelbrun, a test pilot who flew every engine this station built "
                "in its first ten years"},
    {.name = "Komov", .pattern = Pattern::product, .description = "Xenopsychology training",
     .rows = {sells("filament", 5, 46)}, .human_only = {.medicine = 44}, .other_only = {.food = 24, .medicine = 44},
     .general = "We provide classes and simulation to help train diverse species in how to relate to each other",
     .history = "Named after Tamsin Komov, a linguist who spent twenty years living among the Devudored to learn "
                "how they think"},
    {.name = "Lenticor", .pattern = Pattern::product, .description = "Optical Components",
     .rows = {sells("optic", 5, 66)}, .human_only = {.medicine = A}, .other_only = {.food = A, .medicine = A},
     .general = "We make and supply optic components for various station and ship systems",
     .history = "Lenticor started as a maker of telescope mirrors and moved its works into orbit when its orders "
                "outgrew the planet"},
    {.name = "Lumeric", .pattern = Pattern::product, .description = "Optic components",
     .rows = {sells("optic", 5, 79)}, .every = {.luxury = A}, .human_only = {.medicine = 33},
     .other_only = {.food = 27, .medicine = 33},
     .general = "We provide optic components for various ship systems",
     .history = "Lumeric Optics, a family firm of glass makers, built this station when its fourth generation "
                "took the business to space"},
    {.name = "Madison", .pattern = Pattern::product, .description = "Zero gravity sports and entertainment",
     .rows = {sells("luxury", 5, 70)}, .human_only = {.medicine = A}, .other_only = {.medicine = A},
     .general = "Come take in a game or two or perhaps see a show",
     .history = "Modeled on a famous arena of old Earth where crowds gathered for games, fights and concerts"},
    {.name = "Marnoch", .pattern = Pattern::product, .description = "Warp drive components",
     .rows = {sells("warp", 5, 130)}, .every = {.luxury = 62}, .human_only = {.medicine = 53},
     .other_only = {.food = 14, .medicine = 53},
     .general = "We provide warp drive engines and components",
     .history = "The station bears the name of Evander Marnoch, whose field equations made stable warp bubbles "
                "cheap enough for merchant ships"},
    {.name = "Muddville", .pattern = Pattern::product, .description = "Trading station",
     .rows = {sells("luxury", 10, 60)},
     .general = "Come to Muddville for all your trade and commerce needs and desires",
     .history = "Named after the muddy river town where its founders were born and first traded"},
    {.name = "Nexus-6", .pattern = Pattern::product, .description = "Android components",
     .rows = {sells("android", 5, 93)}, .human_only = {.medicine = A}, .other_only = {.medicine = A},
     .general = "We build androids and android components",
     .history = "The station is named after the sixth node of the old relay network, which stood on this spot"},
    {.name = "O'Brien", .pattern = Pattern::product, .description = "Transporter components",
     .rows = {sells("transporter", 5, 76)}, .every = {.luxury = 43}, .human_only = {.medicine = 34},
     .other_only = {.food = 13, .medicine = A},
     .general = "We research and fabricate high quality transporters and transporter components for use aboard "
                "ships",
     .history = "Named after Niall O'Brien, who kept the sector's relief transporters running through a long winter "
                "of shortages"},
    {.name = "Ombrel", .pattern = Pattern::product, .description = "Energy and particle beam components",
     .rows = {sells("beam", 5, 80)}, .every = {.luxury = A}, .human_only = {.medicine = A}, .other_only = {.food = A},
     .general = "We fabricate general and specialized components for ship beam systems",
     .history = "The station is named after Petra Ombrel, who built the first particle beam that could be tuned in "
                "the middle of a fight"},
    {.name = "Owen", .pattern = Pattern::product, .description = "Load lifters and components",
     .rows = {sells("lifter", 5, 61)}, .every = {.luxury = A}, .other_only = {.food = A},
     .general = "We provide load lifters and components for various ship systems",
     .history = "Named after Gareth Owen, a dock foreman who designed the lifters when his crew got tired of "
                "carrying crates by hand"},
    {.name = "Pendrel", .pattern = Pattern::product, .description = "Sensor components",
     .rows = {sells("sensor", 5, 72)}, .every = {.luxury = A},
     .general = "We research and construct components for the most powerful and accurate sensors used aboard ships "
                "along with the software to make them easy to use",
     .history = "The station is named after Anika Pendrel, an astronomer who first picked a cloaked ship out of "
                "the background noise"},
    {.name = "Quellan", .pattern = Pattern::product, .description = "Nanotechnology research",
     .rows = {sells("nanites", 5, 79), sells("software", 5, 115)}, .every = {.luxury = A}, .other_only = {.food = A},
     .general = "We provide nanites and software for a variety of ship-board systems",
     .history = "This station honors Mato Quellan, who taught nanites to repair hull breaches without eating the "
                "hull around them"},
    {.name = "Ripley", .pattern = Pattern::product, .description = "Load lifters and components",
     .rows = {sells("lifter", 5, 82)}, .every = {.luxury = 47}, .human_only = {.medicine = A},
     .other_only = {.food = 17, .medicine = A},
     .general = "We provide load lifters and components",
     .history = "Named after Tova Ripley, a cargo hauler who founded the station's lifter works after she retired"},
    {.name = "Soong", .pattern = Pattern::product, .description = "Android components",
     .rows = {sells("android", 5, 73)}, .every = {.luxury = A}, .other_only = {.food = A},
     .general = "We create androids and android components",
     .history = "The station is named after Lian Soong, who taught android design at the naval academy for forty "
                "years"},
    {.name = "Sorvane", .pattern = Pattern::product, .description = "Energy beam components",
     .rows = {sells("beam", 5, 70)}, .human_only = {.medicine = A}, .other_only = {.medicine = A},
     .general = "We research, design and fabricate components for ship beam systems",
     .history = "Named after Eskil Sorvane, a gunnery officer who wrote the manual that every beam crew still "
                "trains with"},
    {.name = "Tavrin", .pattern = Pattern::product, .description = "Exobiology research",
     .rows = {sells("optic", 10, 60)},
     .general = "We study recently discovered life forms not native to this sector",
     .history = "The station is named after Ilka Tavrin, who catalogued more than four hundred species of space "
                "dwelling plankton"},
    {.name = "Tesquith", .pattern = Pattern::product, .description = "Warp and Impulse engine manufacturing",
     .rows = {sells("repulsor", 5, 62)},
     .general = "We manufacture warp, impulse and jump engines for the Diver Uvud navy",
     .history = "Named after Corin Tesquith, the shipwright who first put warp and impulse drives in one hull"},
    {.name = "Tokra", .pattern = Pattern::product, .description = "Advanced material components",
     .rows = {sells("filament", 5, 42)}, .split = true,
     .general = "We create multiple types of advanced material components. Our most popular products are our "
                "filaments",
     .history = "The station is named after the Tokra nebula, whose dust gave the first filament its strength"},
    {.name = "Doruza", .pattern = Pattern::product, .description = "Shield and armor components and research",
     .rows = {sells("shield", 5, 90)}, .every = {.luxury = A}, .human_only = {.medicine = 25},
     .other_only = {.medicine = 25},
     .general = "We research and manufacture shield and armor components",
     .history = "Named after Vesna Doruza, who layered armor and shields so well that her ships came back from "
                "fights nobody expected them to survive"},
    {.name = "Utopia Planitia", .pattern = Pattern::product, .description = "Ship building and maintenance facility",
     .rows = {sells("warp", 5, 167)}, .general = "We work on all aspects of naval ship building and maintenance. Many "
                                                 "of the naval models are researched, designed and built right here "
                                                 "on this station"},
    {.name = "Vactel", .pattern = Pattern::product, .description = "Shielded Circuitry Fabrication",
     .rows = {sells("circuit", 5, 50)},
     .general = "We specialize in circuitry shielded from external hacking suitable for ship systems",
     .history = "Vactel began as a maker of vacuum tubes for deep space probes and kept the name when its "
                "circuits shrank"},
    {.name = "Varnic", .pattern = Pattern::product, .description = "Nanite supplier",
     .rows = {sells("nanites", 5, 48)}, .every = {.luxury = 63}, .human_only = {.medicine = 44},
     .other_only = {.food = 24, .medicine = 44},
     .general = "We provide nanites for various ship systems",
     .history = "The station is named after Orla Varnic, who bred the first swarm of nanites that could be called "
                "back"},
    {.name = "Velmora", .pattern = Pattern::product, .description = "Training and Coordination",
     .rows = {sells("tractor", 5, 48)},
     .general = "We train naval cadets in routine and specialized functions aboard space vessels and coordinate "
                "naval activity throughout the sector",
     .history = "Named after Admiral Jonna Velmora, who founded the academy after losing a fleet to poor "
                "coordination"},
    {.name = "Veloquan", .pattern = Pattern::product, .description = "Sensor components",
     .rows = {sells("sensor", 5, 68)}, .human_only = {.medicine = A}, .other_only = {.food = A, .medicine = A},
     .general = "We research and construct components for the most powerful and accurate sensors used aboard ships "
                "along with the software to make them easy to use",
     .history = "Veloquan Instruments made weather sensors for farm worlds until a navy contract brought it into "
                "orbit"},
    {.name = "Wistmoor", .pattern = Pattern::product, .description = "Observatory and stellar mapping",
     .rows = {sells("nanites", 5, 65)},
     .general = "We study the cosmos and map stellar phenomena. We also track moving asteroids. Look out! Just "
                "kidding"},
    {.name = "Zefram", .pattern = Pattern::product, .description = "Warp engine components",
     .rows = {sells("warp", 5, 140)}, .every = {.luxury = A}, .human_only = {.medicine = 27},
     .other_only = {.food = 16, .medicine = 27},
     .general = "We specialize in the esoteric components necessary to make warp drives function properly",
     .history = "Named after Zefram Oduya, who ran the sector's first warp test range from this orbit"},
};
static_assert(std::size(kProductStations) == 45);

constexpr CatalogueStation kFixedStations[] = {
    {.name = "Bethesda", .pattern = Pattern::fixed, .description = "Medical research",
     .rows = {food(5, 10), medicine, sells("autodoc", 5, 36)},
     .general = "We research and treat exotic medical conditions",
     .history = "The station is modeled after a great medical research campus of old Earth, where new treatments "
                "were tried for the first time"},
    {.name = "Organa", .pattern = Pattern::fixed, .description = "Diplomatic training", .rows = {sells("luxury", 5, 96)},
     .general = "The premier academy for leadership and diplomacy training in the region",
     .history = "Established by the royal family so critical during the political upheaval era"},
    {.name = "Science-7", .pattern = Pattern::fixed, .description = "Observatory", .rows = {food(2, 2)}},
    {.name = "Tiberius", .pattern = Pattern::fixed, .description = "Logistics coordination", .rows = {food(5, 5)},
     .general = "We support the stations and ships in the area with planning and communication services",
     .history = "Named after Tiber Aldane, a quartermaster who kept a besieged colony fed for a whole year"},
    {.name = "Tolvery", .pattern = Pattern::fixed, .description = "Medical Research",
     .rows = {food(5, 5), medicine, sells("autodoc", 5, 128)},
     .general = "We research and treat exotic medical conditions",
     .history = "The station is named after Rhea Tolvery, a doctor who cured the blue fever with a treatment "
                "nobody else would try"},
};

constexpr CatalogueStation kFieldMiningStations[] = {
    {.name = "Grasberg", .pattern = Pattern::field_mining, .description = "Mining", .other_only = {.food = A},
     .general = "We mine nearby asteroids for precious minerals and process them for sale",
     .history = "This station's name is inspired by a vast open pit mine of old Earth, one of the largest gold "
                "mines ever dug"},
    {.name = "Impala", .pattern = Pattern::field_mining, .description = "Mining",
     .every = {.food = A, .luxury = A},
     .general = "We mine nearby asteroids for precious minerals"},
    {.name = "Outpost-15", .pattern = Pattern::field_mining, .description = "Mining and trade", .every = {.food = A}},
    {.name = "Outpost-21", .pattern = Pattern::field_mining, .description = "Mining and gambling",
     .every = {.luxury = A}, .human_only = {.medicine = 50}, .other_only = {.food = A, .medicine = 50}},
};

constexpr ArcRanges kNearArcs{10000, 60000, 10000, 60000, 4000, 7000, 30, 70, 40, 80};
constexpr CatalogueStation kKrak{.name = "Krak", .pattern = Pattern::arc_mining, .description = "Mining station",
                                 .every = {.food = 50, .medicine = A, .luxury = 50}, .arc = kNearArcs};
constexpr CatalogueStation kKruk{.name = "Kruk", .pattern = Pattern::arc_mining, .description = "Mining station",
                                 .every = {.food = 50, .medicine = 50, .luxury = A}, .arc = kNearArcs};
constexpr CatalogueStation kKrik{.name = "Krik", .pattern = Pattern::arc_mining, .description = "Mining station",
                                 .every = {.food = A, .medicine = A, .luxury = 50},
                                 .arc = {30000, 80000, 20000, 60000, 5000, 8000, 40, 90, 30, 60}};

constexpr CatalogueStation kChoiceStations[] = {
    {.name = "Jabba", .pattern = Pattern::choice, .description = "Commerce and gambling",
     .general = "Come play some games and shop. House take does not exceed 4 percent",
     .choices = {{{"luxury", 68, 81}, {"gold", 61, 77}, {"platinum", 65, 79}}}},
    {.name = "Lando", .pattern = Pattern::choice, .description = "Casino and Gambling",
     .choices = {{{"luxury", 68, 81}, {"gold", 61, 77}, {"platinum", 65, 79}}}},
    {.name = "Maverick", .pattern = Pattern::choice, .description = "Gambling and resupply",
     .general = "Relax and meet some interesting players",
     .choices = {{{"luxury", 68, 81}, {"gold", 61, 77}, {"tritanium", 65, 79}}}},
    {.name = "Okun", .pattern = Pattern::choice, .description = "Xenopsychology research",
     .choices = {{{"optic", 52, 65}, {"filament", 55, 67}, {"lifter", 48, 69}}}},
    {.name = "Outpost-8", .pattern = Pattern::choice,
     .choices = {{{"impulse", 69, 75}, {"tractor", 55, 67}, {"beam", 61, 69}}}},
    {.name = "Perravel", .pattern = Pattern::choice, .description = "Biotechnology research",
     .choices = {{{"autodoc", 85, 94}, {"robotic", 62, 75}, {"android", 55, 89}}}},
    {.name = "Research-11", .pattern = Pattern::choice, .description = "Stress Psychology Research",
     .choices = {{{"warp", 85, 120}, {"repulsor", 62, 75}, {"robotic", 75, 89}}}},
    {.name = "Research-19", .pattern = Pattern::choice, .description = "Low gravity research",
     .choices = {{{"transporter", 85, 94}, {"sensor", 62, 75}, {"communication", 55, 89}}}},
    {.name = "Science-2", .pattern = Pattern::choice, .description = "Research Lab and Observatory",
     .choices = {{{"autodoc", 85, 94}, {"android", 62, 75}, {"nanites", 55, 89}}}},
    {.name = "Science-4", .pattern = Pattern::choice, .description = "Biotech research",
     .choices = {{{"software", 85, 94}, {"circuit", 62, 75}, {"battery", 55, 89}}}},
    {.name = "Silvaune", .pattern = Pattern::choice, .description = "Textiles and fashion",
     .choices = {{{"luxury", 69, 75}, {"cobalt", 55, 67}, {"dilithium", 61, 69}}}},
    {.name = "Spot", .pattern = Pattern::choice, .description = "Observatory",
     .choices = {{{"optic", 85, 94}, {"software", 62, 75}, {"sensor", 55, 89}}}},
    {.name = "Starnet", .pattern = Pattern::choice, .description = "Automated weapons systems",
     .general = "We research and create automated weapons systems to improve ship combat capability",
     .choices = {{{"shield", 85, 94}, {"beam", 62, 75}, {"lifter", 55, 89}}}},
};

constexpr CatalogueStation kSingleRowStations[] = {
    {.name = "Nefatha", .pattern = Pattern::fixed, .description = "Commerce and recreation",
     .rows = {sells("luxury", 5, 70)}},
    {.name = "Outpost-33", .pattern = Pattern::fixed, .description = "Resupply", .rows = {sells("luxury", 5, 75)}},
    {.name = "Outpost-7", .pattern = Pattern::fixed, .description = "Resupply", .rows = {sells("luxury", 5, 80)}},
    {.name = "Rubis", .pattern = Pattern::fixed, .description = "Resupply", .rows = {sells("luxury", 5, 76)},
     .general = "Get your energy here! Grab a drink before you go!"},
    {.name = "Skandar", .pattern = Pattern::fixed, .description = "Routine maintenance and entertainment",
     .rows = {sells("luxury", 5, 87)},
     .general = "Stop by for repairs. Take in one of our shows while our crews look after your ship",
     .history = "The station is named after Skandar Vell, a stage performer who bought a broken dock and turned it "
                "into a theatre"},
    {.name = "Vaiken", .pattern = Pattern::fixed, .description = "Ship building and maintenance facility",
     .rows = {food(10, 10), medicine}},
    {.name = "Valero", .pattern = Pattern::fixed, .description = "Resupply", .rows = {sells("luxury", 5, 77)}},
};

constexpr std::string_view kEnemyNames[] = {"Aramanth",      "Empok Nor",    "Ganalda",         "Hassenstadt",
                                            "Kaldor",        "Magenta Mesra", "Mos Eisley",      "Questa Verde",
                                            "R'lyeh",        "Scarlet Citadel", "Stahlstadt",    "Ticonderoga"};

struct EnemyStations {
  std::array<CatalogueStation, 12> members{};
  constexpr EnemyStations() {
    for (std::size_t i = 0; i < members.size(); ++i) {
      members[i].name = kEnemyNames[i];
      members[i].pattern = Pattern::enemy;
      members[i].enemy_comms = kEnemyNames[i] == "Scarlet Citadel";
    }
  }
};
constexpr EnemyStations kEnemyStations{};

template <class Table>
void addAll(std::vector<const CatalogueStation*>& list, const Table& table) {
  for (const CatalogueStation& member : table) list.push_back(&member);
}

}  // namespace

std::vector<const CatalogueStation*> placeStationMembers() {
  std::vector<const CatalogueStation*> list;
  addAll(list, kProductStations);
  addAll(list, kFixedStations);
  addAll(list, kFieldMiningStations);
  list.push_back(&kKrak);
  list.push_back(&kKruk);
  return list;
}

std::vector<const CatalogueStation*> placeGenericStationMembers() {
  std::vector<const CatalogueStation*> list;
  addAll(list, kChoiceStations);
  addAll(list, kSingleRowStations);
  list.push_back(&kKrik);
  return list;
}

std::vector<const CatalogueStation*> placeEnemyStationMembers() {
  std::vector<const CatalogueStation*> list;
  addAll(list, kEnemyStations.members);
  return list;
}

}  // namespace tarnholm::territories
