#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <utility>
#include <vector>

#include "core/entity_id.h"
#include "core/math_types.h"

namespace tarnholm {

/// Sparse uniform grids over the plane, one per level, each level's cells `kLevelRatio` times as
/// wide as the one below: cells exist only where something stands, so a world that spans millions
/// of units costs what it holds. Every cell keeps its members in creation order, each as one
/// record of its id, marks and position, so that a query reads what it checks in a row and a move
/// writes one place per level; a move changes cells only when it leaves the finest one. A radius
/// query takes the level at which it expects the least work (cells looked up against members
/// checked), so neither a small nor a wide query wades through empty cells or far objects; the
/// ordered query merges what each cell found into creation order, so no hash order reaches the
/// game, and the unordered one hands each find over as it comes.
/// Each member carries marks, bits its owner sets (the store: which of some chosen components the
/// entity has), so that a search for one kind skips the others at the cost of a bit test.
class SpatialGrid {
 public:
  static constexpr double kCellSize = 5000.0;  // of the finest level
  static constexpr int kLevelShift = 3;  // each level's cell numbers are the finest's shifted by this
  static constexpr double kLevelRatio = 1 << kLevelShift;
  // Cells from 5,000 to 320,000 wide. A move writes its position at every level, and a coarser
  // level would serve only circles that hold most of a world anyway.
  static constexpr int kLevels = 3;
  using Marks = std::uint32_t;
  static constexpr int kMarks = 32;

  SpatialGrid() = default;
  // Locations point into the cells: a copy would point into the original's.
  SpatialGrid(const SpatialGrid&) = delete;
  SpatialGrid& operator=(const SpatialGrid&) = delete;

  void insert(EntityId id, Vec2 position, Marks marks = 0);
  void move(std::uint32_t index, Vec2 position);
  void erase(std::uint32_t index);
  bool contains(std::uint32_t index) const {
    return index < locations_.size() && locations_[index].present;
  }
  /// The position the grid holds for a contained entity.
  Vec2 position(std::uint32_t index) const {
    return locations_[index].members[0]->position;
  }
  /// The marks of a contained entity.
  Marks marks(std::uint32_t index) const { return locations_[index].marks; }
  void setMarks(std::uint32_t index, Marks marks);
  /// How many entities the grid holds with this mark (a single bit).
  std::size_t countMarked(Marks mark) const;
  /// Whether the circle covers every cell that holds members, and so every member: a search that
  /// widens its circle may stop there, as a wider one finds nothing more.
  bool coversEverything(Vec2 center, double radius) const;
  /// From now on counts the changes of the entities that carry `mark` (a single bit): their
  /// insertion, moves and removal, the mark set or cleared, and `noteAltered`. A search among
  /// them that found nothing holds while the count stands still.
  void watch(Marks mark) { watched_ |= mark; }
  /// The changes counted for `mark` (a single bit) since it was first watched.
  std::uint64_t changesOf(Marks mark) const;
  /// Counts a change of a contained entity other than of its place (its body, say) for the watched
  /// marks it carries.
  void noteAltered(std::uint32_t index) {
    if (contains(index)) countChanges(index, locations_[index].marks);
  }
  /// Which cells of the level below hold members, of the cell of `level` (1 and up) that holds
  /// `position`: bit (cx & 7) * 8 + (cy & 7) of each by its cell numbers. None where no cell holds it.
  std::uint64_t liveCellsBelow(int level, Vec2 position) const;
  /// Counts every change of an entity with a watched mark, whatever the mark.
  std::uint64_t watchedChanges() const { return watched_changes_; }
  /// Whether no entity with a watched mark arrived, moved, changed or left in the cells that hold
  /// the circle after `watchedChanges()` was `since`; so that a search of those cells done then
  /// would find the same now. False as well for a circle over too many cells to look at.
  bool watchedUnchangedSince(Vec2 center, double radius, std::uint64_t since) const;

  /// The entities within `radius` of `center` (distance <= radius), in creation order, in a
  /// buffer of the grid valid until the next query. Allocates nothing once its buffers have grown
  /// to the largest result.
  std::span<const EntityId> query(Vec2 center, double radius) const;

  /// Calls `visit(id, position)` for each entity within `radius` of `center`, in no particular
  /// order: for callers whose result does not depend on the order. `visit` must leave the grid
  /// alone (no insertion, move or removal).
  template <class F>
  void forEachWithin(Vec2 center, double radius, F&& visit) const {
    visitWithin(center, radius, [](Marks) { return true; }, visit);
  }
  /// As `forEachWithin`, for the entities that carry any of `marks` only.
  template <class F>
  void forEachMarkedWithin(Vec2 center, double radius, Marks marks, F&& visit) const {
    visitWithin(center, radius, [marks](Marks m) { return (m & marks) != 0; }, visit);
  }
  /// As `forEachWithin`, for the entities that carry all of `all` and any of `any` only. A large
  /// cell is looked into through its live cells of the levels below, so that a search for a few
  /// among many others passes the cells of the others by rather than each of them.
  template <class F>
  void forEachMarkedAllAnyWithin(Vec2 center, double radius, Marks all, Marks any, F&& visit) const {
    const auto keep = [all, any](Marks m) { return (m & all) == all && (m & any) != 0; };
    const Cover cover = coverOf(center, radius);
    if (!cover.level) return;
    const double r2 = radius * radius;
    const auto level = static_cast<std::size_t>(cover.level - levels_.data());
    const auto into_cell = [&](const Cell& cell) {
      visitMarkedCell(level, cell, center, radius, r2, keep, visit);
      return false;
    };
    if (cover.every_cell) {
      cover.level->anyLiveCell(into_cell);
    } else {
      anyCellIn(*cover.level, cover.box, into_cell);
    }
  }
  /// Whether `found(id, position)` holds for an entity within `radius` of `center` that carries
  /// any of `marks`, asked of them in no particular order until it does: for questions whose
  /// answer does not depend on the order. `found` must leave the grid alone.
  template <class F>
  bool anyMarkedWithin(Vec2 center, double radius, Marks marks, F&& found) const {
    const double r2 = radius * radius;
    return anyCellCovering(center, radius, [&](const Cell& cell) {
      if ((cell.marks & marks) == 0) return false;
      for (const Member& member : cell.members) {
        const bool kept = (member.marks & marks) != 0 && within(member.position, center, r2);
        if (kept && found(member.id(), member.position)) return true;
      }
      return false;
    });
  }

 private:
  /// What a cell holds of one member: half a cache line.
  struct Member {
    std::uint32_t index = 0;
    Marks marks = 0;
    std::uint64_t seq = 0;
    Vec2 position;
    EntityId id() const { return {index, seq}; }
  };
  static_assert(sizeof(Member) == 32);
  /// The members, in creation order.
  struct Cell {
    explicit Cell(std::pmr::memory_resource* arena) : members(arena) {}
    std::uint64_t key = 0;
    std::pmr::vector<Member> members;
    // `watched_changes_` at the last change of a member with a watched mark (finest level only).
    std::uint64_t watched_changed = 0;
    // Which of the cells of the level below that it spans hold members, by `childBit` (levels
    // above the finest only): a walk of a box of those cells goes to the live ones alone, by the
    // ids its level keeps of them.
    std::uint64_t live_children = 0;
    // Every mark a member carries, and perhaps some that none carries any more: a walk for marks
    // that the cell lacks passes it by. Made exact again when a marked member leaves a small cell.
    Marks marks = 0;
    std::size_t size() const { return members.size(); }
  };
  /// The most members a cell's marks are made exact over when a marked member leaves it; a larger
  /// cell keeps them as they are, as the look would cost more than it could save.
  static constexpr std::size_t kExactMarksUpTo = 64;
  /// One level: its cells, and an open-addressing table from cell key to cell.
  class Level {
   public:
    explicit Level(int level)
        : per_unit_(1.0 / (kCellSize * std::pow(kLevelRatio, level))), shift_(kLevelShift * level) {}
    std::size_t liveCells() const { return live_; }
    std::size_t members() const { return members_; }
    double cellsPerUnit() const { return per_unit_; }
    /// The key of the cell that holds the finest level's cell (cx, cy).
    std::uint64_t keyOf(std::int64_t cx, std::int64_t cy) const;
    /// The cell number along one axis of the map coordinate `v`.
    std::int64_t coordinate(double v) const { return finestCoordinate(v) >> shift_; }
    /// The cell number along one axis of the finest level's cell number `c`.
    std::int64_t coordinateOf(std::int64_t c) const { return c >> shift_; }
    // The look-ups are defined here, so that a walk of cells compiled anywhere inlines them
    // rather than calling out once per cell.
    const Cell* find(std::uint64_t key) const {
      if (live_ == 0) return nullptr;
      const std::uint32_t id = idOf(key);
      return id == kNoCell ? nullptr : &cells_[id];
    }
    /// As `find`, the cell's id; `kNoCell` when there is none.
    std::uint32_t findId(std::uint64_t key) const { return live_ == 0 ? kNoCell : idOf(key); }
    /// The id of the cell with this key, `kNoCell` when there is none; only while the level holds
    /// a cell.
    std::uint32_t idOf(std::uint64_t key) const {
      const std::size_t mask = table_.size() - 1;
      for (std::size_t i = home(key);; i = (i + 1) & mask) {
        const Slot& slot = table_[i];
        if (slot.cell == kNoCell || slot.key == key) return slot.cell;
      }
    }
    /// The cell with this key, made when missing; returns its id.
    std::uint32_t acquire(std::uint64_t key);
    Cell& cell(std::uint32_t id) { return cells_[id]; }
    const Cell& cell(std::uint32_t id) const { return cells_[id]; }
    /// The id of one of the level's cells.
    std::uint32_t idOfCell(const Cell& cell) const { return static_cast<std::uint32_t>(&cell - cells_.data()); }
    /// The ids of the live cells below the cell `id`, by `childBit`; levels above the finest only.
    std::uint32_t* childrenOf(std::uint32_t id) { return &children_[std::size_t{id} << kChildBits]; }
    const std::uint32_t* childrenOf(std::uint32_t id) const { return &children_[std::size_t{id} << kChildBits]; }
    /// Keeps the cell's storage for reuse and drops it from the table, once it is empty.
    void releaseIfEmpty(std::uint32_t id);
    void addMember() { ++members_; }
    void removeMember() { --members_; }
    /// Calls `f(cell)` for each live cell until it returns true; whether one did.
    template <class F>
    bool anyLiveCell(F&& f) const {
      for (const Slot& slot : table_) {
        if (slot.cell != kNoCell && f(cells_[slot.cell])) return true;
      }
      return false;
    }

    static constexpr std::uint32_t kNoCell = 0xffffffffU;

   private:
    struct Slot {
      std::uint64_t key = 0;
      std::uint32_t cell = kNoCell;
    };
    std::size_t home(std::uint64_t key) const {
      return static_cast<std::size_t>(mixed(key)) & (table_.size() - 1);
    }
    // Neighbouring cells have keys that differ in a few bits; every bit of the mix depends on all
    // of them, so that they spread over the table.
    static std::uint64_t mixed(std::uint64_t key) {
      key ^= key >> 33;
      key *= 0xff51afd7ed558ccdULL;
      key ^= key >> 33;
      key *= 0xc4ceb9fe1a85ec53ULL;
      key ^= key >> 33;
      return key;
    }
    void grow();

    double per_unit_;  // cells per map unit: a product is cheaper than a quotient
    int shift_;
    // Where the level's cells keep their members: small lists of a size lie side by side in the
    // order the cells were made, rather than among everything else on the heap, so that a walk
    // over entities in creation order, moving each, writes to neighbouring places.
    std::unique_ptr<std::pmr::unsynchronized_pool_resource> arena_ =
        std::make_unique<std::pmr::unsynchronized_pool_resource>();
    std::vector<Cell> cells_;
    std::vector<std::uint32_t> children_;  // `childrenOf` each cell, one after another
    std::vector<std::uint32_t> spare_;  // ids of released cells
    std::vector<Slot> table_;           // a power of two long, at most half full
    std::size_t live_ = 0;
    std::size_t members_ = 0;
  };
  struct Location {
    std::uint64_t seq = 0;
    std::int64_t cx = 0;  // the finest level's cell
    std::int64_t cy = 0;
    // The entity's record in its cell of each level, kept up to date as the cell's members shift
    // or move, so that a move writes its position without a look at the cell first.
    std::array<Member*, kLevels> members{};
    std::array<std::uint32_t, kLevels> cells{};  // the ids of its cells, by level
    Marks marks = 0;
    bool present = false;
  };

  /// Counts a change of these marks of a contained entity, and stamps its cell when any is watched.
  void countChanges(std::uint32_t index, Marks marks) {
    if ((marks & watched_) == 0) return;
    for (Marks watched = marks & watched_; watched != 0; watched &= watched - 1) {
      ++mark_changes_[static_cast<std::size_t>(std::countr_zero(watched))];
    }
    levels_[0].cell(locations_[index].cells[0]).watched_changed = ++watched_changes_;
  }
  static bool within(Vec2 p, Vec2 center, double r2) {
    const double dx = p.x - center.x;
    const double dy = p.y - center.y;
    return dx * dx + dy * dy <= r2;
  }
  /// The cell number of `v` at the finest level; coarser levels shift it, so that every level
  /// agrees where a position lies.
  static std::int64_t finestCoordinate(double v);
  static std::array<Level, kLevels> makeLevels();
  template <class Keep, class F>
  void visitWithin(Vec2 center, double radius, Keep keep, F& visit) const {
    const double r2 = radius * radius;
    forEachCellCovering(center, radius, [&](const Cell& cell) {
      if (!keep(cell.marks)) return;
      for (const Member& member : cell.members) {
        if (keep(member.marks) && within(member.position, center, r2)) visit(member.id(), member.position);
      }
    });
  }
  /// `visitWithin`'s work on one cell of `level`, for `forEachMarkedAllAnyWithin`: a cell of more
  /// members than it has live cells below is walked through those that the circle's box meets.
  template <class Keep, class F>
  void visitMarkedCell(std::size_t level, const Cell& cell, Vec2 center, double radius, double r2, Keep& keep,
                       F& visit) const {
    if (!keep(cell.marks)) return;
    if (level == 0 || cell.size() <= static_cast<std::size_t>(std::popcount(cell.live_children))) {
      for (const Member& member : cell.members) {
        if (keep(member.marks) && within(member.position, center, r2)) visit(member.id(), member.position);
      }
      return;
    }
    const Level& lv = levels_[level];
    const Level& below = levels_[level - 1];
    const std::int64_t x0 = below.coordinate(center.x - radius);
    const std::int64_t x1 = below.coordinate(center.x + radius);
    const std::int64_t y0 = below.coordinate(center.y - radius);
    const std::int64_t y1 = below.coordinate(center.y + radius);
    const auto [cx, cy] = unpacked(cell.key);
    const std::uint32_t* children = lv.childrenOf(lv.idOfCell(cell));
    for (std::uint64_t live = cell.live_children; live != 0; live &= live - 1) {
      const auto bit = static_cast<unsigned>(std::countr_zero(live));
      const std::int64_t child_x = (cx << kLevelShift) + (bit >> kLevelShift);
      const std::int64_t child_y = (cy << kLevelShift) + (bit & ((1U << kLevelShift) - 1));
      if (child_x < x0 || child_x > x1 || child_y < y0 || child_y > y1) continue;
      visitMarkedCell(level - 1, below.cell(children[bit]), center, radius, r2, keep, visit);
    }
  }
  /// The members a cell of each level is expected to hold where there are objects, for the choice
  /// of a query's level; worked out again only after cells gained or lost members.
  const std::array<double, kLevels>& expectedPerCell() const;
  /// A box of one level's cells, from (x0, y0) to (x1, y1) inclusive.
  struct Box {
    std::int64_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  };
  /// Where a query looks: every live cell of a level, or those of a box of its cells.
  struct Cover {
    const Level* level = nullptr;  // none: the query finds nothing
    bool every_cell = false;
    Box box;
  };
  Cover coverOf(Vec2 center, double radius) const;
  /// The level whose expected work for a query of `radius` is least.
  const Level& levelFor(double radius) const;
  /// Calls `f(cell)` for each live cell a query around `center` looks at, in the same order every
  /// time, straight from the level's table: a query gathers no list of cells first.
  template <class F>
  void forEachCellCovering(Vec2 center, double radius, F&& f) const {
    anyCellCovering(center, radius, [&](const Cell& cell) {
      f(cell);
      return false;
    });
  }
  /// As `forEachCellCovering`, until `f(cell)` returns true; whether it did.
  template <class F>
  bool anyCellCovering(Vec2 center, double radius, F&& f) const {
    const Cover cover = coverOf(center, radius);
    if (!cover.level) return false;
    if (cover.every_cell) return cover.level->anyLiveCell(f);
    return anyCellIn(*cover.level, cover.box, f);
  }
  /// Calls `f(cell)` for each live cell of the box, cx ascending and cy ascending within each cx,
  /// until it returns true; whether it did. A box over many cells of a level below the coarsest
  /// looks up their parents and then only the cells the parents tell are live.
  template <class F>
  bool anyCellIn(const Level& lv, const Box& box, F& f) const {
    if ((box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1) >= kLeastCellsForParents && &lv != &levels_.back() &&
        (box.y1 >> kLevelShift) - (box.y0 >> kLevelShift) < kMostParentRows) {
      return anyLiveChildIn(lv, *(&lv + 1), box, f);
    }
    for (std::int64_t cx = box.x0; cx <= box.x1; ++cx) {
      for (std::int64_t cy = box.y0; cy <= box.y1; ++cy) {
        const Cell* cell = lv.find(packed(cx, cy));
        if (cell && f(*cell)) return true;
      }
    }
    return false;
  }
  // Boxes of fewer cells are walked cell by cell: their parents would cost about as many lookups.
  static constexpr std::int64_t kLeastCellsForParents = 16;
  // The most rows of parents a walk reads a column of at once, in one word; a taller box is
  // walked cell by cell.
  static constexpr std::int64_t kMostParentRows = 8;
  /// The bit of a cell, by its numbers at its level, in its parent's `live_children`: one byte per
  /// column, so that a walk of a column reads its live cells in order.
  static unsigned childBit(std::int64_t cx, std::int64_t cy) {
    constexpr std::int64_t kLast = (1 << kLevelShift) - 1;
    return static_cast<unsigned>(((cx & kLast) << kLevelShift) | (cy & kLast));
  }
  static constexpr int kChildBits = 2 * kLevelShift;
  static_assert(kChildBits == 6, "a parent's children fit a 64-bit mask");
  /// `anyCellIn` through the parents of the box's cells, in the level above.
  template <class F>
  bool anyLiveChildIn(const Level& lv, const Level& parents, const Box& box, F& f) const {
    constexpr std::int64_t kSide = 1 << kLevelShift;
    constexpr std::uint64_t kColumn = (std::uint64_t{1} << kSide) - 1;
    const std::int64_t py0 = box.y0 >> kLevelShift;
    const auto rows = static_cast<std::size_t>((box.y1 >> kLevelShift) - py0 + 1);
    // A column of the box's cells is read as one word, a byte of each parent's bits bottom to top;
    // these bits of it lie inside the box.
    const std::int64_t y0 = py0 * kSide;
    const std::uint64_t inside = (~std::uint64_t{0} << (box.y0 - y0)) & (~std::uint64_t{0} >> (63 - (box.y1 - y0)));
    std::array<std::uint64_t, kMostParentRows> live;
    std::array<const std::uint32_t*, kMostParentRows> children;
    for (std::int64_t px = box.x0 >> kLevelShift; px <= box.x1 >> kLevelShift; ++px) {
      std::uint64_t any = 0;
      for (std::size_t row = 0; row < rows; ++row) {
        const std::uint32_t parent = parents.findId(packed(px, py0 + static_cast<std::int64_t>(row)));
        live[row] = 0;
        if (parent == Level::kNoCell) continue;
        any |= live[row] = parents.cell(parent).live_children;
        children[row] = parents.childrenOf(parent);
      }
      if (any == 0) continue;
      const std::int64_t last_cx = std::min(box.x1, px * kSide + kSide - 1);
      for (std::int64_t cx = std::max(box.x0, px * kSide); cx <= last_cx; ++cx) {
        const auto at = childBit(cx, 0);
        std::uint64_t column = 0;
        for (std::size_t row = 0; row < rows; ++row) column |= ((live[row] >> at) & kColumn) << (row * kSide);
        for (column &= inside; column != 0; column &= column - 1) {
          const auto bit = static_cast<unsigned>(std::countr_zero(column));
          if (f(lv.cell(children[bit >> kLevelShift][at + (bit & (kSide - 1))]))) return true;
        }
      }
    }
    return false;
  }
  static std::uint64_t packed(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(cy));
  }
  /// The cell numbers that `packed` put into a key.
  static std::pair<std::int64_t, std::int64_t> unpacked(std::uint64_t key) {
    return {static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffffU)};
  }
  /// Adds the entity to its cell of `level` at the finest level's cell (cx, cy).
  void addToCell(std::uint32_t index, int level, std::int64_t cx, std::int64_t cy, Vec2 position);
  void removeFromCell(std::uint32_t index, int level);
  /// Points the locations of the cell's members from `from` on at their records.
  void repoint(Cell& cell, int level, std::size_t from);

  std::array<Level, kLevels> levels_ = makeLevels();
  std::vector<Location> locations_;  // by entity index
  std::array<std::size_t, kMarks> marked_{};  // members per mark
  Marks watched_ = 0;
  std::array<std::uint64_t, kMarks> mark_changes_{};  // of the watched marks
  std::uint64_t watched_changes_ = 0;
  std::uint64_t census_ = 0;                  // counts changes of cell membership
  mutable std::uint64_t planned_census_ = ~std::uint64_t{0};
  mutable std::array<double, kLevels> expected_per_cell_{};
  // The levels chosen for the last few radii: queries come in few radii, and a choice holds while
  // no cell gained or lost a member.
  struct PlannedLevel {
    std::uint64_t radius_bits = 0;
    std::uint64_t census = ~std::uint64_t{0};
    const Level* level = nullptr;
  };
  static constexpr std::size_t kPlannedLevels = 8;  // a power of two
  mutable std::array<PlannedLevel, kPlannedLevels> planned_levels_{};
  // Query buffers, reused so that queries allocate nothing once warm: the finds, each cell's
  // closed by a sentinel, and a second buffer that merges write into, turn about with the first.
  mutable std::vector<EntityId> found_;
  mutable std::vector<EntityId> merged_;
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;  // where its sentinel is
  };
  mutable std::vector<Run> runs_;  // of the buffer last written
};

}  // namespace tarnholm
