// The master panel's "Reset Transform" button and the first item of the
// transform reset menu reset the effect's transform only: in every language
// they say so, beside the resets of scale, position, aspect and angle.

#include "filters/halvane/controller/PanelTestSupport.h"
#include "filters/halvane/controller/PresetTestSupport.h"
#include "translations/LanguageTestSupport.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <map>
#include <string>

namespace file_ResetTransformTest {

namespace {

using namespace Orbel;

class Panels : public HalvaneTest::PanelHalvane
{
public:
  QWidget* build() { return BuildPanels(); }
};

// Each language's word for the transform, as image editors write it.
const std::map<std::string, QString> kTransform = {
    {"de", QStringLiteral("Transformation")}, {"fr", QStringLiteral("transformation")},
    {"es", QStringLiteral("transformación")}, {"it", QStringLiteral("trasformazione")},
    {"pt", QStringLiteral("transformação")},  {"jp", QStringLiteral("変形")},
    {"cn", QStringLiteral("变换")},            {"ru", QStringLiteral("трансформац")},
};

class ResetTransform : public LanguageTest::StoredLanguageCase
{
protected:
  ResetTransform() : StoredLanguageCase(QString::fromStdString(GetParam())) {}
};

TEST_P(ResetTransform, TheButtonAndTheMenuNameTheTransform)
{
  ASSERT_EQ(OrbelApplication::instance()->currentLanguage(), QString::fromStdString(GetParam()));
  const auto word = kTransform.find(GetParam());
  ASSERT_NE(word, kTransform.end()) << "a language without its word for the transform";
  HalvaneTest::PresetEnvironment environment;
  auto* filter = new Panels;
  Document::WorkSpaceFilter::ptr_t hold(filter);
  ASSERT_NE(filter->build(), nullptr);
  const QString button = filter->form().rootReset_2->text();
  const QList<QAction*> menu = filter->TransformResetMenu()->actions();
  ASSERT_FALSE(menu.isEmpty());
  EXPECT_TRUE(button.contains(word->second)) << button.toStdString();
  EXPECT_TRUE(menu.at(0)->text().contains(word->second)) << menu.at(0)->text().toStdString();
  // Not the wording of an "everything" reset either: the master panel's
  // other button resets the rest.
  EXPECT_NE(button, filter->form().rootReset_1->text());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ResetTransform, testing::ValuesIn(LanguageTest::shippedLanguages()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ResetTransform);

} // namespace

} // namespace file_ResetTransformTest
