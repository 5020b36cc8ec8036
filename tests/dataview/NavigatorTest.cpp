// The navigator linked to a window showing a 2000 x 1000 image: the zoom
// box's text per locale and per language, the frame and shading, clicks and
// drags in the overview, and the controls without an image.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/SkinnedSlider.h"
#include "worker/ZoomSteps.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace file_NavigatorTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class NavigatorTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    window = std::make_unique<ImageWindow>();
    window->resize(300, 200);
    window->show();
    navigator = std::make_unique<Navigator>();
    navigator->resize(220, 260);
    navigator->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(2000, 1000));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    navigator->Viewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    QCoreApplication::processEvents();
    window->SetImageZoom(1.0);
    window->SetImagePivot(DPoint{1000, 500});
    window->SetNavigator(navigator.get());
  }
  void TearDown() override
  {
    window->SetNavigator(nullptr);
    navigator->Viewport()->DisconnectDataSource(image.get());
    window->MasterViewport()->DisconnectDataSource(image.get());
    navigator.reset();
    window.reset();
  }
  void typeZoom(const QString& text)
  {
    navigator->ZoomEdit()->setEditText(text);
    emit navigator->ZoomEdit()->lineEdit()->editingFinished();
  }
  void mouse(QEvent::Type type, QPoint p)
  {
    QMouseEvent e(type, p, navigator->GpuWidget()->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(navigator->GpuWidget(), &e);
  }
  QPoint navView(DPoint image) const
  {
    const DPoint v = navigator->Viewport()->ImageToView(image, nullptr);
    return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<Navigator> navigator;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(NavigatorTest, TheZoomBoxReadsPercentInTheNavigatorsLocale)
{
  struct Row
  {
    const char* name;
    QLocale locale;
    QString text;
    double expected;
  };
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const Row rows[] = {
    {"decimal comma", german, "33,3%", 0.333},
    {"no number", english, "abc", 0.5},
    {"no percent sign", english, "100", 1.0},
    {"rounded to a tenth", english, "250.04 %", 2.5},
    {"the same tenth changes nothing", english, "50.04%", 0.5},
  };
  for (const Row& row : rows) {
    window->SetImageZoom(0.5);
    ASSERT_DOUBLE_EQ(window->Zoom(), 0.5);
    navigator->setLocale(row.locale);
    typeZoom(row.text);
    EXPECT_NEAR(window->Zoom(), row.expected, 1e-9) << row.name;
  }
  window->SetImageZoom(2.0);
  EXPECT_EQ(navigator->ZoomEdit()->currentText(), QString("200%"));
  const int span = navigator->ZoomSlider()->maximum() - navigator->ZoomSlider()->minimum();
  EXPECT_EQ(navigator->ZoomSlider()->value(), int(ZoomSteps::toSliderPosition(2.0) * span));
  navigator->ZoomInButton()->click();
  EXPECT_DOUBLE_EQ(window->Zoom(), 3.0);
  navigator->ZoomOutButton()->click();
  navigator->ZoomOutButton()->click();
  EXPECT_DOUBLE_EQ(window->Zoom(), 1.75);
}

// A language that writes a percentage after a space.
class PercentAfterASpace : public QTranslator
{
public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (qstrcmp(context, "Orbel::DataView::Navigator") == 0 && qstrcmp(source, "%1%") == 0)
      return QStringLiteral("%1 %");
    return QString();
  }
};

QStringList zoomEntries(const QComboBox* box)
{
  QStringList entries;
  for (int i = 2; i < box->count(); ++i)
    entries << box->itemText(i);
  return entries;
}

TEST_F(NavigatorTest, ALanguageChangeWritesEachZoomInItsFormAndKeepsWhatWasTyped)
{
  QComboBox* box = navigator->ZoomEdit();
  const QStringList english = zoomEntries(box);
  ASSERT_EQ(english.value(2), QStringLiteral("100%"));
  window->SetImageZoom(2.0);
  PercentAfterASpace translator;
  QCoreApplication::installTranslator(&translator);
  QMetaObject::invokeMethod(navigator.get(), "Retranslate");
  EXPECT_EQ(box->currentText(), QStringLiteral("200 %"));
  QStringList spaced = english;
  spaced.replaceInStrings(QStringLiteral("%"), QStringLiteral(" %"));
  EXPECT_EQ(zoomEntries(box), spaced);
  // An entry in the language's form still sets its zoom.
  box->setCurrentIndex(box->findText(QStringLiteral("100 %")));
  emit box->activated(box->currentIndex());
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
  EXPECT_EQ(box->currentText(), QStringLiteral("100 %"));

  box->setEditText(QStringLiteral("33"));
  QCoreApplication::removeTranslator(&translator);
  QMetaObject::invokeMethod(navigator.get(), "Retranslate");
  EXPECT_EQ(box->currentText(), QStringLiteral("33"));
  EXPECT_EQ(zoomEntries(box), english);
}

TEST_F(NavigatorTest, FrameAndShadingFollowTheVisiblePart)
{
  ASSERT_TRUE(navigator->FrameDecoration().IsVisible());
  EXPECT_TRUE(navigator->ShadeDecoration().IsVisible());
  int shown = 0;
  for (const auto& s : navigator->ShadeDecoration().Shapes())
    shown += s->visible ? 1 : 0;
  EXPECT_EQ(shown, 4) << "a frame in the middle leaves four bands";
  for (int alpha : {5, 250}) {
    navigator->SetShadeColor(QColor(128, 128, 128, alpha));
    navigator->UpdateViewRect();
    EXPECT_FALSE(navigator->ShadeDecoration().IsVisible()) << alpha;
    EXPECT_TRUE(navigator->FrameDecoration().IsVisible()) << alpha;
  }
}

TEST_F(NavigatorTest, AClickCentresTheWindowAndAFrameDragDoesNotJump)
{
  const QPoint outside = navView(DPoint{300, 300});
  mouse(QEvent::MouseButtonPress, outside);
  EXPECT_TRUE(navigator->IsDragging());
  mouse(QEvent::MouseButtonRelease, outside);
  EXPECT_FALSE(navigator->IsDragging());
  const DPoint pivot = window->Pivot();
  const DPoint clicked = navigator->Viewport()->ViewToImage(DPoint{double(outside.x()), double(outside.y())}, nullptr);
  // The window keeps its view on whole view pixels.
  EXPECT_NEAR(pivot.x, clicked.x, 1.0);
  EXPECT_NEAR(pivot.y, clicked.y, 1.0);

  // Grab the frame off its centre: the view moves by the drag only.
  const QPoint grab = navView(DPoint{pivot.x + 40, pivot.y + 20});
  mouse(QEvent::MouseButtonPress, grab);
  EXPECT_NEAR(window->Pivot().x, pivot.x, 1e-6) << "no jump";
  EXPECT_NEAR(window->Pivot().y, pivot.y, 1e-6) << "no jump";
  mouse(QEvent::MouseMove, grab + QPoint(10, 5));
  const DPoint moved = navigator->Viewport()->ViewToImage(DPoint{10, 5}, nullptr);
  const DPoint origin = navigator->Viewport()->ViewToImage(DPoint{0, 0}, nullptr);
  EXPECT_NEAR(window->Pivot().x, pivot.x + (moved.x - origin.x), 1.0);
  EXPECT_NEAR(window->Pivot().y, pivot.y + (moved.y - origin.y), 1.0);
  mouse(QEvent::MouseButtonRelease, grab + QPoint(10, 5));
}

TEST(NavigatorAlone, WithoutAnImageTheControlsAreOffAndShow100Percent)
{
  DataViewTest::ensureApplication();
  ImageWindow window;
  Navigator navigator;
  window.SetNavigator(&navigator);
  EXPECT_EQ(navigator.Linked(), window.GetMultiViewport());
  EXPECT_FALSE(navigator.ZoomEdit()->isEnabled());
  EXPECT_FALSE(navigator.ZoomSlider()->isEnabled());
  EXPECT_FALSE(navigator.ZoomInButton()->isEnabled());
  EXPECT_EQ(navigator.ZoomEdit()->currentText(), QString("100%"));
  EXPECT_EQ(navigator.ZoomEdit()->itemText(0), QString("Fit image"));
  EXPECT_FALSE(navigator.FrameDecoration().IsVisible());
  window.SetNavigator(nullptr);
  EXPECT_EQ(navigator.Linked(), nullptr);
}

} // namespace

}  // namespace file_NavigatorTest
