#pragma once
// The light-effect filter with its panels set up offscreen, for the tests of
// the element list, the element and master controls and the mask options:
// the effect can be set before the set-up, every change that ends in
// EffectChanged is counted, and a small one-layer document can be attached
// (through a work space with an image window) so that changes post real
// render passes.

// The document's headers come first on purpose: the render engine's
// headers must compile after Orbel::Document::Detail is declared.
#include "document/workspace/WorkSpaceFilter.h"

#include "filters/halvane/controller/Halvane.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/workspace/WorkSpace.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/TestApplication.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QThread>

#include <atomic>

namespace HalvaneTest {

class PanelHalvane : public Orbel::Document::Filters::Halvane
{
public:
  using LightEffect = Orbel::Document::Filters::ns_Halvane::LightEffect;

  int changes = 0;
  std::atomic<int> reports{0};

  LightEffect& effect() { return fields.currentEffect; }
  Ui::HalvaneUIClass& form() { return *ui; }
  QListWidget* list() { return ui->elementListW; }
  bool panelsExist() const { return mainPanel; }
  void setMaskFields(bool chess, const QColor& colour, double alpha, bool shown)
  {
    chessMask = chess;
    maskColor = colour;
    maskAlpha = alpha;
    showMask = shown;
  }
  void giveLineTool(Orbel::DataView::AbstractTool* tool) { lightLineTool = tool; }
  bool chess() const { return chessMask; }
  QColor colour() const { return maskColor; }
  double alpha() const { return maskAlpha; }

  // The form on a holder the test owns, with the element and master
  // controls set up as the panel builder does.
  void setUpPanels(QWidget* holder)
  {
    ui->setupUi(holder);
    mainPanel = ui->frameBaseUI;
    SetUpMaskOptions();
    SetUpMasterControls();
    SetUpElementList();
    SetUpElementControls();
    SetUpDustLayerControls();
  }

protected:
  void EffectChanged() override
  {
    ++changes;
    Halvane::EffectChanged();
  }
  void SignalFromWorkThread(int code, const void* data) override
  {
    Halvane::SignalFromWorkThread(code, data);
    ++reports;
  }
  // The scene graph composites nothing in these tests: the passes work on a
  // small source of their own.
  Orbel::DataStorage::DataPyramid* ValidateSceneResult(Orbel::Document::WorkSpace& ws) override
  {
    Orbel::DataStorage::DataPyramid* result = Halvane::ValidateSceneResult(ws);
    return result->levelCount() > 0 ? result : &source;
  }

private:
  Orbel::DataStorage::DataPyramid source{Orbel::DataStorage::PixelPlane(
      Orbel::DataStorage::ChannelSets::RGBA, Orbel::DataStorage::ElementTypes::UInt8, QSize(8, 8))};
};

// Runs the queued and deferred work of the event loop (queued slots, later
// deletions).
inline void settle()
{
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens an 8 x 8 one-layer document (layer id 2, selected) in the work space.
inline void openSmallDocument(Orbel::Document::WorkSpace& ws)
{
  using namespace Orbel;
  using namespace Orbel::Document;
  const QSize size(8, 8);
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(2);
  layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
  auto plane = make_ptr<DataStorage::PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, size);
  const quint8 pixel[4] = {10, 20, 30, 255};
  plane->fill(RectList::Rect(0, 0, size.width(), size.height()), pixel,
              DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8));
  layer->SetPlane(plane);
  auto root = make_ptr<LayerGroup>();
  root->InsertChild(layer, 0, 0);
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(size.width(), size.height());
  doc->SetMetaData(make_ptr<MetaData>());
  doc->RootSlot() = root;
  snapshots_t list;
  list.entries.push_back({doc, QString()});
  ws.Open(list, QString(), true);
  ws.View().selection.selectedIds = {2};
}

} // namespace HalvaneTest
