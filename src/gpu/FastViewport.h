#pragma once
// An image view: one draw item for every image source (a data pyramid) it
// shows, the colour schemes the items are drawn with, and the transform
// between image and view coordinates (view = scale x image - offset).
//
// This form is the view without OpenGL: it keeps the draw items in drawing
// order with their kind, placement, offset, opacity, visibility and
// channels, the effect colour and the transparency grid, and maps
// coordinates from a zoom and an offset its owner sets. Painting, the
// widget and the view's own navigation come with the view proper.

#include "datastorage/ChannelSet.h"
#include "worker/RectT.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <vector>

namespace Orbel::DataStorage {
class DataPyramid;
}

namespace Orbel::GPU {

// The two colours and the cell size of a checker (the transparency grid).
struct EffectScheme
{
  QColor color1;
  QColor color2;
  int size = 0;

  bool operator==(const EffectScheme& o) const { return color1 == o.color1 && color2 == o.color2 && size == o.size; }
  bool operator!=(const EffectScheme& o) const { return !(*this == o); }
};

class FastViewport : public QObject
{
  Q_OBJECT

public:
  using DataPyramid = DataStorage::DataPyramid;

  struct DrawItem
  {
    DataPyramid* source = nullptr;
    // Image offset of the item; kind 0 takes none.
    DPoint offset;
    int kind = 0;
    int placement = 0;
    DataPyramid* reference = nullptr;
    float opacity = 1.0f;
    bool visible = true;
    DataStorage::ChannelSet channels;
  };

  explicit FastViewport(QObject* parent = nullptr);
  ~FastViewport() override;

  // Data sources. A source must be disconnected before it is destroyed.
  bool IsConnected(const DataPyramid* source) const;
  // Adds an item: in the order of its kind's group (3 for kinds 3 to 6, the
  // kind otherwise), placement 1 above the reference (or at the end of its
  // group), any other value below it. A second base image (kind 0) comes in
  // hidden while one is visible.
  void ConnectDataSource(DataPyramid* source, const DPoint* offset, int kind, int placement, DataPyramid* reference,
                         float opacity);
  void DisconnectDataSource(DataPyramid* source);
  // At most one base image is visible: showing one hides the other, hiding
  // it shows the first other one.
  void SetSourceVisible(DataPyramid* source, bool visible, bool repaint);
  void SetSourceKind(DataPyramid* source, int kind, bool repaint);
  // Only for a source with at least one level.
  void SetSourceChannels(DataPyramid* source, DataStorage::ChannelSet channels, bool repaint);
  const std::vector<DrawItem>& Items() const { return m_items; }
  // The item of the source, or null.
  const DrawItem* Item(const DataPyramid* source) const;

  // Schemes: each setter does nothing for the stored value, else stores it
  // and emits EffectSchemeChanged (3: effect colour, 1: transparency grid).
  void SetEffectColor(const QColor& color);
  void SetTransparencyGrid(const EffectScheme& grid);
  EffectScheme GetTransparencyGrid() const { return m_transparencyGrid; }
  // The tint of mask items.
  QColor effectColor{255, 0, 0, 128};

  // Coordinates.
  // The global point in viewport coordinates.
  QPoint MapFromGlobal(const QPoint& global) const;
  // (0, 0) and the viewport's size.
  QRect ViewportRect() const;
  // Level 0 of the first visible base image that has a level; 0 x 0 without.
  ISize BaseImageSize() const;
  double Zoom() const { return m_scale; }
  DPoint ImageToView(const DPoint& image, const DataPyramid* source) const;
  // Corners rounded half away from zero.
  Detail::RectT<int> ImageRectToViewRect(const Detail::RectT<int>& image, const DataPyramid* source) const;
  // Each coordinate truncated toward zero.
  QPoint ViewPixelToImage(const QPoint& view, const DataPyramid* source) const;

  // What the widget and the view's navigation give the view proper: the
  // global position of the widget, the viewport's area inside it
  // (ViewportSized when it changes) and the zoom and offset (ImageZoomed,
  // ViewportMoved with the image point at the centre).
  void SetWidgetGlobalPos(const QPoint& pos) { m_widgetGlobalPos = pos; }
  void SetViewportRect(const Detail::RectT<int>& rect);
  void SetView(double scale, const DPoint& offset);

signals:
  void SetBaseImage();
  void ImageZoomed(double imageZoom);
  void ViewportMoved(DPoint imagePivot);
  void ViewportSized(ISize viewportSize);
  void EffectSchemeChanged(int effect);

private slots:
  void SourceDestroyed(QObject* object);

private:
  int IndexOf(const DataPyramid* source) const;
  // Where an item of the group goes: the end of the group (above) or its start.
  int GroupPosition(int group, bool above) const;
  bool HasVisibleBaseImage() const;
  // The item offset a mapping applies for the source.
  DPoint ItemOffset(const DataPyramid* source) const;
  DPoint Pivot() const;

  std::vector<DrawItem> m_items;
  EffectScheme m_transparencyGrid{QColor(214, 214, 214), QColor(255, 255, 255), 8};
  QPoint m_widgetGlobalPos;
  Detail::RectT<int> m_viewportRect;
  double m_scale = 1.0;
  DPoint m_offset;
};

} // namespace Orbel::GPU
