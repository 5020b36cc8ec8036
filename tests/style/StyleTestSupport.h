#pragma once
// Helpers of the style tests: the worker's application object, a screen of
// a chosen size, captured log messages and pixel probes.

#include <QPixmap>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QStringList>

#include <functional>

class QImage;
class QStyle;

namespace StyleTest {

// The worker's own application object (made once, kept to the end of the
// process), so the scale announcements have a receiver.
void ensureApplication();

// Installs the style with the factor on a screen of the given size.
void install(QStyle* style, double factor, const QSize& screen = QSize(1920, 1080));

// The screen answers this size while the object lives.
class ScreenSize
{
public:
  explicit ScreenSize(const QSize& size);
  ~ScreenSize();
};

// Collects warning messages while it lives.
class WarningCapture
{
public:
  WarningCapture();
  ~WarningCapture();
  QStringList messages() const;
  bool contains(const QString& text) const;
};

// The colour at the centre of the pixmap, without alpha; 0 for a null one.
QRgb centre(const QPixmap& pixmap);

// How many pixels of the area pass the test.
int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test);

} // namespace StyleTest
