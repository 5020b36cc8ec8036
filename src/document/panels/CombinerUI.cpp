#include "document/panels/CombinerUI.h"

#include "datastorage/ChannelSet.h"
#include "document/snapshot/DocumentData.h"
#include "document/workspace/WorkSpace.h"
#include "gui/Param.h"
#include "gui/RangeGradientSlider.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {

void setSpacing(QLayout* layout)
{
  layout->setSpacing(4);
  layout->setContentsMargins(4, 4, 4, 4);
}

} // namespace

void CombinerUIClass::setupUi(QWidget* panel)
{
  if (panel->objectName().isEmpty())
    panel->setObjectName(QStringLiteral("CombinerUIClass"));
  panel->resize(277, 190);
  panel->setMinimumSize(230, 190);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

  verticalLayout = new QVBoxLayout(panel);
  verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
  setSpacing(verticalLayout);

  groupBox_General = new QGroupBox(panel);
  groupBox_General->setObjectName(QStringLiteral("groupBox_General"));
  groupBox_General->setFlat(true);
  gridLayout_2 = new QGridLayout(groupBox_General);
  gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
  setSpacing(gridLayout_2);

  label = new QLabel(groupBox_General);
  label->setObjectName(QStringLiteral("label"));
  gridLayout_2->addWidget(label, 0, 0);
  cbBlendMode = new QComboBox(groupBox_General);
  cbBlendMode->setObjectName(QStringLiteral("cbBlendMode"));
  cbBlendMode->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  cbBlendMode->setIconSize(QSize(0, 0));
  gridLayout_2->addWidget(cbBlendMode, 0, 1, 1, 6);

  slOpacity = new Orbel::GUI::Param(groupBox_General);
  slOpacity->setObjectName(QStringLiteral("slOpacity"));
  slOpacity->setRange(0, 100);
  gridLayout_2->addWidget(slOpacity, 1, 0, 1, 7);

  line = new QFrame(groupBox_General);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  gridLayout_2->addWidget(line, 2, 0, 1, 7);

  label_3 = new QLabel(groupBox_General);
  label_3->setObjectName(QStringLiteral("label_3"));
  gridLayout_2->addWidget(label_3, 4, 0);
  QCheckBox** boxes[] = {&checkBoxCh1, &checkBoxCh2, &checkBoxCh3, &checkBoxCh4};
  for (int i = 0; i < 4; ++i) {
    *boxes[i] = new QCheckBox(groupBox_General);
    (*boxes[i])->setObjectName(QStringLiteral("checkBoxCh%1").arg(i + 1));
    gridLayout_2->addWidget(*boxes[i], 4, i + 1);
  }
  verticalLayout->addWidget(groupBox_General);

  groupBoxBlendIf = new QGroupBox(panel);
  groupBoxBlendIf->setObjectName(QStringLiteral("groupBoxBlendIf"));
  groupBoxBlendIf->setFlat(true);
  gridLayout = new QGridLayout(groupBoxBlendIf);
  gridLayout->setObjectName(QStringLiteral("gridLayout"));
  setSpacing(gridLayout);

  auto makeLabel = [this](const char* name) {
    auto* l = new QLabel(groupBoxBlendIf);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto makeSlider = [this](const char* name) {
    auto* s = new Orbel::GUI::RangeGradientSlider(groupBoxBlendIf);
    s->setObjectName(QString::fromLatin1(name));
    s->setMinimumHeight(13);
    return s;
  };
  label_4 = makeLabel("label_4");
  vThisLayerMin = makeLabel("vThisLayerMin");
  vThisLayerMax = makeLabel("vThisLayerMax");
  slThisLayer = makeSlider("slThisLayer");
  label_5 = makeLabel("label_5");
  vUnderLayerMin = makeLabel("vUnderLayerMin");
  vUnderLayerMax = makeLabel("vUnderLayerMax");
  slUnderLayer = makeSlider("slUnderLayer");
  gridLayout->addWidget(label_4, 0, 0);
  gridLayout->addWidget(vThisLayerMin, 0, 1);
  gridLayout->addWidget(vThisLayerMax, 0, 2);
  gridLayout->addWidget(slThisLayer, 1, 0, 1, 3);
  gridLayout->addWidget(label_5, 2, 0);
  gridLayout->addWidget(vUnderLayerMin, 2, 1);
  gridLayout->addWidget(vUnderLayerMax, 2, 2);
  gridLayout->addWidget(slUnderLayer, 3, 0, 1, 3);
  verticalLayout->addWidget(groupBoxBlendIf);

  retranslateUi(panel);
  QMetaObject::connectSlotsByName(panel);
}

void CombinerUIClass::retranslateUi(QWidget*)
{
  groupBox_General->setTitle(tr("General"));
  label->setText(tr("Blend Mode"));
  slOpacity->setText(tr("Opacity"));
  label_3->setText(tr("Channels"));
  groupBoxBlendIf->setTitle(tr("Blend If"));
  label_4->setText(tr("This Layer"));
  label_5->setText(tr("Underlying Layer"));
}

} // namespace Ui

namespace Orbel::Document {

namespace {

using BlendIfRange = LayerCombinerFilter::BlendIfRange;

constexpr int kNormal = 2;
constexpr int kPassThrough = 1;
constexpr int kDissolve = 3;
constexpr int kGroupKind = 0;
// The history step of the panel's transaction: pushed as a busy state, never
// merged with the previous step.
constexpr int kTransactionFlags = 0x12;
// Thumbnails stay valid: blending does not change the layer's own pixels.
constexpr int kNoThumbnails = 1;
constexpr int kBlendNotice = 0x80;
constexpr int kChannelNotice = 0xC0;
constexpr int kRecomposite = -2;
constexpr int kRecompositeAndMask = -3;
// The 8-bit range on the slider's 0..1 scale.
constexpr float kByteStep = 1.0f / 255.0f;

const BlendIfRange kIdentity{};

const char* const kChannelType = "channelType";

void showRange(GUI::RangeGradientSlider* slider, const BlendIfRange& r)
{
  slider->setValues({r.MinBeg * kByteStep, r.MinEnd * kByteStep, r.MaxBeg * kByteStep, r.MaxEnd * kByteStep});
  slider->setHandleMode(true);
  slider->setHandleColors(0, Qt::white, Qt::black);
  slider->setHandleColors(1, Qt::white, Qt::black);
  slider->setHandleColors(2, Qt::darkGray, Qt::black);
  slider->setHandleColors(3, Qt::darkGray, Qt::black);
}

std::uint8_t byteOf(float position)
{
  // The slider keeps its handles within 0..1; the clamp keeps a stray value
  // from wrapping.
  const float x = position * 255.0f + 0.5f;
  if (!(x > 0.0f))
    return 0;
  return std::uint8_t(std::min(int(x), 255));
}

bool isIdentity(const LayerCombinerFilter* filter)
{
  return filter && filter->ThisLayer.isIdentity() && filter->UnderlyingLayer.isIdentity();
}

} // namespace

// The combiner's panel reads everything from its owner layer.
BaseAutomationUI* LayerCombiner::CreateAutomationUI(Scriptable* owner)
{
  auto* layer = qobject_cast<Layer*>(owner);
  return layer ? new CombinerUI(layer, nullptr) : nullptr;
}

CombinerUI::CombinerUI(Layer* layer, QWidget* parent)
  : BaseAutomationUI(parent), m_ui(std::make_unique<Ui::CombinerUIClass>()), m_sourceLayer(layer),
    m_currentLayer(layer), m_currentCombiner(layer->Combiner()), m_currentFilter(layer->CombinerFilter())
{
  m_ui->setupUi(this);
  const int kind = layer->KindId();
  const int mode = m_currentCombiner ? m_currentCombiner->mode : (kind == kGroupKind ? kPassThrough : kNormal);
  const float opacity = m_currentCombiner ? m_currentCombiner->opacityCoeff : 1.0f;

  LayerCombiner::FillModeCombo(m_ui->cbBlendMode, kind == kGroupKind, false, mode);
  m_ui->slOpacity->setRange(0, 100);
  m_ui->slOpacity->setValue(int(std::lround(double(opacity) * m_ui->slOpacity->maximum())));

  const BlendIfRange& thisLayer = m_currentFilter ? m_currentFilter->ThisLayer : kIdentity;
  const BlendIfRange& underlying = m_currentFilter ? m_currentFilter->UnderlyingLayer : kIdentity;
  showRange(m_ui->slThisLayer, thisLayer);
  showRange(m_ui->slUnderLayer, underlying);
  UpdateRangeLabels(m_ui->vThisLayerMin, m_ui->vThisLayerMax, thisLayer);
  UpdateRangeLabels(m_ui->vUnderLayerMin, m_ui->vUnderLayerMax, underlying);

  // Connected only now that every widget holds its value.
  connect(m_ui->cbBlendMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CombinerUI::OnBlendModeChanged);
  connect(m_ui->slOpacity, &GUI::Param::valueChanged, this, &CombinerUI::OnOpacityChanged);
  connect(m_ui->slThisLayer, &GUI::RangeGradientSlider::defferedValueChanged, this,
          &CombinerUI::OnCombinerFilterChanged);
  connect(m_ui->slUnderLayer, &GUI::RangeGradientSlider::defferedValueChanged, this,
          &CombinerUI::OnCombinerFilterChanged);
}

CombinerUI::~CombinerUI() = default;

QString CombinerUI::ChannelShortName(int id)
{
  static const char* const names[] = {"Gray", "R", "G", "B", "C", "M", "Y", "K", "L", "A", "B"};
  if (id < 1 || id > 11)
    return QStringLiteral("?");
  return QString::fromLatin1(names[id - 1]);
}

void CombinerUI::UpdateRangeLabels(QLabel* minLabel, QLabel* maxLabel, const BlendIfRange& range)
{
  auto text = [](int from, int to) {
    return from == to ? QStringLiteral("%1").arg(from) : QStringLiteral("%1 / %2").arg(from).arg(to);
  };
  minLabel->setText(text(range.MinBeg, range.MinEnd));
  maxLabel->setText(text(range.MaxBeg, range.MaxEnd));
}

void CombinerUI::start(WorkSpace* workSpace)
{
  m_workSpace = workSpace;
  if (!workSpace)
    return;
  const DocumentData* document = workSpace->Document().get();
  const DataStorage::ChannelSet set = document ? document->ChannelSet() : DataStorage::ChannelSet();

  QCheckBox* boxes[] = {m_ui->checkBoxCh1, m_ui->checkBoxCh2, m_ui->checkBoxCh3, m_ui->checkBoxCh4};
  int used = 0;
  for (int id = set.first(); id >= 0 && used < 4; id = set.next(id)) {
    if (id < DataStorage::ChannelIds::Gray || id >= DataStorage::ChannelIds::Indexed)
      continue;
    QCheckBox* box = boxes[used++];
    box->setChecked(m_sourceLayer->ChannelMask().contains(id));
    box->setText(ChannelShortName(id));
    box->setProperty(kChannelType, id);
    connect(box, &QCheckBox::stateChanged, this, &CombinerUI::OnChannelsChanged, Qt::UniqueConnection);
  }
  for (int i = used; i < 4; ++i)
    boxes[i]->hide();

  workSpace->BeginTransaction(QStringLiteral("Blend Property"), QString(), kTransactionFlags);
}

bool CombinerUI::Editing() const
{
  return m_workSpace && m_workSpace->History().InTransaction();
}

bool CombinerUI::EnsureWritableCombiner()
{
  if (m_writableCombiner)
    return true;
  if (!m_writableLayer) {
    DocumentData::ptr_t& document = m_workSpace->DocumentForWrite();
    Layer::ptr_t& slot = m_workSpace->LayerForWrite(document, m_sourceLayer->Id(), kNoThumbnails);
    if (!slot)
      return false;
    DetachShared(slot);
    m_writableLayer = slot;
    m_currentLayer = slot;
  }
  const LayerCombiner::ptr_t& combiner = m_writableLayer->Combiner();
  if (combiner) {
    // Private: the panel's own reference is not a sharer.
    if (combiner->refCount() > 1 + (combiner == m_currentCombiner ? 1 : 0))
      m_writableLayer->SetCombiner(LayerCombiner::ptr_t(combiner->Clone()));
    m_writableCombiner = m_writableLayer->Combiner();
  } else {
    m_writableCombiner = make_ptr<LayerCombiner>();
    m_writableLayer->SetCombiner(m_writableCombiner);
  }
  m_currentCombiner = m_writableCombiner;
  return true;
}

bool CombinerUI::EnsureWritableFilter()
{
  if (m_writableFilter)
    return true;
  if (!EnsureWritableCombiner())
    return false;
  const LayerCombinerFilter::ptr_t& filter = m_writableLayer->CombinerFilter();
  if (filter) {
    if (filter->refCount() > 1 + (filter == m_currentFilter ? 1 : 0))
      m_writableLayer->SetCombinerFilter(LayerCombinerFilter::ptr_t(new LayerCombinerFilter(*filter)));
    m_writableFilter = m_writableLayer->CombinerFilter();
  } else {
    m_writableFilter = make_ptr<LayerCombinerFilter>();
    m_writableLayer->SetCombinerFilter(m_writableFilter);
  }
  m_currentFilter = m_writableFilter;
  m_filterTaken = true;
  return true;
}

void CombinerUI::OnBlendModeChanged(int index)
{
  if (index < 0 || !Editing())
    return;
  const int newId = m_ui->cbBlendMode->itemData(index, Qt::UserRole).toInt();
  const int oldId = m_currentCombiner ? m_currentCombiner->mode : kNormal;
  if (newId == oldId || !EnsureWritableCombiner())
    return;
  m_writableCombiner->SetMode(newId);
  const bool dissolveChanged = (newId == kDissolve) != (oldId == kDissolve);
  m_workSpace->InvalidateLayerRect(m_sourceLayer->Id(), dissolveChanged ? kRecompositeAndMask : kRecomposite);
  m_workSpace->NotifyChanges(kBlendNotice);
}

void CombinerUI::OnOpacityChanged(int value)
{
  if (!Editing())
    return;
  const float opacity = std::clamp(float(value) / float(m_ui->slOpacity->maximum()), 0.0f, 1.0f);
  const float old = m_currentCombiner ? m_currentCombiner->opacityCoeff : 1.0f;
  if (std::fabs(opacity - old) <= 1e-6f || !EnsureWritableCombiner())
    return;
  m_writableCombiner->SetOpacity(opacity);
  m_workSpace->InvalidateRect(m_sourceLayer->Id(), kRecomposite, int(DataStorage::ChannelSets::Alpha.bits()));
  m_workSpace->NotifyChanges(kBlendNotice);
}

void CombinerUI::OnChannelsChanged()
{
  auto* box = qobject_cast<QCheckBox*>(sender());
  if (!box || !Editing())
    return;
  const int id = box->property(kChannelType).toInt();
  if (id < DataStorage::ChannelIds::Gray || id >= DataStorage::ChannelIds::Indexed)
    return;
  const DataStorage::ChannelSet old = m_currentLayer->ChannelMask();
  const DataStorage::ChannelSet set = box->checkState() == Qt::Checked ? old.with(id) : old.without(id);
  if (set == old || !EnsureWritableCombiner())
    return;
  m_writableLayer->SetChannelMask(set);
  m_workSpace->InvalidateRect(m_sourceLayer->Id(), kRecomposite, int(1u << id));
  m_workSpace->NotifyChanges(kChannelNotice);
}

void CombinerUI::OnCombinerFilterChanged()
{
  auto* slider = qobject_cast<GUI::RangeGradientSlider*>(sender());
  if (!slider || !Editing())
    return;
  const bool thisLayer = slider == m_ui->slThisLayer;
  if (!thisLayer && slider != m_ui->slUnderLayer)
    return;
  auto member = thisLayer ? &LayerCombinerFilter::ThisLayer : &LayerCombinerFilter::UnderlyingLayer;
  const BlendIfRange old = m_currentFilter ? (*m_currentFilter).*member : kIdentity;

  BlendIfRange range;
  range.MinBeg = byteOf(slider->value(0));
  range.MinEnd = byteOf(slider->value(1));
  range.MaxBeg = byteOf(slider->value(2));
  range.MaxEnd = byteOf(slider->value(3));
  range.MaxBeg = std::min(range.MaxBeg, range.MaxEnd);
  range.MinEnd = std::min(range.MinEnd, range.MaxBeg);
  range.MinBeg = std::min(range.MinBeg, range.MinEnd);

  if (thisLayer)
    UpdateRangeLabels(m_ui->vThisLayerMin, m_ui->vThisLayerMax, range);
  else
    UpdateRangeLabels(m_ui->vUnderLayerMin, m_ui->vUnderLayerMax, range);
  if (range == old || !EnsureWritableFilter())
    return;
  (*m_writableFilter).*member = range;
  m_workSpace->InvalidateLayerRect(m_sourceLayer->Id(), kRecompositeAndMask);
  m_workSpace->NotifyChanges(kBlendNotice);
}

void CombinerUI::accept(bool ok)
{
  // Once the transaction is over, the writable layer belongs to history.
  if (!Editing())
    return;
  bool channelsChanged = false;
  bool combinerChanged = false;
  bool filterChanged = false;
  if (m_writableLayer) {
    channelsChanged = m_sourceLayer->ChannelMask() != m_writableLayer->ChannelMask();
    const LayerCombiner* source = m_sourceLayer->Combiner().get();
    combinerChanged = m_writableCombiner && (!source || *source != *m_writableCombiner);

    if (isIdentity(m_writableFilter.get())) {
      m_writableFilter = nullptr;
      m_writableLayer->SetCombinerFilter(nullptr);
    }
    const LayerCombinerFilter* sourceFilter = m_sourceLayer->CombinerFilter().get();
    if (isIdentity(sourceFilter))
      sourceFilter = nullptr;
    if (m_filterTaken) {
      const LayerCombinerFilter* now = m_writableFilter.get();
      filterChanged = bool(sourceFilter) != bool(now) || (sourceFilter && *sourceFilter != *now);
    }
  }
  if (!ok || !(channelsChanged || combinerChanged || filterChanged)) {
    m_workSpace->RollbackTransaction();
    return;
  }

  if (sendsCommands()) {
    SettingsMap store;
    SettingsGroupRW root(&store, QString());
    if (combinerChanged)
      m_writableCombiner->WriteParameters(root);
    if (channelsChanged) {
      SettingsGroupRW channels(root, QStringLiteral("BlendChannels"));
      DataStorage::writeChannelSet(m_writableLayer->ChannelMask() & DataStorage::ChannelSets::ColorChannels,
                                   channels);
    }
    if (filterChanged) {
      if (m_writableFilter) {
        m_writableFilter->WriteParameters(root);
      } else {
        SettingsGroupRW filter(root, QStringLiteral("CombinerFilter"));
        filter.setValue(QStringLiteral("remove"), true);
      }
    }
    emit WriteCommand("SetLayerBlendParams", m_workSpace, &root);
  }
  m_workSpace->CommitTransaction();
}

} // namespace Orbel::Document
