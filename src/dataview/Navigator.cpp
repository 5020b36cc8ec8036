#include "dataview/Navigator.h"

#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/SkinnedSlider.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"
#include "worker/RectList.h"
#include "worker/ZoomSteps.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orbel::DataView {

namespace {

using DRect = Detail::RectT<double>;

QFont captionFont(const QFont& base)
{
  QFont f = base;
  f.setWeight(87);
  return f;
}

} // namespace

Navigator::Navigator(QWidget* parent) : QFrame(parent)
{
  const bool modern = Style::isModernStyle();
  setObjectName(QStringLiteral("Navigator"));
  m_frameDecoration.Reset(2, false, 4, 1.0f);
  m_frameDecoration.AddArea(false, true, -1, 0, 0, -1, -1);
  m_frameDecoration.UpdateBounds();
  m_shadeDecoration.Reset(2, false, 4, modern ? 2.0f : 1.0f);
  for (int id = 1; id <= 4; ++id)
    m_shadeDecoration.AddArea(true, false, id, 0, 0, -1, -1);
  m_shadeDecoration.UpdateBounds();

  m_gpuWidget = new GPU::GPUWidget();
  m_gpuWidget->setObjectName(QStringLiteral("NavigatorGPU"));
  if (modern)
    m_gpuWidget->setMinimumHeight(130);
  m_viewport = new GPU::FastViewport();
  m_viewport->setObjectName(QStringLiteral("NavigatorViewport"));
  m_viewport->AttachWidget(m_gpuWidget);
  m_viewport->setVisible(true);
  QCoreApplication::instance()->installEventFilter(this);
  if (auto* app = qobject_cast<OrbelApplication*>(QCoreApplication::instance()))
    connect(app, &OrbelApplication::languageChanged, this, &Navigator::Retranslate);

  if (modern)
    setMinimumWidth(155);
  else
    setMinimumSize(155, 155);

  m_caption = new QLabel(this);
  m_caption->setObjectName(QStringLiteral("Caption"));
  m_caption->setFont(captionFont(font()));
  m_caption->setAlignment(Qt::AlignCenter);
  m_caption->setFrameShadow(QFrame::Plain);
  m_caption->setLineWidth(0);
  m_caption->setMinimumHeight(18);
  m_caption->setSizePolicy(QSizePolicy::Ignored, m_caption->sizePolicy().verticalPolicy());

  m_zoomEdit = new QComboBox(this);
  m_zoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
  m_zoomEdit->setEditable(true);
  m_zoomEdit->lineEdit()->setAlignment(Qt::AlignRight);
  m_zoomEdit->setCompleter(nullptr);
  m_zoomEdit->setFocusPolicy(Qt::ClickFocus);
  m_zoomEdit->setInsertPolicy(QComboBox::NoInsert);
  m_zoomEdit->setFixedWidth(80);
  // Becoming editable polished (and so scaled) the box before it had its
  // width: scale the width now, or the text is cut above interface scale 1.
  // Scaling starts from the remembered width, so the later polishes agree.
  Style::scaleWidget(m_zoomEdit, false);
  m_zoomEdit->setProperty("navigatorZoomEdit", true);
  if (QWidget* popup = m_zoomEdit->view()->parentWidget())
    Style::setIgnoreScale(popup, true, true);
  m_zoomEdit->view()->setTextElideMode(Qt::ElideNone);
  if (modern) {
    QFont bold = m_zoomEdit->view()->font();
    bold.setBold(true);
    m_zoomEdit->view()->setFont(bold);
  }
  m_zoomEdit->addItem(m_fitText);
  m_zoomEdit->insertSeparator(1);
  std::vector<int> presets = {25, 50, 100, 150, 200, 300, 400};
  if (modern)
    presets.insert(presets.end(), {500, 800, 1000, 1200, 1600, 3200, 6400});
  // Each entry keeps its percentage, so a language change can write it anew.
  for (int percent : presets)
    m_zoomEdit->addItem(PercentText(percent), percent);
  m_zoomEdit->setMaxVisibleItems(m_zoomEdit->count());

  m_zoomOutButton = new QToolButton(this);
  m_zoomOutButton->setObjectName(QStringLiteral("ZoomButtonOut"));
  m_zoomInButton = new QToolButton(this);
  m_zoomInButton->setObjectName(QStringLiteral("ZoomButtonIn"));
  for (QToolButton* b : {m_zoomOutButton, m_zoomInButton}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    if (modern)
      b->hide();
    b->setSizePolicy(QSizePolicy::Fixed, b->sizePolicy().verticalPolicy());
  }
  Style::setButtonIcon(m_zoomOutButton, QStringLiteral("skin/palette-button-minus"), QString(), QSize(-1, -1));
  Style::setButtonIcon(m_zoomInButton, QStringLiteral("skin/palette-button-plus"), QString(), QSize(-1, -1));

  m_zoomSlider = new OrbelSlider(this);
  m_zoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  m_zoomSlider->setOrientation(Qt::Horizontal);
  m_zoomSlider->setMouseTracking(true);
  m_zoomSlider->setFocusPolicy(Qt::NoFocus);
  m_zoomSlider->setRange(0, 160000);
  m_zoomSlider->setSingleStep(100);
  m_zoomSlider->setPageStep(8000);
  m_zoomSlider->setValue(80000);
  if (const int maxWidth = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 16), nullptr, this))
    m_zoomSlider->setMaximumWidth(maxWidth);
  QSizePolicy sliderPolicy = m_zoomSlider->sizePolicy();
  sliderPolicy.setHorizontalPolicy(modern ? QSizePolicy::Expanding : QSizePolicy::Maximum);
  if (modern)
    sliderPolicy.setHorizontalStretch(140);
  m_zoomSlider->setSizePolicy(sliderPolicy);
  m_zoomSlider->setTickPosition(QSlider::TicksAbove);
  m_zoomSlider->setTickInterval(8000);

  auto* infoBar = new QHBoxLayout();
  infoBar->setObjectName(QStringLiteral("InfoBarLayout"));
  infoBar->setContentsMargins(0, 4, 0, modern ? 4 : 1);
  infoBar->setSpacing(6);
  infoBar->addWidget(m_zoomEdit);
  infoBar->addStretch();
  infoBar->addWidget(m_zoomOutButton);
  infoBar->addWidget(m_zoomSlider);
  infoBar->addWidget(m_zoomInButton);
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setObjectName(QStringLiteral("mainLayout"));
  mainLayout->setSpacing(0);
  mainLayout->setContentsMargins(modern ? 0 : 6, 0, modern ? 0 : 6, 0);
  mainLayout->addWidget(m_caption);
  auto* viewFrame = new QFrame(this);
  if (modern)
    viewFrame->setFrameStyle(QFrame::NoFrame);
  else
    viewFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* viewLayout = new QVBoxLayout(viewFrame);
  viewLayout->setContentsMargins(0, modern ? 1 : 0, 0, modern ? 4 : 0);
  viewLayout->addWidget(m_gpuWidget);
  if (modern) {
    mainLayout->addStretch();
    mainLayout->addWidget(viewFrame);
    mainLayout->addStretch();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    mainLayout->addWidget(line);
    infoBar->setContentsMargins(6, 3, 6, 4);
  } else {
    mainLayout->addWidget(viewFrame);
  }
  mainLayout->addLayout(infoBar);

  Retranslate();
  setLayout(mainLayout);
  setFocusProxy(m_gpuWidget);
  m_gpuWidget->installEventFilter(this);
  setFocusPolicy(Qt::WheelFocus);
  setMouseTracking(true);

  GPU::EffectScheme grid = m_viewport->GetTransparencyGrid();
  grid.size = 4;
  m_viewport->SetTransparencyGrid(grid);
  GPU::EffectScheme mask = m_viewport->GetEffectScheme2();
  mask.size = 4;
  m_viewport->SetEffectScheme2(mask);
  m_viewport->ConnectDecoration(&m_shadeDecoration, 1, nullptr);
  m_viewport->ConnectDecoration(&m_frameDecoration, 1, nullptr);

  OnSyncImageZoomed(1.0);
  connect(m_gpuWidget, &GPU::GPUWidget::ResizeGPU, this, &Navigator::OnResizeGPU);
  connect(m_gpuWidget, &QObject::destroyed, this, &Navigator::OnDestroyedGPU);
  connect(m_viewport, &GPU::FastViewport::SetBaseImage, this, &Navigator::OnFitImage);
  connect(m_viewport, &GPU::FastViewport::ViewportSized, this, &Navigator::OnFitImage);
  connect(m_zoomEdit->lineEdit(), &QLineEdit::editingFinished, this, &Navigator::OnZoomEdit);
  connect(m_zoomEdit, QOverload<int>::of(&QComboBox::activated), this, &Navigator::OnZoomEdit, Qt::QueuedConnection);
  connect(m_zoomSlider, &QSlider::valueChanged, this, &Navigator::OnZoomSlider);
  connect(m_zoomSlider, &OrbelSlider::calculateNowSignal, this, &Navigator::OnDefferedEndDrag);
  connect(m_zoomSlider, &QSlider::sliderReleased, this, &Navigator::OnDefferedEndDrag);
  connect(m_zoomOutButton, &QToolButton::clicked, this, &Navigator::OnZoomButtonOut);
  connect(m_zoomInButton, &QToolButton::clicked, this, &Navigator::OnZoomButtonIn);
}

Navigator::~Navigator()
{
  if (QCoreApplication* app = QCoreApplication::instance())
    app->removeEventFilter(this);
  if (m_viewport->IsConnected(&m_frameDecoration)) {
    m_viewport->DisconnectDecoration(&m_shadeDecoration);
    m_viewport->DisconnectDecoration(&m_frameDecoration);
  }
  if (m_multiViewport)
    disconnect(m_multiViewport, nullptr, this, nullptr);
  // The GL widget, a child, goes after this.
  if (m_gpuWidget)
    disconnect(m_gpuWidget, nullptr, this, nullptr);
  m_viewport->AttachWidget(nullptr);
  delete m_viewport;
  m_viewport = nullptr;
}

void Navigator::SetCaptionVisible(bool visible)
{
  m_caption->setVisible(visible);
}

void Navigator::SetPopupWidth()
{
  m_zoomEdit->view()->setMinimumWidth(m_zoomEdit->view()->fontMetrics().horizontalAdvance(m_fitText) + 6);
}

// tr() translates in the context "Orbel::DataView::Navigator".
void Navigator::Retranslate()
{
  setStatusTip(tr("NAVIGATOR_HINT"));
  m_caption->setText(tr("Navigator"));
  m_caption->setToolTip(tr("Navigator"));
  m_zoomEdit->setToolTip(tr("Scaling"));
  m_zoomSlider->setToolTip(tr("Scaling"));
  m_zoomOutButton->setToolTip(tr("Reduce Scale"));
  m_zoomInButton->setToolTip(tr("Increase Scale"));
  const QString edit = m_zoomEdit->currentText();
  const QString fit = tr("Fit image");
  for (int i = 0; i < m_zoomEdit->count(); ++i) {
    if (m_zoomEdit->itemText(i) == m_fitText) {
      m_zoomEdit->setItemText(i, fit);
      break;
    }
  }
  m_fitText = fit;
  for (int i = 0; i < m_zoomEdit->count(); ++i)
    if (m_zoomEdit->itemData(i).isValid())
      m_zoomEdit->setItemText(i, PercentText(m_zoomEdit->itemData(i).toDouble()));
  SetPopupWidth();
  const QSignalBlocker block(m_zoomEdit);
  // A zoom the box shows is shown in the new language's form; what the user
  // typed stays.
  if (!m_shownZoomText.isEmpty() && edit == m_shownZoomText) {
    m_shownZoomText = PercentText(m_shownZoom);
    m_zoomEdit->setEditText(m_shownZoomText);
  } else {
    m_zoomEdit->setEditText(edit);
  }
}

QString Navigator::PercentText(double percent) const
{
  return tr("%1%").arg(percent, 0, 'g', -1);
}

bool Navigator::LinkedWithImage() const
{
  return m_multiViewport && m_multiViewport->HasImage();
}

void Navigator::HideDecorations()
{
  m_frameDecoration.SetVisible(false);
  m_shadeDecoration.SetVisible(false);
}

void Navigator::Link(MultiViewport* mv)
{
  if (mv == m_multiViewport)
    return;
  if (m_multiViewport) {
    disconnect(m_multiViewport, nullptr, this, nullptr);
    m_dragging = false;
    HideDecorations();
  }
  m_multiViewport = mv;
  if (!mv || !mv->HasImage())
    HideDecorations();
  if (!mv) {
    OnSyncImageZoomed(1.0);
    return;
  }
  connect(mv, &MultiViewport::SetBaseImage, this, &Navigator::OnSetBaseImage);
  connect(mv, &MultiViewport::ImageZoomed, this, &Navigator::OnSyncImageZoomed);
  connect(mv, &MultiViewport::ViewportSized, this, &Navigator::OnSyncVRect);
  connect(mv, &MultiViewport::ViewportMoved, this, &Navigator::OnSyncVRect);
  connect(mv, &MultiViewport::EffectSchemeChanged, this, &Navigator::OnSyncViewportEffectSchemeChanged);
  for (int scheme : {3, 4, 2, 1})
    OnSyncViewportEffectSchemeChanged(scheme);
  OnSyncImageZoomed(mv->Zoom());
  if (mv->HasImage())
    UpdateViewRect();
}

void Navigator::OnSyncVRect()
{
  SyncVRect(sender() != nullptr);
}

void Navigator::SyncVRect(bool fromSignal)
{
  m_ratio = DPoint{1, 1};
  const ISize own = m_viewport->BaseImageSize();
  if (LinkedWithImage()) {
    const ISize linked = m_multiViewport->BaseImageSize();
    if ((linked.width != own.width || linked.height != own.height) && own.width > 0 && own.height > 0)
      m_ratio = DPoint{double(linked.width) / own.width, double(linked.height) / own.height};
    for (QWidget* w : std::initializer_list<QWidget*>{m_zoomEdit, m_zoomSlider, m_zoomOutButton, m_zoomInButton})
      if (!w->isEnabled())
        w->setEnabled(true);
    if (fromSignal && m_fitted)
      UpdateViewRect();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{m_zoomEdit, m_zoomSlider, m_zoomOutButton, m_zoomInButton})
    w->setEnabled(false);
  m_dragging = false;
  HideDecorations();
}

void Navigator::UpdateViewRect()
{
  if (!m_multiViewport)
    return;
  const DRect r = m_multiViewport->VisibleImageRect(true);
  const ISize view = m_multiViewport->ViewSize();
  if (r.isEmpty() || view.width <= 0 || view.height <= 0) {
    HideDecorations();
    return;
  }
  const DRect scaled(r.left / m_ratio.x, r.top / m_ratio.y, r.right / m_ratio.x, r.bottom / m_ratio.y);
  DRect v = m_viewport->ImageRectToView(scaled, nullptr);
  v.left -= 1;
  v.right += 1;
  if (!Style::isModernStyle()) {
    v.top -= 1;
    v.bottom += 1;
  }
  m_frameDecoration.BeginUpdate();
  QColor colour = m_frameColor;
  if (m_dragging)
    colour = m_dragFrameColor;
  else if (Style::isModernStyle())
    colour = Style::extendedColor(87, m_frameColor);
  m_frameDecoration.SetShapeColor(-1, colour);
  m_frameDecoration.SetArea(-1, false, 0, 0, v.width() - 1, v.height() - 1);
  DAffineTransform t;
  t.m31 = v.left;
  t.m32 = v.top;
  m_frameDecoration.SetTransform(t);
  m_frameDecoration.SetVisible(true);
  m_frameDecoration.EndUpdate();

  m_shadeDecoration.BeginUpdate();
  const int alpha = m_shadeColor.alpha();
  if (alpha >= 10 && alpha <= 240) {
    const ISize own = m_viewport->BaseImageSize();
    DRect image = m_viewport->ImageRectToView(DRect(0, 0, own.width, own.height), nullptr);
    const ISize size = m_viewport->ViewportSize();
    image.left = std::max(image.left, 0.0);
    image.top = std::max(image.top, 0.0);
    image.right = std::min(image.right, double(size.width));
    image.bottom = std::min(image.bottom, double(size.height));
    auto round = [](double x) { return int(std::lround(x)); };
    const Detail::RectT<int> a(round(image.left), round(image.top), round(image.right), round(image.bottom));
    const Detail::RectT<int> b(round(v.left), round(v.top), round(v.right), round(v.bottom));
    Detail::RectT<int> parts[4];
    const int count = Detail::subtractRect(a, b, parts);
    for (int i = 0; i < 4; ++i) {
      if (i < count) {
        m_shadeDecoration.SetShapeColor(i + 1, m_shadeColor);
        m_shadeDecoration.SetArea(i + 1, true, parts[i].left, parts[i].top, parts[i].right - 1, parts[i].bottom - 1);
      }
      m_shadeDecoration.SetShapeVisible(i + 1, i < count);
    }
    m_shadeDecoration.SetVisible(true);
  } else {
    m_shadeDecoration.SetVisible(false);
  }
  m_shadeDecoration.EndUpdate();
}

void Navigator::OnSyncImageZoomed(double zoom)
{
  OnSyncVRect();
  if (zoom != 1.0 && !LinkedWithImage())
    return;
  {
    const QSignalBlocker block(m_zoomEdit);
    m_shownZoom = std::round(zoom * 1000) / 10;
    m_shownZoomText = PercentText(m_shownZoom);
    m_zoomEdit->setEditText(m_shownZoomText);
  }
  const QSignalBlocker block(m_zoomSlider);
  const int span = m_zoomSlider->maximum() - m_zoomSlider->minimum();
  m_zoomSlider->setValue(m_zoomSlider->minimum() + int(ZoomSteps::toSliderPosition(zoom) * span));
}

void Navigator::OnFitImage()
{
  const ISize own = m_viewport->BaseImageSize();
  if (own.width <= 0 || own.height <= 0)
    return;
  m_fitted = true;
  m_viewport->FitToBaseImage(false);
  if (m_multiViewport)
    OnSyncImageZoomed(m_multiViewport->Zoom());
}

void Navigator::OnSetBaseImage()
{
  if (m_multiViewport)
    OnSyncImageZoomed(m_multiViewport->Zoom());
  m_viewport->Repaint(1);
}

void Navigator::SetLinkedZoom(double zoom)
{
  m_multiViewport->SetImageZoom(zoom, true);
}

void Navigator::OnZoomEdit()
{
  if (!LinkedWithImage() || m_zoomEdit->view()->isVisible())
    return;
  const QString text = m_zoomEdit->currentText();
  if (text == m_fitText) {
    m_multiViewport->Fit2Viewport(false);
    OnSyncImageZoomed(m_multiViewport->Zoom());
    m_multiViewport->EmitDefferedUpdate(true);
    return;
  }
  bool ok = false;
  const double number = locale().toDouble(text.section(QLatin1Char('%'), 0, 0).trimmed(), &ok);
  if (!ok)
    return;
  const double p = std::round(number * 10) / 10;
  if (std::lround(p * 10) == std::lround(m_multiViewport->Zoom() * 1000))
    return;
  SetLinkedZoom(p / 100);
  m_multiViewport->EmitDefferedUpdate(true);
}

void Navigator::OnZoomSlider(int value)
{
  if (!LinkedWithImage())
    return;
  const double span = m_zoomSlider->maximum() - m_zoomSlider->minimum();
  SetLinkedZoom(ZoomSteps::fromSliderPosition((value - m_zoomSlider->minimum()) / span));
}

void Navigator::OnDefferedEndDrag()
{
  if (LinkedWithImage())
    m_multiViewport->EmitDefferedUpdate(false);
}

void Navigator::OnZoomButtonOut()
{
  if (!LinkedWithImage())
    return;
  SetLinkedZoom(ZoomSteps::previous(m_multiViewport->Zoom()));
  m_multiViewport->EmitDefferedUpdate(true);
}

void Navigator::OnZoomButtonIn()
{
  if (!LinkedWithImage())
    return;
  SetLinkedZoom(ZoomSteps::next(m_multiViewport->Zoom()));
  m_multiViewport->EmitDefferedUpdate(true);
}

void Navigator::OnResizeGPU(int w, int h)
{
  const Detail::RectT<int> area(0, 0, w, h);
  m_viewport->SetViewportRect(&area);
}

void Navigator::OnDestroyedGPU()
{
  m_viewport->AttachWidget(nullptr);
  m_gpuWidget = nullptr;
}

void Navigator::OnSyncViewportEffectSchemeChanged(int scheme)
{
  if (!m_multiViewport)
    return;
  GPU::FastViewport* source = m_multiViewport->Viewport(0);
  if (!source)
    return;
  switch (scheme) {
  case 0:
    m_viewport->SetBackgroundColor(source->BackgroundColor());
    break;
  case 1: {
    GPU::EffectScheme grid = source->GetTransparencyGrid();
    grid.size = 4;
    m_viewport->SetTransparencyGrid(grid);
    break;
  }
  case 2: {
    GPU::EffectScheme mask = source->GetEffectScheme2();
    mask.size = 4;
    m_viewport->SetEffectScheme2(mask);
    break;
  }
  case 3:
    m_viewport->SetEffectColor(source->effectColor);
    break;
  case 4:
    m_viewport->SetEffectScheme4(source->GetEffectScheme4());
    break;
  default:
    break;
  }
}

bool Navigator::eventFilter(QObject* watched, QEvent* e)
{
  if (watched != m_gpuWidget || !m_gpuWidget || !LinkedWithImage() || !isEnabled())
    return QFrame::eventFilter(watched, e);
  const QEvent::Type type = e->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(e);
  const QPoint pos = me->localPos().toPoint();
  const DPoint image = m_viewport->ViewToImage(DPoint{double(pos.x()), double(pos.y())}, nullptr);
  const DPoint c{image.x * m_ratio.x, image.y * m_ratio.y};
  if (type == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
    m_dragging = true;
    const bool onFrame = m_frameDecoration.IsVisible() &&
                         !m_frameDecoration.HitTest(DPoint{double(pos.x()), double(pos.y())}, false).empty();
    if (onFrame) {
      const DPoint pivot = m_multiViewport->Pivot();
      m_dragOffset = DPoint{pivot.x - c.x, pivot.y - c.y};
      UpdateViewRect();
    } else {
      m_dragOffset = DPoint{0, 0};
      m_frameDecoration.SetVisible(false);
      m_multiViewport->SetImagePivot(c, true);
    }
    return true;
  }
  if (type == QEvent::MouseMove && m_dragging) {
    m_multiViewport->SetImagePivot(DPoint{c.x + m_dragOffset.x, c.y + m_dragOffset.y}, true);
    return false;
  }
  if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && m_dragging) {
    m_dragging = false;
    UpdateViewRect();
    m_multiViewport->EmitDefferedUpdate(false);
    return true;
  }
  return false;
}

bool Navigator::event(QEvent* e)
{
  switch (e->type()) {
  case QEvent::MouseTrackingChange:
    if (m_gpuWidget)
      m_gpuWidget->setMouseTracking(hasMouseTracking());
    break;
  case QEvent::StyleChange:
    m_caption->setFont(captionFont(font()));
    SetPopupWidth();
    break;
  case QEvent::ContextMenu:
    if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Mouse) {
      e->accept();
      return true;
    }
    break;
  default:
    break;
  }
  return QFrame::event(e);
}

} // namespace Orbel::DataView
