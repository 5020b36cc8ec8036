#include "WorkSpaceTestSupport.h"

namespace DocumentTest {

Orbel::Document::DocumentData::ptr_t makeDocument()
{
  using namespace Orbel;
  using namespace Orbel::Document;
  auto raster = [](int id) {
    auto layer = make_ptr<RasterLayer>();
    layer->SetId(id);
    layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
    layer->SetPlane(make_ptr<DataStorage::PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8,
                                                      QSize(64, 64)));
    return layer;
  };
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(128, 128);
  doc->SetMetaData(make_ptr<MetaData>());
  doc->RootSlot() = group(0, {group(10, {raster(2), raster(3)}), group(20, {raster(4)}), leaf(5)});
  return doc;
}

} // namespace DocumentTest
