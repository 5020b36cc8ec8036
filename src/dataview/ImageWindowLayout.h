#pragma once
// The layout of the image window: it owns (through the window) the scroll
// bars, the two tab buttons and the joint between the scroll bars, places
// them, the overlays' rulers and the view widget, gives each image viewport
// its area, holds the progress window, paints the window's background and
// keeps the split divider's colours in step with the style.

#include <QLayout>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <QWidget>

class OrbelStyledPushBTab;
class QAbstractButton;
class QHBoxLayout;
class QPaintEvent;
class QScrollBar;

namespace Orbel::GPU {
class GPUWidget;
}

namespace Orbel::DataView {

class MultiViewport;
class ViewOverlays;

// The corner piece between the two scroll bars.
class ScrollBarsJoint : public QWidget
{
  Q_OBJECT

public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class ImageWindowLayout : public QLayout
{
  Q_OBJECT

public:
  ImageWindowLayout(QWidget* window, MultiViewport* multiViewport);
  ~ImageWindowLayout() override;

  void addItem(QLayoutItem*) override {}
  int count() const override { return 0; }
  QLayoutItem* itemAt(int) const override { return nullptr; }
  QLayoutItem* takeAt(int) override { return nullptr; }
  bool isEmpty() const override { return false; }
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

  int heightForWidth(int) const override { return -1; }
  int minimumHeightForWidth(int) const override { return -1; }
  bool hasHeightForWidth() const override { return false; }

  OrbelStyledPushBTab* TabButton(int index) const { return m_tabButtons[index]; }
  QScrollBar* VertScroll() const { return m_vertScroll; }
  QScrollBar* HorzScroll() const { return m_horzScroll; }
  ScrollBarsJoint* Joint() const { return m_joint; }
  QHBoxLayout* InfoBarLayout() const { return m_infoBarLayout; }
  // The widget the viewports draw into; the layout places it.
  void SetViewWidget(GPU::GPUWidget* widget) { m_viewWidget = widget; }
  void SetOverlays(ViewOverlays* overlays) { m_overlays = overlays; }
  // 0 and 1: parts side by side, 2 and 3: stacked; in 0 and 2 viewport 1
  // takes the first part. The product keeps 0.
  void SetSplitOrientation(int orientation) { m_splitOrientation = orientation; }
  int SplitOrientation() const { return m_splitOrientation; }
  // The product shows none of these; they keep their initial values.
  void SetBottomWidget(QWidget* widget) { m_bottomWidget = widget; }
  void SetTabGap(bool gap) { m_tabGap = gap; }
  void SetSplitLabels(bool labels) { m_splitLabels = labels; }

  void Retranslate();
  // Takes the widget as the progress window (null: none); false when it
  // sits in another widget's layout (refused with a critical message).
  bool SetProgressWidget(QWidget* widget);
  QWidget* ProgressWidget() const { return m_progressWidget; }
  // Places the progress window as a strip over the top of the view widget.
  void RepositionProgress();
  void PaintBackground(QPaintEvent* event);

  int ActiveTab() const { return m_activeTab; }
  void MarkTab(int index);
  void SetActiveTab(int index);
  // Dragging the split divider; positions in view-widget coordinates.
  void BeginDividerDrag(const QPoint& pos);
  void DragDivider(const QPoint& pos);
  void EndDividerDrag(const QPoint& pos);
  bool IsDividerDragging() const { return m_dividerDragging; }
  // Clamped to [0.1, 0.9]; the view is laid out again in split mode.
  void SetSplitFraction(double fraction);
  bool IsSplit() const;

public slots:
  // The divider viewport's background and line colours from the style.
  void UpdateSplitterColor();

private:
  QSize Size(bool minimum) const;
  void PlaceSplitParts(int w, int h);

  QWidget* m_window;
  MultiViewport* m_multiViewport;
  OrbelStyledPushBTab* m_tabButtons[2];
  QScrollBar* m_vertScroll;
  QScrollBar* m_horzScroll;
  QHBoxLayout* m_infoBarLayout;
  ScrollBarsJoint* m_joint;
  QWidget* m_bottomWidget = nullptr;
  ViewOverlays* m_overlays = nullptr;
  int m_splitOrientation = 0;
  bool m_tabGap = false;
  bool m_splitLabels = false;
  GPU::GPUWidget* m_viewWidget = nullptr;
  QPointer<QWidget> m_progressWidget;
  QString m_tabTexts[2];
  int m_activeTab = 0;
  bool m_dividerDragging = false;
  QPoint m_dragStart;
  double m_dragStartFraction = 0.5;
};

} // namespace Orbel::DataView
