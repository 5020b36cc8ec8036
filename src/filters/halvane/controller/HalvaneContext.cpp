// The tool context panel: a pop-up at the pointer whose controls mirror the
// current brush tool's options (and the star-dust settings) in the tool
// options panel. A mirror passes each change on to its panel widget at once;
// Escape puts back the values the panel had when the pop-up opened.

#include "filters/halvane/controller/Halvane.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "gui/ContextUiEvent.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace Orbel::Document::Filters {

namespace {

// One context panel per process.
struct ContextState
{
  // Panel widgets in pop-up order (null: a separator), their mirrors and
  // their values when the pop-up was built.
  std::vector<QPointer<QWidget>> sources;
  std::vector<QPointer<QWidget>> mirrors;
  std::vector<QVariant> saved;
  QPointer<QComboBox> dustType;
  QPointer<QWidget> dustRingRow;
  QPointer<QWidget> dustHCreamy;
  QPointer<QWidget> dustCnLight;
  QPointer<QWidget> dustPattern;
  QPointer<QWidget> dustCurves;
  QPointer<GUI::ContextUiEvent> keyHandler;
};

ContextState& contextState()
{
  static ContextState state;
  return state;
}

// The integer range of a parameter row (its spin box's).
void intRange(const OrbelParam* param, int& minimum, int& maximum)
{
  minimum = 0;
  maximum = 100;
  if (const auto* box = param->findChild<QSpinBox*>()) {
    minimum = box->minimum();
    maximum = box->maximum();
  }
}

QVariant valueOf(QWidget* source)
{
  if (auto* check = qobject_cast<QCheckBox*>(source))
    return check->isChecked();
  if (auto* combo = qobject_cast<QComboBox*>(source))
    return combo->currentIndex();
  if (auto* colour = qobject_cast<colorButton*>(source))
    return colour->color();
  if (auto* power = qobject_cast<PowerParam*>(source))
    return power->value();
  if (auto* param = qobject_cast<OrbelParam*>(source))
    return param->value();
  if (auto* param = qobject_cast<OrbelParamDouble*>(source))
    return param->sliderValue();
  return QVariant();
}

// Writes the value into the widget by its class, with its signals as they are.
void writeValue(QWidget* widget, const QVariant& value)
{
  if (auto* check = qobject_cast<QCheckBox*>(widget))
    check->setChecked(value.toBool());
  else if (auto* combo = qobject_cast<QComboBox*>(widget))
    combo->setCurrentIndex(value.toInt());
  else if (auto* colour = qobject_cast<colorButton*>(widget))
    colour->setColor(value.value<QColor>());
  else if (auto* power = qobject_cast<PowerParam*>(widget))
    power->setValue(value.toInt());
  else if (auto* param = qobject_cast<OrbelParam*>(widget))
    param->setIntValue(value.toInt());
  else if (auto* param = qobject_cast<OrbelParamDouble*>(widget))
    param->setIntValue(value.toInt());
}

bool isMirrorable(QWidget* w)
{
  return !w || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<colorButton*>(w) ||
         qobject_cast<PowerParam*>(w) || qobject_cast<OrbelParam*>(w) || qobject_cast<OrbelParamDouble*>(w);
}

void applyDustTypeRule(int t)
{
  ContextState& state = contextState();
  const auto show = [](QWidget* w, bool on) {
    if (w)
      w->setVisible(on);
  };
  show(state.dustRingRow, t > 0);
  show(state.dustHCreamy, t > 0);
  show(state.dustCnLight, t > 0);
  show(state.dustPattern, t > 1);
  show(state.dustCurves, t == 4);
}

QHBoxLayout* rowLayout()
{
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  return row;
}

colorButton* colourMirror(const colorButton* source)
{
  auto* mirror = new colorButton;
  mirror->setMinimumSize(source->minimumSize());
  mirror->setAllowTransparent(source->allowTransparent());
  mirror->setColor(source->color());
  mirror->setDialogMode(2); // never: the source's dialog is used
  return mirror;
}

} // namespace

QComboBox* Halvane::ContextDustTypeMirror()
{
  return contextState().dustType;
}

QWidget* Halvane::MakeContextUI()
{
  qWarning("Halvane::MakeContextUI() enter\n");
  DataView::ImageWindow* window = GetView();
  if (!window) {
    qWarning("Halvane::MakeContextUI() exit 0\n");
    return nullptr;
  }
  ToolEntry* row = toolTable.Current();
  if (!row || row->options.empty() || !mainPanel) {
    qWarning("Halvane::MakeContextUI() exit 1\n");
    return nullptr;
  }
  if (contextPanel) {
    qWarning("Halvane::MakeContextUI() exit 2\n");
    return contextPanel;
  }

  Ui::HalvaneUIClass& f = *ui;
  ContextState& state = contextState();
  state.sources.clear();
  for (const ToolOption& option : row->options)
    if (isMirrorable(option.widget))
      state.sources.emplace_back(option.widget.data());
  if (row->toolId == kStarDustTool) {
    f.dustBaseColor->setWindowTitle(f.dustColorLabel->text());
    for (QWidget* w : std::initializer_list<QWidget*>{nullptr, f.dustType, f.dustBaseColor, f.dustBaseSize,
                                                      f.dustBaseAngle, f.dustPower, f.dustColorDisp, f.dustSizeDisp,
                                                      f.dustAngleDisp, nullptr, f.dustRing, f.dustHCreamy,
                                                      f.dustCnLight, f.dustPattern, f.dustCurves})
      state.sources.emplace_back(w);
  }

  qWarning("Halvane::MakeContextUI() make\n");
  auto* popup = new QWidget(window, Qt::Popup | Qt::FramelessWindowHint);
  popup->setMinimumWidth(230);
  popup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  popup->hide();
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(2);
  contextPanel = popup;
  state.mirrors.assign(state.sources.size(), QPointer<QWidget>());
  state.saved.assign(state.sources.size(), QVariant());

  for (size_t i = 0; i < state.sources.size(); ++i) {
    QWidget* source = state.sources[i];
    if (!source) {
      auto* line = new QFrame(popup);
      line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
      line->setSizePolicy(QSizePolicy::Expanding, line->sizePolicy().verticalPolicy());
      layout->addWidget(line);
      continue;
    }
    QWidget* mirror = nullptr;
    if (auto* check = qobject_cast<QCheckBox*>(source)) {
      auto* box = new QCheckBox(check->text(), popup);
      box->setChecked(check->isChecked());
      connect(box, SIGNAL(toggled(bool)), check, SLOT(setChecked(bool)));
      layout->addWidget(box);
      mirror = box;
    } else if (auto* combo = qobject_cast<QComboBox*>(source)) {
      QHBoxLayout* line = rowLayout();
      QWidget* holder = nullptr;
      if (combo == f.dustRing) {
        holder = new QWidget(popup);
        holder->setLayout(line);
        layout->addWidget(holder);
        state.dustRingRow = holder;
      } else {
        layout->addLayout(line);
      }
      auto* label = new QLabel(combo->windowTitle());
      label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
      label->setStatusTip(combo->statusTip());
      auto* box = new QComboBox;
      box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
      box->setIconSize(combo->iconSize());
      box->setMinimumHeight(combo->minimumHeight());
      box->setSizeAdjustPolicy(combo->sizeAdjustPolicy());
      // Shared with the panel's combo: the mirror draws its items alike.
      box->view()->setItemDelegate(combo->itemDelegate());
      for (int k = 0; k < combo->count(); ++k)
        box->addItem(combo->itemIcon(k), combo->itemText(k));
      box->setCurrentIndex(combo->currentIndex());
      line->addWidget(label);
      line->addStretch();
      line->addWidget(box);
      connect(box, SIGNAL(currentIndexChanged(int)), combo, SLOT(setCurrentIndex(int)));
      if (combo == f.dustType) {
        connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(dustTypeContextChanged(int)));
        state.dustType = box;
      }
      mirror = box;
    } else if (auto* colour = qobject_cast<colorButton*>(source)) {
      QHBoxLayout* line = rowLayout();
      layout->addLayout(line);
      auto* label = new QLabel(colour->windowTitle());
      label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
      label->setStatusTip(colour->statusTip());
      colorButton* button = colourMirror(colour);
      line->addWidget(label);
      line->addWidget(button);
      connect(button, SIGNAL(clicked()), colour, SLOT(showDialog()), Qt::QueuedConnection);
      mirror = button;
    } else if (auto* power = qobject_cast<PowerParam*>(source)) {
      auto* param = new PowerParam(popup);
      param->setText(power->text());
      int minimum = 0, maximum = 0, pivot = 0;
      power->range(minimum, maximum, pivot);
      param->setRange(minimum, maximum, pivot);
      param->setValue(power->value());
      param->setCalculateInterval(500);
      connect(param, SIGNAL(sliderChanged(int)), power, SLOT(setValue(int)));
      connect(param, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
      layout->addWidget(param);
      mirror = param;
    } else if (auto* orbel = qobject_cast<OrbelParam*>(source)) {
      auto* param = new OrbelParam(popup);
      param->setText(orbel->text());
      int minimum = 0, maximum = 0;
      intRange(orbel, minimum, maximum);
      param->setRange(minimum, maximum);
      param->setIntValue(orbel->value());
      param->setCalculateInterval(500);
      connect(param, SIGNAL(sliderChanged(int)), orbel, SLOT(setIntValue(int)));
      connect(param, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
      layout->addWidget(param);
      mirror = param;
    } else if (auto* real = qobject_cast<OrbelParamDouble*>(source)) {
      auto* param = new OrbelParamDouble(popup);
      param->setText(real->text());
      if (const auto* box = real->findChild<QSpinBox*>())
        param->setRange(box->minimum(), box->maximum());
      param->setIntValue(real->sliderValue());
      param->setCalculateInterval(500);
      connect(param, SIGNAL(sliderChanged(int)), real, SLOT(setIntValue(int)));
      connect(param, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
      layout->addWidget(param);
      mirror = param;
    }
    if (!mirror)
      continue;
    mirror->setObjectName(source->objectName());
    mirror->setStatusTip(source->statusTip());
    state.mirrors[i] = mirror;
    state.saved[i] = valueOf(source);
    if (source == f.dustHCreamy)
      state.dustHCreamy = mirror;
    else if (source == f.dustCnLight)
      state.dustCnLight = mirror;
    else if (source == f.dustPattern)
      state.dustPattern = mirror;
    else if (source == f.dustCurves)
      state.dustCurves = mirror;
  }

  if (state.dustRingRow) {
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    applyDustTypeRule(f.dustType->currentIndex());
  }

  auto* reset = new QPushButton(f.toolReset->text(), popup);
  reset->setObjectName(f.toolReset->objectName());
  reset->setStatusTip(f.toolReset->statusTip());
  layout->addWidget(reset, 0, Qt::AlignRight);
  connect(reset, SIGNAL(clicked(bool)), this, SLOT(ResetContextUI()));

  if (IsMaskTool(row->toolId)) {
    auto* line = new QFrame(popup);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setSizePolicy(QSizePolicy::Expanding, line->sizePolicy().verticalPolicy());
    layout->addWidget(line);
    auto* colourRow = new QHBoxLayout;
    colourRow->setSpacing(2);
    layout->addLayout(colourRow);
    auto* byColour = new QRadioButton(f.opColor->text(), popup);
    byColour->setObjectName(f.opColor->objectName());
    byColour->setChecked(f.opColor->isChecked());
    colorButton* colour = colourMirror(f.maskColor);
    colour->setStatusTip(f.maskColor->statusTip());
    colour->setObjectName(f.maskColor->objectName());
    colour->setEnabled(byColour->isChecked());
    colourRow->addWidget(byColour);
    colourRow->addWidget(colour);
    auto* byChess = new QRadioButton(f.opChess->text(), popup);
    byChess->setObjectName(f.opChess->objectName());
    byChess->setChecked(f.opChess->isChecked());
    layout->addWidget(byChess);
    auto* group = new QButtonGroup(popup);
    group->setExclusive(true);
    group->addButton(byColour);
    group->addButton(byChess);
    auto* alpha = new OrbelParam(popup);
    alpha->setObjectName(f.maskAlpha->objectName());
    alpha->setText(f.maskAlpha->text());
    alpha->setRange(10, 90, 0.1, 0.9);
    alpha->setIntValue(f.maskAlpha->value());
    layout->addWidget(alpha);
    connect(byColour, SIGNAL(toggled(bool)), colour, SLOT(setEnabled(bool)));
    connect(byColour, SIGNAL(toggled(bool)), f.opColor, SLOT(setChecked(bool)));
    connect(byChess, SIGNAL(toggled(bool)), f.opChess, SLOT(setChecked(bool)));
    connect(colour, SIGNAL(clicked()), f.maskColor, SLOT(showDialog()), Qt::QueuedConnection);
    connect(alpha, SIGNAL(sliderChanged(int)), f.maskAlpha, SLOT(setIntValue(int)));
    connect(alpha, SIGNAL(valueChanged(int)), f.maskAlpha, SLOT(ParamBoxEndEditing()));
  }

  if (!state.keyHandler)
    state.keyHandler = new GUI::ContextUiEvent(window);
  state.keyHandler->setDecided(false);
  popup->installEventFilter(state.keyHandler);
  connect(state.keyHandler, SIGNAL(accept(bool)), this, SLOT(AcceptContextUI(bool)));
  popup->show();
  qWarning("Halvane::MakeContextUI() exit\n");
  return popup;
}

void Halvane::ExecContextUI()
{
  QWidget* popup = MakeContextUI();
  if (!popup)
    return;
  const QPoint c = QCursor::pos();
  const QSize hint = popup->sizeHint().expandedTo(popup->minimumSize());
  const int w = hint.width();
  const int h = hint.height();
  QScreen* screen = QGuiApplication::screenAt(c);
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const QRect r = screen ? screen->availableGeometry() : QRect(c, QSize(w + 1, h + 1));
  popup->move(c.x() + std::min(0, r.right() - c.x() - 1 - w), c.y() + std::min(0, r.bottom() - c.y() - 1 - h));
  popup->show();
  popup->activateWindow();
}

void Halvane::dustTypeContextChanged(int index)
{
  applyDustTypeRule(index);
}

void Halvane::ResetContextUI()
{
  OnToolResetClicked(true);
  ContextState& state = contextState();
  if (state.dustRingRow && mainPanel)
    applyDustTypeRule(ui->dustType->currentIndex());
  for (size_t i = 0; i < state.sources.size(); ++i) {
    QWidget* source = state.sources[i];
    QWidget* mirror = i < state.mirrors.size() ? state.mirrors[i].data() : nullptr;
    if (!source || !mirror)
      continue;
    const bool was = mirror->blockSignals(true);
    writeValue(mirror, valueOf(source));
    mirror->blockSignals(was);
  }
}

void Halvane::AcceptContextUI(bool accepted)
{
  qWarning("Halvane::AcceptContextUI() enter\n");
  if (!contextPanel) {
    qWarning("Halvane::AcceptContextUI() exit 0\n");
    return;
  }
  ContextState& state = contextState();
  if (!accepted)
    for (size_t i = 0; i < state.sources.size() && i < state.saved.size(); ++i)
      if (QWidget* source = state.sources[i])
        writeValue(source, state.saved[i]);
  OnToolValueChanged();
  state.sources.clear();
  state.mirrors.clear();
  state.saved.clear();
  state.dustType = nullptr;
  state.dustRingRow = nullptr;
  state.dustHCreamy = nullptr;
  state.dustCnLight = nullptr;
  state.dustPattern = nullptr;
  state.dustCurves = nullptr;
  if (GUI::ContextUiEvent* handler = state.keyHandler) {
    disconnect(handler, SIGNAL(accept(bool)), this, SLOT(AcceptContextUI(bool)));
    contextPanel->removeEventFilter(handler);
    handler->setParent(nullptr);
    handler->deleteLater();
  }
  contextPanel->deleteLater();
  qWarning("Halvane::AcceptContextUI() exit\n");
}

} // namespace Orbel::Document::Filters
