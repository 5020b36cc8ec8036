// The layer blending panel: what it shows for a layer, the colour channels
// of the document, live edits of mode, opacity, channels and Blend If
// ranges inside its transaction, and what accepting or discarding keeps,
// records and undoes.

#include "document/workspace/WorkSpaceTestSupport.h"

#include "document/panels/CombinerUI.h"
#include "gui/Param.h"
#include "gui/RangeGradientSlider.h"
#include "worker/SettingsGroup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <functional>
#include <map>
#include <memory>

namespace file_CombinerUITest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::makeDocument;
using DocumentTest::openDocument;

namespace {

using Range = LayerCombinerFilter::BlendIfRange;
using Keys = std::map<QString, QString>;

constexpr int kRaster = 2; // a raster layer of the test document, RGBA mask
constexpr int kGroup = 10;
constexpr int kNormal = 2;
constexpr int kPassThrough = 1;
constexpr int kMultiply = 11;

// A panel that records commands, as its host switches it on.
class RecordingPanel : public CombinerUI
{
public:
  explicit RecordingPanel(Layer* layer) : CombinerUI(layer)
  {
    setSendsCommands(true);
    connect(this, QOverload<const char*, WorkSpace*, SettingsGroupRO*>::of(&BaseAutomationUI::WriteCommand), this,
            [this](const char* tag, WorkSpace*, SettingsGroupRO* group) {
              ++commands;
              name = tag;
              for (const QString& key : group->allKeys())
                keys[key] = group->value(key).toString();
            });
  }

  int commands = 0;
  QString name;
  Keys keys;
};

class CombinerPanel : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // Opens the test document after dressing layer 2 (and the channel set).
  void open(const std::function<void(DocumentData&, Layer&)>& dress = {})
  {
    auto doc = makeDocument();
    if (dress)
      dress(*doc, *doc->RootSlot()->FindLayerForWrite(kRaster));
    openDocument(ws, doc);
  }
  Layer* layer(int id) const { return ws.Document()->FindLayer(id).get(); }

  std::unique_ptr<RecordingPanel> startPanel(int id)
  {
    auto panel = std::make_unique<RecordingPanel>(layer(id));
    panel->start(&ws);
    return panel;
  }
  static void chooseMode(CombinerUI& panel, int id)
  {
    QComboBox* box = panel.form().cbBlendMode;
    const int index = box->findData(id);
    ASSERT_GE(index, 0) << id;
    box->setCurrentIndex(index);
  }
  // Puts the handles where a drag leaves them and reports as a drag does.
  static void setRange(GUI::RangeGradientSlider* slider, const Range& r)
  {
    slider->setValues({r.MinBeg / 255.0f, r.MinEnd / 255.0f, r.MaxBeg / 255.0f, r.MaxEnd / 255.0f});
    emit slider->defferedValueChanged();
  }
  static QCheckBox* box(CombinerUI& panel, int i)
  {
    QCheckBox* boxes[] = {panel.form().checkBoxCh1, panel.form().checkBoxCh2, panel.form().checkBoxCh3,
                          panel.form().checkBoxCh4};
    return boxes[i];
  }
  int entries() const { return int(ws.History().CurrentVersion().root->entries.size()); }

  WorkSpace ws{3, true};
};

auto withCombiner(int mode, float opacity)
{
  return [=](DocumentData&, Layer& l) {
    auto c = make_ptr<LayerCombiner>();
    c->SetMode(mode);
    c->SetOpacity(opacity);
    l.SetCombiner(c);
  };
}

auto withFilter(const Range& thisLayer)
{
  return [=](DocumentData&, Layer& l) {
    auto f = make_ptr<LayerCombinerFilter>();
    f->ThisLayer = thisLayer;
    l.SetCombinerFilter(f);
  };
}

TEST_F(CombinerPanel, ShowsTheLayersBlendSettings)
{
  open([](DocumentData& d, Layer& l) {
    withCombiner(kMultiply, 0.455f)(d, l);
    withFilter({10, 20, 200, 255})(d, l);
  });
  RecordingPanel panel(layer(kRaster));
  const auto& ui = panel.form();
  EXPECT_EQ(panel.objectName(), "CombinerUIClass");
  EXPECT_EQ(ui.cbBlendMode->currentData().toInt(), kMultiply);
  EXPECT_EQ(ui.cbBlendMode->findData(kPassThrough), -1);
  EXPECT_GE(ui.cbBlendMode->findData(3), 0); // Dissolve
  EXPECT_EQ(ui.slOpacity->maximum(), 100);
  EXPECT_EQ(ui.slOpacity->value(), 46); // 45.5 rounds away from zero
  EXPECT_TRUE(ui.slThisLayer->handleMode());
  EXPECT_FLOAT_EQ(ui.slThisLayer->value(0), 10 * (1.0f / 255.0f));
  EXPECT_FLOAT_EQ(ui.slThisLayer->value(3), 1.0f);
  EXPECT_EQ(ui.vThisLayerMin->text(), "10 / 20");
  EXPECT_EQ(ui.vThisLayerMax->text(), "200 / 255");
  EXPECT_EQ(ui.vUnderLayerMin->text(), "0");
  EXPECT_EQ(ui.vUnderLayerMax->text(), "255");
  EXPECT_FLOAT_EQ(ui.slUnderLayer->value(2), 1.0f);
  // Building the panel touched nothing.
  EXPECT_FALSE(ws.History().InTransaction());
  EXPECT_EQ(layer(kRaster)->Combiner()->mode, kMultiply);
}

TEST_F(CombinerPanel, TheCombinerOffersItsLayersPanel)
{
  open(withCombiner(kMultiply, 1.0f));
  Layer* l = layer(kRaster);
  std::unique_ptr<BaseAutomationUI> panel(l->Combiner()->CreateAutomationUI(l));
  auto* combinerPanel = qobject_cast<CombinerUI*>(panel.get());
  ASSERT_NE(combinerPanel, nullptr);
  EXPECT_EQ(combinerPanel->parentWidget(), nullptr);
  EXPECT_EQ(combinerPanel->form().cbBlendMode->currentData().toInt(), kMultiply);
  EXPECT_EQ(l->Combiner()->CreateAutomationUI(l->Combiner().get()), nullptr);
}

TEST_F(CombinerPanel, ChannelBoxesFollowTheDocumentsColourChannels)
{
  const struct
  {
    const char* name;
    quint32 set;
    QStringList texts;
  } rows[] = {
      {"RGB with alpha", 0x201c, {"R", "G", "B"}},
      {"CMYK", 0x1e0, {"C", "M", "Y", "K"}},
      {"Gray", 0x2002, {"Gray"}},
      {"Lab", 0xe00, {"L", "A", "B"}},
      {"alpha only", 0x2000, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    open([&](DocumentData& d, Layer& l) {
      d.SetChannelSet(row.set);
      l.SetChannelMask(row.set & ~((1u << 4) | (1u << 8))); // without Blue and Black
    });
    auto panel = startPanel(kRaster);
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
      QCheckBox* b = box(*panel, i);
      if (b->isHidden())
        continue;
      shown << b->text();
      const int id = b->property("channelType").toInt();
      EXPECT_EQ(b->isChecked(), id != 4 && id != 8) << id;
    }
    EXPECT_EQ(shown, row.texts);
    EXPECT_EQ(ws.History().Pending().title, "Blend Property");
    panel->accept(false);
  }
}

TEST_F(CombinerPanel, AGroupWithoutCombinerIsPassThrough)
{
  open();
  auto panel = startPanel(kGroup);
  EXPECT_EQ(panel->form().cbBlendMode->currentData().toInt(), kPassThrough);
  // Normal is what the group counts as already.
  chooseMode(*panel, kNormal);
  EXPECT_FALSE(layer(kGroup)->Combiner());
  chooseMode(*panel, kPassThrough);
  ASSERT_TRUE(layer(kGroup)->Combiner());
  EXPECT_EQ(layer(kGroup)->Combiner()->mode, kPassThrough);
  panel->accept(true);
  EXPECT_EQ(panel->keys, (Keys{{"Combiner/Mode", "PassThrough"}, {"Combiner/OpacityCoeff", "1"}}));
}

TEST_F(CombinerPanel, EditsShowLiveInTheDocument)
{
  open(withCombiner(kMultiply, 0.5f));
  const Layer* source = layer(kRaster);
  auto panel = startPanel(kRaster);
  chooseMode(*panel, 21);
  panel->form().slOpacity->setValue(30);
  box(*panel, 0)->setChecked(false); // Red
  setRange(panel->form().slUnderLayer, {5, 10, 250, 255});

  const Layer* now = layer(kRaster);
  EXPECT_NE(now, source);
  EXPECT_EQ(now->Combiner()->mode, 21);
  EXPECT_FLOAT_EQ(now->Combiner()->opacityCoeff, 0.3f);
  EXPECT_EQ(now->ChannelMask(), DataStorage::ChannelSet(0x2018));
  ASSERT_TRUE(now->CombinerFilter());
  EXPECT_EQ(now->CombinerFilter()->UnderlyingLayer, (Range{5, 10, 250, 255}));
  EXPECT_EQ(panel->form().vUnderLayerMin->text(), "5 / 10");
  // The layer the panel started from is untouched.
  EXPECT_EQ(source->Combiner()->mode, kMultiply);
  EXPECT_EQ(source->ChannelMask(), DataStorage::ChannelSets::RGBA);
  EXPECT_FALSE(source->CombinerFilter());

  panel->accept(true);
  EXPECT_EQ(panel->name, "SetLayerBlendParams");
  EXPECT_EQ(panel->commands, 1);
  EXPECT_FLOAT_EQ(panel->keys["Combiner/OpacityCoeff"].toFloat(), 0.3f);
  panel->keys.erase("Combiner/OpacityCoeff");
  EXPECT_EQ(panel->keys, (Keys{{"Combiner/Mode", "Screen"},
                               {"BlendChannels/Set", "Green|Blue"},
                               {"CombinerFilter/ThisLayer/MinBeg", "0"},
                               {"CombinerFilter/ThisLayer/MinEnd", "0"},
                               {"CombinerFilter/ThisLayer/MaxBeg", "255"},
                               {"CombinerFilter/ThisLayer/MaxEnd", "255"},
                               {"CombinerFilter/UnderlyingLayer/MinBeg", "5"},
                               {"CombinerFilter/UnderlyingLayer/MinEnd", "10"},
                               {"CombinerFilter/UnderlyingLayer/MaxBeg", "250"},
                               {"CombinerFilter/UnderlyingLayer/MaxEnd", "255"}}));
}

TEST_F(CombinerPanel, UndoRestoresTheLayerExactly)
{
  open([](DocumentData& d, Layer& l) {
    withCombiner(kMultiply, 0.5f)(d, l);
    withFilter({10, 20, 200, 255})(d, l);
  });
  const Layer::ptr_t source = ws.Document()->FindLayer(kRaster);
  const LayerCombiner* combiner = source->Combiner().get();
  const LayerCombinerFilter* filter = source->CombinerFilter().get();
  const int before = entries();

  auto panel = startPanel(kRaster);
  chooseMode(*panel, 3);
  panel->form().slOpacity->setValue(70);
  box(*panel, 2)->setChecked(false);
  setRange(panel->form().slThisLayer, {0, 0, 255, 255});
  panel->accept(true);
  ASSERT_EQ(entries(), before + 1);
  EXPECT_EQ(ws.History().CurrentVersion().root->entries.back().title, "Blend Property");
  EXPECT_FALSE(layer(kRaster)->CombinerFilter());

  auto& root = *ws.History().CurrentVersion().root;
  --root.currentIndex;
  ws.ApplyHistoryState();
  const Layer* back = layer(kRaster);
  EXPECT_EQ(back, source.get());
  EXPECT_EQ(back->Combiner().get(), combiner);
  EXPECT_EQ(back->Combiner()->mode, kMultiply);
  EXPECT_FLOAT_EQ(back->Combiner()->opacityCoeff, 0.5f);
  EXPECT_EQ(back->ChannelMask(), DataStorage::ChannelSets::RGBA);
  EXPECT_EQ(back->CombinerFilter().get(), filter);
  EXPECT_EQ(back->CombinerFilter()->ThisLayer, (Range{10, 20, 200, 255}));
}

TEST_F(CombinerPanel, DiscardingRestoresTheSnapshot)
{
  open(withCombiner(kMultiply, 0.5f));
  const DocumentData* doc = ws.Document().get();
  const int before = entries();
  auto panel = startPanel(kRaster);
  chooseMode(*panel, 21);
  setRange(panel->form().slThisLayer, {0, 40, 255, 255});
  panel->accept(false);
  EXPECT_EQ(ws.Document().get(), doc);
  EXPECT_EQ(layer(kRaster)->Combiner()->mode, kMultiply);
  EXPECT_FALSE(layer(kRaster)->CombinerFilter());
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(panel->commands, 0);
  EXPECT_FALSE(ws.History().InTransaction());
}

TEST_F(CombinerPanel, EditsOutsideTheTransactionAreIgnored)
{
  open(withCombiner(kMultiply, 0.5f));
  RecordingPanel panel(layer(kRaster));
  panel.form().slOpacity->setValue(20); // before start
  panel.start(&ws);
  EXPECT_EQ(layer(kRaster)->Combiner()->opacityCoeff, 0.5f);
  panel.accept(true); // nothing changed: rolled back
  const DocumentData* doc = ws.Document().get();
  chooseMode(panel, 21); // after accept
  panel.form().slOpacity->setValue(90);
  panel.accept(true);
  EXPECT_EQ(ws.Document().get(), doc);
  EXPECT_EQ(layer(kRaster)->Combiner()->mode, kMultiply);
  EXPECT_EQ(panel.commands, 0);
}

TEST_F(CombinerPanel, OpacityWithinOneMillionthChangesNothing)
{
  const struct
  {
    const char* name;
    std::function<void(DocumentData&, Layer&)> dress;
    int value;
  } rows[] = {
      {"50 at coefficient 0.5", withCombiner(kMultiply, 0.5f), 50},
      {"100 without a combiner", {}, 100},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    open(row.dress);
    const Layer* source = layer(kRaster);
    auto panel = startPanel(kRaster);
    // The row reports the value again, as a drag that ends where it began.
    emit panel->form().slOpacity->valueChanged(row.value);
    EXPECT_EQ(layer(kRaster), source);
    EXPECT_EQ(bool(source->Combiner()), row.value == 50);
    panel->accept(true);
    EXPECT_EQ(panel->commands, 0);
  }
}

TEST_F(CombinerPanel, OpacityChangedBackRollsBack)
{
  open(withCombiner(kMultiply, 0.5f));
  const Layer* source = layer(kRaster);
  const int before = entries();
  auto panel = startPanel(kRaster);
  panel->form().slOpacity->setValue(49);
  EXPECT_NE(layer(kRaster), source);
  EXPECT_FLOAT_EQ(layer(kRaster)->Combiner()->opacityCoeff, 0.49f);
  panel->form().slOpacity->setValue(50);
  panel->accept(true);
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(layer(kRaster), source);
  EXPECT_EQ(panel->commands, 0);
}

TEST_F(CombinerPanel, AChannelChangeGivesTheLayerANormalCombiner)
{
  open();
  auto panel = startPanel(kRaster);
  box(*panel, 1)->setChecked(false); // Green
  ASSERT_TRUE(layer(kRaster)->Combiner());
  EXPECT_EQ(layer(kRaster)->Combiner()->mode, kNormal);
  panel->accept(true);
  EXPECT_EQ(panel->keys, (Keys{{"Combiner/Mode", "Normal"},
                               {"Combiner/OpacityCoeff", "1"},
                               {"BlendChannels/Set", "Red|Blue"}}));
}

TEST_F(CombinerPanel, RangesAreStoredInOrder)
{
  open(withCombiner(kMultiply, 1.0f));
  auto panel = startPanel(kRaster);
  // MaxBeg above MaxEnd, then MinEnd above both.
  setRange(panel->form().slThisLayer, {0, 0, 230, 204});
  EXPECT_EQ(layer(kRaster)->CombinerFilter()->ThisLayer, (Range{0, 0, 204, 204}));
  EXPECT_EQ(panel->form().vThisLayerMax->text(), "204");
  setRange(panel->form().slThisLayer, {30, 220, 100, 200});
  EXPECT_EQ(layer(kRaster)->CombinerFilter()->ThisLayer, (Range{30, 100, 100, 200}));
  EXPECT_EQ(panel->form().vThisLayerMin->text(), "30 / 100");
  // The handles stay where the user left them.
  EXPECT_FLOAT_EQ(panel->form().slThisLayer->value(1), 220 / 255.0f);
  panel->accept(false);
}

TEST_F(CombinerPanel, FilterRecordsFollowWhatTheFilterEndsAs)
{
  const struct
  {
    const char* name;
    std::function<void(DocumentData&, Layer&)> dress;
    Range thisLayer;  // where the This Layer handles end
    bool touch;       // the handles are moved at all
    Keys filterKeys;  // the "CombinerFilter" keys recorded
    bool filterAfter; // the layer has a filter after accepting
  } rows[] = {
      {"back to the identity removes the source's filter", withFilter({10, 20, 200, 255}), {}, true,
       {{"CombinerFilter/remove", "true"}}, false},
      {"the identity on a layer without a filter records nothing", {}, {}, true, {}, false},
      {"an untouched filter is not recorded", withFilter({10, 20, 200, 255}), {}, false, {}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    open(row.dress);
    auto panel = startPanel(kRaster);
    chooseMode(*panel, kMultiply);
    if (row.touch) {
      setRange(panel->form().slThisLayer, {1, 2, 3, 4});
      setRange(panel->form().slThisLayer, row.thisLayer);
    }
    panel->accept(true);
    Keys filterKeys;
    for (const auto& [key, value] : panel->keys)
      if (key.startsWith("CombinerFilter"))
        filterKeys[key] = value;
    EXPECT_EQ(filterKeys, row.filterKeys);
    EXPECT_EQ(panel->keys.at("Combiner/Mode"), "Multiply");
    EXPECT_EQ(bool(layer(kRaster)->CombinerFilter()), row.filterAfter);
  }
}

TEST_F(CombinerPanel, ModeChangedBackRollsBackOnlyWhenTheLayerHadACombiner)
{
  for (bool hadCombiner : {true, false}) {
    SCOPED_TRACE(hadCombiner ? "had a combiner" : "had none");
    if (hadCombiner)
      open(withCombiner(kNormal, 1.0f));
    else
      open();
    const DocumentData* doc = ws.Document().get();
    auto panel = startPanel(kRaster);
    chooseMode(*panel, kMultiply);
    chooseMode(*panel, kNormal);
    panel->accept(true);
    EXPECT_EQ(ws.Document().get() == doc, hadCombiner);
    EXPECT_EQ(panel->commands, hadCombiner ? 0 : 1);
    EXPECT_EQ(bool(layer(kRaster)->Combiner()), true);
  }
}

TEST_F(CombinerPanel, RangeLabelsShowOneNumberForAHardEdge)
{
  QLabel min, max;
  const struct
  {
    Range range;
    const char* min;
    const char* max;
  } rows[] = {
      {{0, 0, 255, 255}, "0", "255"},
      {{0, 1, 254, 255}, "0 / 1", "254 / 255"},
      {{7, 7, 9, 200}, "7", "9 / 200"},
  };
  for (const auto& row : rows) {
    CombinerUI::UpdateRangeLabels(&min, &max, row.range);
    EXPECT_EQ(min.text(), row.min);
    EXPECT_EQ(max.text(), row.max);
  }
  EXPECT_EQ(CombinerUI::ChannelShortName(1), "Gray");
  EXPECT_EQ(CombinerUI::ChannelShortName(11), "B");
  EXPECT_EQ(CombinerUI::ChannelShortName(12), "?");
  EXPECT_EQ(CombinerUI::ChannelShortName(0), "?");
}

} // namespace

}  // namespace file_CombinerUITest
