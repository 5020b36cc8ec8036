#pragma once
// The base widget of the parameter panels that document pieces offer. A panel
// that records commands turns an object's parameters into a command through
// SendCommand; receivers of WriteCommand read them during the emission.

#include <QWidget>

namespace Orbel {
class SettingsGroupRO;
} // namespace Orbel

namespace Orbel::Document {

class Scriptable;
class WorkSpace;

class BaseAutomationUI : public QWidget
{
  Q_OBJECT

public:
  explicit BaseAutomationUI(QWidget* parent = nullptr);
  ~BaseAutomationUI() override;

  bool sendsCommands() const { return m_send; }

signals:
  // The group lives only for the synchronous emission.
  void WriteCommand(const char* tag, Orbel::Document::WorkSpace* workSpace, Orbel::SettingsGroupRO* parameters);
  void WriteCommand(const char* tag, Orbel::Document::WorkSpace* workSpace);

public slots:
  // With the send flag set: writes the object's parameters into a group
  // named after the tag (a null tag: an empty name) of a store made for this
  // call, and emits the three-argument WriteCommand with it.
  void SendCommand(const Orbel::Document::Scriptable* object, const char* tag, Orbel::Document::WorkSpace* workSpace);

protected:
  // Whether the panel records commands is the deriving panel's decision.
  void setSendsCommands(bool on) { m_send = on; }

private:
  bool m_send = false;
};

} // namespace Orbel::Document
