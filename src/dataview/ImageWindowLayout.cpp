#include "dataview/ImageWindowLayout.h"

#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/ViewLog.h"

#include <QApplication>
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
    auto* button = new QPushButton(window);
    button->setCheckable(true);
    button->hide();
    m_tabButtons[i] = button;
  }
  m_tabButtons[0]->setChecked(true);
  setBold(m_tabButtons[0], true);
  m_tabTexts[0] = QStringLiteral("After");
  m_tabTexts[1] = QStringLiteral("Before");
  m_vertScroll = new QScrollBar(Qt::Vertical, window);
  m_vertScroll->setObjectName(QStringLiteral("VertScroll"));
  m_vertScroll->setSizePolicy(m_vertScroll->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
  m_vertScroll->setProperty("noScrollRightBorder", true);
  m_horzScroll = new QScrollBar(Qt::Horizontal, window);
  m_horzScroll->setObjectName(QStringLiteral("HorzScroll"));
  m_horzScroll->setSizePolicy(QSizePolicy::Ignored, m_horzScroll->sizePolicy().verticalPolicy());
}

ImageWindowLayout::~ImageWindowLayout() = default;

QSize ImageWindowLayout::minimumSize() const
{
  const bool tabbed = m_multiViewport->Mode() == 1;
  const QSize tab = m_tabButtons[1]->minimumSizeHint();
  const int w = (tabbed ? 2 * tab.width() : 0) + m_vertScroll->minimumSizeHint().width();
  const int h = (tabbed ? tab.height() + 1 : 0) + m_horzScroll->minimumSizeHint().height();
  return QSize(w + 131, h + 131);
}

QSize ImageWindowLayout::sizeHint() const
{
  const bool tabbed = m_multiViewport->Mode() == 1;
  const QSize tab = m_tabButtons[1]->sizeHint();
  const int w = (tabbed ? 2 * tab.width() : 0) + m_vertScroll->sizeHint().width();
  const int h = (tabbed ? tab.height() + 1 : 0) + m_horzScroll->sizeHint().height();
  return QSize(w + 131, h + 131);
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
    const int half = (r - l) / 2;
    QAbstractButton* left = m_tabButtons[m_multiViewport->Swapped() ? 0 : 1];
    QAbstractButton* right = left == m_tabButtons[0] ? m_tabButtons[1] : m_tabButtons[0];
    const int th = left->sizeHint().height();
    left->setGeometry(l, t, half, th);
    right->setGeometry(l + half, t, r - l - half, th);
    t += th;
  }
  // The classic frame: one pixel on every side.
  ++l;
  ++t;
  --r;
  --b;
  const int vw = m_vertScroll->sizeHint().width();
  const int hh = m_horzScroll->sizeHint().height();
  m_vertScroll->setGeometry(r - vw, t, vw, std::max(0, b - hh - t));
  r -= vw;
  m_horzScroll->setGeometry(l, b - hh, std::max(0, r - l), hh);
  b -= hh;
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
    const int orientation = m_multiViewport->Direction() == 0 ? 0 : 2;
    double f = m_multiViewport->SplitFraction();
    f = 1 - f; // orientations 0 and 2
    const bool across = orientation < 2;
    const int length = across ? w : h;
    const int s = int(std::round(f * (length - 3)));
    const Detail::RectT<int> first = across ? Detail::RectT<int>(0, 0, s, h) : Detail::RectT<int>(0, 0, w, s);
    const Detail::RectT<int> divider =
      across ? Detail::RectT<int>(s, 0, s + 3, h) : Detail::RectT<int>(0, s, w, s + 3);
    const Detail::RectT<int> second =
      across ? Detail::RectT<int>(s + 3, 0, w, h) : Detail::RectT<int>(0, s + 3, w, h);
    // Viewport 1 takes the first part in these orientations.
    for (int i = 0; i < 2; ++i) {
      if (GPU::FastViewport* v = m_multiViewport->Viewport(i)) {
        m_multiViewport->AlignPart(i);
        v->SetViewportRect(i == 1 ? &first : &second);
      }
    }
    m_multiViewport->DividerViewport()->SetViewportRect(&divider);
  }
  if (m_progressWidget && m_progressWidget->isVisible())
    RepositionProgress();
}

void ImageWindowLayout::Retranslate()
{
  for (int i = 0; i < 2; ++i)
    if (!m_tabTexts[i].isEmpty())
      m_tabButtons[i]->setText(QCoreApplication::translate("ImageWindow", m_tabTexts[i].toUtf8().constData()));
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
  const bool stacked = m_multiViewport->Direction() != 0;
  double o = m_multiViewport->Swapped() ? m_dragStartFraction : 1 - m_dragStartFraction;
  if (stacked)
    o += double(pos.y() - m_dragStart.y()) / std::max(1, m_viewWidget->height());
  else
    o += double(pos.x() - m_dragStart.x()) / std::max(1, m_viewWidget->width());
  o = std::clamp(o, 0.1, 0.9);
  // Viewport 1 takes the first part.
  SetSplitFraction(1 - o);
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
