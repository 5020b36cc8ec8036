#include "document/snapshot/DocumentData.h"

#include "document/core/DocumentLog.h"

#include <algorithm>
#include <atomic>

namespace Orbel::Document {

using DataStorage::DataChannel;

namespace {

const QString kThumbnailText = QStringLiteral("Thumbnail");

QString makeKey(const DocumentData& document, const Tagged& object, int id)
{
  // Atomic, so keys made on two threads still differ.
  static std::atomic<int> serial{0};
  const int n = serial.fetch_add(1, std::memory_order_relaxed) + 1;
  return QStringLiteral("ShapeCache_%1:%2:%3@%4")
      .arg(quint32(document.tag()), 0, 16)
      .arg(quint32(object.tag()), 0, 16)
      .arg(id)
      .arg(n);
}

} // namespace

// --- LayerSelection --------------------------------------------------------

void LayerSelection::clear()
{
  selectedIds.clear();
  secondaryIds.clear();
  selectionMode = 0;
  selectionFlag = false;
}

bool operator==(const LayerSelection& a, const LayerSelection& b)
{
  return a.selectionMode == b.selectionMode && a.selectedIds == b.selectedIds && a.selectionFlag == b.selectionFlag &&
         a.secondaryIds == b.secondaryIds;
}

// --- ExtraChannel ----------------------------------------------------------

void ExtraChannel::SetOffset(int x, int y)
{
  offset = QPoint(x, y);
  flags |= BoundsStale | RefitPending;
}

const Rect& ExtraChannel::GetDataBounds()
{
  if (!(flags & (BoundsEmpty | BoundsStale)))
    return dataBounds;
  if (channel && channel->width() >= 1 && channel->height() >= 1) {
    const Rect r = channel->contentBounds(Rect(0, 0, channel->width(), channel->height()));
    dataBounds = r.isEmpty() ? Rect() : r;
    flags &= ~(BoundsEmpty | BoundsStale);
  } else if (!(flags & BoundsEmpty)) {
    flags = (flags | BoundsEmpty) & ~BoundsStale;
    dataBounds = Rect();
  }
  return dataBounds;
}

void ExtraChannel::SetDataBounds(const Rect& bounds, bool valid)
{
  dataBounds = bounds;
  if (valid)
    flags &= ~(BoundsEmpty | BoundsStale);
}

void ExtraChannel::SetChannel(const ChannelPtr& newChannel)
{
  flags |= BoundsStale | RefitPending;
  channel = newChannel;
  if (channel && (channel->width() < 1 || channel->height() < 1))
    channel.reset();
}

void ExtraChannel::Refit(const DocumentData& document, bool onlyIfPending)
{
  if (onlyIfPending && !(flags & RefitPending))
    return;
  if (channel) {
    const StoreRefit plan =
        PlanStoreRefit(channel->size(), offset, GetDataBounds(), QPoint(), document.Size(), false);
    if (plan.rebuild) {
      ChannelPtr store = make_ptr<DataChannel>(plan.size, DataStorage::ElementTypes::UInt8);
      if (plan.copyKept)
        store->copyFrom(*channel, plan.kept, Detail::PointT<int>(plan.place.x(), plan.place.y()));
      SetChannel(store);
      SetOffset(plan.origin.x(), plan.origin.y());
      SetDataBounds(plan.bounds, true);
    }
    flags &= ~RefitPending;
  }
  if (!onlyIfPending && !thumbnails.isEmpty() && thumbnails.first().text(kThumbnailText).isEmpty())
    KeyThumbnails(thumbnails, MakeThumbnailKey(document, *this));
}

bool ExtraChannel::GetThumbnail(QImage& out, int size)
{
  return LookupThumbnail(thumbnails, out, size);
}

void ExtraChannel::SetThumbnail(const QImage& image, const QString& key)
{
  StoreThumbnail(thumbnails, image, key);
}

// --- DocumentData ----------------------------------------------------------

DocumentData::DocumentData() : m_root(make_ptr<LayerGroup>())
{
  setObjectName(QStringLiteral("DocumentData"));
}

DocumentData::DocumentData(const DocumentData& other)
    : Scriptable(other), m_channelSet(other.m_channelSet), m_elementType(other.m_elementType),
      m_profile(other.m_profile), m_size(other.m_size), m_metaData(other.m_metaData), m_root(other.m_root),
      m_selection(other.m_selection), m_extraChannels(other.m_extraChannels), m_currentId(other.m_currentId),
      m_itemSets(other.m_itemSets)
{
}

DocumentData::~DocumentData()
{
  // Released in the reverse order of the members, as the destructor would.
  m_itemSets.clear();
  m_extraChannels.clear();
  m_selection.clear();
  m_root.reset();
  m_metaData.reset();
  m_profile.reset();
}

DocumentData* DocumentData::Clone() const
{
  return new DocumentData(*this);
}

void DocumentData::SetChannelSet(DataStorage::ChannelSet set)
{
  m_channelSet = set & DataStorage::ChannelSets::ColorAndExtra;
}

const Layer::ptr_t& DocumentData::FindLayer(int id) const
{
  return m_root->FindLayer(id);
}

const ExtraChannel::ptr_t& DocumentData::EmptyChannelSlot()
{
  static const ExtraChannel::ptr_t slot;
  Q_ASSERT(!slot);
  return slot;
}

const ExtraChannel::ptr_t& DocumentData::FindChannel(int id, bool nonEmptyOnly) const
{
  if (id == 0)
    return EmptyChannelSlot();
  for (const ExtraChannel::ptr_t& entry : m_extraChannels) {
    if (entry->id != id)
      continue;
    if (nonEmptyOnly && (!entry->channel || entry->GetDataBounds().isEmpty()))
      return EmptyChannelSlot();
    return entry;
  }
  return EmptyChannelSlot();
}

const MetaDataSection::Slot& DocumentData::Section(const char* path) const
{
  if (!m_metaData)
    return MetaDataSection::NullSlot();
  return m_metaData->Section(path);
}

MetaDataSection::Slot& DocumentData::SectionForWrite(const char* path)
{
  if (!m_metaData)
    return MetaDataSection::NullSlot();
  DetachShared(m_metaData);
  return m_metaData->SectionForWrite(path);
}

bool DocumentData::RemoveSection(const char* path)
{
  if (!m_metaData)
    return false;
  DetachShared(m_metaData);
  return m_metaData->RemoveSection(path);
}

QPointF DocumentData::Resolution() const
{
  const MetaDataSection::Slot& section = Section("/STD");
  if (section && section->HasValue("XResolution") && section->HasValue("YResolution") &&
      section->HasValue("ResolutionUnit")) {
    const double x = section->Value("XResolution").toDouble();
    const double y = section->Value("YResolution").toDouble();
    if (x > 0 && y > 0) {
      const double factor = section->Value("ResolutionUnit").toInt() == 3 ? 2.54 : 1.0;
      return QPointF(x * factor, y * factor);
    }
  }
  return QPointF(72, 72);
}

int DocumentData::InsertLayer(Layer::ptr_t& layer, int parentId, int relativeId, int placement)
{
  if (!layer)
    return 0;
  if (layer->Id() == 0) {
    DetachShared(layer);
    layer->SetId(MakeLayerId());
  }
  if (m_selection.selectedIds.isEmpty())
    m_selection.selectedIds.append(layer->Id());

  LayerGroup* parent = nullptr;
  if (parentId == 0) {
    DetachShared(m_root);
    parent = m_root.get();
  } else {
    const Layer::ptr_t& found = m_root->FindLayer(parentId);
    if (!found || found->KindId() != 0) {
      qCCritical(docLog(), "ParentId( %d ) isn't LayerGroup\n", parentId);
      return 0;
    }
    DetachShared(m_root);
    Layer::ptr_t& slot = m_root->FindLayerForWrite(parentId);
    DetachShared(slot);
    parent = static_cast<LayerGroup*>(slot.get());
  }
  parent->InsertChild(layer, relativeId, placement);
  return layer->Id();
}

void FnMakeLayerId::VisitLayer(Layer& layer)
{
  if (layer.Id() != 0)
    ids.append(layer.Id());
}

int DocumentData::MakeLayerId() const
{
  FnMakeLayerId visitor;
  m_root->Accept(visitor);
  std::sort(visitor.ids.begin(), visitor.ids.end());
  int candidate = 1;
  for (int id : qAsConst(visitor.ids)) {
    if (id > candidate)
      break;
    candidate = id + 1;
  }
  return candidate;
}

void DocumentData::SetThumbnail(int kind, int id, const QImage& image, QString key)
{
  if (kind == 0 || kind == 1) {
    Layer* layer = id == 0 ? static_cast<Layer*>(m_root.get()) : m_root->FindLayer(id).get();
    if (!layer)
      return;
    if (key.isEmpty())
      key = MakeThumbnailKey(*this, *layer);
    layer->SetThumbnail(image, kind == 1, key);
  } else if (kind == 2) {
    const ExtraChannel::ptr_t& channel = FindChannel(id, false);
    if (!channel)
      return;
    if (key.isEmpty())
      key = MakeThumbnailKey(*this, *channel);
    channel->SetThumbnail(image, key);
  }
}

QString MakeThumbnailKey(const DocumentData& document, const Layer& layer)
{
  return makeKey(document, layer, layer.Id());
}

QString MakeThumbnailKey(const DocumentData& document, const ExtraChannel& channel)
{
  return makeKey(document, channel, channel.id);
}

int ThumbnailSerial(const QString& key)
{
  const int at = key.lastIndexOf(QLatin1Char('@'));
  if (at < 0)
    return 0;
  const QStringRef digits = key.midRef(at + 1);
  if (digits.isEmpty() || std::any_of(digits.begin(), digits.end(), [](QChar c) { return c < '0' || c > '9'; }))
    return 0;
  bool ok = false;
  const int n = digits.toInt(&ok);
  return ok ? n : 0;
}

} // namespace Orbel::Document
