// The window's art: every icon, skin picture and cursor the sources name
// resolves in every style the theme box can offer, and the filter's own
// pictures (element kinds, light-line handles, the news button's states)
// are there.

#include "filters/halvane/window/FilterImages.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/DecoShapes.h"
#include "gui/SkinResources.h"
#include "plugin/NewsButton.h"
#include "style/OrbelOldStyle.h"
#include "style/OrbelStyle.h"
#include "style/StyleCatalog.h"
#include "style/StyleIcons.h"
#include "style/StyleResources.h"
#include "style/StyleScale.h"
#include "worker/ApplicationLifetime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <map>

namespace file_ArtworkTest {

namespace {

namespace Style = Orbel::Style;

// What the sources ask for by name, each with the first file that names it.
struct Requests
{
  std::map<QString, QString> icons;     // relative icon names ("topbar/open")
  std::map<QString, QString> prefixes;  // names completed at run time ("png/expand_to_")
  std::map<QString, QString> skins;     // style pictures with suffix ("skin/checkbox-normal.svg")
  std::map<QString, QString> pictures;  // bare file names (cursors, kind icons)
  std::map<QString, QString> resources; // absolute resource files (":/cursors/rotate_cursor.png")
};

// Every string literal of src/ that has the form of a picture name. Icon
// names are "group/name" in the groups the style folders use; a literal
// ending in "-" or "_" is the start of a name the code completes.
Requests scanSources()
{
  static const QRegularExpression literal(QStringLiteral("\"([^\"\\\\\\n]*)\""));
  static const QRegularExpression icon(
      QStringLiteral("^(topbar|components|skin|std|Docking|png|tools|halvane|DocumentFilters)/[A-Za-z0-9_/-]+$"));
  static const QRegularExpression skin(QStringLiteral("^skin/[A-Za-z0-9_-]+\\.(png|svg)$"));
  static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9_]+\\.(png|svg)$"));
  static const QRegularExpression absolute(QStringLiteral("^:/[A-Za-z0-9_/.-]+\\.(png|svg|ttf)$"));
  Requests found;
  const QString root = QStringLiteral(HALVANE_SOURCE_DIR "/src");
  QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      continue;
    const QString where = path.mid(root.size() + 1);
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = literal.globalMatch(text); it.hasNext();) {
      const QString s = it.next().captured(1);
      auto add = [&](std::map<QString, QString>& into) { into.emplace(s, where); };
      if (icon.match(s).hasMatch())
        add(s.endsWith(QLatin1Char('-')) || s.endsWith(QLatin1Char('_')) ? found.prefixes : found.icons);
      else if (skin.match(s).hasMatch())
        add(found.skins);
      else if (bare.match(s).hasMatch())
        add(found.pictures);
      else if (absolute.match(s).hasMatch())
        add(found.resources);
    }
  }
  return found;
}

// The folders a relative name is looked up in for the style, in order.
QStringList lookupFolders(const QString& style)
{
  QStringList folders{QStringLiteral(":/Styles/") + style + QLatin1Char('/')};
  if (style == QLatin1String("ModernGray"))
    folders << QStringLiteral(":/Styles/DarkStyle/") << QStringLiteral(":/Styles/MidStyle/");
  if (style == QLatin1String("MidStyle"))
    folders << QStringLiteral(":/Styles/DarkStyle/");
  folders << QStringLiteral(":/Styles/OrbelStyle/");
  return folders;
}

class Artwork : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    Orbel::createApplication();
    Style::ensureStyleResources();
    Orbel::Document::Filters::ns_Halvane::ensureFilterImages();
    // Registers the compiled-in interface font, as its first use does.
    Orbel::GUI::getRobotoFont();
  }
  static void TearDownTestSuite() { Orbel::destroyApplication(); }

  // Collects the style loader's failure lines while the test runs.
  void SetUp() override
  {
    s_failures.clear();
    previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      if (message.contains(QLatin1String("is failed")))
        s_failures << message.trimmed();
    });
  }
  void TearDown() override { qInstallMessageHandler(previous); }

  inline static QStringList s_failures;
  QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(Artwork, EveryNameTheSourcesAskForResolvesInEveryStyle)
{
  const Requests requests = scanSources();
  // The scan finds what the window is known to ask for.
  for (const char* known : {"topbar/notifications", "Docking/close", "components/layers_visible",
                            "halvane/tools/preset_show", "skin/top-icon-closew", "tools/zoom"})
    EXPECT_EQ(requests.icons.count(QLatin1String(known)), 1u) << known;
  EXPECT_EQ(requests.prefixes.count(QStringLiteral("png/expand_to_")), 1u);
  EXPECT_EQ(requests.pictures.count(QStringLiteral("LensEllipse_sm.png")), 1u);
  EXPECT_EQ(requests.skins.count(QStringLiteral("skin/statusbar-resizeico.png")), 1u);

  for (const QString& name : Style::styleNames()) {
    SCOPED_TRACE(name.toStdString());
    Style::setScale(Style::createStyle(name), 1.0);
    ASSERT_EQ(QApplication::style()->objectName(), name);
    for (const auto& [icon, where] : requests.icons) {
      const QIcon resolved = Style::iconByPrefix(icon, QSize(-1, -1));
      EXPECT_FALSE(resolved.isNull()) << icon.toStdString() << " (" << where.toStdString() << ")";
      EXPECT_FALSE(resolved.pixmap(QSize(24, 24)).isNull()) << icon.toStdString();
    }
    // A started name has at least one completion in the style's folders.
    for (const auto& [prefix, where] : requests.prefixes) {
      bool any = false;
      for (const QString& folder : lookupFolders(name)) {
        const QString path = folder + prefix;
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        QDirIterator dir(path.left(slash), {path.mid(slash + 1) + QLatin1Char('*')}, QDir::Files);
        any = any || dir.hasNext();
      }
      EXPECT_TRUE(any) << prefix.toStdString() << " (" << where.toStdString() << ")";
    }
    auto* style = qobject_cast<Style::OrbelStyle*>(QApplication::style());
    ASSERT_TRUE(style);
    for (const auto& [skin, where] : requests.skins) {
      // The legacy proxy style's slider pieces live in its own folder.
      if (where.endsWith(QLatin1String("OrbelOldStyle.cpp")))
        continue;
      QPixmap pixmap;
      EXPECT_TRUE(style->findPixmap(skin.toUtf8().constData(), pixmap)) << skin.toStdString();
    }
  }
  Style::OrbelOldStyle old;
  for (const auto& [skin, where] : requests.skins) {
    if (!where.endsWith(QLatin1String("OrbelOldStyle.cpp")))
      continue;
    QPixmap pixmap;
    EXPECT_TRUE(old.findPixmap(skin.toUtf8().constData(), pixmap)) << skin.toStdString();
  }

  // Cursors and the filter's pictures are the same in every style.
  for (const auto& [picture, where] : requests.pictures)
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/cursors/") + picture) ||
                QFile::exists(QStringLiteral(":/halvane/Resources/items/") + picture))
        << picture.toStdString() << " (" << where.toStdString() << ")";
  for (const auto& [resource, where] : requests.resources)
    EXPECT_TRUE(QFile::exists(resource)) << resource.toStdString() << " (" << where.toStdString() << ")";

  EXPECT_EQ(s_failures.join(QLatin1Char('\n')), QString());
}

TEST_F(Artwork, KindsHandlesAndTheNewsButtonHaveTheirPictures)
{
  using Orbel::Document::Filters::Halvane;
  // Every kind's small icon: 16 x 16 and not empty.
  for (int kind = 0; kind < 14; ++kind) {
    SCOPED_TRACE(kind);
    const char* file = Halvane::KindIconFile(kind);
    ASSERT_TRUE(file);
    const QImage image = QImage(QStringLiteral(":/halvane/Resources/items/") + QLatin1String(file))
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(16, 16));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        opaque += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(opaque, 8);
  }
  {
    Halvane filter;
    EXPECT_EQ(filter.KindIcons().size(), 14);
    for (const QIcon& icon : filter.KindIcons())
      EXPECT_FALSE(icon.isNull());
  }

  // The light line's round handles: 10 x 10 pictures, shown as images.
  for (const char* name : {"circle_green.png", "circle_white.png"})
    EXPECT_EQ(QImage(QStringLiteral(":/halvane/Resources/") + QLatin1String(name)).size(), QSize(10, 10)) << name;
  Orbel::Document::Filters::ns_Halvane::LightLineTool tool;
  for (int d : {1, 2, 3, 4, 10, 11, 12}) {
    const auto& shapes = tool.DecorationAt(d).Shapes();
    ASSERT_EQ(shapes.size(), 1u) << d;
    EXPECT_EQ(shapes.front()->Kind(), Orbel::GPU::cDecoShape::Image) << d;
  }

  // The news button: a picture for the plain and for the highlighted state
  // (drawn while unread news blink), in both modern styles.
  for (const char* name : {"ModernGray", "ModernStyle"}) {
    SCOPED_TRACE(name);
    Style::setScale(Style::createStyle(QLatin1String(name)), 1.0);
    Orbel::GUI::NewsButton button(nullptr, QSize());
    const QIcon icon = button.icon();
    ASSERT_FALSE(icon.isNull());
    const QSize size = icon.actualSize(QSize(64, 64));
    const QImage off = icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage();
    const QImage on = icon.pixmap(size, QIcon::Normal, QIcon::On).toImage();
    ASSERT_FALSE(off.isNull());
    ASSERT_FALSE(on.isNull());
    EXPECT_NE(off, on);
  }
  EXPECT_EQ(s_failures.join(QLatin1Char('\n')), QString());
}

}  // namespace file_ArtworkTest
