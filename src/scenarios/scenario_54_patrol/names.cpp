// The mission's own name lists: the four faction call-sign pools, the friendly posse and the
// player ships by type.
#include <array>
#include <string_view>

#include "scenarios/scenario_54_patrol/patrol_duty.h"

namespace tarnholm::patrol {

namespace {

constexpr std::array<std::string_view, 102> kRadadir{
    "Abroten",  "Agrank",   "Angglig",   "Arnzrum",  "Atrakd",   "Backvugt", "Bagdkukt", "Bamirn",   "Bathuk",
    "Bekgruzk", "Blarakd",  "Blathakt",  "Bledek",   "Blesnum",  "Bloktarg", "Blugurd",  "Blunank",  "Boglutr",
    "Brokbluk", "Buxtogd",  "Davrest",   "Dogritr",  "Drezisp",  "Drokirg",  "Dugtrakd", "Eklovokt", "Emklugt",
    "Ertgnonk", "Estvrord", "Gabuck",    "Ganirk",   "Gavunk",   "Gezkklog", "Glabrink", "Glikkogd", "Glikrong",
    "Glogkum",  "Gludram",  "Gnivirt",   "Gnodart",  "Gnubusp",  "Gnuzurn",  "Grignakd", "Groknust", "Gronkud",
    "Gusting",  "Inkgragt", "Irnskern",  "Iskunk",   "Kespvrak", "Kiglast",  "Klesnorn", "Kokrerd",  "Maragt",
    "Martdagt", "Mekdvrax", "Muksnux",   "Nertkank", "Niblast",  "Nortnak",  "Nosneg",   "Obrutr",   "Odrist",
    "Odrutart", "Ogdnuk",   "Okdglax",   "Okdmugd",  "Okdrork",  "Ozksnak",  "Rumgluck", "Skikatr",  "Skogerg",
    "Skopgrek", "Skorkgak", "Snadrak",   "Snikost",  "Tethutr",  "Thamart",  "Todresp",  "Tradrong", "Trozorn",
    "Truggnok", "Tugdzom",  "Turgvrox",  "Ubrank",   "Ugrekd",   "Ukmekt",   "Urnzrigd", "Usnoblix", "Vrukost",
    "Vugdmenk", "Vutrug",   "Zacktrope", "Zisnozok", "Zitrird",  "Zongnang", "Zraborg",  "Zragikok", "Zriblock",
    "Zrigukd",  "Zrugnukt", "Zrurazk",
};

constexpr std::array<std::string_view, 101> kDizede{
    "Astonester",   "Bakeltevex",  "Beglitoquax", "Bimdarox",     "Biqorox",      "Bosetrix",     "Brenobrerzex",
    "Brimezuk",     "Brinakix",    "Busqualak",   "Depabrok",     "Dimabratax",   "Dobertrux",    "Dulstefik",
    "Dumnundik",    "Fabusex",     "Fefiquaquik", "Fekagloqax",   "Festoskix",    "Fibopufux",    "Fistalux",
    "Fivurdel",     "Fokesstikex", "Glaglokasax", "Glibamox",     "Glizusoqex",   "Glusonebax",   "Gluzomqax",
    "Kolupak",      "Koqonzuvux",  "Korquistex",  "Kuplebix",     "Lastilmix",    "Liglabex",     "Mastakox",
    "Motopluzex",   "Mufaplak",    "Mupopek",     "Muqosex",      "Nagliglumrun", "Neglanipex",   "Neplobrox",
    "Nequivonax",   "Nosquutix",   "Paluglax",    "Plabimquox",   "Plaplapon",    "Plevursaquox", "Ploglozamok",
    "Ploquunix",    "Plubrelex",   "Plulmalux",   "Plurdukasux",  "Podistix",     "Poreqax",      "Pozeglex",
    "Qalbritix",    "Qequastix",   "Qitrokix",    "Qorkisstunuk", "Quabrurqex",   "Quesostrex",   "Quevosvaquox",
    "Quiquozak",    "Quudemlix",   "Rorotequax",  "Ruldumix",     "Rulimax",      "Runtelfitrek", "Sestumquix",
    "Silmetox",     "Sofequex",    "Sostumplux",  "Sostuvex",     "Sotinax",      "Stenepux",     "Steplizer",
    "Stetrivix",    "Stilburzik",  "Stofeglux",   "Stokoplox",    "Subriplonak",  "Tabatux",      "Tadumix",
    "Tapizik",      "Tedeminex",   "Tevafox",     "Tomuglupux",   "Traboquzux",   "Tribanrosax",  "Triqolumux",
    "Troqiglabrix", "Trusarex",    "Verutrizuk",  "Vinarsilax",   "Vutastaplek",  "Zasostatuk",   "Zetrinax",
    "Zidezuqux",    "Ziquuqix",    "Zoplaglix",
};

constexpr std::array<std::string_view, 106> kGhosts{
    "Abstract", "Accumulator", "Address",     "Algorithm",   "Allocator",  "Analog",    "Array",     "Assembler",
    "Backup",   "Bandwidth",   "Binary",      "Bitmap",      "Bitwise",    "Boolean",   "Bootstrap", "Buffer",
    "Bus",      "Byte",        "Cache",       "Capacitor",   "Checksum",   "Chipset",   "Cipher",    "Circuit",
    "Clock",    "Compiler",    "Compute",     "Conduit",     "Counter",    "Cursor",    "Daemon",    "Datagram",
    "Debugger", "Decoder",     "Diode",       "Dispatch",    "Driver",     "Emulator",  "Encoder",   "Endpoint",
    "Firmware", "Flag",        "Float",       "Framebuffer", "Function",   "Gateway",   "Handle",    "Handshake",
    "Hash",     "Heap",        "Hexadecimal", "Inductor",    "Integer",    "Interrupt", "Iterator",  "Kernel",
    "Latch",    "Linker",      "Logic",       "Loop",        "Macro",      "Mainframe", "Matrix",    "Modem",
    "Module",   "Multiplexer", "Mutex",       "NAND",        "NOR",        "Nibble",    "Node",      "Octet",
    "Opcode",   "Oscillator",  "Packet",      "Parity",      "Parser",     "Ping",      "Pixel",     "Pointer",
    "Port",     "Processor",   "Protocol",    "Query",       "Queue",      "Register",  "Relay",     "Resistor",
    "Router",   "Sector",      "Semaphore",   "Server",      "Shader",     "Socket",    "Stack",     "Subroutine",
    "Switch",   "Syntax",      "Thread",      "Token",       "Transistor", "Vector",    "Voltage",   "Widget",
    "Wildcard", "XOR",
};

// Words in the Radadir manner, then in the Dizede manner, then computing terms.
constexpr std::array<std::string_view, 72> kIndependent{
    "Aggrark",      "Akdroft",   "Angrork",   "Ardglox",   "Begblung",  "Blozrukd",   "Budazk",      "Darort",
    "Detrasp",      "Ekborg",    "Gunggang",  "Kurngikd",  "Remakd",    "Skabeng",    "Skuzetr",     "Snururg",
    "Trovrem",      "Ukdzrust",  "Virdzog",   "Vroskak",   "Vroxkrix",  "Zeltrag",    "Avoltojop",   "Bipisux",
    "Bromimquvox",  "Dibozik",   "Fumquopox", "Glokopux",  "Kisevix",   "Nezordux",   "Qokodazex",   "Quenpiquux",
    "Sanstipletux", "Segloquok", "Sepurglax", "Stiduglux", "Studaglax", "Treratotuk", "Troglifuzux", "Truniplek",
    "Trupostex",    "Vukivek",   "Alter",     "Append",    "Archive",   "Branch",     "Commit",      "Compress",
    "Convert",      "Copy",      "Decrypt",   "Delete",    "Deploy",    "Encrypt",    "Execute",     "Export",
    "Fetch",        "Format",    "Import",    "Install",   "Merge",     "Parse",      "Purge",       "Reboot",
    "Render",       "Restore",   "Retrieve",  "Scan",      "Sort",      "Sync",       "Update",      "Upload",
};

constexpr std::array<std::string_view, 14> kPosse{"Bubba",   "George", "Winifred", "Daniel", "Darla",
                                                  "Stephen", "Ruv",    "Porky",    "Rirur",  "Tommy",
                                                  "Ravor",   "Johnny", "Lizzy",    "Billy"};

constexpr std::array<std::string_view, 8> kMP52Hornet{
    "Gadfly", "Stinger", "Bramble", "Whisker", "Quickthorn", "Hummer", "Nettle", "Thistle",
};
constexpr std::array<std::string_view, 8> kPiranha{
    "Riptide", "Gnasher", "Shoal", "Undertow", "Barb", "Razorfin", "Eddy", "Sawtooth",
};
constexpr std::array<std::string_view, 8> kFlaviaFalcon{
    "Kestrel Run", "Far Reach", "Copper Sky", "Long Haul", "Windfall", "Tailwind", "Saltmarsh", "Driftwood",
};
constexpr std::array<std::string_view, 8> kPhobosM3P{
    "Ironbark", "Grimstone", "Bulwark", "Flintlock", "Anvil", "Hammerfall", "Cinder", "Basalt",
};
constexpr std::array<std::string_view, 8> kAtlantis{
    "Deep Current", "Tidewater", "Leviathan", "Coral Crown", "Abyssal", "Seastone", "Wavecrest", "Pelagic",
};
constexpr std::array<std::string_view, 8> kCruiser{
    "Steadfast", "Vigilant", "Resolute", "Dauntless", "Intrepid", "Stalwart", "Valiant", "Tenacious",
};
constexpr std::array<std::string_view, 7> kMissileCruiser{
    "Longbow", "Trebuchet", "Ballista", "Arbalest", "Mangonel", "Catapult", "Onager",
};
constexpr std::array<std::string_view, 7> kFighter{
    "Sparrowhawk", "Swift", "Dart", "Flicker", "Skylark", "Wisp", "Zephyr",
};
constexpr std::array<std::string_view, 10> kBenedict{
    "Hearthstone", "Lantern",     "Waystation", "Harbor Light", "Beacon Fire",
    "Keystone",    "Cornerstone", "Threshold",  "Gatehouse",    "Milestone",
};
constexpr std::array<std::string_view, 10> kKiriya{
    "Nightjar", "Moonrise", "Duskfall", "Starwatch", "Eventide", "Gloaming", "Nocturne", "Twilight", "Umbra", "Vesper",
};
constexpr std::array<std::string_view, 7> kStriker{
    "Lunge", "Riposte", "Parry", "Feint", "Thrust", "Flourish", "Counter",
};
constexpr std::array<std::string_view, 7> kLindworm{
    "Coil", "Serpentine", "Slither", "Fang", "Scale", "Hiss", "Winding",
};
constexpr std::array<std::string_view, 9> kRepulse{
    "Rebuff", "Deflect", "Rampart", "Bastion", "Parapet", "Palisade", "Redoubt", "Barbican", "Breakwater",
};
constexpr std::array<std::string_view, 6> kEnder{
    "Monolith", "Colossus", "Citadel", "Titan", "Behemoth", "Juggernaut",
};
constexpr std::array<std::string_view, 10> kNautilus{
    "Spiral", "Chambered", "Conch", "Whorl", "Mantle", "Siphon", "Nacre", "Ammonite", "Helix", "Shellback",
};
constexpr std::array<std::string_view, 11> kMarrowick{
    "Bonefire",  "Hollow Oak", "Marrowfield", "Rootstock", "Heartwood", "Greyleaf",
    "Thornwall", "Ashgrove",   "Briarwood",   "Deepvale",  "Mossbank",
};
constexpr std::array<std::string_view, 5> kCrucible{
    "Forge", "Kiln", "Smelter", "Alloy", "Temper",
};
constexpr std::array<std::string_view, 5> kMaverick{
    "Stray", "Rover", "Outlier", "Wildcat", "Loner",
};
constexpr std::array<std::string_view, 3> kLeftovers{
    "Odd Job",
    "Spare Part",
    "Makeshift",
};

constexpr std::array<ShipNameList, 19> kShipNames{{
    {"MP52Hornet", kMP52Hornet},
    {"Piranha", kPiranha},
    {"FlaviaPFalcon", kFlaviaFalcon},
    {"PhobosM3P", kPhobosM3P},
    {"Atlantis", kAtlantis},
    {"Cruiser", kCruiser},
    {"MissileCruiser", kMissileCruiser},
    {"Fighter", kFighter},
    {"Benedict", kBenedict},
    {"Kiriya", kKiriya},
    {"Striker", kStriker},
    {"Lindworm", kLindworm},
    {"Repulse", kRepulse},
    {"Ender", kEnder},
    {"Nautilus", kNautilus},
    {"Marrowick", kMarrowick},
    {"Crucible", kCrucible},
    {"Maverick", kMaverick},
    {"Leftovers", kLeftovers},
}};

// Type name, name list, score, cargo, drive turned on.
constexpr std::array<PlayerShipRow, 18> kShipRows{{
    {"MP52 Hornet", "MP52Hornet", 7, 3, PlayerShipRow::Drive::warp},
    {"Piranha", "Piranha", 16, 8},
    {"Flavia P.Falcon", "FlaviaPFalcon", 13, 15},
    {"Phobos M3P", "PhobosM3P", 19, 10, PlayerShipRow::Drive::warp},
    {"Atlantis", "Atlantis", 52, 6},
    {"Player Cruiser", "Cruiser", 40, 6},
    {"Player Missile Cr.", "MissileCruiser", 45, 8},
    {"Player Fighter", "Fighter", 7, 3, PlayerShipRow::Drive::jump},
    {"Benedict", "Benedict", 10, 9},
    {"Kiriya", "Kiriya", 10, 9},
    {"Striker", "Striker", 8, 4, PlayerShipRow::Drive::jump},
    {"ZX-Lindworm", "Lindworm", 8, 3, PlayerShipRow::Drive::warp},
    {"Repulse", "Repulse", 14, 12},
    {"Ender", "Ender", 100, 20},
    {"Nautilus", "Nautilus", 12, 7},
    {"Marrowick", "Marrowick", 30, 6},
    {"Maverick", "Maverick", 45, 5},
    {"Crucible", "Crucible", 45, 5},
}};

}  // namespace

std::span<const std::string_view> radadirNames() { return kRadadir; }
std::span<const std::string_view> dizedeNames() { return kDizede; }
std::span<const std::string_view> ghostsNames() { return kGhosts; }
std::span<const std::string_view> independentNames() { return kIndependent; }
std::span<const std::string_view> posseNames() { return kPosse; }
std::span<const ShipNameList> playerShipNames() { return kShipNames; }
std::span<const PlayerShipRow> playerShipRows() { return kShipRows; }

}  // namespace tarnholm::patrol
