// The shapes layer panel: what it shows of a layer's style, each control
// writing its field into the layer inside the panel's one transaction, what
// accepting, discarding and undoing keep, the enabling per fill and pen
// mode, the defaults, the recent-colour strips and the inputs it refuses.

#include "document/layers/ShapesLayerTestSupport.h"
#include "document/workspace/WorkSpaceTestSupport.h"

#include "document/panels/ShapesLayerUI.h"
#include "gui/ApplicationSettings.h"
#include "gui/ColorPalette.h"
#include "gui/ColorWidget.h"
#include "gui/GradientContextUI.h"
#include "gui/GradientEdit.h"
#include "gui/OrbelAngleParam.h"
#include "gui/OrbelSpinBox.h"
#include "gui/Param.h"
#include "gui/RecentColors.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidgetAction>

#include <functional>
#include <memory>

namespace file_ShapesLayerUITest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace ShapesTest;
namespace DS = Orbel::DataStorage;

namespace {

constexpr int kShapes = 7;
constexpr int kRaster = 2;
const QPoint kPosition(20, 30);

QString iconOf(const QWidget* button)
{
  return button->property("orbelIcon").toString();
}

// The popup button standing for entry i of the owner's popup.
QToolButton* popupEntry(const QToolButton* owner, int i)
{
  auto* action = qobject_cast<QWidgetAction*>(owner->menu()->actions().value(0));
  if (!action || !action->defaultWidget())
    return nullptr;
  for (QToolButton* b : action->defaultWidget()->findChildren<QToolButton*>())
    if (b->property("type").toInt() == i)
      return b;
  return nullptr;
}

DS::sGradient threeStops()
{
  DS::sGradient g;
  DS::sGradientStop middle;
  middle.position = 0.5f;
  middle.color = DS::ColorExchange(QColor(Qt::red));
  g.addStop(middle);
  g.smoothness = 60;
  return g;
}

class ShapesPanel : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // root { raster 2, shapes 7 } at 200 x 150; the shapes layer holds one
  // box at the origin (its pen margin 0), placed at kPosition and rendered.
  void open(const std::function<void(sShapeStyle&)>& dress = {})
  {
    auto doc = make_ptr<DocumentData>();
    doc->SetSize(200, 150);
    doc->SetMetaData(make_ptr<MetaData>());
    auto raster = make_ptr<RasterLayer>();
    raster->SetId(kRaster);
    raster->SetPlane(make_ptr<DS::PixelPlane>(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(64, 64)));
    ShapesLayer::ptr_t shapes = makeShapesLayer({makeSet(box(0, 0, 50, 30))});
    shapes->SetId(kShapes);
    shapes->SetPosition(kPosition.x(), kPosition.y());
    ShapesLayer::sDataHolder& holder = *shapes->DataHolder();
    holder.plane = DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(0, 0));
    if (dress)
      dress(holder.style);
    RenderCache cache;
    ShapesLayer::RenderShapes(holder, doc->Size(), kPosition, cache, nullptr);
    doc->RootSlot() = DocumentTest::group(0, {raster, shapes});
    DocumentTest::openDocument(ws, doc);
  }
  ShapesLayer* shapes() const { return qobject_cast<ShapesLayer*>(ws.Document()->FindLayer(kShapes).get()); }
  const sShapeStyle& layerStyle() const { return shapes()->DataHolder()->style; }
  int entries() const { return int(ws.History().CurrentVersion().root->entries.size()); }

  std::unique_ptr<ShapesLayerUI> startPanel()
  {
    std::unique_ptr<ShapesLayerUI> panel(qobject_cast<ShapesLayerUI*>(shapes()->CreateAutomationUI(shapes())));
    panel->start(&ws);
    return panel;
  }
  static void toPenTab(ShapesLayerUI& panel) { panel.form().tbFillMode->setCurrentIndex(ShapesLayerUI::PenTab); }
  void undo()
  {
    auto& root = *ws.History().CurrentVersion().root;
    --root.currentIndex;
    ws.ApplyHistoryState();
  }

  WorkSpace ws{3, true};
};

// A gradient fill and a solid pen, every value away from its default.
void richStyle(sShapeStyle& s)
{
  s.fillMode = sShapeStyle::FillGradient;
  s.gradient = threeStops();
  s.params.kind = 3;
  s.params.reverse = true;
  s.params.dither = false;
  s.params.scale = 0.125;
  s.params.angle = 30.0;
  s.params.opacity = 70;
  s.alignWithLayer = false;
  s.fillColor = DS::ColorExchange(QColor(Qt::green));
  s.penMode = sShapeStyle::PenSolid;
  s.penWidth = 5;
  s.capStyle = 32;
  s.joinStyle = 64;
  s.penStyle = 2;
  s.penColor = DS::ColorExchange(QColor(Qt::blue));
  s.penPercent = 40;
}

TEST_F(ShapesPanel, ShowsTheLayersStyleWithoutEchoingIt)
{
  open(richStyle);
  const int before = entries();
  std::unique_ptr<ShapesLayerUI> panel(qobject_cast<ShapesLayerUI*>(shapes()->CreateAutomationUI(shapes())));
  ASSERT_TRUE(panel);
  QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
  panel->start(&ws);
  const auto& f = panel->form();

  EXPECT_EQ(panel->objectName(), "ShapesLayerUIClass");
  EXPECT_EQ(f.tbFillMode->currentIndex(), 0);
  EXPECT_EQ(f.tbFillMode->tabText(0), "Shape Fill");
  EXPECT_EQ(f.tbFillMode->tabText(1), "Stroke Color");
  EXPECT_FALSE(f.rbBgrNone->isChecked());
  EXPECT_FALSE(f.rbBgrSolidColor->isChecked());
  EXPECT_TRUE(f.rbBgrGradient->isChecked());
  EXPECT_TRUE(f.bnBgrSolidColor->color().isEqual(DS::ColorExchange(QColor(Qt::green)), false));
  EXPECT_EQ(f.bgrGradientEdit->getGradient().stops.size(), 3u);
  EXPECT_EQ(iconOf(f.btnBgrGradientType), "DocumentFilters/Gradient/gradient_reflected");
  EXPECT_TRUE(f.btnBgrReverse->isChecked());
  EXPECT_FALSE(f.chBgrDither->isChecked());
  EXPECT_FALSE(f.chBgrLayerAlign->isChecked());
  EXPECT_EQ(f.vBgrGradientScale->value(), 13); // 12.5 rounds away from zero
  EXPECT_EQ(f.vBgrGradientRotate->form().spinBox->value(), 30);
  EXPECT_EQ(f.vBgrOpacity->value(), 70);
  EXPECT_EQ(f.vBgrSmooth->value(), 60);
  EXPECT_FALSE(f.rbPenNone->isChecked());
  EXPECT_TRUE(f.rbPenSolidColor->isChecked());
  EXPECT_TRUE(f.bnPenSolidColor->color().isEqual(DS::ColorExchange(QColor(Qt::blue)), false));
  EXPECT_EQ(f.vPenWidth->value(), 5);
  EXPECT_EQ(iconOf(f.btnPenCapStyle), "DocumentFilters/round_cap");
  EXPECT_EQ(iconOf(f.btnPenJoinStyle), "DocumentFilters/bevel_join");
  EXPECT_EQ(iconOf(f.btnPenStyle), "DocumentFilters/stroke_dash");
  EXPECT_EQ(f.bnBgrSolidColor->clickMode(), 0);

  // Showing the style wrote nothing: the transaction is open, the layer and
  // the history untouched.
  EXPECT_EQ(updates.count(), 0);
  EXPECT_TRUE(ws.History().InTransaction());
  EXPECT_EQ(panel->style(), layerStyle());
  panel->accept(true);
  EXPECT_FALSE(ws.History().InTransaction());
  EXPECT_EQ(entries(), before);
}

TEST_F(ShapesPanel, PopupsOfferTheirEntriesAndCloseOnAChoice)
{
  // Gradient fill and a pen: every popup button is enabled.
  open([](sShapeStyle& s) {
    s.fillMode = sShapeStyle::FillGradient;
    s.penMode = sShapeStyle::PenSolid;
  });
  auto panel = startPanel();
  const auto& f = panel->form();
  struct
  {
    QToolButton* owner;
    std::vector<const char*> icons;
  } rows[] = {
    {f.btnBgrGradientType,
     {"DocumentFilters/Gradient/gradient_linear", "DocumentFilters/Gradient/gradient_radial",
      "DocumentFilters/Gradient/gradient_angle", "DocumentFilters/Gradient/gradient_reflected",
      "DocumentFilters/Gradient/gradient_diamond"}},
    {f.btnPenStyle,
     {"DocumentFilters/stroke_line", "DocumentFilters/stroke_dash", "DocumentFilters/stroke_dot",
      "DocumentFilters/stroke_dash_dot", "DocumentFilters/stroke_dash_dot_dot"}},
    {f.btnPenCapStyle, {"DocumentFilters/flat_cap", "DocumentFilters/square_cap", "DocumentFilters/round_cap"}},
    {f.btnPenJoinStyle, {"DocumentFilters/miter_join", "DocumentFilters/bevel_join", "DocumentFilters/round_join"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.owner->objectName().toStdString());
    ASSERT_TRUE(row.owner->menu());
    EXPECT_EQ(row.owner->menu()->property("orbelShape").toString(), "IconMenu");
    EXPECT_EQ(row.owner->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(row.owner->property("orbelShape").toString(), "ToolButton");
    for (int i = 0; i < int(row.icons.size()); ++i) {
      QToolButton* b = popupEntry(row.owner, i);
      ASSERT_TRUE(b) << i;
      EXPECT_EQ(iconOf(b), row.icons[size_t(i)]);
      EXPECT_GE(b->minimumWidth(), 26);
    }
    EXPECT_FALSE(popupEntry(row.owner, int(row.icons.size())));
    if (row.owner->parentWidget() == f.Pen)
      toPenTab(*panel);
    row.owner->menu()->show();
    popupEntry(row.owner, 1)->click();
    EXPECT_FALSE(row.owner->menu()->isVisible());
    EXPECT_EQ(iconOf(row.owner), row.icons[1]);
  }
  panel->accept(false);
}

// Each control writes its field into the layer at once; accepting commits
// one history step, and undoing it brings back the very holder the layer
// had, style and pixels alike.
TEST_F(ShapesPanel, EachControlWritesItsFieldThroughOneUndoableStep)
{
  using F = ShapesLayerUI;
  struct Row
  {
    const char* name;
    std::function<void(F&)> act;
    std::function<void(const sShapeStyle&)> check;
  };
  const Row rows[] = {
    {"no fill", [](F& p) { p.form().rbBgrNone->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.fillMode, sShapeStyle::FillNone); }},
    {"solid fill", [](F& p) { p.form().rbBgrSolidColor->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.fillMode, sShapeStyle::FillSolid); }},
    {"fill colour",
     [](F& p) {
       p.form().rbBgrSolidColor->click();
       emit p.form().bgrColorPalette->colorFinished(DS::ColorExchange(QColor(Qt::yellow)));
     },
     [](const sShapeStyle& s) { EXPECT_TRUE(s.fillColor.isEqual(DS::ColorExchange(QColor(Qt::yellow)), false)); }},
    {"gradient stops",
     [](F& p) {
       DS::sGradient g;
       g.smoothness = 20;
       p.form().bgrGradientEdit->setGradient(g);
       emit p.form().bgrGradientEdit->dataChanged();
     },
     [](const sShapeStyle& s) {
       EXPECT_EQ(s.gradient.stops.size(), 2u);
       EXPECT_EQ(s.gradient.smoothness, 20);
     }},
    {"kind", [](F& p) { popupEntry(p.form().btnBgrGradientType, 4)->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.params.kind, 4); }},
    {"reverse", [](F& p) { p.form().btnBgrReverse->click(); },
     [](const sShapeStyle& s) { EXPECT_FALSE(s.params.reverse); }},
    {"dither", [](F& p) { p.form().chBgrDither->click(); },
     [](const sShapeStyle& s) { EXPECT_TRUE(s.params.dither); }},
    {"alignment", [](F& p) { p.form().chBgrLayerAlign->click(); },
     [](const sShapeStyle& s) { EXPECT_TRUE(s.alignWithLayer); }},
    {"scale", [](F& p) { p.form().vBgrGradientScale->spinBox()->setValue(10); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.params.scale, 0.1); }},
    {"angle", [](F& p) { p.form().vBgrGradientRotate->form().spinBox->setValue(45); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.params.angle, 45.0); }},
    {"opacity", [](F& p) { p.form().vBgrOpacity->setValue(40); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.params.opacity, 40); }},
    {"smoothness", [](F& p) { p.form().vBgrSmooth->setValue(0); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.gradient.smoothness, 0); }},
    {"no pen",
     [](F& p) {
       toPenTab(p);
       p.form().rbPenNone->click();
     },
     [](const sShapeStyle& s) { EXPECT_EQ(s.penMode, sShapeStyle::PenNone); }},
    {"pen colour",
     [](F& p) {
       toPenTab(p);
       emit p.form().penColorPalette->colorFinished(DS::ColorExchange(QColor(Qt::cyan)));
     },
     [](const sShapeStyle& s) {
       EXPECT_TRUE(s.penColor.isEqual(DS::ColorExchange(QColor(Qt::cyan)), false));
       EXPECT_TRUE(s.fillColor.isEqual(DS::ColorExchange(QColor(Qt::green)), false));
     }},
    {"pen width", [](F& p) { p.form().vPenWidth->setValue(7); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.penWidth, 7); }},
    {"pen style", [](F& p) { popupEntry(p.form().btnPenStyle, 2)->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.penStyle, 3); }},
    {"cap", [](F& p) { popupEntry(p.form().btnPenCapStyle, 1)->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.capStyle, 16); }},
    {"join", [](F& p) { popupEntry(p.form().btnPenJoinStyle, 2)->click(); },
     [](const sShapeStyle& s) { EXPECT_EQ(s.joinStyle, 128); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    open(richStyle);
    const ShapesLayer::sDataHolder::ptr_t originalHolder = shapes()->DataHolder();
    const sShapeStyle original = originalHolder->style;
    const int before = entries();
    DocumentTest::Recorder recorder(ws);

    auto panel = startPanel();
    QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
    row.act(*panel);
    EXPECT_EQ(updates.count(), row.name == std::string("fill colour") ? 2 : 1);
    row.check(panel->style());
    // Live: the layer of the open transaction already holds the change.
    row.check(layerStyle());
    EXPECT_EQ(layerStyle(), panel->style());
    EXPECT_EQ(originalHolder->style, original);

    panel->accept(true);
    ASSERT_EQ(entries(), before + 1);
    EXPECT_EQ(ws.History().CurrentVersion().root->entries.back().title, "Shapes Layer Property");
    ASSERT_FALSE(recorder.changes.empty());
    EXPECT_EQ(recorder.changes.back() & 0x40, 0x40);
    row.check(layerStyle());

    undo();
    EXPECT_EQ(shapes()->DataHolder(), originalHolder);
    EXPECT_EQ(layerStyle(), original);
  }
}

TEST_F(ShapesPanel, EditsReachTheLayersPixelsAtOnce)
{
  open([](sShapeStyle& s) { s.fillColor = DS::ColorExchange(QColor(Qt::red)); });
  ASSERT_EQ(elementAt(shapes()->Plane(), DS::ChannelIds::Alpha, 25, 15), 255u);
  auto panel = startPanel();
  panel->form().vBgrOpacity->setValue(0);
  EXPECT_EQ(elementAt(shapes()->Plane(), DS::ChannelIds::Alpha, 25, 15), 0u);
  panel->form().vBgrOpacity->setValue(100);
  panel->form().rbBgrNone->click();
  EXPECT_EQ(elementAt(shapes()->Plane(), DS::ChannelIds::Alpha, 25, 15), 0u);
  EXPECT_TRUE(shapes()->GetBounds().isEmpty());
  panel->accept(false);
  EXPECT_EQ(elementAt(shapes()->Plane(), DS::ChannelIds::Alpha, 25, 15), 255u);
}

TEST_F(ShapesPanel, AnEditThatEndsWhereItStartedLeavesNoStep)
{
  struct
  {
    const char* name;
    std::function<void(ShapesLayerUI&)> act;
    bool ok;
  } rows[] = {
    {"nothing done", [](ShapesLayerUI&) {}, true},
    {"opacity changed and back",
     [](ShapesLayerUI& p) {
       p.form().vBgrOpacity->setValue(30);
       p.form().vBgrOpacity->setValue(100);
     },
     true},
    // The gradient is not used by a solid fill: nothing the layer shows changed.
    {"gradient changed under a solid fill", [](ShapesLayerUI& p) { p.form().vBgrSmooth->setValue(10); }, true},
    {"discarded", [](ShapesLayerUI& p) { p.form().rbBgrNone->click(); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    open();
    const DocumentData* doc = ws.Document().get();
    const ShapesLayer::sDataHolder* holder = shapes()->DataHolder().get();
    const int before = entries();
    auto panel = startPanel();
    row.act(*panel);
    panel->accept(row.ok);
    EXPECT_FALSE(ws.History().InTransaction());
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(ws.Document().get(), doc);
    EXPECT_EQ(shapes()->DataHolder().get(), holder);
    // Edits after the end are the panel's own.
    panel->form().rbBgrGradient->click();
    EXPECT_EQ(shapes()->DataHolder().get(), holder);
  }
}

TEST_F(ShapesPanel, ANewPanelShowsWhatTheLastOneCommitted)
{
  open();
  auto first = startPanel();
  first->form().vPenWidth->setValue(9);
  toPenTab(*first);
  first->form().rbPenSolidColor->click();
  first->accept(true);
  const int before = entries();

  auto second = startPanel();
  EXPECT_EQ(second->form().vPenWidth->value(), 9);
  EXPECT_TRUE(second->form().rbPenSolidColor->isChecked());
  second->accept(true);
  EXPECT_EQ(entries(), before);
}

TEST_F(ShapesPanel, ControlsAreEnabledByTheModeOfTheirTab)
{
  open();
  auto panel = startPanel();
  const auto& f = panel->form();
  const std::vector<QWidget*> solidControls = {f.bgrColorPalette, f.bnBgrSolidColor, f.bgrRecentColors};
  const std::vector<QWidget*> gradientControls = {
    f.bgrGradientEdit, f.btnBgrGradientType, f.btnBgrReverse, f.chBgrDither,      f.chBgrLayerAlign,
    f.sBgrGradientScale, f.vBgrGradientScale, f.vBgrGradientRotate, f.vBgrSmooth};
  const std::vector<QWidget*> penControls = {f.penColorPalette, f.bnPenSolidColor, f.penRecentColors,
                                             f.vPenWidth,       f.btnPenCapStyle,  f.btnPenJoinStyle,
                                             f.btnPenStyle};
  struct
  {
    QToolButton* button;
    bool solid, gradient;
  } fills[] = {{f.rbBgrGradient, false, true}, {f.rbBgrNone, false, false}, {f.rbBgrSolidColor, true, false}};
  for (const auto& row : fills) {
    SCOPED_TRACE(row.button->objectName().toStdString());
    row.button->click();
    EXPECT_TRUE(row.button->isChecked());
    for (QWidget* w : solidControls)
      EXPECT_EQ(w->isEnabled(), row.solid) << w->objectName().toStdString();
    for (QWidget* w : gradientControls)
      EXPECT_EQ(w->isEnabled(), row.gradient) << w->objectName().toStdString();
    EXPECT_EQ(f.vBgrOpacity->isEnabled(), row.solid || row.gradient);
  }
  // Clicking the checked mode again keeps it checked.
  f.rbBgrSolidColor->click();
  EXPECT_TRUE(f.rbBgrSolidColor->isChecked());
  EXPECT_FALSE(f.rbBgrGradient->isChecked());

  // The default pen is none: the pen tab's controls follow once it shows.
  toPenTab(*panel);
  for (QWidget* w : penControls)
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  f.rbPenSolidColor->click();
  for (QWidget* w : penControls)
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(f.rbPenNone->isChecked());
  panel->accept(false);
}

TEST_F(ShapesPanel, DefaultsRestoreTheirTabsValuesAndKeepTheMode)
{
  open([](sShapeStyle& s) {
    richStyle(s);
    s.penStyle = 6;
    s.dashPattern = {3.0f, 1.0f};
  });
  auto panel = startPanel();
  const auto& f = panel->form();
  QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
  const sShapeStyle defaults;

  // A tab's button does nothing while the other tab is current.
  f.btnDefaultsPen->click();
  EXPECT_EQ(updates.count(), 0);

  f.btnDefaultsBgr->click();
  EXPECT_EQ(updates.count(), 1); // the controls took the values without echoing them
  const sShapeStyle& s = panel->style();
  EXPECT_EQ(s.fillMode, sShapeStyle::FillGradient);
  EXPECT_TRUE(s.gradient.isEqual(defaults.gradient));
  EXPECT_EQ(s.params.kind, 0);
  EXPECT_EQ(s.params.scale, 1.0);
  EXPECT_EQ(s.params.opacity, 100);
  EXPECT_TRUE(s.params.dither);
  EXPECT_TRUE(s.alignWithLayer);
  EXPECT_TRUE(s.fillColor.isEqual(defaults.fillColor, false));
  EXPECT_EQ(s.penWidth, 5);
  EXPECT_EQ(f.vBgrGradientScale->value(), 100);
  EXPECT_EQ(iconOf(f.btnBgrGradientType), "DocumentFilters/Gradient/gradient_linear");
  EXPECT_EQ(layerStyle(), s);

  toPenTab(*panel);
  f.btnDefaultsPen->click();
  EXPECT_EQ(updates.count(), 2);
  EXPECT_EQ(s.penMode, sShapeStyle::PenSolid);
  EXPECT_EQ(s.penWidth, 1);
  EXPECT_EQ(s.capStyle, 0);
  EXPECT_EQ(s.joinStyle, 0);
  EXPECT_EQ(s.penStyle, 1);
  EXPECT_EQ(s.penPercent, 100);
  EXPECT_EQ(s.dashPattern, (std::vector<float>{3.0f, 1.0f}));
  EXPECT_TRUE(s.penColor.isEqual(defaults.penColor, false));
  EXPECT_EQ(f.vPenWidth->value(), 1);
  EXPECT_EQ(iconOf(f.btnPenStyle), "DocumentFilters/stroke_line");
  panel->accept(false);
}

TEST_F(ShapesPanel, ScaleIsLimitedAndAngleCompared)
{
  open(richStyle);
  auto panel = startPanel();
  QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
  const auto& f = panel->form();
  struct
  {
    int value;
    double scale;
  } rows[] = {{10, 0.1}, {200, 1.5}, {150, 1.5}, {5, 0.1}, {-40, 0.1}, {57, 0.57}};
  int expected = 0;
  double last = panel->style().params.scale;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    emit f.vBgrGradientScale->valueChanged(row.value);
    if (row.scale != last)
      ++expected;
    last = row.scale;
    EXPECT_EQ(panel->style().params.scale, row.scale);
    EXPECT_EQ(updates.count(), expected);
  }
  // The same angle again is no change.
  emit f.vBgrGradientRotate->valueChanged(30);
  EXPECT_EQ(updates.count(), expected);
  emit f.vBgrGradientRotate->valueChanged(-90);
  EXPECT_EQ(panel->style().params.angle, -90.0);
  panel->accept(false);
}

TEST_F(ShapesPanel, ChosenColoursAreStoredAsPlainRgb)
{
  open();
  auto panel = startPanel();
  const auto& f = panel->form();

  // Hovering over the spectrum only shows the colour.
  const DS::ColorExchange hovered{QColor(Qt::magenta)};
  emit f.bgrColorPalette->colorSelected(hovered);
  EXPECT_TRUE(f.bnBgrSolidColor->color().isEqual(hovered, false));
  EXPECT_TRUE(panel->style().fillColor.isEqual(DS::ColorExchange(QColor(Qt::black)), false));

  // A colour with a profile and one of another model both arrive as RGB
  // without a profile.
  DS::ColorExchange profiled(QColor(255, 128, 0));
  profiled.profile = DS::DefaultProfile(DS::ColorModelRGB);
  ASSERT_TRUE(profiled.profile);
  const DS::ColorExchange lab(CMM::sCIELab{50.0f, 0.0f, 0.0f});
  for (const DS::ColorExchange& c : {profiled, lab}) {
    emit f.bgrColorPalette->colorFinished(c);
    const DS::ColorExchange& stored = panel->style().fillColor;
    EXPECT_EQ(stored.colorModel, DS::ColorModelRGB);
    EXPECT_FALSE(stored.profile);
    EXPECT_TRUE(stored.isEqual(DS::ColorExchange(c.toQColor(nullptr)), false));
    EXPECT_TRUE(f.bnBgrSolidColor->color().isEqual(c, false));
    EXPECT_TRUE(f.bgrRecentColors->swatch(0)->color().isEqual(c, false));
  }
  EXPECT_TRUE(layerStyle().fillColor.isEqual(panel->style().fillColor, false));
  panel->accept(false);
}

TEST_F(ShapesPanel, RaisingThePenWidthKeepsTheShapesInPlace)
{
  open([](sShapeStyle& s) {
    s.penMode = sShapeStyle::PenSolid;
    s.joinStyle = 0; // miter: the margin is twice the width
  });
  auto panel = startPanel();
  RenderCache cache;
  panel->form().vPenWidth->setValue(2);
  ASSERT_EQ(ShapesLayer::PenMargin(*shapes()->DataHolder()), 4);
  EXPECT_EQ(shapes()->DataHolder()->shapes->Bounds(cache), Rect(4, 4, 54, 34));
  EXPECT_EQ(shapes()->Position(), kPosition - QPoint(4, 4));
  panel->form().vPenWidth->setValue(1);
  EXPECT_EQ(shapes()->DataHolder()->shapes->Bounds(cache), Rect(0, 0, 50, 30));
  EXPECT_EQ(shapes()->Position(), kPosition);
  panel->accept(false);
}

TEST_F(ShapesPanel, RefusesInputsItCannotUse)
{
  open([](sShapeStyle& s) {
    s.fillMode = sShapeStyle::FillNone;
    s.penMode = sShapeStyle::PenSolid;
    s.penWidth = 0;
    s.params.kind = 7;
    s.params.scale = std::nan("");
    s.params.angle = 1e300;
  });
  const int before = entries();
  std::unique_ptr<ShapesLayerUI> panel(qobject_cast<ShapesLayerUI*>(shapes()->CreateAutomationUI(shapes())));
  QSignalSpy updates(panel.get(), &ShapesLayerUI::DefferedUpdate);
  panel->start(&ws);
  const auto& f = panel->form();

  // Outlandish stored values are shown within the controls' ranges and not
  // written back.
  EXPECT_EQ(f.vPenWidth->value(), 1);
  EXPECT_EQ(f.vBgrGradientScale->value(), 10);
  EXPECT_EQ(iconOf(f.btnBgrGradientType), QString());
  EXPECT_EQ(updates.count(), 0);

  // A gradient without stops is not taken: the renderer needs its ends.
  DS::sGradient empty;
  empty.stops.clear();
  f.bgrGradientEdit->setGradient(empty);
  emit f.bgrGradientEdit->dataChanged();
  EXPECT_EQ(updates.count(), 0);
  EXPECT_EQ(panel->style().gradient.stops.size(), 2u);

  // A popup entry outside its table is ignored.
  QToolButton* entry = popupEntry(f.btnBgrGradientType, 0);
  entry->setProperty("type", 9);
  entry->click();
  EXPECT_EQ(panel->style().params.kind, 7);

  // A width below the row's range is taken as its minimum.
  emit f.vPenWidth->valueChanged(-3);
  EXPECT_EQ(panel->style().penWidth, 1);
  EXPECT_EQ(layerStyle().penWidth, 1);
  panel->accept(true);
  EXPECT_EQ(entries(), before + 1);
}

TEST_F(ShapesPanel, ALayerThatCannotBeWrittenOpensNothing)
{
  open();
  // A shapes layer that is not in the document.
  ShapesLayer::ptr_t stranger = makeShapesLayer({});
  stranger->SetId(99);
  DocumentTest::LogCapture log;
  const int before = entries();
  std::unique_ptr<BaseAutomationUI> panel(stranger->CreateAutomationUI(stranger.get()));
  auto* shapesPanel = qobject_cast<ShapesLayerUI*>(panel.get());
  ASSERT_TRUE(shapesPanel);
  shapesPanel->start(&ws);
  EXPECT_FALSE(ws.History().InTransaction());
  EXPECT_FALSE(panel->isEnabled());
  ASSERT_EQ(log.messages().size(), 1);
  EXPECT_TRUE(log.messages().front().startsWith("critical: ShapesLayerUI::start"));
  shapesPanel->form().rbBgrNone->click();
  shapesPanel->accept(true);
  EXPECT_EQ(entries(), before);
}

// An in-memory store in place of the application's settings while it lives.
struct SettingsScope
{
  SettingsScope() { GUI::Testing::setApplicationSettings(&store, QStringLiteral("Halvane")); }
  ~SettingsScope() { GUI::Testing::setApplicationSettings(nullptr, QString()); }
  SettingsMap store;
};

TEST_F(ShapesPanel, RecentColourStripsShareOneStoredList)
{
  SettingsScope settings;
  open();
  {
    auto panel = startPanel();
    const auto& f = panel->form();
    panel->show();
    EXPECT_EQ(f.bgrRecentColors->count(), 0);
    f.rbBgrSolidColor->click();
    emit f.bgrColorPalette->colorFinished(DS::ColorExchange(QColor(Qt::red)));
    EXPECT_EQ(f.penRecentColors->count(), 0);

    // Leaving the fill tab saves its strip; the pen strip reads the same list.
    toPenTab(*panel);
    ASSERT_EQ(f.penRecentColors->count(), 1);
    EXPECT_TRUE(f.penRecentColors->swatch(0)->color().isEqual(DS::ColorExchange(QColor(Qt::red)), false));

    f.rbPenSolidColor->click();
    emit f.penColorPalette->colorFinished(DS::ColorExchange(QColor(Qt::blue)));
    panel->hide();
    panel->accept(true);
  }
  // Hiding saved the pen strip: a new panel shows both colours on both tabs.
  auto again = startPanel();
  again->show();
  for (GUI::RecentColors* strip : {again->form().bgrRecentColors, again->form().penRecentColors}) {
    ASSERT_EQ(strip->count(), 2);
    EXPECT_TRUE(strip->swatch(0)->color().isEqual(DS::ColorExchange(QColor(Qt::blue)), false));
    EXPECT_TRUE(strip->swatch(1)->color().isEqual(DS::ColorExchange(QColor(Qt::red)), false));
  }
  again->hide();
  again->accept(false);
}

} // namespace

}  // namespace file_ShapesLayerUITest
