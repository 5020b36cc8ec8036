// The video-card probe and the required-capability check, on cards of our
// own making (what a probe reads is its input) and on the card the tests
// run on.

#include "GLTestSupport.h"

#include "gpu/GPUCaps.h"
#include "platform/GLBinding.h"

#include <GL/gl.h>

#include <QGuiApplication>
#include <QOpenGLContext>

#include <set>
#include <string>

namespace file_GPUCapsTest {

using namespace Orbel::GPU;

namespace {

// Every extension the probe knows, by name.
const char* const kAllExtensions =
    "GL_NV_blend_square GL_EXT_blend_color GL_EXT_blend_minmax GL_EXT_blend_subtract GL_EXT_secondary_color "
    "GL_EXT_bgra GL_EXT_abgr GL_ARB_multitexture GL_ARB_texture_compression GL_ARB_texture_border_clamp "
    "GL_SGIS_generate_mipmap GL_EXT_texture_filter_anisotropic GL_EXT_texture_env_add GL_EXT_texture_env_dot3 "
    "GL_ARB_texture_env_dot3 GL_ARB_texture_env_combine GL_EXT_texture_env_combine GL_ATI_texture_env_combine3 "
    "GL_NV_texture_env_combine4 GL_NV_register_combiners GL_APPLE_texture_range";

// A card whose every answer a test sets.
class FakeCard : public GPUCardQuery
{
public:
  OpenResult openResult = Opened;
  std::string extensions = kAllExtensions;
  bool noExtensionString = false;
  std::string renderer = "Fake Renderer";
  int maxTextureSize = 4096;
  int textureUnits = 4;
  std::set<int> refusedFormats;
  std::set<std::string> missingEntries;
  int opens = 0;
  int closes = 0;
  std::vector<std::string> lookups;

  void drop(const std::string& name)
  {
    const auto at = extensions.find(name + " ");
    if (at != std::string::npos)
      extensions.erase(at, name.size() + 1);
    else if (extensions.size() >= name.size() && extensions.compare(extensions.size() - name.size(), name.size(), name) == 0)
      extensions.erase(extensions.size() - name.size());
  }

  OpenResult open(int) override
  {
    ++opens;
    return openResult;
  }
  void close() override { ++closes; }
  const char* string(unsigned name) override
  {
    switch (name) {
    case GL_EXTENSIONS:
      return noExtensionString ? nullptr : extensions.c_str();
    case GL_VERSION:
      return "2.1 Fake";
    case GL_VENDOR:
      return "Fake Vendor";
    case GL_RENDERER:
      return renderer.c_str();
    default:
      return nullptr;
    }
  }
  int integer(unsigned name) override
  {
    switch (name) {
    case GL_MAX_TEXTURE_SIZE:
      return maxTextureSize;
    case GL_MAX_TEXTURE_UNITS:
      return textureUnits;
    case GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT:
      return 16;
    default:
      return 0;
    }
  }
  void floats(unsigned name, float* values, int count) override
  {
    values[0] = name == GL_LINE_WIDTH_RANGE ? 1.0f : 0.125f;
    if (count > 1)
      values[1] = 10.0f;
  }
  bool acceptsTextureFormat(OGL::TextureFormat format) override { return !refusedFormats.count(format); }
  void* procAddress(const char* name) override
  {
    lookups.emplace_back(name);
    static int anything;
    return missingEntries.count(name) ? nullptr : &anything;
  }
};

const char* const kSupport = "\nPlease send us the log file \"ORBEL.log\" to ";

struct CheckRow
{
  const char* name;
  void (*setUp)(FakeCard&);
  bool passes;
  // The English text's lines after the header, in order; empty when passing.
  std::vector<const char*> failures;
  bool supportSentence;
};

const CheckRow kCheckRows[] = {
    {"EverythingPresent", [](FakeCard&) {}, true, {}, false},
    {"SmallTexturesOnlyNoSupportSentence", [](FakeCard& c) { c.maxTextureSize = 64; }, false,
     {" Too small texture size: 64x64\n"}, false},
    {"OneTextureUnit", [](FakeCard& c) { c.textureUnits = 1; }, false, {" Not enough blend stages: 1\n"}, false},
    {"NoBgra8", [](FakeCard& c) { c.refusedFormats = {OGL::BGRA8}; }, false,
     {" Not supported texture format: 32BGRA\n"}, false},
    {"NoCombineAtAll",
     [](FakeCard& c) {
       c.drop("GL_ARB_texture_env_combine");
       c.drop("GL_EXT_texture_env_combine");
     },
     false, {" XXX_texture_env_combine\n"}, true},
    {"OneCombineIsEnough", [](FakeCard& c) { c.drop("GL_ARB_texture_env_combine"); }, true, {}, false},
    {"OnlyBlendSquareMissingPasses", [](FakeCard& c) { c.drop("GL_NV_blend_square"); }, true, {}, false},
    {"AppleRangeMissingPasses", [](FakeCard& c) { c.drop("GL_APPLE_texture_range"); }, true, {}, false},
    {"NoMultitextureMeansOneUnit", [](FakeCard& c) { c.drop("GL_ARB_multitexture"); }, false,
     {" Not enough blend stages: 1\n", " ARB_multitexture\n"}, true},
    {"MultitextureEntryPointMissing", [](FakeCard& c) { c.missingEntries = {"glMultiTexCoord2fvARB"}; }, false,
     {" Not enough blend stages: 1\n", " ARB_multitexture\n"}, true},
    {"GenericRendererLosesSmallFormatsButPasses", [](FakeCard& c) { c.renderer = "GeNeRiC"; }, true, {}, false},
};

void PrintTo(const CheckRow& row, std::ostream* os)
{
  *os << row.name;
}

class RequiredCapsCheck : public ::testing::TestWithParam<CheckRow>
{
};

} // namespace

// Every card but one platform's lacks the texture-range extension, which
// nothing needs: its probe says nothing.
TEST(GPUCapsProbe, AMissingTextureRangeIsNotLogged)
{
  GLTest::ensureApplication();
  FakeCard card;
  card.drop("GL_APPLE_texture_range");
  GPUCaps caps(0);
  GLTest::LogCapture log;
  EXPECT_TRUE(caps.CheckRequired(card));
  for (const QString& m : log.texts("lib.dv"))
    EXPECT_FALSE(m.contains(QLatin1String("APPLE"))) << m.toStdString();
}

TEST_P(RequiredCapsCheck, FollowsTheCard)
{
  GLTest::ensureApplication();
  const CheckRow& row = GetParam();
  FakeCard card;
  row.setUp(card);
  GPUCaps caps(0);
  GLTest::LogCapture log;
  EXPECT_EQ(caps.CheckRequired(card), row.passes);
  EXPECT_EQ(card.opens, 1);
  EXPECT_EQ(card.closes, 1);
  const QStringList dv = log.texts("lib.dv");
  if (row.passes) {
    EXPECT_EQ(caps.state, 1);
    EXPECT_TRUE(caps.message.isEmpty());
    for (const QString& m : dv)
      EXPECT_FALSE(m.startsWith(QLatin1String("Videocard"))) << m.toStdString();
    return;
  }
  EXPECT_EQ(caps.state, -1);
  QString expected = QStringLiteral("Videocard < Fake Vendor ( %1 : 2.1 Fake ) > not supported required caps:\n")
                         .arg(QString::fromStdString(card.renderer));
  for (const char* line : row.failures)
    expected += QString::fromLatin1(line);
  ASSERT_FALSE(dv.isEmpty());
  EXPECT_EQ(dv.last(), expected);
  QString user = expected;
  if (row.supportSentence)
    user += QString::fromLatin1(kSupport) + QStringLiteral("support@orbel.com\n");
  EXPECT_EQ(caps.message, user);
}

INSTANTIATE_TEST_SUITE_P(Cards, RequiredCapsCheck, ::testing::ValuesIn(kCheckRows),
                         [](const ::testing::TestParamInfo<CheckRow>& info) { return info.param.name; });

TEST(GPUCapsProbe, ReadsLimitsFormatsAndExtensions)
{
  FakeCard card;
  card.renderer = "generic";
  card.refusedFormats = {OGL::ARGB4444};
  GPUCaps caps(0);
  ASSERT_TRUE(caps.Probe(~uint64_t(0) & 0x20fffff, card));
  EXPECT_EQ(caps.state, 1);
  EXPECT_EQ(caps.extensions, uint64_t(0x20fffff));
  EXPECT_EQ(caps.maxTextureSize, 4096);
  EXPECT_EQ(caps.textureUnits, 4);
  EXPECT_EQ(caps.maxAnisotropy, 16);
  EXPECT_EQ(caps.vendor, QStringLiteral("Fake Vendor"));
  EXPECT_FLOAT_EQ(caps.lineWidthRange[1], 10.0f);
  EXPECT_FLOAT_EQ(caps.lineWidthGranularity, 0.125f);
  EXPECT_FLOAT_EQ(caps.rasterOffset[0], 0.375f);
  // "generic" drops the 1- and 2-byte formats; BGRX8 is never probed.
  const bool expected[8] = {false, false, false, true, true, false, false, true};
  for (int f = 0; f < 8; ++f)
    EXPECT_EQ(caps.textureFormats[f], expected[f]) << f;
}

TEST(GPUCapsProbe, EntryPointsStopAtTheFirstMissingOne)
{
  FakeCard card;
  card.missingEntries = {"glSecondaryColor3fEXT"};
  GPUCaps caps(0);
  ASSERT_TRUE(caps.Probe(kEXT_secondary_color, card));
  EXPECT_EQ(caps.extensions, 0u);
  EXPECT_EQ(card.lookups, (std::vector<std::string>{"glSecondaryColorPointerEXT", "glSecondaryColor3fEXT"}));
  EXPECT_NE(OGL::ExtensionEntryPoint("glSecondaryColorPointerEXT"), nullptr);
  EXPECT_EQ(OGL::ExtensionEntryPoint("glSecondaryColor3fEXT"), nullptr);
}

TEST(GPUCapsProbe, UnrequestedExtensionsAreNotProbedAndOneCombineIsSilent)
{
  FakeCard card;
  card.drop("GL_EXT_texture_env_combine");
  GPUCaps caps(0);
  GLTest::LogCapture log;
  ASSERT_TRUE(caps.Probe(kEXT_texture_env_combine | kEXT_bgra, card));
  EXPECT_EQ(caps.extensions, uint64_t(kEXT_bgra));
  EXPECT_EQ(caps.textureUnits, 1);
  EXPECT_EQ(caps.maxAnisotropy, 1);
  EXPECT_TRUE(log.texts("lib.dv").isEmpty()) << log.messages().join(QLatin1Char(';')).toStdString();

  // Both asked for and both missing: one line each, then the summary.
  card.drop("GL_ARB_texture_env_combine");
  GLTest::LogCapture both;
  ASSERT_TRUE(caps.Probe(kEXT_texture_env_combine | kARB_texture_env_combine, card));
  EXPECT_EQ(both.texts("lib.dv"), (QStringList{QStringLiteral("OGL extention 'GL_EXT_texture_env_combine' not found\n"),
                                               QStringLiteral("OGL extention 'GL_ARB_texture_env_combine' not found\n"),
                                               QStringLiteral("OGL extention XXX_texture_env_combine not found\n")}));
}

TEST(GPUCapsCheck, NoCardGivesTheAcceleratorTextAndReportsTheRefusal)
{
  GLTest::ensureApplication();
  struct Row
  {
    GPUCardQuery::OpenResult open;
    bool noExtensionString;
    const char* report; // uncategorised, null for none
  };
  const Row rows[] = {
      {GPUCardQuery::PixelFormatRefused, false, "ERROR: Can't OGL::TempContext->aglChoosePixelFormat\n"},
      {GPUCardQuery::ContextRefused, false, "ERROR: Can't OGL::TempContext->aglCreateContext\n"},
      {GPUCardQuery::Opened, true, nullptr},
  };
  for (const Row& row : rows) {
    FakeCard card;
    card.openResult = row.open;
    card.noExtensionString = row.noExtensionString;
    GPUCaps caps(0);
    GLTest::LogCapture log;
    EXPECT_FALSE(caps.CheckRequired(card));
    EXPECT_EQ(card.closes, 1);
    EXPECT_EQ(caps.state, -1);
    EXPECT_EQ(caps.message, QStringLiteral("No graphic 3d accelerator has been found.\n") + QString::fromLatin1(kSupport) +
                                QStringLiteral("support@orbel.com\n"));
    const QStringList dv = log.texts("lib.dv");
    ASSERT_FALSE(dv.isEmpty());
    EXPECT_EQ(dv.last(), QStringLiteral("No graphic 3d accelerator has been found.\n"));
    if (row.report)
      EXPECT_EQ(log.texts("default"), QStringList{QString::fromLatin1(row.report)});
    else
      EXPECT_TRUE(dv.contains(QStringLiteral("Problems getting GL extension string using glGetString\n")));
  }
}

TEST(GPUCapsCheck, AScreenIsProbedOnceAndKeepsItsAnswer)
{
  GLTest::ensureApplication();
  FakeCard card;
  card.drop("GL_ARB_multitexture");
  GPUCaps caps(0);
  EXPECT_FALSE(caps.CheckRequired(card));
  const QString first = caps.message;
  GLTest::LogCapture log;
  EXPECT_FALSE(caps.CheckRequired(card));
  EXPECT_EQ(card.opens, 1);
  EXPECT_EQ(caps.message, first);
  EXPECT_TRUE(log.messages().isEmpty());

  FakeCard good;
  GPUCaps usable(0);
  EXPECT_TRUE(usable.CheckRequired(good));
  EXPECT_TRUE(usable.CheckRequired(good));
  EXPECT_EQ(good.opens, 1);
}

TEST(GPUCapsReport, CarriesTheErrorCodeAndTheCardOnceUsable)
{
  GPUCaps caps(0);
  caps.message = QStringLiteral("kept");
  {
    GLTest::LogCapture log;
    caps.ReportError(QStringLiteral("Something failed"), 0x502);
    EXPECT_EQ(log.texts("default"), QStringList{QStringLiteral("ERROR: Something failed[ 0x502 ]\n")});
    EXPECT_EQ(caps.message, QStringLiteral("kept"));
  }
  FakeCard card;
  ASSERT_TRUE(caps.Probe(kRequiredGPUCaps, card));
  GLTest::LogCapture log;
  caps.ReportError(QStringLiteral("Again"), 0);
  const QString report = QStringLiteral("ERROR: Again\nVideocard: Fake Vendor ( Fake Renderer : 2.1 Fake )\n");
  EXPECT_EQ(log.texts("default"), QStringList{report});
  EXPECT_EQ(caps.message, report);
  EXPECT_EQ(caps.state, 1);
}

TEST(GPUCapsExtensions, WholeTokensOnly)
{
  struct Row
  {
    const char* name;
    const char* string;
    bool present;
  };
  const Row rows[] = {
      {"GL_EXT_bgra", "GL_EXT_bgra GL_EXT_abgr", true},
      {"GL_EXT_abgr", "GL_EXT_bgra GL_EXT_abgr", true},
      {"GL_EXT_bgr", "GL_EXT_bgra GL_EXT_abgr", false},
      {"GL_EXT_abgr", "GL_EXT_bgra  GL_EXT_abgr ", true},
      {"GL_EXT_bgra_more", "GL_EXT_bgra", false},
      {"GL_EXT_bgra", nullptr, false},
      {"GL_EXT_bgra", "", false},
  };
  for (const Row& row : rows) {
    GLTest::LogCapture log;
    EXPECT_EQ(OGL::HasExtension(row.name, row.string, false), row.present) << row.name << " in " << (row.string ? row.string : "(none)");
    const QStringList expected =
        row.present ? QStringList() : QStringList{QStringLiteral("OGL extention '%1' not found\n").arg(QLatin1String(row.name))};
    EXPECT_EQ(log.texts("lib.dv"), expected);
    GLTest::LogCapture silent;
    OGL::HasExtension(row.name, row.string, true);
    EXPECT_TRUE(silent.messages().isEmpty());
  }
}

TEST(GPUCapsCache, OneRecordPerScreenAndInvalidNumbersGiveThePrimary)
{
  GLTest::ensureApplication();
  GPUCaps* primary = GetGPUCaps(-1);
  EXPECT_EQ(GetGPUCaps(0), primary);
  EXPECT_EQ(primary->screen, 0);
  GLTest::LogCapture log;
  EXPECT_EQ(GetGPUCaps(99), primary);
  EXPECT_EQ(GetGPUCaps(-2), primary);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{QStringLiteral("Invalid screenNum: 99, switch to parimary screenNum\n"),
                                              QStringLiteral("Invalid screenNum: -2, switch to parimary screenNum\n")}));
}

TEST(GPUCapsSystemCard, TheTestCardPassesAndGivesTheEntryPoints)
{
  HALVANE_REQUIRE_GL();
  GPUCaps caps(0);
  ASSERT_TRUE(caps.CheckRequired()) << caps.message.toStdString();
  EXPECT_EQ(caps.state, 1);
  EXPECT_GE(caps.maxTextureSize, 128);
  EXPECT_GE(caps.textureUnits, 2);
  EXPECT_TRUE(caps.textureFormats[OGL::BGRA8]);
  EXPECT_FALSE(caps.version.isEmpty());
  EXPECT_TRUE(caps.hasExtension(kARB_multitexture));
  EXPECT_NE(OGL::glActiveTextureARB, nullptr);
  EXPECT_NE(OGL::glMultiTexCoord2fARB, nullptr);
  // The temporary context is gone.
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(GPUCapsSystemCard, AReportReadsThePendingGLError)
{
  HALVANE_REQUIRE_GL();
  auto format = Orbel::Platform::GLPixelFormat::choose({0}, nullptr);
  ASSERT_TRUE(format);
  auto context = Orbel::Platform::GLNativeContext::create(format.get());
  ASSERT_TRUE(context && context->makeCurrent());
  glEnd(); // outside glBegin: GL_INVALID_OPERATION
  GPUCaps caps(0);
  GLTest::LogCapture log;
  caps.ReportError(QStringLiteral("Pending"));
  EXPECT_EQ(log.texts("default"), QStringList{QStringLiteral("ERROR: Pending[ 0x502 ]\n")});
  Orbel::Platform::GLNativeContext::clearCurrent();
}

}  // namespace file_GPUCapsTest
