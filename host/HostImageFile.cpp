#include "host/HostImageFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orbel::HostSim {

namespace {

// Host 16-bit (0..32768) against a PNG's 16-bit (0..65535): rounded to
// nearest both ways, so a PNG comes back from the host unchanged.
std::uint16_t png16ToHost(std::uint16_t v) { return std::uint16_t((v * 32768u + 32767u) / 65535u); }
std::uint16_t hostToPng16(std::uint32_t h)
{
  if (h > 32768u)
    h = 32768u;
  return std::uint16_t((h * 65535u + 16384u) >> 15);
}

bool isPngPath(const std::string& path)
{
  return path.size() >= 4 && QString::fromStdString(path.substr(path.size() - 4)).compare(".png", Qt::CaseInsensitive) == 0;
}

// The raw format: a 32-byte header, then every plane in full, row by row.
constexpr char kRawMagic[8] = {'H', 'A', 'L', 'V', 'R', 'A', 'W', '1'};
constexpr std::size_t kRawHeaderSize = 32;
enum RawFlags : std::uint32_t { RawTransparency = 1u, RawLayerMask = 2u };
constexpr std::uint32_t kRawKnownFlags = RawTransparency | RawLayerMask;
// Guards the allocation of a file's planes against a nonsense header.
constexpr std::uint64_t kMaxRawSamples = std::uint64_t(1) << 32;

std::uint32_t getLE32(const unsigned char* p)
{
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
void putLE32(unsigned char* p, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Samples are little-endian in the file; this process keeps its own order.
void planeToFile(std::vector<unsigned char>& bytes, int sampleBytes)
{
  if (sampleBytes == 1 || QSysInfo::ByteOrder == QSysInfo::LittleEndian)
    return;
  for (std::size_t i = 0; i + sampleBytes <= bytes.size(); i += sampleBytes)
    std::reverse(bytes.begin() + i, bytes.begin() + i + sampleBytes);
}

bool readRaw(const std::string& path, HostImageData& image, std::string& error)
{
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) {
    error = f.errorString().toStdString();
    return false;
  }
  unsigned char header[kRawHeaderSize];
  if (f.read(reinterpret_cast<char*>(header), kRawHeaderSize) != qint64(kRawHeaderSize) ||
      std::memcmp(header, kRawMagic, sizeof kRawMagic) != 0) {
    error = "not a PNG or raw image file";
    return false;
  }
  const std::uint32_t w = getLE32(header + 8), h = getLE32(header + 12), mode = getLE32(header + 16),
                      flags = getLE32(header + 20);
  if (HostImageData::bytesPerSample(int(mode & 0x7fffffffu)) == 0 || mode > 17) {
    error = "unsupported image mode " + std::to_string(mode);
    return false;
  }
  if (flags & ~kRawKnownFlags) {
    error = "unknown flags in the header";
    return false;
  }
  const std::uint64_t samples = std::uint64_t(w) * h;
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu || samples > kMaxRawSamples) {
    error = "image size out of range";
    return false;
  }
  // The header's numbers decide nothing until the file's own length backs
  // them: a 32-byte file may declare tens of gigabytes of planes.
  const std::uint64_t planeCount = std::uint64_t(HostImageData::colorPlanes(int(mode))) +
                                   ((flags & RawTransparency) ? 1 : 0) + ((flags & RawLayerMask) ? 1 : 0);
  const std::uint64_t expected =
      kRawHeaderSize + planeCount * samples * std::uint64_t(HostImageData::bytesPerSample(int(mode)));
  if (f.size() < 0 || std::uint64_t(f.size()) != expected) {
    error = "the file's length does not match its header (" + std::to_string(f.size()) + " bytes, the header says " +
            std::to_string(expected) + ")";
    return false;
  }
  HostImageData out;
  if (!out.allocate(int(w), int(h), int(mode), flags & RawTransparency, flags & RawLayerMask)) {
    error = "image size out of range";
    return false;
  }
  for (auto& plane : out.planes) {
    if (f.read(reinterpret_cast<char*>(plane.data()), qint64(plane.size())) != qint64(plane.size())) {
      error = "the file ends before its last plane";
      return false;
    }
    planeToFile(plane, out.sampleBytes());
  }
  if (!f.atEnd()) {
    error = "bytes after the last plane";
    return false;
  }
  image = std::move(out);
  return true;
}

bool writeRaw(const std::string& path, const HostImageData& image, std::string& error)
{
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = f.errorString().toStdString();
    return false;
  }
  unsigned char header[kRawHeaderSize] = {};
  std::memcpy(header, kRawMagic, sizeof kRawMagic);
  putLE32(header + 8, std::uint32_t(image.width));
  putLE32(header + 12, std::uint32_t(image.height));
  putLE32(header + 16, std::uint32_t(image.mode));
  putLE32(header + 20, (image.transparency ? RawTransparency : 0u) | (image.layerMask ? RawLayerMask : 0u));
  bool ok = f.write(reinterpret_cast<const char*>(header), kRawHeaderSize) == qint64(kRawHeaderSize);
  const bool swapped = image.sampleBytes() > 1 && QSysInfo::ByteOrder != QSysInfo::LittleEndian;
  for (const auto& plane : image.planes) {
    if (!ok)
      break;
    const std::vector<unsigned char>* bytes = &plane;
    std::vector<unsigned char> copy;
    if (swapped) {
      copy = plane;
      planeToFile(copy, image.sampleBytes());
      bytes = &copy;
    }
    ok = f.write(reinterpret_cast<const char*>(bytes->data()), qint64(bytes->size())) == qint64(bytes->size());
  }
  if (!ok || !f.flush()) {
    error = f.errorString().toStdString();
    return false;
  }
  return true;
}

bool readPng(const std::string& path, HostImageData& image, std::string& error)
{
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(false);
  QImage img = reader.read();
  if (img.isNull()) {
    error = reader.errorString().toStdString();
    return false;
  }
  const QImage::Format format = img.format();
  const bool deep = format == QImage::Format_Grayscale16 || img.depth() == 64;
  const bool gray = format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16;
  const bool alpha = img.hasAlphaChannel();
  const int mode = gray ? (deep ? 10 : 1) : (deep ? 11 : 3);
  HostImageData out;
  if (!out.allocate(img.width(), img.height(), mode, alpha, false)) {
    error = "image size out of range";
    return false;
  }
  if (gray) {
    for (int y = 0; y < img.height(); ++y) {
      const uchar* line = img.constScanLine(y);
      for (int x = 0; x < img.width(); ++x) {
        if (deep) {
          std::uint16_t v;
          std::memcpy(&v, line + 2 * x, 2);
          out.setSample(x, y, 0, png16ToHost(v));
        } else {
          out.setSample(x, y, 0, line[x]);
        }
      }
    }
  } else if (deep) {
    img = img.convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    for (int y = 0; y < img.height(); ++y) {
      const uchar* line = img.constScanLine(y);
      for (int x = 0; x < img.width(); ++x) {
        std::uint16_t c[4];
        std::memcpy(c, line + 8 * x, 8);
        for (int p = 0; p < (alpha ? 4 : 3); ++p)
          out.setSample(x, y, p, png16ToHost(c[p]));
      }
    }
  } else {
    img = img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int step = alpha ? 4 : 3;
    for (int y = 0; y < img.height(); ++y) {
      const uchar* line = img.constScanLine(y);
      for (int x = 0; x < img.width(); ++x)
        for (int p = 0; p < step; ++p)
          out.setSample(x, y, p, line[step * x + p]);
    }
  }
  image = std::move(out);
  return true;
}

bool writePng(const std::string& path, const HostImageData& image, std::string& error)
{
  const int m = image.mode;
  if (m != 1 && m != 3 && m != 10 && m != 11) {
    error = "PNG takes Gray and RGB images at 8 and 16 bits only; use a raw file";
    return false;
  }
  if (image.layerMask) {
    error = "PNG has no room for a layer mask; use a raw file";
    return false;
  }
  const bool gray = m == 1 || m == 10, deep = m == 10 || m == 11, alpha = image.transparency;
  QImage img;
  if (gray && !alpha) {
    img = QImage(image.width, image.height, deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
  } else if (deep) {
    img = QImage(image.width, image.height, alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
  } else {
    img = QImage(image.width, image.height, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  }
  if (img.isNull()) {
    error = "out of memory";
    return false;
  }
  // Row by row from the planes: a sample's lookup per pixel cost more than
  // the compression.
  const std::size_t w = std::size_t(image.width);
  const int colour = gray ? 1 : 3;
  const auto row = [&image, w](int plane, int y) {
    return image.planes[std::size_t(plane)].data() + std::size_t(y) * w * std::size_t(image.sampleBytes());
  };
  const auto deepAt = [](const unsigned char* p, std::size_t x) {
    std::uint16_t v;
    std::memcpy(&v, p + 2 * x, 2);
    return hostToPng16(v);
  };
  for (int y = 0; y < image.height; ++y) {
    uchar* line = img.scanLine(y);
    if (gray && !alpha) {
      const unsigned char* g = row(0, y);
      if (!deep) {
        std::memcpy(line, g, w);
        continue;
      }
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint16_t v = deepAt(g, x);
        std::memcpy(line + 2 * x, &v, 2);
      }
      continue;
    }
    // Grey with transparency goes out as RGBA: Qt writes no grey-alpha PNG.
    const unsigned char* c[4] = {row(0, y), row(gray ? 0 : 1, y), row(gray ? 0 : 2, y),
                                 alpha ? row(colour, y) : nullptr};
    if (deep) {
      for (std::size_t x = 0; x < w; ++x) {
        const std::uint16_t v[4] = {deepAt(c[0], x), deepAt(c[1], x), deepAt(c[2], x),
                                    c[3] ? deepAt(c[3], x) : std::uint16_t(65535)};
        std::memcpy(line + 8 * x, v, 8);
      }
    } else if (alpha) {
      for (std::size_t x = 0; x < w; ++x, line += 4) {
        line[0] = c[0][x];
        line[1] = c[1][x];
        line[2] = c[2][x];
        line[3] = c[3][x];
      }
    } else {
      for (std::size_t x = 0; x < w; ++x, line += 3) {
        line[0] = c[0][x];
        line[1] = c[1][x];
        line[2] = c[2][x];
      }
    }
  }
  QImageWriter writer(QString::fromStdString(path), "png");
  // zlib's fastest level: a 24 MP picture took ten seconds at the default,
  // for files a test or a person reads once.
  writer.setCompression(1);
  if (!writer.write(img)) {
    error = writer.errorString().toStdString();
    return false;
  }
  return true;
}

} // namespace

int HostImageData::bytesPerSample(int mode)
{
  switch (mode) {
  case 1: case 3: case 4: case 9: return 1;
  case 10: case 11: case 12: case 13: return 2;
  case 16: case 17: return 4;
  default: return 0;
  }
}

int HostImageData::colorPlanes(int mode)
{
  switch (mode) {
  case 1: case 10: case 17: return 1;
  case 3: case 9: case 11: case 12: case 16: return 3;
  case 4: case 13: return 4;
  default: return 0;
  }
}

bool HostImageData::allocate(int w, int h, int imageMode, bool withTransparency, bool withLayerMask)
{
  *this = HostImageData();
  const int bytes = bytesPerSample(imageMode);
  if (bytes == 0 || w <= 0 || h <= 0)
    return false;
  width = w;
  height = h;
  mode = imageMode;
  transparency = withTransparency;
  layerMask = withLayerMask;
  const int n = colorPlanes(imageMode) + (withTransparency ? 1 : 0) + (withLayerMask ? 1 : 0);
  planes.assign(std::size_t(n), std::vector<unsigned char>(std::size_t(w) * std::size_t(h) * std::size_t(bytes)));
  return true;
}

bool HostImageData::valid() const
{
  return width > 0 && height > 0 && sampleBytes() > 0 &&
         planeCount() == colorPlanes(mode) + (transparency ? 1 : 0) + (layerMask ? 1 : 0);
}

std::uint32_t HostImageData::sample(int x, int y, int plane) const
{
  const int b = sampleBytes();
  const unsigned char* p = planes[std::size_t(plane)].data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * b;
  if (b == 1)
    return *p;
  if (b == 2) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
  }
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void HostImageData::setSample(int x, int y, int plane, std::uint32_t value)
{
  const int b = sampleBytes();
  unsigned char* p = planes[std::size_t(plane)].data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * b;
  if (b == 1) {
    *p = static_cast<unsigned char>(value);
  } else if (b == 2) {
    const std::uint16_t v = static_cast<std::uint16_t>(value);
    std::memcpy(p, &v, 2);
  } else {
    std::memcpy(p, &value, 4);
  }
}

bool readImageFile(const std::string& path, HostImageData& image, std::string& error)
{
  return isPngPath(path) ? readPng(path, image, error) : readRaw(path, image, error);
}

bool writeImageFile(const std::string& path, const HostImageData& image, std::string& error)
{
  if (!image.valid()) {
    error = "no image to write";
    return false;
  }
  return isPngPath(path) ? writePng(path, image, error) : writeRaw(path, image, error);
}

namespace {

// Full scale of a mode's samples as stored, and conversions through a
// double in 0..1.
double sampleToUnit(std::uint32_t v, int bytes)
{
  if (bytes == 1)
    return v / 255.0;
  if (bytes == 2)
    return std::min<std::uint32_t>(v, 32768u) / 32768.0;
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

std::uint32_t unitToSample(double u, int bytes)
{
  if (bytes == 4) {
    const float f = float(u);
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
  }
  const double full = bytes == 1 ? 255.0 : 32768.0;
  if (!(u > 0.0))
    return 0;
  if (u >= 1.0)
    return std::uint32_t(full);
  return std::uint32_t(u * full + 0.5);
}

int family(int mode)
{
  switch (mode) {
  case 1: case 10: case 17: return 1;
  case 3: case 11: case 16: return 3;
  case 4: case 13: return 4;
  default: return 0; // Lab's 8- and 16-bit encodings do not scale into each other
  }
}

} // namespace

bool readLayerMaskFile(const std::string& path, HostImageData& image, std::string& error)
{
  HostImageData mask;
  if (!readImageFile(path, mask, error))
    return false;
  if (HostImageData::colorPlanes(mask.mode) != 1 || mask.transparency || mask.layerMask) {
    error = "a layer mask must be a Gray image without transparency";
    return false;
  }
  if (mask.width != image.width || mask.height != image.height) {
    error = "the layer mask's size differs from the image's";
    return false;
  }
  const int from = mask.sampleBytes(), to = image.sampleBytes();
  std::vector<unsigned char> plane(std::size_t(image.width) * std::size_t(image.height) * std::size_t(to));
  if (!image.layerMask) {
    image.planes.push_back(std::move(plane));
    image.layerMask = true;
  }
  const int index = image.planeCount() - 1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.setSample(x, y, index, from == to ? mask.sample(x, y, 0) : unitToSample(sampleToUnit(mask.sample(x, y, 0), from), to));
  return true;
}

bool convertImageMode(HostImageData& image, int mode, std::string& error)
{
  if (mode == image.mode)
    return true;
  const int from = family(image.mode), to = family(mode);
  // A plain RGB image as CMYK: no colour management, the inks are 1 - RGB
  // without black, so the host's inverted planes are the RGB samples.
  const bool rgbToCmyk = from == 3 && to == 4;
  if (HostImageData::bytesPerSample(mode) == 0 || from == 0 || (from != to && !rgbToCmyk)) {
    error = "cannot convert mode " + std::to_string(image.mode) + " to mode " + std::to_string(mode);
    return false;
  }
  HostImageData out;
  out.allocate(image.width, image.height, mode, image.transparency, image.layerMask);
  const int fb = image.sampleBytes(), tb = out.sampleBytes();
  const int fromColour = HostImageData::colorPlanes(image.mode), toColour = HostImageData::colorPlanes(mode);
  for (int p = 0; p < out.planeCount(); ++p) {
    // The extra planes follow the colour planes on both sides; the black
    // plane of an RGB source is no ink (full scale in the host's terms).
    const int src = p < toColour ? (p < fromColour ? p : -1) : p - toColour + fromColour;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const double u = src < 0 ? 1.0 : sampleToUnit(image.sample(x, y, src), fb);
        out.setSample(x, y, p, unitToSample(u, tb));
      }
  }
  image = std::move(out);
  return true;
}

int parseImageMode(const std::string& name)
{
  static const struct { const char* name; int mode; } names[] = {
    {"gray", 1}, {"rgb", 3}, {"cmyk", 4}, {"lab", 9}, {"gray16", 10}, {"rgb48", 11},
    {"lab48", 12}, {"cmyk64", 13}, {"rgb96", 16}, {"gray32", 17},
  };
  for (const auto& n : names)
    if (QString::fromStdString(name).compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
      return n.mode;
  bool ok = false;
  const int mode = QString::fromStdString(name).toInt(&ok);
  return ok && HostImageData::bytesPerSample(mode) ? mode : 0;
}

} // namespace Orbel::HostSim
