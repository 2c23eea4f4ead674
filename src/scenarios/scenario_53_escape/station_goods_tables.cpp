// The goods that named stations add to their pool records.
#include <iterator>

#include "scenarios/scenario_53_escape/tables.h"

namespace tarnholm::escape {

namespace {

constexpr GoodOffer low(std::string_view good) { return {good, 68, 81}; }
constexpr GoodOffer mid(std::string_view good) { return {good, 61, 77}; }
constexpr GoodOffer precious(std::string_view good) { return {good, 65, 79}; }

constexpr TradingStation kTrading[] = {
    {"Jabba", {low("cobalt"), mid("gold"), precious("platinum")}},
    {"Lando", {low("luxury"), mid("gold"), precious("platinum")}},
    {"Maverick", {low("luxury"), mid("gold"), precious("platinum")}},
    {"Okun", {low("optic"), mid("filament"), mid("lifter")}},
    {"Outpost-8", {low("impulse"), mid("tractor"), mid("beam")}},
    {"Prada", {low("luxury"), mid("cobalt"), mid("dilithium")}},
    {"Research-11", {low("warp"), mid("repulsor"), mid("robotic")}},
    {"Research-19", {low("transporter"), mid("sensor"), mid("communication")}},
    {"Science-2", {low("autodoc"), mid("android"), mid("nanites")}},
    {"Science-4", {low("software"), mid("circuit"), mid("battery")}},
    {"Spot", {low("optic"), mid("sensor"), mid("software")}},
    {"Starnet", {low("shield"), mid("lifter"), mid("beam")}},
    {kBiotechDescription, {low("autodoc"), mid("android"), mid("robotic")}},
};

constexpr MiningStation kMining[] = {
    {"Grasberg", "nickel"}, {"Impala", "tritanium"}, {"Outpost-15", "platinum"}, {"Outpost-21", "dilithium"}};

constexpr std::string_view kPTD[] = {"platinum", "tritanium", "dilithium"};
constexpr std::string_view kPT[] = {"platinum", "tritanium"};
constexpr std::string_view kPD[] = {"platinum", "dilithium"};
constexpr std::string_view kTD[] = {"tritanium", "dilithium"};
constexpr std::string_view kD[] = {"dilithium"};
constexpr std::string_view kP[] = {"platinum"};
constexpr std::string_view kT[] = {"tritanium"};
constexpr std::string_view kGT[] = {"gold", "tritanium"};
constexpr std::string_view kGD[] = {"gold", "dilithium"};
constexpr std::string_view kG[] = {"gold"};
constexpr std::string_view kC[] = {"cobalt"};
constexpr std::string_view kCD[] = {"cobalt", "dilithium"};

constexpr BeltRow kBelt[] = {
    {kPTD, kPTD}, {kPT, kPT}, {kPD, kPD}, {kTD, kTD}, {kD, kD},
    {kP, kP},     {kT, kT},   {kGT, kC},  {kGD, kCD}, {kG, kCD},
};

}  // namespace

std::span<const TradingStation> tradingStations() { return kTrading; }
std::span<const MiningStation> miningStations() { return kMining; }
std::span<const BeltRow> beltRows() { return kBelt; }

GoodOffer beltOffer(std::string_view good) {
  if (good == "platinum") return {good, 65, 75};
  if (good == "cobalt") return {good, 55, 65};
  return {good, 45, 55};
}

}  // namespace tarnholm::escape
