// The options dialog: controls filled from the settings, OK writing them
// back and installing a changed style, Cancel and the close button writing
// nothing, and the Default button.

#include "plugin/OptionsUI.h"
#include "style/ModernStyle.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "support/TestSupport.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QDialog>

namespace file_OptionsUITest {

namespace {

namespace Style = Orbel::Style;
using Orbel::OrbelApplication;

const QStringList kKeys = {"Style", "UIScale", "InitZoom", "Topbar/LockPanel", "Preferences/ShowOldStyle"};

Orbel::SettingsGroupRW settings()
{
  return OrbelApplication::instance()->settingsGroup(QString());
}

void install(const char* styleName, double factor = 1.0)
{
  Style::setScale(Style::createStyle(QString::fromLatin1(styleName)), factor);
}

class OptionsDialog : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("NoInternet"), true);
    Orbel::createApplication();
  }
  static void TearDownTestSuite() { Orbel::destroyApplication(); }

  void SetUp() override
  {
    ASSERT_NE(OrbelApplication::instance(), nullptr);
    // A screen large enough for scales above 100 %.
    Style::Testing::setScreenSizeOverride(QSize(1920, 1080));
    for (const QString& key : kKeys)
      settings().remove(key);
    OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
    install("ModernGray");
  }
  void TearDown() override
  {
    for (const QString& key : kKeys)
      settings().remove(key);
    OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
    Style::Testing::setScreenSizeOverride(QSize());
  }

  static void selectData(QComboBox* combo, const QVariant& data)
  {
    const int index = combo->findData(data);
    ASSERT_GE(index, 0) << data.toString().toStdString();
    combo->setCurrentIndex(index);
  }
};

TEST_F(OptionsDialog, FormFrameAndTexts)
{
  OptionsUI dialog(nullptr);
  EXPECT_EQ(dialog.objectName(), "OptionsUIClass");
  EXPECT_EQ(dialog.windowTitle(), "Options");
  EXPECT_EQ(dialog.options(), 0x1d);
  EXPECT_NE(dialog.closeTitleButton(), nullptr);
  EXPECT_EQ(dialog.maximizeTitleButton(), nullptr);
  EXPECT_EQ(dialog.size(), QSize(420, 230));
  EXPECT_EQ(dialog.minimumWidth(), 420);
  QDialog plain;
  Ui::OptionsUIClass form;
  form.setupUi(&plain);
  EXPECT_EQ(dialog.ui.verticalLayout->contentsMargins().top(), form.verticalLayout->contentsMargins().top() + 27);
  EXPECT_TRUE(dialog.ui.btnOk->isDefault());
  for (QComboBox* combo : {dialog.ui.langCombo, dialog.ui.scaleCombo, dialog.ui.styleCombo})
    EXPECT_EQ(combo->minimumWidth(), 130);
  EXPECT_EQ(dialog.ui.langCombo->itemText(0), "English");
  EXPECT_TRUE(dialog.ui.langCombo->isEnabled());
  EXPECT_EQ(dialog.ui.btnReset->text(), "Default");
  EXPECT_EQ(dialog.ui.chkLockTopPanel->text(), "Lock the Control Panel");
}

TEST_F(OptionsDialog, ControlsShowTheStoredSettings)
{
  struct Row
  {
    const char* label;
    const char* style; // null: nothing stored
    const char* scale;
    const char* initZoom;
    const char* lockPanel;
    const char* shownStyle;
    double shownScale;
    bool zoom100;
    bool locked;
  };
  const Row rows[] = {
      {"nothing stored", nullptr, nullptr, nullptr, nullptr, "ModernGray", 0.0, false, true},
      {"everything stored", "ModernStyle", "1.25", "true", "false", "ModernStyle", 1.25, true, false},
      {"unreadable flags keep their defaults", "ModernGray", "2", "maybe", "", "ModernGray", 2.0, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    for (const QString& key : kKeys)
      settings().remove(key);
    const std::pair<const char*, const char*> stored[] = {
        {"Style", row.style}, {"UIScale", row.scale}, {"InitZoom", row.initZoom}, {"Topbar/LockPanel", row.lockPanel}};
    for (const auto& [key, value] : stored)
      if (value)
        settings().setValue(QString::fromLatin1(key), QString::fromLatin1(value));

    OptionsUI dialog(nullptr);
    EXPECT_EQ(dialog.ui.langCombo->currentData().toString(), "en");
    EXPECT_EQ(dialog.ui.styleCombo->currentData().toString(), row.shownStyle);
    EXPECT_EQ(dialog.ui.scaleCombo->currentData().toDouble(), row.shownScale);
    EXPECT_EQ(dialog.initialStyleName(), row.shownStyle);
    EXPECT_EQ(dialog.initialScale(), row.shownScale);
    EXPECT_EQ(dialog.ui.btnZoom100->isChecked(), row.zoom100);
    EXPECT_EQ(dialog.ui.btnZoomFit->isChecked(), !row.zoom100);
    EXPECT_EQ(dialog.ui.chkLockTopPanel->isChecked(), row.locked);
  }
}

TEST_F(OptionsDialog, OkWithoutChangesWritesEveryKeyAndInstallsNoStyle)
{
  QPointer<QStyle> before = QApplication::style();
  QSignalSpy languages(OrbelApplication::instance(), &OrbelApplication::languageChanged);
  QSignalSpy styles(OrbelApplication::instance(), &OrbelApplication::styleChanged);
  OptionsUI dialog(nullptr);
  dialog.ui.btnOk->click();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(settings().value("Style"), QVariant(QStringLiteral("ModernGray")));
  EXPECT_EQ(settings().valueAs<double>("UIScale", -1), 0.0);
  EXPECT_EQ(settings().valueAs<bool>("InitZoom", true), false);
  EXPECT_EQ(settings().valueAs<bool>("Topbar/LockPanel", false), true);
  EXPECT_EQ(QApplication::style(), before.data());
  EXPECT_EQ(languages.count(), 0);
  EXPECT_EQ(styles.count(), 0);
}

TEST_F(OptionsDialog, OkWithAChangedThemeOrScaleInstallsAFreshStyle)
{
  struct Row
  {
    const char* label;
    const char* theme;
    double scale;
    bool zoom100;
    bool locked;
  };
  const Row rows[] = {
      {"only the theme", "ModernStyle", 0.0, true, false},
      {"only the scale: the same style again", "ModernGray", 1.25, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    install("ModernGray");
    settings().remove("UIScale");
    QPointer<QStyle> before = QApplication::style();
    OptionsUI dialog(nullptr);
    selectData(dialog.ui.styleCombo, QString::fromLatin1(row.theme));
    selectData(dialog.ui.scaleCombo, row.scale);
    (row.zoom100 ? dialog.ui.btnZoom100 : dialog.ui.btnZoomFit)->setChecked(true);
    dialog.ui.chkLockTopPanel->setChecked(row.locked);
    dialog.ui.btnOk->click();

    EXPECT_TRUE(before.isNull()) << "the replaced style is deleted";
    EXPECT_EQ(QApplication::style()->objectName(), row.theme);
    EXPECT_EQ(Style::scale(), row.scale == 0 ? Style::autoScale() : row.scale);
    EXPECT_EQ(settings().value("Style").toString(), row.theme);
    EXPECT_EQ(settings().valueAs<double>("UIScale", -1), row.scale);
    EXPECT_EQ(settings().valueAs<bool>("InitZoom", !row.zoom100), row.zoom100);
    EXPECT_EQ(settings().valueAs<bool>("Topbar/LockPanel", !row.locked), row.locked);
  }
}

TEST_F(OptionsDialog, OkWithoutCurrentItemsWritesEmptyValues)
{
  OptionsUI dialog(nullptr);
  dialog.ui.styleCombo->setCurrentIndex(-1);
  dialog.ui.scaleCombo->setCurrentIndex(-1);
  dialog.ui.btnOk->click();
  EXPECT_EQ(settings().value("Style"), QVariant(QString()));
  EXPECT_EQ(settings().valueAs<double>("UIScale", -1), 0.0);
  EXPECT_EQ(QApplication::style()->objectName(), "OrbelStyle") << "an unknown name gives the plain skinned style";
}

TEST_F(OptionsDialog, OkSwitchesToTheChosenLanguage)
{
  QSignalSpy languages(OrbelApplication::instance(), &OrbelApplication::languageChanged);
  OptionsUI dialog(nullptr);
  selectData(dialog.ui.langCombo, QStringLiteral("de"));
  dialog.ui.btnOk->click();
  EXPECT_EQ(OrbelApplication::instance()->currentLanguage(), "de");
  EXPECT_EQ(languages.count(), 1);
}

TEST_F(OptionsDialog, CancelCloseAndDefaultThenCancelWriteNothing)
{
  for (const char* way : {"cancel", "close button", "default then cancel"}) {
    SCOPED_TRACE(way);
    QPointer<QStyle> before = QApplication::style();
    OptionsUI dialog(nullptr);
    dialog.show();
    selectData(dialog.ui.langCombo, QStringLiteral("de"));
    selectData(dialog.ui.styleCombo, QStringLiteral("ModernStyle"));
    selectData(dialog.ui.scaleCombo, 1.25);
    dialog.ui.btnZoom100->setChecked(true);
    dialog.ui.chkLockTopPanel->setChecked(false);
    if (QByteArray(way) == "default then cancel")
      dialog.ui.btnReset->click();
    if (QByteArray(way) == "close button")
      dialog.closeTitleButton()->click();
    else
      dialog.ui.btnCancel->click();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    for (const QString& key : kKeys)
      EXPECT_FALSE(settings().contains(key)) << key.toStdString();
    EXPECT_EQ(QApplication::style(), before.data());
    EXPECT_EQ(OrbelApplication::instance()->currentLanguage(), "en");
  }
}

TEST_F(OptionsDialog, DefaultResetsThemeScaleAndZoomAndTheLockOnlyOutsideTheModernStyles)
{
  struct Row
  {
    const char* installed;
    bool showOld;
    bool lockedAfter;
  };
  const Row rows[] = {{"ModernStyle", false, false}, {"OrbelStyle", true, true}, {"OrbelOldStyle", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.installed);
    install(row.installed);
    settings().setValue("Preferences/ShowOldStyle", row.showOld);
    settings().setValue("Topbar/LockPanel", false);
    settings().setValue("InitZoom", true);
    settings().setValue("UIScale", 1.5);
    OptionsUI dialog(nullptr);
    selectData(dialog.ui.langCombo, QStringLiteral("fr"));
    ASSERT_FALSE(dialog.ui.chkLockTopPanel->isChecked());
    dialog.ui.btnReset->click();

    EXPECT_EQ(dialog.ui.styleCombo->currentData().toString(), "ModernGray");
    EXPECT_EQ(dialog.ui.scaleCombo->currentIndex(), 0);
    EXPECT_EQ(dialog.ui.scaleCombo->currentData().toDouble(), 0.0);
    EXPECT_TRUE(dialog.ui.btnZoomFit->isChecked());
    EXPECT_FALSE(dialog.ui.btnZoom100->isChecked());
    EXPECT_EQ(dialog.ui.chkLockTopPanel->isChecked(), row.lockedAfter);
    EXPECT_EQ(dialog.ui.langCombo->currentData().toString(), "fr") << "the language is not reset";
  }
}

TEST_F(OptionsDialog, ForcedLanguageDisablesTheComboAndOkKeepsIt)
{
  // The administrator's store is read when the application object is made.
  Orbel::destroyApplication();
  HalvaneTest::ScratchDir scratch;
  const QSettings probe(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("o"), QStringLiteral("a"));
  const QString systemPath = QFileInfo(QFileInfo(probe.fileName()).path()).path();
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, scratch.path());
  QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
      .setValue(QStringLiteral("ForceLang"), QStringLiteral("fr"));
  ASSERT_TRUE(Orbel::createApplication());
  install("ModernGray");
  {
    OptionsUI dialog(nullptr);
    EXPECT_FALSE(dialog.ui.langCombo->isEnabled());
    EXPECT_EQ(dialog.ui.langCombo->currentData().toString(), "fr");
    EXPECT_EQ(dialog.ui.langCombo->count(), 1);
    dialog.ui.btnOk->click();
    EXPECT_EQ(OrbelApplication::instance()->currentLanguage(), "fr");
  }
  Orbel::destroyApplication();
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemPath);
  ASSERT_TRUE(Orbel::createApplication());
}

} // namespace

}  // namespace file_OptionsUITest
