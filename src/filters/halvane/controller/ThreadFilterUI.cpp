#include "filters/halvane/controller/ThreadFilterUI.h"

#include "dataview/ImageWindow.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/EvalProgressBar.h"
#include "document/snapshot/Layer.h"
#include "document/snapshot/LayerHelpers.h"
#include "document/workspace/WorkSpace.h"
#include "worker/OrbelApplication.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimerEvent>
#include <QWidget>

namespace Orbel::Document::Filters {

namespace {

constexpr int kDeferredMs = 200;
// Alpha, mask, selection and extra channels.
constexpr quint32 kExtraChannels = 0x1e000;
constexpr quint32 kAllDataLocked = 0x10;

QString reason(const char* text)
{
  return QCoreApplication::translate("DocumentFilters", text);
}

// Hides a panel nobody has adopted and lets the event loop delete it.
void disposeOrphan(QWidget* widget)
{
  if (widget && !widget->parentWidget()) {
    widget->hide();
    widget->deleteLater();
  }
}

} // namespace

ThreadFilterUI::ThreadFilterUI(int requiredLayerKind_) : requiredLayerKind(requiredLayerKind_)
{
  if (OrbelApplication* app = OrbelApplication::instance())
    connect(app, &OrbelApplication::languageChanged, this, &ThreadFilterUI::Retranslate);
}

ThreadFilterUI::~ThreadFilterUI()
{
  if (deferredTimerId != -1)
    killTimer(deferredTimerId);
  deferredTimerId = -1;
  disposeOrphan(mainPanel);
  disposeOrphan(toolPalette);
  mainPanel = nullptr;
  toolPalette = nullptr;
  // The view would have owned the bar; without a detach nobody else will.
  delete progressBar.data();
  // Normally stopped by the detach already. Stopping here, before the bases
  // go, keeps a late report from reaching a half-destroyed filter.
  StopThread();
}

QString ThreadFilterUI::WhyNotApplicable(WorkSpace* ws) const
{
  QString why = WorkSpaceFilter::WhyNotApplicable(ws);
  if (!why.isEmpty())
    return why;

  const QList<int>& ids = ws->View().selection.selectedIds;
  if (ids.size() != 1 || ids.front() == 0)
    return reason(ids.isEmpty() ? "No layer selected" : "More than one layer selected");
  const int id = ids.front();
  const DocumentData* document = ws->Document().get();

  if (requiredLayerKind != kAnyLayerKind) {
    const Layer* layer = document ? document->FindLayer(id).get() : nullptr;
    const int kind = layer ? layer->KindId() : -1;
    if (kind != requiredLayerKind) {
      // A single extra channel is pixels whatever the layer holds.
      const quint32 working = quint32(ws->SceneGraphState());
      const bool singleExtra = __builtin_popcount(working) == 1 && (working & kExtraChannels) != 0;
      if (!singleExtra)
        return reason("Layer data has non-raster type");
    }
  }
  if (!document || !Helpers::TotalVisible(*document, id))
    return reason("Layer inaccessible");
  if (Helpers::TotalLocks(*document, id) & kAllDataLocked)
    return reason("All layer data locked");
  return QString();
}

void ThreadFilterUI::OnConnectWorkSpace()
{
  // Disabled until the derived filter has a job for it.
  StartThread(this, "1SignalFromWorkThread( int, const void* )", false, QThread::LowPriority);
}

void ThreadFilterUI::OnDisconnectWorkSpace()
{
  StopThread();
}

void ThreadFilterUI::OnAttachView()
{
  if (progressBar)
    progressBar->deleteLater();
  // The window shows the bar over its view when a calculation reports.
  progressBar = new EvalProgressBar(&progress, nullptr);
  connect(progressBar.data(), &EvalProgressBar::Canceled, this, &ThreadFilterUI::CancelEval);
}

void ThreadFilterUI::OnDetachView()
{
  if (DataView::ImageWindow* view = GetView())
    view->ShowProgress(nullptr, 1000);
  if (progressBar)
    progressBar->deleteLater();
  progressBar = nullptr;
}

EvalProgressBar* ThreadFilterUI::ProgressBar() const
{
  return progressBar;
}

void ThreadFilterUI::StartDeferredTimer()
{
  if (deferredTimerId == -1)
    deferredTimerId = startTimer(kDeferredMs, Qt::CoarseTimer);
}

void ThreadFilterUI::OnDeferredTimer() {}

void ThreadFilterUI::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != deferredTimerId || deferredTimerId == -1)
    return;
  killTimer(deferredTimerId);
  deferredTimerId = -1;
  OnDeferredTimer();
}

void ThreadFilterUI::Retranslate()
{
  if (progressBar)
    progressBar->retranslateUi();
}

void ThreadFilterUI::SetEnabled(bool enable)
{
  if (IsEnabled() == enable)
    return;
  if (!enable && deferredTimerId != -1 && QThread::currentThread() == QObject::thread()) {
    killTimer(deferredTimerId);
    deferredTimerId = -1;
  }
  // The running calculation polls the flag between its steps.
  progress.cancelled.exchange(!enable);
  WorkJobContext::SetEnabled(enable);
}

void ThreadFilterUI::CancelEval()
{
  SetEnabled(false);
}

void ThreadFilterUI::SignalFromWorkThread(int, const void*) {}

} // namespace Orbel::Document::Filters
