// Every built-in preset loaded through the real window's preset panel: what
// it stores survives the panels (a value outside a control's range or
// between its steps is kept unless the user moves that control) and the
// window renders what the file describes, and at Fit every handle of the
// Lights Tool on screen grabs its own value.

#include "ScreenHarness.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/presets/PresetEffect.h"
#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItems.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/OrbelParam.h"
#include "gui/ToolPalette.h"
#include "plugin/PluginUI.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace file_BuiltInPresetsTest {

using namespace ScreenHarness;
using Orbel::DPoint;
using Orbel::Document::Filters::Halvane;
using Orbel::Document::Filters::ns_Halvane::LightEffect;
using Orbel::Document::Filters::ns_Halvane::LightElement;
using Orbel::Document::Filters::ns_Halvane::LightLineParams;
using Orbel::Document::Filters::ns_Halvane::LightLineTool;
using Orbel::Document::Filters::ns_Halvane::PresetInfo;
namespace Halvanes = Orbel::Document::Filters::ns_Halvane;

namespace {

constexpr int kBuiltInPresets = 48;

class BuiltInPresets : public MainWindowScreens
{
};

// The built-in presets of the panel's tree, in its order.
std::vector<QModelIndex> presetItems(QStandardItemModel* model)
{
  std::vector<QModelIndex> out;
  for (int g = 0; g < model->rowCount(); ++g) {
    const QModelIndex group = model->index(g, 0);
    for (int r = 0; r < model->rowCount(group); ++r) {
      const QModelIndex item = model->index(r, 0, group);
      if (Halvanes::PresetItemKind(item) == 2 &&
          !Halvanes::PresetItemPath(item).isEmpty())
        out.push_back(item);
    }
  }
  return out;
}

// Lets the filter's deferred slots run: its zero timers were started
// before this one and fire first.
void runDeferred()
{
  for (int turn = 0; turn < 2; ++turn) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    ASSERT_TRUE(waitUntil([&] { return fired; }));
  }
}

// Loads the preset as the user does (its row chosen, then Load) and gives
// the effect its file describes on the window's current one.
LightEffect loadPreset(PluginUI& w, const QModelIndex& item)
{
  Halvane& filter = *w.filter();
  LightEffect expected = filter.CurrentEffect();
  PresetInfo preset;
  QString error;
  EXPECT_TRUE(Halvanes::ReadPresetFile(Halvanes::PresetItemPath(item), &preset, &error))
      << error.toStdString();
  Halvanes::ApplyPresetToEffect(preset, false, &expected);
  filter.Form()->treePresets->setCurrentIndex(item);
  filter.Form()->btnPresetLoad->click();
  runDeferred();
  return expected;
}

QString describe(const LightElement& e)
{
  QStringList params;
  for (auto it = e.params.begin(); it != e.params.end(); ++it)
    params << it.key() + QLatin1Char('=') + it.value().toString();
  // Every digit: a value rounded to a control's step differs far down.
  const auto exact = [](double v) { return QString::number(v, 'g', 17); };
  return QStringLiteral("kind %1 #%2 position %3 scale %4x%5 angle %6 opacity %7 mode %8 bright %9 colours %10 %11 {%12}")
      .arg(e.kind)
      .arg(e.number)
      .arg(exact(e.position), exact(e.scaleX), exact(e.scaleY), exact(e.angle), exact(e.opacity))
      .arg(e.blendMode)
      .arg(exact(e.brightness))
      .arg(e.heatColor.name(QColor::HexArgb), e.glowColor.name(QColor::HexArgb), params.join(QLatin1Char(' ')));
}

// Each element that differs from the expected one, both described.
QStringList differences(const LightEffect& got, const LightEffect& expected)
{
  QStringList out;
  if (got.elements.size() != expected.elements.size())
    return {QStringLiteral("%1 elements, expected %2").arg(got.elements.size()).arg(expected.elements.size())};
  for (int i = 0; i < got.elements.size(); ++i)
    if (got.elements[i] != expected.elements[i])
      out << QStringLiteral("element %1:\n  got      %2\n  expected %3")
                 .arg(i)
                 .arg(describe(got.elements[i]), describe(expected.elements[i]));
  if (got.layerOpacity != expected.layerOpacity || got.layerMode != expected.layerMode ||
      got.rootBright != expected.rootBright || got.rootAngle != expected.rootAngle ||
      got.globHeat != expected.globHeat || got.globGlow != expected.globGlow)
    out << QStringLiteral("master values: opacity %1 mode %2 bright %3 angle %4, expected %5 %6 %7 %8")
               .arg(got.layerOpacity)
               .arg(got.layerMode)
               .arg(got.rootBright)
               .arg(got.rootAngle)
               .arg(expected.layerOpacity)
               .arg(expected.layerMode)
               .arg(expected.rootBright)
               .arg(expected.rootAngle);
  return out;
}

namespace Storage = Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

// The image layer as the window shows it once its render of the current
// effect is written back: the layer's samples, 8 bits per channel.
std::vector<std::uint8_t> shownLayer(PluginUI& w)
{
  Halvane& filter = *w.filter();
  // The work thread writes the rendered effect: read it while it is idle.
  EXPECT_TRUE(waitUntil([&] {
    w.waitForWorkThread(false);
    return filter.GetViewOption(3).toBool() && filter.LastRenderedEffect() == filter.CurrentEffect();
  }, 20000)) << "no render of the current effect";
  const QList<int>& ids = w.workSpace().View().selection.selectedIds;
  EXPECT_EQ(ids.size(), 1);
  const Storage::PixelPlane& layer = *w.workSpace().RasterLayerPlane(ids.value(0));
  const Rect whole(0, 0, layer.width(), layer.height());
  std::vector<std::uint8_t> samples(size_t(layer.width()) * layer.height() * 4);
  Storage::getPixelData(&layer, whole, samples.data(), std::uint32_t(layer.width() * 4),
                        Storage::PixelFormat(Storage::ChannelSets::RGBA, Storage::ElementTypes::UInt8));
  return samples;
}

// The same effect rendered straight from its values by the engine, over the
// host's image as the window read it, and stored into a layer like the
// window's.
std::vector<std::uint8_t> renderedDirectly(PluginUI& w, const PluginTest::FakeHostImage& host,
                                           const LightEffect& effect)
{
  const QList<int>& ids = w.workSpace().View().selection.selectedIds;
  Storage::PixelPlane layer(*w.workSpace().RasterLayerPlane(ids.value(0)));
  const Rect whole(0, 0, layer.width(), layer.height());
  const Storage::PixelFormat rgba(Storage::ChannelSets::RGBA, Storage::ElementTypes::UInt8);
  std::vector<std::uint8_t> samples(size_t(host.width) * host.height * 4, 255);
  for (size_t i = 0; i < size_t(host.width) * host.height; ++i)
    for (size_t p = 0; p < 3; ++p)
      samples[i * 4 + p] = host.planes[p][i];
  Storage::setPixelData(&layer, whole, samples.data(), std::uint32_t(host.width * 4), rgba);
  auto owner = std::make_unique<Halvanes::HalvaneFields>();
  Halvanes::HalvaneFields& f = *owner;
  Storage::DataPyramid source(layer);
  f.sourcePyramid = &source;
  EXPECT_TRUE(Halvanes::RunCachePass(f, nullptr));
  f.sourcePyramid = nullptr;
  f.currentEffect = effect;
  EXPECT_TRUE(Halvanes::RunRenderPass(f, whole, nullptr));
  layer.convertRegionsFrom(f.resultPlane, f.strokeRegion, Storage::PixelPlane::Point(0, 0));
  Storage::getPixelData(&layer, whole, samples.data(), std::uint32_t(layer.width() * 4), rgba);
  return samples;
}

// Where two renders of the host image differ: the count of samples and the
// first one.
std::string renderDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& wanted,
                             int width)
{
  if (got.size() != wanted.size())
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(wanted.size());
  size_t differ = 0, first = 0;
  for (size_t i = got.size(); i-- > 0;)
    if (got[i] != wanted[i])
      ++differ, first = i;
  if (differ == 0)
    return std::string();
  const size_t pixel = first / 4;
  return std::to_string(differ) + " samples differ, the first at " + std::to_string(pixel % width) + "," +
         std::to_string(pixel / width) + " channel " + std::to_string(first % 4) + ": " +
         std::to_string(got[first]) + " against " + std::to_string(wanted[first]);
}

TEST_F(BuiltInPresets, EditingOneValueKeepsEveryOtherStoredValue)
{
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, QSize(1280, 800));
  Halvane& filter = *w.filter();
  const std::vector<QModelIndex> items = presetItems(filter.PresetModel());
  ASSERT_EQ(items.size(), size_t(kBuiltInPresets));
  int negativeAngles = 0;
  for (const QModelIndex& item : items) {
    const QString name = item.data().toString();
    SCOPED_TRACE(name.toStdString());
    LightEffect expected = loadPreset(w, item);
    // As loaded and shown: nothing rewritten by the panels, and the render
    // is the file's own.
    EXPECT_EQ(differences(filter.CurrentEffect(), expected).join(QLatin1Char('\n')).toStdString(), std::string());
    EXPECT_EQ(renderDifference(shownLayer(w), renderedDirectly(w, host, expected), host.width), std::string())
        << "the render as loaded";
    for (const LightElement& e : expected.elements)
      negativeAngles += e.angle < 0;

    // One other value of each element, through its panel: the opacity one
    // step along, as its spin box's edit gives it. Only that value moves.
    QListWidget* list = filter.Form()->elementListW;
    OrbelParam* opacity = filter.Form()->itemOpacity;
    for (int i = 0; i < expected.elements.size(); ++i) {
      list->setCurrentRow(i);
      runDeferred();
      ASSERT_EQ(filter.CurrentElementIndex(), i);
      // A switched-off element's controls are disabled and stay quiet.
      if (!expected.elements[i].checked)
        continue;
      QSpinBox* box = opacity->spinBox();
      box->setValue(box->value() < box->maximum() ? box->value() + 1 : box->value() - 1);
      opacity->ParamBoxEndEditing();
      runDeferred();
      expected.elements[i].opacity = opacity->doubleValue();
      EXPECT_EQ(differences(filter.CurrentEffect(), expected).join(QLatin1Char('\n')).toStdString(), std::string())
          << "after editing the opacity of element " << i;
    }
    EXPECT_EQ(renderDifference(shownLayer(w), renderedDirectly(w, host, expected), host.width), std::string())
        << "the render after the edits";
  }
  // The presets the fault hid behind, so the case keeps covering them.
  EXPECT_GT(negativeAngles, 0);
}

// The pixels the view's surface shows a view point at.
QPoint onSurface(const Orbel::GPU::FastViewport* view, const QWidget* surface, const DPoint& p)
{
  const QPoint origin = surface->mapFromGlobal(QPoint(0, 0) - view->MapFromGlobal(QPoint(0, 0)));
  return QPoint(int(std::lround(p.x)) + origin.x(), int(std::lround(p.y)) + origin.y());
}

void send(QWidget* surface, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
  QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(surface, &event);
}

// The view point of decoration k: the frame's handles 1-8, the light
// point, the focus and the mirrored end 10-12.
DPoint handleAt(LightLineTool* tool, int k)
{
  const auto& t = tool->DecorationAt(k).Transform();
  return DPoint{t.m31, t.m32};
}

double angleOf(const DPoint& v)
{
  return std::atan2(v.y, v.x) * 180.0 / M_PI;
}

TEST_F(BuiltInPresets, EveryHandleGrabsItsOwnValueAtFit)
{
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, QSize(1280, 800));
  Halvane& filter = *w.filter();
  QToolButton* choose = nullptr;
  for (QToolButton* b : w.toolPalette()->findChildren<QToolButton*>())
    if (b->isVisible() && b->toolTip().contains(QLatin1String("Lights Tool")))
      choose = b;
  ASSERT_TRUE(choose);
  if (!choose->isChecked())
    QTest::mouseClick(choose, Qt::LeftButton);
  LightLineTool* tool = filter.LineToolObject();
  ASSERT_TRUE(waitUntil([&] { return w.mainView->Tool() == tool && tool->Viewport(); }));
  Orbel::GPU::FastViewport* view = tool->Viewport();
  QWidget* surface = view->Widget();
  const std::vector<QModelIndex> items = presetItems(filter.PresetModel());
  ASSERT_EQ(items.size(), size_t(kBuiltInPresets));
  QStringList failures;
  int dragged = 0, lineHandles = 0;
  for (const QModelIndex& item : items) {
    const QString name = item.data().toString();
    loadPreset(w, item);
    w.zoomFitToView();
    ASSERT_TRUE(waitUntil([&] { return view->TimerId() == 0 && !view->FullRepaintPending(); }));
    for (int k = 1; k <= 12; ++k) {
      if (k == 9)
        continue;
      const DPoint p = handleAt(tool, k);
      const QPoint at = onSurface(view, surface, p);
      if (!surface->rect().adjusted(16, 16, -16, -16).contains(at))
        continue;
      // Handles that overlap grab as one; the drag could not tell them apart.
      bool alone = true;
      for (int o = 1; o <= 12; ++o)
        if (o != k && o != 9 && std::abs(handleAt(tool, o).x - p.x) < 11 && std::abs(handleAt(tool, o).y - p.y) < 11)
          alone = false;
      if (!alone)
        continue;
      const DPoint c = tool->FrameTransform().map(0, 0);
      const DPoint radial{p.x - c.x, p.y - c.y};
      const double length = std::hypot(radial.x, radial.y);
      // Along the radius for an axis handle, across it for a rotate
      // handle, aslant for the line's.
      QPoint move(12, 8);
      if (k <= 8 && length > 1) {
        const double ux = radial.x / length, uy = radial.y / length;
        move = k <= 4 ? QPoint(int(std::lround(12 * ux)), int(std::lround(12 * uy)))
                      : QPoint(int(std::lround(-12 * uy)), int(std::lround(12 * ux)));
      }
      const LightLineParams before = tool->Params();
      const QPoint to = at + move;
      send(surface, QEvent::MouseButtonPress, at, Qt::LeftButton);
      send(surface, QEvent::MouseMove, at + move / 2, Qt::LeftButton);
      send(surface, QEvent::MouseMove, to, Qt::LeftButton);
      send(surface, QEvent::MouseButtonRelease, to, Qt::NoButton);
      ++dragged;
      const LightLineParams after = tool->Params();
      const QString what = QStringLiteral("%1, handle %2 at %3,%4: ").arg(name).arg(k).arg(at.x()).arg(at.y());
      if (k >= 10) {
        // The handle follows the pointer.
        ++lineHandles;
        const DPoint q = handleAt(tool, k);
        const DPoint wanted{p.x + move.x(), p.y + move.y()};
        if (std::abs(q.x - wanted.x) > 1.5 || std::abs(q.y - wanted.y) > 1.5)
          failures << what + QStringLiteral("moved to %1,%2, not %3,%4").arg(q.x).arg(q.y).arg(wanted.x).arg(wanted.y);
      } else if (k <= 4) {
        // Its own axis's scale, by the pointer's distance from the centre.
        const bool yAxis = (k - 1) & 1;
        const double grown = (yAxis ? after.scaleY / before.scaleY : after.scaleX / before.scaleX);
        const double other = (yAxis ? after.scaleX / before.scaleX : after.scaleY / before.scaleY);
        const double wanted = std::hypot(to.x() - (at.x() - p.x + c.x), to.y() - (at.y() - p.y + c.y)) /
                              std::hypot(at.x() - (at.x() - p.x + c.x), at.y() - (at.y() - p.y + c.y));
        if (std::abs(grown - wanted) > 0.02 * wanted || other != 1.0)
          failures << what + QStringLiteral("scales by %1 and %2, not %3").arg(grown).arg(other).arg(wanted);
      } else {
        // The frame's angle, by the pointer's turn about the centre.
        double turned = after.rootAngle - before.rootAngle;
        const double wanted = angleOf(DPoint{radial.x + move.x(), radial.y + move.y()}) - angleOf(radial);
        turned = std::remainder(turned - wanted, 360.0);
        if (std::abs(turned) > 1.0 || after.scaleX != before.scaleX || after.scaleY != before.scaleY)
          failures << what + QStringLiteral("turned %1 degrees off the pointer").arg(turned);
      }
    }
  }
  EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), std::string());
  // At Fit the line's handles are on screen for most presets.
  EXPECT_GT(lineHandles, kBuiltInPresets);
  EXPECT_GT(dragged, lineHandles);
}

} // namespace

} // namespace file_BuiltInPresetsTest
