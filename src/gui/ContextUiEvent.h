#pragma once
// The event filter of a floating context panel: turns the panel's keys and
// window events into one decision, accept(true) to keep its values or
// accept(false) to drop them, draws a menu frame around the panel and passes
// the panel's status tips on to its own parent widget.

#include <QObject>

namespace Orbel::GUI {

class ContextUiEvent : public QObject
{
  Q_OBJECT

public:
  explicit ContextUiEvent(QObject* parent = nullptr);

  // accept has been emitted for the current panel; the owner clears it
  // before installing the filter on a new panel.
  bool isDecided() const { return decided; }
  void setDecided(bool on) { decided = on; }

  bool eventFilter(QObject* watched, QEvent* event) override;

signals:
  void accept(bool keep);

private:
  void decide(bool keep);

  bool decided = false;
};

} // namespace Orbel::GUI
