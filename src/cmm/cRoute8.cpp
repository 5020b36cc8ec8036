#include "cmm/cRoute8.h"

#include "cmm/Route8Loop.h"
#include "cmm/StoredOrder.h"
#include "cmm/cColorFormat.h"
#include "cmm/cLink8.h"
#include "cmm/cShaper8.h"

#include <utility>

namespace Orbel::CMM {

namespace {

// A layout's reads and writes with its places in locals of the loop.
struct StoredReader
{
  cRoute8::Layout l;
  size_t bytes() const { return l.bytes; }
  __attribute__((always_inline)) uint8_t read(const uint8_t* src, uint8_t* v) const
  {
    v[0] = src[l.colour[0]];
    v[1] = src[l.colour[1]];
    v[2] = src[l.colour[2]];
    return l.hasExtra ? src[l.extra] : uint8_t(255);
  }
};

struct StoredWriter
{
  cRoute8::Layout l;
  size_t bytes() const { return l.bytes; }
  __attribute__((always_inline)) void writeColour(uint8_t* dst, const uint8_t* v) const
  {
    dst[l.colour[0]] = v[0];
    dst[l.colour[1]] = v[1];
    dst[l.colour[2]] = v[2];
  }
  __attribute__((always_inline)) void write(uint8_t* dst, const uint8_t* v, uint8_t extra) const
  {
    writeColour(dst, v);
    if (l.hasExtra)
      dst[l.extra] = extra;
  }
};

// The layouts of the words most runs use, fixed at compile time (about a
// quarter faster than places read from the layout): B, G, R, A; R, G, B, A;
// B, G, R; R, G, B.
constexpr uint32_t kFixedWords[4] = {396441u, 393369u, 394265u, 393241u};

template <class Route, uint32_t In>
void runFixedInput(const Route& route, int out, const void* source, void* destination, int32_t count)
{
  switch (out) {
  case 0: Detail::runRoute8(route, Detail::FixedReader<In>(), Detail::FixedWriter<kFixedWords[0]>(), source, destination, count); break;
  case 1: Detail::runRoute8(route, Detail::FixedReader<In>(), Detail::FixedWriter<kFixedWords[1]>(), source, destination, count); break;
  case 2: Detail::runRoute8(route, Detail::FixedReader<In>(), Detail::FixedWriter<kFixedWords[2]>(), source, destination, count); break;
  default: Detail::runRoute8(route, Detail::FixedReader<In>(), Detail::FixedWriter<kFixedWords[3]>(), source, destination, count); break;
  }
}

// With both words among the fixed ones; the places read from the layouts
// otherwise.
template <class Route>
void runRoute(const Route& route, int in, int out, const cRoute8::Layout& inLayout, const cRoute8::Layout& outLayout,
              const void* source, void* destination, int32_t count)
{
  if (in < 0 || out < 0) {
    Detail::runRoute8(route, StoredReader{inLayout}, StoredWriter{outLayout}, source, destination, count);
    return;
  }
  switch (in) {
  case 0: runFixedInput<Route, kFixedWords[0]>(route, out, source, destination, count); break;
  case 1: runFixedInput<Route, kFixedWords[1]>(route, out, source, destination, count); break;
  case 2: runFixedInput<Route, kFixedWords[2]>(route, out, source, destination, count); break;
  default: runFixedInput<Route, kFixedWords[3]>(route, out, source, destination, count); break;
  }
}

int fixedWordIndex(uint32_t word)
{
  for (int i = 0; i < 4; ++i)
    if (kFixedWords[i] == word)
      return i;
  return -1;
}

int route8StoredIndex(int order, int j, int n)
{
  switch (order) {
  case Detail::Plain: return Detail::storedIndex<Detail::Plain>(j, n);
  case Detail::Reversed: return Detail::storedIndex<Detail::Reversed>(j, n);
  case Detail::LastFirst: return Detail::storedIndex<Detail::LastFirst>(j, n);
  default: return Detail::storedIndex<Detail::ReversedLastKept>(j, n);
  }
}

} // namespace

cRoute8::~cRoute8() = default;

bool cRoute8::layoutOf(uint32_t word, Layout& layout)
{
  const cColorFormat f(word);
  // Only the fields the layout reads: 8-bit samples, three colour values of
  // a space whose 8-bit values widen by 257 (Lab's do not), at most one
  // extra value, no planar or other layout bits.
  constexpr uint32_t known = 0x1F0000u | cColorFormat::kReversed | cColorFormat::kLastFirst | (7u << 7) | (15u << 3) | 7u;
  if ((word & ~known) != 0 || f.bytes() != 1 || f.colorChannels() != 3 || f.extraChannels() > 1 || f.colorSpace() == 4)
    return false;
  const int n = f.channels();
  const int order = (f.reversed() ? Detail::Reversed : Detail::Plain) | (f.lastFirst() ? Detail::LastFirst : Detail::Plain);
  for (int j = 0; j < 3; ++j)
    layout.colour[j] = uint8_t(route8StoredIndex(order, j, n));
  layout.hasExtra = n == 4;
  layout.extra = uint8_t(layout.hasExtra ? route8StoredIndex(order, 3, n) : 0);
  layout.bytes = uint8_t(n);
  return true;
}

std::unique_ptr<const cRoute8> cRoute8::make(const cXForm& xform)
{
  Layout in, out;
  if (!admits(xform) || !layoutOf(xform.inputFormat, in) || !layoutOf(xform.outputFormat, out))
    return {};
  std::unique_ptr<cRoute8> r(new cRoute8);
  r->in_ = in;
  r->out_ = out;
  r->fixedIn_ = fixedWordIndex(xform.inputFormat);
  r->fixedOut_ = fixedWordIndex(xform.outputFormat);
  r->shaper_ = cShaper8::make(xform);
  if (!r->shaper_)
    r->link_ = cLink8::make(xform);
  if (!r->shaper_ && !r->link_)
    return {};
  return r;
}

cRoute8Cache::cRoute8Cache() = default;
cRoute8Cache::cRoute8Cache(const cRoute8Cache&) {}
cRoute8Cache& cRoute8Cache::operator=(const cRoute8Cache& other)
{
  if (this != &other) {
    route_.reset();
    made_.store(false, std::memory_order_relaxed);
  }
  return *this;
}
cRoute8Cache::~cRoute8Cache() = default;

const cRoute8* cRoute8Cache::get(const cXForm& xform) const
{
  if (!made_.load(std::memory_order_acquire)) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!made_.load(std::memory_order_relaxed)) {
      route_ = cRoute8::make(xform);
      madeRoute_ = xform.pixelRoute;
      madeInput_ = xform.inputFormat;
      madeOutput_ = xform.outputFormat;
      made_.store(true, std::memory_order_release);
    }
  }
  // A record still being built (or refilled without a new start) runs
  // through its route: the tables describe the route they were made from.
  if (xform.pixelRoute != madeRoute_ || xform.inputFormat != madeInput_ || xform.outputFormat != madeOutput_)
    return nullptr;
  return route_.get();
}

const cRoute8* cRoute8Cache::made() const
{
  return made_.load(std::memory_order_acquire) ? route_.get() : nullptr;
}

void cRoute8Cache::swap(cRoute8Cache& other)
{
  route_.swap(other.route_);
  std::swap(madeRoute_, other.madeRoute_);
  std::swap(madeInput_, other.madeInput_);
  std::swap(madeOutput_, other.madeOutput_);
  const bool made = made_.load(std::memory_order_relaxed);
  made_.store(other.made_.load(std::memory_order_relaxed), std::memory_order_relaxed);
  other.made_.store(made, std::memory_order_relaxed);
}

bool cRoute8::admits(const cXForm& xform)
{
  Layout in, out;
  return xform.pixelRoute && layoutOf(xform.inputFormat, in) && layoutOf(xform.outputFormat, out);
}

void cRoute8::run(const void* source, void* destination, int32_t count) const
{
  if (shaper_)
    runRoute(*shaper_, fixedIn_, fixedOut_, in_, out_, source, destination, count);
  else
    runRoute(*link_, fixedIn_, fixedOut_, in_, out_, source, destination, count);
}

} // namespace Orbel::CMM
