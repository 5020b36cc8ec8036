// Textures: formats, set-up, locked-rectangle uploads read back from GL for
// every format (with and without the card's support for the small ones),
// uniform sharing, the scratch pool, conversions and pattern textures.

#include "GLTestSupport.h"

#include "gpu/GLContext.h"
#include "gpu/GPUCaps.h"
#include "gpu/Texture.h"
#include "platform/GLBinding.h"

#include <GL/gl.h>

#include <cstring>
#include <memory>
#include <vector>

namespace file_TextureTest {

using namespace OGL;
using Orbel::Detail::RectT;
using Bytes = std::vector<uint8_t>;

namespace {

// The parts of the primary screen's record the tests change, put back
// afterwards.
struct SavedCaps
{
  explicit SavedCaps(Orbel::GPU::GPUCaps* c) : caps(c)
  {
    maxTextureSize = c->maxTextureSize;
    extensions = c->extensions;
    std::memcpy(formats, c->textureFormats, sizeof formats);
  }
  ~SavedCaps()
  {
    caps->maxTextureSize = maxTextureSize;
    caps->extensions = extensions;
    std::memcpy(caps->textureFormats, formats, sizeof formats);
  }
  Orbel::GPU::GPUCaps* caps;
  int maxTextureSize;
  uint64_t extensions;
  bool formats[kTextureFormatCount];
};

Bytes readLevel(unsigned name, int level, unsigned pixelFormat, unsigned type, int bytes)
{
  glBindTexture(GL_TEXTURE_2D, name);
  GLint w = 0;
  GLint h = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
  Bytes out(size_t(w) * size_t(h) * size_t(bytes));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, level, pixelFormat, type, out.data());
  return out;
}

Bytes readBGRA(const Texture& t, int level = 0)
{
  return readLevel(t.Name(), level, GL_BGRA, GL_UNSIGNED_BYTE, 4);
}

// Fills a lock with texels of a fixed pattern, returning them packed.
Bytes fillPattern(Texture::LockedRect& lock, int seed)
{
  Bytes written;
  for (int y = 0; y < lock.rows; ++y) {
    for (int x = 0; x < lock.pitch; ++x) {
      const uint8_t v = uint8_t((x * 37 + y * 101 + seed * 13 + 11) & 255);
      lock.data[size_t(y) * size_t(lock.pitch) + size_t(x)] = v;
      written.push_back(v);
    }
  }
  return written;
}

void fillValue(Texture::LockedRect& lock, const Bytes& texel)
{
  const int bytes = int(texel.size());
  for (int y = 0; y < lock.rows; ++y)
    for (int x = 0; x < lock.pitch / bytes; ++x)
      std::memcpy(lock.data + size_t(y) * size_t(lock.pitch) + size_t(x) * size_t(bytes), texel.data(), size_t(bytes));
}

// What a card that takes a format as BGRA8 must hold for one source texel.
Bytes asBGRA(TextureFormat format, const uint8_t* s)
{
  switch (format) {
  case Alpha8:
    return {255, 255, 255, s[0]};
  case Luminance8:
    return {s[0], s[0], s[0], 255};
  case LuminanceAlpha8:
    return {s[0], s[0], s[0], s[1]};
  case BGRX8:
    return {s[0], s[1], s[2], 255};
  default:
    return {s[0], s[1], s[2], s[3]};
  }
}

class TextureGL : public ::testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    caps = Orbel::GPU::GetGPUCaps(-1);
    if (caps->state == 0)
      caps->CheckRequired();
    ASSERT_EQ(caps->state, 1) << caps->message.toStdString();
    saved = std::make_unique<SavedCaps>(caps);
    context = std::make_unique<Context>(PixelFormat(), nullptr);
    ASSERT_TRUE(Create(*context));
    MakeCurrent(context.get());
  }
  void TearDown() override
  {
    if (context) {
      context->ReleaseTextures(false);
      DoneCurrent(context.get());
      context.reset();
    }
    saved.reset();
  }

  Orbel::GPU::GPUCaps* caps = nullptr;
  std::unique_ptr<SavedCaps> saved;
  std::unique_ptr<Context> context;
};

} // namespace

TEST(TextureFormats, BytesAlphaAndGLParameters)
{
  const int bytes[] = {1, 1, 2, 2, 2, 2, 4, 4, 0, 0};
  const bool alpha[] = {true, false, true, false, true, true, false, true, false, false};
  for (TextureFormat f = 0; f < 10; ++f) {
    EXPECT_EQ(textureFormatBytes(f), bytes[f]) << f;
    EXPECT_EQ(textureFormatHasAlpha(f), alpha[f]) << f;
    if (f < 8) {
      EXPECT_EQ(textureFormatGL(f).bytes, bytes[f]);
    }
  }
  EXPECT_EQ(textureFormatGL(BGRX8).pixelFormat, unsigned(GL_BGRA));
  EXPECT_EQ(textureFormatGL(ARGB1555).type, unsigned(GL_UNSIGNED_SHORT_1_5_5_5_REV));
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(textureFormatGL(8), "unknown the texture format: 8");
}

TEST(TextureData, UniformDetection)
{
  struct Row
  {
    const char* name;
    TextureFormat format;
    int width, height;
    Bytes texels;
    int code;
    uint32_t colour;
  };
  const Row rows[] = {
      {"alpha 7", Alpha8, 3, 3, Bytes(9, 7), 1, 0x07000000},
      {"alpha 0", Alpha8, 4, 2, Bytes(8, 0), -1, 0},
      {"alpha differs in the tail", Alpha8, 5, 1, {9, 9, 9, 9, 8}, 0, 0},
      {"luminance 200", Luminance8, 2, 4, Bytes(8, 200), 1, 0xffc8c8c8},
      {"la opaque", LuminanceAlpha8, 2, 1, {10, 20, 10, 20}, 1, 0x140a0a0a},
      {"la opaque differs", LuminanceAlpha8, 2, 1, {10, 20, 11, 20}, 0, 0},
      {"la transparent equal", LuminanceAlpha8, 2, 1, {10, 0, 10, 0}, -1, 0x000a0a0a},
      {"la transparent colours differ", LuminanceAlpha8, 2, 1, {10, 0, 30, 0}, -2, 0x001e1e0a},
      {"la transparent then visible", LuminanceAlpha8, 2, 1, {10, 0, 10, 5}, 0, 0},
      {"bgra zero", BGRA8, 2, 2, Bytes(16, 0), -1, 0},
      {"bgra transparent colours", BGRA8, 2, 1, {1, 2, 3, 0, 4, 5, 6, 0}, -2, 0x00ffffff},
      {"bgra transparent then visible", BGRA8, 2, 1, {1, 2, 3, 0, 1, 2, 3, 1}, 0, 0},
      {"bgra opaque", BGRA8, 2, 1, {1, 2, 3, 4, 1, 2, 3, 4}, 1, 0x04030201},
      {"bgrx opaque differs", BGRX8, 2, 1, {1, 2, 3, 255, 1, 2, 4, 255}, 0, 0},
      {"rgb565 is never uniform", RGB565, 2, 1, Bytes(4, 0), 0, 0},
  };
  for (const Row& row : rows) {
    uint32_t colour = 0xdeadbeef;
    EXPECT_EQ(detectUniform(row.texels.data(), row.width, row.height, row.format, colour), row.code) << row.name;
    if (row.code != 0) {
      EXPECT_EQ(colour, row.colour) << row.name;
    }
  }
}

TEST(TextureData, Conversions)
{
  struct Row
  {
    TextureFormat from, to;
    Bytes source, expected;
  };
  const Row rows[] = {
      {Luminance8, LuminanceAlpha8, {7, 200}, {7, 255, 200, 255}},
      {Alpha8, LuminanceAlpha8, {7, 0}, {255, 7, 255, 0}},
      {Alpha8, BGRA8, {7, 0}, {255, 255, 255, 7, 255, 255, 255, 0}},
      {Luminance8, BGRA8, {7, 0}, {7, 7, 7, 255, 0, 0, 0, 255}},
      {LuminanceAlpha8, BGRA8, {7, 9, 0, 1}, {7, 7, 7, 9, 0, 0, 0, 1}},
      {BGRX8, BGRA8, {1, 2, 3, 4, 5, 6, 7, 0}, {1, 2, 3, 255, 5, 6, 7, 255}},
  };
  for (const Row& row : rows) {
    // Two texels on one row into a wider destination row, twice.
    const int width = 2;
    const int outBytes = textureFormatBytes(row.to);
    const int pitch = width * outBytes + 3;
    Bytes source = row.source;
    source.insert(source.end(), row.source.begin(), row.source.end());
    Bytes out(size_t(pitch) * 2, 0xee);
    convertTextureData(out.data(), row.to, pitch, source.data(), width, 2, row.from);
    for (int y = 0; y < 2; ++y) {
      EXPECT_EQ(Bytes(out.begin() + y * pitch, out.begin() + y * pitch + width * outBytes), row.expected)
          << row.from << " -> " << row.to;
      EXPECT_EQ(out[size_t(y * pitch + width * outBytes)], 0xee);
    }
  }
  // In place.
  Bytes texels = {1, 2, 3, 0, 4, 5, 6, 9};
  convertTextureData(texels.data(), BGRA8, 8, texels.data(), 2, 1, BGRX8);
  EXPECT_EQ(texels, (Bytes{1, 2, 3, 255, 4, 5, 6, 255}));
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(convertTextureData(texels.data(), Alpha8, 2, texels.data(), 2, 1, BGRA8),
               "Unsupported convertion texture format \\(source: 7, destination: 0\\)");
}

TEST(TextureData, HalvingRoundsThe2x2MeanAndPairsOnThinLevels)
{
  // 2 x 2 of two-byte texels.
  const Bytes square = {0, 10, 1, 11, 1, 12, 1, 13};
  Bytes one(2);
  halveTextureData(one.data(), square.data(), 2, 2, 2);
  EXPECT_EQ(one, (Bytes{1, 12})); // (0+1+1+1+2)/4 = 1, (10+11+12+13+2)/4 = 12
  const Bytes row = {0, 1, 5, 6};
  Bytes half(2);
  halveTextureData(half.data(), row.data(), 4, 1, 1);
  EXPECT_EQ(half, (Bytes{1, 6})); // (0+1+1)/2, (5+6+1)/2
  const Bytes column = {3, 4};
  Bytes single(1);
  halveTextureData(single.data(), column.data(), 1, 2, 1);
  EXPECT_EQ(single, (Bytes{4}));
}

TEST(TextureHeapPool, FourBuffersAtMostAndReuse)
{
  uint8_t* lent[4];
  for (uint8_t*& b : lent)
    b = TextureHeap::Alloc(1);
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j)
      EXPECT_NE(lent[i], lent[j]);
  }
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(TextureHeap::Alloc(1), "Heap is full");
  TextureHeap::Free(lent[2]);
  EXPECT_EQ(TextureHeap::Alloc(1), lent[2]);
  // A larger request regrows the one free slot; buffers never shrink.
  TextureHeap::Free(lent[1]);
  const uint64_t before = TextureHeap::slot(1).capacity;
  uint8_t* grown = TextureHeap::Alloc(before + 4096);
  EXPECT_EQ(TextureHeap::slot(1).buffer.get(), grown);
  EXPECT_EQ(TextureHeap::slot(1).capacity, before + 4096);
  lent[1] = grown;
  for (uint8_t* b : lent)
    TextureHeap::Free(b);
  uint8_t stranger = 0;
  EXPECT_DEATH(TextureHeap::Free(&stranger), "Invalid heap pointer");
}

TEST_F(TextureGL, CreateRoundsToPowersOfTwoWithinTheLimit)
{
  struct Row
  {
    int limit, w, h;
    bool mipmaps;
    int storedW, storedH, levels;
  };
  const Row rows[] = {
      {2048, 100, 100, false, 64, 64, 1}, {2048, 128, 128, false, 128, 128, 1}, {64, 128, 128, false, 64, 64, 1},
      {2048, 1, 0, false, 1, 1, 1},       {2048, 64, 16, true, 64, 16, 7},      {2048, 3, 300, true, 2, 256, 9},
  };
  for (const Row& row : rows) {
    caps->maxTextureSize = row.limit;
    Texture t;
    EXPECT_TRUE(t.Create(row.w, row.h, BGRA8, 1, row.mipmaps, 0, 0));
    EXPECT_EQ(t.width, row.storedW) << row.w << "x" << row.h << " limit " << row.limit;
    EXPECT_EQ(t.height, row.storedH);
    EXPECT_EQ(t.levels, row.levels);
    EXPECT_FALSE(t.HasName());
  }
}

TEST_F(TextureGL, CreateKeepsAnUploadedTextureOfTheSameSetUp)
{
  Texture t;
  t.Create(32, 32, BGRA8, 1, false, 1, 1);
  Texture::LockedRect lock;
  ASSERT_TRUE(t.LockWhole(lock, 0));
  fillPattern(lock, 1);
  t.Unlock(lock);
  const unsigned name = t.Name();
  ASSERT_NE(name, 0u);
  t.Create(32, 32, BGRA8, 1, false, 2, 0);
  EXPECT_EQ(t.Name(), name);
  EXPECT_EQ(t.minMode, 1);
  EXPECT_EQ(t.magMode, 1);
  t.Create(32, 32, BGRA8, 0, false, 2, 0); // another wrap
  EXPECT_FALSE(t.HasName());
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(t.minMode, 2);
}

TEST_F(TextureGL, LockRefusals)
{
  Texture t;
  Texture::LockedRect lock;
  GLTest::LogCapture log;
  EXPECT_FALSE(t.LockWhole(lock, 0));
  t.Create(16, 16, BGRA8, 1, false, 0, 0);
  const RectT<int> inside(0, 0, 8, 8);
  EXPECT_FALSE(t.LockRect(lock, &inside, 0));
  ASSERT_TRUE(t.LockWhole(lock, 0));
  fillPattern(lock, 2);
  t.Unlock(lock);
  const RectT<int> tooLarge(0, 0, 17, 16);
  EXPECT_FALSE(t.LockRect(lock, &tooLarge, 0));
  EXPECT_EQ(lock.data, nullptr);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{QStringLiteral("Texture not initialized\n"),
                                              QStringLiteral("Updated texture don't created\n"),
                                              QStringLiteral("Invalid locked rectange\n")}));
}

// Every format through a whole and a partial lock, read back from GL: in
// its own GL layout where the card takes it, as BGRA8 (or luminance-alpha)
// where it does not.
TEST_F(TextureGL, EveryFormatRoundTrips)
{
  enum Card { AsProbed, SoftwareRenderer, NoSmallButLA };
  for (Card card : {AsProbed, SoftwareRenderer, NoSmallButLA}) {
    if (card != AsProbed) {
      caps->textureFormats[Alpha8] = false;
      caps->textureFormats[Luminance8] = false;
      caps->textureFormats[LuminanceAlpha8] = card == NoSmallButLA;
    }
    for (TextureFormat format = 0; format < kTextureFormatCount; ++format) {
      const bool direct = caps->textureFormats[format];
      if (!direct && (format == RGB565 || format == ARGB1555 || format == ARGB4444))
        continue; // no fallback exists for them (below)
      SCOPED_TRACE(testing::Message() << "card " << card << " format " << format);
      Texture t;
      t.Create(16, 8, format, 1, false, 0, 0);
      Texture::LockedRect lock;
      ASSERT_TRUE(t.LockWhole(lock, 0));
      const int bytes = textureFormatBytes(format);
      EXPECT_EQ(lock.pitch, 16 * bytes);
      EXPECT_EQ(lock.rows, 8);
      Bytes written = fillPattern(lock, format);
      const TextureFormat upload = lock.uploadFormat;
      t.Unlock(lock);
      ASSERT_TRUE(t.HasName());
      EXPECT_EQ(t.uniformCode, 0);

      // A partial write over the middle.
      const RectT<int> part(3, 2, 11, 5);
      ASSERT_TRUE(t.LockRect(lock, &part, 1));
      EXPECT_EQ(lock.test, 0); // a part is never tested
      const Bytes partial = fillPattern(lock, format + 50);
      t.Unlock(lock);
      for (int y = part.top; y < part.bottom; ++y)
        std::memcpy(written.data() + size_t(y * 16 + part.left) * size_t(bytes),
                    partial.data() + size_t(y - part.top) * size_t(part.width() * bytes), size_t(part.width() * bytes));

      Bytes expected;
      Bytes got;
      if (upload == format && format != BGRX8) {
        const TextureFormatGL gl = textureFormatGL(format);
        expected = written;
        got = readLevel(t.Name(), 0, gl.pixelFormat, gl.type, bytes);
      } else if (upload == LuminanceAlpha8) {
        ASSERT_TRUE(format == Alpha8 || format == Luminance8);
        for (uint8_t v : written) {
          expected.push_back(format == Alpha8 ? 255 : v);
          expected.push_back(format == Alpha8 ? v : 255);
        }
        got = readLevel(t.Name(), 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2);
      } else {
        EXPECT_EQ(upload, BGRA8);
        for (size_t i = 0; i < written.size(); i += size_t(bytes)) {
          const Bytes texel = asBGRA(format, written.data() + i);
          expected.insert(expected.end(), texel.begin(), texel.end());
        }
        got = readBGRA(t);
      }
      EXPECT_EQ(got, expected);
    }
  }
}

TEST_F(TextureGL, AFormatWithoutAPathShowsTransparentBlack)
{
  caps->textureFormats[RGB565] = false;
  Texture t;
  t.Create(8, 8, RGB565, 1, false, 0, 0);
  Texture::LockedRect lock;
  GLTest::LogCapture log;
  ASSERT_TRUE(t.LockWhole(lock, 0));
  EXPECT_EQ(lock.test, Texture::lockFailed);
  EXPECT_EQ(lock.uploadFormat, BGRA8);
  fillPattern(lock, 3);
  t.Unlock(lock);
  EXPECT_EQ(log.texts("lib.dv"), QStringList{QStringLiteral("Convertion not found for texture format: 3")});
  ASSERT_TRUE(t.HasName());
  EXPECT_EQ(t.uniformCode, -2);
  EXPECT_EQ(readBGRA(t), Bytes(8 * 8 * 4, 0));
}

TEST_F(TextureGL, UniformTexturesShareOneGLTexturePerColourAndSetUp)
{
  const auto upload = [](Texture& t, TextureFormat format, int wrap, const Bytes& texel, int test = 1) {
    t.Create(8, 8, format, wrap, false, 0, 0);
    Texture::LockedRect lock;
    EXPECT_TRUE(t.LockWhole(lock, test));
    fillValue(lock, texel);
    t.Unlock(lock);
    return lock.test;
  };
  Texture a, b, c, d, e, f;
  upload(a, BGRA8, 1, {0, 0, 0, 0});
  upload(b, BGRA8, 1, {0, 0, 0, 0});
  EXPECT_EQ(a.uniformCode, -1);
  EXPECT_EQ(b.Name(), a.Name());
  EXPECT_EQ(context->textureCache.size(), 1u);
  upload(c, BGRA8, 0, {0, 0, 0, 0}); // another wrap
  EXPECT_NE(c.Name(), a.Name());
  EXPECT_EQ(context->textureCache.size(), 2u);

  // Transparent texels of differing colour: the colour 0x00FFFFFF entry.
  d.Create(8, 8, BGRA8, 1, false, 0, 0);
  Texture::LockedRect lock;
  ASSERT_TRUE(d.LockWhole(lock, 1));
  fillValue(lock, {9, 9, 9, 0});
  lock.data[0] = 1;
  d.Unlock(lock);
  EXPECT_EQ(d.uniformCode, -2);
  EXPECT_NE(d.Name(), a.Name());
  EXPECT_EQ(context->textureCache.size(), 3u);

  upload(e, BGRX8, 1, {10, 20, 30, 0});
  EXPECT_EQ(e.uniformCode, 1);
  EXPECT_EQ(readBGRA(e), [] {
    Bytes v;
    for (int i = 0; i < 64; ++i)
      v.insert(v.end(), {10, 20, 30, 255});
    return v;
  }());

  // Untested, the same texels get a texture of their own.
  upload(f, BGRA8, 1, {0, 0, 0, 0}, 0);
  EXPECT_EQ(f.uniformCode, 0);
  EXPECT_NE(f.Name(), a.Name());

  // A shared texture locked whole without a test leaves the others alone.
  ASSERT_TRUE(b.LockWhole(lock, 0));
  fillValue(lock, {1, 2, 3, 4});
  b.Unlock(lock);
  EXPECT_EQ(b.uniformCode, 0);
  EXPECT_NE(b.Name(), a.Name());
  EXPECT_EQ(readBGRA(a), Bytes(8 * 8 * 4, 0));

  // The cache lets go; a GL texture lives while a texture still shows it.
  const unsigned shared = a.Name();
  context->ReleaseTextures(true); // video memory only: nothing
  EXPECT_EQ(context->textureCache.size(), 4u);
  context->ReleaseTextures(false);
  EXPECT_TRUE(context->textureCache.isEmpty());
  EXPECT_TRUE(glIsTexture(shared));
  a.ReleaseName();
  EXPECT_FALSE(glIsTexture(shared));
}

TEST_F(TextureGL, WritingPartOfASharedTextureLeavesTheOthersAlone)
{
  Texture a, b;
  for (Texture* t : {&a, &b}) {
    t->Create(8, 8, BGRA8, 1, false, 0, 0);
    Texture::LockedRect lock;
    ASSERT_TRUE(t->LockWhole(lock, 1));
    fillValue(lock, {5, 6, 7, 255});
    t->Unlock(lock);
  }
  ASSERT_EQ(a.Name(), b.Name());
  const RectT<int> corner(0, 0, 2, 2);
  Texture::LockedRect lock;
  ASSERT_TRUE(a.LockRect(lock, &corner, 0));
  fillValue(lock, {1, 1, 1, 1});
  a.Unlock(lock);
  EXPECT_EQ(a.uniformCode, 0);
  EXPECT_NE(a.Name(), b.Name());
  Bytes uniform;
  for (int i = 0; i < 64; ++i)
    uniform.insert(uniform.end(), {5, 6, 7, 255});
  EXPECT_EQ(readBGRA(b), uniform);
  Bytes mixed = uniform;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      std::memset(mixed.data() + (y * 8 + x) * 4, 1, 4);
  EXPECT_EQ(readBGRA(a), mixed);
}

TEST_F(TextureGL, FiltersApplyAtBind)
{
  Texture t;
  t.Create(16, 16, BGRA8, 1, false, 0, 0);
  Texture::LockedRect lock;
  ASSERT_TRUE(t.LockWhole(lock, 0));
  fillPattern(lock, 4);
  t.Unlock(lock);
  EXPECT_EQ(t.minFilterSet, unsigned(GL_NEAREST));
  t.SetMinFilterMode(2);
  t.SetMagFilterMode(1);
  EXPECT_EQ(t.minFilterWanted, unsigned(GL_LINEAR));
  t.Bind();
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
  EXPECT_EQ(value, GL_LINEAR);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
  EXPECT_EQ(value, GL_LINEAR);
  EXPECT_EQ(t.minFilterSet, unsigned(GL_LINEAR));

  Texture mip;
  mip.Create(16, 16, BGRA8, 1, true, 0, 0);
  mip.SetMinFilterMode(1);
  EXPECT_EQ(mip.minFilterWanted, unsigned(GL_LINEAR_MIPMAP_NEAREST));
}

TEST_F(TextureGL, MipLevelsWithoutTheCardsGenerator)
{
  caps->extensions &= ~uint64_t(Orbel::GPU::kSGIS_generate_mipmap);
  Texture t;
  t.Create(4, 2, BGRA8, 1, true, 2, 0);
  ASSERT_EQ(t.levels, 3);
  Texture::LockedRect lock;
  ASSERT_TRUE(t.LockWhole(lock, 0));
  const Bytes level0 = fillPattern(lock, 5);
  t.Unlock(lock);
  Bytes level1(2 * 1 * 4);
  for (int x = 0; x < 2; ++x)
    for (int c = 0; c < 4; ++c) {
      const auto at = [&](int sx, int sy) { return unsigned(level0[size_t((sy * 4 + sx) * 4 + c)]); };
      level1[size_t(x * 4 + c)] = uint8_t((at(2 * x, 0) + at(2 * x + 1, 0) + at(2 * x, 1) + at(2 * x + 1, 1) + 2) / 4);
    }
  EXPECT_EQ(readBGRA(t, 1), level1);
  Bytes level2(4);
  for (int c = 0; c < 4; ++c)
    level2[size_t(c)] = uint8_t((unsigned(level1[size_t(c)]) + level1[size_t(4 + c)] + 1) / 2);
  EXPECT_EQ(readBGRA(t, 2), level2);
}

TEST_F(TextureGL, CheckerAndStripePatterns)
{
  const QColor one(255, 0, 0, 255);
  const QColor two(0, 0, 255, 128);
  const Bytes c1 = {0, 0, 255, 255};
  const Bytes c2 = {255, 0, 0, 128};
  struct Row
  {
    bool stripe;
    int size;
    std::vector<std::pair<int, int>> atOne, atTwo;
  };
  const Row rows[] = {
      {false, 20, {{16, 0}, {0, 16}, {15, 31}}, {{0, 0}, {16, 16}, {15, 15}, {32, 0}}},
      {false, 1000, {{128, 0}, {0, 255}}, {{0, 0}, {127, 127}, {128, 128}}},
      {false, 1, {{1, 0}, {0, 1}}, {{0, 0}, {1, 1}}},
      // (y + 255 - x) AND cell: rows 1 to 8 of column 0 have colour 1.
      {true, 10, {{0, 8}, {0, 1}, {1, 9}}, {{0, 0}, {0, 9}, {0, 16}, {1, 1}}},
      {true, 500, {{0, 64}, {0, 1}}, {{0, 0}, {0, 65}}},
  };
  for (const Row& row : rows) {
    Texture t;
    if (row.stripe)
      makeStripeTexture(t, row.size, one, two);
    else
      makeCheckerTexture(t, row.size, one, two);
    ASSERT_EQ(t.width, 256);
    EXPECT_EQ(t.wrap, 0);
    const Bytes texels = readBGRA(t);
    const auto at = [&](std::pair<int, int> p) {
      return Bytes(texels.begin() + (p.second * 256 + p.first) * 4, texels.begin() + (p.second * 256 + p.first) * 4 + 4);
    };
    for (const auto& p : row.atOne)
      EXPECT_EQ(at(p), c1) << (row.stripe ? "stripe " : "checker ") << row.size << " at " << p.first << "," << p.second;
    for (const auto& p : row.atTwo)
      EXPECT_EQ(at(p), c2) << (row.stripe ? "stripe " : "checker ") << row.size << " at " << p.first << "," << p.second;
  }
}

TEST_F(TextureGL, AContextDestroyedWithCachedTexturesSaysSo)
{
  auto other = std::make_unique<Context>(PixelFormat(), nullptr);
  ASSERT_TRUE(Create(*other));
  MakeCurrent(other.get());
  {
    Texture t;
    t.Create(8, 8, BGRA8, 1, false, 0, 0);
    Texture::LockedRect lock;
    ASSERT_TRUE(t.LockWhole(lock, 1));
    fillValue(lock, {0, 0, 0, 0});
    t.Unlock(lock);
    EXPECT_EQ(other->textureCache.size(), 1u);
  }
  GLTest::LogCapture log;
  other.reset();
  EXPECT_EQ(log.texts("lib.dv"), QStringList{QStringLiteral("MonotoneCache has texture object\n")});
  EXPECT_EQ(CurrentContext(), nullptr);
  MakeCurrent(context.get());
}

}  // namespace file_TextureTest
