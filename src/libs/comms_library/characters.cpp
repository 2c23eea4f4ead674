// The people who travel between stations and send for their cargo.
#include <string_view>

#include "api/environment.h"
#include "libs/comms_library/comms_library.h"

namespace tarnholm {

namespace {

// Ten groups of two men and two women, alternating from a man.
constexpr std::string_view kCharacterNames[] = {
    "Arthur Pemberton",   "Margaret Ellsworth", "Gordon Whitfield",   "Harriet Blakemore",
    "Wei Jian Hong",      "Li Mei Ling",        "Zhang Hao Ran",      "Chen Xiu Ying",
    "Rajesh Venkataraman", "Priya Raghunathan", "Arvind Deshpande",   "Lakshmi Iyengar",
    "Budi Santoso",       "Siti Rahmawati",     "Agus Wibisono",      "Dewi Kusumawati",
    "Imran Qureshi",      "Ayesha Siddiqui",    "Bilal Chaudhry",     "Sana Farooqi",
    "Thiago Albuquerque", "Larissa Figueiredo", "Rafael Monteiro",    "Beatriz Carvalho",
    "Chinedu Okonkwo",    "Ngozi Adebayo",      "Emeka Nwachukwu",    "Funmilayo Ogunleye",
    "Rashed Chowdhury",   "Nusrat Jahan",       "Tanvir Hossain",     "Farzana Akter",
    "Dmitri Volkov",      "Yekaterina Sokolova", "Alexei Morozov",    "Svetlana Kuznetsova",
    "Alejandro Castillo", "Lucia Fernandez",    "Mateo Villanueva",   "Valentina Robles",
};

}  // namespace

void CommsLibrary::initializeCharacters() {
  std::vector<Character> pool;
  bool man = true;
  for (const std::string_view name : kCharacterNames) {
    pool.push_back({std::string(name), env_._("characterInfo-comms", man ? "he" : "she"),
                    env_._("characterInfo-comms", man ? "him" : "her"),
                    env_._("characterInfo-comms", man ? "his" : "her")});
    man = !man;
  }
  config_.characters = std::move(pool);
}

}  // namespace tarnholm
