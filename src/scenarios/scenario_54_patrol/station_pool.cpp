// The mission's own catalogue of named stations: each row's comms terms, rolled once at start.
#include <array>
#include <string_view>

#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

/// What a row buys: nothing, a random mineral, a random component, a component other than its own
/// first good, or a mineral and a component other than its own first good.
enum class Buy { none, mineral, component, component_but_own, mineral_and_other_component };

/// A good for sale: a quantity of 0 is rolled from 5 to 10; the cost is drawn from `cost_lo` to
/// `cost_hi` (fixed when they are equal).
struct PoolGood {
  std::string_view name;
  int quantity = 5;
  int cost_lo = 0;
  int cost_hi = 0;
};

/// A trade flag that is always true; 0 is never, any other N a roll below N.
constexpr int kAlways = 101;

struct PoolRow {
  std::string_view group;
  std::string_view name;
  /// Homing, HVLI, Mine, Nuke, EMP: 'R' the standard roll, 'Y' always, 'N' never.
  std::string_view weapons;
  /// The neutral price factor; 0 for a row without multipliers.
  double neutral = 0;
  std::array<PoolGood, 3> goods{};
  /// Food, medicine, luxury.
  std::array<int, 3> trade{};
  Buy buy = Buy::none;
  std::string_view description;
  std::string_view general;
  std::string_view history;
  /// The top of the standard roll.
  double roll_top = 13;
};

constexpr std::array<std::string_view, 5> kMissiles{"Homing", "HVLI", "Mine", "Nuke", "EMP"};
/// The standard roll's threshold by missile, before `difficulty` is taken off.
constexpr std::array<double, 5> kMissileThresholds{8, 9, 7, 5, 6};

constexpr PoolRow kRows[] = {
    {"Science", "Velmora", "YRYRR", 3.0, {{{"tractor", 5, 48, 48}, {"repulsor", 5, 48, 48}}}, {0, 0, 0}, Buy::none,
     "Training and Coordination",
     "We train the navy's cadets and coordinate the naval activity of this sector.",
     "The station began as a stellar observatory. Its clear view of the lanes made it a supply stop for the first "
     "patrols, and later the place where the navy teaches its cadets and plans its patrols. It keeps the name of "
     "the survey ship that first charted this part of the quadrant."},
    {"Science", "Tesquith", "RYRRY", 0, {{{"warp", 5, 77, 77}, {"impulse", 5, 62, 62}}}, {0, 0, 0}, Buy::mineral,
     "Warp and Impulse engine manufacturing",
     "We build warp, impulse and jump engines for the navy, and for independent clients under contract.",
     "The name comes from an old word for a forge. The yards once built whole ships here, but the propulsion "
     "workshops earned more than the hulls, and the station turned to engines alone."},
    {"Pop Sci Fi", "Utopia Planitia", "RRRYR", 0, {{{"warp", 5, 167, 167}}}, {0, 0, 0}, Buy::none,
     "Ship building and maintenance facility",
     "We design, build and maintain the ships of the navy. Our yards aim for ships that are fast to build, easy to "
     "repair far from home and able to take new systems as they are invented. Our maintenance bay fits upgrades "
     "to visiting ships when the research behind them reaches us, and our engineers test every change before it "
     "leaves the bay.",
     ""},
    {"Spec Sci Fi", "Bethesda", "RRRRR", 3.0, {{{"autodoc", 5, 36, 36}, {"medicine", 5, 5, 5}, {"food", 0, 1, 1}}},
     {0, 0, 0}, Buy::none, "Medical research", "We research and treat exotic medical conditions",
     "The station is named after a great medical research centre on Earth."},
    {"Generic", "Krik", "RRRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {kAlways, kAlways, 50}, Buy::none, "Mining station",
     "", ""},
    {"Generic", "Krak", "RYRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {50, kAlways, 50}, Buy::component, "Mining station",
     "", ""},
    {"Generic", "Kruk", "RRRRR", 3.0, {{{"nickel", 5, 20, 20}}}, {50, 50, kAlways}, Buy::component, "Mining station",
     "", ""},
    {"Pop Sci Fi", "Nexus-6", "RNRRR", 3.0,
     {{{"android", 5, 93, 93}}}, {0, kAlways, 0}, Buy::mineral_and_other_component,
     "Android components",
     "We build androids and their parts, maintain the models in service and recycle the worn-out ones.",
     "The station is named after a ground-breaking android model of a fictional corporation."},
    {"History", "Chatuchak", "RRNRR", 2.0, {{{"luxury", 5, 60, 60}}}, {0, 0, 0}, Buy::none, "Trading station",
     "The largest market and trading place in twenty sectors.",
     "The station was modelled on a great bazaar on Earth, and built for trade from its first bolt.", 10},
    {"Science", "Sorrendal", "RRRRR", 2.0, {{{"shield", 5, 114, 114}}}, {59, 0, kAlways}, Buy::none,
     "Shield generator manufacturing",
     "",
     "The first shield prototypes of the sector were assembled in this station's bays."},
    {"Science", "Pirevane", "RRRRR", 3.0,
     {{{"autodoc", 5, 83, 83}, {"food", 5, 30, 80}, {"medicine", 5, 20, 20}}}, {0, kAlways, 37}, Buy::mineral,
     "Autodoc maintenance",
     "We build and service the autodocs that keep crews alive.",
     "Medical staff from the frontier pooled their savings to build it."},
    {"Science", "Driscanth", "RRRRR", 2.0, {{{"nickel", 5, 107, 107}}}, {0, 0, 0}, Buy::none,
     "Nickel foundry",
     "We cast nickel parts for ships and stations.",
     ""},
    {"Science", "Ilvatra", "RRRRR", 2.0, {}, {0, kAlways, kAlways}, Buy::none,
     "Lifter fabrication",
     "We fabricate lifters for cargo handling and shuttle bays.",
     ""},
    {"Science", "Fessaline", "RRRRR", 3.0, {{{"luxury", 5, 111, 111}}}, {0, 0, 0}, Buy::none,
     "Trading post",
     "We trade whatever comes through.",
     ""},
    {"Science", "Gessamir", "RRRRR", 0, {{{"cobalt", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Cobalt processing",
     "We process cobalt for batteries and magnets.",
     ""},
    {"Science", "Brasseth", "RRRRR", 0, {{{"battery", 5, 122, 122}}}, {24, 0, 47}, Buy::mineral,
     "Battery manufacturing",
     "We store energy so you can spend it later.",
     "It began as a charging stop for shuttles between the mining stations."},
    {"Science", "Yarrowen", "RRRRY", 3.0, {{{"luxury", 5, 67, 67}}}, {0, 0, 0}, Buy::none,
     "Luxury goods",
     "We sell the finer things to those who can pay for them.",
     "A cruise liner broke down here and its passengers opened shops."},
    {"Science", "Kavrenne", "RRRRR", 3.0, {}, {0, 0, 0}, Buy::none,
     "Mineral refining",
     "We refine crystals mined in the quadrant.",
     "The refinery was built where the first rich crystal vein was found."},
    {"History", "Ysolder", "YRRRR", 2.0, {{{"tritanium", 5, 89, 89}}}, {41, 0, 0}, Buy::none,
     "Tritanium smelting",
     "We smelt tritanium for hulls and frames.",
     "The smelter's glow can be seen from three sectors away."},
    {"History", "Grasberg", "RRRRR", 2.0, {{{"platinum", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Platinum trading",
     "",
     "A merchant family has run the station for as long as anyone remembers."},
    {"History", "Abernoss", "RRRRR", 3.0, {{{"robotic", 5, 89, 89}}}, {15, kAlways, 75}, Buy::component_but_own,
     "Robotics assembly",
     "",
     "Started as a repair depot for mining robots, it grew into an assembly line."},
    {"History", "Danrick", "RRRRR", 3.0, {{{"transporter", 5, 85, 95}}}, {0, 0, 0}, Buy::none,
     "Transporter research",
     "We study matter transport and sell the parts that make it work.",
     "An accident in its first year moved half the crew two decks down; nobody was hurt."},
    {"History", "Zolvanne", "RRRRR", 3.0,
     {{{"tractor", 5, 60, 70}, {"sensor", 5, 119, 119}, {"food", 5, 62, 62}}}, {0, 0, 0}, Buy::none,
     "Tractor beam research",
     "We pull things together, and sell what pulls them.",
     "A salvage crew settled here after towing one wreck too many."},
    {"History", "Stavenhall", "RRRRR", 3.0, {{{"gold", 5, 64, 64}}}, {55, 42, kAlways}, Buy::none,
     "Gold assay office",
     "We test and trade precious metals.",
     ""},
    {"History", "Garvessa", "NRNRR", 2.0, {{{"battery", 5, 129, 129}}}, {0, 28, kAlways}, Buy::none,
     "Fuel depot",
     "",
     "A supply ship anchored here and became a station."},
    {"Pop Sci Fi", "Anderson", "RRRRR", 3.0, {{{"medicine", 5, 30, 80}, {"sensor", 5, 30, 30}}}, {0, 0, 0}, Buy::none,
     "Medical supply",
     "We supply medicine to the stations of the quadrant.",
     "Built after an outbreak left the area without doctors."},
    {"Pop Sci Fi", "Archer", "RRRRR", 3.0, {{{"software", 2, 44, 44}}}, {0, 0, 0}, Buy::none,
     "Research outpost",
     "We run experiments too risky for crowded stations.",
     "The outpost was built far from the patrol lanes on purpose."},
    {"Pop Sci Fi", "Barclay", "RRRRR", 3.0,
     {{{"circuit", 10, 78, 78}, {"nanites", 5, 131, 131}}}, {0, 0, 78}, Buy::none,
     "Circuit fabrication",
     "",
     ""},
    {"Pop Sci Fi", "Calvin", "RRRRR", 3.0, {{{"android", 5, 51, 51}}}, {0, 0, 29}, Buy::none,
     "Android components",
     "",
     "A trading post for spare parts turned into a factory over three generations."},
    {"Pop Sci Fi", "Cavor", "RRRRR", 3.0, {{{"software", 5, 58, 58}}}, {kAlways, 0, 0}, Buy::none,
     "Software development",
     "We write the software that keeps your ship's systems talking to each other.",
     ""},
    {"Pop Sci Fi", "Cyrus", "RRYRR", 3.0, {{{"food", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Agricultural research",
     "We grow food under lights and sell it to the stations nearby.",
     ""},
    {"Pop Sci Fi", "Deckard", "RRRRR", 2.0, {{{"repulsor", 5, 13, 13}}}, {56, kAlways, 0}, Buy::none,
     "Repulsor technology",
     "We push things apart, safely, most of the time.",
     "The station was moved twice by its own test equipment."},
    {"Pop Sci Fi", "Erickson", "RRRRR", 0, {{{"sensor", 5, 130, 130}}}, {0, 0, 23}, Buy::none,
     "Sensor calibration",
     "We calibrate sensors for anyone who needs to see further.",
     "Built as a listening post, it became a workshop when the listening got boring."},
    {"Pop Sci Fi", "Jabba", "NRRRR", 0, {{{"nanites", 2, 55, 55}}}, {0, 0, 0}, Buy::none,
     "Nanite research",
     "Our nanites repair what you cannot reach.",
     ""},
    {"Pop Sci Fi", "Komov", "RRRRR", 3.0, {{{"optic", 5, 80, 80}}}, {0, 0, 0}, Buy::none,
     "Optical components research",
     "",
     "Founded by a group of lens makers who wanted a quiet place to grind their mirrors."},
    {"Pop Sci Fi", "Lando", "RRRRR", 3.0, {{{"warp", 5, 26, 26}, {"food", 5, 55, 55}}}, {25, 0, kAlways}, Buy::none,
     "Warp drive components",
     "",
     "Its founders tested warp coils far from anything they could break."},
    {"Pop Sci Fi", "Muddville", "RYRRY", 0,
     {{{"nanites", 5, 94, 94}, {"optic", 5, 83, 83}}}, {kAlways, 0, kAlways}, Buy::component,
     "Xenobiology research",
     "We study the life forms of the quadrant.",
     "Named for the first living thing found in the nearby nebula."},
    {"Pop Sci Fi", "O'Brien", "RRRRR", 3.0, {{{"impulse", 5, 88, 88}}}, {kAlways, kAlways, kAlways}, Buy::none,
     "Impulse engine parts",
     "We make the parts that keep impulse engines humming.",
     "A racing team built it as a pit stop, and stayed for the business."},
    {"Pop Sci Fi", "Organa", "RRRRR", 2.0, {{{"filament", 5, 127, 127}}}, {0, 0, 0}, Buy::none,
     "Filament production",
     "",
     "The station was built around a single filament spinner that never stopped running."},
    {"Pop Sci Fi", "Owen", "RRRRY", 3.0, {}, {0, 0, 0}, Buy::none,
     "Beam emitter research",
     "We research beam emitters and sell the best of them.",
     ""},
    {"Pop Sci Fi", "Ripley", "RRRRR", 3.0, {{{"sensor", 5, 85, 95}}}, {0, 0, 0}, Buy::none,
     "Stellar observatory",
     "We watch the stars and sell what our instruments can spare.",
     "Astronomers chose this spot for its dark, quiet sky."},
    {"Pop Sci Fi", "Skandar", "RRRRR", 2.0, {{{"communication", 5, 94, 94}}}, {0, 0, 0}, Buy::none,
     "Communications relay",
     "We relay messages across the quadrant and sell the gear to do it.",
     ""},
    {"Pop Sci Fi", "Soong", "RRRRR", 3.0, {{{"shield", 5, 65, 97}}}, {0, 0, 0}, Buy::none,
     "Shield generator manufacturing",
     "We build and test shield generators for ships and stations.",
     ""},
    {"Pop Sci Fi", "Starnet", "NRYRR", 0, {{{"autodoc", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "",
     "We build and service the autodocs that keep crews alive.",
     "Medical staff from the frontier pooled their savings to build it."},
    {"Pop Sci Fi", "Tiberius", "RRRRR", 0, {{{"nickel", 5, 139, 139}}}, {40, 0, 0}, Buy::none,
     "Nickel foundry",
     "",
     "The foundry was the first industry in the area."},
    {"Pop Sci Fi", "Tokra", "RRRRR", 2.0, {{{"lifter", 5, 30, 80}}}, {0, 27, 0}, Buy::none,
     "Lifter fabrication",
     "",
     ""},
    {"Pop Sci Fi", "Vaiken", "RRRRR", 0, {{{"luxury", 5, 70, 70}}}, {kAlways, 0, 0}, Buy::component,
     "Trading post",
     "",
     ""},
    {"Pop Sci Fi", "Zefram", "RRRRR", 3.0, {{{"cobalt", 5, 132, 132}}}, {0, 0, 0}, Buy::none,
     "Cobalt processing",
     "We process cobalt for batteries and magnets.",
     ""},
    {"Spec Sci Fi", "Alcaleica", "RRRRR", 2.0, {{{"battery", 5, 18, 18}}}, {0, 0, 0}, Buy::mineral,
     "Battery manufacturing",
     "We store energy so you can spend it later.",
     "It began as a charging stop for shuttles between the mining stations."},
    {"Spec Sci Fi", "Orlendry", "RRRRR", 2.0,
     {{{"luxury", 5, 46, 46}, {"communication", 5, 111, 111}}}, {0, 0, 0}, Buy::none,
     "Luxury goods",
     "",
     ""},
    {"Spec Sci Fi", "Evondos", "RRRRR", 0, {{{"dilithium", 5, 28, 28}}}, {0, 0, 0}, Buy::none,
     "Mineral refining",
     "We refine crystals mined in the quadrant.",
     ""},
    {"Spec Sci Fi", "Quellan", "RRRRR", 3.0, {{{"tritanium", 5, 102, 102}}}, {kAlways, kAlways, kAlways}, Buy::none,
     "Tritanium smelting",
     "We smelt tritanium for hulls and frames.",
     "The smelter's glow can be seen from three sectors away."},
    {"Spec Sci Fi", "Tolvery", "RRRRR", 3.0, {{{"platinum", 5, 12, 12}}}, {0, 0, 0}, Buy::none,
     "Platinum trading",
     "We buy and sell platinum by the ingot.",
     "A merchant family has run the station for as long as anyone remembers."},
    {"Spec Sci Fi", "Olympus", "RRYRR", 0, {{{"robotic", 5, kAlways, kAlways}}}, {0, 0, 0}, Buy::mineral,
     "Robotics assembly",
     "Our robots build robots that build everything else.",
     "Started as a repair depot for mining robots, it grew into an assembly line."},
    {"Spec Sci Fi", "Panduit", "RRRRR", 2.0, {}, {0, 0, 0}, Buy::none,
     "Transporter research",
     "We study matter transport and sell the parts that make it work.",
     "An accident in its first year moved half the crew two decks down; nobody was hurt."},
    {"Spec Sci Fi", "Shree", "RRRRR", 0, {{{"tractor", 5, 80, 80}}}, {0, 0, 0}, Buy::none,
     "Tractor beam research",
     "We pull things together, and sell what pulls them.",
     "A salvage crew settled here after towing one wreck too many."},
    {"Spec Sci Fi", "Vactel", "RRRRR", 0, {{{"gold", 5, 127, 127}}}, {0, 0, 0}, Buy::none,
     "Gold assay office",
     "We test and trade precious metals.",
     "Prospectors came here to have their finds weighed, and some stayed."},
    {"Spec Sci Fi", "Veloquan", "RRRRR", 0, {{{"battery", 5, 36, 36}}}, {0, 0, 0}, Buy::none,
     "Fuel depot",
     "We keep ships fuelled and powered.",
     "A supply ship anchored here and became a station."},
    {"Spec Sci Fi", "Ebberlin", "RRRRR", 2.0, {{{"medicine", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Medical supply",
     "",
     "Built after an outbreak left the area without doctors."},
    {"Generic", "California", "RRRRR", 3.0, {{{"software", 5, 46, 46}}}, {0, kAlways, 75}, Buy::none,
     "Research outpost",
     "",
     "The outpost was built far from the patrol lanes on purpose."},
    {"Generic", "Impala", "RRRRR", 2.0, {{{"circuit", 5, 9, 9}}}, {0, 0, 0}, Buy::none,
     "Circuit fabrication",
     "We etch circuits for every system aboard a ship.",
     "The station took its layout from the first circuit board it ever made."},
    {"Generic", "Maverick", "RRRRR", 0, {{{"android", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Android components",
     "We build android parts and keep older models running.",
     ""},
    {"Generic", "Nefatha", "RRRRR", 3.0, {{{"software", 5, 43, 43}, {"transporter", 5, 29, 29}}}, {0, 0, 0}, Buy::none,
     "Software development",
     "We write the software that keeps your ship's systems talking to each other.",
     ""},
    {"Generic", "Okun", "YRRNR", 2.0, {{{"food", 5, 14, 14}}}, {0, kAlways, 59}, Buy::mineral,
     "Agricultural research",
     "We grow food under lights and sell it to the stations nearby.",
     "The first greenhouse was a cargo container and a few seeds."},
    {"Generic", "Outpost-15", "RRRRR", 2.0, {{{"repulsor", 5, 114, 114}}}, {kAlways, kAlways, 78}, Buy::mineral,
     "Repulsor technology",
     "We push things apart, safely, most of the time.",
     ""},
    {"Generic", "Outpost-21", "RRNRN", 0, {{{"sensor", 5, 32, 32}}}, {0, 0, 0}, Buy::none,
     "Sensor calibration",
     "We calibrate sensors for anyone who needs to see further.",
     ""},
    {"Generic", "Outpost-7", "RRRRR", 2.0, {{{"nanites", 5, 61, 61}}}, {0, 0, kAlways}, Buy::none,
     "Nanite research",
     "",
     "The station was quarantined once, for reasons its staff no longer discuss."},
    {"Generic", "Outpost-8", "NNRRR", 2.0, {{{"optic", 5, 10, 10}}}, {0, 0, 0}, Buy::none,
     "Optical components research",
     "We research and build optical components for sensors and targeting.",
     ""},
    {"Generic", "Outpost-33", "RRRRR", 2.0, {}, {0, 0, kAlways}, Buy::none,
     "Warp drive components",
     "We tune and sell warp drive components.",
     "Its founders tested warp coils far from anything they could break."},
    {"Generic", "Prada", "NRRRR", 3.0, {{{"nanites", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Xenobiology research",
     "",
     "Named for the first living thing found in the nearby nebula."},
    {"Generic", "Research-11", "RYRRR", 2.0, {{{"impulse", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Impulse engine parts",
     "We make the parts that keep impulse engines humming.",
     "A racing team built it as a pit stop, and stayed for the business."},
    {"Generic", "Research-19", "RRRRR", 2.0, {}, {kAlways, kAlways, 82}, Buy::none,
     "Filament production",
     "We spin the fine filaments that circuits and sensors depend on.",
     ""},
    {"Generic", "Rubis", "RRRRY", 0, {{{"beam", 5, 30, 80}}}, {0, 0, kAlways}, Buy::none,
     "Beam emitter research",
     "",
     "Its first commander wanted a faster way to cut asteroids apart."},
    {"Generic", "Science-2", "RRRRR", 3.0, {{{"sensor", 5, 30, 80}}}, {kAlways, 75, 40}, Buy::none,
     "Stellar observatory",
     "We watch the stars and sell what our instruments can spare.",
     "Astronomers chose this spot for its dark, quiet sky."},
    {"Generic", "Science-4", "RRRRR", 2.0, {{{"communication", 5, 30, 80}}}, {0, 0, 0}, Buy::none,
     "Communications relay",
     "We relay messages across the quadrant and sell the gear to do it.",
     "The oldest relay in the sector; its first antenna still hangs in the main hall."},
    {"Generic", "Science-7", "RRRRR", 2.0, {{{"shield", 5, 26, 26}}}, {kAlways, 0, 0}, Buy::mineral,
     "Shield generator manufacturing",
     "We build and test shield generators for ships and stations.",
     "The first shield prototypes of the sector were assembled in this station's bays."},
    {"Generic", "Spot", "RRRRR", 3.0, {{{"autodoc", 5, 64, 64}}}, {17, 24, 0}, Buy::none,
     "Autodoc maintenance",
     "We build and service the autodocs that keep crews alive.",
     "Medical staff from the frontier pooled their savings to build it."},
    {"Generic", "Valero", "RYYRR", 0, {{{"nickel", 5, 30, 80}}}, {31, kAlways, 63}, Buy::none,
     "Nickel foundry",
     "",
     "The foundry was the first industry in the area."},
};

constexpr std::array<std::string_view, 12> kSinister{"Aramanth",     "Empok Nor",     "Gandala",     "Hassenstadt",
                                                     "Kaldor",       "Magenta Mesra", "Mos Eisley",  "Questa Verde",
                                                     "R'lyeh",       "Scarlet Citadel", "Stahlstadt", "Ticonderoga"};

}  // namespace

void PatrolDuty::buildStationPool() {
  station_pool.clear();
  for (const PoolRow& row : kRows) {
    CommsData data;
    for (std::size_t i = 0; i < kMissiles.size(); ++i) {
      bool available = row.weapons[i] == 'Y';
      if (row.weapons[i] == 'R') {
        const double roll = random(1, row.roll_top);
        available = roll <= kMissileThresholds[i] - mission.difficultyLevel();
      }
      data.weapon_available[std::string(kMissiles[i])] = available;
    }
    data.services = {{"supplydrop", "friend"}, {"reinforcements", "friend"}};
    data.service_cost["supplydrop"] = scriptIrandom(80, 120);
    data.service_cost["reinforcements"] = scriptIrandom(125, 175);
    if (row.neutral > 0) data.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", row.neutral}};
    for (const PoolGood& good : row.goods) {
      if (good.name.empty()) continue;
      GoodStock stock;
      stock.quantity = good.quantity > 0 ? good.quantity : scriptIrandom(5, 10);
      stock.cost = good.cost_lo == good.cost_hi ? good.cost_lo : scriptIrandom(good.cost_lo, good.cost_hi);
      data.goods[std::string(good.name)] = stock;
    }
    std::array<bool, 3> trades{};
    for (std::size_t i = 0; i < trades.size(); ++i) {
      trades[i] = row.trade[i] == kAlways;
      if (row.trade[i] > 0 && row.trade[i] < kAlways) {
        const double roll = random(1, 100);
        trades[i] = roll < row.trade[i];
      }
    }
    data.trade = TradeGoods{trades[0], trades[1], trades[2]};
    const std::string own = row.goods[0].name.empty() ? std::string() : std::string(row.goods[0].name);
    const auto buyOne = [&](const std::string& good) {
      if (!data.buy) data.buy.emplace();
      (*data.buy)[good] = scriptIrandom(40, 200);
    };
    switch (row.buy) {
      case Buy::none: break;
      case Buy::mineral: buyOne(randomMineral()); break;
      case Buy::component: buyOne(randomComponent()); break;
      case Buy::component_but_own: buyOne(randomComponent(own)); break;
      case Buy::mineral_and_other_component:
        buyOne(randomMineral());
        buyOne(randomComponent(own));
        break;
    }
    data.description = row.description.empty() ? std::string() : _("scienceDescription-station", row.description);
    data.general = row.general.empty() ? std::string() : _("stationGeneralInfo-comms", row.general);
    data.history = row.history.empty() ? std::string() : _("stationStory-comms", row.history);
    station_pool[std::string(row.group)][std::string(row.name)] = std::move(data);
  }
  for (const std::string_view name : kSinister) {
    CommsData data;
    data.description = "";
    data.general = "";
    data.history = "";
    station_pool["Sinister"][std::string(name)] = std::move(data);
  }
}

}  // namespace tarnholm
