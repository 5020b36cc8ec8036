#pragma once
// What an image window draws over its image and around it: guides, grid and
// pixel grid (decorations of its views), the rulers and their corner, the
// rulers' origin, units, colours and the document's resolution, and the
// targets and settings of snapping. The document feeds it; the window owns
// it. Rulers, grid and pixel grid start switched off and nothing in the
// product switches them on.

#include "dataview/Guide.h"
#include "gpu/Decoration.h"
#include "worker/RectT.h"

#include <QColor>
#include <QPoint>

#include <memory>
#include <vector>

class QRect;

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class AbstractTool;
class CornerWidget;
class GuideTool;
class ImageWindow;
class MouseInfoPanel;
class Ruler;

class ViewOverlays
{
public:
  // x0, y0, x1, y1 in image pixels.
  using SnapRect = Detail::RectT<double>;

  struct RulerStyle
  {
    QColor background;
    QColor marks;
    QColor mouseMark;
    int units = 0;
  };

  struct LineStyle
  {
    QColor color{0, 255, 255};
    int stipple = 0x1FFFF;
  };

  // What a snap found on one axis (hint 0 y, hint 1 x) or along an oblique
  // guide (hint 2): the extent of its indicator line and the distances.
  struct SnapHint
  {
    Detail::RectT<double> box{0, 0, 0, 0};
    double distX;
    double distY;
    int kind = 2;
    SnapHint();
  };

  explicit ViewOverlays(ImageWindow* window);
  ViewOverlays(const ViewOverlays&) = delete;
  ViewOverlays& operator=(const ViewOverlays&) = delete;
  ~ViewOverlays();

  // The current style's ruler colours, units 0.
  static void ResetStyle(RulerStyle& style);
  // Image pixels per unit for a unit code, from the axis's resolution and
  // image size (percent).
  static double PixelsPerUnit(int units, double dpi, double imageSize);

  ImageWindow* Window() const { return m_window; }

  // Dots per inch, horizontal and vertical; (72, 72) at construction.
  DPoint Resolution() const { return m_resolution; }
  // Stores both values unless they are the stored ones, then repaints the
  // corner and the rulers.
  void SetResolution(DPoint dpi);
  QPoint Origin() const { return m_origin; }
  void SetOrigin(const QPoint& origin) { m_origin = origin; }
  // Stores a new origin, repaints the corner and the rulers and redraws the
  // grids counted from it.
  void MoveOrigin(const QPoint& origin);

  GuideTool* GetGuideTool() const { return m_guideTool; }
  void SetGuideTool(GuideTool* tool);
  int NewGuideVertical() const { return m_newGuideVertical; }
  void SetNewGuideVertical(int vertical) { m_newGuideVertical = vertical; }

  // The guide list for reading and writing; a writer calls InvalidateGuides.
  std::vector<Guide>& Guides() { return m_guides; }
  std::vector<Guide>& GuideList() { return m_guides; }
  const std::vector<Guide>& Guides() const { return m_guides; }
  // Replaces the list (unless it is this list) and redraws the guides.
  void SetGuides(const std::vector<Guide>& guides);
  void InvalidateGuides(bool clearClip);
  void SetGuidesShown(bool shown);
  bool GuidesShown() const { return m_guidesShown; }
  bool GuidesLocked() const { return m_guidesLocked; }
  void GetGuideStyle(LineStyle& style) const;
  // The master view's visible image rectangle the guide segments were last
  // computed for; zeros force a recomputation.
  const Detail::RectT<double>& GuideClipRect() const { return m_guideClipRect; }

  void GetColors(RulerStyle& style) const { style = m_rulerStyle; }
  // Stores the colours and units when any differs, then repaints the
  // corner and the rulers.
  void SetColors(const RulerStyle& style);

  // Whether snapping is on and a target of toolMask exists in the master
  // view.
  bool HasSnapTargets(int toolMask, GPU::FastViewport* master) const;
  // Moves p onto the nearest targets of mask within 5 screen pixels (each
  // axis alone, an oblique guide perpendicularly), sets snapped[0] (x) and
  // snapped[1] (y), shows the indicator and answers the offset.
  DPoint Snap(const DPoint& p, int snapped[2], int mask);
  void HideSnapIndicator();
  // The hints of the last search.
  const SnapHint* LastHints() const { return m_hints; }

  const std::vector<SnapRect>& SnapRects() const { return m_snapRects; }
  // Replaces the layer outlines (unless the list is this list).
  void SetSnapRects(const std::vector<SnapRect>& rects);
  std::vector<DPoint>& SnapPoints() { return m_snapPoints; }
  int SnapMask() const { return m_snapMask; }
  bool SnappingOn() const { return m_snappingOn; }
  // Nothing in the product changes these; tests do.
  void SetSnapMask(int mask) { m_snapMask = mask; }
  void SetGridShown(bool shown) { m_gridShown = shown; }
  void SetPixelGridShown(bool shown) { m_pixelGridShown = shown; }
  void SetGridSpacing(double spacing, int subdivisions, int units)
  {
    m_gridSpacing = spacing;
    m_gridSubdivisions = subdivisions;
    m_gridUnits = units;
  }

  bool RulersShown() const { return m_rulersShown; }
  // Nothing in the product shows the rulers; the window's layout reads it.
  void SetRulersShown(bool shown) { m_rulersShown = shown; }
  bool GridShown() const { return m_gridShown; }
  bool PixelGridShown() const { return m_pixelGridShown; }
  bool GuideRulerDrag() const { return m_guideRulerDrag; }
  // Nothing in the product lets a ruler press start a guide; tests do.
  void SetGuideRulerDrag(bool on) { m_guideRulerDrag = on; }

  // Repaints the rulers and corner, redraws the grids of both views and the
  // guides of view 0, as asked.
  void Update(bool rulers, bool grid, bool pixelGrid, bool guides);
  // Moves the rulers' marker lines to the global mouse position.
  void SetRulerMarker(const QPoint& globalPos);
  void RetranslateRulers();
  // int(13 x the interface scale).
  int RulerThickness() const;
  // Places the corner and the rulers at the top-left of area and moves its
  // left and top edges past them; hides them when rulers are off.
  void LayoutRulers(QRect& area);

  // The drawing of the grid, the pixel grid and the guides of a view.
  void UpdateGrid(int view);
  void UpdatePixelGrid(int view);
  void UpdateGuides(int view);

  // The mouse information panel; made (a tool window of the image window)
  // when missing and create is set.
  MouseInfoPanel* MouseInfo(bool create);

  Ruler* HorizontalRuler() const { return m_horizontalRuler; }
  Ruler* VerticalRuler() const { return m_verticalRuler; }
  CornerWidget* Corner() const { return m_cornerWidget; }
  GPU::Decoration& GridDeco(int view) { return m_gridDeco[view]; }
  GPU::Decoration& PixelGridDeco(int view) { return m_pixelGridDeco[view]; }
  GPU::Decoration& GuideDeco() { return m_guideDeco; }
  GPU::Decoration& SnapIndicator() { return m_snapIndicator; }
  bool SecondViewAttached() const { return m_secondViewAttached; }

  // Times the guides were redrawn.
  int GuideUpdates() const { return m_guideUpdates; }
  // Times the grid and pixel grid of a view were redrawn.
  int GridUpdates(int view) const { return m_gridUpdates[view]; }
  int PixelGridUpdates(int view) const { return m_pixelGridUpdates[view]; }
  // Times the layer outlines were replaced.
  int SnapRectUpdates() const { return m_snapRectUpdates; }

private:
  struct Search;
  void SetUpDecorations(int view);
  void ShowSnapIndicator(const double t[2]);
  void RepaintRulers();
  // The major lines (into the scratch list) and minor lines of one axis of
  // the grid: f view pixels per grid unit, origin the rulers' origin in
  // view pixels from the image's start, start..end the image's view extent
  // and lo..hi the extent of each line.
  void GridAxis(bool vertical, double f, double origin, double start, double end, double lo, double hi);

  QPoint m_origin;
  DPoint m_resolution{72, 72};
  GuideTool* m_guideTool = nullptr;
  int m_newGuideVertical = 0;
  ImageWindow* const m_window;
  Detail::RectT<double> m_guideClipRect{0, 0, 0, 0};
  std::vector<Guide> m_guides;
  std::vector<DPoint> m_snapPoints;
  std::vector<SnapRect> m_snapRects;
  int m_snapMask = 0xFF;
  bool m_guideRulerDrag = false;
  bool m_snappingOn = true;
  bool m_rulersShown = false;
  bool m_gridShown = false;
  bool m_pixelGridShown = false;
  bool m_guidesShown = false;
  bool m_guidesLocked = false;
  bool m_secondViewAttached = false;
  QColor m_gridColor{Qt::gray};
  double m_gridSpacing = 100;
  int m_gridSubdivisions = 4;
  int m_gridUnits = 0;
  int m_gridMajorStipple = 0x17777;
  int m_gridMinorStipple = 0x15555;
  double m_pixelGridMinZoom = 6.0;
  QColor m_pixelGridColor{Qt::white};
  double m_pixelGridOpacity = 0.25;
  int m_pixelGridStipple = 0x1FFFF;
  QColor m_guideColor{0, 255, 255, 255};
  int m_guideStipple = 0x1FFFF;
  RulerStyle m_rulerStyle;
  // Widgets of the window: they go with it.
  Ruler* m_verticalRuler = nullptr;
  Ruler* m_horizontalRuler = nullptr;
  CornerWidget* m_cornerWidget = nullptr;
  MouseInfoPanel* m_mouseInfo = nullptr;
  GPU::Decoration m_gridDeco[2];
  GPU::Decoration m_pixelGridDeco[2];
  GPU::Decoration m_guideDeco;
  GPU::Decoration m_snapIndicator;
  std::vector<DPoint> m_lineScratch;
  std::vector<DPoint> m_minorLines;
  // The right and bottom end of the visible image in view pixels while
  // the grid is drawn.
  DPoint m_gridVisibleEnd;
  SnapHint m_hints[3];
  int m_guideUpdates = 0;
  int m_gridUpdates[2] = {0, 0};
  int m_pixelGridUpdates[2] = {0, 0};
  int m_snapRectUpdates = 0;
};

} // namespace Orbel::DataView
