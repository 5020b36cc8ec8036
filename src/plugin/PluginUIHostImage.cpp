// The plug-in window's host image: loading it into the work space, the
// filter's reads and writes of host pixels, and applying the result back to
// the host when the window closes.

#include "plugin/PluginUI.h"

#include "RPC/GlueImage.h"
#include "dataview/ImageWindow.h"
#include "document/workspace/NewDocumentSnapshots.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/RoundedShadowdedDialog.h"
#include "planeconv/PlaneImage.h"
#include "plugin/BandFetch.h"
#include "plugin/HostImage.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

namespace {

// An Apply runs at most once at a time (a queued shortcut may arrive while
// one waits for the work thread).
bool g_applying = false;

void showError(QWidget* parent, const QString& text)
{
  Orbel::Plugin::showHostError(parent, text);
}

} // namespace

void PluginUI::loadHostImage(Orbel::Plugin::BandFetch& bands)
{
  Orbel::DataStorage::PixelPlane::ptr_t plane = Orbel::make_ptr<Orbel::DataStorage::PixelPlane>();
  if (!bands.take(*plane)) {
    showError(this, tr("Error loading image data from host application"));
    *m_result = userCanceledErr;
    qWarning("PU.10a");
    throw "getFromHost";
  }
  m_hostImage = *plane;
  QImage thumbnail;
  Orbel::DataStorage::MakeThumbnail(*plane, 64, thumbnail);
  Orbel::Document::snapshots_t snapshots;
  Orbel::Document::Layer* layer = Orbel::Document::NewDocumentSnapshots(snapshots, 1, plane, thumbnail, -1);
  if (layer && (Orbel::Glue::hostOutputWithoutTransparency() || !Orbel::Glue::hostHasTransparency()))
    layer->SetLocks(4);
  m_workSpace.Open(snapshots, QFileInfo(Orbel::Glue::hostDocumentTitle()).fileName(), true);
}

bool PluginUI::getFromHost(Orbel::DataStorage::PixelPlane& plane, const Orbel::Detail::RectT<int>& rect,
                           bool withTransparency)
{
  return Orbel::Plugin::getFromHost(plane, rect, withTransparency);
}

bool PluginUI::putImageToHost(const Orbel::DataStorage::PixelPlane& plane, const Orbel::Detail::RectT<int>& rect)
{
  return Orbel::Plugin::putImageToHost(plane, rect);
}

void PluginUI::waitForWorkThread(bool cancelFirst)
{
  if (!m_workSpace.Document() || !m_filter->IsBusy())
    return;
  if (cancelFirst)
    m_filter->CancelIfBusy();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  while (m_filter->IsBusy()) {
    QThread::msleep(50);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  QApplication::restoreOverrideCursor();
}

void PluginUI::saveChanges()
{
  qWarning("PUI.K0");
  if (g_applying)
    return;
  g_applying = true;
  waitForWorkThread(false);
  if (!m_filter->GetViewOption(3).toBool()) {
    g_applying = false;
    return;
  }
  qWarning("PUI.K1");
  const Orbel::DataStorage::DataChannel untouched = m_filter->UntouchedPixels();
  if (Orbel::Plugin::writeResultToHost(m_workSpace.GetResultImage(2), {&m_hostImage, &untouched})) {
    qWarning("PUI.K3");
    *m_result = noErr;
    close();
  } else {
    qWarning("PUI.K2");
    showError(this, tr("Error saving image data back to host application"));
    *m_result = userCanceledErr;
  }
  g_applying = false;
}

bool PluginUI::confirmClose()
{
  if (!m_filter->GetViewOption(3).toBool() || m_filter->GetViewOption(4).toBool())
    return true;
  switch (Orbel::GUI::showQuitDialog(this, QString())) {
  case QMessageBox::Save:
    saveChanges();
    return *m_result == noErr;
  case QMessageBox::Cancel:
    return false;
  default:
    return true;
  }
}
