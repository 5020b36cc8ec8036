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
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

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

// Feed texts are rich text from the network: none of what they name is
// read (a FIFO stands for any local file: opening it is seen, and answered,
// so a wrong open cannot hang the test).
TEST_F(NewsWidgets, FeedTextsReadNoLocalFile)
{
  HalvaneTest::ScratchDir dir;
  struct Row { const char* name; QString body; };
  std::vector<std::unique_ptr<HalvaneTest::FifoFeeder>> fifos;
  auto fifo = [&](const QString& name) {
    const QString path = dir.file(name);
    fifos.push_back(std::make_unique<HalvaneTest::FifoFeeder>(path, "GIF89a", true));
    EXPECT_TRUE(fifos.back()->made());
    return path;
  };
  const Row rows[] = {
      {"image by file URL", "<p>a<img src=\"file://" + fifo("url") + "\">b</p>"},
      {"image by path", "<img src='" + fifo("path") + "' width=10 height=10>"},
      {"style attribute", "<p style=\"background-image: url(" + fifo("attr") + ")\">styled</p>"},
      {"style sheet", "<style>p { background-image: url(" + fifo("sheet") + ") }</style><p>sheet</p>"},
      {"table background", "<table background=\"" + fifo("table") + "\"><tr><td>cell</td></tr></table>"},
      {"body background", "<body background=\"" + fifo("body") + "\">body</body>"},
  };
  for (const Row& row : rows) {
    NotificationPtr n = news(row.body, kJune10, "https://example.org/");
    n->description = row.body;
    NewsItem both(n, nullptr);
    both.resize(300, 200);
    both.show();
    (void)both.grab();
    both.hide();
  }
  for (size_t i = 0; i < fifos.size(); ++i)
    EXPECT_FALSE(fifos[i]->opened()) << rows[i].name;
}

// Images that are devices or gigapixels, huge declared sizes and deep table
// nesting cost what a few lines of text cost; the formatting the feed uses
// stays as it came.
TEST_F(NewsWidgets, FeedTextsCostNoMoreThanTheirText)
{
  QImage huge(20000, 20000, QImage::Format_Mono);
  huge.fill(0);
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && huge.save(&buffer, "PNG"));
  huge = QImage();
  QString nested;
  for (int i = 0; i < 2000; ++i)
    nested += "<table><tr><td>";
  nested += "deep";
  for (int i = 0; i < 2000; ++i)
    nested += "</td></tr></table>";
  struct Row { const char* name; QString body; const char* shown; };
  const Row rows[] = {
      {"zero device", "<img src=\"/dev/zero\">zero", "zero"},
      {"random device", "<img src=\"file:///dev/urandom\">random", "random"},
      {"gigapixel PNG", "png<img src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) + "\">", "png"},
      {"huge declared size", "<img src=\"none.png\" width=30000 height=30000>sized", "sized"},
      {"nested tables", nested, "deep"},
      {"nested blocks", QString("<div>").repeated(5000) + "blocks" + QString("</div>").repeated(5000), "blocks"},
      {"megabyte of text", QString("word ").repeated(200000), "word word"},
  };
  for (const Row& row : rows) {
    NotificationPtr n = news("title", kJune10);
    n->description = row.body;
    NewsItem panel(n, nullptr);
    panel.resize(300, 200);
    panel.show();
    const QImage shot = panel.grab().toImage();
    EXPECT_FALSE(shot.isNull()) << row.name;
    QLabel* text = panel.descriptionLabel();
    EXPECT_LT(text->heightForWidth(272), 10000) << row.name << ": no taller than the longest text kept";
    EXPECT_LT(text->sizeHint().width(), 4000) << row.name;
    EXPECT_LE(text->text().size(), 17 * 1024) << row.name;
    EXPECT_TRUE(text->text().contains(QLatin1String(row.shown))) << row.name;
    for (const char* gone : {"<img", "<table", "style", "background", "src="})
      EXPECT_FALSE(text->text().contains(QLatin1String(gone))) << row.name << ": " << gone;
  }

  // What news texts use comes through unchanged; what the text cannot show
  // is left out, its words kept.
  struct Kept { const char* in; const char* out; };
  const Kept kept[] = {
      {"<p>Hello <b>bold</b>, <i>it</i> and <u>line</u><br>next</p>", nullptr},
      {"<h3 align=\"center\">Head</h3><ul><li>one</li><li>two</li></ul>", nullptr},
      {"<font color=\"#18115A\">blue</font> <a href=\"https://example.org/a?b=1&amp;c=2\">web</a>", nullptr},
      {"<P>Upper <B>case</B></P>", "<p>Upper <b>case</b></p>"},
      {"<a href=\"file:///etc/passwd\">local</a>", "<a>local</a>"},
      {"<script>alert(1)</script>after", "after"},
      {"<p>one<p>two", "<p>one</p><p>two</p>"},
      {"<span style=\"font-size:900px\" class=x>big</span>", "<span>big</span>"},
      {"a < b & c", "a &lt; b & c"},
      {"<!-- hidden -->shown<br/>", "shown<br>"},
  };
  for (const Kept& k : kept) {
    NotificationPtr n = news("title", kJune10);
    n->description = QString::fromUtf8(k.in);
    NewsItem panel(n, nullptr);
    EXPECT_EQ(panel.descriptionLabel()->text(), QString::fromUtf8(k.out ? k.out : k.in)) << k.in;
  }
}

// With no news (no network, no internet wanted, an empty feed) the list
// shows one line saying so, drawn at its top, instead of a blank area.
TEST_F(NewsWidgets, AnEmptyListSaysThereAreNoNews)
{
  Orbel::GUI::NewsContainerPtr c(new NewsContainer);
  c->items.clear();
  NewsWidgetsContainer list(c, nullptr);
  list.resize(300, 600);
  list.show();
  const QImage shot = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The background is the colour most pixels have; only the list's view is
  // looked at (not its scroll bar), a few pixels in from its edges.
  std::map<QRgb, int> histogram;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      ++histogram[shot.pixel(x, y)];
  const QRgb background =
      std::max_element(histogram.begin(), histogram.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int marked = 0;
  QRect drawn;
  QWidget* view = list.scrollArea()->viewport();
  const QRect area = QRect(view->mapTo(&list, QPoint()), view->size()).adjusted(8, 8, -8, -8);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (std::abs(qGray(shot.pixel(x, y)) - qGray(background)) > 40) {
        ++marked;
        drawn |= QRect(x, y, 1, 1);
      }
  EXPECT_GT(marked, 30) << "a line of text is drawn";
  EXPECT_LT(drawn.bottom(), 80) << "at the top of the list";
  EXPECT_LT(std::abs(drawn.center().x() - area.center().x()), 30) << "centred";
  auto* line = list.findChild<QLabel*>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "No news");
  EXPECT_TRUE(line->isVisible());

  // The first news replace it.
  c->items[key(kJune3)] = news("June 3", kJune3);
  emit c->newsChanged();
  EXPECT_EQ(titles(list), QStringList{"June 3"});
  EXPECT_FALSE(line->isVisible());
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
