#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

namespace file_ProductInfoTest {

using namespace Orbel;

TEST(ProductInfo, Identity)
{
  EXPECT_EQ(makerName(), "ORBEL");
  EXPECT_EQ(productName(), "Halvane");
  EXPECT_EQ(productTitle(), "Halvane");
  EXPECT_EQ(productVersion(), "8.0");
  EXPECT_EQ(productFullVersion(), "8.0.1782.25359 plugin (64bit)");
  EXPECT_EQ(productKind(), 1);
}

TEST(ProductInfo, ProductPagePathPerLanguage)
{
  struct Row { const char* lang; const char* product; const char* path; };
  const Row rows[] = {
      {"en", "Halvane", "/en/halvane/index.php"},
      {"de", "Halvane", "/de/halvane/index.php"},
      {"ru", "Halvane", "/ru/halvane/index.php"},
      {"ja", "Light Works AI", "/ja/light-works/index.php"},
      {"fr", "Two Words", "/fr/two-words/index.php"},
  };
  for (const Row& row : rows) {
    const QUrl url(productPageUrlFor(QString::fromLatin1(row.lang), QString::fromLatin1(row.product)));
    EXPECT_EQ(url.scheme(), "http");
    EXPECT_EQ(url.path(), row.path) << row.lang;
    EXPECT_EQ(url.query(), "utm_source=btn");
  }
}

TEST(ProductInfo, NewsFeedQueryInOrder)
{
  struct Row { const char* lang; const char* query; };
  const Row rows[] = {
      {"en", "lang=en&appid=11&platform=mac"},
      {"ru", "lang=ru&appid=11&platform=mac"},
      {"de", "lang=de&appid=11&platform=mac"},
  };
  for (const Row& row : rows) {
    const QUrl url(newsFeedUrlFor(QString::fromLatin1(row.lang)));
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.path(), "/rss.php");
    EXPECT_EQ(url.query(), row.query);
  }
}

TEST(ProductInfo, WithoutApplicationObjectBothUseEnglish)
{
  EXPECT_EQ(QUrl(productPageUrl()).path(), "/en/halvane/index.php");
  EXPECT_EQ(QUrlQuery(QUrl(newsFeedUrl())).queryItemValue("lang"), "en");
}

}  // namespace file_ProductInfoTest
