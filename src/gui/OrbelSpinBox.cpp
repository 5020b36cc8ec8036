#include "gui/OrbelSpinBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QTimerEvent>

namespace {

// The spin box's own style option is built by a protected member; this
// names it through a derived class so the hit test sees exactly what the box draws.
struct SpinBoxOptionAccess : QAbstractSpinBox
{
  using QAbstractSpinBox::initStyleOption;
};

QStyle::SubControl hitSubControl(QAbstractSpinBox* box, const QPoint& pos)
{
  QStyleOptionSpinBox option;
  (box->*&SpinBoxOptionAccess::initStyleOption)(&option);
  option.subControls = QStyle::SC_All;
  return box->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, pos, box);
}

} // namespace

template <class Box, class T>
tOrbelSpinBox<Box, T>::tOrbelSpinBox(QWidget* parent)
    : QWidget(parent), box(new Box(this))
{
  setSizePolicy(box->sizePolicy());
  setFocusPolicy(Qt::WheelFocus);
  setFocusProxy(box);
  connect(box.data(), qOverload<T>(&Box::valueChanged), this, &tOrbelSpinBox::onBoxValueChanged);
  connect(box.data(), &Box::editingFinished, this, &tOrbelSpinBox::onBoxEditingFinished);
  box->installEventFilter(this);
}

template <class Box, class T>
tOrbelSpinBox<Box, T>::~tOrbelSpinBox()
{
  stopTimer();
  // The QWidget destructor takes the focus away (the box then reports the end
  // of editing) and deletes the inner box: neither may reach this half-destroyed wrapper.
  if (box) {
    box->removeEventFilter(this);
    disconnect(box.data(), nullptr, this, nullptr);
  }
  box.clear();
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::setValue(T v)
{
  lastFinalized = v;
  lastEmitted = v;
  if (box)
    box->setValue(v);
}

template <class Box, class T>
QSize tOrbelSpinBox<Box, T>::sizeHint() const
{
  return box ? box->sizeHint() : QWidget::sizeHint();
}

template <class Box, class T>
QSize tOrbelSpinBox<Box, T>::minimumSizeHint() const
{
  return box ? box->minimumSizeHint() : QWidget::minimumSizeHint();
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (box)
    box->setGeometry(0, 0, width(), height());
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::stopTimer()
{
  if (timerId != 0) {
    killTimer(timerId);
    timerId = 0;
  }
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::onBoxValueChanged(T v)
{
  // Exact comparison on purpose: NaN never equals what was sent, so it goes out.
  if (signalsBlocked() || v == lastEmitted)
    return;
  if (!keyboardTracking || !boxHasFocus) {
    stopTimer();
    valueChanged(v);
    return;
  }
  // Typing: wait until the box has been quiet for eight ticks.
  tickCount = 0;
  if (timerId == 0)
    timerId = startTimer(32, Qt::CoarseTimer);
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::timerEvent(QTimerEvent* event)
{
  if (timerId == 0 || event->timerId() != timerId) {
    QWidget::timerEvent(event);
    return;
  }
  if (tickCount++ < 7)
    return;
  tickCount = 0;
  stopTimer();
  if (!box)
    return;
  const T v = box->value();
  if (v != lastEmitted) {
    lastEmitted = v;
    valueChanged(v);
  }
}

template <class Box, class T>
void tOrbelSpinBox<Box, T>::onBoxEditingFinished()
{
  if (!box)
    return;
  const T v = box->value();
  if (v == lastFinalized)
    return;
  if (timerId != 0) {
    stopTimer();
    if (v != lastEmitted) {
      lastEmitted = v;
      valueChanged(v);
    }
  }
  lastFinalized = v;
  finalizedValue(v);
}

template <class Box, class T>
bool tOrbelSpinBox<Box, T>::eventFilter(QObject* watched, QEvent* event)
{
  // The inner box still sends events while it is destroyed, when it is no
  // longer a Box: the guarded pointer may not be asked for one then.
  Box* const watchedBox = qobject_cast<Box*>(watched);
  if (!watchedBox || !box || watchedBox != box.data())
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::FocusOut:
    boxHasFocus = false;
    break;
  case QEvent::FocusIn:
    // The click that brings focus also places the cursor: select after it.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
      QTimer::singleShot(0, box.data(), &Box::selectAll);
    boxHasFocus = true;
    break;
  case QEvent::MouseButtonPress:
    if (popupMode) {
      const QPoint pos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
      if (hitSubControl(box.data(), pos) == QStyle::SC_SpinBoxDown) {
        showPopup();
        return true;
      }
    }
    break;
  case QEvent::MouseButtonDblClick:
    if (popupMode)
      return true;
    break;
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}

template class tOrbelSpinBox<QSpinBox, int>;
template class tOrbelSpinBox<QDoubleSpinBox, double>;

// ---------------------------------------------------------------------------

OrbelSpinBox::OrbelSpinBox(QWidget* parent) : tOrbelSpinBox<QSpinBox, int>(parent) {}

void OrbelSpinBox::setValue(int v)
{
  tOrbelSpinBox::setValue(v);
}

QString OrbelSpinBox::suffix() const { return box ? box->suffix() : QString(); }
void OrbelSpinBox::setSuffix(const QString& text) { if (box) box->setSuffix(text); }
QString OrbelSpinBox::prefix() const { return box ? box->prefix() : QString(); }
void OrbelSpinBox::setPrefix(const QString& text) { if (box) box->setPrefix(text); }
QString OrbelSpinBox::cleanText() const { return box ? box->cleanText() : QString(); }
int OrbelSpinBox::minimum() const { return box ? box->minimum() : 0; }
void OrbelSpinBox::setMinimum(int v) { if (box) box->setMinimum(v); }
int OrbelSpinBox::maximum() const { return box ? box->maximum() : 0; }
void OrbelSpinBox::setMaximum(int v) { if (box) box->setMaximum(v); }
int OrbelSpinBox::singleStep() const { return box ? box->singleStep() : 0; }
void OrbelSpinBox::setSingleStep(int v) { if (box) box->setSingleStep(v); }
int OrbelSpinBox::value() const { return box ? box->value() : 0; }
int OrbelSpinBox::displayIntegerBase() const { return box ? box->displayIntegerBase() : 10; }
void OrbelSpinBox::setDisplayIntegerBase(int base) { if (box) box->setDisplayIntegerBase(base); }
QAbstractSpinBox::ButtonSymbols OrbelSpinBox::buttonSymbols() const
{
  return box ? box->buttonSymbols() : QAbstractSpinBox::UpDownArrows;
}
void OrbelSpinBox::setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols) { if (box) box->setButtonSymbols(symbols); }
Qt::Alignment OrbelSpinBox::alignment() const { return box ? box->alignment() : Qt::Alignment(); }
void OrbelSpinBox::setAlignment(Qt::Alignment flags) { if (box) box->setAlignment(flags); }

// ---------------------------------------------------------------------------

OrbelSpinBoxDbl::OrbelSpinBoxDbl(QWidget* parent) : tOrbelSpinBox<QDoubleSpinBox, double>(parent) {}

void OrbelSpinBoxDbl::setValue(double v)
{
  tOrbelSpinBox::setValue(v);
}

QString OrbelSpinBoxDbl::prefix() const { return box ? box->prefix() : QString(); }
void OrbelSpinBoxDbl::setPrefix(const QString& text) { if (box) box->setPrefix(text); }
QString OrbelSpinBoxDbl::suffix() const { return box ? box->suffix() : QString(); }
void OrbelSpinBoxDbl::setSuffix(const QString& text) { if (box) box->setSuffix(text); }
QString OrbelSpinBoxDbl::cleanText() const { return box ? box->cleanText() : QString(); }
int OrbelSpinBoxDbl::decimals() const { return box ? box->decimals() : 0; }
void OrbelSpinBoxDbl::setDecimals(int n) { if (box) box->setDecimals(n); }
double OrbelSpinBoxDbl::minimum() const { return box ? box->minimum() : 0.0; }
void OrbelSpinBoxDbl::setMinimum(double v) { if (box) box->setMinimum(v); }
double OrbelSpinBoxDbl::maximum() const { return box ? box->maximum() : 0.0; }
void OrbelSpinBoxDbl::setMaximum(double v) { if (box) box->setMaximum(v); }
double OrbelSpinBoxDbl::singleStep() const { return box ? box->singleStep() : 0.0; }
void OrbelSpinBoxDbl::setSingleStep(double v) { if (box) box->setSingleStep(v); }
double OrbelSpinBoxDbl::value() const { return box ? box->value() : 0.0; }
QAbstractSpinBox::ButtonSymbols OrbelSpinBoxDbl::buttonSymbols() const
{
  return box ? box->buttonSymbols() : QAbstractSpinBox::UpDownArrows;
}
void OrbelSpinBoxDbl::setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols) { if (box) box->setButtonSymbols(symbols); }
