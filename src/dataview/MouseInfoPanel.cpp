#include "dataview/MouseInfoPanel.h"

#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/GPUWidget.h"
#include "style/ModernStyle.h"
#include "worker/MeasureUnits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace Orbel::DataView {

MouseInfoPanel::MouseInfoPanel(ViewOverlays* overlays, QWidget* window)
  : QWidget(window, Qt::Tool | Qt::FramelessWindowHint), overlays(overlays)
{
  if (Style::isModernStyle()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
  }
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 7, 7);
  layout->setSpacing(2);
  setFocusProxy(window);
}

MouseInfoPanel::~MouseInfoPanel() = default;

int MouseInfoPanel::Units() const
{
  ViewOverlays::RulerStyle style;
  overlays->GetColors(style);
  return style.units;
}

DPoint MouseInfoPanel::Resolution() const
{
  return overlays->Resolution();
}

QString MouseInfoPanel::AxisText(double pixels, int axis) const
{
  const MeasureUnits::Unit* unit = MeasureUnits::unitAt(Units());
  if (!unit)
    unit = &MeasureUnits::unit(MeasureUnits::Pixels);
  double value = pixels;
  if (unit != &MeasureUnits::unit(MeasureUnits::Pixels)) {
    const ISize size = overlays->Window()->BaseImageSize();
    const int reference = axis == 0 ? size.width : size.height;
    value = MeasureUnits::convert(MeasureUnits::unit(MeasureUnits::Pixels), *unit, reference, pixels,
                                  Resolution().x);
  }
  return QString::number(value, 'f', unit->decimals) + MeasureUnits::shortName(QLatin1String(unit->shortName));
}

QString MouseInfoPanel::PointText(const DPoint& image) const
{
  return QStringLiteral("<html><body><table><tr><td align=right>X: </td><td align=right>%1</td></tr>"
                        "<tr><td align=right>Y: </td><td align=right>%2</td></tr></table></body></html>")
      .arg(AxisText(image.x, 0), AxisText(image.y, 1));
}

QLabel* MouseInfoPanel::PanelLabel(QWidget* panel)
{
  if (auto* label = qobject_cast<QLabel*>(PanelContent(panel)))
    return label;
  auto* label = new QLabel;
  label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  label->setScaledContents(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetPanelContent(panel, label);
  return label;
}

void MouseInfoPanel::SetPanelContent(QWidget* panel, QWidget* content)
{
  QLayout* layout = panel->layout();
  if (QLayoutItem* item = layout->takeAt(0)) {
    // The old content may be on the call stack (a label's own slot).
    if (QWidget* old = item->widget())
      old->deleteLater();
    delete item;
  }
  if (content) {
    content->setFocusProxy(panel->parentWidget());
    layout->addWidget(content);
  } else {
    panel->hide();
  }
}

QWidget* MouseInfoPanel::PanelContent(QWidget* panel)
{
  QLayout* layout = panel->layout();
  QLayoutItem* item = layout ? layout->itemAt(0) : nullptr;
  return item ? item->widget() : nullptr;
}

QPoint MouseInfoPanel::PanelPosition(QWidget* panel, const QPoint& viewPos, int offset)
{
  QWidget* window = panel->parentWidget();
  QWidget* view = window;
  if (auto* imageWindow = qobject_cast<ImageWindow*>(window))
    if (imageWindow->ViewWidget())
      view = imageWindow->ViewWidget();
  const QPoint g = view ? view->mapToGlobal(viewPos) : viewPos;
  QScreen* screen = QGuiApplication::screenAt(g);
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const QRect a = screen ? screen->availableGeometry() : QRect(g, QSize(1, 1));

  // A panel not yet shown has an unpolished label and a minimum size its
  // layout has not set yet: the first placement would use other sizes.
  panel->ensurePolished();
  if (QLayout* layout = panel->layout())
    layout->activate();
  QWidget* content = PanelContent(panel);
  const QSize hint = content ? content->sizeHint() : panel->sizeHint();
  const int width = std::min(std::max(panel->minimumWidth(), hint.width()), panel->maximumWidth());
  const int height = std::min(std::max(panel->minimumHeight(), hint.height()), panel->maximumHeight());

  int x = g.x() + std::abs(offset);
  bool movedLeft = false;
  if (x < a.left() + 2) {
    x = a.left() + 2;
  } else if (x + width > a.right() - 1) {
    x -= x + width - (a.right() - 1);
    movedLeft = true;
  }
  int y = offset >= 0 ? g.y() + offset : g.y() + 5 - height;
  if (y < a.top() + 2)
    y = a.top() + 2;
  else if (y + height > a.bottom() - 1)
    y -= y + height - (a.bottom() - 1);
  // Pushed against the right edge the panel would cover the pointer: it
  // drops below it when there is room.
  if (offset < 0 && movedLeft && y + 2 * height <= a.bottom() - 1)
    y += height;
  return QPoint(x, y);
}

void MouseInfoPanel::ShowPanelAt(QWidget* panel, const QPoint& viewPos, int offset)
{
  panel->move(PanelPosition(panel, viewPos, offset));
  if (!panel->isVisible()) {
    panel->show();
    panel->raise();
  }
}

void MouseInfoPanel::HidePanel(QWidget* panel)
{
  if (panel->isVisible())
    panel->hide();
}

void MouseInfoPanel::paintEvent(QPaintEvent* event)
{
  QStyleOptionFrame option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 2), &option, &painter, this);
  painter.end();
  QWidget::paintEvent(event);
}

} // namespace Orbel::DataView
