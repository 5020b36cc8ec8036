#include "document/layers/TextLayer.h"

#include "datastorage/ChannelSet.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RenderCache.h"
#include "planeconv/PlaneConversion.h"
#include "worker/RectList.h"

#include <QTextDocument>

#include <cmath>

namespace Orbel::Document {

using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;

namespace {

constexpr double kEps = LayerGeometry::kTolerance;
// The document's own size gives the box up to this many pixels a side.
constexpr double kMaxBoxSide = 16000;
// Channels 1 to 16: the colour, alpha, mask, selection and extra channels.
constexpr std::uint32_t kPlaneChannels = 0x1fffe;

bool near0(double v)
{
  return std::fabs(v) <= kEps;
}

int dotsPerMetre(double dpi)
{
  return int(std::lround(dpi * 100 / 2.54));
}

} // namespace

double* bufferOf(RenderCache* cache, const QString& name, int count, bool create)
{
  if (!cache)
    return nullptr;
  auto it = cache->buffers.find(name);
  if (it == cache->buffers.end()) {
    if (!create)
      return nullptr;
    it = cache->buffers.emplace(name, make_ptr<RenderCache::sBuffer>()).first;
  }
  it->second->grow(std::size_t(std::max(count, 0)) * sizeof(double));
  return static_cast<double*>(it->second->data());
}

// --- sDataHolder -----------------------------------------------------------

TextLayer::sDataHolder::sDataHolder(DataStorage::ChannelSet channels, DataStorage::ElementType type,
                                    const PixelPlane::ProfilePtr& profile)
    : layoutImage(1, 1, QImage::Format_Mono), plane(channels, type, QSize(0, 0), profile)
{
  layoutImage.setDotsPerMeterX(dotsPerMetre(resolution.x()));
  layoutImage.setDotsPerMeterY(dotsPerMetre(resolution.y()));
  SetDocument(new QTextDocument());
}

TextLayer::sDataHolder::sDataHolder(const sDataHolder& other)
    : base_data_holder_t(other), reserved(other.reserved), antialiasing(other.antialiasing),
      boxWidth(other.boxWidth), boxHeight(other.boxHeight), angle(other.angle), scale(other.scale),
      shear(other.shear), perspective(other.perspective), resolution(other.resolution),
      layoutImage(other.layoutImage), plane(other.plane), document(other.document->clone(nullptr))
{
  Relayout(other.document->isUndoRedoEnabled());
}

TextLayer::sDataHolder::~sDataHolder()
{
  delete document;
}

void TextLayer::sDataHolder::SetDocument(QTextDocument* newDocument)
{
  if (newDocument == document)
    return;
  delete document;
  document = newDocument ? newDocument : new QTextDocument();
  Relayout(document->isUndoRedoEnabled());
}

void TextLayer::sDataHolder::Relayout(bool undoRedo)
{
  document->setUndoRedoEnabled(false);
  document->documentLayout()->setPaintDevice(&layoutImage);
  // Setting the option again is what makes the document lay itself out
  // anew for the device.
  if (!document->isEmpty())
    document->setDefaultTextOption(document->defaultTextOption());
  document->setUndoRedoEnabled(undoRedo);
}

void TextLayer::sDataHolder::SetDPI(double x, double y)
{
  if (x == resolution.x() && y == resolution.y())
    return;
  resolution = QPointF(x, y);
  layoutImage.setDotsPerMeterX(dotsPerMetre(x));
  layoutImage.setDotsPerMeterY(dotsPerMetre(y));
  if (!document->isEmpty())
    Relayout(document->isUndoRedoEnabled());
}

bool TextLayer::sDataHolder::Box(QSize& box) const
{
  if (boxWidth > 0 && boxHeight > 0) {
    box = QSize(boxWidth, boxHeight);
    return true;
  }
  const QSizeF size = document->size();
  if (!(size.width() >= 1 && size.height() >= 1))
    return false;
  box = QSize(int(std::min(size.width(), kMaxBoxSide)), int(std::min(size.height(), kMaxBoxSide)));
  return true;
}

bool TextLayer::sDataHolder::IsIdentity() const
{
  return near0(angle) && near0(scale.x() - 1) && near0(scale.y() - 1) && near0(shear.x()) && near0(shear.y()) &&
         near0(perspective.x()) && near0(perspective.y());
}

LayerGeometry TextLayer::sDataHolder::Geometry(const QPoint& origin, const QSize& size) const
{
  LayerGeometry geometry;
  geometry.angle = angle;
  geometry.scale = scale;
  geometry.shear = shear;
  geometry.perspective = perspective;
  geometry.Place(origin, size);
  return geometry;
}

// --- TextLayer -------------------------------------------------------------

TextLayer::TextLayer()
{
  setObjectName(QStringLiteral("TextLayer"));
}

TextLayer::TextLayer(const TextLayer& other) : Layer(other), m_holder(other.m_holder) {}

TextLayer::~TextLayer() = default;

TextLayer* TextLayer::Clone() const
{
  return new TextLayer(*this);
}

BaseAutomationUI* TextLayer::CreateAutomationUI(Scriptable*)
{
  return nullptr;
}

void TextLayer::SetDataHolder(const sDataHolder::ptr_t& holder)
{
  MarkContentChanged();
  m_holder = holder;
}

TextLayer::sDataHolder* TextLayer::HolderForWrite()
{
  if (m_holder && m_holder->refCount() >= 2)
    m_holder = make_ptr<sDataHolder>(*m_holder);
  return m_holder.get();
}

void TextLayer::MoveBy(const QPoint& offset, const QSize&, int)
{
  m_position += offset;
}

LayerGeometry TextLayer::FitGeometryTo(RenderCache*, bool withPosition)
{
  if (!m_holder)
    return LayerGeometry();
  QSize box;
  if (!m_holder->Box(box))
    box = QSize(0, 0);
  return m_holder->Geometry(withPosition ? m_position : QPoint(), box);
}

void TextLayer::DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize&, RenderCache* context,
                                int, DataStorage::BaseProgressData*)
{
  if (transform.IsUnset())
    return;
  // Only another text layer carries a text to draw.
  auto* text = qobject_cast<TextLayer*>(&source);
  if (!text || !text->m_holder)
    return;
  // Held for the call: detaching below may let go of a holder this layer
  // shares with the source.
  const sDataHolder::ptr_t from = text->m_holder;
  const LayerGeometry geometry = source.FitGeometryTo(context, true);

  DAffineTransform shift;
  shift.m31 = -double(transform.rect.left);
  shift.m32 = -double(transform.rect.top);
  const DAffineTransform m =
      DAffineTransform::Multiply(DAffineTransform::Multiply(geometry.forward, shift), transform.forward);
  const Detail::RectT<double> sourceBox(0, 0, geometry.rect.width(), geometry.rect.height());
  const Detail::RectT<double> mapped = DAffineTransform::MapRect(m, sourceBox);
  const QPoint position(int(std::floor(mapped.left)), int(std::floor(mapped.top)));

  MarkContentChanged();
  if (!m_holder)
    m_holder = make_ptr<sDataHolder>(*from);
  sDataHolder* holder = HolderForWrite();

  const bool plain = near0(transform.angle) && near0(transform.shear.x()) && near0(transform.shear.y()) &&
                     near0(transform.perspective.x()) && near0(transform.perspective.y());
  const double* dpi = bufferOf(context, QStringLiteral("DPI"), 1, false);
  if (dpi && std::fabs(*dpi - holder->resolution.y()) > kEps && plain) {
    holder->SetDPI(*dpi, *dpi);
  } else if (near0(transform.scale.x() - 1) && near0(transform.scale.y() - 1) && near0(transform.shear.x()) &&
             near0(transform.shear.y()) && near0(transform.perspective.x()) && near0(transform.perspective.y())) {
    holder->angle = from->angle + transform.angle;
    holder->scale = QPointF(from->scale.x() * transform.scale.x(), from->scale.y() * transform.scale.y());
    holder->shear = from->shear + transform.shear;
    holder->perspective = from->perspective;
  } else {
    DAffineTransform aboutCentre;
    aboutCentre.m31 = geometry.centre.x();
    aboutCentre.m32 = geometry.centre.y();
    DecomposedTransform parts;
    LayerGeometry::Decompose(DAffineTransform::Multiply(aboutCentre, m), parts);
    holder->angle = float(parts.angle);
    holder->scale = QPointF(parts.scaleX, parts.scaleY);
    holder->shear = QPointF(parts.shearX, parts.shearY);
    holder->perspective = parts.perspective;
  }
  SetPosition(position.x(), position.y());
  holder->Render(RectList(), QAbstractTextDocumentLayout::PaintContext());
}

void TextLayer::UpdateBounds(const Rect* dirty)
{
  if (m_holder && m_holder->plane.width() > 0 && m_holder->plane.height() > 0)
    UpdateContentBounds(m_holder->plane.channel(ChannelIds::Alpha), dirty);
  else
    UpdateContentBounds(nullptr, dirty);
}

const PixelPlane& TextLayer::Plane() const
{
  return m_holder ? m_holder->plane : EmptyPlane();
}

void TextLayer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  Layer::AdaptToDocument(document, refitOnly);
  if (refitOnly || !m_holder)
    return;
  if (TakesDocumentProfile(m_holder->plane, document))
    HolderForWrite()->plane.setProfile(document.Profile());
  const PixelPlane& old = m_holder->plane;
  // Alpha even where the document has none: the box around the text must
  // stay transparent.
  const DataStorage::ChannelSet channels = document.ChannelSet() | DataStorage::ChannelSets::Alpha;
  const bool sameChannels = old.channels(kPlaneChannels) == (channels & kPlaneChannels);
  if (sameChannels && old.colorChannelType() == document.ElementType() && old.profile() == document.Profile())
    return;
  PixelPlane plane(channels, document.ElementType(), old.size(), document.Profile());
  if (sameChannels && old.width() > 0 && old.height() > 0)
    plane.convertFrom(old, PixelPlane::Rect(0, 0, old.width(), old.height()), PixelPlane::Point(0, 0));
  MarkContentChanged();
  sDataHolder* holder = HolderForWrite();
  holder->plane.swap(plane);
  if (!sameChannels)
    holder->Render(RectList(), QAbstractTextDocumentLayout::PaintContext());
}

void TextLayer::Accept(LayerVisitor& visitor)
{
  visitor.VisitTextLayer(*this);
}

void LayerVisitor::VisitTextLayer(TextLayer& layer)
{
  VisitLayer(layer);
}

} // namespace Orbel::Document
