// New documents: the opaque Alpha of a plane without one, the snapshot and
// its one layer, the standard metadata from the arguments, the settings and
// the user's name, thumbnail keys; the number search of default layer and
// group names, also with the names translated.

#include "WorkSpaceTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "document/workspace/FindMaxLayerNameId.h"
#include "document/workspace/NewDocumentSnapshots.h"
#include "document/layers/ShapesLayer.h"
#include "worker/OrbelApplication.h"
#include "worker/UserFullName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QTranslator>

#include <cctype>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace file_NewDocumentTest {

using namespace Orbel;
using namespace Orbel::Document;
namespace DS = Orbel::DataStorage;

namespace {

class NewDocument : public testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_app.made()); }

  static SettingsGroupRW group(const char* name)
  {
    return OrbelApplication::instance()->settingsGroup(QString::fromLatin1(name));
  }

  static DS::PixelPlane::ptr_t rgbPlane(DS::ElementType type)
  {
    return make_ptr<DS::PixelPlane>(DS::ChannelSets::RGBModel, type, QSize(100, 70));
  }

  static const MetaDataSection& standard(const snapshots_t& list)
  {
    return *list.entries.front().snapshot->GetMetaData()->Section("/STD");
  }

  DocumentTest::OrbelApplicationScope m_app;
};

// Alpha ------------------------------------------------------------------------

struct AlphaRow
{
  const char* name;
  DS::ElementType type;
  int kind;
  std::optional<double> ownAlpha; // the plane's own Alpha, filled with this
  std::optional<double> alpha;    // the uniform Alpha after; none: no Alpha
};

void PrintTo(const AlphaRow& row, std::ostream* os)
{
  *os << row.name;
}

class AlphaRows : public NewDocument, public testing::WithParamInterface<AlphaRow>
{
};

// The element of a type holding the value (a float is stored as is).
std::vector<unsigned char> element(DS::ElementType type, double v)
{
  std::vector<unsigned char> bytes(size_t(DS::elementSize(type)));
  if (type == DS::ElementTypes::UInt8) {
    bytes[0] = static_cast<unsigned char>(v);
  } else if (type == DS::ElementTypes::UInt16) {
    const auto u = static_cast<std::uint16_t>(v);
    std::memcpy(bytes.data(), &u, 2);
  } else {
    const auto f = static_cast<float>(v);
    std::memcpy(bytes.data(), &f, 4);
  }
  return bytes;
}

TEST_P(AlphaRows, OpaqueAlphaForKindOneOnly)
{
  const AlphaRow& row = GetParam();
  DS::PixelPlane::ptr_t plane = rgbPlane(row.type);
  if (row.ownAlpha) {
    plane->addChannel(DS::ChannelIds::Alpha, row.type);
    plane->writableChannel(DS::ChannelIds::Alpha)
        ->fill(Orbel::Detail::RectT<int>(0, 0, 100, 70), element(row.type, *row.ownAlpha).data());
  }
  snapshots_t list;
  Layer* layer = NewDocumentSnapshots(list, row.kind, plane, QImage(), 300);
  ASSERT_NE(layer, nullptr);

  const DocumentData& doc = *list.entries.front().snapshot;
  const DS::ChannelSet expectedSet = row.alpha ? DS::ChannelSets::RGBA : DS::ChannelSets::RGBModel;
  EXPECT_EQ(doc.ChannelSet(), expectedSet);
  EXPECT_EQ(doc.ElementType(), row.type);
  EXPECT_EQ(doc.Size(), QSize(100, 70));
  EXPECT_EQ(layer->ChannelMask(), expectedSet);
  EXPECT_EQ(&layer->Plane(), plane.get());
  const DS::DataChannel* alpha = plane->channel(DS::ChannelIds::Alpha);
  ASSERT_EQ(alpha != nullptr, row.alpha.has_value());
  if (!alpha)
    return;
  EXPECT_EQ(alpha->type(), row.type);
  EXPECT_EQ(alpha->size(), QSize(100, 70));
  std::vector<unsigned char> value(size_t(alpha->elementSize()));
  ASSERT_TRUE(alpha->isUniform(value.data()));
  EXPECT_EQ(value, element(row.type, *row.alpha));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AlphaRows,
    testing::Values(AlphaRow{"EightBit", DS::ElementTypes::UInt8, 1, std::nullopt, 255},
                    AlphaRow{"SixteenBit", DS::ElementTypes::UInt16, 1, std::nullopt, 65535},
                    AlphaRow{"Float", DS::ElementTypes::Float32, 1, std::nullopt, 1.0},
                    AlphaRow{"OwnAlphaKept", DS::ElementTypes::UInt16, 1, 1234, 1234},
                    AlphaRow{"OtherRasterKindAddsNone", DS::ElementTypes::UInt8, 2, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<AlphaRow>& info) { return info.param.name; });

// The snapshot and its layer ------------------------------------------------------

TEST_F(NewDocument, OneUntitledSnapshotWithLayerOneSelected)
{
  snapshots_t list;
  list.entries.push_back({make_ptr<DocumentData>(), QStringLiteral("old")});
  list.entries.push_back({make_ptr<DocumentData>(), QStringLiteral("older")});
  list.currentIndex = 0;
  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt8);

  Layer* layer = NewDocumentSnapshots(list, 1, plane, QImage(), 300);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.currentIndex, -1);
  EXPECT_TRUE(list.entries.front().name.isEmpty());
  const DocumentData& doc = *list.entries.front().snapshot;
  ASSERT_EQ(doc.Root()->Children().size(), 1u);
  EXPECT_EQ(doc.Root()->Children().front().get(), layer);
  EXPECT_EQ(layer->KindId(), 1);
  EXPECT_EQ(layer->Name(), "Layer 1");
  EXPECT_EQ(layer->Id(), 1);
  EXPECT_EQ(doc.Selection().selectedIds, QList<int>{1});
  EXPECT_TRUE(layer->Combiner());
  EXPECT_TRUE(layer->ThumbnailKey(false).isEmpty());
  EXPECT_TRUE(doc.Root()->ThumbnailKey(false).isEmpty());
}

TEST_F(NewDocument, ASharedPlaneIsReplacedByACopyFirst)
{
  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt8);
  const DS::PixelPlane::ptr_t held = plane;
  snapshots_t list;
  Layer* layer = NewDocumentSnapshots(list, 1, plane, QImage(), 300);
  EXPECT_NE(plane.get(), held.get());
  EXPECT_EQ(&layer->Plane(), plane.get());
  EXPECT_TRUE(plane->hasChannel(DS::ChannelIds::Alpha));
  EXPECT_FALSE(held->hasChannel(DS::ChannelIds::Alpha));
}

TEST_F(NewDocument, KindFiveMakesAnEmptyShapesLayer)
{
  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt16);
  snapshots_t list;
  Layer* layer = NewDocumentSnapshots(list, 5, plane, QImage(), 300);
  ASSERT_EQ(list.entries.size(), 1u);
  const DocumentData& doc = *list.entries.front().snapshot;
  auto* shapes = qobject_cast<ShapesLayer*>(layer);
  ASSERT_NE(shapes, nullptr);
  EXPECT_EQ(shapes->KindId(), 5);
  EXPECT_EQ(doc.FindLayer(layer->Id()).get(), layer);
  EXPECT_EQ(layer->Name(), QStringLiteral("Layer 1"));
  EXPECT_EQ(layer->ChannelMask(), DS::ChannelSets::RGBModel);
  EXPECT_TRUE(layer->Combiner());
  // The plane is the document's, not the layer's, and gets no Alpha.
  EXPECT_FALSE(plane->hasChannel(DS::ChannelIds::Alpha));
  EXPECT_EQ(doc.ChannelSet(), DS::ChannelSets::RGBModel);
  EXPECT_EQ(doc.Size(), QSize(100, 70));
  ASSERT_TRUE(shapes->DataHolder());
  ASSERT_TRUE(shapes->DataHolder()->shapes);
  EXPECT_EQ(shapes->DataHolder()->shapes->name, QStringLiteral("ShapesLayer"));
  EXPECT_TRUE(shapes->DataHolder()->shapes->sets.empty());
  EXPECT_EQ(shapes->DataHolder()->style, sShapeStyle());
  EXPECT_EQ(shapes->Plane().width(), 0);
}

// Metadata ----------------------------------------------------------------------

struct MetaRow
{
  const char* name;
  const char* author;    // null: not set
  const char* copyright; // null: not set
  const char* screen;    // "Units/ScreenResolution"; null: not set
  int resolution;
  int stored;
};

void PrintTo(const MetaRow& row, std::ostream* os)
{
  *os << row.name;
}

class MetaRows : public NewDocument, public testing::WithParamInterface<MetaRow>
{
};

TEST_P(MetaRows, StandardValuesInTheirOrder)
{
  const MetaRow& row = GetParam();
  SettingsGroupRW user = group("UserInfo");
  SettingsGroupRW units = group("Units");
  if (row.author)
    user.setValue("Author", QString::fromUtf8(row.author));
  if (row.copyright)
    user.setValue("Copyright", QString::fromUtf8(row.copyright));
  if (row.screen)
    units.setValue("ScreenResolution", QString::fromUtf8(row.screen));

  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt8);
  snapshots_t list;
  const QDateTime before = QDateTime::currentDateTime();
  NewDocumentSnapshots(list, 1, plane, QImage(), row.resolution);
  const QDateTime after = QDateTime::currentDateTime();

  const QString author = row.author && *row.author ? QString::fromUtf8(row.author) : userFullName();
  const bool copyright = row.copyright && *row.copyright;
  QStringList names;
  if (!author.isEmpty())
    names << "Author";
  if (copyright)
    names << "Copyright";
  names << "CreationDate" << "XResolution" << "YResolution" << "ResolutionUnit";

  const MetaDataSection& section = standard(list);
  QStringList stored;
  for (const MetaDataSection::Entry& entry : section.Values())
    stored << QString::fromUtf8(entry.name);
  EXPECT_EQ(stored, names);
  if (!author.isEmpty()) {
    EXPECT_EQ(section.Value("Author").toString(), author);
  }
  if (copyright) {
    EXPECT_EQ(section.Value("Copyright").toString(), QString::fromUtf8(row.copyright));
  }
  const QDateTime created = section.Value("CreationDate").toDateTime();
  EXPECT_TRUE(before <= created && created <= after);
  EXPECT_EQ(section.Value("XResolution"), QVariant(row.stored));
  EXPECT_EQ(section.Value("YResolution"), QVariant(row.stored));
  EXPECT_EQ(section.Value("ResolutionUnit"), QVariant(2));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MetaRows,
    testing::Values(MetaRow{"GivenResolutionReadsNoSetting", "Ann", "(c) Ann", "150", 300, 300},
                    MetaRow{"ZeroTakesTheScreenSetting", nullptr, nullptr, "150", 0, 150},
                    MetaRow{"MinusOneTakesTheScreenSetting", "", "", "96", -1, 96},
                    MetaRow{"UnsetScreenSettingGives72", nullptr, "(c)", nullptr, -1, 72},
                    MetaRow{"UnreadableScreenSettingGives72", "Bob", nullptr, "wide", -1, 72}),
    [](const testing::TestParamInfo<MetaRow>& info) { return info.param.name; });

// Thumbnails --------------------------------------------------------------------

TEST_F(NewDocument, AThumbnailGoesToTheDocumentAndTheLayerWithFreshKeys)
{
  QImage thumbnail(16, 12, QImage::Format_ARGB32);
  thumbnail.fill(Qt::red);
  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt8);
  snapshots_t list;
  Layer* layer = NewDocumentSnapshots(list, 1, plane, thumbnail, 300);
  const DocumentData& doc = *list.entries.front().snapshot;

  const QRegularExpression form(QStringLiteral("^ShapeCache_([0-9a-f]+):([0-9a-f]+):(\\d+)@(\\d+)$"));
  const auto check = [&](const Layer& object, int id) {
    const QRegularExpressionMatch match = form.match(object.ThumbnailKey(false));
    EXPECT_TRUE(match.hasMatch()) << object.ThumbnailKey(false).toStdString();
    EXPECT_EQ(match.captured(1).toUInt(nullptr, 16), quint32(doc.tag()));
    EXPECT_EQ(match.captured(2).toUInt(nullptr, 16), quint32(object.tag()));
    EXPECT_EQ(match.captured(3).toInt(), id);
    return match.captured(4).toInt();
  };
  const int rootSerial = check(*doc.Root(), 0);
  const int layerSerial = check(*layer, 1);
  EXPECT_NE(rootSerial, layerSerial);
}

// Layer names -------------------------------------------------------------------

struct NameCountRow
{
  const char* name;
  int max;
};

void PrintTo(const NameCountRow& row, std::ostream* os)
{
  *os << row.name;
}

class NameCounts : public testing::TestWithParam<NameCountRow>
{
};

TEST_P(NameCounts, TheNumberEndingTheName)
{
  sMaxNameProcessing processing;
  processing.max = 0;
  processing.ProcessName(QString::fromUtf8(GetParam().name));
  EXPECT_EQ(processing.max, GetParam().max);
}

INSTANTIATE_TEST_SUITE_P(Rows, NameCounts,
                         testing::Values(NameCountRow{"Layer 4", 4}, NameCountRow{"Layer 4 copy", 4},
                                         NameCountRow{"Sky 4", 4}, NameCountRow{"Layer 9 copy 2", 9},
                                         NameCountRow{"Layer4", 0}, NameCountRow{"Layer 4b", 0},
                                         NameCountRow{"  Layer 3  ", 3}, NameCountRow{"Layer 5 Copy", 0},
                                         NameCountRow{"Layer -3", 0}, NameCountRow{"7", 0},
                                         NameCountRow{"Layer 2 copy copy", 0}, NameCountRow{"", 0}),
                         [](const testing::TestParamInfo<NameCountRow>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return "N" + std::to_string(info.index) + "_" + name;
                         });

TEST(NameCountsMax, OnlyALargerNumberReplacesTheMax)
{
  sMaxNameProcessing processing;
  EXPECT_EQ(processing.suffix, " copy");
  EXPECT_EQ(processing.suffixLength, 5);
  for (const char* name : {"Layer 5", "Layer 12", "Layer 3"})
    processing.ProcessName(QString::fromUtf8(name));
  EXPECT_EQ(processing.max, 12);
}

struct DefaultNameRow
{
  const char* name;
  std::vector<const char*> layers; // leaves of the root
  std::vector<const char*> groups; // groups of the root, each holding a "Layer 12" leaf when nested
  bool nested;
  QString layer;
  QString group;
};

void PrintTo(const DefaultNameRow& row, std::ostream* os)
{
  *os << row.name;
}

class DefaultNames : public testing::TestWithParam<DefaultNameRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(DefaultNames, NextNumberPerKind)
{
  const DefaultNameRow& row = GetParam();
  auto doc = make_ptr<DocumentData>();
  int id = 1;
  std::vector<Layer::ptr_t> children;
  for (const char* name : row.layers) {
    auto layer = DocumentTest::leaf(id++);
    layer->SetName(QString::fromUtf8(name));
    children.push_back(layer);
  }
  for (const char* name : row.groups) {
    auto inner = DocumentTest::leaf(id++);
    inner->SetName(QStringLiteral("Layer 12"));
    auto g = row.nested ? DocumentTest::group(id++, {inner}) : DocumentTest::group(id++, {});
    g->SetName(QString::fromUtf8(name));
    children.push_back(g);
  }
  auto root = DocumentTest::group(0, {});
  for (const Layer::ptr_t& child : children)
    root->InsertChild(child, 0, 0);
  doc->RootSlot() = root;

  WorkSpace ws(3, true);
  DocumentTest::openDocument(ws, doc);
  EXPECT_EQ(ws.DefaultLayerName(1), row.layer);
  EXPECT_EQ(ws.DefaultLayerName(7), row.layer);
  EXPECT_EQ(ws.DefaultLayerName(0), row.group);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DefaultNames,
    testing::Values(
        DefaultNameRow{"CopiesAndOtherNames", {"Layer 1", "Layer 7 copy", "Picture"}, {}, false, "Layer 8", "Group 1"},
        DefaultNameRow{"GroupTwo", {}, {"Group 2"}, false, "Layer 1", "Group 3"},
        DefaultNameRow{"EmptyDocument", {}, {}, false, "Layer 1", "Group 1"},
        DefaultNameRow{"KindsDoNotMix", {"Group 6"}, {"Layer 30", "Group 9"}, false, "Layer 7", "Group 31"},
        DefaultNameRow{"LayersInsideGroupsCount", {"Layer 2"}, {"Group 1"}, true, "Layer 13", "Group 2"}),
    [](const testing::TestParamInfo<DefaultNameRow>& info) { return info.param.name; });

// Names in another language: the texts come from the context "Document".
class DocumentContextTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (qstrcmp(context, "Document") != 0)
      return QString();
    if (qstrcmp(source, "Layer %1") == 0)
      return QStringLiteral("Ebene %1");
    if (qstrcmp(source, "Group %1") == 0)
      return QStringLiteral("Gruppe %1");
    if (qstrcmp(source, "copy") == 0)
      return QStringLiteral("Kopie");
    return QString();
  }
  bool isEmpty() const override { return false; }
};

class TranslatedNames : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_F(TranslatedNames, DefaultNamesAndTheCopySuffix)
{
  DocumentContextTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  auto doc = make_ptr<DocumentData>();
  auto root = DocumentTest::group(0, {});
  int id = 1;
  for (const char* name : {"Ebene 3 Kopie 2", "Layer 9 copy", "Gruppe 5"}) {
    auto layer = DocumentTest::leaf(id++);
    layer->SetName(QString::fromUtf8(name));
    root->InsertChild(layer, 0, 0);
  }
  auto group = DocumentTest::group(id++, {});
  group->SetName(QStringLiteral("Gruppe 4 Kopie"));
  root->InsertChild(group, 0, 0);
  doc->RootSlot() = root;
  WorkSpace ws(3, true);
  DocumentTest::openDocument(ws, doc);

  // "Layer 9 copy" keeps the untranslated suffix, so its last word is no
  // number; "Gruppe 5" is a layer's name and counts 5 for layers.
  EXPECT_EQ(ws.DefaultLayerName(1), "Ebene 6");
  EXPECT_EQ(ws.DefaultLayerName(0), "Gruppe 5");
  QCoreApplication::removeTranslator(&translator);
}

TEST_F(NewDocument, TheLayerIsNamedInTheDocumentContext)
{
  DocumentContextTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  DS::PixelPlane::ptr_t plane = rgbPlane(DS::ElementTypes::UInt8);
  snapshots_t list;
  const Layer* layer = NewDocumentSnapshots(list, 1, plane, QImage(), 300);
  QCoreApplication::removeTranslator(&translator);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Name(), "Ebene 1");
}

} // namespace

}  // namespace file_NewDocumentTest
