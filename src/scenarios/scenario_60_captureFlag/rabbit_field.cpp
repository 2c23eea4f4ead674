// The fixed nebulae and mines of the Diver Uvud half of the rabbit-hole terrain, in the order they
// are made; the Radadir half is the same list with x negated. Every mine lies inside a nebula, and
// the field keeps clear of the wormholes, their landing points and the planets.
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm::capture_flag {

namespace {

constexpr FieldObject::Kind kNebula = FieldObject::Kind::nebula;
constexpr FieldObject::Kind kMine = FieldObject::Kind::mine;

constexpr FieldObject kField[] = {
    {kNebula, -25950, 15065}, {kNebula, -17927, 3032}, {kNebula, -18114, -4244}, {kNebula, -25390, -18424},
    {kNebula, -45000, -76000}, {kNebula, -47133, -60112}, {kNebula, -36698, -45350}, {kNebula, -32006, -64310},
    {kNebula, -43570, -42064}, {kNebula, -50804, -47444}, {kNebula, -40767, -67608}, {kNebula, -51316, -66793},
    {kNebula, -34601, -70581}, {kNebula, -53565, -58235}, {kMine, -45500, -73779}, {kMine, -53107, -45069},
    {kMine, -51836, -44745}, {kMine, -33362, -68638}, {kMine, -44198, -41822}, {kMine, -41023, -71328},
    {kMine, -53658, -67384}, {kMine, -52183, -59262}, {kMine, -35206, -70725}, {kMine, -41749, -40470},
    {kMine, -42795, -43861}, {kMine, -32306, -59594}, {kMine, -50641, -63352}, {kMine, -47038, -64981},
    {kNebula, -24000, 52000}, {kNebula, -36000, 73000}, {kNebula, -29098, 60639}, {kNebula, -36906, 51150},
    {kNebula, -38251, 39165}, {kNebula, -39741, 58640}, {kNebula, -45432, 46935}, {kNebula, -47232, 61650},
    {kNebula, -45662, 40333}, {kMine, -21003, 52500}, {kMine, -36500, 70945}, {kMine, -37533, 51571},
    {kMine, -28806, 60015}, {kMine, -31466, 61807}, {kMine, -47401, 45142}, {kMine, -22905, 55584},
    {kMine, -28991, 62056}, {kMine, -43473, 56219}, {kMine, -43457, 42855}, {kMine, -39665, 48702},
    {kMine, -47362, 62956}, {kNebula, -103400, -58300}, {kNebula, -97800, 57800}, {kNebula, -90000, -82915},
    {kNebula, -80000, 81910}, {kNebula, -88482, 42983}, {kNebula, -111517, 42983}, {kNebula, -111517, -42983},
    {kNebula, -88482, -42983}, {kNebula, -87580, -71948}, {kNebula, -115227, -80807}, {kNebula, -81983, -66098},
    {kNebula, -99204, -77197}, {kNebula, -78233, -78639}, {kNebula, -68188, 68981}, {kNebula, -106509, 67727},
    {kNebula, -88306, 55810}, {kNebula, -117173, 68912}, {kNebula, -67689, 46866}, {kNebula, -98559, 67668},
    {kNebula, -79562, 72254}, {kMine, -104822, -56090}, {kMine, -102008, -56492}, {kMine, -96179, 56272},
    {kMine, -98993, 53860}, {kMine, -99998, 56674}, {kNebula, -214709, -20000}, {kNebula, -120036, 72000},
    {kNebula, -158862, -35611}, {kNebula, -211294, -54751}, {kNebula, -141253, -59093}, {kNebula, -150580, -39032},
    {kNebula, -170540, -58852}, {kNebula, -199179, -41762}, {kNebula, -201913, -51540}, {kNebula, -198619, -15006},
    {kNebula, -179051, -65354}, {kNebula, -142706, -36221}, {kNebula, -148321, -1023}, {kNebula, -168672, -44465},
    {kNebula, -145214, -46959}, {kNebula, -144341, -75662}, {kNebula, -151728, -53525}, {kNebula, -195810, -77909},
    {kNebula, -188842, -24466}, {kNebula, -160527, -307}, {kNebula, -181948, -71654}, {kNebula, -188351, -31572},
    {kNebula, -183027, -55485}, {kNebula, -212510, -73428}, {kNebula, -192654, -40468}, {kNebula, -124123, -62378},
    {kNebula, -205940, -64879}, {kNebula, -155780, -17370}, {kNebula, -212672, -40557}, {kNebula, -157741, -43650},
    {kNebula, -124358, -70615}, {kNebula, -141030, -24140}, {kNebula, -194507, -8789}, {kNebula, -195004, -67052},
    {kNebula, -170812, -13057}, {kNebula, -192480, 30055}, {kNebula, -199922, 34971}, {kNebula, -159867, 36796},
    {kNebula, -195272, 43494}, {kNebula, -138842, 72856}, {kNebula, -188445, 18043}, {kNebula, -185211, 31813},
    {kNebula, -132439, 69880}, {kNebula, -206783, 43366}, {kNebula, -209829, 76489}, {kNebula, -205613, 52219},
    {kNebula, -147368, 41234}, {kNebula, -207538, 5150}, {kNebula, -158989, 18501}, {kNebula, -157202, 59304},
    {kNebula, -186407, 37792}, {kNebula, -140249, 29480}, {kNebula, -177928, 48647}, {kNebula, -180971, 26028},
    {kNebula, -205594, 69099}, {kNebula, -150680, 72791}, {kNebula, -196120, 4562}, {kNebula, -182249, 62443},
    {kNebula, -150616, 13018}, {kNebula, -211617, 10214}, {kNebula, -160684, 26564}, {kNebula, -169789, 22989},
    {kNebula, -123419, 77780}, {kNebula, -170792, 80494}, {kNebula, -156269, 4190}, {kNebula, -202944, 25511},
    {kNebula, -179701, 42476}, {kNebula, -186474, 77713}, {kNebula, -162877, 13622}, {kNebula, -199497, 9535},
    {kNebula, -171175, 11332}, {kNebula, -184527, 49858}, {kNebula, -211484, 61323}, {kMine, -205061, 6549},
    {kMine, -150790, -1227}, {kMine, -166795, -41910}, {kMine, -194722, 40101}, {kMine, -178359, 27803},
    {kMine, -159631, 19234}, {kMine, -191843, -36263}, {kMine, -157850, 128}, {kMine, -154471, 5899},
    {kMine, -191420, 34704}, {kMine, -153133, 15628}, {kMine, -158926, 25475}, {kMine, -198180, -15819},
    {kMine, -193894, -38073}, {kMine, -156591, 6914}, {kMine, -179429, 26177}, {kMine, -168790, 11697},
    {kMine, -202744, 28872}, {kMine, -198823, 34182}, {kMine, -158806, 17255}, {kMine, -205024, 1742},
    {kMine, -187687, -22805}, {kMine, -169770, -11616}, {kMine, -200081, -10609}, {kMine, -170608, -12354},
    {kMine, -193727, -7498}, {kMine, -186543, -31655}, {kMine, -199661, -13700}, {kMine, -156788, -18831},
    {kMine, -162016, -34632},
};

}  // namespace

std::span<const FieldObject> rabbitHoleField() { return kField; }

}  // namespace tarnholm::capture_flag
