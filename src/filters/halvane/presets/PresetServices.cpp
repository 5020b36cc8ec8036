#include "filters/halvane/presets/PresetServices.h"

#include "platform/SystemInfo.h"
#include "worker/SettingsStore.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"
#include "worker/Settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QSettings>

#include <cstdio>
#include <memory>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerPresetResources() { Q_INIT_RESOURCE(PresetResources); }

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

const PresetPromptHooks* g_hooks = nullptr;

} // namespace

void SetPresetPromptHooksForTests(const PresetPromptHooks* hooks) { g_hooks = hooks; }

int PresetMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons)
{
  if (g_hooks && g_hooks->messageBox)
    return g_hooks->messageBox(icon, title, text, buttons);
  if (!Platform::hasInteractiveDisplay()) {
    std::fprintf(stderr, "%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    return QMessageBox::NoButton;
  }
  QMessageBox box(icon, title, text, buttons, parent);
  return box.exec();
}

QStringList PresetOpenFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
  if (g_hooks && g_hooks->openFiles)
    return g_hooks->openFiles(caption, folder, filter);
  if (!Platform::hasInteractiveDisplay())
    return {};
  return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

int PresetExecDialog(QDialog* dialog)
{
  if (g_hooks && g_hooks->execDialog)
    return g_hooks->execDialog(dialog);
  if (!Platform::hasInteractiveDisplay())
    return QDialog::Rejected;
  return dialog->exec();
}

QString PresetWarningTitle() { return QCoreApplication::translate("PluginUIClass", "Warning"); }

SettingsGroupRW PresetSettingsGroup(const QString& name)
{
  if (OrbelApplication* app = OrbelApplication::instance())
    return app->settingsGroup(name);
  // The same native store the application object opens.
  static SettingsStore store(makerName(), productName());
  return SettingsGroupRW(&store, name);
}

QPixmap BlankPresetPicture()
{
  static const bool registered = (registerPresetResources(), true);
  (void)registered;
  return QPixmap(QStringLiteral(":/halvane/Resources/blank.png"));
}

} // namespace Orbel::Document::Filters::ns_Halvane

#include "worker/Locations.h"

namespace Orbel::Document::Filters::ns_Halvane {

namespace {
QString& presetsFolderOverride()
{
  static QString folder;
  return folder;
}
} // namespace

QString BuiltInPresetsFolder()
{
  if (!presetsFolderOverride().isEmpty())
    return presetsFolderOverride();
  const std::vector<QString> dirs = Locations::dirs(Locations::OrbelPresets);
  return dirs.empty() ? QString() : dirs.front();
}

void SetPresetsFolderForTests(const QString& folder) { presetsFolderOverride() = folder; }

} // namespace Orbel::Document::Filters::ns_Halvane
