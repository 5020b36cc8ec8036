#pragma once
// The host document's pixels as the worker fetches and returns them: any
// rectangle of planes, pixel-interleaved, in the host's sample encoding and
// byte order (zero outside the image), and the output written back. Until
// image files are read the image is built in memory: each plane in strips
// of 64 whole rows made when first written, so that a tall document costs
// only what is touched and a band of one plane is a copy per row.

#include "host/HostSession.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orbel::HostSim {

class HostImage
{
public:
  // A rectangle in image coordinates, right and bottom exclusive.
  struct Rect
  {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect& o) const
    {
      return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
  };

  // One rectangle that crossed the pad.
  struct Transfer
  {
    int kind = 0; // 0 input, 1 output, 2 mask
    Rect rect;
    int firstPlane = 0, lastPlane = 0;
    std::uint64_t bytes = 0;
  };

  // Bytes of one sample in an image mode: 1 for Gray, RGB, CMYK, Lab; 2 for
  // their 16-bit forms; 4 for RGB 96 and Gray 32; 0 for modes the host
  // cannot hand to this filter.
  static int bytesPerSample(int mode);

  // Samples start at zero. An unsupported mode or an empty size gives an
  // image that is not valid().
  HostImage(int width, int height, int mode, int planes);

  bool valid() const { return m_bytes > 0 && m_width > 0 && m_height > 0 && m_planes > 0; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  int mode() const { return m_mode; }
  int planes() const { return m_planes; }
  int sampleBytes() const { return m_bytes; }

  // Samples as unsigned numbers of the sample's width (a float's bits).
  std::uint32_t sample(int x, int y, int plane) const;
  void setSample(int x, int y, int plane, std::uint32_t value);
  // Every sample from f(x, y, plane), strip by strip.
  template <class F> void fill(F f)
  {
    for (int top = 0; top < m_height; top += kStrip)
      for (int p = 0; p < m_planes; ++p)
        for (int y = top; y < std::min(top + kStrip, m_height); ++y) {
          unsigned char* row = at(0, y, p, true);
          for (int x = 0; x < m_width; ++x, row += m_bytes)
            store(row, f(x, y, p));
        }
  }

  // A whole plane as rows of width samples, top to bottom, in this
  // process's byte order: read into `out` (zero where never written) or
  // written from `in`, a strip's rows at a time.
  void readPlane(int plane, unsigned char* out) const;
  void writePlane(int plane, const unsigned char* in);

  // The selection mask, one byte per pixel; without one the host refuses
  // mask requests.
  void setSelectionMask(std::vector<std::uint8_t> mask);
  bool hasSelectionMask() const { return !m_mask.empty(); }

  // Keeps the output apart from the input: output rectangles are read from
  // and written to an image of their own (zero until filled), so a test can
  // tell the samples the worker wrote back from those it left alone.
  void separateOutput();
  HostImage& output() { return m_output ? *m_output : *this; }
  const HostImage& output() const { return m_output ? *m_output : *this; }

  const std::vector<Transfer>& fetched() const { return m_fetched; }
  const std::vector<Transfer>& written() const { return m_written; }

  // Installs the rectangle handlers on the session; this object must
  // outlive the session's run.
  void install(HostSession& session);

private:
  void onGet(HostSession& s, const Request& r);
  void onSet(HostSession& s, const Request& r);
  // Reads and checks a rectangle request; false after failing the session.
  bool parse(HostSession& s, const Request& r, Transfer& t);
  // The sample's bytes; null (reads as zero) in a tile never written
  // unless `make` is set.
  const unsigned char* at(int x, int y, int plane) const;
  unsigned char* at(int x, int y, int plane, bool make);

  void store(unsigned char* sample, std::uint32_t value) const;
  // Copies the transfer's rectangle between a pixel-interleaved buffer and
  // this image's planes; samples outside the image are left as they are,
  // samples of strips never written read as zero.
  void copyRect(const Transfer& t, unsigned char* buffer, bool intoBuffer);

  static constexpr int kStrip = 64;
  int m_width = 0, m_height = 0, m_mode = 0, m_planes = 0, m_bytes = 0;
  // Strips by index (strip row x planes + plane), each rows of one plane's
  // samples across the whole width, in this process's byte order.
  std::unordered_map<std::uint64_t, std::vector<unsigned char>> m_strips;
  // The strip of the last lookup: pixels are read in runs.
  mutable std::uint64_t m_lastIndex = ~std::uint64_t(0);
  mutable unsigned char* m_lastStrip = nullptr;
  std::vector<std::uint8_t> m_mask;
  std::unique_ptr<HostImage> m_output;
  std::vector<Transfer> m_fetched;
  std::vector<Transfer> m_written;
  // The band of the last transfer, kept for the next.
  std::vector<unsigned char> m_band;
};

} // namespace Orbel::HostSim
