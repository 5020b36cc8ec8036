// halvane-wait-probe: the worker with a watcher that times the three waits a
// user feels, through the real window, and writes them to the file
// HALVANE_PROBE_REPORT names (one "name<TAB>milliseconds" line each):
//   start   the Start selector's arrival to the view painted after the first
//           committed render;
//   change  a release of the master brightness (its box's end of editing, as
//           Enter gives it) to the view painted after the committed render,
//           HALVANE_PROBE_CHANGES times (default 5), each one a line;
//   firstchange  the first of them again: the first change after Start
//           writes into the layer's tiles for the first time. It comes
//           HALVANE_PROBE_LOOK_MS (default 500) after the first view, as a
//           user's would, not the moment it is painted;
//   drag    a drag of the light's centre across the view with the mouse,
//           from the button's release to the view painted after the
//           committed render, HALVANE_PROBE_DRAGS times (default 3);
//   apply   the Apply button to the last band sent to the host.
// With HALVANE_PROBE_STAGES naming a file, every message of the Start
// selector up to Apply, the first shows and paints of the image and
// navigator views and each change's start and end go there with their time
// since Start ("ms<TAB>text"; the first line gives Start on the monotonic
// clock in seconds, as perf's -k mono stamps samples): where the waits go.
// The window closes itself after Apply, as it does for a user. It needs a
// display (the window is neither shown nor run without one): run it under
// Xvfb, through halvane-host --worker.
//
//   halvane-wait-probe --make-image FILE WIDTH HEIGHT
// writes the simulator's raw file of an 8-bit RGB image with detail at every
// scale (gradients, rings and per-pixel noise, the same bytes every time), so
// that the runs need no image file of outside origin.

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/OrbelParam.h"
#include "plugin/EntryPoint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point from, Clock::time_point to)
{
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the message handler sees, from any thread.
struct Marks
{
  std::mutex lock;
  std::vector<Clock::time_point> commits; // renders committed ("TransactionCommit( eTaskRun )")
  bool bandsSent = false;                 // the write-back returned with success
  Clock::time_point bandsSentAt;
  bool logStages = false;                 // until Apply
  QByteArray stages;
};

Marks& marks()
{
  static Marks m;
  return m;
}

QtMessageHandler g_previous = nullptr;
Clock::time_point g_startAt;
bool g_started = false; // Start has come (its application is the timed one)

void noteStage(const QString& text)
{
  std::lock_guard<std::mutex> hold(marks().lock);
  if (marks().logStages)
    marks().stages += QStringLiteral("%1\t%2\n").arg(ms(g_startAt, Clock::now()), 0, 'f', 1).arg(text).toUtf8();
}

void noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (g_started)
    noteStage(text);
  if (type == QtWarningMsg) {
    if (text.startsWith(QLatin1String("TransactionCommit( eTaskRun )"))) {
      std::lock_guard<std::mutex> hold(marks().lock);
      marks().commits.push_back(Clock::now());
    } else if (text == QLatin1String("PUI.K3")) {
      std::lock_guard<std::mutex> hold(marks().lock);
      marks().bandsSent = true;
      marks().bandsSentAt = Clock::now();
    }
  }
  if (g_previous)
    g_previous(type, context, text);
}

void timedEntry(std::int16_t selector, FilterRecord* record, std::intptr_t* data, std::int16_t* result)
{
  if (selector == filterSelectorStart) {
    g_startAt = Clock::now();
    g_started = true;
    std::lock_guard<std::mutex> hold(marks().lock);
    marks().logStages = qEnvironmentVariableIsSet("HALVANE_PROBE_STAGES");
    marks().stages = QByteArray("monotonic\t") +
                     QByteArray::number(std::chrono::duration<double>(g_startAt.time_since_epoch()).count(), 'f', 6) +
                     "\n";
  }
  slave_ENTRYPOINT(selector, record, data, result);
}

// The first render committed after t, if one was.
bool commitAfter(Clock::time_point t, Clock::time_point* at)
{
  std::lock_guard<std::mutex> hold(marks().lock);
  for (const Clock::time_point c : marks().commits)
    if (c >= t) {
      *at = c;
      return true;
    }
  return false;
}

QWidget* namedWidget(const char* name)
{
  for (QWidget* w : QApplication::allWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible())
      return w;
  return nullptr;
}

// Paints of the image view: when each began, and when the event loop was
// back after it (the paint then is on the screen).
class PaintWatch : public QObject
{
public:
  struct Paint
  {
    Clock::time_point began, ended;
  };
  std::vector<Paint> paints;
  QPointer<QWidget> view;

  bool eventFilter(QObject* object, QEvent* event) override
  {
    const bool gpuView = object->objectName() == QLatin1String("ImageWindowGPU") ||
                         object->objectName() == QLatin1String("NavigatorGPU");
    if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) && gpuView) {
      const QString what = object->objectName() + (event->type() == QEvent::Show ? " show" : " paint");
      if (!seen_.contains(what)) {
        seen_ << what;
        noteStage(what);
        // Its handler has run when the loop is back.
        QTimer::singleShot(0, this, [what] { noteStage(what + " done"); });
      }
    }
    if (event->type() == QEvent::Paint && view) {
      auto* widget = qobject_cast<QWidget*>(object);
      if (widget && (widget == view || view->isAncestorOf(widget))) {
        const Clock::time_point began = Clock::now();
        QTimer::singleShot(0, this, [this, began] { paints.push_back({began, Clock::now()}); });
      }
    }
    // Each of the views' paints up to the first view, timed by running its
    // handler from here.
    if (event->type() == QEvent::Paint && gpuView && !inPaint_ && timedPaints_ < kTimedPaints) {
      ++timedPaints_;
      inPaint_ = true;
      const Clock::time_point began = Clock::now();
      object->event(event);
      inPaint_ = false;
      noteStage(QStringLiteral("%1 paint handled in %2 ms")
                    .arg(object->objectName())
                    .arg(ms(began, Clock::now()), 0, 'f', 1));
      return true;
    }
    return false;
  }

  static constexpr int kTimedPaints = 40;
  int timedPaints_ = 0;
  bool inPaint_ = false;

  QStringList seen_;

  // The end of the first paint that began after t, if one did.
  bool paintedAfter(Clock::time_point t, Clock::time_point* at) const
  {
    for (const Paint& p : paints)
      if (p.began >= t) {
        *at = p.ended;
        return true;
      }
    return false;
  }
};

// The steps, driven by a timer that looks at conditions; every step has a
// bound, and a run past it reports "timeout".
class Watcher : public QObject
{
public:
  explicit Watcher(QObject* parent) : QObject(parent)
  {
    clock_.start();
    qApp->installEventFilter(&paints_);
    connect(&timer_, &QTimer::timeout, this, &Watcher::tick);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Watcher::lastLook);
    timer_.start(5);
  }

  // The window closes itself after the write-back, and its loop may end
  // before the timer looks again: the loop's end, or the application's, takes
  // the last look.
  ~Watcher() override { lastLook(); }

private:
  enum Step { FirstView, Look, Change, Drag, Apply, Done };

  void tick()
  {
    if (clock_.elapsed() > kGiveUpMs) {
      report_ += QStringLiteral("timeout\t%1\n").arg(int(step_));
      finish(true);
      return;
    }
    Clock::time_point committed, painted;
    switch (step_) {
    case FirstView:
      if (!paints_.view)
        paints_.view = namedWidget("mainView");
      if (!paints_.view || !commitAfter(g_startAt, &committed) || !paints_.paintedAfter(committed, &painted))
        return;
      report_ += QStringLiteral("start\t%1\n").arg(ms(g_startAt, painted), 0, 'f', 1);
      // A user looks at the first view before changing anything; the
      // window readies what it defers to idle threads meanwhile.
      step_ = Look;
      lookUntil_ = Clock::now() + std::chrono::milliseconds(countOf("HALVANE_PROBE_LOOK_MS", 500));
      return;
    case Look:
      if (Clock::now() < lookUntil_)
        return;
      step_ = Change;
      nextChange();
      return;
    case Change:
      if (!commitAfter(changeAt_, &committed) || !paints_.paintedAfter(committed, &painted))
        return;
      report_ += QStringLiteral("change\t%1\n").arg(ms(changeAt_, painted), 0, 'f', 1);
      if (changes_ == 0)
        report_ += QStringLiteral("firstchange\t%1\n").arg(ms(changeAt_, painted), 0, 'f', 1);
      noteStage(QStringLiteral("change %1 painted").arg(changes_ + 1));
      if (++changes_ < countOf("HALVANE_PROBE_CHANGES", 5))
        nextChange();
      else if (countOf("HALVANE_PROBE_DRAGS", 3) > 0)
        nextDrag();
      else
        apply();
      return;
    case Drag:
      if (!commitAfter(changeAt_, &committed) || !paints_.paintedAfter(committed, &painted))
        return;
      report_ += QStringLiteral("drag\t%1\n").arg(ms(changeAt_, painted), 0, 'f', 1);
      noteStage(QStringLiteral("drag %1 painted").arg(drags_ + 1));
      if (++drags_ < countOf("HALVANE_PROBE_DRAGS", 3))
        nextDrag();
      else
        apply();
      return;
    case Apply: {
      std::lock_guard<std::mutex> hold(marks().lock);
      if (!marks().bandsSent)
        return;
      report_ += QStringLiteral("apply\t%1\n").arg(ms(applyAt_, marks().bandsSentAt), 0, 'f', 1);
    }
      finish(false);
      return;
    case Done:
      return;
    }
  }

  void lastLook()
  {
    if (step_ == Apply)
      tick();
    if (step_ != Done) {
      report_ += QStringLiteral("unfinished\t%1\n").arg(int(step_));
      finish(false);
    }
  }

  // A count from the environment; unset or not a number: the default.
  static int countOf(const char* name, int byDefault)
  {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n >= 0 ? n : byDefault;
  }

  // The shown widget of that name and class; without one the run ends with
  // `missing` in the report.
  template <class W>
  W* shownOrEnd(const char* name, const char* missing)
  {
    auto* w = qobject_cast<W*>(namedWidget(name));
    if (!w) {
      report_ += QLatin1String(missing) + QLatin1Char('\n');
      finish(true);
    }
    return w;
  }

  // The brightness moves between two values, so that every change renders.
  void nextChange()
  {
    auto* param = shownOrEnd<OrbelParam>("rootBright", "nobrightness");
    if (!param)
      return;
    QSpinBox* box = param->spinBox();
    const int target = box->value() == box->minimum() + 40 ? box->minimum() + 60 : box->minimum() + 40;
    noteStage(QStringLiteral("change %1").arg(changes_ + 1));
    changeAt_ = Clock::now();
    box->setValue(target);
    param->ParamBoxEndEditing();
  }

  // The light's centre dragged by the mouse through the view's widget, as a
  // user does: a press on the centre, moves in steps, a release. Left and
  // right in turn, so that every drag moves the light and renders.
  void nextDrag()
  {
    step_ = Drag;
    auto* window = shownOrEnd<Orbel::DataView::ImageWindow>("mainView", "noview");
    if (!window)
      return;
    auto* tool = dynamic_cast<Orbel::Document::Filters::ns_Halvane::LightLineTool*>(window->Tool());
    Orbel::GPU::FastViewport* viewport = tool ? tool->Viewport() : nullptr;
    QWidget* widget = viewport ? viewport->Widget() : nullptr;
    if (!widget) {
      report_ += QLatin1String("nolighttool\n");
      finish(true);
      return;
    }
    const QPoint centre(int(std::lround(tool->FrameTransform().m31)), int(std::lround(tool->FrameTransform().m32)));
    const int step = drags_ % 2 == 0 ? 8 : -8;
    noteStage(QStringLiteral("drag %1").arg(drags_ + 1));
    const auto send = [widget](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, centre, Qt::LeftButton);
    QPoint at = centre;
    for (int i = 0; i < 5; ++i) {
      at += QPoint(step, step / 2);
      send(QEvent::MouseMove, at, Qt::LeftButton);
    }
    changeAt_ = Clock::now();
    send(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  void apply()
  {
    auto* ok = shownOrEnd<QAbstractButton>("btnOK", "noapply");
    if (!ok)
      return;
    step_ = Apply;
    applyAt_ = Clock::now();
    // The click runs the whole write-back before it returns; the timer's
    // next look finds the mark.
    QTimer::singleShot(0, ok, &QAbstractButton::click);
  }

  static void writeStages()
  {
    std::lock_guard<std::mutex> hold(marks().lock);
    if (!marks().logStages)
      return;
    marks().logStages = false;
    QFile file(QString::fromLocal8Bit(qgetenv("HALVANE_PROBE_STAGES")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(marks().stages);
  }

  void finish(bool closeWindow)
  {
    writeStages();
    step_ = Done;
    timer_.stop();
    QFile file(QString::fromLocal8Bit(qgetenv("HALVANE_PROBE_REPORT")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      file.write(report_.toUtf8());
    if (closeWindow && qApp)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("PluginUI"))
          w->close();
  }

  static constexpr qint64 kGiveUpMs = 300000;
  QElapsedTimer clock_;
  QTimer timer_;
  PaintWatch paints_;
  QString report_;
  Step step_ = FirstView;
  int changes_ = 0;
  int drags_ = 0;
  Clock::time_point changeAt_;
  Clock::time_point lookUntil_;
  Clock::time_point applyAt_;
};

// Runs in every application object the worker makes; only Start's is timed.
void watch()
{
  if (!g_previous)
    g_previous = qInstallMessageHandler(&noteMessage);
  if (g_started)
    new Watcher(qApp);
}

// A deterministic image with detail at every scale.
int makeImage(const char* path, long width, long height)
{
  if (width <= 0 || height <= 0 || width > 30000 || height > 30000) {
    std::fprintf(stderr, "halvane-wait-probe: bad size\n");
    return 2;
  }
  std::FILE* out = std::fopen(path, "wb");
  if (!out) {
    std::perror(path);
    return 1;
  }
  unsigned char header[32] = {'H', 'A', 'L', 'V', 'R', 'A', 'W', '1'};
  const std::uint32_t fields[4] = {std::uint32_t(width), std::uint32_t(height), 3, 0};
  for (int f = 0; f < 4; ++f)
    for (int b = 0; b < 4; ++b)
      header[8 + 4 * f + b] = static_cast<unsigned char>(fields[f] >> (8 * b));
  bool ok = std::fwrite(header, 1, sizeof header, out) == sizeof header;
  std::vector<unsigned char> row(static_cast<std::size_t>(width));
  std::uint32_t seed = 12345;
  for (int c = 0; c < 3 && ok; ++c) {
    for (long y = 0; y < height && ok; ++y) {
      for (long x = 0; x < width; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const double u = double(x) / double(width), v = double(y) / double(height);
        const double rings = std::sin(std::hypot(u - 0.4, v - 0.55) * (60.0 + 20.0 * c));
        const double ramp = c == 0 ? u : c == 1 ? v : 1.0 - u * v;
        const double value = 110.0 * ramp + 60.0 * rings + 40.0 + double(seed >> 27) * 2.0;
        row[std::size_t(x)] = static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
      }
      ok = std::fwrite(row.data(), 1, row.size(), out) == row.size();
    }
  }
  ok = std::fclose(out) == 0 && ok;
  if (!ok)
    std::fprintf(stderr, "halvane-wait-probe: writing %s failed\n", path);
  return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc == 5 && std::strcmp(argv[1], "--make-image") == 0)
    return makeImage(argv[2], std::atol(argv[3]), std::atol(argv[4]));
  qAddPreRoutine(watch);
  Orbel::Glue::setFilterEntryPoint(&timedEntry);
  return GlueMain(argc, argv);
}
