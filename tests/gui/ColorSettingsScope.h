#pragma once
// A settings file of its own standing in for the application's store while
// an instance lives: what the colour widgets write lands in a real INI file
// that a test can read back with a fresh QSettings.

#include "gui/ApplicationSettings.h"
#include "support/TestSupport.h"
#include "worker/Settings.h"

#include <QSettings>

#include <memory>

namespace GuiTest {

class ColorSettingsScope
{
public:
  static constexpr const char* kBase = "Halvane";

  ColorSettingsScope() { open(); }
  ~ColorSettingsScope() { Orbel::GUI::Testing::setApplicationSettings(nullptr, QString()); }
  ColorSettingsScope(const ColorSettingsScope&) = delete;
  ColorSettingsScope& operator=(const ColorSettingsScope&) = delete;

  QString fileName() const { return m_scratch.file(QStringLiteral("store.ini")); }
  Orbel::ISettings* store() const { return m_view.get(); }

  // The file as another process would read it: a fresh object over it.
  std::unique_ptr<QSettings> readBack()
  {
    m_settings->sync();
    return std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
  }
  // Drops the open store and opens the file again.
  void reopen()
  {
    m_settings->sync();
    open();
  }

private:
  void open()
  {
    Orbel::GUI::Testing::setApplicationSettings(nullptr, QString());
    m_view.reset();
    m_settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    m_view = std::make_unique<Orbel::TSettings<QSettings>>(m_settings.get());
    Orbel::GUI::Testing::setApplicationSettings(m_view.get(), QString::fromLatin1(kBase));
  }

  HalvaneTest::ScratchDir m_scratch;
  std::unique_ptr<QSettings> m_settings;
  std::unique_ptr<Orbel::TSettings<QSettings>> m_view;
};

} // namespace GuiTest
