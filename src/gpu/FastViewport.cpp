#include "gpu/FastViewport.h"

#include "datastorage/DataPyramid.h"

#include <QLoggingCategory>

#include <cmath>

namespace Orbel::GPU {

namespace {

const QLoggingCategory& dvLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

int groupOf(int kind)
{
  return kind >= 3 && kind <= 6 ? 3 : kind;
}

int roundHalfAway(double v)
{
  return int(v < 0 ? v - 0.5 : v + 0.5);
}

// A degenerate axis of a view rectangle is widened, so it never has no area.
constexpr double kWiden = double(9.999999747378752e-6f);

} // namespace

FastViewport::FastViewport(QObject* parent) : QObject(parent)
{
  setObjectName(QStringLiteral("FastViewport"));
}

FastViewport::~FastViewport() = default;

int FastViewport::IndexOf(const DataPyramid* source) const
{
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].source == source)
      return int(i);
  }
  return -1;
}

bool FastViewport::IsConnected(const DataPyramid* source) const
{
  if (!source) {
    qCWarning(dvLog(), "FastViewport::IsConnected(DataPyramid==nullptr)\n");
    return false;
  }
  return IndexOf(source) >= 0;
}

const FastViewport::DrawItem* FastViewport::Item(const DataPyramid* source) const
{
  const int i = IndexOf(source);
  return i < 0 ? nullptr : &m_items[size_t(i)];
}

bool FastViewport::HasVisibleBaseImage() const
{
  for (const DrawItem& item : m_items) {
    if (item.kind == 0 && item.visible)
      return true;
  }
  return false;
}

int FastViewport::GroupPosition(int group, bool above) const
{
  const int bound = above ? group + 1 : group;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (groupOf(m_items[i].kind) >= bound)
      return int(i);
  }
  return int(m_items.size());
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
    qCWarning(dvLog(), "Attempt connect data source twice\n");
    return;
  }
  const bool hideNew = kind == 0 && HasVisibleBaseImage();
  const int group = groupOf(kind);
  bool above = placement == 1;
  int position = -1;
  const int ref = reference ? IndexOf(reference) : -1;
  if (ref >= 0) {
    const int refGroup = groupOf(m_items[size_t(ref)].kind);
    if (refGroup == group)
      position = above ? ref + 1 : ref;
    else
      above = group < refGroup;
  }
  if (position < 0)
    position = GroupPosition(group, above);

  DrawItem item;
  item.source = source;
  if (offset)
    item.offset = *offset;
  item.kind = kind;
  item.placement = placement;
  item.reference = reference;
  item.opacity = opacity;
  item.visible = !hideNew;
  m_items.insert(m_items.begin() + position, item);
  connect(source, &QObject::destroyed, this, &FastViewport::SourceDestroyed);
  if (kind == 0 && !hideNew)
    emit SetBaseImage();
}

void FastViewport::DisconnectDataSource(DataPyramid* source)
{
  const int i = IndexOf(source);
  if (i < 0) {
    qCWarning(dvLog(), "Data source not connected to this viewport\n");
    return;
  }
  const bool baseImageShown = m_items[size_t(i)].kind == 0 && m_items[size_t(i)].visible;
  if (baseImageShown)
    SetSourceVisible(source, false, false);
  disconnect(source, nullptr, this, nullptr);
  m_items.erase(m_items.begin() + IndexOf(source));
  if (baseImageShown)
    emit SetBaseImage();
}

void FastViewport::SetSourceVisible(DataPyramid* source, bool visible, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0 || m_items[size_t(i)].visible == visible)
    return;
  DrawItem& item = m_items[size_t(i)];
  if (visible) {
    if (item.kind == 0) {
      for (DrawItem& other : m_items) {
        if (other.kind == 0 && other.visible) {
          other.visible = false;
          break;
        }
      }
    }
    item.visible = true;
  } else {
    item.visible = false;
    if (item.kind == 0) {
      for (DrawItem& other : m_items) {
        if (other.kind == 0 && other.source != source) {
          other.visible = true;
          break;
        }
      }
    }
  }
  if (repaint && item.kind == 0)
    emit SetBaseImage();
}

void FastViewport::SetSourceKind(DataPyramid* source, int kind, bool)
{
  const int i = IndexOf(source);
  if (i < 0 || m_items[size_t(i)].kind == kind)
    return;
  if (groupOf(m_items[size_t(i)].kind) == groupOf(kind)) {
    m_items[size_t(i)].kind = kind;
    return;
  }
  DrawItem item = m_items[size_t(i)];
  m_items.erase(m_items.begin() + i);
  const bool wasBaseImage = item.kind == 0 && item.visible;
  if (wasBaseImage) {
    for (DrawItem& other : m_items) {
      if (other.kind == 0) {
        other.visible = true;
        break;
      }
    }
  }
  const bool hideNew = kind == 0 && HasVisibleBaseImage();
  item.kind = kind;
  if (hideNew)
    item.visible = false;
  m_items.insert(m_items.begin() + GroupPosition(groupOf(kind), true), item);
  if (wasBaseImage || (kind == 0 && !hideNew))
    emit SetBaseImage();
}

void FastViewport::SetSourceChannels(DataPyramid* source, DataStorage::ChannelSet channels, bool)
{
  const int i = IndexOf(source);
  if (i < 0 || source->levelCount() == 0)
    return;
  m_items[size_t(i)].channels = channels;
}

void FastViewport::SourceDestroyed(QObject* object)
{
  for (const DrawItem& item : m_items) {
    if (static_cast<QObject*>(item.source) == object)
      qFatal("Data source destroyed before disconnect from viewport\n");
  }
}

void FastViewport::SetEffectColor(const QColor& color)
{
  if (color == effectColor)
    return;
  effectColor = color;
  emit EffectSchemeChanged(3);
}

void FastViewport::SetTransparencyGrid(const EffectScheme& grid)
{
  if (grid == m_transparencyGrid)
    return;
  m_transparencyGrid = grid;
  emit EffectSchemeChanged(1);
}

QPoint FastViewport::MapFromGlobal(const QPoint& global) const
{
  return global - m_widgetGlobalPos - QPoint(m_viewportRect.left, m_viewportRect.top);
}

QRect FastViewport::ViewportRect() const
{
  return QRect(0, 0, m_viewportRect.width(), m_viewportRect.height());
}

ISize FastViewport::BaseImageSize() const
{
  for (const DrawItem& item : m_items) {
    if (item.kind != 0 || !item.visible)
      continue;
    if (item.source->levelCount() == 0)
      return ISize{0, 0};
    const QSize size = item.source->size();
    return ISize{size.width(), size.height()};
  }
  return ISize{0, 0};
}

DPoint FastViewport::ItemOffset(const DataPyramid* source) const
{
  const DrawItem* item = source ? Item(source) : nullptr;
  return item && item->kind != 0 ? item->offset : DPoint{0, 0};
}

DPoint FastViewport::Pivot() const
{
  const double w = m_viewportRect.width();
  const double h = m_viewportRect.height();
  return DPoint{(m_offset.x + 0.5 * w) / m_scale, (m_offset.y + 0.5 * h) / m_scale};
}

DPoint FastViewport::ImageToView(const DPoint& image, const DataPyramid* source) const
{
  const DPoint off = ItemOffset(source);
  return DPoint{m_scale * (image.x + off.x) - m_offset.x, m_scale * (image.y + off.y) - m_offset.y};
}

Detail::RectT<int> FastViewport::ImageRectToViewRect(const Detail::RectT<int>& image, const DataPyramid* source) const
{
  const DPoint a = ImageToView(DPoint{double(image.left), double(image.top)}, source);
  DPoint b = ImageToView(DPoint{double(image.right), double(image.bottom)}, source);
  if (b.x == a.x)
    b.x += kWiden;
  if (b.y == a.y)
    b.y += kWiden;
  return Detail::RectT<int>(roundHalfAway(a.x), roundHalfAway(a.y), roundHalfAway(b.x), roundHalfAway(b.y));
}

QPoint FastViewport::ViewPixelToImage(const QPoint& view, const DataPyramid* source) const
{
  const DPoint off = ItemOffset(source);
  const double x = (view.x() + m_offset.x) / m_scale - off.x;
  const double y = (view.y() + m_offset.y) / m_scale - off.y;
  return QPoint(int(std::trunc(x)), int(std::trunc(y)));
}

void FastViewport::SetViewportRect(const Detail::RectT<int>& rect)
{
  if (rect.left == m_viewportRect.left && rect.top == m_viewportRect.top && rect.right == m_viewportRect.right &&
      rect.bottom == m_viewportRect.bottom)
    return;
  m_viewportRect = rect;
  emit ViewportSized(ISize{rect.width(), rect.height()});
}

void FastViewport::SetView(double scale, const DPoint& offset)
{
  const bool zoomed = scale != m_scale;
  const bool moved = offset.x != m_offset.x || offset.y != m_offset.y;
  m_scale = scale;
  m_offset = offset;
  if (zoomed)
    emit ImageZoomed(m_scale);
  else if (moved)
    emit ViewportMoved(Pivot());
}

} // namespace Orbel::GPU
