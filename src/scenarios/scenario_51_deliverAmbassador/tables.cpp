#include "scenarios/scenario_51_deliverAmbassador/tables.h"

#include <array>

namespace tarnholm::ambassador {

namespace {

constexpr std::string_view kDU = "Diver Uvud";
constexpr std::string_view kInd = "Independent";
constexpr std::string_view kRad = "Radadir";
constexpr std::string_view kS = "Small Station";
constexpr std::string_view kM = "Medium Station";
constexpr std::string_view kL = "Large Station";
constexpr std::string_view kH = "Huge Station";

constexpr NamedValue kDifficultyReputation[] = {{"Normal", 150}, {"Easy", 150}, {"Hard", 50}};

constexpr StationRow kStations[] = {
    {"Outpost-41", kS, kDU, true, "Strategically located human station", {22400, 16100}},
    {"Outpost-17", kS, kInd, false, std::nullopt, {52400, -26150}},
    {"Outpost-26", kS, kInd, false, std::nullopt, {-42400, -32150}},
    {"Outpost-13", kS, kInd, true, "Gathering point for asteroid miners", {12600, 27554}},
    {"Outpost-57", kS, kRad, false, std::nullopt, {63630, 47554}},
    {"Science-22", kS, kInd, false, std::nullopt, {11200, 67554}},
    {"Science-37", kS, kDU, true, "Observatory", {-18200, -32554}},
    {"BP Comm Nex", kS, kInd, true, "Balindor Prime Communications Nexus", {-53500, 84000}},
    {"Goltin Comms", kS, kInd, false, std::nullopt, {93150, 24387}},
    {"Ordinkal", kM, kInd, true, "Trading Post", {-14600, 47554}},
    {"Nakor", kM, kInd, true, "Science and trading hub", {-34310, -37554}},
    {"Kelfist", kM, kRad, false, std::nullopt, {44640, 13554}},
    {"Brannoch", kL, kDU, true, "Civilian and military station", {-24640, -13554}},
    {"Broad", kL, kInd, false, "Trading Post", {44340, 63554}},
    {"Bazamoana", kL, kInd, false, "Trading Nexus", {35, 87}},
    {"Pangora", kH, kDU, true, "Major military installation", {72340, -23554}},
};

using Kind = TerrainRow::Kind;
using Shape = TerrainRow::Shape;
constexpr TerrainRow kTerrain[] = {
    {Kind::asteroid, Shape::arc, 40, {30350, 20000}, {}, 11000, 1700, 310, 45, 0},
    {Kind::visual_asteroid, Shape::arc, 80, {30350, 20000}, {}, 11000, 1700, 310, 45, 0},
    {Kind::asteroid, Shape::arc, 65, {20000, 20000}, {}, 15000, 3500, 80, 160, 0},
    {Kind::visual_asteroid, Shape::arc, 130, {20000, 20000}, {}, 15000, 3500, 80, 160, 0},
    {Kind::asteroid, Shape::arc, 100, {-30000, 38000}, {}, 35000, 3500, 270, 340, 0},
    {Kind::visual_asteroid, Shape::arc, 200, {-30000, 38000}, {}, 35000, 3500, 270, 340, 0},
    {Kind::asteroid, Shape::line, 13, {-29000, 3000}, {-50000, 3000}, 0, 0, 0, 0, 8},
    {Kind::visual_asteroid, Shape::line, 26, {-29000, 3000}, {-50000, 3000}, 0, 0, 0, 0, 8},
    {Kind::asteroid, Shape::line, 8, {-50000, 3000}, {-60000, 5000}, 0, 0, 0, 0, 6},
    {Kind::visual_asteroid, Shape::line, 16, {-50000, 3000}, {-60000, 5000}, 0, 0, 0, 0, 6},
    {Kind::asteroid, Shape::line, 5, {-60000, 5000}, {-70000, 7000}, 0, 0, 0, 0, 4},
    {Kind::visual_asteroid, Shape::line, 10, {-60000, 5000}, {-70000, 7000}, 0, 0, 0, 0, 4},
    {Kind::asteroid, Shape::arc, 800, {60000, -20000}, {}, 190000, 60000, 140, 210, 0},
    {Kind::visual_asteroid, Shape::arc, 1600, {60000, -20000}, {}, 190000, 60000, 140, 210, 0},
    {Kind::nebula, Shape::arc, 11, {-20000, 40000}, {}, 30000, 11000, 20, 160, 0},
    {Kind::nebula, Shape::arc, 18, {70000, -50000}, {}, 55000, 18000, 90, 180, 0},
};

constexpr PlaybackRow kPlayback[] = {
    {Playback::michael, "michael", "CMDMICHL012", "audio/scenario/51/sa_51_Michael.ogg", true},
    {Playback::gremus_1, "gremus_1", "AMBGREMUS001", "audio/scenario/51/sa_51_Gremus1.ogg", true},
    {Playback::gremus_2, "gremus_2", "AMBGREMUS004", "audio/scenario/51/sa_51_Gremus2.ogg", true},
    {Playback::sentry_1, "sentry_1", "GREMUSGRD003", "audio/scenario/51/sa_51_Sentry1.ogg", true},
    {Playback::protocol, "protocol", "NINGPCLO002", "audio/scenario/51/sa_51_Protocol.ogg", true},
    {Playback::gremus_3, "gremus_3", "AMBGREMUS007", "audio/scenario/51/sa_51_Gremus3.ogg", true},
    {Playback::gremus_4, "gremus_4", "AMBGREMUS021", "audio/scenario/51/sa_51_Gremus4.ogg", false},
    {Playback::gremus_6, "gremus_6", "AMBGREMUS032", "audio/scenario/51/sa_51_Gremus6.ogg", true},
    {Playback::fordina, "fordina", "LSNFRDNA009", "audio/scenario/51/sa_51_Fordina.ogg", true},
};

constexpr MadeOn kAll = MadeOn::all;
constexpr MadeOn kNH = MadeOn::normal_and_hard;
constexpr MadeOn kHard = MadeOn::hard_only;
constexpr std::string_view kPiranha = "Piranha F8";
constexpr FleetRow kInterceptors[] = {
    {kPiranha, {-20000, 20000}, 45, 0, {}, kAll},        {kPiranha, {-21000, 20000}, 45, 1, {1000, 0}, kAll},
    {kPiranha, {20000, -20000}, 225, 0, {}, kAll},       {kPiranha, {21000, -20000}, 225, 3, {-1000, 0}, kAll},
    {kPiranha, {-20000, 21000}, 45, 1, {0, 1000}, kNH},  {kPiranha, {-21000, 21000}, 45, 1, {1000, 1000}, kNH},
    {kPiranha, {20000, -21000}, 225, 3, {0, -1000}, kNH}, {kPiranha, {21000, -21000}, 225, 3, {-1000, -1000}, kNH},
    {kPiranha, {-20000, 22000}, 45, 1, {0, 2000}, kHard}, {kPiranha, {-22000, 20000}, 45, 1, {2000, 0}, kHard},
    {kPiranha, {20000, -22000}, 225, 3, {0, -2000}, kHard}, {kPiranha, {22000, -20000}, 225, 3, {-2000, 0}, kHard},
};

constexpr std::string_view kStalker = "Stalker Q7";
constexpr FleetRow kNingAttack[] = {
    {kStalker, {0, -10000}, 180, 0, {}, kAll},
    {kStalker, {0, 10000}, 0, 0, {}, kAll},
    {kStalker, {-500, -11000}, 180, 1, {-500, -1000}, kNH},
    {kStalker, {-500, 11000}, 0, 2, {-500, 1000}, kNH},
    {kStalker, {-500, -9000}, 180, 1, {-500, 1000}, kHard},
    {kStalker, {-500, 9000}, 0, 2, {-500, -1000}, kHard},
};

constexpr FleetRow kNingWait[] = {
    {"MT52 Hornet", {25000, 25000}, 315, 0, {}, kAll},
    {"MU52 Hornet", {26200, 25000}, 315, 1, {1200, 0}, kNH},
    {"Adder MK4", {25000, 26200}, 315, 1, {0, 1200}, kNH},
    {"Adder MK5", {27400, 25000}, 315, 1, {2400, 0}, kHard},
    {"Adder MK5", {25000, 27400}, 315, 1, {0, 2400}, kHard},
};

constexpr FleetRow kLastSabotage[] = {
    {"Atlantis X23", {30000, 30000}, 315, 0, {}, kAll},
    {"Starhammer II", {0, 30000}, 0, 0, {}, kAll},
    {"Stalker Q7", {30000, 0}, 270, 0, {}, kAll},
    {"Stalker R7", {32500, 27500}, 315, 0, {}, kNH},
    {"Ranus U", {2500, 30000}, 0, 0, {}, kNH},
    {"Phobos T3", {30000, -2500}, 270, 0, {}, kNH},
    {"Nirvana R5", {27500, 32500}, 315, 0, {}, kHard},
    {"Piranha F12", {-2500, 30000}, 0, 0, {}, kHard},
    {"Nirvana R5A", {30000, 2500}, 270, 0, {}, kHard},
};

constexpr Reading kPangoraReadings[] = {{"Beta radiation: %i", 3, 15},
                                        {"Gravity disruption: %i", 1, 21},
                                        {"Ionic phase shift: %i", 5, 32},
                                        {"Doppler instability: %i", 1, 9}};
constexpr Reading kNakorReadings[] = {
    {"Gamma radiation: %i", 1, 9}, {"Organic decay: %i", 3, 43}, {"Gravity disruption: %i", 2, 13}};
constexpr Reading kScience37Readings[] = {
    {"Ionic pase shift: %i", 1, 9}, {"Organic decay: %i", 3, 13}, {"Theta particle emission: %i", 1, 15}};

const ArtifactRow kArtifacts[] = {
    {kPangora, {35000, 38000}, 3, 2, {2, 8, 2, 8, 2, 8}, "artifact3", false, kPangoraReadings,
     "Unusual object floating in space", "Object gives off unusual readings:"},
    {kNakor, {-35000, -36000}, 2, 3, {2, 5, 2, 5, 2, 8}, "artifact5", false, kNakorReadings,
     "Object with unusual visual properties", "Sensor readings of interest:"},
    {kScience37, {1000, -40000}, 4, 1, {3, 9, 1, 5, 2, 4}, "artifact6", true, kScience37Readings,
     "Small object floating in space", "Sensors show:"},
};

}  // namespace

std::span<const NamedValue> difficultyReputation() { return kDifficultyReputation; }
std::span<const StationRow> stationRows() { return kStations; }
std::span<const TerrainRow> terrainRows() { return kTerrain; }
std::span<const PlaybackRow> playbackRows() { return kPlayback; }
const PlaybackRow& playbackRow(Playback label) { return kPlayback[static_cast<std::size_t>(label)]; }

bool madeOn(MadeOn made_on, std::string_view difficulty) {
  switch (made_on) {
    case MadeOn::all:
      return true;
    case MadeOn::normal_and_hard:
      return difficulty != "Easy";
    case MadeOn::hard_only:
      return difficulty == "Hard";
  }
  return false;
}

std::span<const FleetRow> balindorInterceptors() { return kInterceptors; }
std::span<const FleetRow> ningAttackers() { return kNingAttack; }
std::span<const FleetRow> ningWaiters() { return kNingWait; }
std::span<const FleetRow> lastSaboteurs() { return kLastSabotage; }
std::span<const ArtifactRow> artifactRows() { return kArtifacts; }

}  // namespace tarnholm::ambassador
