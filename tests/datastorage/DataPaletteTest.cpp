#include "datastorage/DataPalette.h"

#include <gtest/gtest.h>

namespace file_DataPaletteTest {

using Orbel::ptr_t;
using Orbel::DataStorage::DataPalette;

TEST(DataPalette, EqualWhenCountFlagsAndUsedEntriesAgree)
{
  DataPalette a;
  a.count = 3;
  a.entries[0] = 0xff000000u;
  a.entries[1] = 0xff00ff00u;
  a.entries[2] = 0x80ffffffu;
  DataPalette b = a;
  EXPECT_TRUE(a == b);

  b.entries[3] = 0x12345678u; // beyond the count
  EXPECT_TRUE(a == b);

  b.entries[2] = 0x80fffffeu;
  EXPECT_FALSE(a == b);
  b.entries[2] = a.entries[2];

  b.flags = 1;
  EXPECT_FALSE(a == b);
  b.flags = 0;

  b.count = 4;
  EXPECT_FALSE(a == b);

  // Counts beyond the table compare the whole table and nothing past it.
  a.count = b.count = 1000;
  b.entries[3] = a.entries[3];
  EXPECT_TRUE(a == b);
  b.entries[255] = 1;
  EXPECT_FALSE(a == b);
}

TEST(DataPalette, SharedThroughCountedPointers)
{
  ptr_t<DataPalette> p(new DataPalette);
  EXPECT_EQ(p->refCount(), 1);
  {
    ptr_t<DataPalette> copy = p;
    EXPECT_EQ(p->refCount(), 2);
    EXPECT_EQ(copy.get(), p.get());
  }
  EXPECT_EQ(p->refCount(), 1);
}

}  // namespace file_DataPaletteTest
