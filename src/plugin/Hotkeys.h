#pragma once
// The window's keyboard shortcuts that work anywhere in it, and the hints
// that show them in the tool tips of the controls they stand for ("Undo
// (Ctrl+Z)"). The window registers its entries, installs them once and
// refreshes the hints after every language change. GUI thread only.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

// One shortcut entry. The target is the control the shortcut stands for (a
// QToolButton, a QAction or none); the action carries the shortcut in the
// window, given at registration or made by the installation.
struct HotkeyEntry
{
  QPointer<QObject> target;
  QPointer<QAction> action;
  const char* textKey = nullptr; // in the translation context "HotkeysUI"
  QList<QKeySequence> shortcuts; // the first one is shown in hints
  QPointer<QObject> receiver;
  const char* member = nullptr; // a SLOT() signature
};

// Registration, appending to the table in this order.
// An existing action: its own shortcuts at this moment.
void addHotkey(QObject* target, const char* textKey, QAction* action);
// A target with one key sequence; a receiver and member for a made action.
void addHotkey(QObject* target, const char* textKey, const QKeySequence& key, QObject* receiver = nullptr,
               const char* member = nullptr);
void addHotkey(QObject* target, const char* textKey, const QList<QKeySequence>& keys, QObject* receiver,
               const char* member);

// Puts every entry's shortcuts on window-wide actions of the window. The
// table belongs to that window: it is emptied when the window goes.
void installHotkeys(QWidget* window);
// Rewrites the hints of every entry.
void updateHotkeyHints();
// The text with its shortcut suffix: an earlier suffix is replaced, and
// without shortcuts none is added.
QString hotkeyHint(const QString& text, const QList<QKeySequence>& shortcuts);

const std::vector<HotkeyEntry>& hotkeyTable();
void clearHotkeys();
