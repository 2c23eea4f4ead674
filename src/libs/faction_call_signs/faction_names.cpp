// The standard names of the ten factions' call-sign pools. Each faction has a sound of its own,
// so that crews who know the pools can tell a ship's side from its name; no name is in two pools.
#include <array>

#include "libs/faction_call_signs/faction_call_signs.h"

namespace tarnholm {
namespace {

// Harsh words with hard consonant clusters, nearly all ending in k, t, p, g or d.
constexpr std::string_view kRadadirNames[] = {
    "Bortok",  "Gronkud",  "Trablok", "Gezdok",    "Druskod",   "Degnot",    "Vozot",     "Throskek",   "Bradregot",
    "Glandap", "Dozad",    "Vrumbip", "Grankud",   "Zidrok",    "Grurgig",   "Dukud",     "Ghonkud",    "Dobzud",
    "Vurtip",  "Drirkat",  "Krektik", "Vurged",    "Vrugdet",   "Grakrak",   "Thratruk",  "Strustuk",   "Skombeg",
    "Drizdek", "Kiblop",   "Droskad", "Zorag",     "Tustud",    "Khirdit",   "Dudud",     "Grogruk",    "Buzdot",
    "Grurzad", "Skuzdat",  "Vagrip",  "Burdut",    "Zritchup",  "Datap",     "Porduk",    "Dretchad",   "Vrunkekek",
    "Grartad", "Gigduk",   "Gortod",  "Gegrak",    "Trarzut",   "Gobzud",    "Skelkad",   "Skombak",    "Gargik",
    "Zitchod", "Kurod",    "Bombud",  "Kumbid",    "Bluldakag", "Ghunkag",   "Toguk",     "Gikrog",     "Grabledep",
    "Zrunkuk", "Ghikdog",  "Pulkok",  "Kronkuzok", "Gegdug",    "Skikduk",   "Blagnot",   "Protchurak", "Drirtud",
    "Tarkak",  "Toblazud", "Trilkat", "Burkok",    "Stralkit",  "Dregdided", "Karbak",    "Zrorgok",    "Teblok",
    "Vustat",  "Gakik",    "Zukrot",  "Grorbek",   "Skakrok",   "Daktog",    "Tarag",     "Dhirguk",    "Vazot",
    "Baduk",   "Ghozdod",  "Khurtik", "Skogdod",   "Dukrat",    "Ghiktod",   "Trostarap", "Dhustak",    "Khugdot",
    "Trumbid", "Stradrod", "Pozit",
};

// Long words of alternating sounds, most of ten letters, most ending in a vowel and x.
constexpr std::string_view kDizedeNames[] = {
    "Bakeltevex",  "Lavorbonox",  "Zapondehex",  "Ligultanik",  "Mikelmugux",  "Galirbagox", "Zodilbozix", "Gobinzirox",
    "Gatirnagok",  "Gitelbogix",  "Tidulmufex",  "Mozankezox",  "Bebulvobax",  "Fomirmazen", "Kefurvahox", "Vikortabak",
    "Hakormutex",  "Litinzabox",  "Ginontikok",  "Bogorbobok",  "Dahendukix",  "Hipardizix", "Hasundavek", "Dosolkizox",
    "Vofortatix",  "Vepestimix",  "Tuduntotex",  "Godalmunix",  "Fozandipax",  "Galorvegex", "Lopeskatir", "Hipirkisix",
    "Gogelbefik",  "Zugindohex",  "Nugarvadax",  "Mevorkazik",  "Gabenkugax",  "Kuvervuhax", "Dusurkebik", "Keberdapex",
    "Vavinzifuk",  "Hagalmumax",  "Latoskeruk",  "Delinzirix",  "Lahurkolax",  "Virelkogax", "Lelandopix", "Mefarbufok",
    "Dupirnefix",  "Henendalok",  "Teherbokak",  "Podurtepox",  "Pevortugak",  "Luforkafex", "Seburbidox", "Poninzipek",
    "Lorirvumex",  "Baporvemux",  "Tovelmodak",  "Filindonuk",  "Rabenditux",  "Datulkebak", "Pagelmitex", "Redinkifix",
    "Zuholvinox",  "Guhurnekin",  "Befortirix",  "Zofirmubik",  "Vonurzahux",  "Rosirdokux", "Fikarvefus", "Sahurdirux",
    "Zisarbefik",  "Polurkafox",  "Guraltabux",  "Kidurkugox",  "Pipentipox",  "Febelvodax", "Revilkibax", "Ruzinkumux",
    "Zusolbezax",  "Banalkegex",  "Babuskefok",  "Gupunzufux",  "Hahalmubox",  "Vosondofex", "Digarmizix", "Sahunzuhix",
    "Redultehex",  "Vefintokuk",  "Gozumovux",   "Savalepix",   "Telupapek",   "Fabaduzex",  "Kesabafax",  "Sasadutix",
    "Gundodentex", "Darbavilmax", "Fantikinzix", "Birdibistux", "Nombusanzax",
};

// Terms of computer hardware and software.
constexpr std::string_view kGhostsNames[] = {
    "Nibble",      "Register",      "Octal",      "Kernel",      "Buffer",      "Cache",     "Pointer",   "Stack",
    "Queue",       "Heap",          "Compiler",   "Linker",      "Loader",      "Debugger",  "Daemon",    "Thread",
    "Socket",      "Packet",        "Router",     "Modem",       "Cursor",      "Pixel",     "Vector",    "Array",
    "Boolean",     "Integer",       "Decimal",    "Binary",      "Hexadecimal", "Checksum",  "Parity",    "Latch",
    "Flipflop",    "Transistor",    "Diode",      "Capacitor",   "Resistor",    "Interrupt", "Operand",   "Accumulator",
    "Mnemonic",    "Assembler",     "Macro",      "Shell",       "Terminal",    "Console",   "Parser",    "Lexer",
    "Iterator",    "Subroutine",    "Codec",      "Cipher",      "Firewall",    "Proxy",     "Gateway",   "Mainframe",
    "Motherboard", "Chipset",       "Firmware",   "Bootloader",  "Platter",     "Spindle",   "Punchcard", "Mutex",
    "Semaphore",   "Deadlock",      "Scheduler",  "Pipeline",    "Bytecode",    "Bitmask",   "Bitfield",  "Bitstream",
    "Multiplexer", "Demultiplexer", "Oscillator", "Heatsink",    "Backplane",   "Dongle",    "Keystroke", "Scrollbar",
    "Tooltip",     "Widget",        "Viewport",   "Framebuffer", "Shader",      "Texel",     "Voxel",     "Polygon",
    "Rasterizer",  "Hashtable",     "Overflow",   "Underflow",   "Segfault",    "Watchdog",  "CPU",       "GPU",
    "RAM",         "ROM",           "ALU",        "DMA",         "IRQ",         "MMU",       "FPU",       "BIOS",
    "EPROM",       "Vacuum Tube",
};

// Borrowed from the other styles (Radadir, Dizede, computer terms, Vedodoza), in that order; none is
// a name of those pools.
constexpr std::string_view kIndependentNames[] = {
    "Jotrak",     "Magrak",     "Hurkad",     "Nordot",     "Mindak",     "Jirdog",     "Nandog",     "Noblok",
    "Nublok",     "Hordot",     "Nondok",     "Neblok",     "Notrut",     "Yagrog",     "Wugrog",     "Jektut",
    "Yotrug",     "Mardod",     "Jagrog",     "Nurkot",     "Markod",     "Yetrak",     "Hakortodox", "Nakorbupek",
    "Pifoltugix", "Bimalmemux", "Vuhurtivex", "Medalmutax", "Kalondozax", "Gihoskufox", "Menunkakux", "Nevoskifox",
    "Sipelvimek", "Hitulvegix", "Fekerdafax", "Lefimbohex", "Rahelkobax", "Vosernimak", "Husoltezox", "Verulberak",
    "Lihanzetok", "Homoltuvox", "Fetch",      "Decode",     "Opcode",     "Syntax",     "Token",      "Recursion",
    "Closure",    "Mantissa",   "Exponent",   "Bitshift",   "Carry",      "Quadword",   "Longword",   "Halfword",
    "Endian",     "Dataflow",   "Keyframe",   "Hotfix",     "Rollback",   "Snapshot",   "Checkpoint", "Kilobyte",
    "Megabyte",   "Gigabyte",   "Terabyte",   "Sandbox",    "Thunk",      "Glyph",      "Sector",     "Cylinder",
    "Kitpak",     "Kokpik",     "Chachfik",   "Loptak",     "Kifchoch",   "Katpak",     "Chopfoch",   "Chalpip",
    "Laplik",
};

// Diver Uvud: virtues, qualities, figures of myth, given names and short phrases.
constexpr std::string_view kHumanNames[] = {
    "Fortitude",   "Courage",      "Valor",          "Mercy",       "Prudence",    "Temperance",  "Justice",
    "Patience",    "Diligence",    "Integrity",      "Humility",    "Charity",     "Loyalty",     "Constancy",
    "Tenacity",    "Resolve",      "Candor",         "Clemency",    "Fidelity",    "Gallantry",   "Honesty",
    "Kindness",    "Modesty",      "Sincerity",      "Benevolence", "Compassion",  "Alacrity",    "Generosity",
    "Gratitude",   "Wisdom",       "Radiance",       "Grace",       "Harmony",     "Clarity",     "Vitality",
    "Brilliance",  "Splendor",     "Daring",         "Ingenuity",   "Resilience",  "Trailblazer", "Wayfarer",
    "Stalwart",    "Tireless",     "Undaunted",      "Unbowed",     "Gracious",    "Luminous",    "Earnest",
    "Faithful",    "Hopeful",      "Cheerful",       "Swift",       "Gentle",      "Seeker",      "Dreamer",
    "Wanderer",    "Harbinger",    "Andromeda",      "Persephone",  "Orpheus",     "Icarus",      "Ariadne",
    "Theseus",     "Penelope",     "Odysseus",       "Calypso",     "Cassandra",   "Atalanta",    "Perseus",
    "Psyche",      "Selene",       "Hyperion",       "Demeter",     "Hestia",      "Freya",       "Elowen",
    "Tamsin",      "Rowan",        "Linnea",         "Bryony",      "Marisol",     "Imogen",      "Soren",
    "Anselm",      "Leontine",     "Isolde",         "Corentin",    "Take Flight", "Fair Winds",  "Bright Horizon",
    "Steady Hand", "True North",   "Open Sky",       "Kind Heart",  "Far Reach",   "Clear Sight", "High Hope",
    "New Dawn",    "Good Fortune", "Quiet Strength",
};

// Soft, melodious words on l, r, n, d and m, ending in a or e.
constexpr std::string_view kDevudoredNames[] = {
    "Corlune",  "Quilarre", "Wodarla",  "Dardera",  "Calvirra", "Rornina",  "Feldenna", "Molmilla", "Alelmara",
    "Virdinna", "Lilvora",  "Muldea",   "Ilirnida", "Thonneda", "Lomona",   "Fulmola",  "Velola",   "Alennuna",
    "Merreda",  "Warmina",  "Delluma",  "Dandulla", "Quulima",  "Mirrerra", "Quelula",  "Thulvura", "Lirrilla",
    "Culmada",  "Werdera",  "Virlara",  "Dirlunna", "Rornira",  "Nanderra", "Ilunnara", "Lolmuda",  "Relvona",
    "Cordana",  "Elenorra", "Eluldia",  "Mirrola",  "Alerlena", "Alolvala", "Quunnuma", "Quurnira", "Corrama",
    "Lilera",   "Mornuna",  "Vornida",  "Wumoda",   "Eleloa",   "Vurmoma",  "Ceneda",   "Elurarra", "Nenurra",
    "Ilimema",  "Quardura", "Orirnuda", "Monine",   "Dunnure",  "Ililmore", "Cornolle", "Monnure",  "Virue",
    "Orirdume", "Morlide",  "Winarle",  "Fedale",   "Quirmie",  "Vuldene",  "Alolvile", "Thorlae",  "Radelle",
    "Welirre",  "Wirdame",  "Fundele",  "Vullude",  "Aleldure", "Thuldole", "Cirlille",
};

// Pirates.
constexpr std::string_view kUsnNames[] = {
    "Rusty Belle",     "Sodden Corsair", "Wayfaring Wind", "Salty Maiden",     "Crimson Cutlass", "Black Gull",
    "Leaky Galleon",   "Drunken Parrot", "Briny Lass",     "Rum Runner",       "Sea Jackal",      "Iron Hook",
    "Gilded Doubloon", "Scarlet Tide",   "Howling Gale",   "Grim Tempest",     "Cutthroat Crow",  "Bilge Rat",
    "Sunken Chest",    "Stolen Crown",   "Crooked Mast",   "Tattered Sail",    "Barnacle Bess",   "Mad Marlin",
    "Wicked Wave",     "Shifty Sloop",   "Tarred Keel",    "Queen of Squalls", "Plunder",         "Scallywag",
    "Marauder",
};

// Birds of prey, mythic beings, martial and virtuous words.
constexpr std::string_view kTsnNames[] = {
    "Hawk",      "Guardian", "Raven",     "Falcon",    "Kestrel",  "Condor",   "Merlin",   "Griffin",
    "Phoenix",   "Valkyrie", "Titan",     "Sentinel",  "Vanguard", "Valiant",  "Resolute", "Steadfast",
    "Dauntless", "Vigilant", "Paladin",   "Centurion", "Warden",   "Champion", "Avenger",  "Defender",
    "Aegis",     "Wyvern",   "Gyrfalcon", "Peregrine", "Goshawk",  "Eagle",
};

// Whimsy: alliterative pairs and single words.
constexpr std::string_view kCufNames[] = {
    "Frozen Flare",    "Plush Puzzle",     "Bubbly Bounce",  "Giddy Gadget",    "Wobbly Walrus", "Fuzzy Fiddle",
    "Merry Muddle",    "Sparkly Sprocket", "Tickled Teapot", "Dizzy Daisy",     "Jolly Jumble",  "Nifty Noodle",
    "Prancing Pickle", "Zany Zephyr",      "Cosmic Cupcake", "Bashful Biscuit", "Conundrum",     "Kerfuffle",
    "Hullabaloo",      "Whatsit",          "Doohickey",      "Flapdoodle",      "Bamboozle",     "Hodgepodge",
    "Whirligig",       "Brouhaha",         "Skedaddle",
};

// Clicking, insect-like words of k, t, p, l, f and ch with a, i and o.
constexpr std::string_view kVedodozaNames[] = {
    "Chitlat",  "Kiptot",   "Pakchok",  "Fochtop",  "Kilkap",   "Fotchap", "Kolfach",  "Fachpop",  "Loltok",
    "Lokchop",  "Kaklip",   "Fiktich",  "Tachtik",  "Pochtip",  "Tichlop", "Lotlap",   "Pachpich", "Lifchap",
    "Tilkap",   "Topchot",  "Chatkop",  "Pokfat",   "Tiptach",  "Fafchot", "Chafkoch", "Chafkich", "Litchik",
    "Tilchoch", "Chilpich", "Chatchit", "Kokchop",  "Tolchap",  "Piplit",  "Piplip",   "Fifpach",  "Kitpop",
    "Tochkach", "Cholfot",  "Lochkoch", "Fachchot", "Tachchik", "Kotkit",  "Chaptip",  "Palkit",   "Lochfach",
    "Lakchik",  "Lifkach",  "Tachkit",  "Kochkak",  "Kalkik",   "Lochtap", "Chochtot", "Pofchich", "Chikchat",
    "Kachchot", "Lipchok",  "Lokpich",  "Lifpip",   "Kochchop", "Foktop",  "Fitlich",  "Falpot",   "Piplat",
    "Paftich",  "Pokfoch",  "Lachtit",  "Chilchap", "Fiktip",   "Filfok",  "Tatkap",   "Pofpik",   "Talpap",
    "Chiktit",  "Kaflok",   "Pilkik",   "Paptach",  "Chilkoch",
};
constexpr std::array kFactionNamePools{
    FactionNamePool{"Radadir", &CallSignPools::radadir_names, kRadadirNames},
    FactionNamePool{"Dizede", &CallSignPools::dizede_names, kDizedeNames},
    FactionNamePool{"Ghosts", &CallSignPools::ghosts_names, kGhostsNames},
    FactionNamePool{"Independent", &CallSignPools::independent_names, kIndependentNames},
    FactionNamePool{"Diver Uvud", &CallSignPools::human_names, kHumanNames},
    FactionNamePool{"Devudored", &CallSignPools::devudored_names, kDevudoredNames},
    FactionNamePool{"USN", &CallSignPools::usn_names, kUsnNames},
    FactionNamePool{"TSN", &CallSignPools::tsn_names, kTsnNames},
    FactionNamePool{"CUF", &CallSignPools::cuf_names, kCufNames},
    FactionNamePool{"Vedodoza", &CallSignPools::vedodoza_names, kVedodozaNames},
};

}  // namespace

std::span<const FactionNamePool> factionNamePools() { return kFactionNamePools; }

}  // namespace tarnholm
