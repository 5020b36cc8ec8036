// The news feed: parsing, merging with what is held, read marks per
// language in the settings, and fetching from a local HTTP responder on the
// four-hour clock.

#include "FeedServer.h"
#include "ScratchApplication.h"
#include "plugin/NewsButton.h"
#include "plugin/NewsWidgetsContainer.h"
#include "plugin/Notifications.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTimerEvent>

#include <memory>

namespace file_NotificationsTest {

using Orbel::GUI::NewsContainer;
using Orbel::GUI::NewsItemMap;
using Orbel::GUI::Notification;
using Orbel::GUI::Notifications;
using Orbel::GUI::parseNewsFeed;

namespace {

QByteArray item(const QByteArray& title, const QByteArray& pubDate, const QByteArray& extra = QByteArray())
{
  return "<item><title>" + title + "</title><pubDate>" + pubDate + "</pubDate>" + extra + "</item>";
}

QByteArray rss(const QByteArray& items)
{
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>Maker news</title>" +
         items + "</channel></rss>";
}

quint64 localKey(int y, int m, int d, int h, int min = 0)
{
  return quint64(QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime).toMSecsSinceEpoch());
}

const QByteArray kJune10 = "Tue, 10 Jun 2025 04:00:00 GMT";
const QByteArray kJune11 = "Wed, 11 Jun 2025 09:30:00 +0200";
const QByteArray kJune3 = "Tue, 3 Jun 2025 08:00:00 GMT";

TEST(NewsFeedParse, ReadsItemsByLocalPublicationTime)
{
  const NewsItemMap items = parseNewsFeed(rss(
      item("First", kJune10,
           "<link>https://example.org/a</link><description><![CDATA[<b>bold</b> text]]></description>"
           "<media:title xmlns:media=\"http://search.yahoo.com/mrss/\">not the title</media:title>") +
      item("Early", kJune3 + "  ") + item("Indented", "  " + kJune3) + item("Dated later", "garbage") + item("No date", "") +
      "<item><title>Nothing</title></item>" + item("Second", kJune11, "<category>x</category>")));

  ASSERT_EQ(items.size(), 3u);
  const auto first = items.find(localKey(2025, 6, 10, 4));
  ASSERT_NE(first, items.end());
  EXPECT_EQ(first->second->title, "First");
  EXPECT_EQ(first->second->link, "https://example.org/a");
  EXPECT_EQ(first->second->description, "<b>bold</b> text");
  EXPECT_EQ(first->second->date, QDateTime(QDate(2025, 6, 10), QTime(4, 0), Qt::LocalTime));
  EXPECT_FALSE(first->second->read);
  // The zone after the seconds is ignored; only the first 25 characters
  // are read, so an indented date is cut short and its item dropped.
  ASSERT_EQ(items.count(localKey(2025, 6, 11, 9, 30)), 1u);
  EXPECT_EQ(items.at(localKey(2025, 6, 11, 9, 30))->title, "Second");
  ASSERT_EQ(items.count(localKey(2025, 6, 3, 8)), 1u);
  EXPECT_EQ(items.at(localKey(2025, 6, 3, 8))->title, "Early");
}

TEST(NewsFeedParse, EdgeCases)
{
  struct Row
  {
    const char* name;
    QByteArray feed;
    std::vector<QString> titles; // in key order
  };
  const Row rows[] = {
      {"empty input", QByteArray(), {}},
      {"not xml", "<html><body>Service unavailable", {}},
      {"rss without items", rss(QByteArray()), {}},
      {"same date twice keeps the later", rss(item("Old", kJune10) + item("New", kJune10)), {"New"}},
      {"cut inside the second item", rss(item("Whole", kJune10)).left(120) + item("Cut", kJune11).left(40), {}},
      {"cut after a whole item", (rss(item("Whole", kJune10) + item("Cut", kJune11))).left(200), {"Whole"}},
      {"items at any depth", "<feed><entry>" + item("Deep", kJune3) + "</entry></feed>", {"Deep"}},
      {"escaped markup in one text",
       rss("<item><title>a &amp; b &lt;i&gt;</title><pubDate>" + kJune3 + "</pubDate></item>"),
       {"a & b <i>"}},
  };
  for (const Row& row : rows) {
    const NewsItemMap items = parseNewsFeed(row.feed);
    std::vector<QString> titles;
    for (const auto& e : items)
      titles.push_back(e.second->title);
    EXPECT_EQ(titles, row.titles) << row.name;
  }
}

class NewsFeed : public testing::Test
{
protected:
  static void SetUpTestSuite() { s_app = new ScratchApplication(false); }
  static void TearDownTestSuite()
  {
    delete s_app;
    s_app = nullptr;
  }
  void SetUp() override
  {
    ASSERT_NE(app(), nullptr);
    app()->switchLanguage(QStringLiteral("en"));
    app()->settingsGroup(QStringLiteral("Components/Notifications")).remove(QString());
    ASSERT_TRUE(HalvaneTest::waitFor([] { return app()->isNetworkReady(); }));
    ASSERT_TRUE(server.isListening());
  }

  static Orbel::OrbelApplication* app() { return Orbel::OrbelApplication::instance(); }

  static void storeMarks(const QString& language, const QList<quint64>& keys)
  {
    Orbel::SettingsGroupRW group = app()->settingsGroup(QStringLiteral("Components/Notifications/") + language);
    group.remove(QString());
    int n = 0;
    for (quint64 k : keys)
      group.setValue(QString::number(++n), k);
  }
  static std::map<QString, quint64> storedMarks(const QString& language)
  {
    const Orbel::SettingsGroupRW group =
        app()->settingsGroup(QStringLiteral("Components/Notifications/") + language);
    std::map<QString, quint64> marks;
    for (const QString& k : group.childKeys())
      marks[k] = group.valueAs<quint64>(k, 0);
    return marks;
  }

  // The feed of the responder in the application's language.
  Notifications::FeedAddress address()
  {
    return [this] { return server.url(QStringLiteral("/rss.php?lang=") + Orbel::currentInterfaceLanguage()).toString(); };
  }
  // Runs the event loop until the request in flight has ended.
  static bool settle(Notifications& news)
  {
    return HalvaneTest::waitFor([&] { return news.pendingReply() == nullptr; });
  }
  // One tick of the four-hour clock.
  static void tick(Notifications& news)
  {
    QTimerEvent e(news.fetchTimer()->timerId());
    QCoreApplication::sendEvent(news.fetchTimer(), &e);
  }

  FeedServer server;
  static ScratchApplication* s_app;
};

ScratchApplication* NewsFeed::s_app = nullptr;

TEST_F(NewsFeed, MergeKeepsUnreadNewsAndFillsReadMarks)
{
  const quint64 k3 = localKey(2025, 6, 3, 8), k10 = localKey(2025, 6, 10, 4), k11 = localKey(2025, 6, 11, 9, 30);
  const quint64 gone = localKey(2024, 1, 1, 12), unreadGone = localKey(2024, 2, 1, 12),
                readGone = localKey(2024, 3, 1, 12);
  storeMarks(QStringLiteral("en"), {k10, gone});
  Orbel::ptr_t<NewsContainer> c(new NewsContainer);
  ASSERT_EQ(c->items.size(), 2u);
  EXPECT_FALSE(c->items.at(k10));

  Orbel::GUI::NotificationPtr unread(new Notification), read(new Notification), kept(new Notification);
  read->read = true;
  kept->title = QStringLiteral("held");
  c->items[unreadGone] = unread;
  c->items[readGone] = read;
  c->items[k3] = kept;
  QSignalSpy changed(c.get(), &NewsContainer::newsChanged);
  c->feedData = rss(item("June 3", kJune3) + item("June 10", kJune10) + item("June 11", kJune11));
  c->mergeFeed();

  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(c->dirty);
  EXPECT_EQ(c->items.count(gone), 0u);
  EXPECT_EQ(c->items.count(readGone), 0u);
  ASSERT_EQ(c->items.count(unreadGone), 1u);
  EXPECT_EQ(c->items.at(k3), kept) << "a held item stays as it is";
  ASSERT_TRUE(c->items.at(k10));
  EXPECT_TRUE(c->items.at(k10)->read) << "the read mark of news still in the feed";
  EXPECT_EQ(c->items.at(k10)->title, "June 10");
  EXPECT_FALSE(c->items.at(k11)->read);

  // The same feed again changes nothing: the signal comes only while the
  // last reported state has unread news.
  c->mergeFeed();
  EXPECT_EQ(changed.count(), 1);
  c->state = NewsContainer::eUnread;
  c->mergeFeed();
  EXPECT_EQ(changed.count(), 2);
  c->state = NewsContainer::eNoUnread;

  // A body that is no RSS merges as an empty feed: read news go, unread stay.
  c->feedData = "<html>busy</html>";
  c->mergeFeed();
  EXPECT_EQ(changed.count(), 3);
  ASSERT_EQ(c->items.size(), 3u);
  EXPECT_EQ(c->items.count(k3), 1u) << "held unread";
  EXPECT_EQ(c->items.count(k11), 1u);
  EXPECT_EQ(c->items.count(unreadGone), 1u);
}

TEST_F(NewsFeed, ReadMarksAreSavedPerLanguageOnlyAfterAMerge)
{
  const quint64 k3 = localKey(2025, 6, 3, 8), k10 = localKey(2025, 6, 10, 4), k11 = localKey(2025, 6, 11, 9, 30);
  storeMarks(QStringLiteral("en"), {k11});
  {
    // Marked read, but no feed arrived: the stored marks stay untouched.
    Orbel::ptr_t<NewsContainer> c(new NewsContainer);
    Orbel::GUI::NotificationPtr n(new Notification);
    n->read = true;
    c->items[k3] = n;
  }
  EXPECT_EQ(storedMarks(QStringLiteral("en")), (std::map<QString, quint64>{{"1", k11}}));

  Orbel::ptr_t<NewsContainer> c(new NewsContainer);
  c->feedData = rss(item("June 11", kJune11) + item("June 10", kJune10) + item("June 3", kJune3));
  c->mergeFeed();
  c->items.at(k3)->read = true;
  c->saveState(QStringLiteral("en"));
  EXPECT_EQ(storedMarks(QStringLiteral("en")), (std::map<QString, quint64>{{"1", k3}, {"2", k11}}))
      << "ascending keys, unread news not written";
  EXPECT_FALSE(c->dirty);

  // Not dirty: a second save leaves the group alone.
  storeMarks(QStringLiteral("en"), {k10});
  c->saveState(QStringLiteral("en"));
  EXPECT_EQ(storedMarks(QStringLiteral("en")), (std::map<QString, quint64>{{"1", k10}}));

  // A stored text that is no number is no mark.
  app()->settingsGroup(QStringLiteral("Components/Notifications/en")).setValue(QStringLiteral("2"), "x");
  c->loadState(QStringLiteral("en"));
  ASSERT_EQ(c->items.size(), 1u);
  EXPECT_FALSE(c->items.at(k10));
}

TEST_F(NewsFeed, FetchesWhenNetworkReadyAndReportsUnreadNews)
{
  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("June 10", kJune10) + item("June 11", kJune11)), {}};
  Notifications news(address());
  QSignalSpy state(&news, &Notifications::stateChanged);
  EXPECT_EQ(news.feedUrl().query(), "lang=en");
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return state.count() == 1; }));
  EXPECT_EQ(state.at(0).at(0).value<NewsContainer::eState>(), NewsContainer::eUnread);
  EXPECT_EQ(server.requests, QStringList{"/rss.php?lang=en"});
  EXPECT_EQ(news.newsContainer()->items.size(), 2u);

  // Reading the news (as the list does) turns the state back.
  for (auto& e : news.newsContainer()->items)
    e.second->read = true;
  emit news.newsContainer()->newsChanged();
  ASSERT_EQ(state.count(), 2);
  EXPECT_EQ(state.at(1).at(0).value<NewsContainer::eState>(), NewsContainer::eNoUnread);
}

TEST_F(NewsFeed, OpeningTheListStopsTheBlinking)
{
  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("June 10", kJune10) + item("June 11", kJune11)), {}};
  Notifications news(address());
  Orbel::GUI::NewsButton button(nullptr, QSize());
  QObject::connect(&news, &Notifications::stateChanged, &button, &Orbel::GUI::NewsButton::setState);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return button.isHighlighted(); }));

  QWidget popup;
  Orbel::GUI::NewsWidgetsContainer* list = news.widgetsContainer(&popup);
  EXPECT_EQ(news.widgetsContainer(nullptr), list);
  EXPECT_EQ(list->parent(), &popup);
  EXPECT_TRUE(button.isHighlighted()) << "not yet shown";

  popup.show();
  EXPECT_FALSE(button.isHighlighted());
  EXPECT_EQ(news.newsContainer()->state, NewsContainer::eNoUnread);
  EXPECT_EQ(list->panels().size(), 2);
}

TEST_F(NewsFeed, TheFourHourClockFetchesAgain)
{
  Notifications news(address());
  QTimer* clock = news.fetchTimer();
  EXPECT_TRUE(clock->isActive());
  EXPECT_FALSE(clock->isSingleShot());
  EXPECT_EQ(clock->interval(), 14400000);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return server.requests.size() == 1; }));
  ASSERT_TRUE(settle(news));

  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("June 10", kJune10)), {}};
  tick(news);
  ASSERT_TRUE(settle(news));
  EXPECT_EQ(server.requests.size(), 2);
  EXPECT_EQ(news.newsContainer()->items.size(), 1u);
}

TEST_F(NewsFeed, FailuresKeepTheHeldNews)
{
  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("June 10", kJune10)), {}};
  Notifications news(address());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return server.requests.size() == 1; }));
  ASSERT_TRUE(settle(news));
  ASSERT_EQ(news.newsContainer()->items.size(), 1u);
  news.newsContainer()->items.begin()->second->read = true;

  struct Row
  {
    const char* name;
    FeedServer::Answer answer;
  };
  const Row rows[] = {
      {"not found", {404, rss(QByteArray()), {}}},
      {"server error with an rss body", {500, rss(item("June 11", kJune11)), {}}},
      {"redirection to a local file", {302, {}, "file:///etc/hostname"}},
      {"redirection round in circles", {302, {}, "/rss.php"}},
      {"a body past the size limit",
       {200,
        rss(item("June 11", kJune11) + "<!--" + QByteArray(int(Notifications::kMaxFeedBytes), ' ') + "-->"),
        {}}},
  };
  for (const Row& row : rows) {
    server.routes[QStringLiteral("/rss.php")] = row.answer;
    server.requests.clear();
    tick(news);
    ASSERT_TRUE(settle(news)) << row.name;
    ASSERT_EQ(news.newsContainer()->items.size(), 1u) << row.name;
    EXPECT_TRUE(news.newsContainer()->items.begin()->second->read) << row.name;
    EXPECT_LE(server.requests.size(), 1 + Notifications::kMaxRedirections) << row.name;
  }
}

TEST_F(NewsFeed, ARedirectionIsFollowed)
{
  server.routes[QStringLiteral("/rss.php")] = {301, {}, "/moved/rss.php?lang=en"};
  server.routes[QStringLiteral("/moved/rss.php")] = {200, rss(item("June 3", kJune3)), {}};
  Notifications news(address());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !news.newsContainer()->items.empty(); }));
  EXPECT_EQ(server.requests, (QStringList{"/rss.php?lang=en", "/moved/rss.php?lang=en"}));
  EXPECT_EQ(news.newsContainer()->items.begin()->second->title, "June 3");
}

TEST_F(NewsFeed, ALanguageSwitchSavesLoadsAndFetchesAnew)
{
  const quint64 k3 = localKey(2025, 6, 3, 8), k10 = localKey(2025, 6, 10, 4);
  storeMarks(QStringLiteral("de"), {k3});
  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("June 10", kJune10)), {}};
  Notifications news(address());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return server.requests.size() == 1; }));
  ASSERT_TRUE(settle(news));
  news.newsContainer()->items.at(k10)->read = true;

  server.routes[QStringLiteral("/rss.php")] = {200, rss(item("3. Juni", kJune3)), {}};
  app()->switchLanguage(QStringLiteral("de"));
  ASSERT_EQ(app()->currentLanguage(), "de");
  EXPECT_EQ(storedMarks(QStringLiteral("en")), (std::map<QString, quint64>{{"1", k10}}));
  EXPECT_EQ(news.newsContainer()->language, "de");
  EXPECT_EQ(news.feedUrl().query(), "lang=de");
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return server.requests.size() == 2; }));
  EXPECT_EQ(server.requests.at(1), "/rss.php?lang=de");
  ASSERT_TRUE(settle(news));
  ASSERT_EQ(news.newsContainer()->items.count(k3), 1u);
  EXPECT_TRUE(news.newsContainer()->items.at(k3)->read) << "the German read mark";
}

class NewsFeedOffline : public testing::Test
{
protected:
  static void SetUpTestSuite() { s_app = new ScratchApplication(true); }
  static void TearDownTestSuite()
  {
    delete s_app;
    s_app = nullptr;
  }
  static ScratchApplication* s_app;
};

ScratchApplication* NewsFeedOffline::s_app = nullptr;

TEST_F(NewsFeedOffline, NoRequestIsMade)
{
  ASSERT_TRUE(Orbel::OrbelApplication::instance()->isNoInternet());
  FeedServer server;
  Notifications news([&] { return server.url(QStringLiteral("/rss.php")).toString(); });
  QTimerEvent e(news.fetchTimer()->timerId());
  QCoreApplication::sendEvent(news.fetchTimer(), &e);
  news.onTimer();
  QCoreApplication::processEvents();
  EXPECT_EQ(news.pendingReply(), nullptr);
  EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace

}  // namespace file_NotificationsTest
