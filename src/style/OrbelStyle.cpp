#include "style/OrbelStyle.h"

#include "style/PaletteReader.h"
#include "style/StyleIcons.h"
#include "style/StyleLog.h"
#include "style/StyleResources.h"
#include "style/StyleScale.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSplitterHandle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimerEvent>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QXmlStreamReader>

#include <exception>

namespace Orbel::Style {

namespace {

const char* const kResourcePath = "ResourcePath";

QString styleFolder(const char* name)
{
  return QStringLiteral(":/Styles/") + QLatin1String(name) + QLatin1Char('/');
}

QString currentOrbelStyleName()
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return QString();
  const QStyle* style = QApplication::style();
  return style ? style->objectName() : QString();
}

bool loadAndCache(const QString& key, const QString& path, QPixmap& pixmap)
{
  QPixmap loaded;
  if (!loadPixmapScaled(loaded, path))
    return false;
  QPixmapCache::insert(key, loaded);
  pixmap = loaded;
  return true;
}

// Reads one palette file of the folder into the value, which stays as it was
// when the file is missing or not a palette.
template <typename Palette, typename Reader>
void readPaletteFile(const QString& path, Palette& palette, Reader reader, const char* what)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    qCDebug(styleLog).noquote() << "Can not find" << what << "palette file:" << path;
    return;
  }
  QXmlStreamReader xml(&file);
  try {
    palette = reader(xml, palette);
  } catch (const std::exception&) {
    qCDebug(styleLog).noquote() << "Can not parse" << what << "palette file:" << path;
  }
}

bool isHoverClass(const QWidget* widget, bool withToolButton)
{
  if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
      qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
      qobject_cast<const QSplitterHandle*>(widget) || qobject_cast<const QTabBar*>(widget) ||
      qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QSlider*>(widget) ||
      qobject_cast<const QSizeGrip*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
      qobject_cast<const QRadioButton*>(widget))
    return true;
  if (withToolButton && qobject_cast<const QToolButton*>(widget))
    return true;
  return widget->inherits("QWorkspaceTitleBar") || widget->inherits("QDockSeparator") ||
         widget->inherits("QDockWidgetSeparator") || widget->inherits("Q3DockWindowResizeHandle");
}

bool isToolBarOrChild(const QWidget* widget)
{
  return qobject_cast<const QToolBar*>(widget) || qobject_cast<const QToolBar*>(widget->parentWidget());
}

struct StandardIconName
{
  QStyle::StandardPixmap pixmap;
  const char* name;
};

const StandardIconName kStandardIcons[] = {
    {QStyle::SP_MessageBoxInformation, "std/MessageBoxInformation"},
    {QStyle::SP_MessageBoxWarning, "std/MessageBoxWarning"},
    {QStyle::SP_MessageBoxCritical, "std/MessageBoxCritical"},
    {QStyle::SP_MessageBoxQuestion, "std/MessageBoxQuestion"},
    {QStyle::SP_FileDialogToParent, "std/to_parent"},
    {QStyle::SP_FileDialogNewFolder, "std/new_folder"},
    {QStyle::SP_FileDialogDetailedView, "std/view_detail"},
    {QStyle::SP_FileDialogContentsView, "std/view_thumb"},
    {QStyle::SP_FileDialogListView, "std/view_list"},
    {QStyle::SP_ArrowBack, "std/arrow_back"},
    {QStyle::SP_ArrowForward, "std/arrow_forward"},
};

} // namespace

OrbelStyle* installedOrbelStyle()
{
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return nullptr;
  return qobject_cast<OrbelStyle*>(QApplication::style());
}

OrbelStyle::OrbelStyle()
{
  setObjectName(QStringLiteral("OrbelStyle"));
  setProperty(kResourcePath, styleFolder("OrbelStyle"));
  ensureStyleResources();
}

OrbelStyle::~OrbelStyle() = default;

DarkStyle::DarkStyle()
{
  setObjectName(QStringLiteral("DarkStyle"));
  setProperty(kResourcePath, styleFolder("DarkStyle"));
}

MidStyle::MidStyle()
{
  setObjectName(QStringLiteral("MidStyle"));
  setProperty(kResourcePath, styleFolder("MidStyle"));
}

QString OrbelStyle::resourcePath() const
{
  return property(kResourcePath).toString();
}

bool OrbelStyle::findPixmap(const char* name, QPixmap& pixmap) const
{
  const QString fileName = QString::fromUtf8(name ? name : "");
  const QString key = resourcePath() + fileName;
  if (QPixmapCache::find(key, &pixmap))
    return true;
  if (loadAndCache(key, key, pixmap))
    return true;
  // Fallback images are cached under the asking style's key, so the next
  // look-up does not walk the folders again.
  const QString current = currentOrbelStyleName();
  if ((current == QLatin1String("ModernGray") || current == QLatin1String("MidStyle")) &&
      loadAndCache(key, styleFolder("DarkStyle") + fileName, pixmap))
    return true;
  return loadAndCache(key, styleFolder("OrbelStyle") + fileName, pixmap);
}

QPalette OrbelStyle::standardPalette() const
{
  if (!m_standardPalette) {
    m_standardPalette = std::make_unique<QPalette>();
    readPaletteFile(resourcePath() + QStringLiteral("Standard.palette"), *m_standardPalette, readStandardPalette,
                    "standard");
  }
  return *m_standardPalette;
}

const ExtendedPalette& OrbelStyle::extendedPalette() const
{
  if (!m_extendedPalette) {
    m_extendedPalette = std::make_unique<ExtendedPalette>();
    readPaletteFile(resourcePath() + QStringLiteral("Extended.palette"), *m_extendedPalette, readExtendedPalette,
                    "extended");
  }
  return *m_extendedPalette;
}

QColor OrbelStyle::ownExtendedColor(int role, const QColor& fallback) const
{
  return lookupExtendedColor(extendedPalette(), role, fallback);
}

QList<QProgressBar*> OrbelStyle::animatedBars() const
{
  QList<QProgressBar*> bars;
  for (const QPointer<QObject>& bar : m_animatedBars)
    if (auto* progressBar = qobject_cast<QProgressBar*>(bar.data()))
      bars.append(progressBar);
  return bars;
}

void OrbelStyle::polish(QWidget* widget)
{
  if (!widget)
    return;
  polishShapeAndIcon(widget);
  polishCommon(widget);
}

void OrbelStyle::polishShapeAndIcon(QWidget* widget)
{
  if (widget->property("orbelShape").toString() == QLatin1String("TopBar")) {
    widget->setContentsMargins(0, 0, 0, 0);
    if (auto* frame = qobject_cast<QFrame*>(widget))
      frame->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    QPalette palette = widget->palette();
    const QColor background = ownExtendedColor(TopBarBackground, palette.color(QPalette::Window));
    palette.setColor(QPalette::All, QPalette::Window, background);
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
  }

  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    const QString iconName = button->property("orbelIcon").toString();
    if (!iconName.isEmpty()) {
      if (button->icon().isNull())
        button->setIcon(iconByPrefix(iconName, button->property("orbelIconSize").toSize()));
      if (!button->icon().isNull() && !button->property("orbelShape").toString().isEmpty())
        button->setIconSize(button->icon().actualSize(QSize(512, 512)));
    }
  }
}

void OrbelStyle::polishCommon(QWidget* widget)
{
  if (isHoverClass(widget, true))
    widget->setAttribute(Qt::WA_Hover);
  if (qobject_cast<QMenuBar*>(widget) || isToolBarOrChild(widget))
    widget->setBackgroundRole(QPalette::Window);
  if (qobject_cast<QProgressBar*>(widget))
    widget->installEventFilter(this);
  scaleWidget(widget, false);
}

void OrbelStyle::unpolish(QWidget* widget)
{
  if (!widget)
    return;
  if (isHoverClass(widget, false))
    widget->setAttribute(Qt::WA_Hover, false);
  if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBox*>(widget) || isToolBarOrChild(widget))
    widget->setBackgroundRole(QPalette::Button);
  if (qobject_cast<QProgressBar*>(widget)) {
    widget->removeEventFilter(this);
    m_animatedBars.removeAll(QPointer<QObject>(widget));
    // Bars deleted without a hide leave null entries behind.
    m_animatedBars.removeAll(QPointer<QObject>());
    if (m_animatedBars.isEmpty() && m_progressTimerId) {
      killTimer(m_progressTimerId);
      m_progressTimerId = 0;
    }
  }
}

void OrbelStyle::polish(QApplication* application)
{
  applyFontScale(application);
  QCommonStyle::polish(application);
}

bool OrbelStyle::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::Show:
    if (qobject_cast<QProgressBar*>(watched)) {
      m_animatedBars.append(watched);
      if (m_animatedBars.size() == 1) {
        m_animationStart.start();
        m_progressTimerId = startTimer(40);
      }
    }
    break;
  case QEvent::Hide:
  case QEvent::Destroy:
    // Compared as plain objects: a destroyed bar is no progress bar any more.
    if (!m_animatedBars.isEmpty()) {
      m_animatedBars.erase(std::remove_if(m_animatedBars.begin(), m_animatedBars.end(),
                                          [watched](const QPointer<QObject>& bar) {
                                            return bar.isNull() || bar.data() == watched;
                                          }),
                           m_animatedBars.end());
      if (m_animatedBars.isEmpty()) {
        killTimer(m_progressTimerId);
        m_progressTimerId = 0;
      }
    }
    break;
  default:
    break;
  }
  return false;
}

void OrbelStyle::timerEvent(QTimerEvent* event)
{
  if (event->timerId() == m_progressTimerId) {
    m_animateStep = int(m_animationStart.elapsed() / 40);
    for (const QProgressBar* bar : animatedBars())
      if (bar->minimum() == 0 && bar->maximum() == 0)
        const_cast<QProgressBar*>(bar)->update();
  }
  event->ignore();
}

void OrbelStyle::drawItemText(QPainter* painter, const QRect& rect, int alignment, const QPalette& palette,
                              bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
  if (text.isEmpty())
    return;
  const QPen savedPen = painter->pen();
  const bool penChanged = textRole != QPalette::NoRole;
  if (penChanged)
    painter->setPen(QPen(palette.brush(textRole), savedPen.widthF()));
  QRect textRect = rect;
  textRect.setTop(textRect.top() - 1);

  if (!enabled) {
    if (proxy()->styleHint(SH_DitherDisabledText)) {
      QRect bounds;
      painter->drawText(textRect, alignment, text, &bounds);
      painter->fillRect(bounds, QBrush(painter->background().color(), Qt::Dense5Pattern));
      if (penChanged)
        painter->setPen(savedPen);
      return;
    }
    if (proxy()->styleHint(SH_EtchDisabledText)) {
      const QColor inactive = palette.color(QPalette::Inactive, textRole);
      const int grey = (11 * inactive.red() + 16 * inactive.green() + 5 * inactive.blue()) / 32;
      const QColor etch = grey < 141 ? palette.color(QPalette::Light) : QColor(180, 180, 180);
      const QPen textPen = painter->pen();
      painter->setPen(etch);
      const double offset = (m_scale - 1.0) / 2.0 + 1.0;
      painter->drawText(QRectF(textRect).translated(offset, offset), alignment, text);
      painter->setPen(textPen);
    }
  }
  painter->drawText(textRect, alignment, text);
  if (penChanged)
    painter->setPen(savedPen);
}

QIcon OrbelStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
  for (const StandardIconName& entry : kStandardIcons) {
    if (entry.pixmap != standardIcon)
      continue;
    const QString name = QLatin1String(entry.name);
    const QIcon icon = iconByPrefix(name, QSize(-1, -1));
    if (icon.isNull())
      break;
    // Polish gives an icon-less button its icon from this name again.
    if (qobject_cast<const QAbstractButton*>(widget))
      const_cast<QWidget*>(widget)->setProperty("orbelIcon", name);
    return icon;
  }
  return QCommonStyle::standardIcon(standardIcon, option, widget);
}

QPixmap OrbelStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
  // A fake-disabled widget's palette has the active colours in its disabled
  // group: its icons look enabled too.
  if (mode == QIcon::Disabled && option &&
      option->palette.color(QPalette::Active, QPalette::WindowText) ==
          option->palette.color(QPalette::Disabled, QPalette::WindowText))
    mode = QIcon::Active;
  return QCommonStyle::generatedIconPixmap(mode, pixmap, option);
}

int OrbelStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                              Qt::Orientation orientation, const QStyleOption*, const QWidget*) const
{
  using C = QSizePolicy;
  const auto either = [&](QSizePolicy::ControlTypes types) { return (types & control1) || (types & control2); };
  const bool vertical = orientation == Qt::Vertical;
  if (control2 == C::ButtonBox)
    return 11;
  if (either(C::ButtonBox | C::PushButton))
    return vertical ? 9 : 10;
  if (control1 == C::Label &&
      (QSizePolicy::ControlTypes(C::DefaultType | C::CheckBox | C::ComboBox | C::Label | C::LineEdit |
                                 C::RadioButton | C::Slider | C::SpinBox | C::ToolButton) &
       control2))
    return 5;
  if (vertical && ((control1 == C::CheckBox && control2 == C::CheckBox) ||
                   (control1 == C::CheckBox && control2 == C::RadioButton) ||
                   (control1 == C::RadioButton && control2 == C::CheckBox)))
    return 2;
  if (vertical && control1 == C::RadioButton && control2 == C::RadioButton)
    return 1;
  if (!vertical && (control2 == C::CheckBox || control2 == C::RadioButton))
    return 8;
  if (either(C::Frame | C::GroupBox | C::TabWidget))
    return 11;
  if (either(C::ComboBox | C::Line | C::LineEdit | C::Slider | C::SpinBox))
    return 7;
  return 6;
}

void OrbelStyle::drawDualSliderHandle(QPainter* painter, const QPalette& palette, const QRect& rect, bool enabled,
                                      bool hovered, bool pressed) const
{
  const QColor frame = ownExtendedColor(SliderFrame, palette.color(QPalette::Active, QPalette::Mid));
  QColor fill = palette.color(QPalette::Button).lighter(enabled ? 120 : 105);
  if (enabled && hovered)
    fill = fill.lighter(pressed ? 120 : 110);
  const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
  painter->setPen(frame);
  painter->setBrush(fill);
  painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));

  painter->setPen(palette.color(QPalette::Active, QPalette::Midlight));
  const int cx = (x1 + x2 - 1) / 2;
  const int gap = int(2 * m_scale);
  const int inset = int(0.5 * m_scale);
  for (int x : {cx + 1, cx + 1 + gap, cx + 1 - gap})
    painter->drawLine(x, y1 + inset + 1, x, y2 - 1 - inset);
}

} // namespace Orbel::Style
