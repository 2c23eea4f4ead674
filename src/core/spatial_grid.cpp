#include "core/spatial_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

namespace tarnholm {
namespace {

// What looking up one cell costs, in members checked: a lookup is a hash probe and a jump to the
// cell's members, a member check a few sums over memory that is already at hand.
constexpr double kCellCost = 16.0;

// Sorts after every entity: closes each run of finds, so that a merge tests no run for its end.
constexpr EntityId kAfterAll{0, std::numeric_limits<std::uint64_t>::max()};

// Merges two runs in creation order, each closed by kAfterAll, `count` finds in all, into `to`,
// and closes the result likewise. Which run gives the next find is a coin toss that a branch
// would mispredict half the time; a conditional move picks it instead.
void mergeRuns(const EntityId* a, const EntityId* b, std::size_t count, EntityId* to) {
  for (std::size_t i = 0; i < count; ++i) {
    const bool b_first = b->seq < a->seq;
    to[i] = *(b_first ? b : a);
    a += b_first ? 0 : 1;
    b += b_first ? 1 : 0;
  }
  to[count] = kAfterAll;
}

}  // namespace

// ---- one level ----------------------------------------------------------------------------------

std::uint64_t SpatialGrid::Level::keyOf(std::int64_t cx, std::int64_t cy) const {
  return packed(cx >> shift_, cy >> shift_);
}

std::uint32_t SpatialGrid::Level::acquire(std::uint64_t key) {
  if ((live_ + 1) * 2 > table_.size()) grow();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = home(key);
  for (; table_[i].cell != kNoCell; i = (i + 1) & mask) {
    if (table_[i].key == key) return table_[i].cell;
  }
  std::uint32_t id;
  if (!spare_.empty()) {
    id = spare_.back();
    spare_.pop_back();
  } else {
    id = static_cast<std::uint32_t>(cells_.size());
    cells_.emplace_back(arena_.get());
    if (shift_ != 0) children_.resize(cells_.size() << kChildBits);
  }
  cells_[id].key = key;
  table_[i] = {key, id};
  ++live_;
  return id;
}

void SpatialGrid::Level::releaseIfEmpty(std::uint32_t id) {
  if (cells_[id].size() != 0) return;
  const std::size_t mask = table_.size() - 1;
  std::size_t hole = home(cells_[id].key);
  while (table_[hole].cell != id) hole = (hole + 1) & mask;
  // Backward-shift deletion: entries after the hole that may move up to it do, so that every
  // probe sequence stays unbroken without tombstones.
  for (std::size_t j = (hole + 1) & mask; table_[j].cell != kNoCell; j = (j + 1) & mask) {
    const std::size_t wanted = home(table_[j].key);
    const bool stays = hole < j ? (hole < wanted && wanted <= j) : (hole < wanted || wanted <= j);
    if (stays) continue;
    table_[hole] = table_[j];
    hole = j;
  }
  table_[hole] = Slot{};
  spare_.push_back(id);
  --live_;
}

void SpatialGrid::Level::grow() {
  const std::size_t size = std::max<std::size_t>(16, table_.size() * 2);
  const std::vector<Slot> old = std::exchange(table_, std::vector<Slot>(size));
  const std::size_t mask = table_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.cell == kNoCell) continue;
    std::size_t i = home(slot.key);
    while (table_[i].cell != kNoCell) i = (i + 1) & mask;
    table_[i] = slot;
  }
}

// ---- the grid -----------------------------------------------------------------------------------

std::int64_t SpatialGrid::finestCoordinate(double v) {
  // Clamped so that absurd coordinates still land in a cell and every cell number of the finest
  // level fits in 32 bits, which keeps the cell keys exact.
  constexpr double kLimit = 1e13;
  constexpr double kPerUnit = 1.0 / kCellSize;
  const double clamped = std::isnan(v) ? 0.0 : std::clamp(v, -kLimit, kLimit) * kPerUnit;
  // floor, without a call into the maths library
  const auto truncated = static_cast<std::int64_t>(clamped);
  return static_cast<double>(truncated) > clamped ? truncated - 1 : truncated;
}

std::array<SpatialGrid::Level, SpatialGrid::kLevels> SpatialGrid::makeLevels() {
  return []<int... L>(std::integer_sequence<int, L...>) {
    return std::array<Level, kLevels>{Level(L)...};
  }(std::make_integer_sequence<int, kLevels>());
}

void SpatialGrid::insert(EntityId id, Vec2 position, Marks marks) {
  if (id.index >= locations_.size()) locations_.resize(id.index + 1);
  erase(id.index);
  Location& loc = locations_[id.index];
  loc.seq = id.seq;
  loc.cx = finestCoordinate(position.x);
  loc.cy = finestCoordinate(position.y);
  loc.marks = 0;
  loc.present = true;
  for (int level = 0; level < kLevels; ++level) addToCell(id.index, level, loc.cx, loc.cy, position);
  setMarks(id.index, marks);
}

void SpatialGrid::setMarks(std::uint32_t index, Marks marks) {
  if (!contains(index)) return;
  Location& loc = locations_[index];
  countChanges(index, loc.marks ^ marks);
  for (Marks changed = loc.marks ^ marks; changed != 0; changed &= changed - 1) {
    const auto bit = static_cast<std::size_t>(std::countr_zero(changed));
    marked_[bit] = (marks >> bit & 1U) != 0 ? marked_[bit] + 1 : marked_[bit] - 1;
  }
  loc.marks = marks;
  for (Member* member : loc.members) member->marks = marks;
  // Marks it no longer carries stay with its cells until they are made exact.
  for (int level = 0; level < kLevels; ++level) {
    levels_[static_cast<std::size_t>(level)].cell(loc.cells[static_cast<std::size_t>(level)]).marks |= marks;
  }
}

std::size_t SpatialGrid::countMarked(Marks mark) const {
  return std::has_single_bit(mark) ? marked_[static_cast<std::size_t>(std::countr_zero(mark))] : 0;
}

bool SpatialGrid::coversEverything(Vec2 center, double radius) const {
  const Level& top = levels_[kLevels - 1];
  const double width = 1.0 / top.cellsPerUnit();
  const double r2 = radius * radius;
  // A cell lies inside the circle when its farthest corner does.
  return !top.anyLiveCell([&](const Cell& cell) {
    const auto [key_x, key_y] = unpacked(cell.key);
    const auto cx = static_cast<double>(key_x);
    const auto cy = static_cast<double>(key_y);
    const double dx = std::max(std::abs(cx * width - center.x), std::abs((cx + 1) * width - center.x));
    const double dy = std::max(std::abs(cy * width - center.y), std::abs((cy + 1) * width - center.y));
    return !(dx * dx + dy * dy <= r2);
  });
}

std::uint64_t SpatialGrid::changesOf(Marks mark) const {
  return std::has_single_bit(mark) ? mark_changes_[static_cast<std::size_t>(std::countr_zero(mark))] : 0;
}

void SpatialGrid::move(std::uint32_t index, Vec2 position) {
  if (!contains(index)) return;
  Location& loc = locations_[index];
  for (Member* member : loc.members) member->position = position;
  const std::int64_t cx = finestCoordinate(position.x);
  const std::int64_t cy = finestCoordinate(position.y);
  if (cx == loc.cx && cy == loc.cy) {
    countChanges(index, loc.marks);
    return;
  }
  // The coarser a level, the likelier the move stays inside its cell: stop at the first that holds.
  for (int level = 0; level < kLevels; ++level) {
    const Level& lv = levels_[static_cast<std::size_t>(level)];
    if (lv.keyOf(cx, cy) == lv.keyOf(loc.cx, loc.cy)) break;
    removeFromCell(index, level);
    addToCell(index, level, cx, cy, position);
  }
  loc.cx = cx;
  loc.cy = cy;
  // Stamped where it went: what it left gains no touch by its going.
  countChanges(index, loc.marks);
}

void SpatialGrid::erase(std::uint32_t index) {
  if (!contains(index)) return;
  setMarks(index, 0);
  for (int level = 0; level < kLevels; ++level) removeFromCell(index, level);
  locations_[index].present = false;
}

void SpatialGrid::addToCell(std::uint32_t index, int level, std::int64_t cx, std::int64_t cy, Vec2 position) {
  const auto at_level = static_cast<std::size_t>(level);
  Level& lv = levels_[at_level];
  ++census_;
  const std::uint32_t id = lv.acquire(lv.keyOf(cx, cy));
  Cell& cell = lv.cell(id);
  Location& loc = locations_[index];
  cell.marks = cell.members.empty() ? loc.marks : cell.marks | loc.marks;
  if (cell.members.empty()) {
    // Made for this member, which stands in a cell of the level below that was made or found just
    // before: the only live one. Its parent, when there is one yet, gains it; a parent made after
    // it in the same move starts with it, here.
    if (level > 0) {
      const Level& below = levels_[at_level - 1];
      const unsigned bit = childBit(below.coordinateOf(cx), below.coordinateOf(cy));
      cell.live_children = std::uint64_t{1} << bit;
      lv.childrenOf(id)[bit] = loc.cells[at_level - 1];
    }
    if (at_level + 1 < kLevels) {
      Level& above = levels_[at_level + 1];
      if (const std::uint32_t parent = above.findId(above.keyOf(cx, cy)); parent != Level::kNoCell) {
        const unsigned bit = childBit(lv.coordinateOf(cx), lv.coordinateOf(cy));
        above.cell(parent).live_children |= std::uint64_t{1} << bit;
        above.childrenOf(parent)[bit] = id;
      }
    }
  }
  // The newest entity goes last; one that moves in takes its place by creation number.
  auto at = cell.members.end();
  if (!cell.members.empty() && cell.members.back().seq > loc.seq) {
    at = std::upper_bound(cell.members.begin(), cell.members.end(), loc.seq,
                          [](std::uint64_t seq, const Member& member) { return seq < member.seq; });
  }
  const auto slot = static_cast<std::size_t>(at - cell.members.begin());
  const Member* const before = cell.members.data();
  cell.members.insert(at, Member{index, loc.marks, loc.seq, position});
  // A cell that grew has moved all its members; otherwise those from the new one on moved up.
  repoint(cell, level, cell.members.data() == before ? slot : 0);
  loc.cells[at_level] = id;
  lv.addMember();
}

void SpatialGrid::removeFromCell(std::uint32_t index, int level) {
  Level& lv = levels_[static_cast<std::size_t>(level)];
  ++census_;
  const Location& loc = locations_[index];
  const std::uint32_t id = loc.cells[static_cast<std::size_t>(level)];
  Cell& cell = lv.cell(id);
  const auto slot = static_cast<std::size_t>(loc.members[static_cast<std::size_t>(level)] - cell.members.data());
  cell.members.erase(cell.members.begin() + static_cast<std::ptrdiff_t>(slot));
  repoint(cell, level, slot);
  lv.removeMember();
  if ((loc.marks & cell.marks) != 0 && cell.size() <= kExactMarksUpTo) {
    cell.marks = 0;
    for (const Member& member : cell.members) cell.marks |= member.marks;
  }
  if (cell.members.empty() && static_cast<std::size_t>(level) + 1 < kLevels) {
    // The member still stands in its parent, which the level above leaves later.
    Level& above = levels_[static_cast<std::size_t>(level) + 1];
    above.cell(loc.cells[static_cast<std::size_t>(level) + 1]).live_children &=
        ~(std::uint64_t{1} << childBit(lv.coordinateOf(loc.cx), lv.coordinateOf(loc.cy)));
  }
  lv.releaseIfEmpty(id);
}

void SpatialGrid::repoint(Cell& cell, int level, std::size_t from) {
  for (std::size_t slot = from; slot < cell.size(); ++slot) {
    locations_[cell.members[slot].index].members[static_cast<std::size_t>(level)] = &cell.members[slot];
  }
}

const std::array<double, SpatialGrid::kLevels>& SpatialGrid::expectedPerCell() const {
  if (planned_census_ == census_) return expected_per_cell_;
  // Objects per unit of area where there are objects: the mean of the finest level whose cells
  // hold two or more (cells that hold about one each tell where objects are, not how many).
  double density = 0.0;
  for (const Level& lv : levels_) {
    const double per_cell = static_cast<double>(lv.members()) / static_cast<double>(lv.liveCells());
    density = per_cell * lv.cellsPerUnit() * lv.cellsPerUnit();
    if (per_cell >= 2.0) break;
  }
  for (std::size_t level = 0; level < kLevels; ++level) {
    const double per_unit = levels_[level].cellsPerUnit();
    expected_per_cell_[level] = density / (per_unit * per_unit);
  }
  planned_census_ = census_;
  return expected_per_cell_;
}

SpatialGrid::Cover SpatialGrid::coverOf(Vec2 center, double radius) const {
  if (!(radius >= 0.0) || levels_[0].liveCells() == 0) return {};
  const Level& lv = levelFor(radius);
  Cover cover{&lv, false,
              {lv.coordinate(center.x - radius), lv.coordinate(center.x + radius), lv.coordinate(center.y - radius),
               lv.coordinate(center.y + radius)}};
  const Box& box = cover.box;
  const double cells = (static_cast<double>(box.x1 - box.x0) + 1.0) * (static_cast<double>(box.y1 - box.y0) + 1.0);
  cover.every_cell = cells >= static_cast<double>(lv.liveCells());
  return cover;
}

const SpatialGrid::Level& SpatialGrid::levelFor(double radius) const {
  const auto bits = std::bit_cast<std::uint64_t>(radius);
  constexpr int kSlotShift = 64 - std::countr_zero(kPlannedLevels);
  PlannedLevel& planned = planned_levels_[(bits * 0x9e3779b97f4a7c15ULL) >> kSlotShift];
  if (planned.census == census_ && planned.radius_bits == bits) return *planned.level;
  // The cells the circle's box spans (or every live cell, when that is fewer) looked up, and the
  // members they hold checked.
  const auto& per_cell = expectedPerCell();
  const Level* best = nullptr;
  double best_cost = 0.0;
  for (std::size_t level = 0; level < kLevels; ++level) {
    const Level& lv = levels_[level];
    const double span = 2.0 * radius * lv.cellsPerUnit() + 1.0;
    const double spanned = span * span;
    const double cells = std::min(spanned, static_cast<double>(lv.liveCells()));
    const double members = std::min(spanned * per_cell[level], static_cast<double>(lv.members()));
    const double cost = cells * kCellCost + members;
    if (!best || cost < best_cost) {
      best = &lv;
      best_cost = cost;
    }
  }
  planned = {bits, census_, best};
  return *best;
}

std::uint64_t SpatialGrid::liveCellsBelow(int level, Vec2 position) const {
  if (level < 1 || level >= kLevels) return 0;
  const Level& lv = levels_[static_cast<std::size_t>(level)];
  const Cell* cell = lv.find(lv.keyOf(finestCoordinate(position.x), finestCoordinate(position.y)));
  return cell ? cell->live_children : 0;
}

bool SpatialGrid::watchedUnchangedSince(Vec2 center, double radius, std::uint64_t since) const {
  if (!(radius >= 0.0)) return false;
  // Beyond this many cells a search is about as cheap as looking at their stamps.
  constexpr std::int64_t kMostCells = 64;
  const Level& lv = levels_[0];
  const Box box{lv.coordinate(center.x - radius), lv.coordinate(center.x + radius), lv.coordinate(center.y - radius),
                lv.coordinate(center.y + radius)};
  if ((box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1) > kMostCells) return false;
  auto changed = [since](const Cell& cell) { return cell.watched_changed > since; };
  return !anyCellIn(lv, box, changed);
}

std::span<const EntityId> SpatialGrid::query(Vec2 center, double radius) const {
  const double r2 = radius * radius;
  std::size_t found = 0;  // the finds are the first of `found_`, which only ever grows
  runs_.clear();
  forEachCellCovering(center, radius, [&](const Cell& cell) {
    // The members within, gathered without a branch to mispredict: each is written, and kept
    // only when within. Counted in a local, which the writes cannot alias.
    if (found_.size() < found + cell.size() + 1) found_.resize(found + cell.size() + 1);
    EntityId* const finds = found_.data() + found;
    std::size_t kept = 0;
    for (const Member& member : cell.members) {
      finds[kept] = member.id();
      kept += within(member.position, center, r2) ? 1U : 0U;
    }
    if (kept == 0) return;
    finds[kept] = kAfterAll;
    runs_.push_back({found, found + kept});
    found += kept + 1;
  });
  if (runs_.empty()) return {};
  // Each cell's finds are a run in creation order: neighbouring runs are merged in pairs, pass
  // after pass from one buffer into the other, until one run is left.
  if (merged_.size() < found_.size()) merged_.resize(found_.size());
  EntityId* from = found_.data();
  EntityId* to = merged_.data();
  while (runs_.size() > 1) {
    std::size_t written = 0;
    std::size_t merged = 0;
    for (std::size_t r = 0; r < runs_.size(); r += 2) {
      const Run a = runs_[r];
      // The last of an odd number goes over alone, as if merged with an empty run.
      const bool paired = r + 1 < runs_.size();
      const Run b = paired ? runs_[r + 1] : Run{};
      const std::size_t count = (a.end - a.begin) + (b.end - b.begin);
      mergeRuns(from + a.begin, paired ? from + b.begin : &kAfterAll, count, to + written);
      runs_[merged++] = {written, written + count};
      written += count + 1;
    }
    runs_.resize(merged);
    std::swap(from, to);
  }
  return {from + runs_[0].begin, runs_[0].end - runs_[0].begin};
}

}  // namespace tarnholm
