#pragma once
// What the video card behind one screen can do: probed once per screen
// through a temporary context, checked against what the view requires, and
// the formatter of every later GL failure report of that screen.

#include "gpu/TextureFormat.h"
#include "worker/RefCounted.h"

#include <QString>

#include <cstdint>

class QWidget;

namespace Orbel::GPU {

// Extension bits of GPUCaps::extensions.
enum GPUCapBit : uint64_t {
  kNV_blend_square = 0x1,
  kEXT_blend_color = 0x2,
  kEXT_blend_minmax = 0x4,
  kEXT_blend_subtract = 0x8,
  kEXT_secondary_color = 0x10,
  kEXT_bgra = 0x20,
  kEXT_abgr = 0x40,
  kARB_multitexture = 0x80,
  kARB_texture_compression = 0x100,
  kARB_texture_border_clamp = 0x200,
  kSGIS_generate_mipmap = 0x400,
  kEXT_texture_filter_anisotropic = 0x800,
  kEXT_texture_env_add = 0x1000,
  kEXT_texture_env_dot3 = 0x2000,
  kARB_texture_env_dot3 = 0x4000,
  kARB_texture_env_combine = 0x8000,
  kEXT_texture_env_combine = 0x10000,
  kATI_texture_env_combine3 = 0x20000,
  kNV_texture_env_combine4 = 0x40000,
  kNV_register_combiners = 0x80000,
  kAPPLE_texture_range = 0x2000000,
};

// What the view asks the probe to test. Only the extensions the check names
// are indispensable.
constexpr uint64_t kRequiredGPUCaps = 0x2018681;

// What a probe reads of the card. The system's card answers through a
// temporary context; tests answer with a card of their own.
class GPUCardQuery
{
public:
  enum OpenResult { Opened, PixelFormatRefused, ContextRefused };

  virtual ~GPUCardQuery() = default;
  // Makes a context on the screen current for the following questions.
  virtual OpenResult open(int screen) = 0;
  // Lets the context go; called after every open, whatever it answered.
  virtual void close() = 0;
  // glGetString; null when the driver gives none.
  virtual const char* string(unsigned name) = 0;
  virtual int integer(unsigned name) = 0;
  // Reads count (1 or 2) floats.
  virtual void floats(unsigned name, float* values, int count) = 0;
  // A 16 x 16 proxy texture of the format is accepted.
  virtual bool acceptsTextureFormat(OGL::TextureFormat format) = 0;
  virtual void* procAddress(const char* name) = 0;
};

class GPUCaps : public RefCounted<MultiThreadedLocks>
{
public:
  explicit GPUCaps(int screen);
  ~GPUCaps() override;

  // Probes the system's card; true when its extension string could be read.
  bool Probe(uint64_t requested);
  bool Probe(uint64_t requested, GPUCardQuery& card);

  // The required-capability check. A record probed once answers from its
  // state; otherwise it probes and, on failure, keeps the user's explanation
  // in message and logs the English one.
  bool CheckRequired();
  bool CheckRequired(GPUCardQuery& card);

  // Formats a GL failure report with the pending GL error (when a context is
  // current), logs it and, once the card is known usable, keeps it in message.
  void ReportError(const QString& text);
  // The same with the GL error given (0: none).
  void ReportError(const QString& text, unsigned glError);

  bool hasExtension(uint64_t bit) const { return (extensions & bit) != 0; }

  int32_t state = 0; // 0 not probed, 1 usable, -1 failed
  int32_t screen = 0;
  QString version;
  QString vendor;
  QString renderer;
  int32_t maxTextureSize = -1;
  int32_t textureUnits = -1;
  int32_t maxAnisotropy = -1;
  bool textureFormats[OGL::kTextureFormatCount] = {};
  float lineWidthRange[2] = {0, 0};
  float lineWidthGranularity = 0;
  float rasterOffset[2] = {0, 0};
  uint64_t extensions = 0;
  QString message;
};

// The record of a screen (-1: the primary screen), made on first request
// and kept until the process ends.
GPUCaps* GetGPUCaps(int screen);

// A screen number checked against the screens there are: -1 and invalid
// numbers (logged) give the primary screen.
int ResolveScreen(int screen);

// The screen a widget is shown on: the primary one when there is only one,
// else the widget's own (null: the primary one).
int WidgetScreen(const QWidget* widget);

} // namespace Orbel::GPU

namespace OGL {

// Whether name is a whole space-separated token of extensions (null: none).
// Logs a missing name unless silent.
bool HasExtension(const char* name, const char* extensions, bool silent);

// An entry point of the current context, or null.
void* GetProcAddress(const char* name);

// The entry points the probes found, process-wide: null until a probe found
// the extension's name, and for a name whose lookup (or an earlier one of
// its extension) failed.
void* ExtensionEntryPoint(const char* name);

using PFN_ActiveTexture = void (*)(unsigned texture);
using PFN_MultiTexCoord2f = void (*)(unsigned target, float s, float t);
extern PFN_ActiveTexture glActiveTextureARB;
extern PFN_MultiTexCoord2f glMultiTexCoord2fARB;

} // namespace OGL
