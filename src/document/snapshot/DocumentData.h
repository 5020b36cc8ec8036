#pragma once
// One snapshot of an open document: colour format, size, profile, metadata,
// layer tree, layer selection and extra channels. A clone shares every
// layer, the metadata and the extra channels; a writer detaches only what it
// changes.

#include "cmm/cProfile.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "document/snapshot/Layer.h"
#include "document/snapshot/MetaData.h"
#include "document/core/Scriptable.h"
#include "document/snapshot/StoreRefit.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QSize>
#include <QString>

#include <map>
#include <set>
#include <vector>

namespace Orbel::Document {

struct LayerSelection
{
  QList<int> selectedIds;
  int selectionMode = 0;
  bool selectionFlag = false;
  QList<int> secondaryIds;

  void clear();
  bool contains(int id) const { return selectedIds.contains(id); }
  friend bool operator==(const LayerSelection& a, const LayerSelection& b);
  friend bool operator!=(const LayerSelection& a, const LayerSelection& b) { return !(a == b); }
};

// A mask-like channel of the document, addressed by its id.
class ExtraChannel : public RefCounted<MultiThreadedLocks>, public Tagged, public WeakTarget
{
public:
  using ptr_t = Orbel::ptr_t<ExtraChannel>;
  using ChannelPtr = DataStorage::DataChannel::ptr_t;

  static constexpr quint32 BoundsEmpty = 0x2;
  static constexpr quint32 BoundsStale = 0x4;
  static constexpr quint32 RefitPending = 0x8;

  int id = 0;
  // Bounds unknown until first asked for.
  quint32 flags = BoundsStale;
  QPoint offset;
  Rect dataBounds;
  ChannelPtr channel;
  QList<QImage> thumbnails;

  void SetOffset(int x, int y);
  const Rect& GetDataBounds();
  void SetDataBounds(const Rect& bounds, bool valid);
  ChannelPtr& GetChannelSlot() { return channel; }
  void SetChannel(const ChannelPtr& channel);
  // Skipped when onlyIfPending and no refit is pending.
  void Refit(const DocumentData& document, bool onlyIfPending);
  bool GetThumbnail(QImage& out, int size);
  void SetThumbnail(const QImage& image, const QString& key);
};

class DocumentData : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<DocumentData>;
  using ProfilePtr = Orbel::ptr_t<CMM::cProfile>;
  using ExtraChannels = QList<ExtraChannel::ptr_t>;
  using ItemSets = std::map<int, std::set<int>>;

  DocumentData();
  DocumentData(const DocumentData& other);
  DocumentData& operator=(const DocumentData&) = delete;
  ~DocumentData() override;

  DocumentData* Clone() const override;

  DataStorage::ChannelSet ChannelSet() const { return m_channelSet; }
  DataStorage::ElementType ElementType() const { return m_elementType; }
  const ProfilePtr& Profile() const { return m_profile; }
  const QSize& Size() const { return m_size; }
  const Orbel::ptr_t<MetaData>& GetMetaData() const { return m_metaData; }
  const LayerGroup::ptr_t& Root() const { return m_root; }
  LayerGroup::ptr_t& RootSlot() { return m_root; }
  const LayerSelection& Selection() const { return m_selection; }
  LayerSelection& Selection() { return m_selection; }
  const ExtraChannels& GetExtraChannels() const { return m_extraChannels; }
  ExtraChannels& GetExtraChannels() { return m_extraChannels; }
  int CurrentId() const { return m_currentId; }
  void SetCurrentId(int id) { m_currentId = id; }
  const ItemSets& GetItemSets() const { return m_itemSets; }
  ItemSets& GetItemSets() { return m_itemSets; }

  void SetChannelSet(DataStorage::ChannelSet set);
  void SetElementType(DataStorage::ElementType type) { m_elementType = type; }
  void SetProfile(const ProfilePtr& profile) { m_profile = profile; }
  void SetSize(int width, int height) { m_size = QSize(width, height); }
  void SetMetaData(const Orbel::ptr_t<MetaData>& metaData) { m_metaData = metaData; }

  const Layer::ptr_t& FindLayer(int id) const;
  const ExtraChannel::ptr_t& FindChannel(int id, bool nonEmptyOnly) const;
  const MetaDataSection::Slot& Section(const char* path) const;
  MetaDataSection::Slot& SectionForWrite(const char* path);
  bool RemoveSection(const char* path);
  // Pixels per inch (x, y); (72, 72) unless "/STD" holds usable values.
  QPointF Resolution() const;

  int InsertLayer(Layer::ptr_t& layer, int parentId, int relativeId, int placement);
  int MakeLayerId() const;
  // kind 0: the layer's thumbnail, 1: its mask's, 2: the extra channel's.
  void SetThumbnail(int kind, int id, const QImage& image, QString key);

  static const ExtraChannel::ptr_t& EmptyChannelSlot();

private:
  DataStorage::ChannelSet m_channelSet = DataStorage::ChannelSets::RGBA;
  DataStorage::ElementType m_elementType = DataStorage::ElementTypes::UInt8;
  ProfilePtr m_profile;
  QSize m_size = QSize(0, 0);
  Orbel::ptr_t<MetaData> m_metaData;
  LayerGroup::ptr_t m_root;
  LayerSelection m_selection;
  ExtraChannels m_extraChannels;
  int m_currentId = 0;
  ItemSets m_itemSets;
};

// The snapshots that open a document, in history order, each with its title
// (empty for none), and the index of the one to show; negative for the last.
struct snapshots_t
{
  struct Entry
  {
    DocumentData::ptr_t snapshot;
    QString name;
  };

  std::vector<Entry> entries;
  int currentIndex = -1;
};

// Collects the non-zero ids of a tree, groups included.
class FnMakeLayerId : public LayerVisitor
{
public:
  FnMakeLayerId() : LayerVisitor(false, true, true) {}
  void VisitLayer(Layer& layer) override;
  QList<int> ids;
};

// "ShapeCache_<document tag>:<object tag>:<id>@<serial>", tags in hex; every
// key made draws the next serial of one process-wide counter.
QString MakeThumbnailKey(const DocumentData& document, const Layer& layer);
QString MakeThumbnailKey(const DocumentData& document, const ExtraChannel& channel);
// The decimal after the last '@'; 0 when there is none.
int ThumbnailSerial(const QString& key);

} // namespace Orbel::Document

Q_DECLARE_METATYPE(Orbel::Document::DocumentData::ptr_t)
