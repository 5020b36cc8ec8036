#pragma once
// The interface scale: one factor by which the skinned styles and many
// widgets multiply their lengths. Widgets and layouts remember their unscaled
// sizes in dynamic properties ("MinSizeScaled", "MarginsScaled", ...), so
// scaling can be repeated with any factor and always starts from them.
// GUI thread only.

#include <QMargins>
#include <QPalette>
#include <QSize>

class QApplication;
class QComboBox;
class QLayout;
class QObject;
class QStyle;
class QWidget;

namespace Orbel::Style {

// The installed skinned style's factor; 1.0 for any other style.
double scale();
// The factor chosen from the screen's logical resolution, within the screen
// maximum, in steps of 0.25 (0.5 above 2).
double autoScale();
// The largest factor the primary screen allows (1 to 3, in the same steps):
// the one at which the window and its frame fit the screen's work area.
double screenMaximum();

// The pure rules behind the two above: the maximum for a work area of that
// size and windows framed so (the step at or below it), and the automatic
// factor for a resolution limit (logical dots per inch, truncated, over 72)
// and a screen maximum.
double screenMaximumFor(const QSize& room, const QMargins& frame);
// The frame the window manager puts round the application's main windows,
// read from one it has framed; before any is, room for a usual title bar
// and thin borders.
QMargins windowFrame();
double autoScaleFor(double resolutionLimit, double maximum);

// Installs the style (the application takes it over) with the factor; 0
// means automatic, and the screen maximum bounds it. Announces the change
// through the application object.
void setScale(QStyle* style, double factor);
// setScale with the stored "UIScale" (automatic when absent).
void applyScaleFromSettings(QStyle* style);
// A new factor for the installed style, without replacing it.
void rescale(double factor);
// "Auto" and the percentages the screen allows, the stored one selected.
void fillScaleCombo(QComboBox* combo);

// scaleWidgetTree with the installed skinned style's factor; nothing under
// another style.
void scaleWidget(QWidget* widget, bool recursive);
void scaleWidgetTree(QWidget* widget, bool recursive, double factor);
void scaleLayout(QLayout* layout, double factor);
// Sets (or removes) "IgnoreScale" on a widget or layout and, when asked, on
// every widget and layout below it.
void setIgnoreScale(QObject* object, bool ignore, bool recursive);
// Forgets the remembered sizes, so the current ones count as unscaled.
void clearScaledSizes(QWidget* widget, bool recursive);
void clearLayoutScaled(QLayout* layout);
// Refreshes the layouts of the widget and everything below it, deepest
// first.
void scaleLayoutsRecursive(QWidget* widget);
void refreshLayout(QLayout* layout);
// The application font's pixel size from its "FontSizeScaled" base (12).
void applyFontScale(QApplication* application);

// The fake-disabled look: a widget (and what lies below it) drawn as enabled
// even while disabled. state 1 switches it on, -1 off.
void setFakeDisabled(QWidget* widget, int state, bool recursive);
// Whether the widget is drawn with the look; pass inherited = false.
bool isFakeDisabled(const QWidget* widget, bool inherited = false);
void applyFakePalette(QWidget* widget, const QPalette& palette, bool recursive);
void removeFakePalette(QWidget* widget, bool recursive);

namespace Testing {
// Answers the screen's work area from here instead of the primary screen's
// while set (an invalid size restores the screen): the offscreen platform of
// the tests has one fixed small screen.
void setScreenSizeOverride(const QSize& size);
} // namespace Testing

} // namespace Orbel::Style
