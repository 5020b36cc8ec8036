#pragma once
// A row of buttons with the free width spread evenly around them (as
// expanding spacers between them would), which stacks the buttons one above
// the other, each centred, where the width cannot hold them side by side: a
// longer language then costs the row a line, not its column's width. Its
// minimum width is its widest item's; the stacked height comes through
// heightForWidth.

#include <QLayout>
#include <QList>

namespace Orbel::GUI {

class ButtonRowLayout : public QLayout
{
public:
  explicit ButtonRowLayout(QWidget* parent = nullptr);
  ~ButtonRowLayout() override;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  Qt::Orientations expandingDirections() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;

  // Whether the items fit side by side in a rectangle this wide.
  bool fitsInOneLine(int width) const;

private:
  QList<QLayoutItem*> shown() const;
  // The sum of the shown items' widths and the spacing between them.
  int lineWidth() const;
  // The stacked items' height, with the top margin as the gap between them.
  int stackHeight() const;

  QList<QLayoutItem*> itemList;
};

} // namespace Orbel::GUI
