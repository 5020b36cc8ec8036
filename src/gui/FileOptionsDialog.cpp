#include "gui/FileOptionsDialog.h"

#include "gui/RoundedShadowdedDialog.h"
#include "style/ExtendedPalette.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"
#include "worker/ProductInfo.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Orbel::GUI {

namespace {

constexpr int kTitleBits = FileOptionsDialog::TitleIcon | FileOptionsDialog::TitleText |
                           FileOptionsDialog::CloseButton | FileOptionsDialog::MaximizeButton;
constexpr int kTitleMargin = 27;

bool within(int v, int low, int high)
{
  return v >= low && v <= high;
}

int boundedLength(int length, int minimum, int maximum)
{
  return std::min(std::max(length, minimum), maximum);
}

} // namespace

FileOptionsDialog::FileOptionsDialog(QWidget* parent, int options)
  : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), normalSize(0, 0, -1, -1), m_options(options)
{
  setAutoFillBackground(false);
  setAttribute(Qt::WA_Hover);
  setAttribute(Qt::WA_TranslucentBackground);
  setContentsMargins(3, 3, 9, 9); // room for the shadow

  if (options & CloseButton) {
    closeButton = new QToolButton(this);
    closeButton->setFocusPolicy(Qt::NoFocus);
    setTitleButtonIcon(closeButton, "skin/top-icon-closew");
    connect(closeButton, &QToolButton::clicked, this, &FileOptionsDialog::closeWindow);
  }
  if (options & MaximizeButton) {
    maximizeButton = new QToolButton(this);
    maximizeButton->setFocusPolicy(Qt::NoFocus);
    setTitleButtonIcon(maximizeButton, "skin/top-icon-maxw");
    connect(maximizeButton, &QToolButton::clicked, this, &FileOptionsDialog::maximizeWindow);
  }
  if (options & TitleIcon) {
    // Sizes in rising order; the first one missing ends the set.
    for (int side : {16, 24, 32, 48, 64, 96, 128, 256}) {
      const QString path = QStringLiteral(":/appicon/Resources/%1_%2x%2.png").arg(productName()).arg(side);
      if (!QFile::exists(path))
        break;
      windowIcon.addFile(path, QSize(side, side), QIcon::Normal, QIcon::Off);
    }
    if (!windowIcon.isNull())
      setWindowIcon(windowIcon);
  }
}

void FileOptionsDialog::adjustTitleMargin(QLayout* layout, int options)
{
  if (!layout || !(options & (kTitleBits | TitleRoom)))
    return;
  QMargins margins = layout->contentsMargins();
  margins.setTop(margins.top() + kTitleMargin);
  layout->setContentsMargins(margins);
}

void FileOptionsDialog::setTitleButtonIcon(QToolButton* button, const char* name)
{
  Style::setButtonIcon(button, QString::fromLatin1(name), QStringLiteral("None"), QSize(16, 16));
}

// A dialog's native window is made where the dialog stands and only then
// centred over its parent. Under a reparenting window manager that move is
// a request the manager answers after it has framed the window, and Qt can
// keep the frame's first position: the combo boxes' pop-ups then open that
// far from their boxes. Centred first, the window is made in its place and
// nothing moves it afterwards.
void FileOptionsDialog::setVisible(bool visible)
{
  if (visible && !testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Moved)) {
    ensurePolished();
    if (layout())
      layout()->activate();
    adjustPosition(parentWidget());
  }
  QDialog::setVisible(visible);
}

void FileOptionsDialog::closeWindow()
{
  close();
}

void FileOptionsDialog::maximizeWindow()
{
  if (!maximized) {
    maximized = true;
    normalSize = QRect(QPoint(0, 0), size());
    normalPos = pos();
    // The shadow margins fall outside the available area.
    if (QScreen* screen = QGuiApplication::primaryScreen())
      setGeometry(screen->availableGeometry().adjusted(3, 3, 20, 20));
    if (maximizeButton)
      setTitleButtonIcon(maximizeButton, "skin/top-icon-restoresize");
    return;
  }
  maximized = false;
  if (!normalSize.isValid())
    return;
  resize(normalSize.size());
  move(normalPos);
  if (maximizeButton)
    setTitleButtonIcon(maximizeButton, "skin/top-icon-maxw");
}

bool FileOptionsDialog::hitResizeZone(const QPoint& p)
{
  const QRect cr = contentsRect();
  int zone = 0;
  if ((m_options & Resizable) && cr.contains(p)) {
    const int b = int(std::lround(8 * Style::scale()));
    const int left = cr.left(), top = cr.top(), right = cr.right(), bottom = cr.bottom();
    const int w = cr.width(), h = cr.height();
    const int x = p.x(), y = p.y();
    if (within(x, left, left + 9) && within(y, top + b, bottom - b))
      zone = 1;
    else if (within(x, left + b, right - b) && within(y, top, top + 9))
      zone = 2;
    else if (within(x, w - 10, right) && within(y, top + b, bottom - b))
      zone = 3;
    else if (within(x, left + b, right - b) && within(y, h - 10, bottom))
      zone = 4;
    else if (within(x, left, 2 * left + b - 1) && within(y, top, 2 * top + b - 1))
      zone = 5;
    else if (within(x, w - b, right) && within(y, top, 2 * top + b - 1))
      zone = 6;
    else if (within(x, left, 2 * left + b - 1) && within(y, h - b, bottom))
      zone = 7;
    else if (within(x, w - b, right) && within(y, h - b, bottom))
      zone = 8;
  }
  static const Qt::CursorShape kCursors[] = {Qt::ArrowCursor,     Qt::SizeHorCursor,   Qt::SizeVerCursor,
                                             Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeFDiagCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
  setCursor(kCursors[zone]);
  resizeZone = zone;
  return zone != 0;
}

bool FileOptionsDialog::event(QEvent* event)
{
  switch (event->type()) {
  case QEvent::HoverEnter:
  case QEvent::HoverLeave:
  case QEvent::HoverMove:
    if (resizing)
      return true;
    if (hitResizeZone(static_cast<QHoverEvent*>(event)->pos()))
      return true;
    break;
  default:
    break;
  }
  return QDialog::event(event);
}

void FileOptionsDialog::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    if (hitResizeZone(event->pos())) {
      resizing = true;
      lastResizePos = event->screenPos().toPoint();
    } else if (!resizing && (m_options & Movable)) {
      pressPos = event->pos();
      setCursor(Qt::ArrowCursor);
    }
  }
  QDialog::mousePressEvent(event);
}

void FileOptionsDialog::mouseMoveEvent(QMouseEvent* event)
{
  if (resizing && (m_options & Resizable))
    resizeStep(event->screenPos().toPoint());
  else if (m_options & Movable)
    move(pos() + event->pos() - pressPos);
  QDialog::mouseMoveEvent(event);
}

void FileOptionsDialog::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    resizing = false;
    setCursor(Qt::ArrowCursor);
  }
  QDialog::mouseReleaseEvent(event);
}

void FileOptionsDialog::resizeStep(const QPoint& global)
{
  const int dx = global.x() - lastResizePos.x();
  const int dy = global.y() - lastResizePos.y();
  QRect geometry = this->geometry();
  int shortX = 0, shortY = 0;
  const int z = resizeZone;
  if (z == 1 || z == 5 || z == 7) {
    const int w = boundedLength(geometry.width() - dx, minimumWidth(), maximumWidth());
    shortX = (geometry.width() - w) - dx;
    geometry.setLeft(geometry.right() + 1 - w);
  } else if (z == 3 || z == 6 || z == 8) {
    const int w = boundedLength(geometry.width() + dx, minimumWidth(), maximumWidth());
    shortX = w - (geometry.width() + dx);
    geometry.setWidth(w);
  }
  if (z == 2 || z == 5 || z == 6) {
    const int h = boundedLength(geometry.height() - dy, minimumHeight(), maximumHeight());
    shortY = (geometry.height() - h) - dy;
    geometry.setTop(geometry.bottom() + 1 - h);
  } else if (z == 4 || z == 7 || z == 8) {
    const int h = boundedLength(geometry.height() + dy, minimumHeight(), maximumHeight());
    shortY = h - (geometry.height() + dy);
    geometry.setHeight(h);
  }
  if (shortX != 0 || shortY != 0) {
    // A limit stopped the edge: keep the cursor on it.
    lastResizePos = global + QPoint(shortX, shortY);
    QCursor::setPos(lastResizePos);
  } else {
    lastResizePos = global;
  }
  setGeometry(geometry);
}

void FileOptionsDialog::paintEvent(QPaintEvent*)
{
  const QRect cr = contentsRect();
  const double s = Style::scale();
  const int b = int(std::lround(8 * s));
  const int titleHeight = int(27 * s);
  QPainter painter(this);
  drawRoundedShadow(&painter, cr, 8, b, 0.3);

  const QColor frame = Style::extendedColor(46, QColor());
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(frame, 1.0));
  painter.setBrush(Style::extendedColor(64, QColor()));
  painter.drawRoundedRect(QRectF(cr.left() + 0.5, cr.top() + 0.5, cr.width(), cr.height()), b, b);

  int iconRight = int(8 * s) - 1;
  if (m_options & TitleIcon) {
    const int side = int(16 * s);
    const QRect iconRect(cr.left() + int(8 * s), cr.top() + (titleHeight - side) / 2, side, side);
    windowIcon.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    iconRight = iconRect.right();
  }
  if (m_options & TitleText) {
    QFont font = QApplication::font();
    font.setWeight(75);
    painter.setFont(font);
    painter.setPen(Style::extendedColor(47, QColor()));
    const QFontMetrics metrics(font);
    painter.drawText(QPoint(iconRight + int(4 * s), cr.top() + (titleHeight - metrics.height()) / 2 + metrics.ascent() + 1),
                     windowTitle());
  }
  if (m_options & kTitleBits) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(frame);
    const int y = cr.top() + titleHeight - 1;
    painter.drawLine(cr.left(), y, cr.right(), y);
  }
}

void FileOptionsDialog::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  const double s = Style::scale();
  const QRect cr = contentsRect();
  const int side = int(16 * s);
  const int top = cr.top() + int(6 * s);
  if (closeButton)
    closeButton->setGeometry(cr.right() - int(24 * s) + 1, top, side, side);
  if (maximizeButton)
    maximizeButton->setGeometry(cr.right() - int((closeButton ? 48 : 24) * s) + 1, top, side, side);
}

} // namespace Orbel::GUI
