#include "document/workspace/NewDocumentSnapshots.h"

#include "datastorage/ConvertSamples.h"
#include "document/core/DocumentLog.h"
#include "document/combine/LayerCombiner.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "worker/OrbelApplication.h"
#include "worker/UserFullName.h"

#include <QCoreApplication>
#include <QDateTime>

namespace Orbel::Document {

namespace {

constexpr int kShapesLayerKind = 5;
constexpr int kDefaultResolution = 72;

// Without an application object there are no settings: the defaults hold.
template<class T>
T setting(const QString& group, const QString& key, const T& defaultValue)
{
  OrbelApplication* app = OrbelApplication::instance();
  if (!app)
    return defaultValue;
  return app->settingsGroup(group).valueAs<T>(key, defaultValue);
}

// A channel of the plane's size and colour element type, fully opaque.
void addOpaqueAlpha(DataStorage::PixelPlane& plane)
{
  const DataStorage::ElementType type = plane.channelType(0);
  const std::uint8_t opaque = 255;
  alignas(8) unsigned char value[8] = {};
  if (!DataStorage::ConvertSamples(value, &opaque, type, DataStorage::ElementTypes::UInt8, 1))
    return;
  DataStorage::DataChannel alpha(plane.size(), type);
  alpha.fill(Orbel::Detail::RectT<int>(0, 0, plane.width(), plane.height()), value);
  plane.setChannel(DataStorage::ChannelIds::Alpha, alpha);
}

} // namespace

Layer* NewDocumentSnapshots(snapshots_t& snapshots, int layerKind, DataStorage::PixelPlane::ptr_t& plane,
                            const QImage& thumbnail, int resolution)
{
  const QDateTime created = QDateTime::currentDateTime();
  if (resolution < 1)
    resolution = setting<int>(QStringLiteral("Units"), QStringLiteral("ScreenResolution"), kDefaultResolution);

  snapshots.entries.clear();
  snapshots.currentIndex = -1;
  snapshots.entries.push_back({make_ptr<DocumentData>(), QString()});
  DocumentData& doc = *snapshots.entries.back().snapshot;

  if (plane->refCount() > 1)
    plane = make_ptr<DataStorage::PixelPlane>(*plane);
  if (layerKind == 1 && !plane->hasChannel(DataStorage::ChannelIds::Alpha))
    addOpaqueAlpha(*plane);

  doc.SetChannelSet(plane->channels(0x1fffe));
  doc.SetElementType(plane->channelType(0));
  doc.SetProfile(plane->profile());
  doc.SetSize(plane->width(), plane->height());

  // The only reference until the tree takes one: a second one would make
  // the insertion copy the layer.
  Layer::ptr_t layer;
  if (layerKind == kShapesLayerKind) {
    ShapesLayer* shapes = new ShapesLayer;
    layer = shapes;
    shapes->SetDataHolder(make_ptr<ShapesLayer::sDataHolder>());
  } else {
    RasterLayer* raster = new RasterLayer;
    layer = raster;
    raster->SetPlane(plane);
  }
  layer->SetName(QCoreApplication::translate("Document", "Layer %1").arg(1));
  layer->SetChannelMask(doc.ChannelSet());
  layer->SetCombiner(make_ptr<LayerCombiner>());
  doc.InsertLayer(layer, 0, 0, 0);

  const ptr_t<MetaData> metaData = make_ptr<MetaData>();
  MetaDataSection& standard = *metaData->SectionForWrite("/STD");
  QString author = setting<QString>(QStringLiteral("UserInfo"), QStringLiteral("Author"), QString());
  if (author.isEmpty())
    author = userFullName();
  if (!author.isEmpty())
    standard.SetValue("Author", author);
  const QString copyright = setting<QString>(QStringLiteral("UserInfo"), QStringLiteral("Copyright"), QString());
  if (!copyright.isEmpty())
    standard.SetValue("Copyright", copyright);
  standard.SetValue("CreationDate", created);
  standard.SetValue("XResolution", resolution);
  standard.SetValue("YResolution", resolution);
  standard.SetValue("ResolutionUnit", 2);
  doc.SetMetaData(metaData);

  if (!thumbnail.isNull()) {
    doc.SetThumbnail(0, 0, thumbnail, QString());
    doc.SetThumbnail(0, layer->Id(), thumbnail, QString());
  }
  return layer.get();
}

} // namespace Orbel::Document
