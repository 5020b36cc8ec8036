#include "document/layers/AdjustLayer.h"

#include "document/snapshot/DocumentData.h"

namespace Orbel::Document {

void Adjustment::NegotiateFormat(DataStorage::ChannelSet&, DataStorage::ElementType&,
                                 DataStorage::PixelPlane::ProfilePtr&) const
{
}

DataStorage::ColorModel ColorModelOf(DataStorage::ChannelSet set)
{
  switch (quint32(set) & 0x1ffeu) {
  case 0x2:
    return DataStorage::ColorModelGray;
  case 0x1c:
    return DataStorage::ColorModelRGB;
  case 0x1e0:
    return DataStorage::ColorModelCMYK;
  case 0xe00:
    return DataStorage::ColorModelLab;
  case 0x1000:
    return DataStorage::ColorModelIndexed;
  default:
    return DataStorage::ColorModelNone;
  }
}

AdjustLayer::AdjustLayer()
{
  setObjectName(QStringLiteral("AdjustLayer"));
}

AdjustLayer::AdjustLayer(const AdjustLayer& other) : Layer(other), m_adjustment(other.m_adjustment) {}

AdjustLayer::~AdjustLayer() = default;

AdjustLayer* AdjustLayer::Clone() const
{
  return new AdjustLayer(*this);
}

BaseAutomationUI* AdjustLayer::CreateAutomationUI(Scriptable*)
{
  return m_adjustment ? m_adjustment->CreateAutomationUI(this) : nullptr;
}

void AdjustLayer::MoveBy(const QPoint&, const QSize&, int)
{
  m_flags &= ~LayerFlags::GeometryChanged;
}

void AdjustLayer::UpdateBounds(const Rect*)
{
  SetBounds(Rect(), true);
}

void AdjustLayer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  Layer::AdaptToDocument(document, refitOnly);
  if (refitOnly || !m_adjustment)
    return;
  if (!m_adjustment->SupportsColorModel(ColorModelOf(document.ChannelSet()))) {
    // Other snapshots keep the shared adjustment as it was.
    DetachShared(m_adjustment);
    m_adjustment->ResetForColorModel();
  }
}

void AdjustLayer::Accept(LayerVisitor& visitor)
{
  visitor.VisitAdjustLayer(*this);
}

void LayerVisitor::VisitAdjustLayer(AdjustLayer& layer)
{
  VisitLayer(layer);
}

} // namespace Orbel::Document
