#pragma once
// The documents halvane-host runs the filter on, read from and written to
// image files: PNG (8- and 16-bit Gray and RGB, the alpha channel as the
// transparency plane) through Qt's image I/O, and the simulator's raw
// format (described in DEVELOPERS.md) for every mode, CMYK, Lab and float
// included. Planes hold the host's own sample encoding: 8-bit 0..255,
// 16-bit 0..32768, float with 1.0 full scale, CMYK planes inverted (the
// host's 255 is no ink).

#include <cstdint>
#include <string>
#include <vector>

namespace Orbel::HostSim {

struct HostImageData
{
  int width = 0, height = 0;
  int mode = 0; // the host's image mode number
  bool transparency = false;
  bool layerMask = false;
  // Colour planes, then the transparency plane, then the layer mask; each
  // width x height samples, row by row, in this process's byte order.
  std::vector<std::vector<unsigned char>> planes;

  // Bytes of one sample: 1, 2 or 4; 0 for a mode the filter cannot take.
  static int bytesPerSample(int mode);
  // Colour planes of a mode: 1, 3 or 4; 0 for a mode the filter cannot take.
  static int colorPlanes(int mode);

  // Zero samples of the mode with the given extra planes; false (and an
  // empty image) for an unsupported mode or a size that is not positive.
  bool allocate(int w, int h, int imageMode, bool withTransparency, bool withLayerMask);
  bool valid() const;
  int sampleBytes() const { return bytesPerSample(mode); }
  int planeCount() const { return int(planes.size()); }

  // Samples as unsigned numbers of the sample's width (a float's bits).
  std::uint32_t sample(int x, int y, int plane) const;
  void setSample(int x, int y, int plane, std::uint32_t value);
};

// By the file's name: ".png" is PNG, anything else the raw format. false
// with a reason in `error` when the file cannot be read or written or the
// image cannot be stored in that format (PNG takes Gray and RGB at 8 and 16
// bits only, and has no room for a layer mask).
bool readImageFile(const std::string& path, HostImageData& image, std::string& error);
bool writeImageFile(const std::string& path, const HostImageData& image, std::string& error);

// A Gray PNG or raw Gray file of the image's size as the layer mask (8-bit
// grey scaled to the image's encoding).
bool readLayerMaskFile(const std::string& path, HostImageData& image, std::string& error);

// Changes the image to another supported mode of the same colour model
// family where that needs no colour management: between the 8- and 16-bit
// forms of Gray, RGB, CMYK and Lab, and Gray/RGB to their float forms.
// false with a reason otherwise.
bool convertImageMode(HostImageData& image, int mode, std::string& error);

// The mode number of a name: "gray", "rgb", "cmyk", "lab", "gray16",
// "rgb48", "lab48", "cmyk64", "rgb96", "gray32", or a number; 0 for
// anything else.
int parseImageMode(const std::string& name);

} // namespace Orbel::HostSim
