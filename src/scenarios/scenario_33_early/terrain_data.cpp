// The orbital terrain: the bodies around the black hole and the ring of nebulae.
#include "scenarios/scenario_33_early/terrain_data.h"

namespace tarnholm::early {
namespace {

constexpr std::string_view kMoon = "planets/moon-1.png";
constexpr std::string_view kRocky = "planets/planet-1.png";
constexpr std::string_view kRed = "planets/planet-2.png";
constexpr std::string_view kGas = "planets/gas-1.png";
constexpr int kPhobetor = 2;
constexpr int kVarnost = 4;
constexpr int kKestrun = 7;
constexpr int kQuessany = 9;

// key, call sign, radius, offset, surface, clouds, atmosphere, axial rotation, orbits, period, inner
constexpr OrbitalBody kBodies[] = {
    {"cbheh1", "Draugr", 500, {0, -6000}, kMoon, false, 0.2, 0.2, 0.2, std::nullopt, std::nullopt, 15, true},
    {"cbheh2", "Dimidium", 1000, {0, -10000}, kRed, false, 0.4, 0, 0, std::nullopt, std::nullopt, 25, true},
    {"cbhmp1", "Phobetor", 3000, {0, -30000}, kRocky, true, 0.2, 0.2, 1.0, 30, std::nullopt, 300, false},
    {"mp1s1", "Orsande", 500, {0, -24000}, kMoon, false, 0.2, 0.2, 0.2, std::nullopt, kPhobetor, 30, false},
    {"mp1s2", "Varnost-452b", 1000, {0, -20000}, kRocky, true, 0, 0.8, 0.2, 30, kPhobetor, 60, false},
    {"mp1s2s1", "HD 23472 d", 200, {0, -18000}, kMoon, false, 0.2, 0.2, 0.2, 10, kVarnost, 10, false},
    {"mp1s3", "K2-89 b", 500, {0, -16000}, kRed, false, 0.4, 0, 0, 30, kPhobetor, 60, false},
    {"cbhmp2", "Kestrun", 3000, {0, 30000}, kGas, false, 0.4, 0, 0, 30, std::nullopt, 300, false},
    {"mp2s1", "GJ 1061 d", 500, {0, 24000}, kMoon, false, 0.2, 0.2, 0.2, std::nullopt, kKestrun, 30, false},
    {"mp2s2", "Quessany's Star b", 1000, {0, 20000}, kRocky, true, 0.2, 0.2, 1.0, 30, kKestrun, 60, false},
    {"mp2s2s1", "Drevik 503b", 200, {0, 18000}, kMoon, false, 0.2, 0.2, 0.2, 10, kQuessany, 10, false},
    {"mp2s3", "YZ Ceti b", 500, {0, 16000}, kRed, false, 0.4, 0, 0, 30, kKestrun, 60, false},
};

// By bearing from the terrain centre; one position holds two.
constexpr Vec2 kNebulae[] = {
    {95822, -17058}, {96782, -9381}, {90256, -6501}, {91792, 792}, {86225, 8662}, {82770, 16147}, {76628, 26128},
    {69719, 32078}, {64152, 38988}, {57818, 44938}, {48221, 53191}, {37665, 58182}, {29220, 58950}, {21158, 65092},
    {17319, 65476}, {8298, 67971}, {1196, 69122}, {-10896, 69122}, {-21836, 71042}, {-32585, 71618}, {-39686, 67395},
    {-45061, 65476}, {-54850, 67011}, {-52354, 60101}, {-57153, 52808}, {-68093, 47241}, {-78458, 45322},
    {-85176, 38220}, {-91894, 32462}, {-91510, 23057}, {-90550, 14036}, {-97844, 8086}, {-100531, -3430},
    {-94581, -10916}, {-98612, -20513}, {-98420, -25887}, {-99763, -35868}, {-98228, -44889}, {-92086, -50072},
    {-95924, -57941}, {-95924, -57941}, {-89207, -57749}, {-85944, -65810}, {-84792, -71377}, {-89207, -74832},
    {-84024, -84045}, {-78458, -79822}, {-75387, -90954}, {-68285, -97672}, {-58880, -102471}, {-53698, -104582},
    {-43333, -105542}, {-42949, -108421}, {-33352, -109381}, {-29898, -109381}, {-21836, -108421}, {-11855, -109572},
    {-4370, -109764}, {5611, -108805}, {6763, -107461}, {13289, -111876}, {20774, -111492}, {30755, -105926},
    {35745, -106501}, {42655, -108613}, {52060, -106118}, {57051, -101511}, {66264, -91722}, {71254, -87691},
    {74325, -81933}, {81427, -79246}, {83922, -72912}, {87761, -66002}, {89488, -57557}, {90832, -48344},
    {94287, -41818}, {96782, -39131}, {95054, -33565}, {93327, -30302}, {96782, -23392}
};

}  // namespace

std::span<const OrbitalBody> orbitalBodies() { return kBodies; }
std::span<const Vec2> nebulaRing() { return kNebulae; }

}  // namespace tarnholm::early
