// The plug-in window over a damaged saved panel arrangement: every line of
// it missing in turn, entries doubled, groups renamed. The window must come
// up with all of the filter's panels in it and their widgets alive.

#include "PluginWindowFixture.h"

#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/LineDock.h"
#include "plugin/PluginUI.h"
#include "worker/OrbelApplication.h"
#include "worker/SettingsGroup.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace file_SavedLayoutTest {

using Orbel::GUI::DockPanel;

namespace {

const QString kPanels = QStringLiteral("WorkSpace/Docking/Panels");

using Layout = std::map<QString, QVariant>;

Orbel::SettingsGroupRW panelsGroup()
{
  return Orbel::SettingsGroupRW(Orbel::OrbelApplication::instance()->settingsGroup(QString()), kPanels);
}

Layout storedLayout()
{
  Layout layout;
  const Orbel::SettingsGroupRW group = panelsGroup();
  for (const QString& key : group.allKeys())
    layout[key] = group.value(key);
  return layout;
}

void storeLayout(const Layout& layout)
{
  Orbel::SettingsGroupRW group = panelsGroup();
  group.remove(QString());
  for (const auto& [key, value] : layout)
    group.setValue(key, value);
}

// Warnings of every category while it lives.
class WarningCapture
{
public:
  WarningCapture()
  {
    s_self = this;
    m_previous = qInstallMessageHandler(&WarningCapture::handler);
  }
  ~WarningCapture()
  {
    qInstallMessageHandler(m_previous);
    s_self = nullptr;
  }
  QStringList warnings() const
  {
    QMutexLocker lock(&m_mutex);
    return m_warnings;
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    if (WarningCapture* self = s_self) {
      if (type == QtWarningMsg) {
        QMutexLocker lock(&self->m_mutex);
        self->m_warnings << text;
      }
      if (self->m_previous)
        self->m_previous(type, context, text);
    }
  }
  static inline WarningCapture* s_self = nullptr;
  mutable QMutex m_mutex;
  QStringList m_warnings;
  QtMessageHandler m_previous = nullptr;
};

struct Damage
{
  std::string name;
  Layout layout;
};

// Every key missing in turn, each array entry doubled, each class renamed.
std::vector<Damage> damagesOf(const Layout& saved)
{
  std::vector<Damage> damages;
  for (const auto& entry : saved) {
    Layout cut = saved;
    cut.erase(entry.first);
    damages.push_back({"without " + entry.first.toStdString(), cut});
  }
  for (const auto& entry : saved) {
    if (!entry.first.endsWith(QLatin1String("/size")) && entry.first != QLatin1String("size"))
      continue;
    const QString array = entry.first.left(entry.first.size() - 4);
    const int size = entry.second.toInt();
    Layout doubled = saved;
    doubled[array + QStringLiteral("size")] = size + 1;
    const QString first = array + QStringLiteral("1/");
    for (const auto& item : saved)
      if (item.first.startsWith(first))
        doubled[array + QString::number(size + 1) + QLatin1Char('/') + item.first.mid(first.size())] = item.second;
    damages.push_back({"first entry doubled in " + array.toStdString(), doubled});
  }
  for (const char* kind : {"OrbelMainWindow", "LineDock", "DockPanelGroup", "DockPanel", "FloatingDock", "ToolPalette"}) {
    const QRegularExpression word(QStringLiteral("(^|/)%1(/|$)").arg(QLatin1String(kind)));
    Layout renamed;
    for (const auto& item : saved) {
      QString key = item.first;
      key.replace(word, QStringLiteral("\\1%1Renamed\\2").arg(QLatin1String(kind)));
      renamed[key] = item.second;
    }
    if (renamed != saved)
      damages.push_back({std::string(kind) + " renamed", renamed});
  }
  return damages;
}

class SavedLayout : public PluginTest::WindowFixture
{};

} // namespace

TEST_F(SavedLayout, DamagedArrangementsKeepEveryFilterPanelInTheWindow)
{
  Layout saved;
  {
    PluginUI first(nullptr, &result);
    first.initSetFilter();
    saved = storedLayout();
  }
  ASSERT_FALSE(saved.empty());

  // The log's rules are the first case's of the process: whatever they say,
  // the warning this case reads must be given.
  QLoggingCategory* const general = QLoggingCategory::defaultCategory();
  const bool warningsWere = general->isWarningEnabled();
  general->setEnabled(QtWarningMsg, true);
  struct Restore
  {
    QLoggingCategory* category;
    bool enabled;
    ~Restore() { category->setEnabled(QtWarningMsg, enabled); }
  } restore{general, warningsWere};

  for (const Damage& damage : damagesOf(saved)) {
    SCOPED_TRACE(damage.name);
    storeLayout(damage.layout);
    WarningCapture capture;
    PluginUI w(nullptr, &result);
    w.initSetFilter();
    ASSERT_EQ(w.filterPanels().size(), 4u);
    // Compared by address: a deleted widget must not be touched.
    const QWidgetList alive = QApplication::allWidgets();
    for (DockPanel* panel : w.filterPanels()) {
      SCOPED_TRACE(panel->idString().toStdString());
      ASSERT_TRUE(alive.contains(panel->widget())) << "the filter's widget was deleted";
      ASSERT_TRUE(panel->group()) << "left out of the window";
      ASSERT_TRUE(alive.contains(panel->group()));
      // In a line of the window or of a floating dock (a missing "Visible"
      // line only hides it, as the user may).
      EXPECT_TRUE(qobject_cast<Orbel::GUI::LineDock*>(panel->group()->parentWidget())) << "left out of the window";
    }
    // An arrangement replaced by the default one is saved again, and said.
    if (storedLayout() != damage.layout) {
      bool told = false;
      for (const QString& text : capture.warnings())
        told = told || text.contains(QLatin1String("panel arrangement"));
      EXPECT_TRUE(told) << "the log tells why the arrangement changed";
    }
  }
}

} // namespace file_SavedLayoutTest
