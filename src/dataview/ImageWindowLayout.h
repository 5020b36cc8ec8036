#pragma once
// The layout of the image window: it owns (through the window) the scroll
// bars and the two tab buttons, places them and the view widget, gives each
// image viewport its area, holds the progress window and paints the
// window's background.
//
// This form places the widgets in the classic frame without rulers; the
// styled tab buttons, the scroll-bar joint, the modern style's insets and
// the divider drag come with the layout proper.

#include <QLayout>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QPaintEvent;
class QScrollBar;

namespace Orbel::GPU {
class GPUWidget;
}

namespace Orbel::DataView {

class MultiViewport;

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

  QAbstractButton* TabButton(int index) const { return m_tabButtons[index]; }
  QScrollBar* VertScroll() const { return m_vertScroll; }
  QScrollBar* HorzScroll() const { return m_horzScroll; }
  // The widget the viewports draw into; the layout places it.
  void SetViewWidget(GPU::GPUWidget* widget) { m_viewWidget = widget; }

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

private:
  QWidget* m_window;
  MultiViewport* m_multiViewport;
  QAbstractButton* m_tabButtons[2];
  QScrollBar* m_vertScroll;
  QScrollBar* m_horzScroll;
  GPU::GPUWidget* m_viewWidget = nullptr;
  QPointer<QWidget> m_progressWidget;
  QString m_tabTexts[2];
  int m_activeTab = 0;
  bool m_dividerDragging = false;
  QPoint m_dragStart;
  double m_dragStartFraction = 0.5;
};

} // namespace Orbel::DataView
