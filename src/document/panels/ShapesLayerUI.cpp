#include "document/panels/ShapesLayerUI.h"

#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/workspace/WorkSpace.h"
#include "gui/ApplicationSettings.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/GradientContextUI.h" // completes the stop panel that GradientEdit points at
#include "gui/GradientEdit.h"
#include "gui/OrbelAngleParam.h"
#include "gui/OrbelSpinBox.h"
#include "gui/Param.h"
#include "gui/RecentColors.h"
#include "style/ModernStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleShapes.h"
#include "worker/RectList.h"

#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QSize kNatural(-1, -1);

QToolButton* modeButton(QWidget* parent, const char* name)
{
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setCheckable(true);
  b->setMinimumSize(30, 30);
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return b;
}

QToolButton* popupButton(QWidget* parent, const char* name, bool minimumSize)
{
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  if (minimumSize)
    b->setMinimumSize(30, 30);
  b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  b->setPopupMode(QToolButton::InstantPopup);
  return b;
}

QFrame* horizontalLine(QWidget* parent, const char* name)
{
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(Orbel::Style::isModernStyle() ? QFrame::Plain : QFrame::Sunken);
  return line;
}

template<class T>
T* named(T* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

} // namespace

namespace Ui {

void ShapesLayerUIClass::setupUi(QWidget* panel)
{
  using namespace Orbel::GUI;
  if (panel->objectName().isEmpty())
    panel->setObjectName(QStringLiteral("ShapesLayerUIClass"));
  panel->resize(232, 335);
  panel->setMinimumWidth(232);

  verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  tbFillMode = named(new QTabWidget(panel), "tbFillMode");
  tbFillMode->setMinimumWidth(230);
  tbFillMode->setFocusPolicy(Qt::NoFocus);
  tbFillMode->setUsesScrollButtons(false);
  tbFillMode->setProperty("offsetLeftTabBorder", true);
  if (Orbel::Style::isModernStyle())
    tbFillMode->setTabShape(QTabWidget::Rounded);
  verticalLayout->addWidget(tbFillMode);

  // The fill tab.
  Bgr = named(new QWidget(), "Bgr");
  gridBgr = named(new QGridLayout(Bgr), "gridBgr");
  gridBgr->setSpacing(4);
  gridBgr->setContentsMargins(4, 4, 4, 4);
  rbBgrNone = modeButton(Bgr, "rbBgrNone");
  rbBgrSolidColor = modeButton(Bgr, "rbBgrSolidColor");
  rbBgrGradient = modeButton(Bgr, "rbBgrGradient");
  gridBgr->addWidget(rbBgrNone, 0, 0);
  gridBgr->addWidget(rbBgrSolidColor, 1, 0);
  gridBgr->addWidget(rbBgrGradient, 2, 0);
  bgrColorPalette = named(new ColorPalette(Bgr), "bgrColorPalette");
  bgrColorPalette->setMinimumHeight(60);
  bgrColorPalette->setMouseTracking(true);
  gridBgr->addWidget(bgrColorPalette, 0, 1, 2, 2);
  bnBgrSolidColor = named(new ColorWidget(Bgr), "bnBgrSolidColor");
  bnBgrSolidColor->setMinimumSize(40, 26);
  bnBgrSolidColor->setClickMode(0);
  gridBgr->addWidget(bnBgrSolidColor, 2, 1);
  bgrRecentColors = named(new RecentColors(Bgr), "bgrRecentColors");
  bgrRecentColors->setMinimumHeight(15);
  gridBgr->addWidget(bgrRecentColors, 2, 2);
  bgrGradientEdit = named(new GradientEdit(Bgr), "bgrGradientEdit");
  bgrGradientEdit->setMinimumHeight(24);
  gridBgr->addWidget(bgrGradientEdit, 3, 0, 1, 3);

  auto* gradientRow = named(new QHBoxLayout(), "gradientRow");
  gradientRow->setSpacing(4);
  btnBgrReverse = named(new QToolButton(Bgr), "btnBgrReverse");
  btnBgrReverse->setCheckable(true);
  btnBgrReverse->setMinimumSize(30, 30);
  btnBgrReverse->setToolButtonStyle(Qt::ToolButtonIconOnly);
  btnBgrGradientType = popupButton(Bgr, "btnBgrGradientType", true);
  btnBgrGradientType->setFocusPolicy(Qt::TabFocus);
  chBgrDither = named(new QCheckBox(Bgr), "chBgrDither");
  chBgrLayerAlign = named(new QCheckBox(Bgr), "chBgrLayerAlign");
  gradientRow->addWidget(btnBgrReverse);
  gradientRow->addWidget(btnBgrGradientType);
  gradientRow->addWidget(chBgrDither);
  gradientRow->addWidget(chBgrLayerAlign);
  gradientRow->addStretch(1);
  gridBgr->addLayout(gradientRow, 4, 0, 1, 3);

  auto* scaleRow = named(new QHBoxLayout(), "scaleRow");
  sBgrGradientScale = named(new QLabel(Bgr), "sBgrGradientScale");
  sBgrGradientScale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  vBgrGradientScale = named(new OrbelSpinBox(Bgr), "vBgrGradientScale");
  vBgrGradientScale->setMinimum(10);
  vBgrGradientScale->setMaximum(150);
  vBgrGradientScale->setValue(100);
  vBgrGradientScale->setMinimumWidth(49);
  scaleRow->addWidget(sBgrGradientScale, 1);
  scaleRow->addWidget(vBgrGradientScale);
  gridBgr->addLayout(scaleRow, 5, 0, 1, 3);

  vBgrGradientRotate = named(new OrbelAngleParam(Bgr), "vBgrGradientRotate");
  vBgrGradientRotate->setInverted(false);
  gridBgr->addWidget(vBgrGradientRotate, 6, 0, 1, 3);
  vBgrOpacity = named(new Param(Bgr), "vBgrOpacity");
  vBgrOpacity->setRange(0, 100);
  vBgrOpacity->setProperty("newShapeParam", true);
  gridBgr->addWidget(vBgrOpacity, 7, 0, 1, 3);
  vBgrSmooth = named(new Param(Bgr), "vBgrSmooth");
  vBgrSmooth->setRange(0, 100);
  vBgrSmooth->setProperty("newShapeParam", true);
  gridBgr->addWidget(vBgrSmooth, 8, 0, 1, 3);
  line = horizontalLine(Bgr, "line");
  gridBgr->addWidget(line, 9, 0, 1, 3);
  btnDefaultsBgr = named(new QPushButton(Bgr), "btnDefaultsBgr");
  gridBgr->addWidget(btnDefaultsBgr, 10, 0, 1, 3, Qt::AlignRight);
  gridBgr->setRowStretch(11, 1);
  gridBgr->setColumnStretch(2, 1);
  tbFillMode->addTab(Bgr, QString());

  // The pen tab.
  Pen = named(new QWidget(), "Pen");
  gridPen = named(new QGridLayout(Pen), "gridPen");
  gridPen->setSpacing(4);
  gridPen->setContentsMargins(4, 4, 4, 4);
  rbPenNone = modeButton(Pen, "rbPenNone");
  rbPenNone->setFocusPolicy(Qt::NoFocus);
  rbPenSolidColor = modeButton(Pen, "rbPenSolidColor");
  rbPenSolidColor->setFocusPolicy(Qt::NoFocus);
  gridPen->addWidget(rbPenNone, 0, 0);
  gridPen->addWidget(rbPenSolidColor, 1, 0);
  penColorPalette = named(new ColorPalette(Pen), "penColorPalette");
  penColorPalette->setMinimumHeight(60);
  penColorPalette->setMouseTracking(true);
  gridPen->addWidget(penColorPalette, 0, 1, 2, 2);
  bnPenSolidColor = named(new ColorWidget(Pen), "bnPenSolidColor");
  bnPenSolidColor->setMinimumSize(40, 26);
  bnPenSolidColor->setClickMode(0);
  gridPen->addWidget(bnPenSolidColor, 2, 1);
  penRecentColors = named(new RecentColors(Pen), "penRecentColors");
  penRecentColors->setMinimumHeight(15);
  gridPen->addWidget(penRecentColors, 2, 2);
  vPenWidth = named(new Param(Pen), "vPenWidth");
  vPenWidth->setRange(1, 1000);
  vPenWidth->setProperty("newShapeParam", true);
  gridPen->addWidget(vPenWidth, 3, 0, 1, 3);

  auto* penRow = named(new QHBoxLayout(), "penRow");
  penRow->setSpacing(4);
  btnPenCapStyle = popupButton(Pen, "btnPenCapStyle", true);
  btnPenJoinStyle = popupButton(Pen, "btnPenJoinStyle", true);
  btnPenStyle = popupButton(Pen, "btnPenStyle", false);
  penRow->addWidget(btnPenCapStyle);
  penRow->addWidget(btnPenJoinStyle);
  penRow->addWidget(btnPenStyle);
  penRow->addStretch(1);
  gridPen->addLayout(penRow, 4, 0, 1, 3);
  line_2 = horizontalLine(Pen, "line_2");
  gridPen->addWidget(line_2, 5, 0, 1, 3);
  btnDefaultsPen = named(new QPushButton(Pen), "btnDefaultsPen");
  btnDefaultsPen->setFocusPolicy(Qt::NoFocus);
  gridPen->addWidget(btnDefaultsPen, 6, 0, 1, 3, Qt::AlignRight);
  gridPen->setRowStretch(7, 1);
  gridPen->setColumnStretch(2, 1);
  tbFillMode->addTab(Pen, QString());
  tbFillMode->setCurrentIndex(0);

  QWidget* order[] = {tbFillMode,         rbBgrNone,          rbBgrSolidColor,   rbBgrGradient,
                      btnBgrReverse,      btnBgrGradientType, chBgrDither,       chBgrLayerAlign,
                      vBgrGradientScale,  btnDefaultsBgr,     rbPenSolidColor,   btnPenCapStyle,
                      btnPenJoinStyle,    btnPenStyle,        rbPenNone,         btnDefaultsPen};
  for (std::size_t i = 1; i < std::size(order); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);

  retranslateUi(panel);
}

void ShapesLayerUIClass::retranslateUi(QWidget*)
{
  tbFillMode->setTabText(tbFillMode->indexOf(Bgr), tr("Shape Fill"));
  tbFillMode->setTabText(tbFillMode->indexOf(Pen), tr("Stroke Color"));
  for (Orbel::GUI::ColorWidget* swatch : {bnBgrSolidColor, bnPenSolidColor}) {
    swatch->setToolTip(tr("Font Color"));
    swatch->setStatusTip(tr("ComponentCurrentColor_HINT"));
  }
  chBgrDither->setText(tr("Dither"));
  chBgrLayerAlign->setText(tr("Align with Layer"));
  sBgrGradientScale->setText(tr("Scale"));
  vBgrGradientScale->setSuffix(tr("%"));
  vBgrGradientScale->setToolTip(tr("Intend First Line"));
  vBgrGradientRotate->setText(tr("Angle"));
  vBgrGradientRotate->setStatusTip(tr("MotionAngle_HINT"));
  vBgrOpacity->setText(tr("Opacity"));
  vBgrSmooth->setText(tr("Smooth"));
  vPenWidth->setText(tr("Width"));
  btnDefaultsBgr->setText(tr("Defaults"));
  btnDefaultsPen->setText(tr("Defaults"));
}

} // namespace Ui

namespace Orbel::Document {

using DataStorage::ColorExchange;

namespace {

struct PopupEntry
{
  const char* icon;
  int value;
};

// Gradient kinds are their own indices.
const PopupEntry kKinds[] = {{"DocumentFilters/Gradient/gradient_linear", 0},
                             {"DocumentFilters/Gradient/gradient_radial", 1},
                             {"DocumentFilters/Gradient/gradient_angle", 2},
                             {"DocumentFilters/Gradient/gradient_reflected", 3},
                             {"DocumentFilters/Gradient/gradient_diamond", 4}};
const PopupEntry kPenStyles[] = {{"DocumentFilters/stroke_line", 1},
                                 {"DocumentFilters/stroke_dash", 2},
                                 {"DocumentFilters/stroke_dot", 3},
                                 {"DocumentFilters/stroke_dash_dot", 4},
                                 {"DocumentFilters/stroke_dash_dot_dot", 5}};
const PopupEntry kCaps[] = {
  {"DocumentFilters/flat_cap", 0}, {"DocumentFilters/square_cap", 16}, {"DocumentFilters/round_cap", 32}};
const PopupEntry kJoins[] = {
  {"DocumentFilters/miter_join", 0}, {"DocumentFilters/bevel_join", 64}, {"DocumentFilters/round_join", 128}};

constexpr char kNoColorIcon[] = "DocumentFilters/select_no_color_mode";
constexpr char kSolidIcon[] = "DocumentFilters/select_solid_mode";
constexpr char kGradientIcon[] = "DocumentFilters/select_gradient_mode";
constexpr char kReverseIcon[] = "DocumentFilters/Gradient/reverse_gradient";
constexpr char kType[] = "type";

// A history step of its own, pushed as a busy state.
constexpr int kTransactionFlags = 0x12;
constexpr int kLayerThumbnail = -1;
constexpr int kAlphaChannel = 0x2000;
constexpr int kLayerContent = 0x40;
constexpr double kEps = double(1e-6f);
constexpr int kMinScale = 10;
constexpr int kMaxScale = 150;
constexpr int kMinPenWidth = 1;
constexpr int kMaxPenWidth = 1000;

template<std::size_t N>
const PopupEntry* entryOf(const PopupEntry (&entries)[N], int value)
{
  for (const PopupEntry& e : entries)
    if (e.value == value)
      return &e;
  return nullptr;
}

// The entry a popup button stands for, from its "type" index.
template<std::size_t N>
const PopupEntry* senderEntry(QObject* sender, const PopupEntry (&entries)[N])
{
  bool ok = false;
  const int index = sender ? sender->property(kType).toInt(&ok) : -1;
  return ok && index >= 0 && index < int(N) ? &entries[index] : nullptr;
}

void showIcon(QToolButton* button, const PopupEntry* entry)
{
  if (entry)
    Style::setButtonIcon(button, QString::fromLatin1(entry->icon), QLatin1String(Style::Shape::ToolButton), kNatural);
}

// Rounded half away from zero and limited, so that an outlandish stored
// value cannot overflow the conversion; NaN gives 0.
int roundedInt(double v)
{
  if (!(v == v))
    return 0;
  return int(std::lround(std::clamp(v, -1.0e9, 1.0e9)));
}

void setChecked(QAbstractButton* button, bool on)
{
  const QSignalBlocker quiet(button);
  button->setChecked(on);
}

// Restores each button's previous blocking.
void recheck(std::initializer_list<std::pair<QAbstractButton*, bool>> buttons)
{
  for (const auto& [button, on] : buttons)
    setChecked(button, on);
}

template<std::size_t N>
void buildPopup(QToolButton* owner, const PopupEntry (&entries)[N], QObject* receiver, void (ShapesLayerUI::*slot)())
{
  auto* menu = new QMenu(owner);
  Style::setButtonShape(menu, QLatin1String(Style::Shape::IconMenu));
  auto* column = new QWidget;
  column->setObjectName(owner->objectName() + QStringLiteral("Popup"));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  for (std::size_t i = 0; i < N; ++i) {
    auto* b = new QToolButton(column);
    b->setMinimumSize(26, 26);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Style::setButtonIcon(b, QString::fromLatin1(entries[i].icon), QLatin1String(Style::Shape::ToolType), kNatural);
    b->setProperty(kType, int(i));
    layout->addWidget(b);
    QObject::connect(b, &QToolButton::clicked, static_cast<ShapesLayerUI*>(receiver), slot);
    QObject::connect(b, &QToolButton::clicked, menu, &QMenu::hide);
  }
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(column);
  menu->addAction(action);
  owner->setMenu(menu);
  owner->setPopupMode(QToolButton::InstantPopup);
  Style::setButtonShape(owner, QLatin1String(Style::Shape::ToolButton));
}

} // namespace

// The layer offers its panel.
BaseAutomationUI* ShapesLayer::CreateAutomationUI(Scriptable*)
{
  return new ShapesLayerUI(this, nullptr);
}

ShapesLayerUI::ShapesLayerUI(ShapesLayer* layer, QWidget* parent)
  : BaseAutomationUI(parent), m_ui(std::make_unique<Ui::ShapesLayerUIClass>()), m_openedLayer(layer)
{
  m_ui->setupUi(this);
  BuildPopups();
  Connect();
  GUI::connectLanguageChanged(this, SLOT(Retranslate()));
}

ShapesLayerUI::~ShapesLayerUI() = default;

void ShapesLayerUI::BuildPopups()
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  const QLatin1String toolButton(Style::Shape::ToolButton);
  Style::setButtonIcon(f.rbBgrNone, QLatin1String(kNoColorIcon), toolButton, kNatural);
  Style::setButtonIcon(f.rbBgrSolidColor, QLatin1String(kSolidIcon), toolButton, kNatural);
  Style::setButtonIcon(f.rbBgrGradient, QLatin1String(kGradientIcon), toolButton, kNatural);
  Style::setButtonIcon(f.rbPenNone, QLatin1String(kNoColorIcon), toolButton, kNatural);
  Style::setButtonIcon(f.rbPenSolidColor, QLatin1String(kSolidIcon), toolButton, kNatural);
  Style::setButtonIcon(f.btnBgrReverse, QLatin1String(kReverseIcon), toolButton, kNatural);
  buildPopup(f.btnBgrGradientType, kKinds, this, &ShapesLayerUI::OnGrTypeChanged);
  buildPopup(f.btnPenStyle, kPenStyles, this, &ShapesLayerUI::OnPenStyle);
  buildPopup(f.btnPenCapStyle, kCaps, this, &ShapesLayerUI::OnPenCapStyle);
  buildPopup(f.btnPenJoinStyle, kJoins, this, &ShapesLayerUI::OnPenJoinStyle);
}

void ShapesLayerUI::Connect()
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  connect(f.tbFillMode, &QTabWidget::currentChanged, this, &ShapesLayerUI::OnTabChanged);
  for (QToolButton* b : {f.rbBgrNone, f.rbBgrSolidColor, f.rbBgrGradient, f.rbPenNone, f.rbPenSolidColor})
    connect(b, &QToolButton::clicked, this, &ShapesLayerUI::OnFillModeClicked);
  for (GUI::ColorPalette* p : {f.bgrColorPalette, f.penColorPalette}) {
    connect(p, &GUI::ColorPalette::colorSelected, this, &ShapesLayerUI::OnSCColorSelected);
    connect(p, &GUI::ColorPalette::colorFinished, this, &ShapesLayerUI::OnSCColorFinished);
  }
  for (GUI::ColorWidget* w : {f.bnBgrSolidColor, f.bnPenSolidColor})
    connect(w, &GUI::ColorWidget::colorSelected, this, &ShapesLayerUI::OnSCColorFinished);
  for (GUI::RecentColors* r : {f.bgrRecentColors, f.penRecentColors})
    connect(r, &GUI::RecentColors::ColorSelected, this, &ShapesLayerUI::OnSCColorFinished);
  connect(f.bgrGradientEdit, &GUI::GradientEdit::dataChanged, this, &ShapesLayerUI::OnGrEditChanged);
  connect(f.btnBgrReverse, &QToolButton::toggled, this, &ShapesLayerUI::OnGrReverseChanged);
  connect(f.chBgrDither, &QCheckBox::toggled, this, &ShapesLayerUI::OnBgrDitherChanged);
  connect(f.chBgrLayerAlign, &QCheckBox::toggled, this, &ShapesLayerUI::OnBgrLayerAlignChanged);
  connect(f.vBgrGradientScale, &OrbelSpinBox::valueChanged, this, &ShapesLayerUI::OnBgrGradientScale);
  connect(f.vBgrGradientRotate, &OrbelAngleParam::valueChanged, this, &ShapesLayerUI::OnBgrGradientRotate);
  connect(f.vBgrOpacity, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnOpacityChanged);
  connect(f.vBgrSmooth, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnGrSmoothChanged);
  connect(f.btnDefaultsBgr, &QPushButton::clicked, this, &ShapesLayerUI::OnBgrDefaults);
  connect(f.vPenWidth, &GUI::Param::valueChanged, this, &ShapesLayerUI::OnPenWidthChanged);
  connect(f.btnDefaultsPen, &QPushButton::clicked, this, &ShapesLayerUI::OnPenDefaults);
}

bool ShapesLayerUI::Editing() const
{
  return m_workSpace && m_layer && m_holder && m_workSpace->History().InTransaction();
}

bool ShapesLayerUI::OnPenTab() const
{
  return m_ui->tbFillMode->currentIndex() == PenTab;
}

void ShapesLayerUI::start(WorkSpace* workSpace)
{
  if (!workSpace || m_workSpace)
    return;
  m_workSpace = workSpace;
  workSpace->BeginTransaction(QStringLiteral("Shapes Layer Property"), QString(), kTransactionFlags);

  const ShapesLayer::sDataHolder* opened = m_openedLayer ? m_openedLayer->DataHolder().get() : nullptr;
  if (opened)
    m_style = opened->style;

  DocumentData::ptr_t& document = workSpace->DocumentForWrite();
  Layer::ptr_t* slot = m_openedLayer ? &workSpace->ShapesLayerForWrite(document, m_openedLayer->Id(), kLayerThumbnail)
                                     : nullptr;
  if (slot && *slot && qobject_cast<ShapesLayer*>(slot->get())->DataHolder()) {
    DetachShared(*slot);
    m_layer = qobject_cast<ShapesLayer*>(slot->get());
    ShapesLayer::sDataHolder::ptr_t& holder = m_layer->DataHolderForWrite();
    DetachCopy(holder);
    m_holder = holder;
  } else {
    // Nothing to edit: the panel stays disabled and leaves no history.
    qCCritical(docLog(), "ShapesLayerUI::start: the layer is not a shapes layer with shapes of the document");
    workSpace->RollbackTransaction();
    setEnabled(false);
  }

  connect(this, &ShapesLayerUI::DefferedUpdate, this, &ShapesLayerUI::OnLayerInvalidate, Qt::UniqueConnection);
  SetControlsFromStyle();
}

void ShapesLayerUI::accept(bool ok)
{
  if (!Editing())
    return;
  const ShapesLayer::sDataHolder* opened = m_openedLayer->DataHolder().get();
  const bool unchanged = opened && m_style == opened->style;
  // Once the transaction is over, the writable layer belongs to history.
  m_layer = nullptr;
  m_holder = nullptr;
  if (!ok || unchanged)
    m_workSpace->RollbackTransaction();
  else
    m_workSpace->CommitTransaction();
}

void ShapesLayerUI::OnLayerInvalidate()
{
  if (!Editing())
    return;
  ShapesLayer::sDataHolder& holder = *m_holder;
  if (m_style == holder.style)
    return;

  const QPoint before = m_layer->Position();
  RectList region;
  region.add(m_layer->GetBounds());
  region.translate(before.x(), before.y());

  const int oldMargin = ShapesLayer::PenMargin(holder);
  const LayerGeometry geometry = m_layer->FitGeometryTo(&m_renderCache, true);
  holder.style = m_style;
  if (ShapesLayer::PenMargin(holder) != oldMargin)
    ShapesLayer::NormalizeShapes(holder, *m_layer, geometry, m_renderCache);

  const DocumentData* document = m_workSpace->Document().get();
  const QPoint position = m_layer->Position();
  RectList changed;
  ShapesLayer::RenderShapes(holder, document ? document->Size() : QSize(), position, m_renderCache, &changed);
  changed.translate(position.x(), position.y());
  region.merge(changed);

  m_workSpace->InvalidateLayerFlags(m_layer->Id(), m_workSpace->SceneGraphState() | kAlphaChannel, region, true);
  m_workSpace->NotifyChanges(kLayerContent);
}

void ShapesLayerUI::OnTabChanged(int index)
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  if (m_colorsChanged) {
    m_colorsChanged = false;
    SaveRecentColors(index != FillTab ? f.bgrRecentColors : f.penRecentColors);
    RestoreRecentColors(index != FillTab ? f.penRecentColors : f.bgrRecentColors);
  }
  UpdateEnabling();
}

void ShapesLayerUI::OnFillModeClicked()
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  QObject* s = sender();
  if (s == f.rbPenNone || s == f.rbPenSolidColor) {
    m_style.penMode = s == f.rbPenNone ? sShapeStyle::PenNone : sShapeStyle::PenSolid;
    recheck({{f.rbPenNone, m_style.penMode == sShapeStyle::PenNone},
             {f.rbPenSolidColor, m_style.penMode == sShapeStyle::PenSolid}});
  } else if (s == f.rbBgrNone || s == f.rbBgrSolidColor || s == f.rbBgrGradient) {
    m_style.fillMode = s == f.rbBgrNone         ? sShapeStyle::FillNone
                       : s == f.rbBgrSolidColor ? sShapeStyle::FillSolid
                                                : sShapeStyle::FillGradient;
    recheck({{f.rbBgrNone, m_style.fillMode == sShapeStyle::FillNone},
             {f.rbBgrSolidColor, m_style.fillMode == sShapeStyle::FillSolid},
             {f.rbBgrGradient, m_style.fillMode == sShapeStyle::FillGradient}});
  } else {
    return;
  }
  UpdateEnabling();
  emit DefferedUpdate();
}

void ShapesLayerUI::OnSCColorSelected(ColorExchange color)
{
  (OnPenTab() ? m_ui->bnPenSolidColor : m_ui->bnBgrSolidColor)->setColor(color);
}

void ShapesLayerUI::OnSCColorFinished(ColorExchange color)
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  m_colorsChanged = true;
  // The style keeps plain RGB: a colour's profile does not travel with it.
  const ColorExchange rgb(color.toQColor(nullptr));
  const bool pen = OnPenTab();
  (pen ? m_style.penColor : m_style.fillColor) = rgb;
  (pen ? f.bnPenSolidColor : f.bnBgrSolidColor)->setColor(color);
  (pen ? f.penRecentColors : f.bgrRecentColors)->PushColor(color);
  emit DefferedUpdate();
}

void ShapesLayerUI::OnGrEditChanged()
{
  const DataStorage::sGradient& g = m_ui->bgrGradientEdit->getGradient();
  // A gradient needs its stops: the renderer reads the first and the last.
  if (g.stops.empty() || g.isEqual(m_style.gradient))
    return;
  m_style.gradient.stops = g.stops;
  m_style.gradient.smoothness = g.smoothness;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnGrTypeChanged()
{
  const PopupEntry* entry = senderEntry(sender(), kKinds);
  if (!entry)
    return;
  showIcon(m_ui->btnBgrGradientType, entry);
  if (m_style.params.kind == entry->value)
    return;
  m_style.params.kind = entry->value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnGrReverseChanged(bool on)
{
  if (m_style.params.reverse == on)
    return;
  m_style.params.reverse = on;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrDitherChanged(bool on)
{
  if (m_style.params.dither == on)
    return;
  m_style.params.dither = on;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrLayerAlignChanged(bool on)
{
  if (m_style.alignWithLayer == on)
    return;
  m_style.alignWithLayer = on;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrGradientScale(int value)
{
  const double scale = std::clamp(value, kMinScale, kMaxScale) / 100.0;
  if (std::fabs(scale - m_style.params.scale) <= kEps)
    return;
  m_style.params.scale = scale;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrGradientRotate(int value)
{
  if (std::fabs(double(value) - m_style.params.angle) <= kEps)
    return;
  m_style.params.angle = double(value);
  emit DefferedUpdate();
}

void ShapesLayerUI::OnGrSmoothChanged(int value)
{
  if (m_style.gradient.smoothness == value)
    return;
  m_style.gradient.smoothness = value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnOpacityChanged(int value)
{
  if (m_style.params.opacity == value)
    return;
  m_style.params.opacity = value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnPenWidthChanged(int value)
{
  // The width row's own range: a pen narrower than a pixel draws nothing
  // predictable.
  const int width = std::clamp(value, kMinPenWidth, kMaxPenWidth);
  if (m_style.penWidth == width)
    return;
  m_style.penWidth = width;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnPenStyle()
{
  const PopupEntry* entry = senderEntry(sender(), kPenStyles);
  if (!entry)
    return;
  showIcon(m_ui->btnPenStyle, entry);
  if (m_style.penStyle == entry->value)
    return;
  m_style.penStyle = entry->value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnPenCapStyle()
{
  const PopupEntry* entry = senderEntry(sender(), kCaps);
  if (!entry)
    return;
  showIcon(m_ui->btnPenCapStyle, entry);
  if (m_style.capStyle == entry->value)
    return;
  m_style.capStyle = entry->value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnPenJoinStyle()
{
  const PopupEntry* entry = senderEntry(sender(), kJoins);
  if (!entry)
    return;
  showIcon(m_ui->btnPenJoinStyle, entry);
  if (m_style.joinStyle == entry->value)
    return;
  m_style.joinStyle = entry->value;
  emit DefferedUpdate();
}

void ShapesLayerUI::OnBgrDefaults()
{
  if (OnPenTab())
    return;
  const sShapeStyle defaults;
  m_style.gradient = defaults.gradient;
  m_style.params = defaults.params;
  m_style.alignWithLayer = defaults.alignWithLayer;
  m_style.fillColor = defaults.fillColor;
  SetControlsFromStyle();
  emit DefferedUpdate();
}

void ShapesLayerUI::OnPenDefaults()
{
  if (!OnPenTab())
    return;
  const sShapeStyle defaults;
  m_style.penStyle = defaults.penStyle;
  m_style.capStyle = defaults.capStyle;
  m_style.joinStyle = defaults.joinStyle;
  m_style.penWidth = defaults.penWidth;
  m_style.penColor = defaults.penColor;
  m_style.penPercent = defaults.penPercent;
  SetControlsFromStyle();
  emit DefferedUpdate();
}

void ShapesLayerUI::Retranslate()
{
  m_ui->retranslateUi(this);
}

void ShapesLayerUI::SetControlsFromStyle()
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  const sShapeStyle& s = m_style;
  setChecked(f.rbBgrNone, s.fillMode == sShapeStyle::FillNone);
  setChecked(f.rbBgrSolidColor, s.fillMode == sShapeStyle::FillSolid);
  setChecked(f.rbBgrGradient, s.fillMode == sShapeStyle::FillGradient);
  {
    const QSignalBlocker quiet(f.bnBgrSolidColor);
    f.bnBgrSolidColor->setColor(s.fillColor);
  }
  {
    const QSignalBlocker quiet(f.bgrGradientEdit);
    f.bgrGradientEdit->setGradient(s.gradient);
  }
  showIcon(f.btnBgrGradientType, entryOf(kKinds, s.params.kind));
  setChecked(f.btnBgrReverse, s.params.reverse);
  setChecked(f.chBgrDither, s.params.dither);
  setChecked(f.chBgrLayerAlign, s.alignWithLayer);
  {
    const QSignalBlocker quiet(f.vBgrGradientScale);
    f.vBgrGradientScale->setValue(roundedInt(s.params.scale * 100.0));
  }
  {
    const QSignalBlocker quiet(f.vBgrGradientRotate);
    f.vBgrGradientRotate->setValue(roundedInt(s.params.angle));
  }
  {
    const QSignalBlocker quiet(f.vBgrOpacity);
    f.vBgrOpacity->setValue(s.params.opacity);
  }
  {
    const QSignalBlocker quiet(f.vBgrSmooth);
    f.vBgrSmooth->setValue(s.gradient.smoothness);
  }
  setChecked(f.rbPenNone, s.penMode == sShapeStyle::PenNone);
  setChecked(f.rbPenSolidColor, s.penMode == sShapeStyle::PenSolid);
  {
    const QSignalBlocker quiet(f.bnPenSolidColor);
    f.bnPenSolidColor->setColor(s.penColor);
  }
  showIcon(f.btnPenCapStyle, entryOf(kCaps, s.capStyle));
  showIcon(f.btnPenJoinStyle, entryOf(kJoins, s.joinStyle));
  showIcon(f.btnPenStyle, entryOf(kPenStyles, s.penStyle));
  {
    const QSignalBlocker quiet(f.vPenWidth);
    f.vPenWidth->setValue(s.penWidth);
  }
  UpdateEnabling();
}

void ShapesLayerUI::UpdateEnabling()
{
  Ui::ShapesLayerUIClass& f = *m_ui;
  if (OnPenTab()) {
    const bool pen = m_style.penMode != sShapeStyle::PenNone;
    for (QWidget* w : std::initializer_list<QWidget*>{f.penColorPalette, f.bnPenSolidColor, f.penRecentColors,
                                                     f.vPenWidth, f.btnPenCapStyle, f.btnPenJoinStyle,
                                                     f.btnPenStyle})
      w->setEnabled(pen);
    return;
  }
  const bool solid = m_style.fillMode == sShapeStyle::FillSolid;
  const bool gradient = m_style.fillMode != sShapeStyle::FillNone && !solid;
  for (QWidget* w : std::initializer_list<QWidget*>{f.bgrColorPalette, f.bnBgrSolidColor, f.bgrRecentColors})
    w->setEnabled(solid);
  for (QWidget* w : std::initializer_list<QWidget*>{f.bgrGradientEdit, f.btnBgrGradientType, f.btnBgrReverse,
                                                   f.chBgrDither, f.chBgrLayerAlign, f.sBgrGradientScale,
                                                   f.vBgrGradientScale, f.vBgrGradientRotate, f.vBgrSmooth})
    w->setEnabled(gradient);
  f.vBgrOpacity->setEnabled(solid || gradient);
}

void ShapesLayerUI::SaveRecentColors(GUI::RecentColors* strip) const
{
  if (std::optional<SettingsGroupRW> group = GUI::applicationSettingsGroup(QString()))
    strip->saveState(*group);
}

void ShapesLayerUI::RestoreRecentColors(GUI::RecentColors* strip) const
{
  if (const std::optional<SettingsGroupRW> group = GUI::applicationSettingsGroup(QString()))
    strip->restoreState(*group);
}

void ShapesLayerUI::showEvent(QShowEvent* event)
{
  m_colorsChanged = false;
  RestoreRecentColors(m_ui->bgrRecentColors);
  RestoreRecentColors(m_ui->penRecentColors);
  BaseAutomationUI::showEvent(event);
}

void ShapesLayerUI::hideEvent(QHideEvent* event)
{
  if (m_colorsChanged) {
    m_colorsChanged = false;
    SaveRecentColors(OnPenTab() ? m_ui->penRecentColors : m_ui->bgrRecentColors);
  }
  BaseAutomationUI::hideEvent(event);
}

} // namespace Orbel::Document
