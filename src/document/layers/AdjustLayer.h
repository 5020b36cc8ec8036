#pragma once
// The layer that holds no pixels and changes the composite of the layers
// below it through a shared adjustment object, kept compatible with the
// document's colour model.

#include "cmm/ColorModel.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/ChannelRegions.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/Layer.h"

namespace Orbel::Document {

class WorkingPlaneCache;

// What an adjustment layer applies. This system defines no kind of its own;
// the layer carries, shares and resets whatever implements this.
class Adjustment : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<Adjustment>;

  Adjustment* Clone() const override = 0;
  // False keeps the layer out of the composite (and makes AdaptToDocument
  // reset a private copy).
  virtual bool SupportsColorModel(int model) const = 0;
  // A change in any channel changes every colour channel of the result.
  virtual bool MixesChannels() const = 0;
  // The adjustment computes the alpha channel too.
  virtual bool ChangesAlpha() const = 0;
  // Brings the parameters to what the current colour model allows.
  virtual void ResetForColorModel() = 0;
  // Both give the same result, so what one composed stays valid.
  virtual bool IsSameAs(const Adjustment& other) const { return &other == this; }
  // Receives the format of the planes it will be given and leaves it as it
  // is when it works on them directly, else sets the format it needs.
  virtual void NegotiateFormat(DataStorage::ChannelSet& set, DataStorage::ElementType& type,
                               DataStorage::PixelPlane::ProfilePtr& profile) const;
  // Writes the adjusted pixels of src into dst over the regions' channels
  // and rectangles (dst and src may be the same plane); store keeps what
  // the adjustment wants to reuse between calls.
  virtual void Apply(DataStorage::PixelPlane& dst, const DataStorage::PixelPlane& src,
                     const DataStorage::ChannelRegions& regions, int level, int reserved,
                     WorkingPlaneCache& store) = 0;
};

// The colour model of a document's channel set by the exact value of its
// colour bits (0x1ffe): 0x2 Gray, 0x1c RGB, 0x1e0 CMYK, 0xe00 Lab, 0x1000
// Indexed, anything else none.
DataStorage::ColorModel ColorModelOf(DataStorage::ChannelSet set);

class AdjustLayer : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<AdjustLayer>;

  AdjustLayer();
  // Shares the adjustment.
  AdjustLayer(const AdjustLayer& other);
  ~AdjustLayer() override;

  AdjustLayer* Clone() const override;
  // The adjustment's panel, with this layer as its owner; null without one.
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override;
  int KindId() const override { return 4; }
  int Capabilities() const override { return 0; }
  // Nothing to move: only the geometry-changed mark is cleared.
  void MoveBy(const QPoint& offset, const QSize& documentSize, int mode) override;
  // Always empty: no pixels of its own.
  void UpdateBounds(const Rect* dirty = nullptr) override;
  // After the base work, an adjustment that refuses the document's colour
  // model is made private and reset.
  void AdaptToDocument(const DocumentData& document, bool refitOnly) override;
  void Accept(LayerVisitor& visitor) override;

  const Adjustment::ptr_t& GetAdjustment() const { return m_adjustment; }
  void SetAdjustment(const Adjustment::ptr_t& adjustment) { m_adjustment = adjustment; }

private:
  Adjustment::ptr_t m_adjustment;
};

} // namespace Orbel::Document
