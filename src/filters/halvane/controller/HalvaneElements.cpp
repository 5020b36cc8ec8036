// The light-effect filter's "Elements" and "Element properties" panels: the
// element list kept row for row with the effect's element list, the common
// element controls, the kind's own parameter rows built from its
// descriptors, and the master controls that every change copies into the
// effect before a render pass is posted.

#include "filters/halvane/controller/Halvane.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/window/ListViewDelegate.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/SkinnedSlider.h"
#include "gui/colorButton.h"
#include "style/StyleIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

bool Halvane::listUpdate = false;

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;
// Selectable, editable, drag enabled, user checkable, enabled; not a drop
// target, so rows are moved between items, never onto one.
constexpr Qt::ItemFlags kElementItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                                            Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Sets a widget with its signals blocked, then restores their state, so a
// value shown never starts a calculation.
template <class W, class F>
void quietly(W* widget, F&& set)
{
  const bool was = widget->blockSignals(true);
  set(widget);
  widget->blockSignals(was);
}

// Sets the list-update flag for one scope.
class ListUpdate
{
public:
  explicit ListUpdate(bool& flag) : flag(flag), was(flag) { flag = true; }
  ~ListUpdate() { flag = was; }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

private:
  bool& flag;
  bool was;
};

void showData(QComboBox* box, int value)
{
  quietly(box, [value](QComboBox* b) { b->setCurrentIndex(b->findData(value)); });
}

QVariant paramValue(const QWidget* widget, int type);

// An angle as a 0..359 control shows it: turned into one revolution, so
// -30 shows as 330 and 359.7 as 0, never clamped to an end.
double shownAngle(double degrees)
{
  double a = std::fmod(degrees, 360.0);
  if (a < 0)
    a += 360.0;
  return a >= 359.5 ? a - 360.0 : a;
}

// What a control shows for a stored value is a position of its range: a
// value outside the range, between two steps or turned into one revolution
// shows as another. The stored value is rewritten only when the control has
// left the position it showed it at, so editing one value never changes
// another the user did not touch.
int positionOf(const Orbel::GUI::SkinnedSlider* slider, double value)
{
  return std::clamp(slider->positionFromDouble(value), slider->minimum(), slider->maximum());
}

void takeMoved(double& stored, const OrbelParam* w, double shownAs)
{
  if (w->value() != positionOf(w->slider(), shownAs))
    stored = w->doubleValue();
}

void takeMoved(double& stored, const OrbelParam* w)
{
  takeMoved(stored, w, stored);
}

void takeMoved(int& stored, const QComboBox* box, int value)
{
  if (box->currentIndex() != box->findData(stored))
    stored = value;
}

void takeMoved(QColor& stored, const colorButton* button)
{
  if (button->color() != stored)
    stored = button->color();
}

// The stored parameter value, or the widget's when the user moved it off
// the one it showed.
QVariant movedParamValue(const QWidget* widget, int type, const QVariant& stored)
{
  bool moved = true;
  switch (type) {
  case kParamInt: {
    auto* w = static_cast<const OrbelParam*>(widget);
    moved = w->value() != std::clamp(stored.toInt(), w->spinBox()->minimum(), w->spinBox()->maximum());
    break;
  }
  case kParamFraction: {
    auto* w = static_cast<const OrbelParamDouble*>(widget);
    moved = w->sliderValue() != positionOf(w->slider(), stored.toDouble());
    break;
  }
  case kParamReal: {
    auto* w = static_cast<const OrbelParam*>(widget);
    moved = w->value() != positionOf(w->slider(), stored.toDouble());
    break;
  }
  case kParamChoice: {
    auto* box = static_cast<const QComboBox*>(widget);
    moved = box->currentIndex() != box->findData(stored.toInt());
    break;
  }
  default:
    break;
  }
  return moved || !stored.isValid() ? paramValue(widget, type) : stored;
}

int elementBlendModeOf(const QComboBox* box)
{
  const int mode = box->currentData().toInt();
  return mode >= kBlendNormal && mode <= kBlendPlusComposite && mode != kBlendPassThrough ? mode : kBlendNormal;
}

QString paramCaption(const LightElementParam& p)
{
  return QCoreApplication::translate("LightElementParams", p.name);
}

QString paramObjectName(const LightElementParam& p, const char* suffix = "")
{
  return QStringLiteral("%1_%2%3").arg(p.type).arg(QString::fromUtf8(p.name), QLatin1String(suffix));
}

// A row of a caption label and a control, for the colour and list rows.
QWidget* labelledRow(QWidget* parent, const LightElementParam& p, QWidget* control, int spacing)
{
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  auto* label = new QLabel(paramCaption(p), row);
  label->setObjectName(paramObjectName(p, "_label"));
  layout->addWidget(label);
  control->setParent(row);
  layout->addWidget(control);
  return row;
}

// Shows a stored value in a parameter widget of the descriptor's type.
void showParamValue(QWidget* widget, int type, const QVariant& value)
{
  if (!widget)
    return;
  quietly(widget, [type, &value](QWidget* w) {
    switch (type) {
    case kParamInt:
      static_cast<OrbelParam*>(w)->setIntValue(value.toInt());
      break;
    case kParamFraction:
      static_cast<OrbelParamDouble*>(w)->setDoubleValue(value.toDouble());
      break;
    case kParamColor:
      static_cast<colorButton*>(w)->setColor(value.value<QColor>());
      break;
    case kParamSwitch:
      static_cast<QCheckBox*>(w)->setChecked(value.toBool());
      break;
    case kParamChoice: {
      auto* box = static_cast<QComboBox*>(w);
      box->setCurrentIndex(box->findData(value.toInt()));
      break;
    }
    case kParamReal:
      static_cast<OrbelParam*>(w)->setDoubleValue(value.toDouble());
      break;
    default:
      break;
    }
  });
}

QVariant paramValue(const QWidget* widget, int type)
{
  switch (type) {
  case kParamInt:
    return static_cast<const OrbelParam*>(widget)->value();
  case kParamFraction:
    return static_cast<const OrbelParamDouble*>(widget)->doubleValue();
  case kParamColor:
    return static_cast<const colorButton*>(widget)->color();
  case kParamSwitch:
    return static_cast<const QCheckBox*>(widget)->isChecked();
  case kParamChoice:
    return static_cast<const QComboBox*>(widget)->currentData();
  case kParamReal:
    return static_cast<const OrbelParam*>(widget)->doubleValue();
  default:
    return QVariant();
  }
}

} // namespace

void Halvane::FillBlendModes(QComboBox* box, bool withPassThrough)
{
  static const int kModes[] = {kBlendNormal, kBlendPlus, kBlendMultiply, kBlendScreen, kBlendOverlay, kBlendLighten};
  quietly(box, [withPassThrough](QComboBox* b) {
    b->clear();
    if (withPassThrough) {
      b->addItem(QIcon(), BlendModeName(kBlendPassThrough), kBlendPassThrough);
      b->insertSeparator(1);
    }
    for (int mode : kModes)
      b->addItem(QIcon(), BlendModeName(mode), mode);
  });
}

LightLineTool* Halvane::LineTool() const
{
  return dynamic_cast<LightLineTool*>(lightLineTool);
}

QList<QWidget*> Halvane::ParamWidgets() const
{
  QList<QWidget*> out;
  for (const QPointer<QWidget>& w : paramWidgets)
    out.append(w.data());
  return out;
}

int Halvane::CurrentElementIndex() const
{
  if (!mainPanel)
    return -1;
  const QListWidgetItem* item = ui->elementListW->currentItem();
  if (!item)
    return -1;
  const int kind = item->data(kKindRole).toInt();
  const int number = item->data(kNumberRole).toInt();
  const QList<LightElement>& elements = fields.currentEffect.elements;
  for (int i = 0; i < elements.size(); ++i)
    if (elements[i].kind == kind && elements[i].number == number)
      return i;
  return -1;
}

void Halvane::PanelsToEffect(LightEffect& effect) const
{
  if (!mainPanel)
    return;
  const Ui::HalvaneUIClass& f = *ui;
  takeMoved(effect.layerOpacity, f.rootOpacity);
  takeMoved(effect.layerMode, f.rootMode, f.rootMode->currentData().toInt());
  takeMoved(effect.dustOpacity, f.dustOpacity);
  takeMoved(effect.dustMode, f.dustMode, f.dustMode->currentData().toInt());
  if (const LightLineTool* tool = LineTool())
    ApplyLightLineParams(tool->Params(), effect);
  takeMoved(effect.rootBright, f.rootBright);
  takeMoved(effect.globHeat, f.globHeatColor);
  takeMoved(effect.globGlow, f.globGlowColor);

  const int i = CurrentElementIndex();
  if (i < 0 || i >= effect.elements.size() || effect.elements[i].kind != panelKind.code)
    return;
  LightElement& e = effect.elements[i];
  takeMoved(e.position, f.itemOffset);
  int scaleMin = 0, scaleMax = 0, pivot = 0;
  f.itemScale->range(scaleMin, scaleMax, pivot);
  if (f.itemScale->value() != std::clamp(GUI::roundHalfUp(e.scaleX * 100.0), scaleMin, scaleMax))
    e.scaleX = e.scaleY = f.itemScale->value() / 100.0;
  takeMoved(e.angle, f.itemAngle, shownAngle(e.angle));
  takeMoved(e.opacity, f.itemOpacity);
  takeMoved(e.blendMode, f.itemMode, elementBlendModeOf(f.itemMode));
  takeMoved(e.brightness, f.itemBright);
  takeMoved(e.heatColor, f.itemHeatColor);
  takeMoved(e.glowColor, f.itemGlowColor);
  for (int k = 0; k < panelKind.params.size() && k < paramWidgets.size(); ++k) {
    const LightElementParam& p = panelKind.params[k];
    const QWidget* widget = paramWidgets[k];
    const QString name = QString::fromUtf8(p.name);
    if (widget && p.type >= kParamInt && p.type <= kParamReal)
      e.params.insert(name, movedParamValue(widget, p.type, e.params.value(name)));
  }
}

void Halvane::ShowElement(const LightElement& element, int index)
{
  Ui::HalvaneUIClass& f = *ui;
  if (index < 0) {
    f.elementName->setText(QCoreApplication::translate("LightElements", "No Element Selected"));
  } else if (const QListWidgetItem* item = f.elementListW->currentItem()) {
    f.elementName->setText(item->text());
  }
  quietly(f.itemOffset, [&](OrbelParam* w) { w->setDoubleValue(element.position); });
  quietly(f.itemScale, [&](PowerParam* w) { w->setIntValue(GUI::roundHalfUp(element.scaleX * 100.0)); });
  quietly(f.itemAngle, [&](OrbelParam* w) { w->setDoubleValue(shownAngle(element.angle)); });
  quietly(f.itemOpacity, [&](OrbelParam* w) { w->setDoubleValue(element.opacity); });
  showData(f.itemMode, element.blendMode);
  quietly(f.itemHeatColor, [&](colorButton* w) { w->setColor(element.heatColor); });
  quietly(f.itemGlowColor, [&](colorButton* w) { w->setColor(element.glowColor); });
  quietly(f.itemBright, [&](OrbelParam* w) { w->setDoubleValue(element.brightness); });
}

void Halvane::EffectToPanels(const LightEffect& effect)
{
  if (!mainPanel)
    return;
  Ui::HalvaneUIClass& f = *ui;
  quietly(f.rootOpacity, [&](OrbelParam* w) { w->setDoubleValue(effect.layerOpacity); });
  showData(f.rootMode, effect.layerMode);
  quietly(f.dustOpacity, [&](OrbelParam* w) { w->setDoubleValue(effect.dustOpacity); });
  showData(f.dustMode, effect.dustMode);
  quietly(f.rootBright, [&](OrbelParam* w) { w->setDoubleValue(effect.rootBright); });
  quietly(f.globHeatColor, [&](colorButton* w) { w->setColor(effect.globHeat); });
  quietly(f.globGlowColor, [&](colorButton* w) { w->setColor(effect.globGlow); });

  const int i = CurrentElementIndex();
  const bool listed = i >= 0 && i < effect.elements.size();
  const LightElement fresh;
  const LightElement& shown = listed ? effect.elements[i] : fresh;
  ShowElement(shown, listed ? i : -1);
  if (!listed || shown.kind != panelKind.code) {
    BuildElementParams(shown);
    return;
  }
  for (int k = 0; k < panelKind.params.size() && k < paramWidgets.size(); ++k) {
    const LightElementParam& p = panelKind.params[k];
    showParamValue(paramWidgets[k], p.type, shown.params.value(QString::fromUtf8(p.name)));
  }
  f.grpElementOpt->setEnabled(shown.checked);
}

void Halvane::BuildElementParams(const LightElement& element)
{
  if (!mainPanel)
    return;
  Ui::HalvaneUIClass& f = *ui;
  QFrame* frame = f.frameItemOpt;
  frame->hide();
  const bool coloured = element.kind < 10;
  f.itemColorW->setVisible(coloured);
  f.itemBright->setVisible(coloured);
  if (coloured) {
    f.itemHeatLabel->setVisible(element.kind != 6);
    f.itemHeatColor->setVisible(element.kind != 6);
  }

  for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->hide();
    child->deleteLater();
    // The form's placeholder goes with the old rows; nothing may reach it
    // through the form afterwards.
    if (child == f.labelMessage)
      f.labelMessage = nullptr;
  }
  auto* layout = qobject_cast<QBoxLayout*>(frame->layout());
  if (!layout) {
    delete frame->layout();
    layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
  }

  paramWidgets.clear();
  panelKind = LightElementInfo();
  if (element.kind == -1 || !GetElementParams(element.kind, &panelKind, kParamsOwn)) {
    panelKind = LightElementInfo();
    frame->show();
    f.grpElementOptF->setFixedHeight(f.grpElementOptF->sizeHint().height());
    f.grpElementOpt->setEnabled(false);
    return;
  }

  for (const LightElementParam& p : panelKind.params) {
    const QVariant value = element.params.value(QString::fromUtf8(p.name));
    QWidget* widget = nullptr;
    QWidget* row = nullptr;
    switch (p.type) {
    case kParamInt:
    case kParamReal: {
      auto* param = new OrbelParam(frame);
      param->setText(paramCaption(p));
      if (p.type == kParamInt)
        param->setRange(p.intMin, p.intMax);
      else
        param->setRange(p.intMin, p.intMax, p.realMin, p.realMax);
      param->setCalculateInterval(500);
      widget = row = param;
      break;
    }
    case kParamFraction: {
      auto* param = new OrbelParamDouble(frame);
      param->setText(paramCaption(p));
      param->setRange(p.intMin, p.intMax);
      param->setDoubleRange(p.decimals, p.realMin, p.realMax);
      param->setCalculateInterval(500);
      widget = row = param;
      break;
    }
    case kParamColor: {
      auto* button = new colorButton;
      button->setFixedSize(54, 22);
      button->setAllowTransparent(false);
      button->setDialogMode(1);
      widget = button;
      row = labelledRow(frame, p, button, 6);
      break;
    }
    case kParamSwitch: {
      auto* box = new QCheckBox(paramCaption(p), frame);
      widget = row = box;
      break;
    }
    case kParamChoice: {
      auto* box = new QComboBox;
      box->setIconSize(QSize(0, 0));
      for (const LightElementParam::Item& item : p.items) {
        const QByteArray source = item.text.toUtf8();
        box->addItem(QCoreApplication::translate("LightElementParams", source.constData()), item.value);
        box->setItemData(box->count() - 1, item.text, Qt::UserRole + 1);
      }
      widget = box;
      row = labelledRow(frame, p, box, 5);
      row->findChild<QLabel*>()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
      break;
    }
    default:
      break;
    }
    paramWidgets.append(widget);
    if (!widget)
      continue;
    widget->setObjectName(paramObjectName(p));
    showParamValue(widget, p.type, value);
    if (p.type == kParamSwitch)
      connect(widget, SIGNAL(stateChanged(int)), this, SLOT(OnItemValueChanged()));
    else if (p.type == kParamChoice)
      connect(widget, SIGNAL(currentIndexChanged(int)), this, SLOT(OnItemValueChanged()));
    else
      connect(widget, SIGNAL(valueChanged(int)), this, SLOT(OnItemValueChanged()));
    if (p.type == kParamColor)
      connect(widget, SIGNAL(clicked(bool)), this, SLOT(pickerClicked()));
    layout->addWidget(row);
  }
  frame->show();
  f.grpElementOptF->setFixedHeight(f.grpElementOptF->sizeHint().height());
  f.grpElementOpt->setEnabled(element.checked);
}

void Halvane::EffectChanged()
{
  resultReady = false;
  if (IsAttachedToDocument())
    OnCalcResult();
  else
    PanelsToEffect(fields.currentEffect);
}

void Halvane::OnItemValueChanged()
{
  EffectChanged();
}

void Halvane::OnFilterValueChanged()
{
  EffectChanged();
}

void Halvane::OnItemIdChanged()
{
  if (!mainPanel)
    return;
  const int i = CurrentElementIndex();
  const LightElement fresh;
  const LightElement& shown = i >= 0 ? fields.currentEffect.elements[i] : fresh;
  ShowElement(shown, i);
  BuildElementParams(shown);
}

void Halvane::OnItemChanged(QListWidgetItem* item)
{
  if (!mainPanel || !item)
    return;
  const int kind = item->data(kKindRole).toInt();
  const int number = item->data(kNumberRole).toInt();
  QList<LightElement>& elements = fields.currentEffect.elements;
  for (LightElement& e : elements) {
    if (e.kind != kind || e.number != number)
      continue;
    const bool checked = item->checkState() == Qt::Checked;
    if (checked == e.checked)
      return;
    e.checked = checked;
    if (item == ui->elementListW->currentItem())
      ui->grpElementOpt->setEnabled(checked);
    EffectChanged();
    return;
  }
}

QListWidgetItem* Halvane::MakeElementItem(const LightElement& element) const
{
  auto* item = new QListWidgetItem(ElementDisplayName(kindNames.value(element.kind), element.number));
  item->setData(kKindRole, element.kind);
  item->setData(kNumberRole, element.number);
  item->setIcon(kindIcons.value(element.kind));
  item->setFlags(kElementItemFlags);
  item->setCheckState(element.checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

void Halvane::SetListButtonsEnabled(bool enabled)
{
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->btnListCopy), static_cast<QAbstractButton*>(ui->btnListUp),
                                  static_cast<QAbstractButton*>(ui->btnListDown), static_cast<QAbstractButton*>(ui->btnListDel),
                                  static_cast<QAbstractButton*>(ui->btnListClear)})
    button->setEnabled(enabled);
}

void Halvane::OnActionItemNewTriggered(QAction* action)
{
  if (!mainPanel || !action)
    return;
  const int kind = action->data().toInt();
  const int number = numbers.TakeNumber(kind);
  QList<LightElement>& elements = fields.currentEffect.elements;
  const int index = std::max(CurrentElementIndex(), 0);
  LightElement element;
  element.kind = kind;
  element.number = number;
  InitElement(kind, &element);
  elements.insert(index, element);
  {
    ListUpdate updating(listUpdate);
    QListWidget* list = ui->elementListW;
    list->insertItem(std::min(index, list->count()), MakeElementItem(element));
    list->setCurrentRow(std::min(index, list->count() - 1));
  }
  EffectChanged();
  SetListButtonsEnabled(true);
}

void Halvane::OnBtnItemCopyClicked()
{
  const int i = CurrentElementIndex();
  if (i < 0)
    return;
  QList<LightElement>& elements = fields.currentEffect.elements;
  LightElement copy = elements[i];
  copy.number = numbers.TakeNumber(copy.kind);
  elements.insert(i, copy);
  {
    ListUpdate updating(listUpdate);
    QListWidget* list = ui->elementListW;
    list->insertItem(std::min(i, list->count()), MakeElementItem(copy));
    list->setCurrentRow(std::min(i, list->count() - 1));
  }
  if (copy.checked)
    EffectChanged();
}

void Halvane::OnBtnItemDelClicked()
{
  if (!mainPanel)
    return;
  QListWidget* list = ui->elementListW;
  if (list->count() <= 1) {
    OnBtnItemClearClicked();
    return;
  }
  const int i = CurrentElementIndex();
  if (i < 0)
    return;
  QList<LightElement>& elements = fields.currentEffect.elements;
  const bool wasChecked = elements[i].checked;
  list->setCurrentRow(i == list->count() - 1 ? i - 1 : i + 1);
  elements.removeAt(i);
  {
    ListUpdate updating(listUpdate);
    delete list->takeItem(i);
  }
  if (wasChecked)
    EffectChanged();
}

void Halvane::OnBtnItemUpClicked()
{
  const int i = CurrentElementIndex();
  if (i < 1)
    return;
  QList<LightElement>& elements = fields.currentEffect.elements;
  elements.swapItemsAt(i, i - 1);
  {
    ListUpdate updating(listUpdate);
    QListWidget* list = ui->elementListW;
    if (i < list->count()) {
      QListWidgetItem* item = list->takeItem(i - 1);
      list->insertItem(i, item);
      list->setCurrentRow(i - 1);
    }
  }
  if (elements[i].checked && elements[i - 1].checked)
    EffectChanged();
}

void Halvane::OnBtnItemDownClicked()
{
  const int i = CurrentElementIndex();
  QListWidget* list = mainPanel ? ui->elementListW : nullptr;
  if (i < 0 || i >= list->count() - 1)
    return;
  QList<LightElement>& elements = fields.currentEffect.elements;
  if (i + 1 >= elements.size())
    return;
  elements.swapItemsAt(i, i + 1);
  {
    ListUpdate updating(listUpdate);
    QListWidgetItem* item = list->takeItem(i + 1);
    list->insertItem(i, item);
    list->setCurrentRow(i + 1);
  }
  if (elements[i].checked && elements[i + 1].checked)
    EffectChanged();
}

void Halvane::OnBtnItemClearClicked()
{
  if (!mainPanel || fields.currentEffect.elements.isEmpty())
    return;
  {
    ListUpdate updating(listUpdate);
    fields.currentEffect.elements.clear();
    quietly(ui->elementListW, [](QListWidget* list) { list->clear(); });
    numbers.ResetNumbers();
  }
  panelKind = LightElementInfo();
  paramWidgets.clear();
  OnItemIdChanged();
  EffectChanged();
  SetListButtonsEnabled(false);
}

void Halvane::OnItemMoveOrDrop()
{
  if (listUpdate || !mainPanel)
    return;
  QList<LightElement>& elements = fields.currentEffect.elements;
  const QListWidget* list = ui->elementListW;
  const auto matches = [](const LightElement& e, const QListWidgetItem* item) {
    return e.kind == item->data(kKindRole).toInt() && e.number == item->data(kNumberRole).toInt();
  };
  bool changed = false;
  for (int r = 0; r < list->count() && r < elements.size(); ++r) {
    const QListWidgetItem* item = list->item(r);
    if (matches(elements[r], item))
      continue;
    int j = r + 1;
    while (j < elements.size() && !matches(elements[j], item))
      ++j;
    if (j >= elements.size())
      continue;
    if (!changed) {
      const bool atR = elements[r].checked;
      const bool atJ = elements[j].checked;
      if (atR && atJ) {
        changed = true;
      } else if (atR != atJ) {
        for (int k = r + 1; k < j && !changed; ++k)
          changed = elements[k].checked;
      }
    }
    elements.swapItemsAt(r, j);
    qWarning("OnItemMoveOrDrop(): swap(%d,%d)\n", r, j);
  }
  while (elements.size() > list->count()) {
    const bool wasChecked = elements.last().checked;
    elements.removeLast();
    qWarning("OnItemMoveOrDrop(): removeLast(), i = %d\n", int(elements.size()));
    changed = changed || wasChecked;
  }
  if (changed)
    EffectChanged();
}

void Halvane::OnItemResetClicked()
{
  const int i = CurrentElementIndex();
  if (i < 0)
    return;
  LightElement& e = fields.currentEffect.elements[i];
  e.scaleX = e.scaleY = 1.0;
  e.angle = 0.0;
  e.opacity = 1.0;
  e.blendMode = kBlendNormal;
  e.heatColor = e.glowColor = QColor(Qt::transparent);
  e.brightness = 1.0;
  InitElement(e.kind, &e);
  EffectToPanels(fields.currentEffect);
  EffectChanged();
}

// Panel set-up.

void Halvane::SetUpMasterControls()
{
  Ui::HalvaneUIClass& f = *ui;
  const LightEffect& effect = fields.currentEffect;
  f.rootOpacity->setRange(1, 100, 0.01, 1.0);
  FillBlendModes(f.rootMode, true);
  quietly(f.rootOpacity, [&](OrbelParam* w) { w->setDoubleValue(effect.layerOpacity); });
  showData(f.rootMode, effect.layerMode);
  connect(f.rootOpacity, SIGNAL(valueChanged(int)), this, SLOT(OnFilterValueChanged()));
  connect(f.rootMode, SIGNAL(currentIndexChanged(int)), this, SLOT(OnFilterValueChanged()));
  qWarning("MPUI.5\n");

  f.rootBright->setRange(1, 200, 0.01, 2.0);
  for (colorButton* button : {f.globHeatColor, f.globGlowColor}) {
    button->setAllowTransparent(false);
    button->setDialogMode(1);
    connect(button, SIGNAL(clicked()), this, SLOT(pickerClicked()));
  }
  qWarning("MPUI.6\n");

  quietly(f.rootBright, [&](OrbelParam* w) { w->setDoubleValue(effect.rootBright); });
  quietly(f.globHeatColor, [&](colorButton* w) { w->setColor(effect.globHeat); });
  quietly(f.globGlowColor, [&](colorButton* w) { w->setColor(effect.globGlow); });
  qWarning("MPUI.7\n");

  for (QObject* sender : {static_cast<QObject*>(f.rootBright), static_cast<QObject*>(f.globHeatColor),
                          static_cast<QObject*>(f.globGlowColor)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnFilterValueChanged()));
  connect(f.rootReset_1, SIGNAL(clicked()), this, SLOT(OnMasterReset1Clicked()));
  connect(f.rootReset_2, SIGNAL(clicked()), this, SLOT(OnMasterReset2Clicked()));
  qWarning("MPUI.8\n");
}

void Halvane::SetUpElementList()
{
  Ui::HalvaneUIClass& f = *ui;
  QListWidget* list = f.elementListW;
  Style::setButtonShape(list->verticalScrollBar(), QStringLiteral("ScrollMidi"));
  auto* delegate = new ListViewDelegate(f.grpElementList);
  delegate->setListKind(1);
  list->setItemDelegate(delegate);
  list->setMouseTracking(true);
  list->setDragDropMode(QAbstractItemView::InternalMove);
  list->setDefaultDropAction(Qt::MoveAction);
  list->setDragEnabled(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  qWarning("MPUI.10\n");

  numbers.ResetNumbers();
  {
    ListUpdate updating(listUpdate);
    list->clear();
    for (const LightElement& element : fields.currentEffect.elements) {
      list->addItem(MakeElementItem(element));
      numbers.NoteNumber(element.kind, element.number);
    }
    if (list->count() > 0)
      list->setCurrentRow(0);
  }
  if (list->count() == 0)
    SetListButtonsEnabled(false);
  qWarning("MPUI.11\n");

  const QSize natural(-1, -1);
  Style::setButtonIcon(f.btnListNew, QStringLiteral("components/add"), QStringLiteral("ToolType"), natural);
  Style::setButtonIcon(f.btnListDel, QStringLiteral("components/delete"), QStringLiteral("None"), natural);
  Style::setButtonIcon(f.btnListCopy, QStringLiteral("halvane/tools/copy_item"), QStringLiteral("None"), natural);
  Style::setButtonIcon(f.btnListUp, QStringLiteral("halvane/tools/move_up"), QStringLiteral("None"), natural);
  Style::setButtonIcon(f.btnListDown, QStringLiteral("halvane/tools/move_down"), QStringLiteral("None"), natural);
  // Queued: the element is shown from the event loop, after the list has
  // finished its own change.
  connect(list, SIGNAL(currentRowChanged(int)), this, SLOT(OnItemIdChanged()), Qt::QueuedConnection);
  connect(list, SIGNAL(itemChanged(QListWidgetItem*)), this, SLOT(OnItemChanged(QListWidgetItem*)));
  connect(list->model(), SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), this, SLOT(OnItemMoveOrDrop()));
  connect(list->model(), SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnItemMoveOrDrop()));
  connect(f.btnListCopy, SIGNAL(clicked()), this, SLOT(OnBtnItemCopyClicked()));
  connect(f.btnListUp, SIGNAL(clicked()), this, SLOT(OnBtnItemUpClicked()));
  connect(f.btnListDown, SIGNAL(clicked()), this, SLOT(OnBtnItemDownClicked()));
  connect(f.btnListDel, SIGNAL(clicked()), this, SLOT(OnBtnItemDelClicked()));
  connect(f.btnListClear, SIGNAL(clicked()), this, SLOT(OnBtnItemClearClicked()));
  qWarning("MPUI.12\n");

  f.btnListDel->setAcceptDrops(true);
  auto* menu = new QMenu(mainPanel);
  Style::setButtonShape(menu, QStringLiteral("ToolType"));
  QList<ElementKindEntry> kinds;
  GetElementKinds(&kinds, false);
  for (const ElementKindEntry& kind : kinds) {
    const QByteArray source = kind.name.toUtf8();
    QAction* action = menu->addAction(kindIcons.value(kind.code),
                                      QCoreApplication::translate("LightElements", source.constData()));
    action->setData(kind.code);
  }
  newElementMenu = menu;
  qWarning("MPUI.13\n");

  f.btnListNew->setMenu(menu);
  f.btnListNew->setPopupMode(QToolButton::InstantPopup);
  connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(OnActionItemNewTriggered(QAction*)));
  // The panel's context menu repeats the buttons.
  f.grpElementList->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* add = new QAction(f.btnListNew->icon(), f.btnListNew->toolTip(), f.btnListNew);
  add->setToolTip(f.btnListNew->toolTip());
  add->setMenu(menu);
  f.grpElementList->addAction(add);
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(f.btnListCopy), static_cast<QAbstractButton*>(f.btnListUp),
                                  static_cast<QAbstractButton*>(f.btnListDown), static_cast<QAbstractButton*>(f.btnListDel)}) {
    auto* action = new QAction(button->icon(), button->toolTip(), button);
    action->setToolTip(button->toolTip());
    connect(action, SIGNAL(triggered()), button, SLOT(click()));
    f.grpElementList->addAction(action);
  }
  qWarning("MPUI.14\n");
}

void Halvane::SetUpElementControls()
{
  Ui::HalvaneUIClass& f = *ui;
  f.itemOffset->setRange(-200, 200, -2.0, 2.0);
  f.itemScale->setRange(1, 1000, 100);
  f.itemAngle->setRange(0, 359, 0.0, 359.0);
  f.itemOpacity->setRange(1, 100, 0.01, 1.0);
  f.itemBright->setRange(1, 200, 0.01, 2.0);
  FillBlendModes(f.itemMode, false);
  for (colorButton* button : {f.itemHeatColor, f.itemGlowColor}) {
    button->setAllowTransparent(true);
    button->setDialogMode(1);
    connect(button, SIGNAL(clicked()), this, SLOT(pickerClicked()));
  }
  f.elementName->setAutoFillBackground(true);
  f.elementName->setBackgroundRole(QPalette::Mid);

  const QList<LightElement>& elements = fields.currentEffect.elements;
  const LightElement fresh;
  const LightElement& shown = elements.isEmpty() ? fresh : elements.front();
  ShowElement(shown, elements.isEmpty() ? -1 : 0);
  BuildElementParams(shown);
  qWarning("MPUI.15\n");

  for (QObject* sender : {static_cast<QObject*>(f.itemOffset), static_cast<QObject*>(f.itemScale),
                          static_cast<QObject*>(f.itemAngle), static_cast<QObject*>(f.itemOpacity)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnItemValueChanged()));
  connect(f.itemMode, SIGNAL(currentIndexChanged(int)), this, SLOT(OnItemValueChanged()));
  for (QObject* sender : {static_cast<QObject*>(f.itemHeatColor), static_cast<QObject*>(f.itemGlowColor),
                          static_cast<QObject*>(f.itemBright)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnItemValueChanged()));
  connect(f.itemReset, SIGNAL(clicked()), this, SLOT(OnItemResetClicked()));
  qWarning("MPUI.16\n");
}

void Halvane::SetUpDustLayerControls()
{
  Ui::HalvaneUIClass& f = *ui;
  const LightEffect& effect = fields.currentEffect;
  f.dustOpacity->setRange(1, 100, 0.01, 1.0);
  FillBlendModes(f.dustMode, false);
  quietly(f.dustOpacity, [&](OrbelParam* w) { w->setDoubleValue(effect.dustOpacity); });
  showData(f.dustMode, effect.dustMode);
  connect(f.dustOpacity, SIGNAL(valueChanged(int)), this, SLOT(OnFilterValueChanged()));
  connect(f.dustMode, SIGNAL(currentIndexChanged(int)), this, SLOT(OnFilterValueChanged()));
  qWarning("MPUI.17\n");
}

} // namespace Orbel::Document::Filters
