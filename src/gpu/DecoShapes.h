#pragma once
// The shapes of a decoration: dots, one line, separate segments, an
// axis-aligned rectangle, an elliptical arc and an image. Each keeps its
// geometry in decoration coordinates, projects it into view pixels through
// the decoration's transform, reports its bounds, tests points and draws
// itself in the drawing kind it took from the decoration's pen. An image
// shows a private pyramid through a texture grid, or in kind 8 the dashed
// outline of its mask.

#include "datastorage/DataPyramid.h"
#include "gpu/GLPrimitives.h"
#include "gpu/SelectionOutline.h"
#include "gpu/TextureGrid.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {
class PixelPlane;
}

namespace Orbel::GPU {

class Decoration;
class FastViewport;

// The pen a shape is made with.
struct DecoPen
{
  int32_t kind = 2;
  float opacity = 1.0f;
  QColor colour{Qt::black};
  int32_t stipple = 0x1ffff;
  double width = 1.0;
};

class cDecoShape
{
public:
  enum ShapeKind : int32_t { Dots = 1, Line = 2, Lines = 3, Area = 5, Pie = 6, Image = 7 };

  cDecoShape(Decoration* decoration, int32_t id, bool visible, const DecoPen& pen);
  virtual ~cDecoShape() = default;
  cDecoShape(const cDecoShape&) = delete;
  cDecoShape& operator=(const cDecoShape&) = delete;

  virtual int32_t Kind() const = 0;
  // In decoration coordinates; all 0 when hidden or empty.
  virtual DRect Bounds() const = 0;
  // Appends the id when the point (decoration coordinates) hits the shape;
  // only visible shapes with a negative id take part.
  virtual void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const = 0;
  virtual void Project() = 0;
  virtual void Draw(FastViewport* viewport, const RectList& rectList) = 0;
  virtual bool InvalidateProfileDependent() { return false; }
  virtual bool HasGPUResources() { return false; }
  virtual void ReleaseGPU(FastViewport*) {}

  Decoration* decoration;
  int32_t id;
  bool visible;
  int32_t kind;
  float opacity;
  QColor colour;
  int32_t stipple;
  double width;

protected:
  bool Hittable() const { return id < 0 && visible; }
  // The colour with its alpha scaled by the opacity.
  QColor Faded() const;
  // Through the decoration's transform.
  OGL::PointF Map(double x, double y, bool rounded) const;
  // The lines of the kinds that draw lines: plain (2, 7), dashed (8) or
  // contrast (9); lineWidth is the width plain and contrast lines get.
  void DrawPolyline(FastViewport* viewport, const OGL::PointF* points, int count, bool strip, float lineWidth) const;
};

class cShapeDots : public cDecoShape
{
public:
  cShapeDots(Decoration* d, int32_t id, bool visible, const DecoPen& pen, const DPoint* points, size_t count);
  int32_t Kind() const override { return Dots; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;

  std::vector<DPoint> points;
  std::vector<OGL::PointF> viewPoints;
};

class cShapeLine : public cDecoShape
{
public:
  cShapeLine(Decoration* d, int32_t id, bool visible, const DecoPen& pen, double x1, double y1, double x2, double y2);
  int32_t Kind() const override { return Line; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  void Set(double x1, double y1, double x2, double y2);

  double x1, y1, x2, y2;
  OGL::PointF viewPoints[2];
};

class cShapeLines : public cDecoShape
{
public:
  cShapeLines(Decoration* d, int32_t id, bool visible, const DecoPen& pen, const DPoint* points, size_t count);
  int32_t Kind() const override { return Lines; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  void Set(const DPoint* points, size_t count);

  std::vector<DPoint> points;
  std::vector<OGL::PointF> viewPoints;
};

class cShapeArea : public cDecoShape
{
public:
  // The pixels x1..x2, y1..y2 inclusive.
  cShapeArea(Decoration* d, int32_t id, bool visible, const DecoPen& pen, bool filled, double x1, double y1, double x2,
             double y2);
  int32_t Kind() const override { return Area; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  void Set(bool filled, double x1, double y1, double x2, double y2);

  bool filled;
  double left, top, right, bottom;
  OGL::PointF viewPoints[5];
};

class cShapePie : public cDecoShape
{
public:
  static constexpr int kMaxPoints = 252;

  cShapePie(Decoration* d, int32_t id, bool visible, const DecoPen& pen, const DPoint& centre, bool filled,
            double radius, double aspect, double startAngle, double endAngle);
  int32_t Kind() const override { return Pie; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override;
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  void Set(const DPoint& centre, bool filled, double radius, double aspect, double startAngle, double endAngle);

  bool filled;
  DPoint centre;
  double radius, aspect, startAngle, endAngle;
  OGL::PointF viewCentre;
  OGL::PointF viewPoints[kMaxPoints];
  int64_t pointCount = 0;

private:
  bool Drawable() const { return visible && radius > 0 && startAngle < endAngle; }
};

class cShapeImage : public cDecoShape
{
public:
  cShapeImage(Decoration* d, int32_t id, bool visible, const DecoPen& pen, const DataStorage::PixelPlane& plane,
              const Detail::RectT<int>& rect, const DPoint& offset);
  int32_t Kind() const override { return Image; }
  DRect Bounds() const override;
  void HitTest(const DPoint& point, bool edgesOnly, std::vector<int32_t>& ids) const override;
  void Project() override {}
  void Draw(FastViewport* viewport, const RectList& rectList) override;
  bool InvalidateProfileDependent() override;
  bool HasGPUResources() override { return grid.HasGPUResources(); }
  void ReleaseGPU(FastViewport*) override { grid.ReleaseGPU(); }

  void Set(const DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect, const DPoint& offset);
  // Brings the grid (or the outline) up to date for the view; true while
  // cells wait for upload.
  bool Prepare(FastViewport* viewport, const Detail::RectT<int>& paintRect);

  DataStorage::DataPyramid pyramid;
  bool pending = true;
  DRect imageRect;
  DPoint offset;
  cTextureGrid grid;
  cMaskOutlineView outline;

private:
  void Load(const DataStorage::PixelPlane& plane, const Detail::RectT<int>& rect);
  // Has something to show: a level, or the outline of kind 8.
  bool Showing() const;
  // Image pixels to view pixels.
  DAffineTransform ImageToView() const;
};

} // namespace Orbel::GPU
