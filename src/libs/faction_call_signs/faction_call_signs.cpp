#include "libs/faction_call_signs/faction_call_signs.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "api/environment.h"
#include "host/format.h"
#include "libs/mission_state.h"

namespace tarnholm {
namespace {

constexpr int kLongestDefaultPrefix = 3;
constexpr int kLastNumber = 999;

const FactionNamePool* poolOf(std::string_view faction) {
  const auto pools = factionNamePools();
  const auto it =
      std::find_if(pools.begin(), pools.end(), [&](const FactionNamePool& p) { return p.faction == faction; });
  return it == pools.end() ? nullptr : &*it;
}

}  // namespace

std::string FactionCallSigns::generateCallSign(std::optional<std::string_view> prefix,
                                               std::optional<std::string_view> faction) {
  std::string prefix_part;
  if (!faction) {
    prefix_part = prefix ? std::string(*prefix) : generateCallSignPrefix();
  } else if (!prefix) {
    prefix_part = getFactionPrefix(faction);
  } else {
    prefix_part = getFactionPrefix(faction) + " " + std::string(*prefix);
  }
  const int step = env_.scriptIrandom(1, 3);
  mission_.suffix_index += step;
  if (mission_.suffix_index > kLastNumber) mission_.suffix_index = 1;
  return format("%s%d", prefix_part, mission_.suffix_index);
}

std::string FactionCallSigns::generateCallSignPrefix(std::optional<int> length) {
  auto& letters = mission_.call_sign_pools().call_sign_prefix_pool;
  if (!letters) {
    // Once per scenario: a default length left at 0 gives one letter, 1 or 2 give two or three.
    letters.emplace();
    ++mission_.prefix_length;
    if (mission_.prefix_length > kLongestDefaultPrefix) mission_.prefix_length = 1;
    fillPrefixPool();
  }
  const int count = length.value_or(mission_.prefix_length);
  std::string prefix;
  for (int i = 0; i < count; ++i) {
    if (letters->empty()) fillPrefixPool();
    prefix += drawFrom(*letters);
  }
  return prefix;
}

void FactionCallSigns::fillPrefixPool() {
  auto& letters = mission_.call_sign_pools().call_sign_prefix_pool;
  if (!letters) return;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters->push_back(std::string(1, letter));
}

std::string FactionCallSigns::getFactionPrefix(std::optional<std::string_view> faction) {
  const FactionNamePool* names = faction ? poolOf(*faction) : nullptr;
  if (!names) return generateCallSignPrefix();
  std::vector<std::string>& pool = mission_.call_sign_pools().*names->pool;
  if (pool.empty()) fillNames(names->faction);
  return drawFrom(pool);
}

void FactionCallSigns::fillNames(std::string_view faction) {
  const FactionNamePool* names = poolOf(faction);
  assert(names);
  mission_.call_sign_pools().*names->pool = std::vector<std::string>(names->names.begin(), names->names.end());
}

std::string FactionCallSigns::drawFrom(std::vector<std::string>& pool) {
  const int pick = env_.scriptIrandom(1, static_cast<int>(pool.size()));
  const auto it = pool.begin() + (pick - 1);
  std::string drawn = std::move(*it);
  pool.erase(it);
  return drawn;
}

}  // namespace tarnholm
