#include "gui/colorButton.h"

#include "gui/DefaultColorDialog.h"
#include "gui/ScreenColor.h"
#include "style/ExtendedPalette.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kFramePhases = 6;
constexpr int kAnimationMs = 100;

// 3 x 3 squares, white and light grey.
QPixmap makeChecker()
{
  QImage image(6, 6, QImage::Format_RGB32);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      image.setPixel(x, y, (x / 3 + y / 3) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(204, 204, 204));
  return QPixmap::fromImage(image);
}

} // namespace

colorButton::colorButton(QWidget* parent)
  : QToolButton(parent),
    colour(Orbel::Style::extendedColor(Orbel::Style::ViewportBackground, QColor(192, 220, 192))),
    checker(makeChecker())
{
  displayColor = toDisplayColor(colour);
  animTimer.setInterval(kAnimationMs);
  connect(&animTimer, &QTimer::timeout, this, &colorButton::updateAnimate);
  framePen.setDashPattern({3, 3});
  setDialogMode(0);
}

colorButton::~colorButton() = default;

void colorButton::setColor(const QColor& c)
{
  if (c == colour)
    return;
  colour = c;
  // A transparent colour keeps the last swatch under the checkerboard.
  if (c.alpha() != 0)
    displayColor = toDisplayColor(c);
  update();
  if (!signalsBlocked())
    emit valueChanged(int(colour.rgba()));
}

void colorButton::setColor(int rgba)
{
  const QRgb v = QRgb(rgba);
  setColor(QColor(qRed(v), qGreen(v), qBlue(v), transparentAllowed ? qAlpha(v) : 255));
}

void colorButton::setAnimated(bool on)
{
  if (on == animated)
    return;
  animated = on;
  if (on)
    animTimer.start();
  else
    animTimer.stop();
  update();
}

void colorButton::updateAnimate()
{
  phase = (phase + 1) % kFramePhases;
  update();
}

void colorButton::setDialogMode(int mode)
{
  if (mode == m_dialogMode)
    return;
  if (mode == 0)
    connect(this, &QToolButton::clicked, this, &colorButton::showDialog, Qt::UniqueConnection);
  else if (m_dialogMode == 0)
    disconnect(this, &QToolButton::clicked, this, &colorButton::showDialog);
  m_dialogMode = mode;
}

void colorButton::showDialog()
{
  if (!isEnabled())
    return;
  const QColor start = Orbel::DataStorage::ColorExchange(colour).toQColor({});
  // The dialog hands its choice to onColorSelected.
  Orbel::GUI::DefaultColorDialog dialog(start, this, QCoreApplication::translate("ColorDialog", "Select Color"));
  dialog.exec();
}

void colorButton::onColorSelected(Orbel::DataStorage::ColorExchange c)
{
  // Fully transparent black is what the dialog reports when it had no colour.
  if (c.isEqual(Orbel::DataStorage::ColorExchange(QColor(Qt::transparent)), false))
    return;
  setColor(c.toQColor({}));
}

QColor colorButton::toDisplayColor(const QColor& c) const
{
  const Orbel::CMM::cProcessing::ptr_t conversion = Orbel::GUI::screenColorConversion(this);
  return QColor(conversion ? Orbel::GUI::convertForScreen(*conversion, c.rgb()) : c.rgb());
}

void colorButton::mousePressEvent(QMouseEvent* event)
{
  if (transparentAllowed && (event->button() == Qt::RightButton ||
                             (event->button() == Qt::LeftButton && (event->modifiers() & Qt::AltModifier))))
    setColor(QColor(0, 0, 0, 0));
  QToolButton::mousePressEvent(event);
}

void colorButton::mouseDoubleClickEvent(QMouseEvent*)
{
  if (!signalsBlocked())
    emit mouseDblClickEvent();
  if (m_dialogMode == 1)
    showDialog();
}

void colorButton::initStyleOption(ColorButtonStyleOption* option) const
{
  option->initFrom(this);
  option->swatchRect = contentsRect();
  option->animated = animTimer.isActive();
  option->skinned = true;
  option->displayColor = displayColor;
  option->checker = checker;
  option->alpha = colour.alpha();
  option->framePen = framePen;
  option->phase = phase;
}

void colorButton::paintEvent(QPaintEvent*)
{
  ColorButtonStyleOption option;
  initStyleOption(&option);
  QPainter painter(this);
  style()->drawControl(QStyle::ControlElement(kSwatchElement), &option, &painter, this);
}
