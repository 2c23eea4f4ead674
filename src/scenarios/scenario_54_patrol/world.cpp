// The fixed world: the asteroid belt, nebula arcs, anchor artifacts, 51 named stations with their
// goods, and the two ambush nebulae.
#include <algorithm>
#include <array>
#include <cmath>

#include "libs/mission_kit/arc_objects.h"
#include "libs/mission_kit/around_point.h"
#include "libs/utils.h"
#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm {

namespace {

constexpr std::string_view kDU = "Diver Uvud";
constexpr std::string_view kInd = "Independent";
constexpr std::string_view kS = "Small Station";
constexpr std::string_view kM = "Medium Station";
constexpr std::string_view kL = "Large Station";
constexpr std::string_view kH = "Huge Station";

/// A station's own goods: name, quantity and cost.
void addGood(Entity station, std::string_view good, int quantity, double cost) {
  station.getOrCreate<CommsData>()->goods[std::string(good)] = GoodStock{quantity, cost};
}
TradeGoods& tradeOf(Entity station) {
  CommsData& data = *station.getOrCreate<CommsData>();
  if (!data.trade) data.trade = TradeGoods{};
  return *data.trade;
}

/// A mining station's tail lengths, spans and scatter, each a real range.
struct TailRanges {
  std::array<double, 2> l1, e1, l2, e2, s;
};
constexpr TailRanges kKrikTails{{30000, 80000}, {40, 90}, {20000, 60000}, {30, 60}, {5000, 8000}};
constexpr TailRanges kOtherTails{{10000, 60000}, {30, 70}, {10000, 60000}, {40, 80}, {4000, 7000}};

/// The goods a mine roll gives, and the phrase that names them.
struct MiningYield {
  double below;
  std::array<std::string_view, 3> goods;
  std::string_view phrase;
};
constexpr std::array<MiningYield, 10> kKrikYields{{
    {10, {"platinum", "tritanium", "dilithium"}, "platinum, tritanium and dilithium"},
    {20, {"platinum", "tritanium"}, "platinum and tritanium"},
    {30, {"platinum", "dilithium"}, "platinum and dilithium"},
    {40, {"tritanium", "dilithium"}, "tritanium and dilithium"},
    {50, {"dilithium"}, "dilithium"},
    {60, {"platinum"}, "platinum"},
    {70, {"tritanium"}, "tritanium"},
    {80, {"cobalt"}, "cobalt"},
    {90, {"cobalt", "dilithium"}, "cobalt and dilithium"},
    {101, {"cobalt", "dilithium"}, "cobalt and dilithium"},
}};
constexpr std::array<MiningYield, 10> kKrakYields{{
    {10, {"platinum", "tritanium", "dilithium"}, "platinum, tritanium and dilithium"},
    {20, {"platinum", "tritanium"}, "platinum and tritanium"},
    {30, {"platinum", "dilithium"}, "platinum and dilithium"},
    {40, {"tritanium", "dilithium"}, "tritanium and dilithium"},
    {50, {"dilithium"}, "dilithium"},
    {60, {"platinum"}, "platinum"},
    {70, {"tritanium"}, "tritanium"},
    {80, {"gold", "tritanium"}, "tritanium and gold"},
    {90, {"gold", "dilithium"}, "gold and dilithium"},
    {101, {"gold"}, "gold"},
}};

}  // namespace

void PatrolDuty::createRandomAlongArc(const ObjectFactory& object_type, int amount, double x, double y, double distance,
                                      double startArc, double endArcClockwise, double randomize) {
  tarnholm::createRandomAlongArc(*this, {.make = object_type,
                                         .amount = static_cast<double>(amount),
                                         .centre = {x, y},
                                         .distance = distance,
                                         .randomize = randomize,
                                         .start_arc = startArc,
                                         .end_arc = endArcClockwise});
}

void PatrolDuty::createRandomAsteroidAlongArc(int amount, double x, double y, double distance, double startArc,
                                              double endArcClockwise, double randomize) {
  tarnholm::createRandomAlongArc(*this, {.make = [this] { return Asteroid(); },
                                         .amount = static_cast<double>(amount),
                                         .centre = {x, y},
                                         .distance = distance,
                                         .randomize = randomize,
                                         .start_arc = startArc,
                                         .end_arc = endArcClockwise,
                                         .resize_asteroids = true});
}

void PatrolDuty::generateStaticWorld() {
  createRandomAsteroidAlongArc(30, 70000, 160000, 100000, 180, 225, 3000);
  createRandomAsteroidAlongArc(30, -70000, 20000, 100000, 0, 45, 3000);
  createRandomAsteroidAlongArc(40, 160000, 20000, 130000, 180, 225, 3000);
  placeRandomAroundPoint(*this, {.make = [this] { return Asteroid(); },
                                 .amount = 25,
                                 .centre = {150000, -30000},
                                 .dist_min = 1,
                                 .dist_max = 15000,
                                 .asteroid_size = true,
                                 .degrees = DegreeForm::over_180_times_pi});
  const ObjectFactory nebula = [this] { return Nebula(); };
  createRandomAlongArc(nebula, 30, 150000, 0, 150000, 110, 220, 30000);
  createRandomAlongArc(nebula, 30, 50000, 200000, 200000, 200, 300, 40000);

  const auto anchor = [this](double x, double y, double complexity, double depth, std::string_view model,
                             std::string_view unscanned, std::string_view scanned) {
    const Entity artifact = Artifact();
    artifact.setPosition(x, y);
    artifact.setScanningParameters(complexity, depth);
    const double gravity = random(2, 8);
    const double electrical = random(22, 87);
    const double biological = random(2, 8);
    artifact.setRadarSignatureInfo(gravity, electrical, biological);
    artifact.setModel(model);
    artifact.allowPickup(false);
    artifact.setDescriptions(_("scienceDescription-artifact", unscanned), _("scienceDescription-artifact", scanned));
    return artifact;
  };
  artAnchor1 = anchor(150000, -30000, 3, 2, "artifact3", "Unusual object", "Potential object of scientific research");
  const double anchor2x = random(0, 100000);
  const double anchor2y = random(70000, 100000);
  artAnchor2 =
      anchor(anchor2x, anchor2y, 2, 3, "artifact5", "Object outside of normal parameters", "Good research material");

  const auto place = [this](double x, double y, std::string_view name, std::string_view faction,
                            std::string_view size) {
    const Entity station = placeStation(x, y, name, faction, size).value_or(Entity());
    stationList.push_back(station);
    return station;
  };
  const auto inArea = [this, &place](std::string_view name, std::string_view faction, std::string_view size, double x1,
                                     double x2, double y1, double y2) {
    const double x = random(x1, x2);
    const double y = random(y1, y2);
    return place(x, y, name, faction, size);
  };
  // A ring station: its angle counted on from the previous one of its ring, its own radius.
  double ring_angle = 0;
  const auto onRing = [this, &place, &ring_angle](std::string_view name, std::string_view faction,
                                                  std::string_view size, Vec2 centre, std::array<double, 2> radius,
                                                  std::array<double, 2> step) {
    const double turn = random(step[0], step[1]);
    ring_angle += turn;
    const double r = random(radius[0], radius[1]);
    const Vec2 offset = vectorFromAngle(ring_angle, r);
    return place(centre.x + offset.x, centre.y + offset.y, name, faction, size);
  };
  const auto oneInFive = [this] { return scriptIrandom(1, 5) == 1; };
  const auto foodSupply = [this, &oneInFive](Entity station) {
    addGood(station, "food", scriptIrandom(5, 10), 1);
    if (oneInFive()) addGood(station, "medicine", 5, 5);
  };
  const auto rollBelow = [this](double n) { return random(1, 100) < n; };

  stationVelmora = inArea("Velmora", kDU, kM, 500, 9500, -19500, 19500);
  velmorax = stationVelmora.getPosition()->x;
  velmoray = stationVelmora.getPosition()->y;
  foodSupply(stationVelmora);
  stationUtopiaPlanitia = inArea("Utopia Planitia", kDU, kL, 120500, 139500, -4500, 44500);
  utopiaPlanitiax = stationUtopiaPlanitia.getPosition()->x;
  utopiaPlanitiay = stationUtopiaPlanitia.getPosition()->y;
  foodSupply(stationUtopiaPlanitia);
  stationTesquith = inArea("Tesquith", kDU, kH, 10500, 69500, 140500, 159500);
  tesquithx = stationTesquith.getPosition()->x;
  tesquithy = stationTesquith.getPosition()->y;
  addGood(stationTesquith, "food", scriptIrandom(5, 10), 1);
  addGood(stationTesquith, "medicine", 5, 5);
  patrolStationList = {stationVelmora, stationUtopiaPlanitia, stationTesquith};

  constexpr Vec2 kTesquithRing{40000, 150000};
  constexpr std::array<double, 2> kTesquithRadius{35000, 40000};
  ring_angle = 0;
  stationBethesda = onRing("Bethesda", kDU, kM, kTesquithRing, kTesquithRadius, {0, 360});
  foodSupply(onRing("Quellan", kInd, kS, kTesquithRing, kTesquithRadius, {60, 180}));
  foodSupply(onRing("Calvin", kInd, kM, kTesquithRing, kTesquithRadius, {60, 120}));

  constexpr Vec2 kVelmoraRing{0, 0};
  constexpr std::array<double, 2> kVelmoraRadius{42000, 50000};
  ring_angle = 0;
  const Entity zefram = onRing("Zefram", kInd, kS, kVelmoraRing, kVelmoraRadius, {0, 360});
  addGood(zefram, "food", scriptIrandom(5, 10), 1);
  if (oneInFive()) {
    addGood(zefram, "medicine", 5, 5);
  } else {
    tradeOf(zefram).medicine = rollBelow(27);
  }
  const Entity pirevane = onRing("Pirevane", kInd, kS, kVelmoraRing, kVelmoraRadius, {60, 120});
  tradeOf(pirevane).medicine = rollBelow(27);
  tradeOf(pirevane).food = rollBelow(16);
  const Entity shree = onRing("Shree", kInd, kS, kVelmoraRing, kVelmoraRadius, {60, 120});
  tradeOf(shree).medicine = true;
  tradeOf(shree).food = true;
  const Entity veloquan = onRing("Veloquan", kInd, kS, kVelmoraRing, kVelmoraRadius, {60, 90});
  tradeOf(veloquan).medicine = true;
  tradeOf(veloquan).food = true;

  constexpr Vec2 kUtopiaRing{130000, 20000};
  constexpr std::array<double, 2> kUtopiaRadius{30000, 35000};
  ring_angle = 0;
  foodSupply(onRing("Soong", kDU, kS, kUtopiaRing, kUtopiaRadius, {0, 360}));
  const Entity starnet = onRing("Starnet", kInd, kS, kUtopiaRing, kUtopiaRadius, {60, 180});
  const int starnet_choice = scriptIrandom(1, 3);
  // Each choice: the good, then its cost range.
  const auto choose = [this](Entity station, int k, std::array<std::string_view, 3> goods,
                             std::array<std::array<int, 2>, 3> costs) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    addGood(station, goods[i], 5, scriptIrandom(costs[i][0], costs[i][1]));
  };
  choose(starnet, starnet_choice, {"shield", "beam", "lifter"}, {{{85, 94}, {62, 75}, {55, 89}}});
  onRing("Anderson", kInd, kS, kUtopiaRing, kUtopiaRadius, {60, 120});

  stationFaction = std::string(kInd);
  stationSize = std::string(kS);
  choose(inArea("Spot", kInd, kS, -50000, 9500, 200500, 210000), starnet_choice, {"optic", "software", "sensor"},
         {{{85, 94}, {62, 75}, {55, 89}}});
  const Entity stavenhall = inArea("Stavenhall", kInd, kS, -9500, 9500, 175000, 199500);
  tradeOf(stavenhall).food = true;
  tradeOf(stavenhall).medicine = true;
  tradeOf(inArea("Evondos", kInd, kS, 10500, 29500, 190000, 210000)).medicine = true;
  choose(inArea("Ebberlin", kInd, kS, 30500, 100000, 200500, 220000), scriptIrandom(1, 3),
         {"autodoc", "robotic", "android"}, {{{85, 94}, {62, 75}, {55, 89}}});
  const Entity ripley = inArea("Ripley", kInd, kS, 70000, 110000, 180500, 199500);
  tradeOf(ripley).food = rollBelow(17);
  tradeOf(ripley).medicine = true;
  choose(inArea("Okun", kInd, kS, 80500, 100000, 120000, 179500), scriptIrandom(1, 3), {"optic", "filament", "lifter"},
         {{{52, 65}, {55, 67}, {48, 69}}});
  choose(inArea("Prada", kInd, kS, 110000, 120000, 60000, 100000), scriptIrandom(1, 3),
         {"luxury", "cobalt", "dilithium"}, {{{69, 75}, {55, 67}, {61, 69}}});
  const Entity sorrendal = inArea("Sorrendal", kInd, kS, 130000, 149500, 60000, 100000);
  tradeOf(sorrendal).medicine = rollBelow(53);
  tradeOf(sorrendal).food = rollBelow(14);
  const Entity panduit = inArea("Panduit", kInd, kS, 150500, 200000, 50500, 70000);
  tradeOf(panduit).medicine = rollBelow(33);
  tradeOf(panduit).food = rollBelow(27);
  choose(inArea("Research-19", kInd, kS, 100000, 170000, -9500, 49500), scriptIrandom(1, 3),
         {"transporter", "sensor", "communication"}, {{{85, 94}, {62, 75}, {55, 89}}});
  const Entity grasberg = inArea("Grasberg", kInd, kS, 100000, 149500, -60000, -20000);
  const auto mineRoll = [this](Entity station, std::string_view otherwise, double otherwise_cost) {
    const double m = random(1, 100);
    if (m < 20) {
      addGood(station, "gold", 5, 25);
      addGood(station, "cobalt", 4, 50);
    } else if (m < 40) {
      addGood(station, "gold", 5, 25);
    } else if (m < 60) {
      addGood(station, "cobalt", 4, 50);
    } else {
      addGood(station, otherwise, 5, otherwise_cost);
    }
  };
  mineRoll(grasberg, "nickel", 47);
  const Entity impala = inArea("Impala", kInd, kS, 150500, 190000, -50000, -10500);
  mineRoll(impala, "tritanium", 42);
  const bool grasberg_luxury = rollBelow(50);
  const Entity rich = grasberg_luxury ? grasberg : impala;
  addGood(rich, "luxury", 5, 70);
  addGood(rich, "platinum", 5, 25);
  addGood(grasberg_luxury ? impala : grasberg, "dilithium", 4, 50);

  const Entity cyrus = inArea("Cyrus", kInd, kS, -20000, 35000, -60000, -50500);
  tradeOf(cyrus).medicine = rollBelow(34);
  tradeOf(cyrus).food = rollBelow(13);
  inArea("Ilvatra", kInd, kS, -80000, -60000, -50000, 19500);
  inArea("Yarrowen", kInd, kS, -80000, -50000, 20500, 39500);
  inArea("O'Brien", kInd, kS, -90000, -50500, 40500, 70000);
  choose(inArea("Gessamir", kInd, kS, -49500, -20500, 45000, 80000), scriptIrandom(1, 3),
         {"luxury", "gold", "platinum"}, {{{68, 81}, {61, 77}, {65, 79}}});
  choose(inArea("Jabba", kInd, kS, 20000, 29500, 160500, 180000), scriptIrandom(1, 3), {"circuit", "gold", "platinum"},
         {{{68, 81}, {61, 77}, {65, 79}}});
  inArea("Driscanth", kInd, kS, 30500, 70000, 160500, 170000);
  inArea("Nexus-6", kInd, kS, 40500, 60000, 123000, 139500);
  inArea("Fessaline", kInd, kS, 30500, 39500, 120000, 139500);
  tradeOf(inArea("Kavrenne", kInd, kS, 15000, 29500, 125000, 139500)).medicine = true;
  tradeOf(inArea("Owen", kInd, kS, 140500, 150000, 30500, 40000)).food = true;
  tradeOf(inArea("Danrick", kInd, kS, 140500, 155000, 20500, 29500)).food = true;
  tradeOf(inArea("Barclay", kInd, kS, 140500, 155000, 5000, 19500)).medicine = true;
  const Entity erickson = inArea("Erickson", kInd, kS, 110000, 119500, 20500, 40000);
  tradeOf(erickson).medicine = true;
  tradeOf(erickson).food = true;
  inArea("Abernoss", kInd, kS, -15000, 10000, -40000, -29500);
  inArea("Skandar", kInd, kS, -35000, -10500, 500, 20000);
  const Entity tokra = inArea("Tokra", kInd, kS, -25000, -10500, -10000, -500);
  const double t = random(1, 100);
  if (t < 33) {
    tradeOf(tokra).food = true;
  } else if (t > 66) {
    tradeOf(tokra).medicine = true;
  } else {
    tradeOf(tokra).luxury = true;
  }
  inArea("Rubis", kInd, kS, 10500, 35000, 10500, 25000);
  const Entity olympus = inArea("Olympus", kInd, kS, 10500, 35000, -19500, 9500);
  tradeOf(olympus).medicine = true;
  tradeOf(olympus).food = true;
  tradeOf(inArea("Ysolder", kInd, kS, -29500, -20500, -29500, -20500)).food = true;
  tradeOf(inArea("Garvessa", kInd, kS, -9500, -500, -19500, 40000)).medicine = rollBelow(25);

  // A mining station's two asteroid tails, then its goods by one roll.
  const auto miningStation = [&](std::string_view name, double x1, double x2, double y1, double y2,
                                 const TailRanges& tails, const std::array<MiningYield, 10>& yields,
                                 const std::array<std::array<int, 2>, 4>& costs,
                                 const std::array<std::string_view, 4>& cost_goods) {
    const Entity station = inArea(name, kInd, kS, x1, x2, y1, y2);
    const Vec2 at = *station.getPosition();
    const double theta = random(0, 360);
    const double l1 = random(tails.l1[0], tails.l1[1]);
    const double l2 = random(tails.l2[0], tails.l2[1]);
    const double s = random(tails.s[0], tails.s[1]);
    const double e1 = random(tails.e1[0], tails.e1[1]);
    const double e2 = random(tails.e2[0], tails.e2[1]);
    const double opposite = theta + 180;
    const Vec2 c1 = vectorFromAngle(theta, l1);
    createRandomAsteroidAlongArc(static_cast<int>(30 + e1), at.x + c1.x, at.y + c1.y, l1, opposite, opposite + e1, s);
    const Vec2 c2 = vectorFromAngle(opposite, l2);
    createRandomAsteroidAlongArc(static_cast<int>(30 + e2), at.x + c2.x, at.y + c2.y, l2, theta, theta + e2, s);
    const double m = random(1, 100);
    const MiningYield* yield = &yields.back();
    for (const MiningYield& row : yields) {
      if (m < row.below) {
        yield = &row;
        break;
      }
    }
    for (const std::string_view good : yield->goods) {
      if (good.empty()) continue;
      const std::size_t i =
          static_cast<std::size_t>(std::find(cost_goods.begin(), cost_goods.end(), good) - cost_goods.begin());
      addGood(station, good, 5, scriptIrandom(costs[i][0], costs[i][1]));
    }
    record(station).general =
        _("stationsKrk-comms", std::string("We've been able to extract ") + std::string(yield->phrase) +
                                   " from these rocks. Come get some if you want some");
  };
  miningStation("Krik", -19500, -10500, 70500, 179500, kKrikTails, kKrikYields,
                {{{65, 75}, {45, 55}, {45, 55}, {55, 65}}}, {"platinum", "tritanium", "dilithium", "cobalt"});
  miningStation("Krak", -19500, 79500, 55500, 69500, kOtherTails, kKrakYields,
                {{{70, 70}, {50, 50}, {52, 52}, {50, 50}}}, {"platinum", "tritanium", "dilithium", "gold"});
  miningStation("Kruk", 80000, 90000, -70000, 70000, kOtherTails, kKrakYields,
                {{{65, 75}, {45, 55}, {45, 55}, {45, 55}}}, {"platinum", "tritanium", "dilithium", "gold"});
  inArea("Chatuchak", kInd, kM, -29500, 20000, -29500, -20500);
  inArea("Zolvanne", kInd, kM, 110000, 119500, 0, 19500);

  nebA = Nebula();
  nebA.setPosition((velmorax + tesquithx) / 2, (velmoray + tesquithy) / 2);
  nebM = Nebula();
  nebM.setPosition((velmorax + utopiaPlanitiax) / 2, (velmoray + utopiaPlanitiay) / 2);
  const bool a_first = scriptIrandom(1, 2) == 1;
  neb1 = a_first ? nebA : nebM;
  neb2 = a_first ? nebM : nebA;
  neb1x = neb1.getPosition()->x;
  neb1y = neb1.getPosition()->y;
  neb2x = neb2.getPosition()->x;
  neb2y = neb2.getPosition()->y;
}

}  // namespace tarnholm
