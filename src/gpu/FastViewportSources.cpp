// The fast viewport's sources and items: connecting image sources and
// decorations as draw items, their order, kind, visibility and opacity, and
// what their signals ask of the view.

#include "gpu/FastViewport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/Decoration.h"
#include "gpu/GPUWidget.h"
#include "gpu/VirtualImage.h"

#include <QLoggingCategory>

#include <algorithm>

namespace Orbel::GPU {

namespace {

const QLoggingCategory& sourcesLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

const QLoggingCategory& dsLog()
{
  static const QLoggingCategory category("lib.ds");
  return category;
}

int groupOf(int kind)
{
  return kind >= 3 && kind <= 6 ? 3 : kind;
}

} // namespace

SourceItem::SourceItem(DataStorage::DataPyramid* source_, const DPoint* offset_, int32_t kind_, float opacity_)
    : source(source_), offset(offset_ ? *offset_ : DPoint{0, 0}), kind(kind_), opacity(opacity_)
{
}

void SourceItem::InvalidateAll(int32_t t)
{
  ++allInvalidations;
  transaction = t;
}

void SourceItem::InvalidateUpdated(int32_t t)
{
  ++updateInvalidations;
  transaction = t;
}

int FastViewport::IndexOf(const DataPyramid* source) const
{
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i]->Source() == source)
      return int(i);
  }
  return -1;
}

bool FastViewport::IsConnected(const DataPyramid* source) const
{
  if (!source) {
    qCWarning(sourcesLog(), "FastViewport::IsConnected(DataPyramid==nullptr)\n");
    return false;
  }
  return IndexOf(source) >= 0;
}

FastViewport::DrawItem* FastViewport::Item(const DataPyramid* source) const
{
  const int i = IndexOf(source);
  return i < 0 ? nullptr : m_items[size_t(i)].get();
}

bool FastViewport::HasVisibleBaseImage() const
{
  for (const auto& item : m_items) {
    if (item->Kind() == 0 && item->IsVisible())
      return true;
  }
  return false;
}

int FastViewport::GroupPosition(int group, bool above) const
{
  const int bound = above ? group + 1 : group;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (groupOf(m_items[i]->Kind()) >= bound)
      return int(i);
  }
  return int(m_items.size());
}

std::unique_ptr<DrawItemWO> FastViewport::CreateItem(int kind, DataPyramid* source, const DPoint* offset,
                                                     float opacity)
{
  if (kind == 8)
    return std::make_unique<SelectionDI>(this, source, offset);
  return std::make_unique<VirtualImage>(this, source, offset, kind, opacity);
}

void FastViewport::CleanupItemGPU(DrawItemWO* item)
{
  if (item->HasGPUResources() && m_widget && m_widget->BeginGPU()) {
    item->CleanupGPU(this);
    m_widget->EndGPU();
  }
}

void FastViewport::ConnectDataSource(DataPyramid* source, const DPoint* offset, int kind, int placement,
                                     DataPyramid* reference, float opacity)
{
  // A null source is reported by IsConnected and never becomes an item.
  if (!source) {
    IsConnected(source);
    return;
  }
  if (IsConnected(source)) {
    qCWarning(sourcesLog(), "Attempt connect data source twice\n");
    return;
  }
  const bool hideNew = kind == 0 && HasVisibleBaseImage();
  const int group = groupOf(kind);
  bool above = placement == 1;
  int position = -1;
  const int ref = reference ? IndexOf(reference) : -1;
  if (ref >= 0) {
    const int refGroup = groupOf(m_items[size_t(ref)]->Kind());
    if (refGroup == group)
      position = above ? ref + 1 : ref;
    else
      above = group < refGroup;
  }
  if (position < 0)
    position = GroupPosition(group, above);

  std::unique_ptr<DrawItemWO> item = CreateItem(kind, source, offset, opacity);
  if (auto* state = dynamic_cast<SourceItem*>(item.get())) {
    state->placement = placement;
    state->reference = reference;
  }
  if (hideNew)
    item->SetVisible(false);
  const bool visible = item->IsVisible();
  m_items.insert(m_items.begin() + position, std::move(item));

  connect(source, &DataPyramid::Updated, this, &FastViewport::SourceUpdated);
  connect(source, &DataPyramid::Recreated, this, &FastViewport::SourceRecreated);
  connect(source, &DataPyramid::PaletteChanged, this, &FastViewport::SourceFullRepaint);
  connect(source, &DataPyramid::ProfileChanged, this, &FastViewport::SourceFullRepaint);
  connect(source, &QObject::destroyed, this, &FastViewport::SourceDestroyed);
  if (kind == 0 && !hideNew)
    OnBaseImageChanged();
  if (visible)
    RequestFullRepaint();
}

void FastViewport::DisconnectDataSource(DataPyramid* source)
{
  if (IndexOf(source) < 0) {
    qCWarning(sourcesLog(), "Data source not connected to this viewport\n");
    return;
  }
  DrawItemWO* found = m_items[size_t(IndexOf(source))].get();
  const bool wasVisible = found->IsVisible();
  const bool baseImageShown = found->Kind() == 0 && wasVisible;
  if (baseImageShown)
    SetSourceVisible(source, false, false);
  disconnect(source, nullptr, this, nullptr);
  const int i = IndexOf(source);
  std::unique_ptr<DrawItemWO> item = std::move(m_items[size_t(i)]);
  m_items.erase(m_items.begin() + i);
  CleanupItemGPU(item.get());
  if (wasVisible) {
    if (baseImageShown)
      OnBaseImageChanged();
    item.reset();
    RequestFullRepaint();
  }
}

void FastViewport::SetSourceVisible(DataPyramid* source, bool visible, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0) {
    if (repaint)
      Repaint(1);
    return;
  }
  DrawItemWO* item = m_items[size_t(i)].get();
  if (item->IsVisible() == visible) {
    if (visible && repaint)
      Repaint(1);
    return;
  }
  if (visible) {
    if (item->Kind() == 0) {
      for (auto& other : m_items) {
        if (other->Kind() == 0 && other->IsVisible()) {
          other->SetVisible(false);
          break;
        }
      }
    }
    m_fullRepaint = true;
    item->SetVisible(true);
  } else {
    m_fullRepaint = true;
    item->SetVisible(false);
    if (item->Kind() == 0) {
      for (auto& other : m_items) {
        if (other->Kind() == 0 && other->Source() != source) {
          other->SetVisible(true);
          break;
        }
      }
    }
  }
  if (repaint) {
    if (item->Kind() == 0)
      OnBaseImageChanged();
    Repaint(1);
  }
}

void FastViewport::SetSourceKind(DataPyramid* source, int kind, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0 || m_items[size_t(i)]->Kind() == kind)
    return;
  DrawItemWO* current = m_items[size_t(i)].get();
  if (groupOf(current->Kind()) == groupOf(kind)) {
    current->SetKind(kind);
  } else {
    std::unique_ptr<DrawItemWO> item = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    const bool wasVisible = item->IsVisible();
    const bool baseImageMoved = item->Kind() == 0 && wasVisible;
    if (baseImageMoved) {
      for (auto& other : m_items) {
        if (other->Kind() == 0) {
          other->SetVisible(true);
          break;
        }
      }
    }
    const bool hideNew = kind == 0 && HasVisibleBaseImage();
    const int position = GroupPosition(groupOf(kind), true);
    if ((item->Kind() == 8) != (kind == 8)) {
      // Another kind of item: a new one in the old one's place.
      const DPoint offset = item->Offset();
      std::unique_ptr<DrawItemWO> replacement = CreateItem(kind, source, &offset, item->Opacity());
      auto* oldState = dynamic_cast<SourceItem*>(item.get());
      auto* newState = dynamic_cast<SourceItem*>(replacement.get());
      if (oldState && newState) {
        newState->placement = oldState->placement;
        newState->reference = oldState->reference;
      }
      replacement->SetChannels(item->Channels());
      replacement->SetVisible(wasVisible && !hideNew);
      CleanupItemGPU(item.get());
      item = std::move(replacement);
    } else {
      item->SetKind(kind);
      if (hideNew)
        item->SetVisible(false);
    }
    m_items.insert(m_items.begin() + position, std::move(item));
    if (baseImageMoved || (kind == 0 && !hideNew))
      OnBaseImageChanged();
  }
  if (m_items[size_t(IndexOf(source))]->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

void FastViewport::SetSourceOpacity(DataPyramid* source, bool repaint, float opacity)
{
  const int i = IndexOf(source);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  const int kind = item->Kind();
  if (kind != 1 && kind != 2 && kind != 7)
    return;
  if (item->Opacity() != opacity)
    item->SetOpacity(opacity);
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

void FastViewport::SetSourceChannels(DataPyramid* source, DataStorage::ChannelSet channels, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0 || source->levelCount() == 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  if (item->Channels() != channels) {
    item->SetChannels(channels);
    item->InvalidateAll(0);
  }
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

int FastViewport::SenderIndex(const char* notPyramid, bool dataStorageLog)
{
  auto* pyramid = qobject_cast<DataPyramid*>(sender());
  if (!pyramid) {
    qCWarning(sourcesLog(), "%s", notPyramid);
    return -1;
  }
  const int i = IndexOf(pyramid);
  if (i < 0) {
    if (dataStorageLog)
      qCWarning(dsLog(), "Data source not connected to this viewport\n");
    else
      qCWarning(sourcesLog(), "Data source not connected to this viewport\n");
  }
  return i;
}

void FastViewport::SourceUpdated(int transaction)
{
  const int i = SenderIndex("Can't determine updated source sender\n", false);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateUpdated(transaction);
  // The updated region reaches the frame through the item's Prepare; the
  // navigator follows edits at a slower pace.
  if (item->IsVisible())
    Repaint(objectName() == QLatin1String("NavigatorViewport") ? 500 : 1);
}

void FastViewport::SourceRecreated(int transaction)
{
  const int i = SenderIndex("Can't determine recreated source sender\n", false);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateAll(transaction);
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (item->Kind() == 0)
      OnBaseImageChanged();
    Repaint(1);
  }
}

void FastViewport::SourceFullRepaint(int transaction)
{
  const int i = SenderIndex("Can't determine changed source sender\n", true);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateAll(transaction);
  if (item->IsVisible())
    RequestFullRepaint();
}

void FastViewport::SourceDestroyed(QObject* object)
{
  for (const auto& item : m_items) {
    if (static_cast<QObject*>(item->Source()) == object)
      qFatal("Data source destroyed before disconnect from viewport\n");
  }
}

void FastViewport::DecorationDestroyed(QObject* object)
{
  for (Decoration* decoration : m_decorations) {
    if (static_cast<QObject*>(decoration) == object)
      qFatal("Decoration destroyed before disconnect from viewport\n");
  }
}

bool FastViewport::IsConnected(Decoration* decoration) const
{
  if (!decoration) {
    qCWarning(sourcesLog(), "FastViewport::IsConnected(Decoration==nullptr)\n");
    return false;
  }
  return (decoration->flags() & Decoration::Connected) &&
         std::find(m_decorations.begin(), m_decorations.end(), decoration) != m_decorations.end();
}

void FastViewport::ConnectDecoration(Decoration* decoration, int placement, Decoration* reference)
{
  if (!decoration) {
    IsConnected(decoration);
    return;
  }
  if (IsConnected(decoration)) {
    qCWarning(sourcesLog(), "Attempt connect decoration twice\n");
    return;
  }
  const int p = decoration->Priority();
  const bool above = placement == 1;
  const size_t end = m_decorations.size();
  size_t position = end;
  if (reference) {
    const auto found = std::find(m_decorations.begin(), m_decorations.end(), reference);
    position = size_t(found - m_decorations.begin());
  }
  if (above && position < end)
    ++position;
  // The first decoration at or after the start whose priority reaches the bound.
  auto firstFrom = [&](size_t start, int bound) {
    size_t i = start;
    while (i < end && m_decorations[i]->Priority() < bound)
      ++i;
    return i;
  };
  if (position == end) {
    position = firstFrom(0, above ? p + 1 : p);
  } else {
    const int q = m_decorations[position]->Priority();
    if (p < q)
      position = firstFrom(0, p + 1);
    else if (p > q)
      position = firstFrom(0, p);
  }
  m_decorations.insert(m_decorations.begin() + std::ptrdiff_t(position), decoration);
  connect(decoration, &QObject::destroyed, this, &FastViewport::DecorationDestroyed);
  connect(decoration, &Decoration::Repaint, this, &FastViewport::DecorationUpdated);
  decoration->SetConnected(true);
  if (decoration->flags() & Decoration::HasVisibleShapes)
    RequestFullRepaint();
}

void FastViewport::DisconnectDecoration(Decoration* decoration)
{
  const auto found = std::find(m_decorations.begin(), m_decorations.end(), decoration);
  if (!decoration || found == m_decorations.end()) {
    qCWarning(sourcesLog(), "Decoration not connected to this viewport\n");
    return;
  }
  m_decorations.erase(found);
  disconnect(decoration, nullptr, this, nullptr);
  decoration->SetConnected(false);
  if (decoration->HasGPUResources() && m_widget && m_widget->BeginGPU()) {
    decoration->CleanupGPU(this);
    m_widget->EndGPU();
  }
}

void FastViewport::DecorationUpdated(bool fullRepaint)
{
  if (fullRepaint)
    m_fullRepaint = true;
  Repaint(1);
}

} // namespace Orbel::GPU
