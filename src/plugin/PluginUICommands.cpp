// The plug-in window's commands: undo and redo, what the view shows, zoom,
// the busy state, and the about box, options and news it opens.

#include "plugin/PluginUI.h"

#include "dataview/ImageWindow.h"
#include "document/jobs/EvalProgressBar.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/PopupDialog.h"
#include "gui/RollupBar.h"
#include "plugin/AboutBox.h"
#include "plugin/NewsWidgetsContainer.h"
#include "plugin/Notifications.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUIPrivate.h"
#include "plugin/THalvaneActionSet.h"
#include "plugin/WorkSpacesMenu.h"
#include "worker/ZoomSteps.h"

#include <QToolButton>

#include <algorithm>

void PluginUI::showMaskChanged(bool on)
{
  btnShowMask->setChecked(on);
}

bool PluginUI::setViewOptionWaiting(int id, const QVariant& value)
{
  const bool busy = m_filter->IsBusy();
  if (busy) {
    frameUndoRedo->setEnabled(false);
    waitForWorkThread(false);
  }
  const bool taken = m_filter->SetViewOption(id, value);
  if (busy)
    frameUndoRedo->setEnabled(true);
  return taken;
}

void PluginUI::doUndo()
{
  if (setViewOptionWaiting(5, 1))
    checkUndoRedo();
}

void PluginUI::doRedo()
{
  if (setViewOptionWaiting(5, 2))
    checkUndoRedo();
}

void PluginUI::doShowBack()
{
  setViewOptionWaiting(7, btnShowBack->isChecked());
}

void PluginUI::doShowEfft()
{
  setViewOptionWaiting(8, btnShowEfft->isChecked());
}

void PluginUI::doShowMask()
{
  m_filter->SetViewOption(6, btnShowMask->isChecked());
}

bool PluginUI::fitShrinks() const
{
  // Split mode 2 shows both viewports side by side.
  return mainView->SplitMode() != 2 && mainView->IsImageLarger();
}

// "InitZoom" true means 100 %; false fits the view but never enlarges a
// small image.
void PluginUI::zoomInit()
{
  const bool hundred = rootSettings().valueAs<bool>(QStringLiteral("InitZoom"), false);
  if (!hundred && fitShrinks())
    mainView->Fit2Viewport(false);
  else
    mainView->Reset();
  mainView->StartViewCheck(false);
}

void PluginUI::zoomFitToView()
{
  if (fitShrinks())
    mainView->Fit2Viewport(false);
  else
    mainView->Reset();
  mainView->StartViewCheck(false);
}

void PluginUI::zoomScaleToOne()
{
  mainView->Reset();
  mainView->StartViewCheck(false);
}

void PluginUI::OnStopActionTriggered(bool)
{
  if (auto* bar = qobject_cast<Orbel::Document::EvalProgressBar*>(mainView->ProgressWidget()))
    bar->buttonClick();
}

// The box has its own event loop: the window's filter would swallow its
// status tips and double-clicks meanwhile.
void PluginUI::showAbout()
{
  qApp->removeEventFilter(this);
  Orbel::Plugin::showAboutBox(this);
  qApp->installEventFilter(this);
}

// Bit 3 marks the filter's calculations that lock the window.
void PluginUI::OnWorkSpaceBusyChanged()
{
  const bool busy = (m_workSpace.BusyState() & 8) != 0;
  if (busy == m_lastBusy)
    return;
  m_lastBusy = busy;
  mainView->UpdateHover(!busy, false);
  applyBusyState(!busy);
}

void PluginUI::applyBusyState(bool enabled)
{
  serviceTopPanel->setEnabled(enabled);
  if (m_toolPalette)
    m_toolPalette->setEnabled(enabled && m_workSpace.Filter() == m_filter);
  if (QWidget* content = m_parametersPanel->widget())
    content->setEnabled(enabled);
  for (DockPanel* panel : m_filterPanels)
    if (QWidget* content = panel->widget())
      content->setEnabled(enabled);
  m_actionSet->lockActions(enabled ? 0 : 1);
}

void PluginUI::menuWorksTriggered(QAction* action)
{
  m_works->menuWorksTriggered(action);
}

// The options dialog writes what the user chose; the window follows the
// panel lock, and a new style or scale recolours it.
void PluginUI::showOption()
{
  Orbel::SettingsGroupRW settings = rootSettings();
  const bool locked = settings.valueAs<bool>(QStringLiteral("Topbar/LockPanel"), true);
  const QString style = settings.valueAs<QString>(QStringLiteral("Style"), QStringLiteral("Unknown"));
  const double scale = settings.valueAs<double>(QStringLiteral("UIScale"), 0.0);
  OptionsUI dialog(this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const bool nowLocked = settings.valueAs<bool>(QStringLiteral("Topbar/LockPanel"), true);
  if (nowLocked != locked)
    topRollup->setRollupEnabled(!nowLocked);
  if (settings.valueAs<QString>(QStringLiteral("Style"), QStringLiteral("Unknown")) != style ||
      settings.valueAs<double>(QStringLiteral("UIScale"), 0.0) != scale)
    OnStyleChanged();
}

void PluginUI::zoomIn()
{
  mainView->SetImageZoom(Orbel::ZoomSteps::next(mainView->Zoom()), true);
  mainView->StartViewCheck(false);
}

void PluginUI::zoomOut()
{
  mainView->SetImageZoom(Orbel::ZoomSteps::previous(mainView->Zoom()), true);
  mainView->StartViewCheck(false);
}

// The news list hangs from the window's right edge below the top bar. A
// press that took the focus from the open list is closing it: nothing then.
void PluginUI::onNotificationsPressed()
{
  if (!m_newsPopup->isCloseTimerIdle())
    return;
  const int y = serviceTopPanel->frameGeometry().bottom();
  const QRect r = contentsRect();
  const int w = std::min(r.width(), int(300 * interfaceScale()));
  m_newsPopup->setGeometry(QRect(0, 0, w, r.height() - y));
  m_newsPopup->showAt(mapToGlobal(QPoint(r.width() - w, y)));
}
