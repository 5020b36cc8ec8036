// The news button's blinking and the news list: panels newest first,
// everything read once shown, links opened only to the web, dates in the
// interface language.

#include "ScratchApplication.h"
#include "gui/IntAnimation.h"
#include "plugin/NewsButton.h"
#include "plugin/NewsWidgetsContainer.h"
#include "style/ModernStyle.h"
#include "style/StyleCatalog.h"
#include "style/StyleElements.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUrl>

namespace file_NewsWidgetsTest {

using Orbel::GUI::NewsButton;
using Orbel::GUI::NewsContainer;
using Orbel::GUI::NewsItem;
using Orbel::GUI::NewsWidgetsContainer;
using Orbel::GUI::Notification;
using Orbel::GUI::NotificationPtr;

namespace {

// Takes the URLs that would go to the browser.
class UrlRecorder : public QObject
{
  Q_OBJECT

public:
  UrlRecorder()
  {
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~UrlRecorder() override
  {
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QStringList urls;

public slots:
  void open(const QUrl& url) { urls << url.toString(); }
};

class NewsWidgets : public testing::Test
{
protected:
  static void SetUpTestSuite() { s_app = new ScratchApplication(true); }
  static void TearDownTestSuite()
  {
    delete s_app;
    s_app = nullptr;
  }
  void SetUp() override { Orbel::OrbelApplication::instance()->switchLanguage(QStringLiteral("en")); }

  static NotificationPtr news(const QString& title, const QDateTime& date, const QString& link = QString())
  {
    NotificationPtr n(new Notification);
    n->title = title;
    n->date = date;
    n->link = link;
    n->description = QStringLiteral("<p>About ") + title + QStringLiteral("</p>");
    return n;
  }
  static quint64 key(const QDateTime& d) { return quint64(d.toMSecsSinceEpoch()); }
  static QStringList titles(const NewsWidgetsContainer& list)
  {
    QStringList t;
    for (NewsItem* panel : list.panels())
      t << panel->notification()->title;
    return t;
  }

  static ScratchApplication* s_app;
};

ScratchApplication* NewsWidgets::s_app = nullptr;

const QDateTime kJune3(QDate(2025, 6, 3), QTime(8, 0));
const QDateTime kJune10(QDate(2025, 6, 10), QTime(4, 0));
const QDateTime kJune11(QDate(2025, 6, 11), QTime(9, 30));

TEST_F(NewsWidgets, ButtonIconTipsAndBlinkCycle)
{
  NewsButton button(nullptr, QSize());
  EXPECT_EQ(button.property("orbelIcon").toString(), "topbar/notifications");
  EXPECT_EQ(button.property("orbelShape").toString(), "None");
  EXPECT_EQ(button.property("orbelIconSize").toSize(), QSize(-1, -1));
  EXPECT_EQ(NewsButton(nullptr, QSize(24, 24)).property("orbelIconSize").toSize(), QSize(24, 24));
  EXPECT_EQ(button.toolTip(), "Notifications");
  EXPECT_EQ(button.statusTip(), "<FONT COLOR=\"#18115A\"><b>Notifications</b></FONT><br><br>It opens the "
                                 "Notification Panel with the latest news about the program.");

  Orbel::GUI::IntAnimation* blink = button.blinkAnimation();
  EXPECT_EQ(blink->duration(), 2000);
  EXPECT_EQ(blink->loopCount(), -1);
  EXPECT_EQ(blink->state(), QAbstractAnimation::Stopped);

  // Lit while the value is above 50: 0 -> 100 over the first quarter,
  // 100 to three quarters, back to 0.
  button.setState(NewsContainer::eUnread);
  EXPECT_TRUE(button.isHighlighted());
  EXPECT_EQ(blink->state(), QAbstractAnimation::Running);
  struct Step
  {
    int ms;
    int value;
    bool lit;
  };
  for (const Step& s : {Step{100, 20, false}, Step{300, 60, true}, Step{1400, 100, true}, Step{1600, 80, true},
                        Step{1800, 39, false}}) {
    blink->setCurrentTime(s.ms);
    EXPECT_EQ(button.blinkValue(), s.value) << s.ms;
    Orbel::Style::NewsButtonStyleOption option;
    button.initNewsOption(&option);
    EXPECT_EQ(option.lit, s.lit) << s.ms;
    EXPECT_FALSE(option.down);
  }

  // The same state again does not restart the blink.
  blink->setCurrentTime(700);
  button.setState(NewsContainer::eUnread);
  EXPECT_EQ(blink->currentTime(), 700);

  button.setState(NewsContainer::eNoUnread);
  EXPECT_FALSE(button.isHighlighted());
  EXPECT_EQ(blink->state(), QAbstractAnimation::Stopped);
}

TEST_F(NewsWidgets, ADisabledButtonIsNeverLit)
{
  NewsButton button(nullptr, QSize());
  button.setState(NewsContainer::eUnread);
  Orbel::GUI::IntAnimation* blink = button.blinkAnimation();
  Orbel::Style::NewsButtonStyleOption option;

  button.setEnabled(false);
  blink->setCurrentTime(1000);
  button.initNewsOption(&option);
  EXPECT_FALSE(option.lit);
  EXPECT_FALSE(button.isHighlighted());

  // Enabled again, the next step of the running blink lights it.
  button.setEnabled(true);
  blink->setCurrentTime(1100);
  button.initNewsOption(&option);
  EXPECT_TRUE(option.lit);
}

TEST_F(NewsWidgets, ShowingTheListMarksEverythingReadAndShowsNewestFirst)
{
  Orbel::GUI::NewsContainerPtr c(new NewsContainer);
  c->items.clear();
  c->items[key(kJune10)] = news("June 10", kJune10);
  c->items[key(kJune3)] = news("June 3", kJune3);
  c->items[key(kJune11)] = nullptr; // a bare read mark is no panel
  QSignalSpy changed(c.get(), &NewsContainer::newsChanged);

  NewsWidgetsContainer list(c, nullptr);
  list.updateView();
  EXPECT_EQ(titles(list), (QStringList{"June 10", "June 3"}));
  EXPECT_EQ(list.scrollArea()->widget(), list.contentWidget());
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(c->items.at(key(kJune3))->read) << "hidden, the list marks nothing";

  list.show();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(c->items.at(key(kJune3))->read);
  EXPECT_TRUE(c->items.at(key(kJune10))->read);
  EXPECT_EQ(titles(list), (QStringList{"June 10", "June 3"}));

  // A merge with new news rebuilds the panels; one that leaves nothing to
  // show keeps the panels shown before.
  c->items[key(kJune11)] = news("June 11", kJune11);
  emit c->newsChanged();
  EXPECT_EQ(titles(list), (QStringList{"June 11", "June 10", "June 3"}));
  c->items.clear();
  emit c->newsChanged();
  EXPECT_EQ(titles(list), (QStringList{"June 11", "June 10", "June 3"}));
}

TEST_F(NewsWidgets, TheFlatStylesPaintTheListInTheBaseColour)
{
  Orbel::GUI::NewsContainerPtr c(new NewsContainer);
  c->items.clear();
  c->items[key(kJune3)] = news("June 3", kJune3);
  QApplication::setStyle(Orbel::Style::createStyle(QStringLiteral("ModernGray")));
  ASSERT_TRUE(Orbel::Style::isModernStyle());
  {
    NewsWidgetsContainer list(c, nullptr);
    const QColor base = list.contentWidget()->palette().color(QPalette::Base);
    ASSERT_NE(list.contentWidget()->palette().color(QPalette::Window), base);
    list.updateView();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      EXPECT_EQ(list.contentWidget()->palette().color(g, QPalette::Window), base) << int(g);
  }
  QApplication::setStyle(QStringLiteral("Fusion"));
}

TEST_F(NewsWidgets, PanelTexts)
{
  NewsItem linked(news("Big <b>news</b>", kJune10, "https://example.org/n?a=1&b=\"><img src=x>"), nullptr);
  EXPECT_EQ(linked.titleLabel()->text(),
            "<a href=\"https://example.org/n?a=1&amp;b=&quot;&gt;&lt;img src=x&gt;\">Big <b>news</b></a>");
  EXPECT_EQ(linked.descriptionLabel()->text(), "<p>About Big <b>news</b></p>");
  EXPECT_EQ(linked.dateLabel()->text(), Orbel::GUI::formatNewsDate(kJune10));
  EXPECT_FALSE(linked.dateLabel()->isHidden());
  EXPECT_EQ(linked.dateLabel()->font().pixelSize(), 15);
  EXPECT_TRUE(linked.titleLabel()->font().bold());
  EXPECT_EQ(linked.descriptionLabel()->font().pixelSize(), 13);
  EXPECT_FALSE(linked.descriptionLabel()->font().bold());
  EXPECT_EQ(linked.titleLabel()->palette().color(QPalette::WindowText),
            linked.titleLabel()->palette().color(QPalette::Link));
  EXPECT_FALSE(linked.titleLabel()->openExternalLinks()) << "links go through the web-only check";

  NewsItem plain(news("No link", QDateTime()), nullptr);
  EXPECT_EQ(plain.titleLabel()->text(), "No link");
  EXPECT_TRUE(plain.dateLabel()->isHidden());
}

TEST_F(NewsWidgets, OnlyWebLinksOpen)
{
  UrlRecorder browser;
  NewsItem panel(news("Linked", kJune10, "https://example.org/a"), nullptr);
  const struct
  {
    const char* link;
    bool opens;
  } rows[] = {
      {"https://example.org/a", true},   {"http://example.org/b", true}, {"HTTPS://example.org/c", true},
      {"file:///etc/passwd", false},     {"ftp://example.org/x", false}, {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false}, {"relative/path", false},
  };
  for (const auto& row : rows) {
    browser.urls.clear();
    emit panel.titleLabel()->linkActivated(QString::fromLatin1(row.link));
    emit panel.descriptionLabel()->linkActivated(QString::fromLatin1(row.link));
    EXPECT_EQ(browser.urls.size(), row.opens ? 2 : 0) << row.link;
  }
}

TEST_F(NewsWidgets, DatesFollowTheInterfaceLanguage)
{
  const struct
  {
    const char* language;
    const char* text;
  } rows[] = {{"en", "6/10/25"}, {"pt", "10/06/2025"}, {"de", "10.06.25"}};
  for (const auto& row : rows) {
    Orbel::OrbelApplication::instance()->switchLanguage(QString::fromLatin1(row.language));
    EXPECT_EQ(Orbel::GUI::formatNewsDate(kJune10), row.text) << row.language;
  }
}

} // namespace

}  // namespace file_NewsWidgetsTest

#include "NewsWidgetsTest.moc"
