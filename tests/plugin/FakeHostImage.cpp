#include "FakeHostImage.h"

#include "RPC/GlueAPI.h"

#include <cstring>

namespace PluginTest {

namespace {

FakeHostImage* g_host = nullptr;
std::vector<std::uint8_t> g_in;
std::vector<std::uint8_t> g_out;
PIRect g_pendingOut{};
int g_pendingPlane = -1;

void flush()
{
  if (g_pendingPlane < 0 || !g_host)
    return;
  FakeHostImage& h = *g_host;
  const PIRect r = g_pendingOut;
  const int w = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y)
    std::memcpy(h.output[g_pendingPlane].data() + std::size_t(y) * h.width + r.left,
                g_out.data() + std::size_t(y - r.top) * w, std::size_t(w));
  g_pendingPlane = -1;
}

std::int16_t advanceState()
{
  FakeHostImage& h = *g_host;
  FilterRecord& rec = h.record;
  if (h.failFrom >= 0 && h.calls++ >= h.failFrom)
    return -50;
  flush();
  const PIRect in = rec.inRect;
  if (in.right > in.left && in.bottom > in.top) {
    const int w = in.right - in.left;
    g_in.assign(std::size_t(w) * (in.bottom - in.top), 0);
    for (int y = in.top; y < in.bottom; ++y)
      std::memcpy(g_in.data() + std::size_t(y - in.top) * w,
                  h.planes[rec.inLoPlane].data() + std::size_t(y) * h.width + in.left, std::size_t(w));
    rec.inData = g_in.data();
    rec.inRowBytes = w;
  }
  const PIRect out = rec.outRect;
  if (out.right > out.left && out.bottom > out.top) {
    const int w = out.right - out.left;
    g_out.assign(std::size_t(w) * (out.bottom - out.top), 0);
    rec.outData = g_out.data();
    rec.outRowBytes = w;
    g_pendingOut = out;
    g_pendingPlane = rec.outLoPlane;
    ++h.tilesWritten;
  }
  return 0;
}

} // namespace

FakeHostImage::FakeHostImage(int w, int h, int mode) : width(w), height(h)
{
  for (int p = 0; p < 3; ++p) {
    planes.emplace_back(std::size_t(w) * h);
    output.emplace_back(std::size_t(w) * h, 0);
    for (int i = 0; i < w * h; ++i)
      planes[p][i] = std::uint8_t(p * 40 + i);
  }
  record.imageMode = std::int16_t(mode);
  record.wholeSize = PIPoint{std::int16_t(h), std::int16_t(w)};
  record.advanceState = &advanceState;
  flush();
  previous = g_host;
  previousRecord = Orbel::Glue::filterRecord;
  g_host = this;
  Orbel::Glue::filterRecord = &record;
}

void FakeHostImage::flushOutput()
{
  flush();
}

FakeHostImage::~FakeHostImage()
{
  flush();
  // A host made inside another one's life gives the record back to it.
  Orbel::Glue::filterRecord = previousRecord;
  g_host = previous;
}

} // namespace PluginTest
