#include "plugin/Hotkeys.h"

#include <QCoreApplication>
#include <QToolButton>
#include <QWidget>

namespace {

std::vector<HotkeyEntry>& table()
{
  static std::vector<HotkeyEntry> entries;
  return entries;
}

void append(QObject* target, const char* textKey, QAction* action, const QList<QKeySequence>& keys,
            QObject* receiver, const char* member)
{
  HotkeyEntry entry;
  entry.target = target;
  entry.action = action;
  entry.textKey = textKey;
  entry.shortcuts = keys;
  entry.receiver = receiver;
  entry.member = member;
  table().push_back(entry);
}

} // namespace

void addHotkey(QObject* target, const char* textKey, QAction* action)
{
  append(target, textKey, action, action ? action->shortcuts() : QList<QKeySequence>(), nullptr, nullptr);
}

void addHotkey(QObject* target, const char* textKey, const QKeySequence& key, QObject* receiver, const char* member)
{
  append(target, textKey, nullptr, {key}, receiver, member);
}

void addHotkey(QObject* target, const char* textKey, const QList<QKeySequence>& keys, QObject* receiver,
               const char* member)
{
  append(target, textKey, nullptr, keys, receiver, member);
}

const std::vector<HotkeyEntry>& hotkeyTable()
{
  return table();
}

void clearHotkeys()
{
  table().clear();
}

void installHotkeys(QWidget* window)
{
  if (!window)
    return;
  // A later window in the same process starts from an empty table instead
  // of one naming this window's controls.
  QObject::connect(window, &QObject::destroyed, [] { clearHotkeys(); });

  for (HotkeyEntry& entry : table()) {
    auto* button = qobject_cast<QToolButton*>(entry.target.data());
    auto* targetAction = qobject_cast<QAction*>(entry.target.data());
    if (entry.action) {
      if (button)
        button->setShortcut(QKeySequence());
      if (targetAction && targetAction != entry.action)
        targetAction->setShortcuts(QList<QKeySequence>());
      entry.action->setShortcuts(entry.shortcuts);
      window->addAction(entry.action);
    } else if (targetAction) {
      targetAction->setShortcuts(entry.shortcuts);
      window->addAction(targetAction);
    } else {
      if (button) {
        button->setShortcut(QKeySequence());
        if (!entry.receiver) {
          // The shortcut clicks the button.
          entry.receiver = button;
          entry.member = SLOT(click());
        }
      }
      auto* action = new QAction(window);
      entry.action = action;
      if (entry.receiver && entry.member)
        QObject::connect(action, SIGNAL(triggered()), entry.receiver, entry.member);
      action->setShortcuts(entry.shortcuts);
      window->addAction(action);
    }
  }
}

void updateHotkeyHints()
{
  for (HotkeyEntry& entry : table()) {
    if (auto* button = qobject_cast<QToolButton*>(entry.target.data())) {
      const QString tip = hotkeyHint(button->toolTip(), entry.shortcuts);
      button->setToolTip(tip);
      if (entry.action) {
        entry.action->setToolTip(tip);
        entry.action->setStatusTip(button->statusTip());
      }
    } else if (auto* action = qobject_cast<QAction*>(entry.target.data())) {
      action->setToolTip(hotkeyHint(action->text(), entry.shortcuts));
    } else if (!entry.target && entry.action && entry.textKey) {
      entry.action->setText(QCoreApplication::translate("HotkeysUI", entry.textKey));
    }
  }
}

QString hotkeyHint(const QString& text, const QList<QKeySequence>& shortcuts)
{
  QString hint = text;
  // A short parenthesis, or one holding a '+', is a suffix of ours; a
  // longer word in parentheses belongs to the tip.
  const int i = hint.lastIndexOf(QLatin1String(" ("));
  if (i > 0) {
    const int j = hint.lastIndexOf(QLatin1Char(')'));
    const int k = hint.lastIndexOf(QLatin1Char('+'));
    if (i < j && (j - i < 7 || (i < k && k < j)))
      hint.truncate(i);
  }
  if (shortcuts.isEmpty())
    return hint;
  return hint + QLatin1String(" (") + shortcuts.first().toString(QKeySequence::NativeText) + QLatin1Char(')');
}
