#pragma once
// The parameter panel of a layer's blending: blend mode, opacity, the colour
// channels the layer composites into and its Blend If ranges. Every edit
// goes into the document at once, inside the one transaction that start
// opens, so the view shows it live; accept commits (recording one command
// that describes what changed) or rolls back.
//
// The panel lives in the document library, which already sits above the
// widget library: it uses the parameter row and the range slider from there.

#include "document/panels/BaseAutomationUI.h"
#include "document/snapshot/Layer.h"
#include "document/combine/LayerCombiner.h"

#include <QCoreApplication>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace Orbel::GUI {
class Param;
class RangeGradientSlider;
} // namespace Orbel::GUI

namespace Ui {

class CombinerUIClass
{
  // tr() looks up the form's own context, which is also where the
  // catalogue tools file its texts.
  Q_DECLARE_TR_FUNCTIONS(CombinerUIClass)

public:
  QVBoxLayout* verticalLayout = nullptr;
  QGroupBox* groupBox_General = nullptr;
  QGridLayout* gridLayout_2 = nullptr;
  QLabel* label = nullptr;
  QComboBox* cbBlendMode = nullptr;
  Orbel::GUI::Param* slOpacity = nullptr;
  QFrame* line = nullptr;
  QLabel* label_3 = nullptr;
  QCheckBox* checkBoxCh1 = nullptr;
  QCheckBox* checkBoxCh2 = nullptr;
  QCheckBox* checkBoxCh3 = nullptr;
  QCheckBox* checkBoxCh4 = nullptr;
  QGroupBox* groupBoxBlendIf = nullptr;
  QGridLayout* gridLayout = nullptr;
  QLabel* label_4 = nullptr;
  QLabel* vThisLayerMin = nullptr;
  QLabel* vThisLayerMax = nullptr;
  Orbel::GUI::RangeGradientSlider* slThisLayer = nullptr;
  QLabel* label_5 = nullptr;
  QLabel* vUnderLayerMin = nullptr;
  QLabel* vUnderLayerMax = nullptr;
  Orbel::GUI::RangeGradientSlider* slUnderLayer = nullptr;

  void setupUi(QWidget* panel);
  void retranslateUi(QWidget* panel);
};

} // namespace Ui

namespace Orbel::Document {

class CombinerUI : public BaseAutomationUI
{
  Q_OBJECT

public:
  using BlendIfRange = LayerCombinerFilter::BlendIfRange;

  explicit CombinerUI(Layer* layer, QWidget* parent = nullptr);
  ~CombinerUI() override;

  const Ui::CombinerUIClass& form() const { return *m_ui; }

  // The short name a channel check box shows ("R", "K", ...), "?" for an id
  // outside the colour channels.
  static QString ChannelShortName(int id);
  static void UpdateRangeLabels(QLabel* minLabel, QLabel* maxLabel, const BlendIfRange& range);

public slots:
  // Shows the document's colour channels and opens the transaction.
  void start(Orbel::Document::WorkSpace* workSpace);
  // Keeps (true) or discards the edits; records the command when something
  // changed and the panel records commands.
  void accept(bool ok);

protected slots:
  void OnBlendModeChanged(int index);
  void OnOpacityChanged(int value);
  void OnChannelsChanged();
  void OnCombinerFilterChanged();

private:
  // Each takes its object at the first edit that needs it; false when the
  // layer is no longer in the document.
  bool EnsureWritableCombiner();
  bool EnsureWritableFilter();
  bool Editing() const;

  std::unique_ptr<Ui::CombinerUIClass> m_ui;
  WorkSpace* m_workSpace = nullptr;
  // Counted, so that the panel never points at an object a rolled-back
  // snapshot took with it.
  const Layer::ptr_t m_sourceLayer;
  Layer::ptr_t m_currentLayer;
  Layer::ptr_t m_writableLayer;
  LayerCombiner::ptr_t m_currentCombiner;
  LayerCombiner::ptr_t m_writableCombiner;
  LayerCombinerFilter::ptr_t m_currentFilter;
  LayerCombinerFilter::ptr_t m_writableFilter;
  // The filter was made writable at some point (it may be dropped again).
  bool m_filterTaken = false;
};

} // namespace Orbel::Document
