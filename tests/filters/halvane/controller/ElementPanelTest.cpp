// The element list and the element properties panel: list items kept row
// for row with the effect's elements, the buttons and menu that change the
// list, the kind's own parameter rows, the values copied between panels and
// effect, and which changes recalculate.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cstring>

namespace file_ElementPanelTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using namespace Orbel::Document::Filters::ns_Halvane;
using HalvaneTest::PanelHalvane;
using HalvaneTest::settle;

namespace {

LightElement makeElement(int kind, int number, bool checked = true)
{
  LightElement e;
  e.kind = kind;
  e.number = number;
  e.checked = checked;
  InitElement(kind, &e);
  return e;
}

// A user's edit of a slider row's spin box, ended as the row ends it.
void edit(OrbelParam* param, int value)
{
  param->spinBox()->setValue(value);
  param->ParamBoxEndEditing();
}

void edit(PowerParam* param, int value)
{
  param->spinBox()->setValue(value);
  param->ParamBoxEndEditing();
}

class ElementPanel : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }

  void build(const QList<LightElement>& elements)
  {
    filter->effect().elements = elements;
    filter->setUpPanels(&holder);
    settle();
  }
  void select(int row)
  {
    filter->list()->setCurrentRow(row);
    settle();
  }
  Ui::HalvaneUIClass& f() { return filter->form(); }
  const QList<LightElement>& elements() { return filter->effect().elements; }
  QString name() { return f().elementName->text(); }
  int takeNumber(int kind)
  {
    ElementNumbers copy = filter->Numbers();
    return copy.TakeNumber(kind);
  }
  std::vector<bool> listButtonsEnabled()
  {
    return {f().btnListCopy->isEnabled(), f().btnListUp->isEnabled(), f().btnListDown->isEnabled(),
            f().btnListDel->isEnabled(), f().btnListClear->isEnabled()};
  }
  QStringList rowTexts()
  {
    QStringList out;
    for (int r = 0; r < filter->list()->count(); ++r)
      out << filter->list()->item(r)->text();
    return out;
  }
  // Element list and rows agree: same kind and number, row for row.
  void expectRowsMatchElements()
  {
    ASSERT_EQ(filter->list()->count(), elements().size());
    for (int r = 0; r < elements().size(); ++r) {
      EXPECT_EQ(filter->list()->item(r)->data(Qt::UserRole).toInt(), elements()[r].kind) << r;
      EXPECT_EQ(filter->list()->item(r)->data(Qt::UserRole + 1).toInt(), elements()[r].number) << r;
    }
  }

  PanelHalvane* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
};

TEST_F(ElementPanel, WithoutAnElementThePanelShowsAFreshElementAndNoRows)
{
  build({});
  EXPECT_EQ(name(), QStringLiteral("No Element Selected"));
  EXPECT_EQ(f().itemOffset->value(), 100); // position 1.0
  EXPECT_EQ(f().itemScale->value(), 100);
  EXPECT_EQ(f().itemAngle->value(), 0);
  EXPECT_EQ(f().itemOpacity->value(), 100);
  EXPECT_EQ(f().itemMode->currentData().toInt(), kBlendNormal);
  EXPECT_EQ(f().itemBright->value(), 100);
  EXPECT_EQ(f().itemHeatColor->color().alpha(), 0);
  EXPECT_EQ(f().itemGlowColor->color().alpha(), 0);
  EXPECT_EQ(filter->PanelKind().code, -1);
  EXPECT_TRUE(filter->ParamWidgets().isEmpty());
  EXPECT_FALSE(f().grpElementOpt->isEnabled());
  EXPECT_EQ(listButtonsEnabled(), std::vector<bool>(5, false));
  EXPECT_TRUE(f().btnListNew->isEnabled());
  EXPECT_EQ(filter->CurrentElementIndex(), -1);
  EXPECT_EQ(filter->changes, 0);
}

TEST_F(ElementPanel, RowsNameTheElementsAndTheCountersContinueAfterTheirNumbers)
{
  build({makeElement(0, 0), makeElement(0, 1), makeElement(1, 0, false), makeElement(0, 4)});
  EXPECT_EQ(rowTexts(), (QStringList{"Blob", "Blob 2", "Ring", "Blob 5"}));
  expectRowsMatchElements();
  const QListWidgetItem* ring = filter->list()->item(2);
  EXPECT_EQ(ring->checkState(), Qt::Unchecked);
  EXPECT_EQ(filter->list()->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(int(ring->flags()), 55);
  EXPECT_EQ(filter->list()->currentRow(), 0);
  EXPECT_EQ(name(), QStringLiteral("Blob"));
  EXPECT_EQ(takeNumber(0), 5);
  EXPECT_EQ(takeNumber(1), 1);
  EXPECT_EQ(takeNumber(2), 0);
  EXPECT_EQ(listButtonsEnabled(), std::vector<bool>(5, true));
}

TEST_F(ElementPanel, TheScaleGoesIntoBothScales)
{
  LightElement e = makeElement(0, 0);
  e.scaleX = 0.5;
  e.scaleY = 2.0;
  build({e});
  EXPECT_EQ(f().itemScale->value(), 50);
  edit(f().itemScale, 250);
  EXPECT_EQ(filter->changes, 1);
  EXPECT_EQ(elements()[0].scaleX, 2.5);
  EXPECT_EQ(elements()[0].scaleY, 2.5);
}

TEST_F(ElementPanel, StoringKeepsWhatTheControlsCannotShowUnlessMoved)
{
  LightElement e = makeElement(0, 0);
  e.position = 0.123;
  e.blendMode = kBlendPlusComposite; // no item offers it
  LightElement other = makeElement(1, 0);
  other.position = 0.123;
  other.blendMode = kBlendPlusComposite;
  build({e, other});
  EXPECT_EQ(f().itemMode->currentIndex(), -1);
  edit(f().itemOpacity, 50);
  EXPECT_EQ(filter->changes, 1);
  // The position between two slider steps and the mode no item offers
  // stay as stored; only the control the user moved is taken.
  EXPECT_EQ(elements()[0].position, 0.123);
  EXPECT_EQ(elements()[0].blendMode, kBlendPlusComposite);
  EXPECT_NEAR(elements()[0].opacity, 0.5, 1e-12);
  // Only the selected element takes the panel's values.
  EXPECT_EQ(elements()[1].position, 0.123);
  EXPECT_EQ(elements()[1].blendMode, kBlendPlusComposite);
}

TEST_F(ElementPanel, MasterControlsGoIntoTheEffect)
{
  build({makeElement(0, 0)});
  edit(f().rootOpacity, 40);
  f().rootMode->setCurrentIndex(f().rootMode->findData(kBlendScreen));
  f().globGlowColor->setColor(QColor(1, 2, 3));
  EXPECT_EQ(filter->changes, 3);
  EXPECT_NEAR(filter->effect().layerOpacity, 0.4, 1e-12);
  EXPECT_EQ(filter->effect().layerMode, kBlendScreen);
  EXPECT_EQ(filter->effect().globGlow, QColor(1, 2, 3));
  // The separator after "Pass Through" is no mode.
  EXPECT_EQ(f().rootMode->itemData(0).toInt(), kBlendPassThrough);
  EXPECT_FALSE(f().rootMode->itemData(1).isValid());
  EXPECT_EQ(f().rootMode->count(), 8);
  EXPECT_EQ(f().rootMode->findData(kBlendPlusComposite), -1);
}

// Every kind's own rows: one widget per descriptor named "<type>_<name>",
// showing the element's value, and storing gives the same values back.
TEST_F(ElementPanel, EveryKindGetsItsParameterRows)
{
  build({});
  for (int kind = 0; kind < kElementKindCount; ++kind) {
    SCOPED_TRACE(kind);
    filter->OnBtnItemClearClicked();
    QAction add;
    add.setData(kind);
    filter->OnActionItemNewTriggered(&add);
    settle();
    ASSERT_EQ(elements().size(), 1);
    const LightElement before = elements()[0];
    LightElementInfo info;
    ASSERT_TRUE(GetElementParams(kind, &info, kParamsOwn));
    ASSERT_EQ(filter->PanelKind().code, kind);
    const QList<QWidget*> widgets = filter->ParamWidgets();
    ASSERT_EQ(widgets.size(), info.params.size());
    for (int k = 0; k < info.params.size(); ++k) {
      const LightElementParam& p = info.params[k];
      QWidget* w = widgets[k];
      ASSERT_NE(w, nullptr) << p.name;
      EXPECT_EQ(w->objectName(), QStringLiteral("%1_%2").arg(p.type).arg(QLatin1String(p.name)));
      const QVariant stored = before.params.value(QLatin1String(p.name));
      switch (p.type) {
      case kParamInt:
        EXPECT_EQ(qobject_cast<OrbelParam*>(w)->value(), stored.toInt()) << p.name;
        break;
      case kParamReal:
        EXPECT_NEAR(qobject_cast<OrbelParam*>(w)->doubleValue(), stored.toDouble(), 1e-9) << p.name;
        break;
      case kParamSwitch:
        EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), stored.toBool()) << p.name;
        break;
      default:
        ADD_FAILURE() << "no kind offers type " << p.type;
      }
    }
    EXPECT_EQ(f().itemBright->isVisibleTo(&holder), kind < 10);
    EXPECT_EQ(f().itemHeatColor->isVisibleTo(&holder), kind < 10 && kind != 6);
    LightEffect stored = filter->effect();
    filter->PanelsToEffect(stored);
    for (auto it = before.params.begin(); it != before.params.end(); ++it) {
      const QVariant after = stored.elements[0].params.value(it.key());
      if (it.value().userType() == QMetaType::Double)
        EXPECT_NEAR(after.toDouble(), it.value().toDouble(), 1e-9) << it.key().toStdString();
      else
        EXPECT_EQ(after, it.value()) << it.key().toStdString();
    }
  }
}

TEST_F(ElementPanel, EditingAParameterRowStoresItsValue)
{
  build({makeElement(2, 0), makeElement(3, 0)});
  auto* sides = holder.findChild<OrbelParam*>(QStringLiteral("1_Side Count"));
  ASSERT_NE(sides, nullptr);
  EXPECT_EQ(sides->text(), QStringLiteral("Side Count"));
  edit(sides, 8);
  EXPECT_EQ(filter->changes, 1);
  EXPECT_EQ(elements()[0].params.value(QStringLiteral("Side Count")).toInt(), 8);

  select(1);
  auto* half = holder.findChild<QCheckBox*>(QStringLiteral("4_Half"));
  ASSERT_NE(half, nullptr);
  half->click();
  EXPECT_EQ(filter->changes, 2);
  EXPECT_TRUE(elements()[1].params.value(QStringLiteral("Half")).toBool());
  EXPECT_EQ(elements()[0].params.value(QStringLiteral("Side Count")).toInt(), 8);
}

TEST_F(ElementPanel, SelectingARowShowsItsElementAfterTheChangeWithoutRecalculating)
{
  build({makeElement(2, 0), makeElement(1, 0, false)});
  const QPointer<QWidget> old = filter->ParamWidgets().value(0);
  ASSERT_TRUE(old);
  filter->list()->setCurrentRow(1);
  EXPECT_EQ(name(), QStringLiteral("Polygon")); // shown from the event loop
  settle();
  EXPECT_EQ(name(), QStringLiteral("Ring"));
  EXPECT_EQ(filter->PanelKind().code, 1);
  EXPECT_FALSE(old); // the rows of the last kind are gone
  EXPECT_FALSE(f().grpElementOpt->isEnabled());
  EXPECT_EQ(filter->changes, 0);
}

TEST_F(ElementPanel, CheckingAnItemSwitchesOnlyItsElement)
{
  build({makeElement(0, 0), makeElement(1, 0)});
  filter->list()->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(elements()[1].checked);
  EXPECT_TRUE(elements()[0].checked);
  EXPECT_EQ(filter->changes, 1);
  EXPECT_EQ(name(), QStringLiteral("Blob"));
  EXPECT_TRUE(f().grpElementOpt->isEnabled());

  filter->list()->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(f().grpElementOpt->isEnabled());
  EXPECT_EQ(filter->changes, 2);
  // A renamed item keeps its state: nothing to do.
  filter->list()->item(0)->setText(QStringLiteral("Mine"));
  EXPECT_EQ(filter->changes, 2);
}

TEST_F(ElementPanel, DeletingSelectsTheRowBelowOrForTheLastRowTheOneAbove)
{
  build({makeElement(0, 0), makeElement(1, 0, false), makeElement(2, 0)});
  select(2);
  f().btnListDel->click();
  settle();
  EXPECT_EQ(rowTexts(), (QStringList{"Blob", "Ring"}));
  EXPECT_EQ(filter->list()->currentRow(), 1);
  EXPECT_EQ(name(), QStringLiteral("Ring"));
  EXPECT_EQ(filter->changes, 1); // the deleted polygon was on
  expectRowsMatchElements();

  select(0);
  f().btnListDel->click();
  settle();
  EXPECT_EQ(rowTexts(), QStringList{"Ring"});
  EXPECT_EQ(filter->list()->currentRow(), 0);
  EXPECT_EQ(filter->changes, 2);
  expectRowsMatchElements();

  // The only element: as the clear button.
  f().btnListDel->click();
  settle();
  EXPECT_TRUE(elements().isEmpty());
  EXPECT_EQ(filter->list()->count(), 0);
  EXPECT_EQ(name(), QStringLiteral("No Element Selected"));
  EXPECT_EQ(listButtonsEnabled(), std::vector<bool>(5, false));
  EXPECT_EQ(takeNumber(0), 0);
  EXPECT_EQ(takeNumber(1), 0);
  EXPECT_EQ(filter->changes, 3);
}

TEST_F(ElementPanel, ANewElementGoesAtTheSelectionWithItsKindsDefaults)
{
  build({makeElement(0, 0), makeElement(1, 0)});
  select(1);
  QMenu* menu = f().btnListNew->menu();
  ASSERT_NE(menu, nullptr);
  QAction* spots = nullptr;
  QStringList offered;
  for (QAction* a : menu->actions()) {
    offered << a->text();
    if (a->data().toInt() == 11)
      spots = a;
  }
  // The hidden kinds are not offered.
  EXPECT_FALSE(offered.contains(QStringLiteral("SpikeBall")));
  EXPECT_FALSE(offered.contains(QStringLiteral("LensBlick")));
  EXPECT_EQ(offered.size(), 12);
  ASSERT_NE(spots, nullptr);
  spots->trigger();
  settle();
  ASSERT_EQ(elements().size(), 3);
  const LightElement& e = elements()[1];
  EXPECT_EQ(e.kind, 11);
  EXPECT_EQ(e.number, 0);
  EXPECT_EQ(e.position, 0.0);
  EXPECT_EQ(e.opacity, double(0.3f));
  EXPECT_EQ(e.params, makeElement(11, 0).params);
  EXPECT_EQ(rowTexts(), (QStringList{"Blob", "LensSpot", "Ring"}));
  EXPECT_EQ(filter->list()->currentRow(), 1);
  EXPECT_EQ(name(), QStringLiteral("LensSpot"));
  EXPECT_EQ(filter->changes, 1);

  // Into an empty list, then with the buttons back.
  filter->OnBtnItemClearClicked();
  spots->trigger();
  settle();
  EXPECT_EQ(rowTexts(), QStringList{"LensSpot"});
  EXPECT_EQ(listButtonsEnabled(), std::vector<bool>(5, true));
}

TEST_F(ElementPanel, ACopyGoesAboveItsElementWithTheNextNumber)
{
  build({makeElement(1, 0), makeElement(0, 0), makeElement(0, 1), makeElement(0, 2, false)});
  select(2); // "Blob 2"
  f().btnListCopy->click();
  settle();
  EXPECT_EQ(rowTexts(), (QStringList{"Ring", "Blob", "Blob 4", "Blob 2", "Blob 3"}));
  EXPECT_EQ(filter->list()->currentRow(), 2);
  EXPECT_EQ(elements()[2].number, 3);
  EXPECT_EQ(filter->changes, 1);
  expectRowsMatchElements();

  // A copy of an element that is off changes nothing drawn.
  select(4);
  f().btnListCopy->click();
  settle();
  EXPECT_EQ(rowTexts()[4], QStringLiteral("Blob 5"));
  EXPECT_EQ(filter->list()->item(4)->checkState(), Qt::Unchecked);
  EXPECT_EQ(filter->changes, 1);
}

struct MoveRow
{
  const char* name;
  bool up;
  bool firstOn;
  bool secondOn;
  int changes;
};

class ElementMoves : public ElementPanel, public testing::WithParamInterface<MoveRow>
{
};

TEST_P(ElementMoves, TheSelectionFollowsItsElement)
{
  const MoveRow& row = GetParam();
  build({makeElement(0, 0, row.firstOn), makeElement(1, 0, row.secondOn)});
  select(row.up ? 1 : 0);
  (row.up ? f().btnListUp : f().btnListDown)->click();
  settle();
  EXPECT_EQ(rowTexts(), (QStringList{"Ring", "Blob"}));
  EXPECT_EQ(elements()[0].kind, 1);
  EXPECT_EQ(filter->list()->currentRow(), row.up ? 0 : 1);
  EXPECT_EQ(name(), row.up ? QStringLiteral("Ring") : QStringLiteral("Blob"));
  EXPECT_EQ(filter->changes, row.changes);
  // At the end of the list nothing moves.
  (row.up ? f().btnListUp : f().btnListDown)->click();
  settle();
  EXPECT_EQ(rowTexts(), (QStringList{"Ring", "Blob"}));
  EXPECT_EQ(filter->changes, row.changes);
}

INSTANTIATE_TEST_SUITE_P(Rows, ElementMoves,
                         testing::Values(MoveRow{"UpBothOn", true, true, true, 1},
                                         MoveRow{"UpOneOff", true, true, false, 0},
                                         MoveRow{"DownBothOff", false, false, false, 0},
                                         MoveRow{"DownBothOn", false, true, true, 1}),
                         [](const testing::TestParamInfo<MoveRow>& info) { return info.param.name; });

struct DragRow
{
  const char* name;
  std::vector<bool> on;
  int from;
  int to; // destination child of QAbstractItemModel::moveRows
  int changes;
};

class ElementDrags : public ElementPanel, public testing::WithParamInterface<DragRow>
{
};

TEST_P(ElementDrags, TheElementsTakeTheRowsOrder)
{
  const DragRow& row = GetParam();
  QList<LightElement> list;
  for (size_t i = 0; i < row.on.size(); ++i)
    list.append(makeElement(int(i), 0, row.on[i]));
  build(list);
  ASSERT_TRUE(filter->list()->model()->moveRows(QModelIndex(), row.from, 1, QModelIndex(), row.to));
  expectRowsMatchElements();
  EXPECT_EQ(filter->changes, row.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ElementDrags,
    testing::Values(DragRow{"OnPastOffNothingOnBetween", {true, false, false}, 0, 3, 0},
                    DragRow{"OnPastOffWithOnBetween", {true, true, false}, 0, 3, 1},
                    DragRow{"OnPastOn", {true, false, true}, 0, 3, 1},
                    DragRow{"OffPastOff", {false, false, true}, 1, 0, 0},
                    DragRow{"OffPastOn", {false, true, false}, 2, 0, 0}),
    [](const testing::TestParamInfo<DragRow>& info) { return info.param.name; });

TEST_F(ElementPanel, ARowRemovedByTheListDropsItsElement)
{
  build({makeElement(0, 0, false), makeElement(1, 0), makeElement(2, 0, false)});
  filter->list()->model()->removeRow(1);
  expectRowsMatchElements();
  EXPECT_EQ(filter->changes, 1);
  filter->list()->model()->removeRow(1);
  expectRowsMatchElements();
  EXPECT_EQ(filter->changes, 1); // it was off
}

struct ResetRow
{
  const char* name;
  int kind;
  double position;
  double opacity;
};

class ElementResets : public ElementPanel, public testing::WithParamInterface<ResetRow>
{
};

TEST_P(ElementResets, TheKindsDefaultsComeBack)
{
  const ResetRow& row = GetParam();
  LightElement e = makeElement(row.kind, 3, false);
  e.position = 0.7;
  e.scaleX = 2.0;
  e.scaleY = 0.5;
  e.angle = 30;
  e.opacity = 0.5;
  e.blendMode = kBlendScreen;
  e.heatColor = QColor(10, 20, 30);
  e.glowColor = QColor(40, 50, 60);
  e.brightness = 1.5;
  for (auto it = e.params.begin(); it != e.params.end(); ++it)
    it.value() = 1;
  build({e});
  // The button is disabled with its element switched off; the slot still
  // resets.
  filter->OnItemResetClicked();
  const LightElement& r = elements()[0];
  EXPECT_NEAR(r.position, row.position, 1e-9);
  EXPECT_EQ(r.scaleX, 1.0);
  EXPECT_EQ(r.scaleY, 1.0);
  EXPECT_EQ(r.angle, 0.0);
  EXPECT_NEAR(r.opacity, row.opacity, 1e-6);
  EXPECT_EQ(r.blendMode, kBlendNormal);
  EXPECT_EQ(r.brightness, 1.0);
  EXPECT_EQ(r.heatColor.alpha(), 0);
  EXPECT_EQ(r.glowColor.alpha(), 0);
  EXPECT_FALSE(r.checked);
  EXPECT_EQ(r.number, 3);
  const LightElement fresh = makeElement(row.kind, 3);
  for (auto it = fresh.params.begin(); it != fresh.params.end(); ++it)
    EXPECT_NEAR(r.params.value(it.key()).toDouble(), it.value().toDouble(), 1e-9) << it.key().toStdString();
  EXPECT_EQ(f().itemScale->value(), 100);
  EXPECT_EQ(filter->changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ElementResets,
                         testing::Values(ResetRow{"BlobKeepsItsPosition", 0, 0.7, 1.0},
                                         ResetRow{"LensSpotHasItsOwnPositionAndOpacity", 11, 0.0, 0.3}),
                         [](const testing::TestParamInfo<ResetRow>& info) { return info.param.name; });

TEST_F(ElementPanel, TwoElementsOfOneKindAndNumberAreBothTheFirst)
{
  LightElement a = makeElement(0, 0);
  a.opacity = 0.5;
  LightElement b = makeElement(0, 0);
  b.opacity = 0.9;
  build({a, b});
  select(1);
  EXPECT_EQ(filter->CurrentElementIndex(), 0);
  EXPECT_EQ(f().itemOpacity->value(), 50);
  filter->list()->item(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(elements()[0].checked);
  EXPECT_TRUE(elements()[1].checked);
  filter->OnItemResetClicked();
  EXPECT_NEAR(elements()[0].opacity, 1.0, 1e-12);
  EXPECT_EQ(elements()[1].opacity, 0.9);
}

// With a document, an edit posts a render pass that draws the panel's values.
TEST(ElementPanelAttached, AnEditPostsARenderPassWithThePanelValues)
{
  HalvaneTest::ensureApplication();
  DataView::ImageWindow window;
  auto* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
  filter->setUpPanels(&holder);
  WorkSpace ws{3, true};
  ws.SetImageWindow(&window);
  HalvaneTest::openSmallDocument(ws);
  ws.SetFilter(hold);
  // The cache pass, then the render pass posted for the view.
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 4 && !filter->IsBusy(); }));
  ASSERT_TRUE(filter->GetViewOption(3).toBool());

  edit(filter->form().rootOpacity, 30);
  EXPECT_FALSE(filter->GetViewOption(3).toBool());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 6 && !filter->IsBusy(); }));
  EXPECT_TRUE(filter->GetViewOption(3).toBool());
  EXPECT_NEAR(filter->LastRenderedEffect().layerOpacity, 0.3, 1e-12);
  EXPECT_TRUE(filter->LastRenderedEffect() == filter->CurrentEffect());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

} // namespace

}  // namespace file_ElementPanelTest
