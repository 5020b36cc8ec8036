#include "style/StyleIcons.h"

#include "style/StyleLog.h"
#include "style/StyleResources.h"
#include "style/StyleScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

namespace Orbel::Style {

namespace {

QStyle* currentStyle()
{
  return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
}

QString currentFolder()
{
  const QStyle* style = currentStyle();
  return style ? style->property("ResourcePath").toString() : QString();
}

QString currentStyleName()
{
  const QStyle* style = currentStyle();
  return style ? style->objectName() : QString();
}

void warnFailed(bool warn, const char* function, const QString& path)
{
  if (warn)
    qCWarning(styleLog, "Style::%s('%s') is failed\n", function, path.toUtf8().constData());
}

// The image of one SVG variant, loaded into the shared renderer; null when
// the file is missing or does not load.
QPixmap svgVariant(QSvgRenderer& renderer, const QString& path, const QSize& size, double s)
{
  if (!QFile::exists(path) || !renderer.load(path))
    return QPixmap();
  return renderSvg(renderer, size, s);
}

QPixmap orElse(const QPixmap& pixmap, const QPixmap& fallback)
{
  return pixmap.isNull() ? fallback : pixmap;
}

QIcon svgFamily(const QString& prefix, const QSize& size, double s, bool warn)
{
  QIcon icon;
  QSvgRenderer renderer;
  const QString normalPath = prefix + QStringLiteral("-normal.svg");
  if (!renderer.load(normalPath)) {
    warnFailed(warn, "iconByPrefixAbsSvg", normalPath);
    return icon;
  }
  const QPixmap normal = renderSvg(renderer, size, s);
  const QPixmap hovered = orElse(svgVariant(renderer, prefix + QStringLiteral("-normal-hovered.svg"), size, s), normal);
  const QPixmap clicked = orElse(svgVariant(renderer, prefix + QStringLiteral("-normal-clicked.svg"), size, s), hovered);
  const QPixmap disabled =
      orElse(svgVariant(renderer, prefix + QStringLiteral("-normal-disabled.svg"), size, s), fadedPixmap(normal, 0.25));
  icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
  icon.addPixmap(hovered, QIcon::Active, QIcon::Off);
  icon.addPixmap(clicked, QIcon::Selected, QIcon::Off);
  icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);

  const QString checkedPath = prefix + QStringLiteral("-checked.svg");
  const QPixmap checked = svgVariant(renderer, checkedPath, size, s);
  if (checked.isNull()) {
    icon.addPixmap(clicked, QIcon::Active, QIcon::On);
    if (QFile::exists(checkedPath))
      warnFailed(warn, "iconByPrefixAbsSvg", checkedPath);
    return icon;
  }
  const QPixmap checkedHovered =
      orElse(svgVariant(renderer, prefix + QStringLiteral("-checked-hovered.svg"), size, s), checked);
  const QPixmap checkedClicked =
      orElse(svgVariant(renderer, prefix + QStringLiteral("-checked-clicked.svg"), size, s), checkedHovered);
  const QPixmap checkedDisabled = orElse(
      svgVariant(renderer, prefix + QStringLiteral("-checked-disabled.svg"), size, s), fadedPixmap(checked, 0.25));
  icon.addPixmap(checked, QIcon::Normal, QIcon::On);
  icon.addPixmap(checkedHovered, QIcon::Active, QIcon::On);
  icon.addPixmap(checkedClicked, QIcon::Selected, QIcon::On);
  icon.addPixmap(checkedDisabled, QIcon::Disabled, QIcon::On);
  return icon;
}

QIcon normalPngFamily(const QString& prefix, const QSize& size, double s, bool warn)
{
  QIcon icon;
  const auto load = [&](const char* suffix) { return loadRasterIcon(prefix + QLatin1String(suffix), size, s); };
  const QPixmap normal = load("-normal.png");
  if (normal.isNull()) {
    warnFailed(warn, "iconByPrefixAbs", prefix + QStringLiteral("-normal.png"));
    return icon;
  }
  const QPixmap hovered = orElse(load("-normal-hovered.png"), normal);
  const QPixmap clicked = orElse(load("-normal-clicked.png"), hovered);
  const QPixmap disabled = load("-normal-disabled.png");
  icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
  icon.addPixmap(hovered, QIcon::Active, QIcon::Off);
  icon.addPixmap(clicked, QIcon::Selected, QIcon::Off);
  if (!disabled.isNull())
    icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);

  const QPixmap checked = load("-checked.png");
  if (checked.isNull()) {
    icon.addPixmap(clicked, QIcon::Active, QIcon::On);
    return icon;
  }
  const QPixmap checkedHovered = orElse(load("-checked-hovered.png"), checked);
  const QPixmap checkedClicked = orElse(load("-checked-clicked.png"), checkedHovered);
  const QPixmap checkedDisabled = load("-checked-disabled.png");
  icon.addPixmap(checked, QIcon::Normal, QIcon::On);
  icon.addPixmap(checkedHovered, QIcon::Active, QIcon::On);
  icon.addPixmap(checkedClicked, QIcon::Selected, QIcon::On);
  if (!checkedDisabled.isNull())
    icon.addPixmap(checkedDisabled, QIcon::Disabled, QIcon::On);
  return icon;
}

} // namespace

bool isAbsoluteIconName(const QString& name)
{
  if (name.isEmpty())
    return true;
  const QChar first = name.at(0);
  if (first == QLatin1Char('$') || first == QLatin1Char('/') || first == QLatin1Char(':') ||
      first == QLatin1Char('\\'))
    return true;
  return name.size() >= 2 && name.at(1) == QLatin1Char(':');
}

QString resolveIconPath(const QString& name)
{
  return isAbsoluteIconName(name) ? name : currentFolder() + name;
}

QIcon iconByPrefix(const QString& name, const QSize& size)
{
  if (isAbsoluteIconName(name))
    return iconByPrefixAbs(name, size, true);
  auto* engine = new StyleIconEngine(name, size);
  if (engine->resolvedIcon().isNull()) {
    delete engine;
    return QIcon();
  }
  return QIcon(engine);
}

QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn)
{
  ensureStyleResources();
  const double s = scale();
  if (prefix.isEmpty())
    return QIcon();

  const QPixmap normal = loadRasterIcon(prefix + QStringLiteral(".png"), size, s);
  if (!normal.isNull()) {
    QIcon icon;
    const QPixmap hover = orElse(loadRasterIcon(prefix + QStringLiteral("-hover.png"), size, s), normal);
    const QPixmap clicked = orElse(loadRasterIcon(prefix + QStringLiteral("-clicked.png"), size, s), hover);
    const QPixmap disabled = loadRasterIcon(prefix + QStringLiteral("-disabled.png"), size, s);
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    icon.addPixmap(hover, QIcon::Active, QIcon::Off);
    icon.addPixmap(clicked, QIcon::Active, QIcon::On);
    if (!disabled.isNull())
      icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
    return icon;
  }
  if (QFile::exists(prefix + QStringLiteral("-normal.svg")))
    return svgFamily(prefix, size, s, warn);
  return normalPngFamily(prefix, size, s, warn);
}

QIcon loadIconForEngine(const QString& name, const QSize& size)
{
  const QString style = currentStyleName();
  QStringList folders{currentFolder()};
  if (style == QLatin1String("ModernGray"))
    folders << QStringLiteral(":/Styles/DarkStyle/") << QStringLiteral(":/Styles/MidStyle/");
  if (style == QLatin1String("ModernStyle"))
    folders << QStringLiteral(":/Styles/OrbelStyle/");
  if (style == QLatin1String("MidStyle"))
    folders << QStringLiteral(":/Styles/DarkStyle/");
  if (style != QLatin1String("OrbelStyle"))
    folders << QStringLiteral(":/Styles/OrbelStyle/");
  for (const QString& folder : folders) {
    const QIcon icon = iconByPrefixAbs(folder + name, size, false);
    if (!icon.isNull())
      return icon;
  }
  warnFailed(true, "loadIconForEngine", name);
  return QIcon();
}

StyleIconEngine::StyleIconEngine(const QString& name, const QSize& size)
  : m_folder(currentFolder()), m_name(name), m_scale(scale()), m_size(size)
{
  m_icon = loadIconForEngine(m_name, m_size);
}

void StyleIconEngine::update()
{
  const QString folder = currentFolder();
  const double s = scale();
  // A NaN never equals itself, so it always counts as a change.
  if (folder == m_folder && s == m_scale)
    return;
  m_folder = folder;
  m_scale = s;
  m_icon = loadIconForEngine(m_name, m_size);
}

void StyleIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
  update();
  m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize StyleIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
  update();
  return m_icon.actualSize(size, mode, state);
}

QPixmap StyleIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
  update();
  return m_icon.pixmap(size, mode, state);
}

QIconEngine* StyleIconEngine::clone() const
{
  return new StyleIconEngine(*this);
}

QPixmap renderSvg(QSvgRenderer& renderer, const QSize& size, double scale)
{
  const QSize base = (size.width() <= 0 || size.height() <= 0) ? renderer.defaultSize() : size;
  const QSize target(int(base.width() * scale), int(base.height() * scale));
  if (target.isEmpty())
    return QPixmap();
  QImage image(target, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
  }
  return QPixmap::fromImage(image);
}

QPixmap loadRasterIcon(const QString& path, const QSize& size, double scale)
{
  if (scale == 1.0)
    return QPixmap(path);
  const QImage image(path);
  if (image.isNull())
    return QPixmap();
  if (size.width() < 1 || size.height() < 1)
    return QPixmap::fromImage(image.scaledToHeight(int(image.height() * scale), Qt::SmoothTransformation));
  return QPixmap::fromImage(image.scaled(int(size.width() * scale), int(size.height() * scale), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation));
}

QPixmap fadedPixmap(const QPixmap& pixmap, double opacity)
{
  QImage image(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!image.isNull()) {
    QPainter painter(&image);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, pixmap);
  }
  return QPixmap::fromImage(image);
}

bool loadPixmapAtSize(QPixmap& pixmap, const QString& path, const QSize& size)
{
  ensureStyleResources();
  if (path.endsWith(QLatin1String("svg"))) {
    QSvgRenderer renderer;
    if (!QFile::exists(path) || !renderer.load(path))
      return false;
    pixmap = renderSvg(renderer, size, 1.0);
  } else {
    pixmap = QPixmap(path);
  }
  return !pixmap.isNull();
}

bool loadPixmapScaled(QPixmap& pixmap, const QString& path)
{
  ensureStyleResources();
  if (path.endsWith(QLatin1String("svg"))) {
    QSvgRenderer renderer;
    if (!QFile::exists(path) || !renderer.load(path))
      return false;
    pixmap = renderSvg(renderer, QSize(), scale());
  } else {
    pixmap = loadRasterIcon(path, QSize(-1, -1), scale());
  }
  return !pixmap.isNull();
}

QCursor cursor(const QString& fileName, int hotX, int hotY, const QSize& size)
{
  ensureStyleResources();
  const QString path = QStringLiteral(":/cursors/") + fileName;
  QPixmap image;
  if (size.width() < 0 || size.height() < 0)
    loadPixmapScaled(image, path);
  else
    loadPixmapAtSize(image, path, size);
  if (image.isNull())
    return QCursor(Qt::ArrowCursor);
  return QCursor(image, hotX, hotY);
}

void setButtonShape(QWidget* widget, const QString& shape)
{
  if (!widget)
    return;
  widget->setProperty("orbelShape", shape);
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button && !button->icon().isNull())
    button->setIconSize(button->icon().actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off));
}

void setButtonIcon(QAbstractButton* button, const QString& iconName, const QString& shape, const QSize& size)
{
  if (!button)
    return;
  button->setProperty("orbelShape", shape);
  button->setProperty("orbelIcon", iconName);
  button->setProperty("orbelIconSize", size);
  button->setIcon(iconByPrefix(iconName, size));
}

} // namespace Orbel::Style
