#pragma once
// The base of the document filters that compute on a work thread. It is a
// work-space filter and a work-job context at once: connecting to a work
// space starts the context's thread (disabled, at low priority), leaving it
// stops the thread, and while a view is attached the filter keeps a progress
// bar whose Cancel button cancels the running calculation.
//
// Cancelling is disabling: the progress record's cancel flag is raised for
// the running calculation to see, and the GUI thread waits (processing its
// events) until the thread is idle. The filter stays disabled until the
// derived filter enables it again.
//
// The derived filter supplies the job queue (PutJob, FetchJobs, RunJobs) and
// handles the thread's reports in SignalFromWorkThread, which runs on the GUI
// thread while the work thread waits for it. GUI thread only otherwise.

#include "document/jobs/WorkJobContext.h"
#include "document/workspace/WorkSpaceFilter.h"

#include <QPointer>
#include <QString>

class QTimerEvent;
class QWidget;

namespace Orbel::Document {
class EvalProgressBar;
}

namespace Orbel::Document::Filters {

class ThreadFilterUI : public WorkSpaceFilter, public WorkJobContext
{
  Q_OBJECT

public:
  // Layer kinds as Layer::KindId gives them; kAnyLayerKind accepts them all.
  static constexpr int kAnyLayerKind = 8;

  explicit ThreadFilterUI(int requiredLayerKind);
  ~ThreadFilterUI() override;

  // Beyond the work space's own reasons: exactly one layer is selected, of
  // the required kind (any kind while a single extra channel is worked on),
  // visible through its groups and not wholly locked.
  QString WhyNotApplicable(WorkSpace* ws) const override;
  void OnConnectWorkSpace() override;
  void OnDisconnectWorkSpace() override;
  void OnAttachView() override;
  void OnDetachView() override;

  // Calls within 200 ms of the first collapse into one OnDeferredTimer.
  virtual void StartDeferredTimer();
  virtual void OnDeferredTimer();

  // Raises (disabling) or lowers (enabling) the cancel flag, then enables or
  // disables the work thread; disabling returns once the thread is idle.
  void SetEnabled(bool enable) override;

  int RequiredLayerKind() const { return requiredLayerKind; }
  // Exists exactly while a view is attached.
  EvalProgressBar* ProgressBar() const;
  bool IsDeferredTimerPending() const { return deferredTimerId != -1; }

public slots:
  virtual void CancelEval();

protected slots:
  virtual void Retranslate();
  // A report of the work thread, on the GUI thread; the thread waits until
  // it returns, so data stays valid for the call.
  virtual void SignalFromWorkThread(int code, const void* data);

protected:
  void timerEvent(QTimerEvent* event) override;

  const int requiredLayerKind;
  // Set by the derived filter when it builds its panels and binds its
  // tools; a parentless one is disposed of with the filter.
  QPointer<QWidget> mainPanel;
  QPointer<QWidget> toolPalette;
  QPointer<EvalProgressBar> progressBar;
  int deferredTimerId = -1;
};

} // namespace Orbel::Document::Filters
