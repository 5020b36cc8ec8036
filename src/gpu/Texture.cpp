#include "gpu/Texture.h"

#include "gpu/GLContext.h"
#include "gpu/GPUCaps.h"
#include "gpu/ViewLog.h"
#include "worker/PixelFill.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

#ifndef GL_TEXTURE_STORAGE_HINT_APPLE
#define GL_TEXTURE_STORAGE_HINT_APPLE 0x85BC
#endif
#ifndef GL_STORAGE_CACHED_APPLE
#define GL_STORAGE_CACHED_APPLE 0x85BE
#endif

namespace OGL {

using Orbel::Detail::RectT;
using Orbel::GPU::viewLog;

namespace {

Orbel::GPU::GPUCaps* currentCaps()
{
  const Context* context = CurrentContext();
  // A warm-up off the GUI thread brings its record; the widget is not asked.
  if (context && context->warmUpCaps)
    return context->warmUpCaps;
  return Orbel::GPU::GetGPUCaps(Orbel::GPU::WidgetScreen(context ? context->widget : nullptr));
}

MonotoneCache* currentCache()
{
  Context* context = CurrentContext();
  return context ? &context->textureCache : nullptr;
}

// The largest power of two not above v; 1 below 2.
int32_t floorPowerOfTwo(int v)
{
  if (v < 2)
    return 1;
  int32_t p = 1;
  while (p <= v / 2)
    p *= 2;
  return p;
}

int log2Of(int32_t powerOfTwo)
{
  int n = 0;
  while ((int32_t(1) << n) < powerOfTwo)
    ++n;
  return n;
}

bool supported(const Orbel::GPU::GPUCaps* caps, TextureFormat format)
{
  return format >= 0 && format < kTextureFormatCount && caps->textureFormats[format];
}

// The format a texture of the given format goes to the card as; false when
// there is none the card accepts.
bool uploadFormatFor(const Orbel::GPU::GPUCaps* caps, TextureFormat format, TextureFormat& upload)
{
  upload = format;
  if (supported(caps, format))
    return true;
  switch (format) {
  case Alpha8:
  case Luminance8:
    upload = supported(caps, LuminanceAlpha8) ? LuminanceAlpha8 : BGRA8;
    return true;
  case LuminanceAlpha8:
  case BGRX8:
    upload = BGRA8;
    return true;
  default:
    upload = BGRA8;
    return false;
  }
}

unsigned minFilterFor(int levels, int mode)
{
  if (levels < 2)
    return mode == 1 || mode == 2 ? GL_LINEAR : GL_NEAREST;
  return mode == 2 ? GL_LINEAR_MIPMAP_LINEAR : mode == 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

unsigned magFilterFor(int mode)
{
  return mode == 1 || mode == 2 ? GL_LINEAR : GL_NEAREST;
}

uint32_t load32(const uint8_t* p)
{
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

uint32_t bgra(uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
  return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16 | uint32_t(a) << 24;
}

struct Heap
{
  TextureHeap::Slot slot[TextureHeap::kSlots];
};

Heap& heap()
{
  // One per thread that uploads (the GUI thread, a context's warm-up), made
  // on first use and freed with its buffers when the thread ends.
  static thread_local Heap h;
  return h;
}

} // namespace

// ---------------------------------------------------------------- Texture

Texture::Texture() = default;

Texture::~Texture()
{
  ReleaseName();
}

bool Texture::Create(int w, int h, TextureFormat f, int wrapMode, bool mipmaps, int minimum, int magnify)
{
  const int limit = currentCaps()->maxTextureSize;
  const int32_t storedWidth = floorPowerOfTwo(std::min(limit, w));
  const int32_t storedHeight = floorPowerOfTwo(std::min(limit, h));
  const int32_t storedLevels = mipmaps ? std::max(log2Of(storedWidth), log2Of(storedHeight)) + 1 : 1;
  if (holder && storedWidth == width && storedHeight == height && f == format && storedLevels == levels &&
      wrapMode == wrap)
    return true;
  ReleaseName();
  width = storedWidth;
  height = storedHeight;
  levels = storedLevels;
  uniformCode = 0;
  format = f;
  wrap = wrapMode;
  minMode = minimum;
  magMode = magnify;
  return true;
}

bool Texture::LockWhole(LockedRect& lock, int test)
{
  lock = LockedRect();
  if (width < 1 || height < 1 || levels == 0) {
    qCCritical(viewLog(), "Texture not initialized\n");
    return false;
  }
  // A shared uniform texture is never written, and a tested upload starts
  // from a fresh GL texture.
  if (holder && (uniformCode != 0 || test != 0))
    ReleaseName();
  lock.rows = height;
  lock.pitch = width * textureFormatBytes(format);
  lock.rect = nullptr;
  lock.rectValue = RectT<int>(0, 0, width, height);
  lock.texture = this;
  lock.uploadFormat = format;
  lock.test = test;
  return beginLock(lock);
}

bool Texture::LockRect(LockedRect& lock, const RectT<int>* rect, int test)
{
  lock = LockedRect();
  if (!holder) {
    qCCritical(viewLog(), "Updated texture don't created\n");
    return false;
  }
  if (!rect || rect->left < 0 || rect->top < 0 || rect->right > width || rect->bottom > height || rect->isEmpty()) {
    qCCritical(viewLog(), "Invalid locked rectange\n");
    return false;
  }
  const bool whole = rect->left == 0 && rect->top == 0 && rect->right == width && rect->bottom == height;
  // Writing part of a shared uniform texture would change every texture
  // that shows it.
  if (uniformCode != 0 && !ownSharedTexels())
    return false;
  lock.rectValue = *rect;
  lock.rows = rect->height();
  lock.pitch = rect->width() * textureFormatBytes(format);
  lock.rect = &lock.rectValue;
  lock.texture = this;
  lock.uploadFormat = format;
  lock.test = whole ? test : 0;
  return beginLock(lock);
}

bool Texture::beginLock(LockedRect& lock)
{
  const Orbel::GPU::GPUCaps* caps = currentCaps();
  if (!supported(caps, lock.uploadFormat)) {
    TextureFormat upload;
    if (!uploadFormatFor(caps, lock.uploadFormat, upload)) {
      qCCritical(viewLog()).noquote() << "Convertion not found for texture format:" << int(lock.uploadFormat);
      lock.test = lockFailed;
    }
    lock.uploadFormat = upload;
  }
  lock.data = TextureHeap::Alloc(uint64_t(lock.rows) * uint64_t(std::max(lock.pitch, 0)));
  return true;
}

void Texture::Unlock(LockedRect& lock)
{
  if (!lock.data || lock.texture != this) {
    lock = LockedRect();
    return;
  }
  MonotoneCache* cache = currentCache();
  if (lock.test == lockFailed) {
    if (cache)
      cache->Share(0, lock);
    TextureHeap::Free(lock.data);
    lock = LockedRect();
    return;
  }
  const RectT<int> r = lock.rect ? *lock.rect : RectT<int>(0, 0, width, height);
  const int rectWidth = r.width();
  if (format == BGRX8 && lock.uploadFormat == BGRA8) {
    for (int y = 0; y < lock.rows; ++y) {
      uint8_t* row = lock.data + size_t(y) * size_t(lock.pitch);
      for (int x = 0; x < rectWidth; ++x)
        row[4 * x + 3] = 255;
    }
  }
  if (lock.test != 0) {
    uint32_t colour = 0;
    lock.test = detectUniform(lock.data, width, height, format, colour);
    if (lock.test != 0 && cache) {
      cache->Share(colour, lock);
      TextureHeap::Free(lock.data);
      lock = LockedRect();
      return;
    }
  }
  uint8_t* data = lock.data;
  lock.data = nullptr;
  if (format != lock.uploadFormat && format != BGRX8) {
    const int pitch = rectWidth * textureFormatBytes(lock.uploadFormat);
    uint8_t* converted = TextureHeap::Alloc(uint64_t(lock.rows) * uint64_t(pitch));
    convertTextureData(converted, lock.uploadFormat, pitch, data, rectWidth, lock.rows, format);
    TextureHeap::Free(data);
    data = converted;
  }
  upload(lock, data, r, lock.rect == nullptr);
  lock = LockedRect();
}

void Texture::upload(const LockedRect& lock, uint8_t* data, const RectT<int>& r, bool whole)
{
  const TextureFormat uploadFormat = lock.uploadFormat;
  if (uploadFormat < 0 || uploadFormat >= kTextureFormatCount)
    qFatal("unknown the texture format: %d\n", int(uploadFormat));
  const TextureFormatGL gl = textureFormatGL(uploadFormat);
  const Orbel::GPU::GPUCaps* caps = currentCaps();
  if (!holder) {
    holder = new NameHolder;
    holder->refCount = 1;
    glGenTextures(1, &holder->name);
  }
  glBindTexture(GL_TEXTURE_2D, holder->name);
  const GLclampf priority = 0.9f;
  glPrioritizeTextures(1, &holder->name, &priority);
  if (caps->hasExtension(Orbel::GPU::kAPPLE_texture_range))
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_STORAGE_HINT_APPLE, GL_STORAGE_CACHED_APPLE);
  const GLint wrapMode = wrap == 1 ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  const bool cardMipmaps = caps->hasExtension(Orbel::GPU::kSGIS_generate_mipmap);
  if (levels >= 2 && cardMipmaps) {
    glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
  }
  minFilterWanted = minFilterSet = minFilterFor(levels, minMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilterSet));
  magFilterWanted = magFilterSet = magFilterFor(magMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(magFilterSet));
  const GLint alignment = uploadFormat == Alpha8 || uploadFormat == Luminance8 ? 1 : gl.bytes;
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);

  const auto send = [&](int level, int left, int top, int w, int h, const uint8_t* texels) {
    if (!whole) {
      glTexSubImage2D(GL_TEXTURE_2D, level, left, top, w, h, gl.pixelFormat, gl.type, texels);
    } else {
      glTexImage2D(GL_TEXTURE_2D, level, gl.internalFormat, w, h, 0, gl.pixelFormat, gl.type, texels);
    }
  };
  if (whole) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(magFilterSet));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  }
  int w = r.width();
  int h = r.height();
  int left = r.left;
  int top = r.top;
  send(0, left, top, w, h, data);
  // Without the card's own mip generation the chain is made here.
  uint8_t* level = data;
  if (levels >= 2 && !cardMipmaps) {
    for (int l = 1; l < levels; ++l) {
      const int nw = std::max(w / 2, 1);
      const int nh = std::max(h / 2, 1);
      uint8_t* next = TextureHeap::Alloc(uint64_t(nw) * uint64_t(nh) * uint64_t(gl.bytes));
      halveTextureData(next, level, w, h, gl.bytes);
      TextureHeap::Free(level);
      level = next;
      w = nw;
      h = nh;
      left /= 2;
      top /= 2;
      send(l, left, top, w, h, level);
    }
  }
  TextureHeap::Free(level);
}

bool Texture::ownSharedTexels()
{
  TextureFormat uploadAs;
  uploadFormatFor(currentCaps(), format, uploadAs);
  const TextureFormatGL gl = textureFormatGL(uploadAs);
  uint8_t* texels = TextureHeap::Alloc(uint64_t(width) * uint64_t(height) * uint64_t(gl.bytes));
  glBindTexture(GL_TEXTURE_2D, holder->name);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, gl.pixelFormat, gl.type, texels);
  ReleaseName();
  LockedRect own;
  own.rows = height;
  own.pitch = width * gl.bytes;
  own.texture = this;
  own.uploadFormat = uploadAs;
  upload(own, texels, RectT<int>(0, 0, width, height), true);
  return true;
}

void Texture::Bind()
{
  if (!holder)
    return;
  glBindTexture(GL_TEXTURE_2D, holder->name);
  if (minFilterWanted != minFilterSet) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilterWanted));
    minFilterSet = minFilterWanted;
  }
  if (magFilterWanted != magFilterSet) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(magFilterWanted));
    magFilterSet = magFilterWanted;
  }
}

void Texture::SetMinFilterMode(int mode)
{
  if (mode == minMode)
    return;
  minMode = mode;
  minFilterWanted = minFilterFor(levels, mode);
}

void Texture::SetMagFilterMode(int mode)
{
  if (mode == magMode)
    return;
  magMode = mode;
  magFilterWanted = magFilterFor(mode);
}

void Texture::ReleaseName()
{
  if (holder) {
    if (--holder->refCount <= 0) {
      glDeleteTextures(1, &holder->name);
      delete holder;
    }
    holder = nullptr;
  }
  uniformCode = 0;
}

void Texture::takeName(NameHolder* shared)
{
  if (holder == shared)
    return;
  const int32_t code = uniformCode;
  ReleaseName();
  uniformCode = code;
  holder = shared;
  ++holder->refCount;
}

void Texture::abandonName()
{
  if (holder && --holder->refCount <= 0)
    delete holder;
  holder = nullptr;
  uniformCode = 0;
}

// ---------------------------------------------------------------- TextureHeap

uint8_t* TextureHeap::Alloc(uint64_t size)
{
  Slot* pool = heap().slot;
  int chosen = -1;
  int remembered = -1;
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = pool[i];
    if (s.inUse)
      continue;
    if (s.buffer && s.capacity >= size) {
      s.inUse = true;
      return s.buffer.get();
    }
    if (!s.buffer) {
      chosen = i;
      break;
    }
    if (remembered < 0 || s.capacity < pool[remembered].capacity)
      remembered = i;
  }
  if (chosen < 0)
    chosen = remembered;
  if (chosen < 0)
    qFatal("Heap is full\n");
  Slot& s = pool[chosen];
  if (s.buffer) {
    // The smaller buffer stays in the pool where a slot has none.
    for (int i = 0; i < kSlots; ++i) {
      if (!pool[i].buffer) {
        pool[i].buffer = std::move(s.buffer);
        pool[i].capacity = s.capacity;
        pool[i].inUse = false;
        break;
      }
    }
    s.buffer.reset();
  }
  // At least one byte, so that every lent buffer has an address of its own.
  s.buffer.reset(new uint8_t[std::max<uint64_t>(size, 1)]);
  s.capacity = size;
  s.inUse = true;
  return s.buffer.get();
}

void TextureHeap::Free(uint8_t* buffer)
{
  for (Slot& s : heap().slot) {
    if (buffer && s.buffer.get() == buffer) {
      s.inUse = false;
      return;
    }
  }
  qFatal("Invalid heap pointer\n");
}

const TextureHeap::Slot& TextureHeap::slot(int index)
{
  return heap().slot[index];
}

// ---------------------------------------------------------------- texel data

void convertTextureData(uint8_t* destination, TextureFormat destinationFormat, int destinationPitch,
                        const uint8_t* source, int width, int height, TextureFormat sourceFormat)
{
  const int sourcePitch = width * textureFormatBytes(sourceFormat);
  const auto rows = [&](auto texel) {
    for (int y = 0; y < height; ++y) {
      const uint8_t* s = source + size_t(y) * size_t(sourcePitch);
      uint8_t* d = destination + size_t(y) * size_t(destinationPitch);
      for (int x = 0; x < width; ++x)
        texel(s, d, x);
    }
  };
  if (sourceFormat == Luminance8 && destinationFormat == LuminanceAlpha8) {
    rows([](const uint8_t* s, uint8_t* d, int x) {
      d[2 * x] = s[x];
      d[2 * x + 1] = 255;
    });
  } else if (sourceFormat == Alpha8 && destinationFormat == LuminanceAlpha8) {
    rows([](const uint8_t* s, uint8_t* d, int x) {
      d[2 * x] = 255;
      d[2 * x + 1] = s[x];
    });
  } else if (sourceFormat == Alpha8 && destinationFormat == BGRA8) {
    rows([](const uint8_t* s, uint8_t* d, int x) {
      d[4 * x] = d[4 * x + 1] = d[4 * x + 2] = 255;
      d[4 * x + 3] = s[x];
    });
  } else if (sourceFormat == Luminance8 && destinationFormat == BGRA8) {
    rows([](const uint8_t* s, uint8_t* d, int x) {
      d[4 * x] = d[4 * x + 1] = d[4 * x + 2] = s[x];
      d[4 * x + 3] = 255;
    });
  } else if (sourceFormat == LuminanceAlpha8 && destinationFormat == BGRA8) {
    rows([](const uint8_t* s, uint8_t* d, int x) {
      const uint8_t l = s[2 * x];
      const uint8_t a = s[2 * x + 1];
      d[4 * x] = d[4 * x + 1] = d[4 * x + 2] = l;
      d[4 * x + 3] = a;
    });
  } else if (sourceFormat == BGRX8 && destinationFormat == BGRA8) {
    // Texel by texel in order, so source and destination may be one buffer.
    rows([](const uint8_t* s, uint8_t* d, int x) {
      const uint8_t b = s[4 * x];
      const uint8_t g = s[4 * x + 1];
      const uint8_t r = s[4 * x + 2];
      d[4 * x] = b;
      d[4 * x + 1] = g;
      d[4 * x + 2] = r;
      d[4 * x + 3] = 255;
    });
  } else {
    qFatal("Unsupported convertion texture format (source: %d, destination: %d)\n", int(sourceFormat),
           int(destinationFormat));
  }
}

void halveTextureData(uint8_t* destination, const uint8_t* source, int width, int height, int bytesPerTexel)
{
  const int nextWidth = std::max(width / 2, 1);
  const int nextHeight = std::max(height / 2, 1);
  const size_t pitch = size_t(width) * size_t(bytesPerTexel);
  for (int y = 0; y < nextHeight; ++y) {
    for (int x = 0; x < nextWidth; ++x) {
      for (int c = 0; c < bytesPerTexel; ++c) {
        uint8_t& out = destination[(size_t(y) * size_t(nextWidth) + size_t(x)) * size_t(bytesPerTexel) + size_t(c)];
        const auto at = [&](int sx, int sy) {
          return unsigned(source[size_t(sy) * pitch + size_t(sx) * size_t(bytesPerTexel) + size_t(c)]);
        };
        if (width >= 2 && height >= 2)
          out = uint8_t((at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4);
        else if (width >= 2)
          out = uint8_t((at(2 * x, 0) + at(2 * x + 1, 0) + 1) / 2);
        else if (height >= 2)
          out = uint8_t((at(0, 2 * y) + at(0, 2 * y + 1) + 1) / 2);
        else
          out = uint8_t(at(0, 0));
      }
    }
  }
}

int32_t detectUniform(const uint8_t* data, int width, int height, TextureFormat format, uint32_t& colour)
{
  colour = 0;
  if (width < 1 || height < 1)
    return 0;
  const size_t count = size_t(width) * size_t(height);
  switch (format) {
  case Alpha8:
  case Luminance8: {
    // Whole 32-bit words first, then the bytes a word does not cover.
    const uint8_t v = data[0];
    const uint32_t word = uint32_t(v) * 0x01010101u;
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
      if (load32(data + i) != word)
        return 0;
    }
    for (; i < count; ++i) {
      if (data[i] != v)
        return 0;
    }
    if (format == Alpha8) {
      colour = bgra(0, 0, 0, v);
      return v != 0 ? 1 : -1;
    }
    colour = bgra(v, v, v, 255);
    return 1;
  }
  case LuminanceAlpha8: {
    const uint8_t l = data[0];
    const uint8_t a = data[1];
    bool equal = true;
    for (size_t i = 1; i < count; ++i) {
      const uint8_t li = data[2 * i];
      const uint8_t ai = data[2 * i + 1];
      if (a == 0 && ai != 0)
        return 0;
      if (li != l || ai != a) {
        if (a != 0)
          return 0;
        equal = false;
      }
    }
    if (a == 0) {
      const uint8_t second = count > 1 ? data[2] : l;
      colour = bgra(l, second, second, 0);
      return equal ? -1 : -2;
    }
    colour = bgra(l, l, l, a);
    return 1;
  }
  case BGRX8:
  case BGRA8: {
    const uint32_t first = load32(data);
    const bool transparent = (first >> 24) == 0;
    bool equal = true;
    for (size_t i = 1; i < count; ++i) {
      const uint32_t t = load32(data + 4 * i);
      if (transparent && (t >> 24) != 0)
        return 0;
      if (t != first) {
        if (!transparent)
          return 0;
        equal = false;
      }
    }
    if (transparent) {
      colour = equal ? first : 0x00FFFFFFu;
      return equal ? -1 : -2;
    }
    colour = first;
    return 1;
  }
  default:
    return 0;
  }
}

// ---------------------------------------------------------------- MonotoneCache

MonotoneCache::MonotoneCache() = default;

MonotoneCache::~MonotoneCache()
{
  Abandon();
}

void MonotoneCache::Share(uint32_t colour, Texture::LockedRect& lock)
{
  Texture* t = lock.texture;
  if (!t)
    return;
  const auto range = m_entries.equal_range(colour);
  for (auto it = range.first; it != range.second; ++it) {
    const Texture* s = it->second.get();
    if (s->width == t->width && s->height == t->height && s->format == lock.uploadFormat && s->levels == t->levels &&
        s->wrap == t->wrap) {
      t->takeName(s->holder);
      t->uniformCode = s->uniformCode;
      return;
    }
  }

  auto s = std::make_unique<Texture>();
  s->Create(t->width, t->height, lock.uploadFormat, t->wrap, t->levels >= 2, t->minMode, 0);
  Texture::LockedRect shared;
  // A shared texture that cannot be filled (or whose own lock failed, which
  // would ask this cache again) is given up.
  if (!s->LockWhole(shared, 0) || shared.test == Texture::lockFailed) {
    if (shared.data)
      TextureHeap::Free(shared.data);
    t->ReleaseName();
    return;
  }
  if (lock.test != Texture::lockFailed) {
    if (t->format != s->format) {
      convertTextureData(shared.data, s->format, shared.pitch, lock.data, t->width, t->height, t->format);
    } else if (lock.pitch != shared.pitch) {
      const int bytes = std::min(lock.pitch, shared.pitch);
      for (int y = 0; y < std::min(lock.rows, shared.rows); ++y)
        std::memcpy(shared.data + size_t(y) * size_t(shared.pitch), lock.data + size_t(y) * size_t(lock.pitch),
                    size_t(bytes));
    } else {
      std::memcpy(shared.data, lock.data, size_t(shared.rows) * size_t(shared.pitch));
    }
    s->Unlock(shared);
    s->uniformCode = lock.test;
  } else {
    const uint8_t zero = 0;
    Orbel::fillPixelRect(shared.data, &zero, 1, shared.pitch, shared.rows, shared.pitch);
    s->Unlock(shared);
    s->uniformCode = -2;
  }
  t->takeName(s->holder);
  t->uniformCode = s->uniformCode;
  m_entries.emplace(colour, std::move(s));
}

void MonotoneCache::Clear()
{
  for (auto& entry : m_entries)
    entry.second->ReleaseName();
  m_entries.clear();
}

void MonotoneCache::Abandon()
{
  for (auto& entry : m_entries)
    entry.second->abandonName();
  m_entries.clear();
}

// ---------------------------------------------------------------- patterns

namespace {

template<class TexelFn>
void makePattern(Texture& texture, TexelFn colourOf)
{
  texture.Create(256, 256, BGRA8, 0, false, 0, 0);
  Texture::LockedRect lock;
  if (!texture.LockWhole(lock, 0))
    return;
  for (int y = 0; y < lock.rows; ++y) {
    uint8_t* row = lock.data + size_t(y) * size_t(lock.pitch);
    for (int x = 0; x < texture.width; ++x) {
      const uint32_t v = colourOf(x, y);
      std::memcpy(row + 4 * x, &v, 4);
    }
  }
  texture.Unlock(lock);
}

int cellOf(int size, int largest)
{
  if (size <= 1)
    return 1;
  int cell = 1;
  while (cell <= size / 2)
    cell *= 2;
  return std::min(cell, largest);
}

} // namespace

void makeCheckerTexture(Texture& texture, int cellSize, const QColor& colour1, const QColor& colour2)
{
  const int cell = cellOf(cellSize, 128);
  const uint32_t c1 = colour1.rgba();
  const uint32_t c2 = colour2.rgba();
  makePattern(texture, [&](int x, int y) { return ((x & cell) == 0) != ((y & cell) == 0) ? c1 : c2; });
}

void makeStripeTexture(Texture& texture, int stripeSize, const QColor& colour1, const QColor& colour2)
{
  const int cell = cellOf(stripeSize, 64);
  const uint32_t c1 = colour1.rgba();
  const uint32_t c2 = colour2.rgba();
  makePattern(texture, [&](int x, int y) { return ((y + 255 - x) & cell) == 0 ? c1 : c2; });
}

} // namespace OGL
