#pragma once
// Viewports that apply their view: only a viewport attached to a shown
// widget and shown itself follows its base image, so the view tests give
// theirs a widget (with or without a GL context).

#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <QApplication>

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

} // namespace DataViewTest
