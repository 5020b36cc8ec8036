// The dirty record by channel group: the documented cases, then random
// operation sequences checked against a plain model (a dirty bit word and
// one bitmap of covered points per group) after every step.

#include "datastorage/ChannelRegions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace file_ChannelRegionsTest {

namespace {

using namespace Orbel::DataStorage;
using Orbel::RectList;
using Rect = Orbel::Detail::RectT<int>;

std::string describe(const std::vector<Rect>& rects)
{
  std::ostringstream s;
  for (const Rect& r : rects)
    s << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ") ";
  return s.str();
}

RectList listOf(const std::vector<Rect>& rects)
{
  RectList list;
  for (const Rect& r : rects)
    list.add(r);
  return list;
}

constexpr std::uint32_t kColour = 0x1ffe;

// The bits that share group k: the colour ids for 0, else id 12 + k.
std::uint32_t groupBits(int k)
{
  return k == 0 ? kColour : 1u << (12 + k);
}

int groupOf(int id)
{
  if (id >= 1 && id <= 12)
    return 0;
  if (id >= 13 && id <= 16)
    return id - 12;
  return -1;
}

// Points of the window [lo, lo + side)^2; random rectangles and their
// coarsened forms stay inside it.
class Bitmap
{
public:
  static constexpr int lo = -32;
  static constexpr int side = 96;

  void set(const Rect& r, bool on)
  {
    for (int y = std::max(r.top, lo); y < std::min(r.bottom, lo + side); ++y)
      for (int x = std::max(r.left, lo); x < std::min(r.right, lo + side); ++x)
        cells_[index(x, y)] = on;
  }
  bool at(int x, int y) const { return cells_[index(x, y)]; }
  void put(int x, int y, bool on) { cells_[index(x, y)] = on; }
  bool empty() const
  {
    for (char c : cells_)
      if (c)
        return false;
    return true;
  }
  long count() const
  {
    long n = 0;
    for (char c : cells_)
      n += c;
    return n;
  }
  void unite(const Bitmap& o)
  {
    for (std::size_t i = 0; i < cells_.size(); ++i)
      cells_[i] |= o.cells_[i];
  }
  void intersect(const Rect& r)
  {
    for (int y = lo; y < lo + side; ++y)
      for (int x = lo; x < lo + side; ++x)
        if (!r.contains(x, y))
          put(x, y, false);
  }
  Rect bounds() const
  {
    Rect b(0, 0, 0, 0);
    bool any = false;
    for (int y = lo; y < lo + side; ++y)
      for (int x = lo; x < lo + side; ++x)
        if (at(x, y)) {
          const Rect cell(x, y, x + 1, y + 1);
          b = any ? b.bounding(cell) : cell;
          any = true;
        }
    return b;
  }
  // Every g x g cell of the grid through 0 that holds a point becomes full.
  Bitmap snapped(int g) const
  {
    Bitmap out;
    for (int y = lo; y < lo + side; ++y)
      for (int x = lo; x < lo + side; ++x)
        if (at(x, y)) {
          const int cx = x - ((x % g) + g) % g, cy = y - ((y % g) + g) % g;
          out.set(Rect(cx, cy, cx + g, cy + g), true);
        }
    return out;
  }
  bool operator==(const Bitmap& o) const { return cells_ == o.cells_; }

private:
  static std::size_t index(int x, int y) { return std::size_t((y - lo) * side + (x - lo)); }
  std::vector<char> cells_ = std::vector<char>(std::size_t(side * side), 0);
};

Bitmap bitmapOf(const RectList& list)
{
  Bitmap b;
  for (const Rect& r : list.rects)
    b.set(r, true);
  return b;
}

// The record as a plain model, written from the definitions.
struct Model
{
  std::uint32_t dirty = 0;
  Bitmap groups[5];

  long area() const
  {
    long n = 0;
    for (const Bitmap& b : groups)
      n += b.count();
    return n;
  }
  void clearGroup(int k)
  {
    groups[k] = Bitmap();
    dirty &= ~groupBits(k);
  }
  void dropIfEmpty(int k)
  {
    if (groups[k].empty())
      dirty &= ~groupBits(k);
  }
  void clearChannels(std::uint32_t set)
  {
    const std::uint32_t named = set & dirty;
    for (int k = 0; k < 5; ++k)
      if (named & groupBits(k))
        clearGroup(k);
  }
  void reset(std::uint32_t set, const Rect& r)
  {
    set &= 0x1fffe;
    if (r.isEmpty()) {
      clearChannels(set);
      return;
    }
    for (int k = 0; k < 5; ++k) {
      groups[k] = Bitmap();
      if (set & groupBits(k))
        groups[k].set(r, true);
    }
    dirty = set;
  }
  void add(std::uint32_t set, const Bitmap& area)
  {
    set &= 0x1fffe;
    if (set == 0 || area.empty())
      return;
    dirty |= set;
    for (int k = 0; k < 5; ++k)
      if (set & groupBits(k))
        groups[k].unite(area);
  }
  void clip(const Rect& r)
  {
    if (dirty == 0)
      return;
    if (r.isEmpty()) {
      for (int k = 0; k < 5; ++k)
        clearGroup(k);
      return;
    }
    for (int k = 0; k < 5; ++k)
      if (dirty & groupBits(k)) {
        groups[k].intersect(r);
        dropIfEmpty(k);
      }
  }
  void subtract(int id, const Bitmap& area)
  {
    const int k = groupOf(id);
    if (k < 0 || !((dirty >> id) & 1))
      return;
    for (int y = Bitmap::lo; y < Bitmap::lo + Bitmap::side; ++y)
      for (int x = Bitmap::lo; x < Bitmap::lo + Bitmap::side; ++x)
        if (area.at(x, y))
          groups[k].put(x, y, false);
    dropIfEmpty(k);
  }
};

// The record agrees with the model: same dirty set, each region covers the
// model's points with non-empty, disjoint members and right bounds, and a
// group's bits are set exactly when its region holds something.
void expectMatches(const ChannelRegions& record, const Model& model, const std::string& step)
{
  ASSERT_EQ(record.dirty.bits(), model.dirty) << step;
  for (int k = 0; k < 5; ++k) {
    RectList region = record.regions[std::size_t(k)];
    ASSERT_TRUE(bitmapOf(region) == model.groups[k]) << step << ", region " << k << ": " << describe(region.rects);
    for (std::size_t i = 0; i < region.rects.size(); ++i) {
      ASSERT_FALSE(region.rects[i].isEmpty()) << step;
      for (std::size_t j = i + 1; j < region.rects.size(); ++j)
        ASSERT_TRUE(region.rects[i].intersected(region.rects[j]).isEmpty()) << step << ": " << describe(region.rects);
    }
    ASSERT_EQ(region.bounds(), model.groups[k].bounds()) << step << ", region " << k;
    ASSERT_EQ((record.dirty.bits() & groupBits(k)) != 0, !region.isEmpty()) << step << ", region " << k;
  }
}

Rect randomRect(std::mt19937& rng, bool allowEmpty)
{
  std::uniform_int_distribution<int> coord(-20, 60);
  for (;;) {
    const Rect r(coord(rng), coord(rng), coord(rng), coord(rng));
    if (allowEmpty || !r.isEmpty())
      return r;
  }
}

// Sets that name single groups, several, none, and ids without a region.
std::uint32_t randomSet(std::mt19937& rng)
{
  static const std::uint32_t sets[] = {0x4,     0x1c,    0x2000, 0x4000,     0x8000,     0x10000,   0x201c,
                                       0x6004,  0x1fffe, 0x0,    0x1,        0x20000,    0x7ffffffe, 0x1e000,
                                       0x1000, 0x12002, 0x8,    0xa000,     0x40000 | 0x4};
  return sets[rng() % (sizeof(sets) / sizeof(sets[0]))];
}

RectList randomList(std::mt19937& rng)
{
  RectList list;
  const int n = int(rng() % 4);
  for (int i = 0; i < n; ++i)
    list.add(randomRect(rng, false));
  return list;
}

Bitmap bitmapOfRect(const Rect& r)
{
  Bitmap b;
  b.set(r, true);
  return b;
}

} // namespace

TEST(ChannelRegions, AddMarksTheColourAndTheAlphaRegion)
{
  ChannelRegions record;
  EXPECT_TRUE(record.isEmpty());
  EXPECT_TRUE(record.add(ChannelSet((1u << 2) | (1u << 13)), Rect(0, 0, 10, 10)));
  EXPECT_EQ(record.dirty.bits(), (1u << 2) | (1u << 13));
  EXPECT_EQ(describe(record.region(ChannelIds::Red).rects), describe({{0, 0, 10, 10}}));
  // Every colour id reads the one shared region, whether dirty or not.
  EXPECT_EQ(&record.region(ChannelIds::Gray), &record.region(ChannelIds::Indexed));
  EXPECT_EQ(describe(record.region(ChannelIds::Alpha).rects), describe({{0, 0, 10, 10}}));
  for (ChannelId id : {ChannelIds::Mask, ChannelIds::Selection, ChannelIds::Extra, ChannelIds::None,
                       ChannelIds::UserType0, ChannelIds::Last, -1, 31})
    EXPECT_TRUE(record.region(id).isEmpty()) << id;
  // Already covered: nothing added, and Green joins the set all the same.
  EXPECT_FALSE(record.add(ChannelSet(1u << 3), Rect(2, 2, 5, 5)));
  EXPECT_EQ(record.dirty.bits(), (1u << 2) | (1u << 3) | (1u << 13));
}

TEST(ChannelRegions, NothingHappensWithoutARectangleOrARegionChannel)
{
  ChannelRegions record;
  EXPECT_FALSE(record.add(ChannelSet(0x4), Rect(5, 5, 5, 9)));
  EXPECT_FALSE(record.add(ChannelSet(0), Rect(0, 0, 10, 10)));
  // Ids 0 and 17 on have no region: a set of only those is an empty set.
  EXPECT_FALSE(record.add(ChannelSet(0x1 | (1u << 17) | (1u << 30)), Rect(0, 0, 10, 10)));
  EXPECT_FALSE(record.addList(ChannelSet(0x4), RectList()));
  EXPECT_TRUE(record.isEmpty());
  for (const RectList& r : record.regions)
    EXPECT_TRUE(r.isEmpty());

  // All ids: only the bits that have a region stay, so the set can empty
  // again when the regions do.
  EXPECT_TRUE(record.add(ChannelSets::All, Rect(0, 0, 10, 10)));
  EXPECT_EQ(record.dirty.bits(), 0x1fffeu);
  EXPECT_TRUE(record.clip(Rect(20, 20, 30, 30)));
  EXPECT_TRUE(record.isEmpty());
}

TEST(ChannelRegions, SubtractEmptyingTheColourRegionClearsEveryColourBit)
{
  ChannelRegions record;
  record.add(ChannelSets::RGBA, Rect(0, 0, 10, 10));
  EXPECT_TRUE(record.subtract(ChannelIds::Green, Rect(0, 0, 5, 10)));
  EXPECT_EQ(record.dirty.bits(), ChannelSets::RGBA.bits());
  EXPECT_EQ(describe(record.region(ChannelIds::Blue).rects), describe({{5, 0, 10, 10}}));
  EXPECT_TRUE(record.subtract(ChannelIds::Green, Rect(0, 0, 20, 20)));
  EXPECT_EQ(record.dirty.bits(), ChannelSets::Alpha.bits());
  EXPECT_TRUE(record.region(ChannelIds::Red).isEmpty());
  EXPECT_EQ(describe(record.region(ChannelIds::Alpha).rects), describe({{0, 0, 10, 10}}));

  // Only a dirty id subtracts: Mask is not dirty, and Red no longer is.
  EXPECT_FALSE(record.subtract(ChannelIds::Mask, Rect(0, 0, 20, 20)));
  EXPECT_FALSE(record.subtract(ChannelIds::Red, Rect(0, 0, 20, 20)));
  EXPECT_FALSE(record.subtract(ChannelIds::Alpha, Rect(0, 0, 0, 20)));
  EXPECT_FALSE(record.subtract(ChannelIds::UserType0, Rect(0, 0, 20, 20)));
  EXPECT_EQ(describe(record.region(ChannelIds::Alpha).rects), describe({{0, 0, 10, 10}}));
}

TEST(ChannelRegions, SubtractListOfTheOwnRegionEmptiesIt)
{
  ChannelRegions record;
  record.add(ChannelSets::RGBA, Rect(0, 0, 10, 10));
  record.add(ChannelSets::RGBA, Rect(20, 0, 30, 10));
  EXPECT_TRUE(record.subtractList(ChannelIds::Red, record.regions[0]));
  EXPECT_EQ(record.dirty.bits(), ChannelSets::Alpha.bits());
  EXPECT_TRUE(record.regions[0].isEmpty());
  EXPECT_EQ(record.regions[0].bounds(), Rect(0, 0, 0, 0));
  // Another group's region as the list: only its area goes.
  record.add(ChannelSet(0x4), Rect(0, 0, 40, 10));
  EXPECT_TRUE(record.subtractList(ChannelIds::Red, record.regions[1]));
  EXPECT_EQ(describe(record.regions[0].rects), describe({{10, 0, 20, 10}, {30, 0, 40, 10}}));
  EXPECT_EQ(record.regions[1].rects.size(), 2u);
}

TEST(ChannelRegions, ClipWithAnEmptyRectangleEmptiesTheRecord)
{
  ChannelRegions record;
  record.add(ChannelSet(0x1e01c), Rect(0, 0, 10, 10));
  EXPECT_TRUE(record.clip(Rect(3, 3, 3, 3)));
  EXPECT_TRUE(record.isEmpty());
  for (const RectList& r : record.regions)
    EXPECT_TRUE(r.isEmpty());
  EXPECT_FALSE(record.clip(Rect()));

  // A clip that leaves every member whole removes nothing.
  record.add(ChannelSet(0x2004), Rect(0, 0, 10, 10));
  EXPECT_FALSE(record.clip(Rect(-5, -5, 10, 10)));
  EXPECT_TRUE(record.clip(Rect(0, 0, 5, 5)));
  EXPECT_EQ(describe(record.region(ChannelIds::Red).rects), describe({{0, 0, 5, 5}}));
}

TEST(ChannelRegions, MergeIntoAnEmptyRecordCopiesRegionsWithTheirBounds)
{
  ChannelRegions from;
  from.add(ChannelSet(0x201c), Rect(0, 0, 10, 10));
  from.add(ChannelSet(0x201c), Rect(5, 5, 15, 15));
  from.add(ChannelSet(0x8000), Rect(1, 2, 3, 4));
  from.add(ChannelSet(0x8000), Rect(10, 2, 12, 4));
  from.regions[3].bounds();
  // Regions travel as they are, stale mark or fresh bounds alike.
  ASSERT_TRUE(from.regions[0].stale);
  ASSERT_FALSE(from.regions[3].stale);
  ChannelRegions into;
  EXPECT_TRUE(into.merge(from));
  EXPECT_EQ(into.dirty.bits(), 0xa01cu);
  for (int k = 0; k < ChannelRegions::RegionCount; ++k) {
    EXPECT_EQ(describe(into.regions[k].rects), describe(from.regions[k].rects)) << k;
    EXPECT_EQ(into.regions[k].boundsCache, from.regions[k].boundsCache) << k;
    EXPECT_EQ(into.regions[k].stale, from.regions[k].stale) << k;
  }
  // Merged again: everything is covered already.
  EXPECT_FALSE(into.merge(from));
  EXPECT_FALSE(into.merge(into));
  EXPECT_EQ(into.dirty.bits(), 0xa01cu);
}

TEST(ChannelRegions, AddListIntoAnEmptyRegionTakesACopy)
{
  RectList list = listOf({{0, 0, 10, 10}, {5, 5, 15, 15}});
  list.boundsCache = Rect(0, 0, 15, 15);
  list.stale = true;
  ChannelRegions record;
  record.add(ChannelSet(0x2000), Rect(100, 100, 110, 110));
  EXPECT_TRUE(record.addList(ChannelSet(0x2004), list));
  EXPECT_EQ(describe(record.regions[0].rects), describe(list.rects));
  EXPECT_TRUE(record.regions[0].stale);
  EXPECT_EQ(record.regions[0].boundsCache, Rect(0, 0, 15, 15));
  // The Alpha region was not empty: the members were added one by one.
  EXPECT_EQ(describe(record.regions[1].rects), describe({{100, 100, 110, 110}, {0, 0, 10, 10}, {10, 5, 15, 10}, {5, 10, 15, 15}}));
  EXPECT_FALSE(record.addList(ChannelSet(0x2004), record.regions[0]));
  EXPECT_EQ(record.dirty.bits(), 0x2004u);
}

TEST(ChannelRegions, ResetMakesTheRecordExactlyTheSetOverTheRectangle)
{
  ChannelRegions record;
  record.add(ChannelSet(0x4000), Rect(50, 50, 60, 60));
  record.add(ChannelSet(0x4), Rect(50, 50, 60, 60));
  EXPECT_TRUE(record.reset(ChannelSet(0x201c), Rect(0, 0, 64, 64)));
  EXPECT_EQ(record.dirty.bits(), 0x201cu);
  EXPECT_EQ(describe(record.regions[0].rects), describe({{0, 0, 64, 64}}));
  EXPECT_EQ(describe(record.regions[1].rects), describe({{0, 0, 64, 64}}));
  // The Mask region lost its bit with the reset, so it goes too.
  EXPECT_TRUE(record.regions[2].isEmpty());
  EXPECT_FALSE(record.reset(ChannelSet(0x201c), Rect(0, 0, 64, 64)));

  // An empty rectangle clears the groups of the set's dirty members.
  EXPECT_TRUE(record.reset(ChannelSet(0x8), Rect(0, 0, 0, 0)));
  EXPECT_EQ(record.dirty.bits(), 0x2000u);
  EXPECT_TRUE(record.regions[0].isEmpty());
  EXPECT_FALSE(record.clearChannels(ChannelSet(0x4000)));
  EXPECT_TRUE(record.clearChannels(ChannelSet(0x2000)));
  EXPECT_TRUE(record.isEmpty());
}

TEST(ChannelRegions, CoarsenWorksOnEveryRegion)
{
  ChannelRegions record;
  record.add(ChannelSet(0x4), Rect(10, 70, 20, 80));
  record.add(ChannelSet(0x10000), Rect(1, 1, 2, 2));
  EXPECT_TRUE(record.coarsen(64, false));
  EXPECT_EQ(describe(record.regions[0].rects), describe({{0, 64, 64, 128}}));
  EXPECT_EQ(describe(record.regions[4].rects), describe({{0, 0, 64, 64}}));
  EXPECT_FALSE(record.coarsen(64, false));
  EXPECT_EQ(record.dirty.bits(), 0x10004u);
}

TEST(ChannelRegions, CopySwapAndAssignmentAreIndependentValues)
{
  ChannelRegions a;
  a.add(ChannelSet(0x2004), Rect(0, 0, 10, 10));
  ChannelRegions b(a);
  b.add(ChannelSet(0x4000), Rect(20, 20, 30, 30));
  b.subtract(ChannelIds::Red, Rect(0, 0, 5, 5));
  EXPECT_EQ(a.dirty.bits(), 0x2004u);
  EXPECT_EQ(describe(a.regions[0].rects), describe({{0, 0, 10, 10}}));
  EXPECT_TRUE(a.regions[2].isEmpty());

  const ChannelRegions aBefore = a, bBefore = b;
  swap(a, b);
  EXPECT_EQ(a.dirty.bits(), bBefore.dirty.bits());
  EXPECT_EQ(b.dirty.bits(), aBefore.dirty.bits());
  for (int k = 0; k < ChannelRegions::RegionCount; ++k) {
    EXPECT_EQ(describe(a.regions[k].rects), describe(bBefore.regions[k].rects));
    EXPECT_EQ(describe(b.regions[k].rects), describe(aBefore.regions[k].rects));
  }
  b = a;
  EXPECT_EQ(b.dirty.bits(), a.dirty.bits());
  EXPECT_EQ(describe(b.regions[2].rects), describe(a.regions[2].rects));
}

TEST(ChannelRegions, RandomOperationsAgreeWithThePointModel)
{
  std::mt19937 rng(2119);
  for (int sequence = 0; sequence < 30; ++sequence) {
    ChannelRegions record;
    Model model;
    for (int stepNo = 0; stepNo < 60; ++stepNo) {
      std::ostringstream step;
      step << "sequence " << sequence << ", step " << stepNo << ": ";
      const long before = model.area();
      bool changed = false;
      long after = 0;
      // Operations that can only add, only remove, or both (reset, coarsen
      // with clip): the answer says whether the area changed.
      const int op = int(rng() % 9);
      switch (op) {
      case 0: {
        const std::uint32_t set = randomSet(rng);
        const Rect r = randomRect(rng, rng() % 8 == 0);
        step << "add " << std::hex << set << std::dec << " " << describe({r});
        changed = record.add(ChannelSet(set), r);
        if (!r.isEmpty())
          model.add(set, bitmapOfRect(r));
        break;
      }
      case 1: {
        const std::uint32_t set = randomSet(rng);
        const RectList list = randomList(rng);
        step << "addList " << std::hex << set << std::dec << " " << describe(list.rects);
        changed = record.addList(ChannelSet(set), list);
        model.add(set, bitmapOf(list));
        break;
      }
      case 2: {
        const std::uint32_t set = randomSet(rng);
        const Rect r = randomRect(rng, rng() % 6 == 0);
        step << "reset " << std::hex << set << std::dec << " " << describe({r});
        const Model old = model;
        changed = record.reset(ChannelSet(set), r);
        model.reset(set, r);
        bool differs = false;
        for (int k = 0; k < 5; ++k)
          differs |= !(old.groups[k] == model.groups[k]);
        ASSERT_EQ(changed, differs) << step.str();
        changed = false;
        break;
      }
      case 3: {
        const std::uint32_t set = randomSet(rng);
        step << "clearChannels " << std::hex << set;
        changed = record.clearChannels(ChannelSet(set));
        model.clearChannels(set);
        break;
      }
      case 4: {
        // Another record, built by the operations already checked.
        ChannelRegions other;
        Model otherModel;
        for (int i = int(rng() % 3); i > 0; --i) {
          const std::uint32_t set = randomSet(rng);
          const Rect r = randomRect(rng, false);
          other.add(ChannelSet(set), r);
          otherModel.add(set, bitmapOfRect(r));
        }
        step << "merge " << std::hex << other.dirty.bits();
        changed = record.merge(other);
        model.dirty |= otherModel.dirty;
        for (int k = 0; k < 5; ++k)
          model.groups[k].unite(otherModel.groups[k]);
        break;
      }
      case 5: {
        static const int granularities[] = {1, 8, 16};
        const int g = granularities[rng() % 3];
        const bool clip = rng() % 2;
        step << "coarsen " << g << (clip ? " clip" : "");
        const Model old = model;
        changed = record.coarsen(g, clip);
        for (int k = 0; k < 5; ++k) {
          if (model.groups[k].empty())
            continue;
          const Rect oldBounds = model.groups[k].bounds();
          model.groups[k] = model.groups[k].snapped(g);
          if (clip)
            model.groups[k].intersect(oldBounds);
        }
        // Coarsening never loses a point; the answer is about members, so
        // only a grown area demands it.
        for (int k = 0; k < 5; ++k) {
          if (!(old.groups[k] == model.groups[k])) {
            ASSERT_TRUE(changed) << step.str();
          }
        }
        changed = false;
        break;
      }
      case 6: {
        const Rect r = randomRect(rng, rng() % 6 == 0);
        step << "clip " << describe({r});
        changed = record.clip(r);
        model.clip(r);
        break;
      }
      case 7: {
        const int id = int(rng() % 19);
        const Rect r = randomRect(rng, rng() % 8 == 0);
        step << "subtract " << id << " " << describe({r});
        changed = record.subtract(id, r);
        if (!r.isEmpty())
          model.subtract(id, bitmapOfRect(r));
        break;
      }
      default: {
        const int id = int(rng() % 19);
        const int k = groupOf(id);
        if (k >= 0 && rng() % 4 == 0) {
          step << "subtractList " << id << " own region";
          const RectList& own = record.region(id);
          changed = record.subtractList(id, own);
          model.subtract(id, model.groups[k]);
        } else {
          const RectList list = randomList(rng);
          step << "subtractList " << id << " " << describe(list.rects);
          changed = record.subtractList(id, list);
          model.subtract(id, bitmapOf(list));
        }
        break;
      }
      }
      after = model.area();
      if (op != 2 && op != 5) {
        ASSERT_EQ(changed, after != before) << step.str();
      }
      expectMatches(record, model, step.str());
    }
  }
}

namespace {

void expectSameList(const RectList& actual, const RectList& expected, const char* what)
{
  EXPECT_EQ(describe(actual.rects), describe(expected.rects)) << what;
  EXPECT_EQ(actual.boundsCache, expected.boundsCache) << what;
  EXPECT_EQ(actual.stale, expected.stale) << what;
}

TEST(ChannelRegionsUnion, EdgeCasesKeepTheFormOfTheLists)
{
  // All five empty: the colour list's bounds and mark come along.
  ChannelRegions empty;
  empty.regions[0].boundsCache = Rect(1, 2, 3, 4);
  empty.regions[0].stale = true;
  expectSameList(empty.unionRegion(), empty.regions[0], "all empty");

  // Only Mask holds rectangles: exactly the Mask list, not in the dirty set.
  ChannelRegions maskOnly;
  maskOnly.regions[2] = listOf({{5, 5, 20, 20}, {30, 0, 40, 10}});
  maskOnly.regions[2].boundsCache = Rect(7, 7, 8, 8); // deliberately odd: copied as it is
  maskOnly.regions[2].stale = true;
  ASSERT_TRUE(maskOnly.dirty.isEmpty());
  expectSameList(maskOnly.unionRegion(), maskOnly.regions[2], "mask only");

  // Colour and Alpha overlapping: the form RectList::add gives them.
  ChannelRegions two;
  two.regions[0] = listOf({{0, 0, 64, 64}});
  two.regions[1] = listOf({{32, 0, 96, 64}});
  RectList expected = listOf({{0, 0, 64, 64}});
  expected.add({32, 0, 96, 64});
  const RectList joined = two.unionRegion();
  expectSameList(joined, expected, "colour and alpha");
  EXPECT_EQ(RectList(joined).bounds(), Rect(0, 0, 96, 64));
  EXPECT_EQ(bitmapOf(joined), bitmapOfRect({0, 0, 96, 64}));
}

TEST(ChannelRegionsUnion, CoversExactlyThePointsOfAllFiveLists)
{
  std::mt19937 rng(918);
  for (int round = 0; round < 300; ++round) {
    ChannelRegions record;
    record.dirty = ChannelSet(randomSet(rng));
    Bitmap all;
    for (int k = 0; k < ChannelRegions::RegionCount; ++k) {
      if (rng() % 3 == 0)
        continue;
      record.regions[k] = randomList(rng);
      all.unite(bitmapOf(record.regions[k]));
    }
    const RectList joined = record.unionRegion();
    ASSERT_EQ(bitmapOf(joined), all) << "round " << round;
    // Members stay disjoint, so the area adds up.
    long area = 0;
    for (const Rect& r : joined.rects) {
      ASSERT_FALSE(r.isEmpty());
      area += long(r.width()) * r.height();
    }
    ASSERT_EQ(area, all.count()) << "round " << round;
    if (!all.empty()) {
      ASSERT_EQ(RectList(joined).bounds(), all.bounds()) << "round " << round;
    }
  }
}

} // namespace

}  // namespace file_ChannelRegionsTest
