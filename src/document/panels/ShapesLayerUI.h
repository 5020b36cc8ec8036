#pragma once
// The property panel of a shapes layer: a fill tab (none, solid colour or a
// gradient with its kind, reverse, dither, alignment, scale, angle, opacity
// and smoothness) and a pen tab (none or solid colour, width, cap, join and
// dash style). Every control edits the panel's own copy of the style; each
// change is copied into the layer at once, rendered and reported to the work
// space, all inside the one transaction that start opens and accept commits
// or rolls back.

#include "document/panels/BaseAutomationUI.h"
#include "document/layers/RenderCache.h"
#include "document/layers/ShapesLayer.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class OrbelAngleParam;
class OrbelSpinBox;

namespace Orbel::GUI {
class ColorPalette;
class ColorWidget;
class GradientEdit;
class Param;
class RecentColors;
} // namespace Orbel::GUI

namespace Ui {

class ShapesLayerUIClass
{
  // tr() looks up the form's own context, which is also where the
  // catalogue tools file its texts.
  Q_DECLARE_TR_FUNCTIONS(ShapesLayerUIClass)

public:
  QVBoxLayout* verticalLayout = nullptr;
  QTabWidget* tbFillMode = nullptr;

  QWidget* Bgr = nullptr;
  QGridLayout* gridBgr = nullptr;
  QToolButton* rbBgrNone = nullptr;
  QToolButton* rbBgrSolidColor = nullptr;
  QToolButton* rbBgrGradient = nullptr;
  Orbel::GUI::ColorPalette* bgrColorPalette = nullptr;
  Orbel::GUI::ColorWidget* bnBgrSolidColor = nullptr;
  Orbel::GUI::RecentColors* bgrRecentColors = nullptr;
  Orbel::GUI::GradientEdit* bgrGradientEdit = nullptr;
  QToolButton* btnBgrReverse = nullptr;
  QToolButton* btnBgrGradientType = nullptr;
  QCheckBox* chBgrDither = nullptr;
  QCheckBox* chBgrLayerAlign = nullptr;
  QLabel* sBgrGradientScale = nullptr;
  OrbelSpinBox* vBgrGradientScale = nullptr;
  OrbelAngleParam* vBgrGradientRotate = nullptr;
  Orbel::GUI::Param* vBgrOpacity = nullptr;
  Orbel::GUI::Param* vBgrSmooth = nullptr;
  QFrame* line = nullptr;
  QPushButton* btnDefaultsBgr = nullptr;

  QWidget* Pen = nullptr;
  QGridLayout* gridPen = nullptr;
  QToolButton* rbPenNone = nullptr;
  QToolButton* rbPenSolidColor = nullptr;
  Orbel::GUI::ColorPalette* penColorPalette = nullptr;
  Orbel::GUI::ColorWidget* bnPenSolidColor = nullptr;
  Orbel::GUI::RecentColors* penRecentColors = nullptr;
  Orbel::GUI::Param* vPenWidth = nullptr;
  QToolButton* btnPenCapStyle = nullptr;
  QToolButton* btnPenJoinStyle = nullptr;
  QToolButton* btnPenStyle = nullptr;
  QFrame* line_2 = nullptr;
  QPushButton* btnDefaultsPen = nullptr;

  void setupUi(QWidget* panel);
  void retranslateUi(QWidget* panel);
};

} // namespace Ui

namespace Orbel::Document {

class WorkSpace;

class ShapesLayerUI : public BaseAutomationUI
{
  Q_OBJECT

public:
  enum Tab { FillTab = 0, PenTab = 1 };

  explicit ShapesLayerUI(ShapesLayer* layer, QWidget* parent = nullptr);
  ~ShapesLayerUI() override;

  const Ui::ShapesLayerUIClass& form() const { return *m_ui; }
  // The panel's copy of the style, which the controls edit.
  const sShapeStyle& style() const { return m_style; }

signals:
  void DefferedUpdate();

public slots:
  // Opens the transaction, takes the layer and its holder for writing and
  // shows the layer's style.
  void start(Orbel::Document::WorkSpace* workSpace);
  // Commits when accepted and the style changed, otherwise rolls back.
  void accept(bool ok);

private slots:
  void OnLayerInvalidate();
  void OnTabChanged(int index);
  void OnFillModeClicked();
  void OnSCColorSelected(Orbel::DataStorage::ColorExchange color);
  void OnSCColorFinished(Orbel::DataStorage::ColorExchange color);
  void OnGrEditChanged();
  void OnGrTypeChanged();
  void OnGrReverseChanged(bool on);
  void OnBgrDitherChanged(bool on);
  void OnBgrLayerAlignChanged(bool on);
  void OnBgrGradientScale(int value);
  void OnBgrGradientRotate(int value);
  void OnGrSmoothChanged(int value);
  void OnBgrDefaults();
  void OnOpacityChanged(int value);
  void OnPenStyle();
  void OnPenCapStyle();
  void OnPenJoinStyle();
  void OnPenWidthChanged(int value);
  void OnPenDefaults();
  void Retranslate();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  bool Editing() const;
  bool OnPenTab() const;
  void BuildPopups();
  void Connect();
  void SetControlsFromStyle();
  void UpdateEnabling();
  void SaveRecentColors(GUI::RecentColors* strip) const;
  void RestoreRecentColors(GUI::RecentColors* strip) const;

  std::unique_ptr<Ui::ShapesLayerUIClass> m_ui;
  WorkSpace* m_workSpace = nullptr;
  // Counted, so that the panel never points at an object a rolled-back
  // snapshot took with it.
  const ShapesLayer::ptr_t m_openedLayer;
  ShapesLayer::sDataHolder::ptr_t m_holder;
  ShapesLayer::ptr_t m_layer;
  sShapeStyle m_style;
  // The path and fill caches built while editing live and die with the panel.
  RenderCache m_renderCache;
  bool m_colorsChanged = false;
};

} // namespace Orbel::Document
