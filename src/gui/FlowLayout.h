#pragma once
// A layout that places its items left to right in rows, starting a new row
// when the next item would pass the right edge. The block of rows is aligned
// inside the layout's rectangle (flowAlignment), and when the rectangle is
// lower than the rows need, the rows are pulled closer together (even
// overlapping) so that the last one still ends at the bottom.

#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout
{
public:
  // A negative spacing takes the style's layout spacing (see smartSpacing).
  FlowLayout(int margin, int hSpacing, int vSpacing);
  ~FlowLayout() override;

  // Where the block of rows sits in the layout's rectangle.
  void setFlowAlignment(Qt::Alignment alignment) { flowAlignment = alignment; }

  void addItem(QLayoutItem* item) override;
  Qt::Orientations expandingDirections() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

private:
  // Measures (and, unless measureOnly, places) the rows in rect; returns the
  // size they take, margins included.
  QSize doLayout(const QRect& rect, bool measureOnly) const;
  int horizontalSpacing(QLayoutItem* item) const;
  int verticalSpacing(QLayoutItem* item) const;
  // The spacing given, or the parent's layout spacing, or the style's
  // spacing between push buttons.
  int smartSpacing(int given, QStyle::PixelMetric metric, Qt::Orientation orientation,
                   QLayoutItem* item) const;
  // The parent's spacing alone: -1 without a parent.
  int parentSpacing(QStyle::PixelMetric metric) const;

  QList<QLayoutItem*> itemList;
  int hSpace;
  int vSpace;
  Qt::Alignment flowAlignment = Qt::AlignLeft | Qt::AlignTop;
};
