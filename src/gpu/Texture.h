#pragma once
// 2-D GL textures filled through locked rectangles: texels are written into
// a scratch buffer lent by the thread's pool and uploaded at unlock,
// converted to a format the card accepts where needed. A texture whose
// texels are all one value shares one GL texture per colour, size, format,
// levels and wrap with every other such texture of its context.

#include "gpu/TextureFormat.h"
#include "worker/RectT.h"

#include <QColor>

#include <cstdint>
#include <map>
#include <memory>

namespace OGL {

// One GL texture name and the textures that show it.
struct NameHolder
{
  int32_t refCount = 0;
  unsigned name = 0;
};

class Texture
{
public:
  // The lock's data is unusable and the texture is to show transparent black.
  static constexpr int32_t lockFailed = -666;

  struct LockedRect
  {
    int32_t rows = 0;
    int32_t pitch = 0;
    uint8_t* data = nullptr;
    // Null: the whole texture.
    const Orbel::Detail::RectT<int>* rect = nullptr;
    Texture* texture = nullptr;
    TextureFormat uploadFormat = NoTextureFormat;
    // 0: no uniform test; otherwise the test runs at unlock and leaves its
    // code here; lockFailed: see above.
    int32_t test = 0;

    // The rectangle the lock covers, kept with the lock so the caller's
    // value need not outlive it.
    Orbel::Detail::RectT<int> rectValue;
  };

  Texture();
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Sets the texture up for a size (rounded down to powers of two within
  // the card's limit) and format; the GL texture is made at the next upload.
  // Keeps an uploaded texture of the same set-up as it is.
  bool Create(int width, int height, TextureFormat format, int wrap, bool mipmaps, int minMode, int magMode);
  bool LockWhole(LockedRect& lock, int test);
  bool LockRect(LockedRect& lock, const Orbel::Detail::RectT<int>* rect, int test);
  void Unlock(LockedRect& lock);
  void Bind();
  void SetMinFilterMode(int mode);
  void SetMagFilterMode(int mode);
  bool HasName() const { return holder != nullptr; }
  // Drops the GL texture (deleted with its last reference) and any sharing.
  void ReleaseName();
  // The GL texture name, 0 without one.
  unsigned Name() const { return holder ? holder->name : 0; }

  int32_t width = 0;
  int32_t height = 0;
  int32_t levels = 0;
  int32_t uniformCode = 0;
  NameHolder* holder = nullptr;
  TextureFormat format = NoTextureFormat;
  int32_t wrap = 1;
  int32_t minMode = 0;
  int32_t magMode = 0;
  unsigned minFilterWanted = 0;
  unsigned minFilterSet = 0;
  unsigned magFilterWanted = 0;
  unsigned magFilterSet = 0;

private:
  friend class MonotoneCache;
  bool beginLock(LockedRect& lock);
  void takeName(NameHolder* shared);
  // Lets the reference go without touching GL (the context is gone).
  void abandonName();
  // A shared uniform texture about to be written in part gets a GL texture
  // of its own with the same texels first.
  bool ownSharedTexels();
  // Uploads data (a pool buffer, returned here) in the lock's upload format.
  void upload(const LockedRect& lock, uint8_t* data, const Orbel::Detail::RectT<int>& r, bool whole);
};

// The scratch buffers of the locks: four slots, buffers grown to the largest
// size asked for and kept for reuse; one pool per thread that uploads.
class TextureHeap
{
public:
  struct Slot
  {
    uint64_t capacity = 0;
    std::unique_ptr<uint8_t[]> buffer;
    bool inUse = false;
  };
  static constexpr int kSlots = 4;

  // A buffer of at least size bytes; a fifth buffer stops the process.
  static uint8_t* Alloc(uint64_t size);
  // Returns a buffer; one the pool never lent stops the process.
  static void Free(uint8_t* buffer);
  static const Slot& slot(int index);
};

// Fills destination (rows destinationPitch bytes apart) from packed source
// rows; only the pairs the view needs exist, others stop the process.
void convertTextureData(uint8_t* destination, TextureFormat destinationFormat, int destinationPitch,
                        const uint8_t* source, int width, int height, TextureFormat sourceFormat);
// The next mip level of packed texels: each byte component the rounded
// mean of its 2 x 2 block (of two texels where the level is one texel wide
// or high). The result is max(width / 2, 1) x max(height / 2, 1).
void halveTextureData(uint8_t* destination, const uint8_t* source, int width, int height, int bytesPerTexel);

// Whether width x height texels of data are one value: 1 uniform, -1
// uniformly transparent, -2 transparent with differing colour, 0 not
// uniform. colour is the texel as 32-bit blue, green, red, alpha (alpha in
// the high byte).
int32_t detectUniform(const uint8_t* data, int width, int height, TextureFormat format, uint32_t& colour);

// The uniform textures of one GL context.
class MonotoneCache
{
public:
  MonotoneCache();
  ~MonotoneCache();
  MonotoneCache(const MonotoneCache&) = delete;
  MonotoneCache& operator=(const MonotoneCache&) = delete;

  // Gives the lock's texture the shared GL texture of the colour.
  void Share(uint32_t colour, Texture::LockedRect& lock);
  // Drops every shared texture (GL textures live on while others show them).
  void Clear();
  // Forgets every shared texture without GL calls (the context is gone).
  void Abandon();
  bool isEmpty() const { return m_entries.empty(); }
  size_t size() const { return m_entries.size(); }

private:
  std::multimap<uint32_t, std::unique_ptr<Texture>> m_entries;
};

// Pattern textures of the viewport's effect schemes: a 256 x 256 checker of
// cells and one of diagonal stripes.
void makeCheckerTexture(Texture& texture, int cellSize, const QColor& colour1, const QColor& colour2);
void makeStripeTexture(Texture& texture, int stripeSize, const QColor& colour1, const QColor& colour2);

} // namespace OGL
