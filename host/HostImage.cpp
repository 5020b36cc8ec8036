#include "host/HostImage.h"

#include "host/HostWire.h"

#include <cstring>
#include <string>

namespace Orbel::HostSim {

using namespace Wire;

namespace {

constexpr std::int32_t kByteOrderMarker = 1234;
constexpr std::uint64_t kMaxStream = 0x40000000; // 1 GiB, the transport's limit

// The worker reads the marker in its own order: any other value means the
// host's samples travel in the other byte order.
bool hostOrderDiffers(const HostSession& s)
{
  return get<std::int32_t>(s.pad().base(), 12) != kByteOrderMarker;
}

void swapSamples(unsigned char* data, std::size_t size, int sampleBytes)
{
  if (sampleBytes == 2) {
    for (std::size_t i = 0; i + 1 < size; i += 2)
      std::swap(data[i], data[i + 1]);
  } else if (sampleBytes == 4) {
    for (std::size_t i = 0; i + 3 < size; i += 4) {
      std::swap(data[i], data[i + 3]);
      std::swap(data[i + 1], data[i + 2]);
    }
  }
}

std::string describe(const HostImage::Transfer& t)
{
  return "[" + std::to_string(t.rect.left) + "," + std::to_string(t.rect.top) + "," + std::to_string(t.rect.right) +
         "," + std::to_string(t.rect.bottom) + "] planes " + std::to_string(t.firstPlane) + ".." +
         std::to_string(t.lastPlane) + " kind " + std::to_string(t.kind);
}

} // namespace

int HostImage::bytesPerSample(int mode)
{
  switch (mode) {
  case 1: // Gray
  case 3: // RGB
  case 4: // CMYK
  case 9: // Lab
    return 1;
  case 10: // Gray 16
  case 11: // RGB 48
  case 12: // Lab 48
  case 13: // CMYK 64
    return 2;
  case 16: // RGB 96
  case 17: // Gray 32
    return 4;
  default:
    return 0;
  }
}

HostImage::HostImage(int width, int height, int mode, int planes)
  : m_width(width), m_height(height), m_mode(mode), m_planes(planes), m_bytes(bytesPerSample(mode))
{
}

const unsigned char* HostImage::at(int x, int y, int plane) const
{
  return const_cast<HostImage*>(this)->at(x, y, plane, false);
}

unsigned char* HostImage::at(int x, int y, int plane, bool make)
{
  const std::uint64_t index = std::uint64_t(y / kStrip) * std::uint64_t(m_planes) + std::uint64_t(plane);
  if (index != m_lastIndex || !m_lastStrip) {
    auto it = m_strips.find(index);
    if (it == m_strips.end()) {
      if (!make)
        return nullptr;
      it = m_strips.emplace(index, std::vector<unsigned char>(std::size_t(kStrip) * std::size_t(m_width) *
                                                                  std::size_t(m_bytes), 0))
               .first;
    }
    // Strips never move once made: the map holds each in its own vector.
    m_lastIndex = index;
    m_lastStrip = it->second.data();
  }
  const std::size_t inStrip = std::size_t(y % kStrip) * std::size_t(m_width) + std::size_t(x);
  return m_lastStrip + inStrip * std::size_t(m_bytes);
}

std::uint32_t HostImage::sample(int x, int y, int plane) const
{
  const unsigned char* p = at(x, y, plane);
  if (!p)
    return 0;
  switch (m_bytes) {
  case 1:
    return *p;
  case 2:
    return get<std::uint16_t>(p, 0);
  default:
    return get<std::uint32_t>(p, 0);
  }
}

void HostImage::store(unsigned char* p, std::uint32_t value) const
{
  if (m_bytes == 1) {
    *p = std::uint8_t(value);
  } else if (m_bytes == 2) {
    const auto v = std::uint16_t(value);
    std::memcpy(p, &v, 2);
  } else {
    std::memcpy(p, &value, 4);
  }
}

void HostImage::setSample(int x, int y, int plane, std::uint32_t value)
{
  store(at(x, y, plane, true), value);
}

void HostImage::readPlane(int plane, unsigned char* out) const
{
  const std::size_t row = std::size_t(m_width) * std::size_t(m_bytes);
  for (int top = 0; top < m_height; top += kStrip) {
    const std::size_t bytes = std::size_t(std::min(kStrip, m_height - top)) * row;
    unsigned char* to = out + std::size_t(top) * row;
    if (const unsigned char* strip = at(0, top, plane))
      std::memcpy(to, strip, bytes);
    else
      std::memset(to, 0, bytes);
  }
}

void HostImage::writePlane(int plane, const unsigned char* in)
{
  const std::size_t row = std::size_t(m_width) * std::size_t(m_bytes);
  for (int top = 0; top < m_height; top += kStrip)
    std::memcpy(at(0, top, plane, true), in + std::size_t(top) * row,
                std::size_t(std::min(kStrip, m_height - top)) * row);
}

void HostImage::setSelectionMask(std::vector<std::uint8_t> mask)
{
  if (mask.size() == std::size_t(m_width) * std::size_t(m_height))
    m_mask = std::move(mask);
}

namespace {

// n samples of B bytes each, `from` and `to` steps apart.
template<std::size_t B>
void copySamples(unsigned char* to, std::size_t toStep, const unsigned char* from, std::size_t fromStep, std::size_t n)
{
  for (std::size_t k = 0; k < n; ++k, to += toStep, from += fromStep)
    std::memcpy(to, from, B);
}

// One row of n bytes. A long memcpy is a string move, and on some processors
// (measured: 9 times slower on an EPYC) a string move whose destination lies
// 1 to 31 bytes ahead of its source modulo 4 KiB crawls; the document's strips
// and the pad's odd payload offset put every row of a band there. Such a row
// goes in pieces short enough for memcpy's vector moves.
void copyRow(unsigned char* to, const unsigned char* from, std::size_t n)
{
  constexpr std::size_t kPiece = 256, kWindow = 64;
  const std::uintptr_t ahead = (reinterpret_cast<std::uintptr_t>(to) - reinterpret_cast<std::uintptr_t>(from)) % 4096;
  if (ahead == 0 || ahead >= kWindow) {
    std::memcpy(to, from, n);
    return;
  }
  std::size_t i = 0;
  for (; i + kPiece <= n; i += kPiece)
    std::memcpy(to + i, from + i, kPiece);
  std::memcpy(to + i, from + i, n - i);
}

} // namespace

void HostImage::copyRect(const Transfer& t, unsigned char* buffer, bool intoBuffer)
{
  const int planes = t.lastPlane - t.firstPlane + 1;
  const std::size_t sample = std::size_t(m_bytes), pixel = std::size_t(planes) * sample;
  const std::int64_t rowPixels = std::int64_t(t.rect.right) - t.rect.left;
  const std::int64_t x0 = std::max<std::int64_t>(t.rect.left, 0), x1 = std::min<std::int64_t>(t.rect.right, m_width);
  const std::int64_t y0 = std::max<std::int64_t>(t.rect.top, 0), y1 = std::min<std::int64_t>(t.rect.bottom, m_height);
  if (x0 >= x1 || y0 >= y1)
    return;
  const std::size_t n = std::size_t(x1 - x0);
  for (std::int64_t y = y0; y < y1; ++y) {
    unsigned char* row = buffer + std::size_t(y - t.rect.top) * std::size_t(rowPixels) * pixel +
                         std::size_t(x0 - t.rect.left) * pixel;
    for (int p = 0; p < planes; ++p) {
      unsigned char* b = row + std::size_t(p) * sample;
      unsigned char* strip = at(int(x0), int(y), t.firstPlane + p, !intoBuffer);
      if (!strip) { // never written: reads as zero
        for (std::size_t k = 0; k < n; ++k)
          std::memset(b + k * pixel, 0, sample);
        continue;
      }
      unsigned char* to = intoBuffer ? b : strip;
      const unsigned char* from = intoBuffer ? strip : b;
      const std::size_t toStep = intoBuffer ? pixel : sample, fromStep = intoBuffer ? sample : pixel;
      if (planes == 1)
        copyRow(to, from, n * sample);
      else if (sample == 1)
        copySamples<1>(to, toStep, from, fromStep, n);
      else if (sample == 2)
        copySamples<2>(to, toStep, from, fromStep, n);
      else
        copySamples<4>(to, toStep, from, fromStep, n);
    }
  }
}

void HostImage::separateOutput()
{
  m_output = std::make_unique<HostImage>(m_width, m_height, m_mode, m_planes);
}

void HostImage::install(HostSession& session)
{
  session.setHandler(S2M_GetRectData, [this](HostSession& s, const Request& r) { onGet(s, r); });
  session.setHandler(S2M_SetRectData, [this](HostSession& s, const Request& r) { onSet(s, r); });
}

bool HostImage::parse(HostSession& s, const Request& r, Transfer& t)
{
  if (!wellFormed(s, r, 32, {{8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 1}, {25, 1}, {26, 1}}))
    return false;
  if (!valid()) {
    s.fail(codeName(r.code) + ": the host has no image in a mode this filter can take");
    return false;
  }
  // The order on the wire is left, top, bottom, right.
  t.rect.left = get<std::int32_t>(r.payload, 8);
  t.rect.top = get<std::int32_t>(r.payload, 12);
  t.rect.bottom = get<std::int32_t>(r.payload, 16);
  t.rect.right = get<std::int32_t>(r.payload, 20);
  t.firstPlane = r.payload[24];
  t.lastPlane = r.payload[25];
  t.kind = r.payload[26];
  const std::string what = codeName(r.code) + " " + describe(t);
  if (t.kind > 2) {
    s.fail("malformed " + what + ": no such kind");
    return false;
  }
  if (t.rect.right <= t.rect.left || t.rect.bottom <= t.rect.top) {
    s.fail("malformed " + what + ": empty rectangle");
    return false;
  }
  if (t.kind == 2) {
    if (t.firstPlane != 0 || t.lastPlane != 0) {
      s.fail("malformed " + what + ": the mask has one plane");
      return false;
    }
    if (!hasSelectionMask()) {
      s.fail(what + ": the document has no selection mask");
      return false;
    }
  } else if (t.firstPlane > t.lastPlane || t.lastPlane >= m_planes) {
    s.fail("malformed " + what + ": the image has planes 0.." + std::to_string(m_planes - 1));
    return false;
  }
  // Extents of up to 2^32 each: the product of four factors can pass 2^64
  // and wrap to a small size, so every step is checked.
  const std::uint64_t sample = t.kind == 2 ? 1 : std::uint64_t(m_bytes);
  const bool wraps =
      __builtin_mul_overflow(std::uint64_t(std::int64_t(t.rect.right) - t.rect.left),
                             std::uint64_t(std::int64_t(t.rect.bottom) - t.rect.top), &t.bytes) ||
      __builtin_mul_overflow(t.bytes, std::uint64_t(t.lastPlane - t.firstPlane + 1), &t.bytes) ||
      __builtin_mul_overflow(t.bytes, sample, &t.bytes);
  if (wraps || t.bytes > kMaxStream) {
    s.fail(what + ": " + (wraps ? std::string("more than 2^64") : std::to_string(t.bytes)) +
           " bytes exceed one stream");
    return false;
  }
  return true;
}

void HostImage::onGet(HostSession& s, const Request& r)
{
  Transfer t;
  if (!parse(s, r, t))
    return;
  // copyRect fills every sample inside the image; only a rectangle reaching
  // outside it needs zeros first.
  const bool inside = t.rect.left >= 0 && t.rect.top >= 0 && t.rect.right <= m_width && t.rect.bottom <= m_height;
  const auto fillBand = [&](unsigned char* out) {
    if (t.kind == 2 || !inside)
      std::memset(out, 0, std::size_t(t.bytes));
    if (t.kind == 2) {
      for (std::int64_t y = t.rect.top; y < t.rect.bottom; ++y)
        for (std::int64_t x = t.rect.left; x < t.rect.right; ++x, ++out)
          if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            *out = m_mask[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
    } else {
      (t.kind == 1 ? output() : *this).copyRect(t, out, true);
      if (hostOrderDiffers(s))
        swapSamples(out, std::size_t(t.bytes), m_bytes);
    }
  };
  m_fetched.push_back(t);
  // A band that fits the pad is laid out there directly.
  if (t.bytes <= s.blockLimit()) {
    s.sendStreamInPlace(std::uint32_t(t.bytes), fillBand);
    return;
  }
  m_band.resize(std::size_t(t.bytes));
  fillBand(m_band.data());
  s.sendStream(m_band.data(), std::uint32_t(m_band.size()));
}

void HostImage::onSet(HostSession& s, const Request& r)
{
  Transfer t;
  if (!parse(s, r, t))
    return;
  if (t.kind != 1)
    return s.fail("malformed S2M_SetRectData " + describe(t) + ": only the output goes back");
  s.reply(M2S_ClearToSend);
  Request first;
  if (!s.nextRequest(first))
    return;
  unsigned char* band = nullptr;
  if (first.code == S2M_DataStream && first.blockNumber == 0 && first.size == t.bytes && t.bytes <= s.blockLimit()) {
    // The whole band in one block: read it where it lies, in the pad.
    band = s.pad().payload();
  } else {
    if (!s.receiveStream(first, m_band, std::uint32_t(t.bytes)))
      return;
    band = m_band.data();
  }
  if (hostOrderDiffers(s))
    swapSamples(band, std::size_t(t.bytes), m_bytes);
  output().copyRect(t, band, false);
  m_written.push_back(t);
  s.reply(M2S_Void);
}

} // namespace Orbel::HostSim
