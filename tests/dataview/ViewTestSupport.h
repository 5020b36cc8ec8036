#pragma once
// Viewports that apply their view: only a viewport attached to a shown
// widget and shown itself follows its base image, so the view tests give
// theirs a widget (with or without a GL context).

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace DataViewTest {

// One QApplication for the widgets of the test program.
inline void ensureApplication()
{
  static int argc = 1;
  static char name[] = "test_dataview";
  static char* argv[] = {name, nullptr};
  if (!qApp)
    new QApplication(argc, argv);
}

// A shown widget of the geometry with the viewport attached and shown.
inline std::unique_ptr<Orbel::GPU::GPUWidget> showViewport(Orbel::GPU::FastViewport& view, const QRect& geometry)
{
  ensureApplication();
  auto widget = std::make_unique<Orbel::GPU::GPUWidget>();
  widget->setGeometry(geometry);
  widget->show();
  view.AttachWidget(widget.get());
  view.show();
  return widget;
}

// A shown 320 x 240 image window whose master viewport shows an RGBA 8-bit
// image of the size; rulers, when asked, are on before the window shows.
inline void showWindowOnImage(std::unique_ptr<Orbel::DataView::ImageWindow>& window,
                              std::unique_ptr<Orbel::DataStorage::DataPyramid>& image, QSize imageSize,
                              bool rulers = false)
{
  ensureApplication();
  window = std::make_unique<Orbel::DataView::ImageWindow>();
  if (rulers)
    window->Overlays()->SetRulersShown(true);
  window->resize(320, 240);
  window->show();
  QCoreApplication::processEvents();
  image = std::make_unique<Orbel::DataStorage::DataPyramid>(Orbel::DataStorage::ChannelSets::RGBA,
                                                            Orbel::DataStorage::ElementTypes::UInt8, imageSize);
  window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
}

} // namespace DataViewTest
