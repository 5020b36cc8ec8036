#pragma once
// A colour spectrum to pick from: hue from left to right, lightness from
// white at the top to black at the bottom, all at full saturation, inside a
// swatch frame. Hovering reports the colour under the pointer, pressing or
// dragging with the left button selects it, the release finishes the pick.
// Colours are the spectrum's sRGB values; only the picture is converted for
// the screen.

#include "datastorage/ColorExchange.h"
#include "gui/SwatchFrame.h"

#include <QCursor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace Orbel::GUI {

class ColorPalette : public QWidget
{
  Q_OBJECT

public:
  explicit ColorPalette(QWidget* parent = nullptr);

  // The colour at a widget point; none outside the spectrum.
  std::optional<DataStorage::ColorExchange> colorAt(const QPoint& point) const;
  const DataStorage::ColorExchange& currentColor() const { return current; }
  int cellSize() const { return m_cellSize; }
  // The pictures as last painted (null before the first paint).
  const QImage& picture() const { return image; }
  const QImage& disabledPicture() const { return disabledImage; }
  // Frame width plus the gap ring.
  int margin() const { return frame.width + 1; }

signals:
  void colorFinished(Orbel::DataStorage::ColorExchange color);
  void colorSelected(Orbel::DataStorage::ColorExchange color);
  void colorHoverEnter(Orbel::DataStorage::ColorExchange color);
  void colorHoverLeave();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void applyScale();
  void buildPictures();
  bool ownDisabled() const { return testAttribute(Qt::WA_Disabled); }

  QCursor cursor;
  QImage image;
  QImage disabledImage;
  QRect cacheRect;
  SwatchFrame frame;
  int m_cellSize = 11;
  DataStorage::ColorExchange current;
};

} // namespace Orbel::GUI
