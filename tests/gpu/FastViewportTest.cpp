// The image view without OpenGL: the order and visibility of its draw
// items, how they follow their sources and the monitor profile, its colour
// schemes and its coordinate mappings.

#include "GLTestSupport.h"

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::GPU::EffectScheme;
using Orbel::GPU::FastViewport;

namespace {

std::unique_ptr<DataPyramid> pyramid(int w, int h)
{
  return std::make_unique<DataPyramid>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
}

std::vector<const DataPyramid*> order(const FastViewport& view)
{
  std::vector<const DataPyramid*> out;
  for (const auto& item : view.Items())
    out.push_back(item->Source());
  return out;
}

TEST(FastViewport, ItemsKeepTheirGroupsAndPlacement)
{
  FastViewport view;
  auto base = pyramid(8, 8), mask5 = pyramid(8, 8), above4 = pyramid(8, 8), below2 = pyramid(8, 8),
       sel = pyramid(8, 8);
  const DPoint origin{0, 0};
  view.ConnectDataSource(base.get(), &origin, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(sel.get(), &origin, 8, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask5.get(), &origin, 5, 1, nullptr, 1.0f);
  // Same group as the reference: directly after it.
  view.ConnectDataSource(above4.get(), &origin, 4, 1, mask5.get(), 1.0f);
  // A lower group than the reference: the end of its own group.
  view.ConnectDataSource(below2.get(), &origin, 2, 0, mask5.get(), 1.0f);
  EXPECT_EQ(order(view),
            (std::vector<const DataPyramid*>{base.get(), below2.get(), mask5.get(), above4.get(), sel.get()}));

  // Moving to a kind of another group goes to the end of that group.
  view.SetSourceKind(below2.get(), 6, false);
  EXPECT_EQ(order(view),
            (std::vector<const DataPyramid*>{base.get(), mask5.get(), above4.get(), below2.get(), sel.get()}));
  // The same source twice is refused.
  view.ConnectDataSource(base.get(), &origin, 3, 1, nullptr, 0.5f);
  EXPECT_EQ(view.Items().size(), 5u);
  EXPECT_EQ(view.Item(base.get())->kind, 0);
  for (const auto* p : {base.get(), mask5.get(), above4.get(), below2.get(), sel.get()})
    view.DisconnectDataSource(const_cast<DataPyramid*>(p));
  EXPECT_TRUE(view.Items().empty());
}

TEST(FastViewport, OneBaseImageIsVisibleAtATime)
{
  FastViewport view;
  QSignalSpy baseImage(&view, &FastViewport::SetBaseImage);
  auto first = pyramid(100, 50), second = pyramid(30, 20);
  view.ConnectDataSource(first.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(second.get(), nullptr, 0, 1, nullptr, 1.0f);
  EXPECT_FALSE(view.Item(second.get())->visible);
  EXPECT_EQ(view.BaseImageSize(), (ISize{100, 50}));

  view.SetSourceVisible(second.get(), true, true);
  EXPECT_FALSE(view.Item(first.get())->visible);
  EXPECT_EQ(view.BaseImageSize(), (ISize{30, 20}));

  // Hiding the shown one shows the other; disconnecting the shown one too.
  view.SetSourceVisible(second.get(), false, true);
  EXPECT_TRUE(view.Item(first.get())->visible);
  view.DisconnectDataSource(first.get());
  EXPECT_EQ(view.BaseImageSize(), (ISize{30, 20}));
  view.DisconnectDataSource(second.get());
  EXPECT_EQ(view.BaseImageSize(), (ISize{0, 0}));
  // Connected, shown, hidden and each disconnected while shown.
  EXPECT_EQ(baseImage.count(), 5);
}

TEST(FastViewport, SchemesSignalOnlyRealChanges)
{
  FastViewport view;
  QSignalSpy schemes(&view, &FastViewport::EffectSchemeChanged);
  view.SetEffectColor(QColor(255, 0, 0, 128));
  view.SetTransparencyGrid(EffectScheme{QColor(214, 214, 214), QColor(255, 255, 255), 8});
  EXPECT_EQ(schemes.count(), 0);

  view.SetTransparencyGrid(EffectScheme{QColor(214, 214, 214), QColor(255, 255, 255), 64});
  view.SetEffectColor(QColor(0, 0, 0));
  ASSERT_EQ(schemes.count(), 2);
  EXPECT_EQ(schemes[0][0].toInt(), 1);
  EXPECT_EQ(schemes[1][0].toInt(), 3);
  EXPECT_EQ(view.GetTransparencyGrid().size, 64);
  EXPECT_EQ(view.effectColor, QColor(0, 0, 0));

  // The other three schemes, at their starting values and then changed.
  schemes.clear();
  view.SetBackgroundColor(QColor(136, 136, 136));
  view.SetEffectScheme2(EffectScheme{QColor(240, 240, 200), QColor(15, 15, 15), 4});
  view.SetEffectScheme4(EffectScheme{QColor(255, 255, 255), QColor(0, 0, 0), 4});
  EXPECT_EQ(schemes.count(), 0);
  view.SetEffectScheme4(EffectScheme{QColor(255, 255, 0), QColor(0, 0, 0), 4});
  view.SetEffectScheme2(EffectScheme{QColor(240, 240, 200), QColor(15, 15, 15), 2});
  view.SetBackgroundColor(QColor(0, 0, 0));
  ASSERT_EQ(schemes.count(), 3);
  EXPECT_EQ(schemes[0][0].toInt(), 4);
  EXPECT_EQ(schemes[1][0].toInt(), 2);
  EXPECT_EQ(schemes[2][0].toInt(), 0);
  EXPECT_EQ(view.GetEffectScheme2().size, 2);
  EXPECT_EQ(view.GetEffectScheme4().color1, QColor(255, 255, 0));
  EXPECT_EQ(view.BackgroundColor(), QColor(0, 0, 0));
}

TEST(FastViewport, MappingsRoundAndTruncateAndTakeItemOffsets)
{
  FastViewport view;
  auto base = pyramid(10, 10), mask = pyramid(10, 10);
  const DPoint maskOffset{3, 4};
  view.ConnectDataSource(base.get(), &maskOffset, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask.get(), &maskOffset, 5, 1, nullptr, 1.0f);
  view.SetWidgetGlobalPos(QPoint(100, 200));
  view.SetViewportRect({10, 20, 50, 60});
  EXPECT_EQ(view.MapFromGlobal(QPoint(115, 225)), QPoint(5, 5));
  EXPECT_EQ(view.ViewportRect(), QRect(0, 0, 40, 40));

  view.SetView(2.0, DPoint{0, 0});
  // Toward zero: view pixel -1 is image pixel 0, not -1.
  EXPECT_EQ(view.ViewPixelToImage(QPoint(-1, 5), nullptr), QPoint(0, 2));
  // The base image takes no offset, another kind does.
  EXPECT_EQ(view.ViewPixelToImage(QPoint(9, 9), base.get()), QPoint(4, 4));
  EXPECT_EQ(view.ViewPixelToImage(QPoint(9, 9), mask.get()), QPoint(1, 0));

  view.SetView(0.25, DPoint{0.5, -0.5});
  // Corners rounded half away from zero (0.5 to 1, -0.5 to -1); an axis
  // without extent is widened before rounding.
  EXPECT_EQ(view.ImageRectToViewRect({4, 3, 6, 6}, nullptr), (Detail::RectT<int>(1, 1, 1, 2)));
  EXPECT_EQ(view.ImageRectToViewRect({-6, 0, 0, 0}, nullptr), (Detail::RectT<int>(-2, 1, -1, 1)));
  view.DisconnectDataSource(mask.get());
  view.DisconnectDataSource(base.get());
}

TEST(FastViewport, KindChangesKeepOrReplaceTheItem)
{
  FastViewport view;
  auto base = pyramid(8, 8), mask = pyramid(8, 8), overlay = pyramid(8, 8);
  const DPoint off{2, 3};
  view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(mask.get(), &off, 5, 1, nullptr, 0.5f);
  view.ConnectDataSource(overlay.get(), &off, 2, 1, nullptr, 0.5f);
  view.SetSourceVisible(mask.get(), false, false);

  // Same group: the same item, in its place.
  const FastViewport::DrawItem* before = view.Item(mask.get());
  view.SetSourceKind(mask.get(), 6, true);
  EXPECT_EQ(view.Item(mask.get()), before);
  EXPECT_EQ(before->kind, 6);
  EXPECT_EQ(order(view), (std::vector<const DataPyramid*>{base.get(), overlay.get(), mask.get()}));

  // To the selection: a new item keeping offset and visibility.
  view.SetSourceKind(mask.get(), 8, true);
  const FastViewport::DrawItem* outline = view.Item(mask.get());
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->kind, 8);
  EXPECT_EQ(outline->offset, off);
  EXPECT_FALSE(outline->visible);
  EXPECT_EQ(order(view), (std::vector<const DataPyramid*>{base.get(), overlay.get(), mask.get()}));

  // Opacity is taken by kinds 1, 2 and 7 only.
  view.SetSourceOpacity(overlay.get(), true, 0.25f);
  EXPECT_EQ(view.Item(overlay.get())->opacity, 0.25f);
  view.SetSourceKind(overlay.get(), 5, false);
  view.SetSourceOpacity(overlay.get(), true, 0.75f);
  EXPECT_EQ(view.Item(overlay.get())->opacity, 0.25f);

  // A channel change rebuilds the item once; the same channels do nothing.
  view.SetSourceChannels(overlay.get(), DataStorage::ChannelSets::RGBModel, false);
  view.SetSourceChannels(overlay.get(), DataStorage::ChannelSets::RGBModel, false);
  EXPECT_EQ(view.Item(overlay.get())->allInvalidations, 1);
  EXPECT_EQ(view.Item(overlay.get())->transaction, 0);

  for (auto* p : {base.get(), mask.get(), overlay.get()})
    view.DisconnectDataSource(p);
}

TEST(FastViewport, ItemsFollowTheirSourcesSignals)
{
  GLTest::ensureApplication();
  FastViewport view;
  QSignalSpy baseImage(&view, &FastViewport::SetBaseImage);
  auto base = pyramid(8, 8), hidden = pyramid(8, 8);
  view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(hidden.get(), nullptr, 0, 1, nullptr, 1.0f);
  baseImage.clear();
  const FastViewport::DrawItem* item = view.Item(base.get());

  emit base->Updated(7);
  EXPECT_EQ(item->updateInvalidations, 1);
  EXPECT_EQ(item->transaction, 7);
  emit base->PaletteChanged(8);
  emit base->ProfileChanged(9);
  EXPECT_EQ(item->allInvalidations, 2);
  EXPECT_EQ(item->transaction, 9);
  // A recreated visible base image is applied again; a hidden one is not.
  emit base->Recreated(10);
  emit hidden->Recreated(11);
  EXPECT_EQ(item->allInvalidations, 3);
  EXPECT_EQ(view.Item(hidden.get())->allInvalidations, 1);
  EXPECT_EQ(baseImage.count(), 1);

  // Senders that are no connected pyramid are reported.
  GLTest::LogCapture log;
  QMetaObject::invokeMethod(&view, "SourceUpdated", Q_ARG(int, 1));
  QMetaObject::invokeMethod(&view, "SourceRecreated", Q_ARG(int, 1));
  auto stranger = pyramid(4, 4);
  QObject::connect(stranger.get(), SIGNAL(PaletteChanged(int)), &view, SLOT(SourceFullRepaint(int)));
  QObject::connect(stranger.get(), SIGNAL(Updated(int)), &view, SLOT(SourceUpdated(int)));
  emit stranger->PaletteChanged(1);
  emit stranger->Updated(1);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{"Can't determine updated source sender\n",
                                              "Can't determine recreated source sender\n",
                                              "Data source not connected to this viewport\n"}));
  EXPECT_EQ(log.texts("lib.ds"), QStringList{"Data source not connected to this viewport\n"});
  QObject::disconnect(stranger.get(), nullptr, &view, nullptr);

  // A disconnected source reaches the view no more.
  view.DisconnectDataSource(base.get());
  GLTest::LogCapture quiet;
  emit base->Updated(12);
  EXPECT_TRUE(quiet.messages().isEmpty());
  view.DisconnectDataSource(hidden.get());
}

TEST(FastViewport, MonitorProfileChangesReachProfileDependentItems)
{
  using Orbel::CMM::cProfile;
  auto* profiles = DataStorage::cManagerCMM_Profile::instance();
  ASSERT_NE(profiles, nullptr);
  const cProfile::ptr_t srgb = profiles->GetProfile("*sRGB"), lab = profiles->GetProfile("*Lab");
  ASSERT_TRUE(srgb && lab);

  FastViewport view;
  auto image = pyramid(8, 8), selection = pyramid(8, 8);
  view.ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
  view.ConnectDataSource(selection.get(), nullptr, 8, 1, nullptr, 1.0f);
  auto change = [&](const cProfile::ptr_t& newProfile, const cProfile::ptr_t& oldProfile) {
    QMetaObject::invokeMethod(&view, "MonitorProfileChanged", Q_ARG(Orbel::CMM::cProfile::ptr_t, newProfile),
                              Q_ARG(Orbel::CMM::cProfile::ptr_t, oldProfile));
  };

  change(srgb, cProfile::ptr_t());
  EXPECT_EQ(view.MonitorProfile().get(), srgb.get());
  const FastViewport::DrawItem* item = view.Item(image.get());
  EXPECT_EQ(item->allInvalidations, 1);
  EXPECT_NE(item->transaction, 0);
  EXPECT_EQ(view.Item(selection.get())->allInvalidations, 0);

  // Another screen's change, and the same profile again, are ignored.
  change(lab, cProfile::ptr_t());
  change(srgb, srgb);
  EXPECT_EQ(view.MonitorProfile().get(), srgb.get());
  EXPECT_EQ(item->allInvalidations, 1);

  // Each change draws a new generation.
  const int32_t first = item->transaction;
  change(lab, srgb);
  EXPECT_EQ(item->allInvalidations, 2);
  EXPECT_NE(item->transaction, first);

  view.DisconnectDataSource(image.get());
  view.DisconnectDataSource(selection.get());
}

TEST(FastViewportDeathTest, ASourceDestroyedWhileConnectedStops)
{
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        FastViewport view;
        auto source = pyramid(4, 4);
        view.ConnectDataSource(source.get(), nullptr, 0, 1, nullptr, 1.0f);
        source.reset();
      },
      "Data source destroyed before disconnect from viewport");
  GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
