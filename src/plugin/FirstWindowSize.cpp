#include "plugin/FirstWindowSize.h"

#include <algorithm>

namespace Orbel::Plugin {

namespace {

// The least share of the window's width the view keeps where the screen is
// too narrow for the columns at their hints: 40 % of it, 60 % beside.
constexpr int kBesideNumerator = 3;
constexpr int kBesideDenominator = 5;

// Takes up to excess from the columns, evenly, none below its minimum.
void narrow(std::vector<int>& widths, const std::vector<ColumnNeed>& columns, int excess)
{
  while (excess > 0) {
    int open = 0;
    for (std::size_t i = 0; i < widths.size(); ++i)
      open += widths[i] > columns[i].minimum ? 1 : 0;
    if (open == 0)
      return;
    const int share = std::max(excess / open, 1);
    for (std::size_t i = 0; i < widths.size() && excess > 0; ++i) {
      const int take = std::min({share, widths[i] - columns[i].minimum, excess});
      if (take <= 0)
        continue;
      widths[i] -= take;
      excess -= take;
    }
  }
}

} // namespace

FirstWindow firstWindowFor(const WindowNeeds& needs, const QMargins& frame, const QRect& available,
                           const QPoint& framePosition)
{
  FirstWindow out;
  const int frameWidth = frame.left() + frame.right();
  const int frameHeight = frame.top() + frame.bottom();
  const int maxWidth = available.width() - frameWidth;
  const int maxHeight = available.height() - frameHeight;

  int beside = needs.fixed;
  for (const ColumnNeed& column : needs.columns) {
    beside += column.preferred;
    out.columns.push_back(column.preferred);
  }
  const int width = std::max(std::min(2 * beside, maxWidth), needs.current.width());
  const int height = std::max(std::min(needs.current.height() + needs.extraHeight, maxHeight), needs.current.height());
  out.size = QSize(width, height);
  const int allowed = width * kBesideNumerator / kBesideDenominator;
  if (beside > allowed)
    narrow(out.columns, needs.columns, beside - allowed);

  const QSize outer(width + frameWidth, height + frameHeight);
  out.frameTopLeft.setX(std::max(available.left(), std::min(framePosition.x(), available.right() - outer.width() + 1)));
  out.frameTopLeft.setY(std::max(available.top(), std::min(framePosition.y(), available.bottom() - outer.height() + 1)));
  return out;
}

} // namespace Orbel::Plugin
