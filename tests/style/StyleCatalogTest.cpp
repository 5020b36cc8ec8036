// The style catalogue: the names offered, making a style by name, the
// default look installed with the stored scale, the modern-family query and
// the theme combo box.

#include "StyleTestSupport.h"

#include "style/BaseStyle.h"
#include "style/ModernStyle.h"
#include "style/OrbelOldStyle.h"
#include "style/OrbelStyle.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace file_StyleCatalogTest {

namespace Style = Orbel::Style;
using Orbel::OrbelApplication;

namespace {

const QString kStyleKey = QStringLiteral("Style");
const QString kShowOldKey = QStringLiteral("Preferences/ShowOldStyle");
const QString kScaleKey = QStringLiteral("UIScale");

Orbel::SettingsGroupRW baseSettings()
{
  return OrbelApplication::instance()->settingsGroup(QString());
}

class StyleCatalogTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    clearSettings();
  }
  void TearDown() override
  {
    clearSettings();
    StyleTest::install(new Style::OrbelStyle, 1.0);
  }
  static void clearSettings()
  {
    for (const QString& key : {kStyleKey, kShowOldKey, kScaleKey})
      baseSettings().remove(key);
  }
};

TEST_F(StyleCatalogTest, NamesAreTheFiveSelectableStylesInOrder)
{
  EXPECT_EQ(Style::styleNames(), QStringList({"OrbelStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray"}));
  EXPECT_EQ(Style::defaultStyleName(), "ModernGray");
  EXPECT_TRUE(Style::scalingSupported());
}

TEST_F(StyleCatalogTest, CreateStyleMakesTheClassOfTheNameWithItsFolderAndKind)
{
  struct Row
  {
    const char* name;
    std::type_index type;
    const char* objectName;
    const char* folder;
    int kind; // -1: not one of the program's own styles
  };
  const Row rows[] = {
      {"OrbelStyle", typeid(Style::OrbelStyle), "OrbelStyle", ":/Styles/OrbelStyle/", 0},
      {"MidStyle", typeid(Style::MidStyle), "MidStyle", ":/Styles/MidStyle/", 0},
      {"DarkStyle", typeid(Style::DarkStyle), "DarkStyle", ":/Styles/DarkStyle/", 0},
      {"ModernStyle", typeid(Style::ModernStyle), "ModernStyle", ":/Styles/ModernStyle/", 1},
      {"ModernGray", typeid(Style::ModernGray), "ModernGray", ":/Styles/ModernGray/", 1},
      {"OrbelOldStyle", typeid(Style::OrbelOldStyle), "OrbelOldStyle", ":/OldStyle/", -1},
      // Names are compared exactly: anything else is the plain skinned style.
      {"modernGray", typeid(Style::OrbelStyle), "OrbelStyle", ":/Styles/OrbelStyle/", 0},
      {"ModernGray ", typeid(Style::OrbelStyle), "OrbelStyle", ":/Styles/OrbelStyle/", 0},
      {"", typeid(Style::OrbelStyle), "OrbelStyle", ":/Styles/OrbelStyle/", 0},
      {"Fusion", typeid(Style::OrbelStyle), "OrbelStyle", ":/Styles/OrbelStyle/", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<QStyle> style(Style::createStyle(QString::fromLatin1(row.name)));
    ASSERT_NE(style, nullptr);
    const QStyle& made = *style;
    EXPECT_EQ(std::type_index(typeid(made)), row.type) << "exact class";
    EXPECT_EQ(style->objectName(), row.objectName);
    EXPECT_EQ(style->property("ResourcePath").toString(), row.folder);
    const auto* own = dynamic_cast<const Style::BaseStyle*>(style.get());
    if (row.kind < 0) {
      EXPECT_EQ(own, nullptr);
    } else {
      ASSERT_NE(own, nullptr);
      EXPECT_EQ(own->styleKind(), row.kind);
    }
  }
}

TEST_F(StyleCatalogTest, OldStyleProxiesTheToolkitDefault)
{
  std::unique_ptr<QStyle> style(Style::createStyle(QStringLiteral("OrbelOldStyle")));
  auto* proxy = qobject_cast<QProxyStyle*>(style.get());
  ASSERT_NE(proxy, nullptr);
  ASSERT_NE(proxy->baseStyle(), nullptr);
  EXPECT_EQ(dynamic_cast<Style::BaseStyle*>(proxy->baseStyle()), nullptr);
}

TEST_F(StyleCatalogTest, DefaultStyleInstalledWithTheStoredScale)
{
  StyleTest::ScreenSize screen(QSize(1920, 1080));
  baseSettings().setValue(kScaleKey, QStringLiteral("1.5"));
  Style::applyScaleFromSettings(Style::createStyle(Style::defaultStyleName()));
  const QStyle& installed = *QApplication::style();
  EXPECT_EQ(std::type_index(typeid(installed)), std::type_index(typeid(Style::ModernGray)));
  EXPECT_EQ(QApplication::style()->objectName(), "ModernGray");
  EXPECT_DOUBLE_EQ(Style::scale(), 1.5);
  EXPECT_TRUE(Style::isModernStyle());
}

TEST_F(StyleCatalogTest, ModernStyleQueryFollowsTheInstalledStyle)
{
  struct Row
  {
    const char* name; // a catalogue name, or a toolkit style's with "qt:"
    bool modern;
  };
  const Row rows[] = {
      {"OrbelStyle", false}, {"MidStyle", false},      {"DarkStyle", false}, {"ModernStyle", true},
      {"ModernGray", true},  {"OrbelOldStyle", false}, {"qt:Fusion", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString name = QString::fromLatin1(row.name);
    QStyle* style = name.startsWith("qt:") ? QStyleFactory::create(name.mid(3)) : Style::createStyle(name);
    ASSERT_NE(style, nullptr);
    StyleTest::install(style, 1.0);
    EXPECT_EQ(Style::isModernStyle(), row.modern);
  }
}

TEST_F(StyleCatalogTest, ShowOldStylesReadsTheStoredFlag)
{
  EXPECT_FALSE(Style::showOldStyles());
  const std::pair<const char*, bool> rows[] = {{"true", true}, {"1", true}, {"false", false}, {"yes please", false}};
  for (const auto& [stored, shown] : rows) {
    SCOPED_TRACE(stored);
    baseSettings().setValue(kShowOldKey, QString::fromLatin1(stored));
    EXPECT_EQ(Style::showOldStyles(), shown);
  }
}

QStringList itemData(const QComboBox& combo)
{
  QStringList data;
  for (int i = 0; i < combo.count(); ++i)
    data << combo.itemData(i).toString();
  return data;
}

TEST_F(StyleCatalogTest, ThemeComboOffersAndSelectsByTheSettings)
{
  const QStringList modern = {"ModernStyle", "ModernGray"};
  const QStringList all = Style::styleNames();
  struct Row
  {
    const char* label;
    bool showOld;
    const char* stored;    // null: no "Style" setting
    const char* installed; // the current style, the default for an absent setting
    QStringList items;
    const char* selected;
  };
  const Row rows[] = {
      {"old name hidden falls to the default", false, "DarkStyle", "ModernGray", modern, "ModernGray"},
      {"stored modern name", false, "ModernStyle", "ModernGray", modern, "ModernStyle"},
      {"prefix is case-sensitive", false, "modernStyle", "ModernStyle", modern, "ModernGray"},
      {"absent: the installed style", false, nullptr, "ModernStyle", modern, "ModernStyle"},
      {"absent, old style installed", false, nullptr, "OrbelOldStyle", modern, "ModernGray"},
      {"old styles shown", true, "DarkStyle", "ModernGray", all, "DarkStyle"},
      {"legacy style is never offered", true, "OrbelOldStyle", "ModernGray", all, "OrbelStyle"},
      {"shown, absent: the installed style", true, nullptr, "MidStyle", all, "MidStyle"},
  };
  QComboBox combo;
  combo.addItem(QStringLiteral("left over"));
  combo.setIconSize(QSize(16, 16));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    clearSettings();
    if (row.showOld)
      baseSettings().setValue(kShowOldKey, true);
    if (row.stored)
      baseSettings().setValue(kStyleKey, QString::fromLatin1(row.stored));
    StyleTest::install(Style::createStyle(QString::fromLatin1(row.installed)), 1.0);

    Style::fillStyleCombo(&combo);
    EXPECT_EQ(itemData(combo), row.items);
    EXPECT_EQ(combo.currentData().toString(), row.selected);
    EXPECT_EQ(combo.iconSize(), QSize(0, 0));
    for (int i = 0; i < combo.count(); ++i) {
      const QByteArray name = combo.itemData(i).toString().toLatin1();
      EXPECT_EQ(combo.itemText(i), QCoreApplication::translate("StyleName", name.constData()))
          << "the text is the name's wording in the catalogue";
      EXPECT_TRUE(combo.itemIcon(i).isNull());
    }
  }
  Style::fillStyleCombo(nullptr);
}

// The English wording of the catalogue, as the shipped translations give it.
class EnglishStyleNames : public QTranslator
{
public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (qstrcmp(context, "StyleName") != 0)
      return QString();
    static const QHash<QString, QString> texts = {{"OrbelStyle", "Light"}, {"MidStyle", "Gray"},
                                                  {"DarkStyle", "Dark"},   {"ModernStyle", "Light"},
                                                  {"ModernGray", "Dark"}};
    return texts.value(QString::fromLatin1(source));
  }
};

TEST_F(StyleCatalogTest, ThemeComboShowsTranslatedNames)
{
  EnglishStyleNames english;
  QCoreApplication::installTranslator(&english);
  QComboBox combo;
  Style::fillStyleCombo(&combo);
  QStringList texts;
  for (int i = 0; i < combo.count(); ++i)
    texts << combo.itemText(i);
  EXPECT_EQ(texts, QStringList({"Light", "Dark"}));
  EXPECT_EQ(itemData(combo), QStringList({"ModernStyle", "ModernGray"}));

  baseSettings().setValue(kShowOldKey, true);
  Style::fillStyleCombo(&combo);
  texts.clear();
  for (int i = 0; i < combo.count(); ++i)
    texts << combo.itemText(i);
  EXPECT_EQ(texts, QStringList({"Light", "Gray", "Dark", "Light", "Dark"}));
  QCoreApplication::removeTranslator(&english);
}

} // namespace

}  // namespace file_StyleCatalogTest
