#include "dataview/ImageWindowLayout.h"

#include "dataview/MultiViewport.h"
#include "dataview/ViewOverlays.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/ViewLog.h"
#include "gui/OrbelStyledPushBTab.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace Orbel::DataView {

namespace {

void setBold(QAbstractButton* button, bool bold)
{
  QFont f = button->font();
  if (bold)
    f.setWeight(75);
  else if (f.weight() > 57)
    f.setWeight(50);
  button->setFont(f);
}

} // namespace

ImageWindowLayout::ImageWindowLayout(QWidget* window, MultiViewport* multiViewport)
  : QLayout(window), m_window(window), m_multiViewport(multiViewport)
{
  for (int i = 0; i < 2; ++i) {
    auto* button = new OrbelStyledPushBTab(window);
    button->hide();
    m_tabButtons[i] = button;
  }
  m_tabButtons[0]->setChecked(true);
  setBold(m_tabButtons[0], true);
  m_tabTexts[0] = QString::fromLatin1(QT_TRANSLATE_NOOP("ImageWindow", "After"));
  m_tabTexts[1] = QString::fromLatin1(QT_TRANSLATE_NOOP("ImageWindow", "Before"));
  m_vertScroll = new QScrollBar(Qt::Vertical, window);
  m_vertScroll->setObjectName(QStringLiteral("VertScroll"));
  m_vertScroll->setSizePolicy(m_vertScroll->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
  m_vertScroll->setProperty("noScrollRightBorder", true);
  m_horzScroll = new QScrollBar(Qt::Horizontal, window);
  m_horzScroll->setObjectName(QStringLiteral("HorzScroll"));
  m_horzScroll->setSizePolicy(QSizePolicy::Ignored, m_horzScroll->sizePolicy().verticalPolicy());
  m_infoBarLayout = new QHBoxLayout();
  m_infoBarLayout->setObjectName(QStringLiteral("InfoBarLayout"));
  m_infoBarLayout->setSpacing(0);
  m_infoBarLayout->setContentsMargins(0, 0, 0, 0);
  addChildLayout(m_infoBarLayout);
  m_infoBarLayout->addWidget(m_horzScroll, 0);
  m_joint = new ScrollBarsJoint(window);
  m_joint->setObjectName(QStringLiteral("ScrollBarsJoint"));
  if (auto* app = qobject_cast<OrbelApplication*>(QCoreApplication::instance()))
    connect(app, &OrbelApplication::styleChanged, this, &ImageWindowLayout::UpdateSplitterColor);
}

ImageWindowLayout::~ImageWindowLayout() = default;

QSize ImageWindowLayout::Size(bool minimum) const
{
  // As a layout item sees the widget: a minimum from its hints and policy.
  auto size = [minimum](QWidget* w) { return minimum ? QWidgetItem(w).minimumSize() : w->sizeHint(); };
  const bool tabbed = m_multiViewport->Mode() == 1;
  const QSize tab = size(m_tabButtons[1]);
  const QSize info = minimum ? m_infoBarLayout->minimumSize() : m_infoBarLayout->sizeHint();
  int w = (tabbed ? 2 * tab.width() : 0) + size(m_vertScroll).width();
  int h = (tabbed ? tab.height() + 1 : 0) + (m_bottomWidget ? size(m_bottomWidget).height() : 0) + info.height();
  if (m_overlays && m_overlays->RulersShown()) {
    w += m_overlays->RulerThickness();
    h += m_overlays->RulerThickness();
  }
  return QSize(w + 131, h + 131);
}

QSize ImageWindowLayout::minimumSize() const
{
  return Size(true);
}

QSize ImageWindowLayout::sizeHint() const
{
  return Size(false);
}

void ImageWindowLayout::setGeometry(const QRect& rect)
{
  if (rect.right() < rect.left() || rect.bottom() < rect.top())
    return;
  QLayout::setGeometry(rect);
  // Exclusive right and bottom.
  int l = rect.left();
  int t = rect.top();
  int r = rect.right() + 1;
  int b = rect.bottom() + 1;
  if (m_multiViewport->Mode() == 1) {
    if (m_tabGap)
      ++t;
    const int half = (r - l) / 2;
    QAbstractButton* left = m_tabButtons[m_multiViewport->Swapped() ? 0 : 1];
    QAbstractButton* right = left == m_tabButtons[0] ? m_tabButtons[1] : m_tabButtons[0];
    const int th = left->sizeHint().height();
    left->setGeometry(l, t, half, th);
    right->setGeometry(l + half, t, r - l - half, th);
    t += th;
  }
  if (m_bottomWidget) {
    const int bh = m_bottomWidget->sizeHint().height();
    m_bottomWidget->setGeometry(l, b - bh, r - l, bh);
    b -= bh;
  }
  // The frame: the modern style insets only the left edge.
  const bool modern = Style::isModernStyle();
  const int m = modern ? 1 : 0;
  ++l;
  if (!modern) {
    ++t;
    --r;
    if (!m_tabGap)
      --b;
  }
  const int vw = m_vertScroll->sizeHint().width();
  const int hh = m_horzScroll->sizeHint().height();
  const bool rulers = modern && m_overlays && m_overlays->RulersShown();
  const int rt = rulers ? m_overlays->RulerThickness() : 0;
  m_vertScroll->setGeometry(QRect(QPoint(r - vw, t - m + rt), QPoint(r - 1, b - hh + m - 1)));
  m_joint->setGeometry(QRect(QPoint(r - vw, b - hh), QPoint(modern ? r : r - 1, b - 1)));
  if (!rulers)
    r -= vw;
  m_infoBarLayout->setGeometry(QRect(QPoint(l - m + rt, b - hh), QPoint(r + m - 1 - (rulers ? hh : 0), b - 1)));
  if (!rulers)
    b -= hh;
  if (modern)
    ++t;
  if (m_overlays) {
    QRect area(QPoint(l, t), QPoint(r - 1, b - 1));
    m_overlays->LayoutRulers(area);
    l = area.left();
    t = area.top();
  }
  if (rulers) {
    r -= vw;
    b -= hh;
  }
  if (!m_viewWidget)
    return;
  const int w = std::max(0, r - 1 - l);
  const int h = std::max(0, b - 1 - t);
  m_viewWidget->setGeometry(l, t, w, h);
  if (!IsSplit()) {
    const Detail::RectT<int> area{0, 0, w, h};
    if (GPU::FastViewport* v = m_multiViewport->CurrentViewport())
      v->SetViewportRect(&area);
  } else {
    PlaceSplitParts(w, h);
  }
  if (m_progressWidget && m_progressWidget->isVisible())
    RepositionProgress();
}

void ImageWindowLayout::PlaceSplitParts(int w, int h)
{
  const int orientation = m_splitOrientation;
  const bool viewport1First = orientation == 0 || orientation == 2;
  double f = m_multiViewport->SplitFraction();
  if (viewport1First)
    f = 1 - f;
  const bool across = orientation < 2;
  const int length = across ? w : h;
  const int s = int(std::round(f * (length - 3)));
  const Detail::RectT<int> first = across ? Detail::RectT<int>(0, 0, s, h) : Detail::RectT<int>(0, 0, w, s);
  const Detail::RectT<int> divider = across ? Detail::RectT<int>(s, 0, s + 3, h) : Detail::RectT<int>(0, s, w, s + 3);
  const Detail::RectT<int> second = across ? Detail::RectT<int>(s + 3, 0, w, h) : Detail::RectT<int>(0, s + 3, w, h);
  for (int i = 0; i < 2; ++i) {
    if (GPU::FastViewport* v = m_multiViewport->Viewport(i)) {
      m_multiViewport->AlignPart(i);
      v->SetViewportRect((i == 1) == viewport1First ? &first : &second);
    }
  }
  m_multiViewport->DividerViewport()->SetViewportRect(&divider);
  GPU::Decoration& line = m_multiViewport->DividerDecoration();
  if (across)
    line.SetLine(1, 1, 0, 1, h);
  else
    line.SetLine(1, 0, 1, w, 1);
}

void ImageWindowLayout::UpdateSplitterColor()
{
  GPU::FastViewport* divider = m_multiViewport->DividerViewport();
  if (!divider)
    return;
  divider->SetBackgroundColor(m_window->palette().color(QPalette::Window));
  GPU::Decoration& line = m_multiViewport->DividerDecoration();
  line.BeginUpdate();
  line.SetShapeColor(1, Style::extendedColor(IsSplit() ? 69 : 68, QColor()));
  line.EndUpdate();
}

void ScrollBarsJoint::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const int w = width();
  const int h = height();
  if (Style::isModernStyle()) {
    painter.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), Style::extendedColor(101, QColor()));
    painter.setPen(Style::extendedColor(84, QColor()));
    painter.drawLine(-1, h - 1, w - 1, h - 1);
    return;
  }
  painter.setPen(palette().color(QPalette::Midlight));
  painter.setBrush(palette().brush(QPalette::Window));
  painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
  painter.drawLine(0, 0, w - 2, h - 2);
}

void ImageWindowLayout::Retranslate()
{
  for (int i = 0; i < 2; ++i) {
    if (!m_tabButtons[i] || m_tabTexts[i].isEmpty())
      continue;
    const QString text = QCoreApplication::translate("ImageWindow", m_tabTexts[i].toUtf8().constData());
    m_tabButtons[i]->setText(text);
    if (m_splitLabels && IsSplit())
      if (GPU::FastViewport* v = m_multiViewport->Viewport(i))
        v->SetLabel(text);
  }
}

bool ImageWindowLayout::SetProgressWidget(QWidget* widget)
{
  if (QWidget* old = m_progressWidget; old && old != widget) {
    old->setProperty("ReshowProgress", QVariant());
    if (!old->isHidden())
      old->hide();
    m_progressWidget = nullptr;
  }
  if (!widget)
    return false;
  QWidget* parent = widget->parentWidget();
  if (parent && parent->layout() && parent->layout()->indexOf(widget) >= 0) {
    qCCritical(GPU::viewLog(), "ProgressWidget has parent layout\n");
    m_progressWidget = nullptr;
    return false;
  }
  m_progressWidget = widget;
  widget->hide();
  const Qt::WindowFlags strip = Qt::Tool | Qt::FramelessWindowHint;
  if (widget->windowFlags() != strip) {
    widget->setWindowFlags(strip);
    widget->setAttribute(Qt::WA_MacNoShadow);
  }
  return true;
}

void ImageWindowLayout::RepositionProgress()
{
  QWidget* progress = m_progressWidget;
  if (!progress || !m_viewWidget)
    return;
  progress->setProperty("RefreshGeomety", QVariant());
  const QPoint corner = m_viewWidget->mapToGlobal(QPoint(0, 0));
  const QRect g(corner, QSize(m_viewWidget->width(), std::max(progress->sizeHint().height(), 24)));
  if (progress->geometry() != g)
    progress->setGeometry(g);
}

void ImageWindowLayout::PaintBackground(QPaintEvent* event)
{
  QPainter painter(m_window);
  painter.setClipRegion(event->region());
  painter.fillRect(m_window->rect(), m_window->palette().brush(QPalette::Window));
}

void ImageWindowLayout::MarkTab(int index)
{
  if (index < 0 || index > 1)
    return;
  if (m_multiViewport->Mode() == 1) {
    m_tabButtons[index]->setChecked(true);
    return;
  }
  setBold(m_tabButtons[m_activeTab], false);
  setBold(m_tabButtons[index], true);
  m_activeTab = index;
  m_tabButtons[index]->setChecked(true);
}

void ImageWindowLayout::SetActiveTab(int index)
{
  if (index < 0 || index > 1)
    return;
  MultiViewport* mv = m_multiViewport;
  mv->SuspendSync();
  setBold(m_tabButtons[m_activeTab], false);
  setBold(m_tabButtons[index], true);
  const int old = mv->CurrentIndex();
  m_activeTab = index;
  mv->SetCurrentIndex(index);
  mv->CopyViewPending(old, index);
  if (GPU::FastViewport* v = mv->Viewport(index))
    v->setVisible(true);
  if (GPU::FastViewport* other = mv->Viewport(1 - index))
    other->setVisible(false);
  if (GPU::FastViewport* v = mv->Viewport(index)) {
    const Detail::RectT<int> area{0, 0, m_viewWidget ? m_viewWidget->width() : 0,
                                  m_viewWidget ? m_viewWidget->height() : 0};
    v->SetViewportRect(&area);
  }
  mv->ApplyPendingViews();
  mv->ResumeSync();
  emit mv->SetBaseImage();
}

void ImageWindowLayout::BeginDividerDrag(const QPoint& pos)
{
  m_dividerDragging = true;
  m_dragStart = pos;
  m_dragStartFraction = m_multiViewport->SplitFraction();
}

void ImageWindowLayout::DragDivider(const QPoint& pos)
{
  if (!m_viewWidget) {
    SetSplitFraction(0.5);
    return;
  }
  const bool stacked = m_splitOrientation >= 2;
  double o = m_multiViewport->Swapped() ? m_dragStartFraction : 1 - m_dragStartFraction;
  if (stacked)
    o += double(pos.y() - m_dragStart.y()) / std::max(1, m_viewWidget->height());
  else
    o += double(pos.x() - m_dragStart.x()) / std::max(1, m_viewWidget->width());
  o = std::clamp(o, 0.1, 0.9);
  if (m_splitOrientation == 0 || m_splitOrientation == 2)
    o = 1 - o;
  SetSplitFraction(o);
}

void ImageWindowLayout::EndDividerDrag(const QPoint& pos)
{
  m_dividerDragging = false;
  DragDivider(pos);
}

void ImageWindowLayout::SetSplitFraction(double fraction)
{
  fraction = std::clamp(fraction, 0.1, 0.9);
  if (std::fabs(fraction - m_multiViewport->SplitFraction()) <= 1e-6)
    return;
  m_multiViewport->StoreSplitFraction(fraction);
  if (IsSplit() && m_window->isVisible() && geometry().isValid())
    setGeometry(geometry());
}

bool ImageWindowLayout::IsSplit() const
{
  return m_multiViewport->Mode() == 2;
}

} // namespace Orbel::DataView
