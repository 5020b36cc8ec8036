// The channel sliders: values shown per colour model with their rounding,
// the colour read back from every row when a slider finishes a change (by
// mouse or by key), conversion for display only, the model from the
// settings with its rows and spacers, and the shared foreground as the
// starting colour.

#include "ColorSettingsScope.h"
#include "GuiTestSupport.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ColorSliderNew.h"
#include "gui/ColorSpaceSliders.h"
#include "gui/OrbelSpinBox.h"
#include "gui/SliderAndSpinBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <limits>
#include <vector>

namespace file_ColorSpaceSlidersTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::ColorSpaceSliders;
using Orbel::GUI::SliderAndSpinBox;

namespace {

ColorExchange colour(Orbel::DataStorage::ColorModel model, std::initializer_list<float> values)
{
  ColorExchange c(model);
  int i = 0;
  for (float v : values)
    c.values[i++] = v;
  return c;
}

class ColorSpaceSlidersTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  void make()
  {
    sliders = std::make_unique<ColorSpaceSliders>();
    sliders->resize(400, 200);
    sliders->show();
    QObject::connect(sliders.get(), &ColorSpaceSliders::colorChanged,
                     [this](const ColorExchange& c) { emitted.push_back(c); });
  }
  std::vector<int> shown() const
  {
    std::vector<int> values;
    for (int i = 0; i < 4; ++i)
      if (sliders->row(i)->isVisibleTo(sliders.get()))
        values.push_back(sliders->row(i)->value());
    return values;
  }
  QStringList captions() const
  {
    QStringList texts;
    for (int i = 0; i < 4; ++i)
      if (sliders->row(i)->isVisibleTo(sliders.get()))
        texts << sliders->row(i)->label()->text();
    return texts;
  }
  // A slider's handle moved by code, as a key or wheel step moves it.
  static void step(SliderAndSpinBox* row, bool toEnd)
  {
    auto* slider = row->slider();
    slider->setValue(toEnd ? slider->maximum() : slider->minimum());
  }

  GuiTest::ColorSettingsScope settings;
  std::unique_ptr<ColorSpaceSliders> sliders;
  std::vector<ColorExchange> emitted;
};

using Values = std::vector<int>;

TEST_F(ColorSpaceSlidersTest, RgbRoundsHalfUpAndReadsEveryRowBack)
{
  make();
  ASSERT_EQ(sliders->model(), 2);
  sliders->setColor(colour(Orbel::DataStorage::ColorModelRGB, {0.5f, 0.25f, 1.0f}));
  EXPECT_EQ(shown(), (Values{128, 64, 255}));
  EXPECT_EQ(captions(), (QStringList{"R", "G", "B"}));
  step(sliders->row(1), false);
  ASSERT_EQ(emitted.size(), 1u) << "a key step reports at once";
  EXPECT_TRUE(emitted[0].isEqual(colour(Orbel::DataStorage::ColorModelRGB, {128 / 255.0f, 0.0f, 1.0f}), true));
  EXPECT_TRUE(sliders->color().isEqual(emitted[0], false));

  // A report that changes nothing (the same position again) emits nothing.
  sliders->onSliderAndSpinBoxChanged(0);
  EXPECT_EQ(emitted.size(), 1u);
}

TEST_F(ColorSpaceSlidersTest, LabAxesAreCentredOnZero)
{
  make();
  sliders->SetModel(4);
  EXPECT_EQ(captions(), (QStringList{"L", "a", "b"}));
  sliders->setColor(colour(Orbel::DataStorage::ColorModelLab, {0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(shown(), (Values{50, 0, 127}));
  step(sliders->row(1), false);
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(emitted.back().values[1], 0.0f);
  step(sliders->row(1), true);
  ASSERT_EQ(emitted.size(), 2u);
  EXPECT_EQ(emitted.back().values[1], 1.0f);
  EXPECT_EQ(sliders->row(1)->value(), 127);
}

// Stored colours are read back unchecked: values far outside a channel's
// range show at its nearer end, NaN as 0.
TEST_F(ColorSpaceSlidersTest, ValuesOutsideTheRangeShowAtItsEnds)
{
  make();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  sliders->setColor(colour(Orbel::DataStorage::ColorModelRGB, {1e30f, -1e30f, nan}));
  EXPECT_EQ(shown(), (Values{255, 0, 0}));
  sliders->SetModel(4);
  sliders->setColor(colour(Orbel::DataStorage::ColorModelLab, {nan, 1e30f, -1e30f}));
  EXPECT_EQ(shown(), (Values{0, 127, -128}));
}

TEST_F(ColorSpaceSlidersTest, OtherModelIsConvertedForDisplayOnly)
{
  make();
  const ColorExchange cyan = colour(Orbel::DataStorage::ColorModelCMYK, {1.0f, 0.0f, 0.0f, 0.0f});
  sliders->setColor(cyan);
  EXPECT_TRUE(sliders->color().isEqual(cyan, false));
  const Values rgb = shown();
  ASSERT_EQ(rgb.size(), 3u);
  EXPECT_LT(rgb[0], 128) << "cyan has little red";
  EXPECT_GT(rgb[2], 128);
  step(sliders->row(2), true);
  ASSERT_EQ(emitted.size(), 1u);
  EXPECT_EQ(sliders->color().colorModel, Orbel::DataStorage::ColorModelRGB);
}

TEST_F(ColorSpaceSlidersTest, TypingIntoABoxChangesNoColour)
{
  make();
  sliders->row(0)->spinBox()->spinBox()->setValue(200);
  EXPECT_EQ(sliders->row(0)->value(), 200);
  EXPECT_TRUE(emitted.empty());
}

TEST_F(ColorSpaceSlidersTest, ModelFromTheSettingsDecidesRowsAndSpacers)
{
  struct Row
  {
    int model;
    QStringList captions;
    int spacers;
    Qt::ContextMenuPolicy policy;
  };
  const Row rows[] = {
      {3, {"C", "M", "Y", "K"}, 5, Qt::CustomContextMenu},
      {1, {"L"}, 0, Qt::NoContextMenu},
      {4, {"L", "a", "b"}, 4, Qt::CustomContextMenu},
  };
  make();
  for (const Row& row : rows) {
    Orbel::SettingsGroupRW(settings.store(), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("colorSpaceForPopup"), row.model);
    sliders->SetSlidersAccordingColorSpace();
    EXPECT_EQ(captions(), row.captions) << row.model;
    EXPECT_EQ(sliders->channelCount(), int(row.captions.size()));
    EXPECT_EQ(sliders->spacerCount(), row.spacers);
    EXPECT_EQ(sliders->contextMenuPolicy(), row.policy);
  }
  EXPECT_TRUE(sliders->row(1)->isVisibleTo(sliders.get())) << "the grey row is the second one";
}

TEST_F(ColorSpaceSlidersTest, StartsFromTheSharedForeground)
{
  Orbel::SettingsGroupRW group(settings.store(), QStringLiteral("Halvane/Components/SharedColorSet"));
  Orbel::DataStorage::saveColorExchange(group, QStringLiteral("ForegroundColor"),
                                        colour(Orbel::DataStorage::ColorModelCMYK, {0.1f, 0.2f, 0.3f, 0.4f}));
  make();
  EXPECT_EQ(sliders->model(), 3);
  EXPECT_EQ(shown(), (Values{10, 20, 30, 40}));
  EXPECT_TRUE(sliders->color().isEqual(ColorExchange(Orbel::DataStorage::ColorModelRGB), false))
      << "shown, not taken";
}

} // namespace

}  // namespace file_ColorSpaceSlidersTest
