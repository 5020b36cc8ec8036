#pragma once
// An image view: one draw item for every image source (a data pyramid) it
// shows, the colour schemes the items are drawn with, and the transform
// between image and view coordinates (view = scale x image - offset).
//
// The items are kept in drawing order by the group of their kind, follow
// their sources' signals and the monitor profile. The view paints into an
// attached GPU widget when the widget asks for a frame: repaint requests
// are merged on a timer, and each frame redraws only the dirty rectangles
// the items report, through a depth mask of those rectangles.

#include "cmm/cProfile.h"
#include "datastorage/ChannelSet.h"
#include "gpu/DrawItem.h"
#include "gpu/Texture.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Orbel::DataStorage {
class DataPyramid;
}

namespace Orbel::GPU {

class Decoration;
class GPUWidget;

// A view rectangle of a viewport at (left, top) of its widget in device
// pixels: moved, then scaled by the integer device pixel ratio.
Detail::RectT<int> ViewToDeviceRect(const Detail::RectT<int>& view, int left, int top, int ratio);
// A device rectangle as a GL box (x, y, width, height): GL's origin is the
// bottom-left corner of a widget deviceHeight pixels high.
QRect DeviceRectToGLBox(const Detail::RectT<int>& device, int deviceHeight);

// The two colours and the cell size of a checker (the transparency grid).
struct EffectScheme
{
  QColor color1;
  QColor color2;
  int size = 0;

  bool operator==(const EffectScheme& o) const { return color1 == o.color1 && color2 == o.color2 && size == o.size; }
  bool operator!=(const EffectScheme& o) const { return !(*this == o); }
};

// An item that only records its state as the viewport sets it, how it was
// placed, and the invalidations its source asked for; takes no part in a
// frame. Views that watch their own bookkeeping create it in CreateItem.
class SourceItem : public DrawItemWO
{
public:
  SourceItem(DataStorage::DataPyramid* source, const DPoint* offset, int32_t kind, float opacity);

  bool Prepare(FastViewport*, RectList&, const Detail::RectT<int>&, bool, int32_t&) override { return false; }
  bool Intersects(const RectList&) override { return false; }
  void Draw(FastViewport*, const RectList&) override {}
  bool HasGPUResources() override { return false; }
  void CleanupGPU(FastViewport*) override {}

  DataStorage::DataPyramid* Source() override { return source; }
  DPoint Offset() override { return offset; }
  void SetOffset(const DPoint& o) override { offset = o; }
  int32_t Kind() override { return kind; }
  void SetKind(int32_t k) override { kind = k; }
  float Opacity() override { return opacity; }
  void SetOpacity(float o) override { opacity = o; }
  bool IsVisible() override { return visible; }
  void SetVisible(bool v) override { visible = v; }
  DataStorage::ChannelSet Channels() override { return channels; }
  void SetChannels(DataStorage::ChannelSet c) override { channels = c; }
  // The selection outline's colours are fixed; images go through the profile.
  bool IsProfileIndependent() override { return kind == 8; }
  void InvalidateAll(int32_t t) override;
  void InvalidateUpdated(int32_t t) override;

  DataStorage::DataPyramid* source = nullptr;
  // Image offset of the item; kind 0 takes none.
  DPoint offset;
  int kind = 0;
  int placement = 0;
  DataStorage::DataPyramid* reference = nullptr;
  float opacity = 1.0f;
  bool visible = true;
  DataStorage::ChannelSet channels;
  // Counts of InvalidateAll and InvalidateUpdated, and the last transaction.
  int allInvalidations = 0;
  int updateInvalidations = 0;
  int32_t transaction = 0;
};

class FastViewport : public QObject
{
  Q_OBJECT

public:
  using DataPyramid = DataStorage::DataPyramid;
  using DrawItem = DrawItemWO;
  using ProfilePtr = CMM::cProfile::ptr_t;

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
  // Moving to another group goes to the end of that group; to or from the
  // selection (kind 8) the item is replaced, keeping offset, opacity and
  // visibility.
  void SetSourceKind(DataPyramid* source, int kind, bool repaint);
  // Only for items of kinds 1, 2 and 7.
  void SetSourceOpacity(DataPyramid* source, bool repaint, float opacity);
  // Only for a source with at least one level; the item rebuilds everything.
  void SetSourceChannels(DataPyramid* source, DataStorage::ChannelSet channels, bool repaint);
  const std::vector<std::unique_ptr<DrawItemWO>>& Items() const { return m_items; }
  // The item of the source, or null.
  DrawItem* Item(const DataPyramid* source) const;

  // Decorations, drawn above every item in the order of their priority.
  // A decoration must be disconnected before it is destroyed. Placement 1
  // puts it above the reference (or at the end of its priority), any other
  // value below it.
  void ConnectDecoration(Decoration* decoration, int placement, Decoration* reference);
  void DisconnectDecoration(Decoration* decoration);
  bool IsConnected(Decoration* decoration) const;
  const std::vector<Decoration*>& Decorations() const { return m_decorations; }

  // Schemes: each setter does nothing for the stored value, else stores it
  // (a pattern is rebuilt by the next frame), requests a full repaint when
  // shown and emits EffectSchemeChanged with its number: 0 background,
  // 1 transparency grid, 2 mask checker, 3 effect colour, 4 outline stripes.
  void SetBackgroundColor(const QColor& color);
  void SetTransparencyGrid(const EffectScheme& grid);
  void SetEffectScheme2(const EffectScheme& scheme);
  void SetEffectColor(const QColor& color);
  void SetEffectScheme4(const EffectScheme& scheme);
  QColor BackgroundColor() const { return m_backgroundColor; }
  EffectScheme GetTransparencyGrid() const { return m_transparencyGrid; }
  EffectScheme GetEffectScheme2() const { return m_maskScheme; }
  EffectScheme GetEffectScheme4() const { return m_outlineScheme; }
  // Whether a pattern texture matches its scheme: 1 grid, 2 mask, 4 outline.
  bool PatternReady(int effect) const;
  // The tint of mask items.
  QColor effectColor{255, 0, 0, 128};

  // The profile of the widget's screen; items convert their pixels with it.
  const ProfilePtr& MonitorProfile() const { return m_monitorProfile; }
  // Whether the next frame repaints the whole viewport.
  bool FullRepaintPending() const { return m_fullRepaint; }
  // Whether the widget exists and is visible and the viewport is shown.
  bool IsShown() const;

  // Paints into the widget from now on (none: stops painting). The GPU
  // objects made for the previous widget are released with its context
  // current; the monitor profile becomes that of the new widget's screen.
  void AttachWidget(GPUWidget* widget);
  GPUWidget* Widget() const;
  bool IsVisible() const { return m_visible; }

  // Repaint scheduling: requests and pending items since the last paint
  // test, the delay of the running timer, the 32-ms frames counted so far.
  int32_t PendingCount() const { return m_pendingCount; }
  int TimerDelay() const { return m_timerDelay; }
  // The running repaint timer's id, 0 when none runs.
  int TimerId() const { return m_timerId; }
  uint64_t FrameCount() const { return m_frameCount; }
  // The frame clock reads this millisecond counter instead of a steady
  // clock while set (tests); null restores the steady clock.
  static void SetClockForTests(int64_t (*now)());

  // What the last paint test decided; the dirty region until it is painted.
  const Detail::RectT<int>& ViewArea() const { return m_viewArea; }
  const Detail::RectT<int>& ImageArea() const { return m_imageArea; }
  bool ClearsBackground() const { return m_clearBackground; }
  bool ClearsFully() const { return m_fullClear; }
  bool DrawsItems() const { return m_drawItems; }
  bool ImageIsSmaller() const { return m_imageSmaller; }
  const RectList& Dirty() const { return m_dirty; }

  // The pattern textures of the schemes, built by the paint test.
  OGL::Texture& TransparencyGridTexture() { return m_transparencyGridTexture; }
  OGL::Texture& MaskTexture() { return m_maskTexture; }
  OGL::Texture& OutlineTexture() { return m_outlineTexture; }
  // The process-wide generation counter of the view: each call adds 1, never
  // giving 0.
  static int32_t NextGeneration();

  // Coordinates. Image: pixels of level 0 of the base image; view: logical
  // pixels from the viewport's top-left corner; widget: pixels of the widget
  // the viewport lies in. view = scale x (image + item offset) - offset, the
  // offset in whole view pixels. The item offset is that of the source's
  // item; a base image (kind 0), an unknown source or none takes none.
  // The global point in viewport coordinates.
  QPoint MapFromGlobal(const QPoint& global) const;
  // (0, 0) and the viewport's size.
  QRect ViewportRect() const;
  ISize ViewportSize() const { return ISize{m_viewportRect.width(), m_viewportRect.height()}; }
  // Level 0 of the first visible base image that has a level; 0 x 0 without.
  ISize BaseImageSize() const;
  // The base image's size in view pixels.
  DPoint BaseImageExtent() const;
  double Zoom() const { return m_scale.x; }
  DPoint Scale() const { return m_scale; }
  // The image point at the centre of the viewport as last applied.
  DPoint Pivot() const { return m_pivot; }
  DPoint ImageToView(const DPoint& image, const DataPyramid* source) const;
  DPoint ViewToImage(const DPoint& view, const DataPyramid* source) const;
  // Each coordinate truncated toward zero.
  QPoint ViewPixelToImage(const QPoint& view, const DataPyramid* source) const;
  // A view vector in image pixels.
  DPoint ViewToImageDistance(double dx, double dy) const;
  std::pair<DPoint, DPoint> ImageLineToView(const DPoint& a, const DPoint& b, const DataPyramid* source) const;
  // Never degenerate: an axis without extent is widened by 1e-5.
  DRect ImageRectToView(const DRect& image, const DataPyramid* source) const;
  // ImageRectToView with the corners rounded half away from zero.
  Detail::RectT<int> ImageRectToViewRect(const Detail::RectT<int>& image, const DataPyramid* source) const;
  DRect ViewRectToImage(const DRect& view, const DataPyramid* source) const;
  // The image area the viewport shows; with clip, cut to level 0 of the
  // source (of the base image without a source) when not empty.
  DRect VisibleImageRect(const DataPyramid* source, bool clip) const;
  DAffineTransform ImageToViewTransform(const DataPyramid* source) const;
  // The union of the traced outlines of the visible selection items, each
  // moved by its item offset, cut to the base image; all 0 when none.
  DRect SelectionBounds() const;

  // Navigation. The image stays inside the view where it can: an image
  // smaller than the view is centred, a larger one never leaves a blank band.
  // Signals and repaints only while the view is ready (a base image applied).
  void SetImagePivot(const DPoint* imagePivot, bool testPivotChange);
  // With testZoomRange the scale is clamped to the zoom steps' range and
  // rounded to three decimals per axis; without it the horizontal value,
  // truncated to six decimals, serves both axes.
  void SetImagePivotScale(const DPoint* imagePivot, const double imageScale[2], bool testZoomRange);
  // The largest scale at which the image rectangle fits, centred on it.
  void FitRect2Viewport(const Detail::RectT<int>* imageRect, bool testZoomRange);
  void FitToBaseImage(bool testZoomRange);
  // Zoom 1 on the base image's centre.
  void ResetView();
  // A view for the next base image; the pivot refers to no known image.
  void SetPendingPivot(const DPoint* pivot);
  void SetPendingView(const DPoint* pivot, const double scale[2]);
  void ApplyPendingView();
  bool IsViewChanged() const;
  // The view requested last (applied or pending).
  DPoint PendingPivot() const { return m_requestedPivot; }
  DPoint PendingScale() const { return m_requestedScale; }
  // -1: to be applied when shown again; 0: not ready or being applied; 1: ready.
  int ViewState() const { return m_viewState; }

  // A text label over the image (top centre), rendered with a soft dark
  // halo so it reads on any picture. A null text hides it.
  void SetLabel(const QString& text);
  const QString& LabelText() const { return m_labelText; }
  // The decoration showing the label image (image shape 1).
  Decoration& LabelDecoration() { return *m_labelDecoration; }
  QFont labelFont;
  QColor labelColor;
  Qt::Alignment labelAlignment = Qt::AlignHCenter | Qt::AlignTop;
  // Horizontal and vertical distance from the viewport's edges.
  QPoint labelMargins{10, 2};

  // The viewport's area inside the widget; ViewportSized when the view is
  // ready.
  void SetViewportRect(const Detail::RectT<int>* rect);
  // Where the widget lies on the screen, until a widget is attached.
  void SetWidgetGlobalPos(const QPoint& pos) { m_widgetGlobalPos = pos; }

signals:
  void SetBaseImage();
  void ImageZoomed(double imageZoom);
  void ViewportMoved(DPoint imagePivot);
  void ViewportSized(ISize viewportSize);
  void EffectSchemeChanged(int effect);

public slots:
  // A decoration's repaint request; full repaints the whole viewport.
  void DecorationUpdated(bool fullRepaint);
  // Asks for a frame within about deferMS; nothing unless a shown widget is
  // attached and the viewport is visible. Requests are merged: the most
  // urgent one decides, and a later, less urgent one never postpones an
  // earlier one.
  void Repaint(int deferMS);
  void Repaint() { Repaint(0); }
  // The viewport's own visibility, apart from the widget's.
  void setVisible(bool set);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

protected:
  void timerEvent(QTimerEvent* event) override;
  // The item for a kind: the selection outline's or an image's.
  virtual std::unique_ptr<DrawItemWO> CreateItem(int kind, DataPyramid* source, const DPoint* offset,
                                                 float opacity);

private slots:
  void OnVisibleChanged(bool shown);
  void OnScreenChanged();
  void OnCleanupGPU(bool onlyVRAM_Objects);
  void OnTestPaintGPU(bool forceRepaint, int* paints, int* present);
  void OnPaintGPU();
  void SourceDestroyed(QObject* object);
  void DecorationDestroyed(QObject* object);
  void SourceRecreated(int transaction);
  void SourceUpdated(int transaction);
  void SourceFullRepaint(int transaction);
  void MonitorProfileChanged(Orbel::CMM::cProfile::ptr_t rNewProfile, Orbel::CMM::cProfile::ptr_t rOldProfile);

private:
  // Renders the label image into the label decoration and shows it, or
  // hides the decoration without a text.
  void UpdateLabelImage();
  // Puts the shown label at its alignment inside the viewport.
  void PlaceLabel();
  void RequestFullRepaint();
  // Invalidates the items that depend on the monitor profile after it
  // changed; a full repaint when a visible one was among them.
  void ProfileReplaced();
  // After a paint, or a paint test that found nothing dirty: stops the
  // timer when nothing is pending, else keeps a frame every 32 ms.
  void ScheduleNextFrame();
  void StopTimer();
  void RestartFrameClock();
  int64_t FrameClockElapsed() const;
  // Releases the item's textures when the widget's context can be made current.
  void CleanupItemGPU(DrawItemWO* item);
  // The sender's item, or -1 with the warning of the calling slot.
  int SenderIndex(const char* notPyramid, bool dataStorageLog);
  void SchemeChanged(int effect);
  int IndexOf(const DataPyramid* source) const;
  // Where an item of the group goes: the end of the group (above) or its start.
  int GroupPosition(int group, bool above) const;
  bool HasVisibleBaseImage() const;
  // The item offset a mapping applies for the source.
  DPoint ItemOffset(const DataPyramid* source) const;
  // Applies the requested view to a new, moved, resized or shown base image.
  void OnBaseImageChanged();
  // Level 0 of the source, or of the base image without one.
  ISize LevelSize(const DataPyramid* source) const;

  QPointer<GPUWidget> m_widget;
  bool m_visible = false;
  bool m_fullRepaint = true;
  int32_t m_pendingCount = 0;
  int m_timerDelay = 32;
  int m_timerId = 0;
  // Start of the frame clock in milliseconds of the clock source.
  int64_t m_frameStart = 0;
  uint64_t m_frameCount = 0;
  bool m_animationTick = false;
  QColor m_backgroundColor{136, 136, 136};
  EffectScheme m_outlineScheme{QColor(255, 255, 255), QColor(0, 0, 0), 4};
  bool m_outlineTextureReady = false;
  OGL::Texture m_outlineTexture;
  EffectScheme m_maskScheme{QColor(240, 240, 200), QColor(15, 15, 15), 4};
  bool m_maskTextureReady = false;
  OGL::Texture m_maskTexture;
  EffectScheme m_transparencyGrid{QColor(214, 214, 214), QColor(255, 255, 255), 8};
  bool m_transparencyGridReady = false;
  OGL::Texture m_transparencyGridTexture;
  ProfilePtr m_monitorProfile;
  std::vector<std::unique_ptr<DrawItemWO>> m_items;
  std::vector<Decoration*> m_decorations;
  QString m_labelText;
  std::unique_ptr<Decoration> m_labelDecoration;
  QPoint m_widgetGlobalPos;
  Detail::RectT<int> m_viewportRect;
  int m_viewState = 0;
  DPoint m_pivot{0, 0};
  DPoint m_lastEmittedPivot{-1, -1};
  DPoint m_requestedPivot{0, 0};
  DPoint m_requestedScale{1, 1};
  // Size of the image the requested pivot refers to; -666 x -666: none.
  ISize m_baseImageSize{-666, -666};
  DPoint m_scale{1, 1};
  DPoint m_offset{0, 0};
  Detail::RectT<int> m_viewArea;
  Detail::RectT<int> m_imageArea;
  RectList m_dirty;
  bool m_clearBackground = false;
  bool m_fullClear = false;
  bool m_drawItems = false;
  bool m_imageSmaller = false;
  std::vector<PaintEntry> m_itemPass;
  std::vector<PaintEntry> m_decorationPass;
};

} // namespace Orbel::GPU
