#include "document/panels/BaseAutomationUI.h"

#include "document/core/Scriptable.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

namespace Orbel::Document {

BaseAutomationUI::BaseAutomationUI(QWidget* parent) : QWidget(parent) {}

BaseAutomationUI::~BaseAutomationUI() = default;

void BaseAutomationUI::SendCommand(const Scriptable* object, const char* tag, WorkSpace* workSpace)
{
  if (!m_send)
    return;
  SettingsMap store;
  SettingsGroupRW group(&store, QString::fromLatin1(tag));
  if (object)
    object->WriteParameters(group);
  emit WriteCommand(tag, workSpace, &group);
}

} // namespace Orbel::Document
