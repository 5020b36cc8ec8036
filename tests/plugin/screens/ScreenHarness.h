#pragma once
// The real main window on the tests' X server, looked at as a user sees
// it: grabbed pixels, text contrast and geometry. A fixture opens one
// application per process over settings of its own; the helpers below work
// on any widget, so other window tests (other interface languages, other
// dialogs) can run the same checks.

#include "FakeHostImage.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPersistentModelIndex>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class PluginUI;
class QAbstractItemView;
class QTimer;
class QWidget;

namespace ScreenHarness {

// WCAG 2 contrast ratio of two opaque sRGB colours, 1 .. 21.
double contrastRatio(const QColor& a, const QColor& b);

// How a text reads where it is drawn: the strongest contrast between a
// pixel the text changed and the pixel behind it.
struct TextReading
{
  double ratio = 1.0;
  QColor text;
  QColor background;
  // Pixels the text changed; 0 means the text left no mark at all.
  int pixels = 0;
};
TextReading compareText(const QImage& withText, const QImage& withoutText);

// The widget rendered by its style in its current state (hover, focus,
// pressed as real events left them), once with its text and once with the
// text taken away (icons are taken away in both, so that only the text
// differs). Buttons, labels, combo boxes, line edits and tab bars.
bool hasText(const QWidget* widget);
TextReading renderedText(QWidget* widget);

// The weakest contrast among the fragments of a rich text view: each
// fragment's colour (the view's text colour where it sets none) against
// the view's base, the colours the view paints with.
TextReading weakestFragment(QWidget* textView);

// Every shown text of the window or dialog as it is drawn now: each
// text-bearing widget's reading and each rich text view's weakest
// fragment, those below the ratio as "what: ratio (text on background)".
QStringList unreadableTexts(QWidget* root, double minimum = 4.5);

// The rows of an item view (a list, a combo box's pop-up) as they are
// shown: each row with its text and with its text taken away.
struct RowReading
{
  QString text;
  TextReading reading;
  QPersistentModelIndex index;
};
std::vector<RowReading> renderedRows(QWidget* itemView);

// How the text the widget paints inside area (widget pixels) reads on the
// widget as its window draws it now, read without changing a text: the
// ground is the commonest colour under the boxes of the text runs painted
// there, the text the pixel among them that stands out most from it. For
// widgets whose text cannot be taken away without moving what lies around
// it (menu items, tabs) or without writing to a model (a view's rows).
TextReading paintedReading(QWidget* widget, const QRect& area);
// Each row with text that an item view shows whole (expanded children
// included), read so.
std::vector<RowReading> paintedRows(QAbstractItemView* view);

// The screen's pixels under the widget, in widget pixels.
QImage grabScreen(const QWidget* widget);

// Where the X server shows the widget's top-left corner on the screen, read
// from the server: Qt's own mapping holds what Qt was last told, which a
// window manager's move can leave behind.
QPoint mappedOrigin(const QWidget* widget);

// Texts of shown widgets under root that are cut where their widget could
// show them whole: labels, buttons, tabs, combo boxes, item rows. Each entry
// names the widget's class, object name and text. Runs for whatever
// language and scale the window has at the time.
QStringList clippedTexts(QWidget* root);
// The shown combo boxes under root at or above their size hint whose
// current text is not painted whole inside the label's field: the exact
// reading of what clippedTexts reports for combo boxes.
QStringList comboTextsCut(QWidget* root);
// The same after the window switched to the language (its code, "en",
// "de", ...), for the window and each dialog open at the time.
QStringList clippedTextsInLanguage(PluginUI& window, const QString& code);

// The part of the widget a user sees, in its own pixels, from geometry: its
// rectangle within each parent's, less what widgets stacked above it on the
// way up to its window cover (a dock line's pinned groups over the ones
// scrolling below them).
QRegion seenRegion(const QWidget* widget);

// A left click of the real pointer through the X server (xdotool) on the
// widget's centre, where the server shows it: the events come as a user's
// do, window manager included. False when xdotool could not be run.
bool clickOnScreen(const QWidget* widget);

// The interface scales the Options dialog offers.
std::vector<double> offeredScales();
// English first, then every language the build ships a catalogue for.
std::vector<std::string> everyLanguage();

// Processes events until the condition holds; false when the limit passed.
bool waitUntil(const std::function<bool()>& condition, int limitMs = 10000);
// Moves the real pointer over the widget's centre and waits for the enter.
bool hover(QWidget* widget);

class MainWindowScreens : public testing::Test
{
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static void setSetting(const char* key, const QVariant& value);
  // What a window keeps for the next one (its size, panels, zoom): each
  // case starts from a first run without it.
  static void forgetWindow();
  // The style and interface scale the next window starts with, as the
  // entry point would read them from settings.
  static void useTheme(const char* style, double scale);
  // Shows the window at the size (empty: the window's own first size) and
  // waits until the filter's panels are docked and laid out.
  static void openWindow(PluginUI& window, const QSize& size = QSize());

  inline static bool s_display = false;
  inline static HalvaneTest::ScratchDir* s_config = nullptr;
  inline static QStringList s_failures;
  QTimer* alerts = nullptr;
  QStringList alertTexts;
  PluginTest::FakeHostImage host{320, 200};
  std::int16_t result = 1;
};

} // namespace ScreenHarness
