#include "style/StyleScale.h"

#include "style/OrbelStyle.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace Orbel::Style {

namespace {

constexpr int kMaxWidgetSize = 16777215; // QWIDGETSIZE_MAX

const char* const kIgnoreScale = "IgnoreScale";
const char* const kMinSize = "MinSizeScaled";
const char* const kMaxSize = "MaxSizeScaled";
const char* const kMargins = "MarginsScaled";
const char* const kVSpacing = "VSpacingScaled";
const char* const kHSpacing = "HSpacingScaled";
const char* const kMinRow = "MinRowScaled";
const char* const kMinColumn = "MinColumnScaled";
const char* const kSpacing = "SpacingScaled";
const char* const kFontSize = "FontSizeScaled";
const char* const kFakeDisabled = "FakeDisabled";
const char* const kFakePalette = "FakePalette";

QSize g_screenSizeOverride;

int scaledLength(int value, double factor)
{
  return int(double(value) * factor);
}

QSize scaledSize(const QSize& size, double factor, bool limit)
{
  QSize result(scaledLength(size.width(), factor), scaledLength(size.height(), factor));
  if (limit)
    result = result.boundedTo(QSize(kMaxWidgetSize, kMaxWidgetSize));
  return result;
}

double roundToSteps(double s)
{
  if (s > 2)
    return std::trunc(s * 2 + 0.5) / 2;
  return std::trunc(s * 4 + 0.5) / 4;
}

// The step at or below s: a factor rounded up would let the form outgrow
// the room it was measured in.
double stepBelow(double s)
{
  if (s > 2)
    return std::floor(s * 2) / 2;
  return std::floor(s * 4) / 4;
}

bool hasApplication()
{
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The primary screen's work area: what its panels and docks leave to windows.
QSize primaryScreenRoom()
{
  if (g_screenSizeOverride.isValid())
    return g_screenSizeOverride;
  const QScreen* screen = hasApplication() ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->availableGeometry().size() : QSize(0, 0);
}

double resolutionLimit()
{
  // Fixed for the process: widgets ask for the automatic factor while they
  // paint, and it must not change under them.
  static const double limit = [] {
    const QScreen* screen = hasApplication() ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 72.0;
    return std::trunc(dpi) / 72.0;
  }();
  return limit;
}

bool carries(const QObject* object, const char* name)
{
  return object->property(name).toBool();
}

bool hasProperty(const QObject* object, const char* name)
{
  return object->property(name).isValid();
}

void removeProperty(QObject* object, const char* name)
{
  object->setProperty(name, QVariant());
}

void announceScale(double factor, bool styleChanged)
{
  auto* application = qobject_cast<OrbelApplication*>(QCoreApplication::instance());
  if (!application)
    return;
  application->setStyleScale(factor);
  if (styleChanged)
    application->notifyStyleChanged();
}

QList<QPointer<QWidget>> guardedWidgets(const QWidgetList& widgets)
{
  QList<QPointer<QWidget>> guarded;
  for (QWidget* widget : widgets)
    guarded.append(widget);
  return guarded;
}

// "a,b,c" of the current minimum heights (rows) or widths (columns), each
// then set times the factor; the remembered string when present.
void scaleGridLines(QGridLayout* grid, double factor, const char* name, bool rows)
{
  const int count = rows ? grid->rowCount() : grid->columnCount();
  const auto current = [&](int i) { return rows ? grid->rowMinimumHeight(i) : grid->columnMinimumWidth(i); };
  const auto set = [&](int i, int value) {
    if (rows)
      grid->setRowMinimumHeight(i, value);
    else
      grid->setColumnMinimumWidth(i, value);
  };
  const QVariant stored = grid->property(name);
  if (stored.isValid()) {
    const QStringList parts = stored.toString().split(QLatin1Char(','));
    // Lines added or removed since: the remembered values no longer fit.
    if (parts.size() != count)
      return;
    for (int i = 0; i < count; ++i)
      set(i, scaledLength(parts[i].toInt(), factor));
    return;
  }
  if (factor == 1.0)
    return;
  QStringList parts;
  for (int i = 0; i < count; ++i) {
    parts << QString::number(current(i));
    set(i, scaledLength(current(i), factor));
  }
  grid->setProperty(name, parts.join(QLatin1Char(',')));
}

// A spacing remembered whenever the factor is not 1 (always), or only when
// it is not 0 (onlyNonZero).
template <typename Get, typename Set>
void scaleSpacing(QLayout* layout, double factor, const char* name, Get get, Set set, bool onlyNonZero)
{
  const QVariant stored = layout->property(name);
  if (stored.isValid()) {
    set(scaledLength(stored.toInt(), factor));
    return;
  }
  const int value = get();
  if (factor == 1.0 || (onlyNonZero && value == 0))
    return;
  layout->setProperty(name, value);
  set(scaledLength(value, factor));
}

QPalette installedStandardPalette()
{
  return hasApplication() ? QApplication::style()->standardPalette() : QPalette();
}

} // namespace

namespace Testing {
void setScreenSizeOverride(const QSize& size)
{
  g_screenSizeOverride = size;
}
} // namespace Testing

double scale()
{
  const OrbelStyle* style = installedOrbelStyle();
  return style ? style->scale() : 1.0;
}

QMargins windowFrame()
{
  if (hasApplication())
    for (const QWindow* window : QGuiApplication::topLevelWindows())
      if (window->isVisible() && window->type() == Qt::Window && !window->frameMargins().isNull())
        return window->frameMargins();
  return QMargins(4, 32, 4, 4);
}

double screenMaximumFor(const QSize& room, const QMargins& frame)
{
  const double height = room.height() - frame.top() - frame.bottom();
  const double width = room.width() - frame.left() - frame.right();
  const double s = std::min(height / 500.0, width / 900.0);
  return stepBelow(std::clamp(s, 1.0, 3.0));
}

double autoScaleFor(double limit, double maximum)
{
  return roundToSteps(std::min(maximum, std::max(1.0, limit)));
}

double screenMaximum()
{
  return screenMaximumFor(primaryScreenRoom(), windowFrame());
}

double autoScale()
{
  return autoScaleFor(resolutionLimit(), screenMaximum());
}

void setScale(QStyle* style, double factor)
{
  if (!style || !hasApplication())
    return;
  if (factor == 0)
    factor = autoScale();
  factor = std::min(factor, screenMaximum());
  QGuiApplication::setDesktopSettingsAware(false);
  if (auto* orbel = qobject_cast<OrbelStyle*>(style))
    orbel->setScale(factor);
  for (QWidget* widget : QApplication::allWidgets())
    setFakeDisabled(widget, -1, false);
  QApplication::setPalette(style->standardPalette());
  QPixmapCache::clear();
  QApplication::setStyle(style);
  for (QWidget* widget : QApplication::topLevelWidgets())
    scaleWidgetTree(widget, true, factor);
  announceScale(factor, true);
}

void applyScaleFromSettings(QStyle* style)
{
  double factor = autoScale();
  if (auto* application = qobject_cast<OrbelApplication*>(QCoreApplication::instance()))
    factor = application->settingsGroup(QString()).valueAs<double>(QStringLiteral("UIScale"), factor);
  setScale(style, factor);
}

void rescale(double factor)
{
  if (!hasApplication())
    return;
  if (factor == 0)
    factor = autoScale();
  factor = std::min(factor, screenMaximum());
  if (OrbelStyle* style = installedOrbelStyle()) {
    QPixmapCache::clear();
    const auto widgets = guardedWidgets(QApplication::allWidgets());
    const auto isDesktop = [](const QWidget* w) { return w->windowType() == Qt::Desktop; };
    for (QWidget* widget : widgets)
      if (widget && !isDesktop(widget) && widget->testAttribute(Qt::WA_WState_Polished) && widget->style() == style)
        style->unpolish(widget);
    style->unpolish(qApp);
    style->setScale(factor);
    style->polish(qApp);
    for (QWidget* widget : widgets) {
      if (!widget || isDesktop(widget) || !widget->testAttribute(Qt::WA_WState_Polished))
        continue;
      if (widget->style() == style)
        style->polish(widget);
      else
        widget->setStyleSheet(widget->styleSheet()); // its own style applies itself again
    }
    for (QWidget* widget : widgets) {
      if (!widget || isDesktop(widget) || widget->testAttribute(Qt::WA_SetStyle))
        continue;
      QEvent event(QEvent::StyleChange);
      QCoreApplication::sendEvent(widget, &event);
      widget->update();
    }
  }
  for (QWidget* widget : QApplication::topLevelWidgets())
    scaleWidgetTree(widget, true, factor);
  announceScale(factor, false);
}

void fillScaleCombo(QComboBox* combo)
{
  if (!combo)
    return;
  combo->clear();
  combo->setIconSize(QSize(0, 0));
  double stored = 0;
  if (auto* application = qobject_cast<OrbelApplication*>(QCoreApplication::instance()))
    stored = application->settingsGroup(QString()).valueAs<double>(QStringLiteral("UIScale"), 0.0);
  combo->addItem(QCoreApplication::translate("QApplication", "Auto"), 0.0);
  combo->insertSeparator(1);
  const double maximum = screenMaximum();
  const auto addPercent = [combo](double f) {
    // Languages set the percent sign their own way ("100 %").
    combo->addItem(QCoreApplication::translate("StyleScale", "%1%").arg(int(f * 100)), f);
  };
  double f = 1.0;
  for (int i = 0; i < 4 && f <= maximum; ++i, f += 0.25)
    addPercent(f);
  for (int i = 0; i < 3 && f <= maximum; ++i, f += 0.5)
    addPercent(f);
  int selected = 0;
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemData(i).isValid() && combo->itemData(i).toDouble() == stored) {
      selected = i;
      break;
    }
  combo->setCurrentIndex(selected);
}

void scaleWidget(QWidget* widget, bool recursive)
{
  if (const OrbelStyle* style = installedOrbelStyle())
    scaleWidgetTree(widget, recursive, style->scale());
}

void scaleWidgetTree(QWidget* widget, bool recursive, double factor)
{
  if (!widget)
    return;
  if (!carries(widget, kIgnoreScale)) {
    const QLayout::SizeConstraint constraint =
        widget->layout() ? widget->layout()->sizeConstraint() : QLayout::SetDefaultConstraint;
    if (constraint != QLayout::SetMinimumSize && constraint != QLayout::SetMinAndMaxSize) {
      const QVariant stored = widget->property(kMinSize);
      if (stored.isValid()) {
        widget->setMinimumSize(scaledSize(stored.toSize(), factor, false));
      } else if (factor != 1.0 && widget->minimumSize() != QSize(0, 0)) {
        widget->setProperty(kMinSize, widget->minimumSize());
        widget->setMinimumSize(scaledSize(widget->minimumSize(), factor, false));
      }
    }
    if (constraint != QLayout::SetMaximumSize && constraint != QLayout::SetMinAndMaxSize) {
      const QVariant stored = widget->property(kMaxSize);
      if (stored.isValid()) {
        widget->setMaximumSize(scaledSize(stored.toSize(), factor, true));
      } else if (factor != 1.0 && widget->maximumSize() != QSize(kMaxWidgetSize, kMaxWidgetSize)) {
        widget->setProperty(kMaxSize, widget->maximumSize());
        widget->setMaximumSize(scaledSize(widget->maximumSize(), factor, true));
      }
    }
  }
  for (QObject* child : widget->children()) {
    if (child->isWidgetType()) {
      if (recursive)
        scaleWidgetTree(static_cast<QWidget*>(child), true, factor);
    } else if (auto* layout = qobject_cast<QLayout*>(child)) {
      scaleLayout(layout, factor);
    }
  }
}

void scaleLayout(QLayout* layout, double factor)
{
  if (!layout)
    return;
  if (!carries(layout, kIgnoreScale)) {
    const QVariant margins = layout->property(kMargins);
    if (margins.isValid()) {
      const QRect m = margins.toRect();
      layout->setContentsMargins(scaledLength(m.x(), factor), scaledLength(m.y(), factor),
                                 scaledLength(m.width(), factor), scaledLength(m.height(), factor));
    } else if (factor != 1.0) {
      const QMargins m = layout->contentsMargins();
      if (!m.isNull()) {
        layout->setProperty(kMargins, QRect(m.left(), m.top(), m.right(), m.bottom()));
        layout->setContentsMargins(scaledLength(m.left(), factor), scaledLength(m.top(), factor),
                                   scaledLength(m.right(), factor), scaledLength(m.bottom(), factor));
      }
    }

    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      scaleSpacing(
          grid, factor, kVSpacing, [grid] { return grid->verticalSpacing(); },
          [grid](int v) { grid->setVerticalSpacing(v); }, false);
      scaleSpacing(
          grid, factor, kHSpacing, [grid] { return grid->horizontalSpacing(); },
          [grid](int v) { grid->setHorizontalSpacing(v); }, false);
      scaleGridLines(grid, factor, kMinRow, true);
      scaleGridLines(grid, factor, kMinColumn, false);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
      scaleSpacing(
          form, factor, kVSpacing, [form] { return form->verticalSpacing(); },
          [form](int v) { form->setVerticalSpacing(v); }, false);
      scaleSpacing(
          form, factor, kHSpacing, [form] { return form->horizontalSpacing(); },
          [form](int v) { form->setHorizontalSpacing(v); }, false);
    } else {
      scaleSpacing(
          layout, factor, kSpacing, [layout] { return layout->spacing(); },
          [layout](int v) { layout->setSpacing(v); }, true);
    }
  }
  for (QObject* child : layout->children())
    if (auto* childLayout = qobject_cast<QLayout*>(child))
      scaleLayout(childLayout, factor);
  layout->invalidate();
}

void setIgnoreScale(QObject* object, bool ignore, bool recursive)
{
  if (!object)
    return;
  if (ignore)
    object->setProperty(kIgnoreScale, true);
  else
    removeProperty(object, kIgnoreScale);
  if (!recursive)
    return;
  for (QObject* child : object->children())
    if (child->isWidgetType() || qobject_cast<QLayout*>(child))
      setIgnoreScale(child, ignore, true);
}

void clearScaledSizes(QWidget* widget, bool recursive)
{
  if (!widget)
    return;
  removeProperty(widget, kMinSize);
  removeProperty(widget, kMaxSize);
  for (QObject* child : widget->children()) {
    if (auto* layout = qobject_cast<QLayout*>(child))
      clearLayoutScaled(layout);
    else if (recursive && child->isWidgetType())
      clearScaledSizes(static_cast<QWidget*>(child), true);
  }
}

void clearLayoutScaled(QLayout* layout)
{
  if (!layout)
    return;
  removeProperty(layout, kMargins);
  if (qobject_cast<QGridLayout*>(layout)) {
    for (const char* name : {kVSpacing, kHSpacing, kMinRow, kMinColumn})
      removeProperty(layout, name);
  } else if (qobject_cast<QFormLayout*>(layout)) {
    removeProperty(layout, kVSpacing);
    removeProperty(layout, kHSpacing);
  } else {
    removeProperty(layout, kSpacing);
  }
  for (QObject* child : layout->children())
    if (auto* childLayout = qobject_cast<QLayout*>(child))
      clearLayoutScaled(childLayout);
}

void scaleLayoutsRecursive(QWidget* widget)
{
  if (!widget)
    return;
  for (QObject* child : widget->children())
    if (child->isWidgetType())
      scaleLayoutsRecursive(static_cast<QWidget*>(child));
  refreshLayout(widget->layout());
}

void refreshLayout(QLayout* layout)
{
  if (!layout)
    return;
  // The count is read again each time: a refresh may change the items.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (!item)
      continue;
    if (QLayout* inner = item->layout())
      refreshLayout(inner);
    else
      item->invalidate();
  }
  layout->invalidate();
  layout->activate();
}

void applyFontScale(QApplication* application)
{
  if (!application)
    return;
  int base = 12;
  const QVariant stored = application->property(kFontSize);
  if (stored.isValid())
    base = stored.toInt();
  else
    application->setProperty(kFontSize, base);
  QFont font = QApplication::font();
  font.setPixelSize(int(scale() * base));
  QApplication::setFont(font);
}

void setFakeDisabled(QWidget* widget, int state, bool recursive)
{
  if (!widget || (state != 1 && state != -1))
    return;
  const int current = carries(widget, kFakeDisabled) ? 1 : -1;
  if (current == state)
    return;
  if (state == 1) {
    widget->setProperty(kFakeDisabled, 1);
    QPalette palette = installedStandardPalette();
    for (int role = 0; role < 20; ++role) {
      const auto r = QPalette::ColorRole(role);
      palette.setBrush(QPalette::Disabled, r, QBrush(palette.color(QPalette::Active, r)));
    }
    applyFakePalette(widget, palette, recursive);
  } else {
    removeProperty(widget, kFakeDisabled);
    removeFakePalette(widget, recursive);
  }
}

void applyFakePalette(QWidget* widget, const QPalette& palette, bool recursive)
{
  if (!widget || widget->testAttribute(Qt::WA_SetPalette))
    return;
  if (carries(widget, kFakeDisabled)) {
    widget->setPalette(palette);
    widget->setProperty(kFakePalette, 1);
  } else if (widget->testAttribute(Qt::WA_ForceDisabled)) {
    // Disabled on its own account: it keeps the normal disabled look.
    widget->setPalette(installedStandardPalette());
    widget->setProperty(kFakePalette, 1);
    return;
  }
  if (!recursive)
    return;
  for (QObject* child : widget->children())
    if (child->isWidgetType())
      applyFakePalette(static_cast<QWidget*>(child), palette, true);
}

void removeFakePalette(QWidget* widget, bool recursive)
{
  if (!widget)
    return;
  if (hasProperty(widget, kFakePalette)) {
    widget->setPalette(QPalette());
    removeProperty(widget, kFakePalette);
  }
  if (!recursive)
    return;
  for (QObject* child : widget->children())
    if (child->isWidgetType())
      removeFakePalette(static_cast<QWidget*>(child), true);
}

bool isFakeDisabled(const QWidget* widget, bool inherited)
{
  if (!widget)
    return false;
  const bool own = carries(widget, kFakeDisabled);
  if (widget->testAttribute(Qt::WA_ForceDisabled) && !own)
    return false;
  const bool flag = inherited || own;
  if (!widget->parentWidget() || widget->isWindow())
    return flag;
  return isFakeDisabled(widget->parentWidget(), flag);
}

} // namespace Orbel::Style
