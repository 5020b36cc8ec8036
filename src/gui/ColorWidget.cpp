#include "gui/ColorWidget.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/DefaultColorDialog.h"
#include "gui/ScreenColor.h"
#include "style/StyleElements.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

ColorWidget::DialogFunction& ColorWidget::dialogFunction()
{
  static DialogFunction function = &ColorWidget::runDefaultDialog;
  return function;
}

void ColorWidget::runDefaultDialog(const ColorExchange& color, QWidget* parent, const QString& title)
{
  DefaultColorDialog dialog(color.toQColor({}), parent, title);
  dialog.exec();
}

ColorWidget::ColorWidget(QWidget* parent) : QWidget(parent), m_color(QColor(Qt::transparent))
{
  setAttribute(Qt::WA_MouseTracking);
  setAcceptDrops(true);
}

void ColorWidget::setFrameStyle(const SwatchFrame& frame)
{
  m_frame = frame;
  if (m_frame.color.alpha() == 0)
    m_frame.width = 0;
  update();
}

void ColorWidget::clear()
{
  if (isEmpty())
    return;
  m_displayColor.setAlpha(0);
  update();
  emit colorDropped();
  if (m_id >= 0)
    emit changed(m_id);
}

bool ColorWidget::GetColor(int, int, ColorExchange& color)
{
  color = m_color;
  return true;
}

QColor ColorWidget::shownColor(const ColorExchange& c) const
{
  const QRgb rgb = c.toQColor({}).rgb();
  const CMM::cProcessing::ptr_t conversion = screenColorConversion(this);
  return QColor(conversion ? convertForScreen(*conversion, rgb) : rgb);
}

void ColorWidget::setColor(ColorExchange c)
{
  if (!c.isEqual(m_color, true) || isEmpty()) {
    m_color = c;
    m_displayColor = shownColor(m_color);
    emit colorChanged(m_color);
    if (m_id >= 0)
      emit changed(m_id);
  }
  update();
}

void ColorWidget::onColorSelected(ColorExchange c)
{
  static const ColorExchange transparent{QColor(Qt::transparent)};
  if (c.isEqual(transparent, false))
    return;
  m_color = c;
  m_displayColor = shownColor(m_color);
  update();
  emit colorSelected(m_color);
  emit colorChanged(m_color);
  if (m_id >= 0)
    emit changed(m_id);
}

void ColorWidget::callColorDlg()
{
  dialogFunction()(m_color, this, QCoreApplication::translate("ColorDialog", "Select Color"));
}

void ColorWidget::openDialogLater()
{
  // Never from inside a mouse handler: the dialog runs its own event loop.
  QTimer::singleShot(0, this, &ColorWidget::callColorDlg);
}

bool ColorWidget::event(QEvent* event)
{
  if (event->type() == QEvent::ContextMenu && m_clearable && !ownDisabled()) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
  if (!ownDisabled() && event->button() == Qt::LeftButton && m_clickMode != 0 && !isEmpty())
    emit colorSelected(m_color);
  QWidget::mousePressEvent(event);
}

void ColorWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (!ownDisabled()) {
    if (event->button() == Qt::RightButton) {
      if (m_clearable && rect().contains(event->pos()) && !isEmpty())
        clear();
    } else if (event->button() == Qt::LeftButton && m_clickMode == 0) {
      openDialogLater();
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void ColorWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (!ownDisabled() && event->button() == Qt::LeftButton && m_clickMode == 1) {
    openDialogLater();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void ColorWidget::enterEvent(QEvent* event)
{
  if (!ownDisabled())
    emit colorHoverEnter(m_color);
  QWidget::enterEvent(event);
}

void ColorWidget::leaveEvent(QEvent* event)
{
  if (!ownDisabled())
    emit colorHoverLeave();
  QWidget::leaveEvent(event);
}

void ColorWidget::dragEnterEvent(QDragEnterEvent* event)
{
  if (!ownDisabled() && event->mimeData() && event->mimeData()->hasFormat(QLatin1String(kMimeType)))
    event->accept();
  else
    event->ignore();
}

void ColorWidget::dropEvent(QDropEvent* event)
{
  if (ownDisabled())
    return;
  // The colour travels as the object itself, within this process.
  if (const ColorExchange* carried = DataStorage::DragAndDropColorExchange::cast(event->mimeData())) {
    setColor(*carried);
    event->acceptProposedAction();
  }
}

void ColorWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  Style::ColorSwatchStyleOption option;
  option.initFrom(this);
  option.color = m_displayColor;
  option.enabled = !ownDisabled();
  option.frameColor = m_frame.color;
  option.frameWidth = m_frame.width;
  option.radius = m_frame.radius;
  option.raised = m_frame.bevel;
  option.innerLine = m_frame.gap;
  style()->drawControl(QStyle::ControlElement(Style::CE_ColorSwatch), &option, &painter, this);
}

} // namespace Orbel::GUI
