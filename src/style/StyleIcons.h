#pragma once
// Icons and cursors from the compiled-in style folders. An icon is asked for
// by a name relative to the installed style's folder ("std/arrow_back") and
// follows later style and scale changes by itself. GUI thread only.

#include <QCursor>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>

class QAbstractButton;
class QSvgRenderer;
class QWidget;

namespace Orbel::Style {

// Empty names, and names starting with "$", "/", ":" or "\" or with ":" as
// their second character, are absolute.
bool isAbsoluteIconName(const QString& name);
// The installed style's folder followed by a relative name; an absolute name
// unchanged.
QString resolveIconPath(const QString& name);

// A relative name gives an icon that resolves itself again after each
// style or scale change; null when nothing resolves now.
QIcon iconByPrefix(const QString& name, const QSize& size);
// The icon assembled from the variant files of a path prefix: P.png with
// -hover/-clicked/-disabled, else P-normal.svg, else P-normal.png with their
// -hovered/-clicked/-disabled and -checked variants.
QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn);
// A relative name in the installed style's folder, then in the folders it
// borrows from.
QIcon loadIconForEngine(const QString& name, const QSize& size);

class StyleIconEngine : public QIconEngine
{
public:
  StyleIconEngine(const QString& name, const QSize& size);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;

  // The icon as last resolved (without bringing it up to date).
  const QIcon& resolvedIcon() const { return m_icon; }

private:
  void update();

  QString m_folder;
  QString m_name;
  QIcon m_icon;
  double m_scale;
  QSize m_size;
};

// The loaded SVG at the size (its own when a side is not positive) times
// the scale, on transparency.
QPixmap renderSvg(QSvgRenderer& renderer, const QSize& size, double scale);
// An image file: unscaled at scale 1; else the size times the scale, or its
// own height times the scale when a side of the size is below 1.
QPixmap loadRasterIcon(const QString& path, const QSize& size, double scale);
QPixmap fadedPixmap(const QPixmap& pixmap, double opacity);
// SVG at exactly the size, other images as they are.
bool loadPixmapAtSize(QPixmap& pixmap, const QString& path, const QSize& size);
// SVG and other images at their own size times the interface scale.
bool loadPixmapScaled(QPixmap& pixmap, const QString& path);

// The cursor image ":/cursors/" + name with the hot spot (-1: the centre); a
// negative size follows the interface scale. The arrow when it is missing.
QCursor cursor(const QString& fileName, int hotX, int hotY, const QSize& size);

// "orbelShape"; a button with an icon takes the icon's own size.
void setButtonShape(QWidget* widget, const QString& shape);
// "orbelShape", "orbelIcon" and "orbelIconSize", and the icon; the styles'
// polish gives the button its icon again after every style change.
void setButtonIcon(QAbstractButton* button, const QString& iconName, const QString& shape, const QSize& size);

} // namespace Orbel::Style
