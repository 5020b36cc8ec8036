#include "gpu/GPUCaps.h"

#include "gpu/ViewLog.h"
#include "platform/GLBinding.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QWidget>

#include <GL/gl.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OGL {

PFN_ActiveTexture glActiveTextureARB = nullptr;
PFN_MultiTexCoord2f glMultiTexCoord2fARB = nullptr;

namespace {

struct ExtensionInfo
{
  uint64_t bit;
  const char* name;
  std::vector<const char*> entries;
};

const std::vector<ExtensionInfo>& extensionTable()
{
  static const std::vector<ExtensionInfo> table = {
      {0x1, "GL_NV_blend_square", {}},
      {0x2, "GL_EXT_blend_color", {"glBlendColorEXT"}},
      {0x4, "GL_EXT_blend_minmax", {"glBlendEquationEXT"}},
      {0x8, "GL_EXT_blend_subtract", {}},
      {0x10, "GL_EXT_secondary_color", {"glSecondaryColorPointerEXT", "glSecondaryColor3fEXT", "glSecondaryColor3fvEXT"}},
      {0x20, "GL_EXT_bgra", {}},
      {0x40, "GL_EXT_abgr", {}},
      {0x80,
       "GL_ARB_multitexture",
       {"glActiveTextureARB", "glClientActiveTextureARB", "glMultiTexCoord1fARB", "glMultiTexCoord1fvARB",
        "glMultiTexCoord2fARB", "glMultiTexCoord2fvARB", "glMultiTexCoord3fARB", "glMultiTexCoord3fvARB",
        "glMultiTexCoord4fARB", "glMultiTexCoord4fvARB"}},
      {0x100,
       "GL_ARB_texture_compression",
       {"glCompressedTexImage3DARB", "glCompressedTexImage2DARB", "glCompressedTexImage1DARB",
        "glCompressedTexSubImage3DARB", "glCompressedTexSubImage2DARB", "glCompressedTexSubImage1DARB",
        "glGetCompressedTexImageARB"}},
      {0x200, "GL_ARB_texture_border_clamp", {}},
      {0x400, "GL_SGIS_generate_mipmap", {}},
      {0x800, "GL_EXT_texture_filter_anisotropic", {}},
      {0x1000, "GL_EXT_texture_env_add", {}},
      {0x2000, "GL_EXT_texture_env_dot3", {}},
      {0x4000, "GL_ARB_texture_env_dot3", {}},
      {0x8000, "GL_ARB_texture_env_combine", {}},
      {0x10000, "GL_EXT_texture_env_combine", {}},
      {0x20000, "GL_ATI_texture_env_combine3", {}},
      {0x40000, "GL_NV_texture_env_combine4", {}},
      {0x80000,
       "GL_NV_register_combiners",
       {"glCombinerParameterfvNV", "glCombinerParameterivNV", "glCombinerParameterfNV", "glCombinerParameteriNV",
        "glCombinerInputNV", "glCombinerOutputNV", "glFinalCombinerInputNV", "glGetCombinerInputParameterfvNV",
        "glGetCombinerInputParameterivNV", "glGetCombinerOutputParameterfvNV", "glGetCombinerOutputParameterivNV",
        "glGetFinalCombinerInputParameterfvNV", "glGetFinalCombinerInputParameterivNV"}},
      {0x2000000, "GL_APPLE_texture_range", {"glTextureRangeAPPLE", "glGetTexParameterPointervAPPLE"}},
  };
  return table;
}

const ExtensionInfo& extensionInfo(uint64_t bit)
{
  for (const ExtensionInfo& e : extensionTable()) {
    if (e.bit == bit)
      return e;
  }
  qFatal("Unknown extension bit %llx", static_cast<unsigned long long>(bit));
}

// Entry points by name; written by the probes on the GUI thread only.
std::map<std::string, void*>& entryPoints()
{
  static std::map<std::string, void*> points;
  return points;
}

// A temporary context made current on the screen for a probe and let go
// (current context cleared) when it ends.
class TempContext
{
public:
  explicit TempContext(int screen)
  {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* target = screen >= 0 && screen < screens.size() ? screens[screen] : nullptr;
    m_format = Orbel::Platform::GLPixelFormat::choose({0}, target);
    if (!m_format) {
      m_result = Orbel::GPU::GPUCardQuery::PixelFormatRefused;
      return;
    }
    m_context = Orbel::Platform::GLNativeContext::create(m_format.get());
    m_format.reset();
    if (!m_context || !m_context->makeCurrent()) {
      m_context.reset();
      m_result = Orbel::GPU::GPUCardQuery::ContextRefused;
      return;
    }
    m_result = Orbel::GPU::GPUCardQuery::Opened;
  }
  ~TempContext()
  {
    if (m_context)
      Orbel::Platform::GLNativeContext::clearCurrent();
  }
  TempContext(const TempContext&) = delete;
  TempContext& operator=(const TempContext&) = delete;

  Orbel::GPU::GPUCardQuery::OpenResult result() const { return m_result; }

private:
  std::unique_ptr<Orbel::Platform::GLPixelFormat> m_format;
  std::unique_ptr<Orbel::Platform::GLNativeContext> m_context;
  Orbel::GPU::GPUCardQuery::OpenResult m_result = Orbel::GPU::GPUCardQuery::ContextRefused;
};

// The card behind a screen, asked through a temporary context.
class SystemCard : public Orbel::GPU::GPUCardQuery
{
public:
  OpenResult open(int screen) override
  {
    m_temp = std::make_unique<TempContext>(screen);
    return m_temp->result();
  }
  void close() override { m_temp.reset(); }
  const char* string(unsigned name) override { return reinterpret_cast<const char*>(glGetString(name)); }
  int integer(unsigned name) override
  {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  }
  void floats(unsigned name, float* values, int count) override
  {
    GLfloat v[2] = {0, 0};
    glGetFloatv(name, v);
    for (int i = 0; i < count && i < 2; ++i)
      values[i] = v[i];
  }
  bool acceptsTextureFormat(OGL::TextureFormat format) override
  {
    const OGL::TextureFormatGL gl = OGL::textureFormatGL(format);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, gl.internalFormat, 16, 16, 0, gl.pixelFormat, gl.type, nullptr);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width != 0;
  }
  void* procAddress(const char* name) override { return OGL::GetProcAddress(name); }

private:
  std::unique_ptr<TempContext> m_temp;
};

} // namespace

bool HasExtension(const char* name, const char* extensions, bool silent)
{
  if (name && extensions) {
    const size_t length = std::strlen(name);
    const char* p = extensions;
    while (*p) {
      while (*p == ' ')
        ++p;
      const char* end = p;
      while (*end && *end != ' ')
        ++end;
      if (size_t(end - p) == length && length > 0 && std::memcmp(p, name, length) == 0)
        return true;
      p = end;
    }
  }
  if (!silent)
    qCCritical(Orbel::GPU::viewLog(), "OGL extention '%s' not found\n", name ? name : "");
  return false;
}

void* GetProcAddress(const char* name)
{
  return Orbel::Platform::glProcAddress(name);
}

void* ExtensionEntryPoint(const char* name)
{
  const auto& points = entryPoints();
  const auto it = points.find(name);
  return it == points.end() ? nullptr : it->second;
}

} // namespace OGL

namespace Orbel::GPU {

namespace {

const char* const kSupportAddress = "support@orbel.com";

const char* const kContext = "Orbel::GPU::GPUWidget";

// An English text and its translation, built side by side.
struct TwoTexts
{
  QString log;
  QString user;

  void add(const char* english, const QString& arg = QString(), bool translated = true)
  {
    QString en = QString::fromUtf8(english);
    QString tr = translated ? QCoreApplication::translate(kContext, english) : en;
    if (!arg.isNull()) {
      en = en.arg(arg);
      tr = tr.arg(arg);
    }
    log += en;
    user += tr;
  }
};

QString supportSentence()
{
  return QCoreApplication::translate(kContext, "\nPlease send us the log file \"ORBEL.log\" to ") +
         QString::fromLatin1(kSupportAddress) + QLatin1Char('\n');
}

// Probes one extension: its name in the string and every entry point found.
bool probeExtension(uint64_t bit, const char* extensionString, bool silent, GPUCardQuery& card)
{
  const auto& info = OGL::extensionInfo(bit);
  if (!OGL::HasExtension(info.name, extensionString, silent))
    return false;
  auto& points = OGL::entryPoints();
  bool complete = true;
  for (const char* entry : info.entries) {
    void* address = card.procAddress(entry);
    points[entry] = address;
    if (!address) {
      complete = false;
      break;
    }
  }
  if (bit == kARB_multitexture) {
    OGL::glActiveTextureARB = reinterpret_cast<OGL::PFN_ActiveTexture>(OGL::ExtensionEntryPoint("glActiveTextureARB"));
    OGL::glMultiTexCoord2fARB =
        reinterpret_cast<OGL::PFN_MultiTexCoord2f>(OGL::ExtensionEntryPoint("glMultiTexCoord2fARB"));
  }
  return complete;
}

unsigned currentGLError()
{
  return QOpenGLContext::currentContext() ? glGetError() : GL_NO_ERROR;
}

} // namespace

GPUCaps::GPUCaps(int screenNumber) : screen(screenNumber) {}

GPUCaps::~GPUCaps() = default;

bool GPUCaps::Probe(uint64_t requested)
{
  OGL::SystemCard card;
  return Probe(requested, card);
}

bool GPUCaps::Probe(uint64_t requested, GPUCardQuery& card)
{
  state = -1;
  version.clear();
  vendor.clear();
  renderer.clear();
  message.clear();
  for (bool& f : textureFormats)
    f = false;

  struct Closer
  {
    GPUCardQuery& card;
    ~Closer() { card.close(); }
  } closer{card};
  switch (card.open(screen)) {
  case GPUCardQuery::PixelFormatRefused:
    ReportError(QStringLiteral("Can't OGL::TempContext->aglChoosePixelFormat"));
    return false;
  case GPUCardQuery::ContextRefused:
    ReportError(QStringLiteral("Can't OGL::TempContext->aglCreateContext"));
    return false;
  case GPUCardQuery::Opened:
    break;
  }

  const char* ext = card.string(GL_EXTENSIONS);
  if (!ext) {
    qCCritical(viewLog(), "Problems getting GL extension string using glGetString\n");
    return false;
  }
  version = QString::fromUtf8(card.string(GL_VERSION));
  vendor = QString::fromUtf8(card.string(GL_VENDOR));
  renderer = QString::fromUtf8(card.string(GL_RENDERER));

  uint64_t found = 0;
  const auto probe = [&](uint64_t bit, bool silent) {
    if ((requested & bit) && probeExtension(bit, ext, silent, card))
      found |= bit;
  };
  // The texture-range extension exists on one other platform only and is
  // not indispensable: its absence is no news worth a critical line.
  probe(kAPPLE_texture_range, true);
  for (uint64_t bit : {uint64_t(kNV_blend_square), uint64_t(kEXT_blend_color), uint64_t(kEXT_blend_minmax),
                       uint64_t(kEXT_blend_subtract), uint64_t(kEXT_secondary_color), uint64_t(kEXT_bgra),
                       uint64_t(kEXT_abgr)})
    probe(bit, false);

  maxTextureSize = card.integer(GL_MAX_TEXTURE_SIZE);
  textureUnits = 1;
  probe(kARB_multitexture, false);
  if (found & kARB_multitexture)
    textureUnits = card.integer(GL_MAX_TEXTURE_UNITS);

  for (uint64_t bit : {uint64_t(kARB_texture_compression), uint64_t(kARB_texture_border_clamp),
                       uint64_t(kSGIS_generate_mipmap)})
    probe(bit, false);
  maxAnisotropy = 1;
  probe(kEXT_texture_filter_anisotropic, false);
  if (found & kEXT_texture_filter_anisotropic)
    maxAnisotropy = card.integer(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT);

  const bool wantsArb = requested & kARB_texture_env_combine;
  const bool wantsExt = requested & kEXT_texture_env_combine;
  if (wantsArb && wantsExt) {
    probe(kEXT_texture_env_combine, false);
    probe(kARB_texture_env_combine, false);
    if (!(found & (kARB_texture_env_combine | kEXT_texture_env_combine)))
      qCCritical(viewLog(), "OGL extention XXX_texture_env_combine not found\n");
  } else if (wantsArb || wantsExt) {
    probe(wantsArb ? kARB_texture_env_combine : kEXT_texture_env_combine, true);
  }

  for (uint64_t bit : {uint64_t(kEXT_texture_env_add), uint64_t(kEXT_texture_env_dot3),
                       uint64_t(kARB_texture_env_dot3), uint64_t(kATI_texture_env_combine3),
                       uint64_t(kNV_texture_env_combine4), uint64_t(kNV_register_combiners)})
    probe(bit, false);

  card.floats(GL_LINE_WIDTH_RANGE, lineWidthRange, 2);
  card.floats(GL_LINE_WIDTH_GRANULARITY, &lineWidthGranularity, 1);
  rasterOffset[0] = 0.375f;
  rasterOffset[1] = 0.0f;

  for (OGL::TextureFormat f = 0; f < OGL::kTextureFormatCount; ++f) {
    // BGRX8 goes to the card as BGRA8 and has no flag of its own.
    if (f != OGL::BGRX8)
      textureFormats[f] = card.acceptsTextureFormat(f);
  }
  if (renderer.compare(QLatin1String("Generic"), Qt::CaseInsensitive) == 0) {
    // The software renderer of that name accepts the one- and two-byte
    // formats but draws them wrongly.
    textureFormats[OGL::Alpha8] = false;
    textureFormats[OGL::Luminance8] = false;
    textureFormats[OGL::LuminanceAlpha8] = false;
  }

  state = 1;
  extensions = found;
  return true;
}

bool GPUCaps::CheckRequired()
{
  OGL::SystemCard card;
  return CheckRequired(card);
}

bool GPUCaps::CheckRequired(GPUCardQuery& card)
{
  if (state != 0)
    return state > 0;

  TwoTexts texts;
  if (Probe(kRequiredGPUCaps, card)) {
    QString cardText;
    if (!version.isEmpty())
      cardText = QStringLiteral(" %1 ( %2 : %3 ) ").arg(vendor, renderer, version);
    texts.add(QT_TRANSLATE_NOOP("Orbel::GPU::GPUWidget", "Videocard <%1> not supported required caps:\n"), cardText);
    int failures = 0;
    if (maxTextureSize < 128) {
      texts.add(QT_TRANSLATE_NOOP("Orbel::GPU::GPUWidget", " Too small texture size: %1x%1\n"),
                QString::number(maxTextureSize));
      ++failures;
    }
    if (textureUnits <= 1) {
      texts.add(QT_TRANSLATE_NOOP("Orbel::GPU::GPUWidget", " Not enough blend stages: %1\n"),
                QString::number(textureUnits));
      ++failures;
    }
    if (!textureFormats[OGL::BGRA8]) {
      texts.add(QT_TRANSLATE_NOOP("Orbel::GPU::GPUWidget", " Not supported texture format: %1\n"),
                QStringLiteral("32BGRA"));
      ++failures;
    }
    if (!hasExtension(kARB_multitexture)) {
      texts.add(" ARB_multitexture\n", QString(), false);
      ++failures;
    }
    if (!hasExtension(kARB_texture_env_combine) && !hasExtension(kEXT_texture_env_combine)) {
      texts.add(" XXX_texture_env_combine\n", QString(), false);
      ++failures;
    } else if (failures == 0) {
      return true;
    }
    if (extensions != kRequiredGPUCaps)
      texts.user += supportSentence();
  } else {
    texts.add(QT_TRANSLATE_NOOP("Orbel::GPU::GPUWidget", "No graphic 3d accelerator has been found.\n"));
    texts.user += supportSentence();
  }
  state = -1;
  message = texts.user;
  qCCritical(viewLog(), "%s", texts.log.toUtf8().constData());
  return false;
}

void GPUCaps::ReportError(const QString& text)
{
  ReportError(text, currentGLError());
}

void GPUCaps::ReportError(const QString& text, unsigned glError)
{
  const QString code = glError != GL_NO_ERROR ? QStringLiteral("[ 0x%1 ]").arg(glError, 0, 16) : QString();
  QString report;
  if (state > 0) {
    report = QStringLiteral("ERROR: %1%2\nVideocard: %3 ( %4 : %5 )\n").arg(text, code, vendor, renderer, version);
    message = report;
  } else {
    report = QStringLiteral("ERROR: %1%2\n").arg(text, code);
  }
  qCritical("%s", report.toLocal8Bit().constData());
}

int ResolveScreen(int screenNumber)
{
  const QList<QScreen*> screens = qGuiApp ? QGuiApplication::screens() : QList<QScreen*>();
  if (screenNumber == -1)
    return 0;
  if (screenNumber < 0 || screenNumber >= screens.size()) {
    qCCritical(viewLog(), "Invalid screenNum: %d, switch to parimary screenNum\n", screenNumber);
    return 0;
  }
  return screenNumber;
}

int WidgetScreen(const QWidget* widget)
{
  const QList<QScreen*> screens = qGuiApp ? QGuiApplication::screens() : QList<QScreen*>();
  if (!widget || screens.size() <= 1)
    return 0;
  const int index = screens.indexOf(widget->screen());
  return index < 0 ? 0 : index;
}

GPUCaps* GetGPUCaps(int screenNumber)
{
  // The function-local static is created once, serialised by the compiler's
  // guard; lookups and inserts happen on the GUI thread only.
  static std::map<int, ptr_t<GPUCaps>> cache;
  const int resolved = ResolveScreen(screenNumber);
  ptr_t<GPUCaps>& slot = cache[resolved];
  if (!slot)
    slot = new GPUCaps(resolved);
  return slot.get();
}

} // namespace Orbel::GPU
