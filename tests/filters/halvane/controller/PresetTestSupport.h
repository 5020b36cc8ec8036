#pragma once
// Shared steps of the preset tests: preset files written with the file
// writer, answers for the prompts, the tree as text, a fresh library store.

#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "filters/halvane/presets/PresetItems.h"
#include "filters/halvane/presets/PresetServices.h"
#include "support/TestSupport.h"

#include "filters/halvane/window/TestApplication.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <deque>

namespace HalvaneTest {

namespace Presets = Orbel::Document::Filters::ns_Halvane;

// A small preset file with an 8 x 8 picture of the colour.
inline QString writePreset(const QString& path, const QColor& colour = Qt::red, int elements = 1)
{
  Presets::PresetInfo info;
  QPixmap picture(8, 8);
  picture.fill(colour);
  info.thumbnail = picture;
  for (int i = 0; i < elements; ++i) {
    Presets::LightElement element;
    element.kind = 0;
    element.number = i;
    info.elements << element;
  }
  QString error;
  EXPECT_TRUE(Presets::WritePresetFile(path, info, &error)) << error.toStdString();
  return path;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Records every box and answers from a queue (OK when it runs dry); file
// choices and dialogs go to functions the test sets.
struct Prompts {
  struct Box {
    QMessageBox::Icon icon;
    QString title;
    QString text;
  };
  std::vector<Box> boxes;
  std::deque<int> answers;
  std::function<QStringList(const QString&, const QString&, const QString&)> files;
  std::function<int(QDialog*)> dialog;
  Presets::PresetPromptHooks hooks;

  Prompts()
  {
    hooks.messageBox = [this](QMessageBox::Icon icon, const QString& title, const QString& text,
                              QMessageBox::StandardButtons) {
      boxes.push_back({icon, title, text});
      if (answers.empty())
        return int(QMessageBox::Ok);
      const int a = answers.front();
      answers.pop_front();
      return a;
    };
    hooks.openFiles = [this](const QString& caption, const QString& folder, const QString& filter) {
      return files ? files(caption, folder, filter) : QStringList();
    };
    hooks.execDialog = [this](QDialog* d) { return dialog ? dialog(d) : int(QDialog::Rejected); };
    Presets::SetPresetPromptHooksForTests(&hooks);
  }
  ~Prompts() { Presets::SetPresetPromptHooksForTests(nullptr); }
  Prompts(const Prompts&) = delete;
  Prompts& operator=(const Prompts&) = delete;
};

// A built-in folder of the test's own for the filters it creates; the saved
// library and the two path keys start empty.
class PresetEnvironment
{
public:
  PresetEnvironment()
  {
    ensureApplication();
    Presets::SetPresetsFolderForTests(builtIn.path());
    Presets::PresetSettingsGroup(QStringLiteral("Halvane/Presets")).remove(QString());
    Orbel::SettingsGroupRW root = Presets::PresetSettingsGroup(QString());
    root.remove(QStringLiteral("savePresetPath"));
    root.remove(QStringLiteral("importPresetPath"));
  }
  ~PresetEnvironment() { Presets::SetPresetsFolderForTests(QString()); }

  QString group(int n) const
  {
    const QString path = builtIn.file(QStringLiteral("%1_Group").arg(n, 2, 10, QLatin1Char('0')));
    QDir().mkpath(path);
    return path;
  }

  ScratchDir builtIn;
  ScratchDir user;
};

// One line per item, depth first: indent, kind, text, path, tool tip and
// whether it is the user's.
inline QStringList treeText(const QStandardItemModel* model, const QModelIndex& parent = QModelIndex(),
                            const QString& indent = QString())
{
  QStringList lines;
  for (int r = 0; r < model->rowCount(parent); ++r) {
    const QModelIndex i = model->index(r, 0, parent);
    lines << QStringLiteral("%1%2 %3 [%4] [%5] %6")
                 .arg(indent)
                 .arg(i.data(Orbel::Document::Filters::PresetItemKindRole).toInt())
                 .arg(i.data().toString(), i.data(Orbel::Document::Filters::PresetItemDataRole).toString(),
                      i.data(Qt::ToolTipRole).toString(),
                      (i.flags() & Qt::ItemIsEditable) ? QStringLiteral("user") : QStringLiteral("fixed"));
    lines << treeText(model, i, indent + QStringLiteral("  "));
  }
  return lines;
}

} // namespace HalvaneTest
