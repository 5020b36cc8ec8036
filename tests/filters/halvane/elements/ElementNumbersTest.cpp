#include "filters/halvane/elements/ElementNumbers.h"

#include "filters/halvane/window/TestApplication.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace file_ElementNumbersTest {

using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

constexpr int kBlob = 0;
constexpr int kRing = 1;

// The English catalogue's wording of one kind name, in its context only.
class KindNameTranslator : public QTranslator {
public:
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (QByteArray(context) == "LightElements" && QByteArray(source) == "Blob")
      return QStringLiteral("Sphere");
    return QString();
  }
};

LightElement element(int kind, int number) {
  LightElement e;
  e.kind = kind;
  e.number = number;
  return e;
}

std::vector<int> numbersOf(const QList<LightElement>& list) {
  std::vector<int> numbers;
  for (const LightElement& e : list)
    numbers.push_back(e.number);
  return numbers;
}

} // namespace

TEST(ElementNumbers, NewElementsAreNumberedPerKindAndNumbersAreNotReused) {
  HalvaneTest::ensureApplication();
  KindNameTranslator english;
  QCoreApplication::installTranslator(&english);

  ElementNumbers numbers;
  QList<LightElement> list;
  for (int i = 0; i < 3; ++i)
    list.append(element(kBlob, numbers.TakeNumber(kBlob)));
  list.append(element(kRing, numbers.TakeNumber(kRing)));
  EXPECT_EQ(numbersOf(list), (std::vector<int>{0, 1, 2, 0}));

  // Deleting an element leaves the counter alone: the next Blob is the fourth.
  list.removeAt(1);
  list.append(element(kBlob, numbers.TakeNumber(kBlob)));
  QStringList names;
  for (const LightElement& e : list)
    names << ElementDisplayName(QString::fromLatin1(ElementKindTable[e.kind].name), e.number);
  EXPECT_EQ(names, QStringList({"Sphere", "Sphere 3", "Ring", "Sphere 4"}));

  QCoreApplication::removeTranslator(&english);
  EXPECT_EQ(ElementDisplayName("Blob", 1), "Blob 2");
}

TEST(ElementNumbers, NumbersReadBackRaiseTheCounters) {
  ElementNumbers numbers;
  numbers.NoteNumber(kBlob, 0);
  numbers.NoteNumber(kBlob, 5);
  numbers.NoteNumber(kBlob, 2); // lower than the counter: no change
  EXPECT_EQ(numbers.TakeNumber(kBlob), 6);
  EXPECT_EQ(numbers.TakeNumber(kRing), 0);

  // Codes that are no kind touch nothing.
  for (int bad : {-1, kElementKindCount, INT_MIN, INT_MAX}) {
    numbers.NoteNumber(bad, 40);
    EXPECT_EQ(numbers.TakeNumber(bad), 0) << bad;
  }
  EXPECT_EQ(numbers.TakeNumber(kBlob), 7);

  numbers.ResetNumbers();
  EXPECT_EQ(numbers.TakeNumber(kBlob), 0);

  // A number at the top of the range keeps the counter there instead of
  // wrapping it, and the name still counts on.
  numbers.NoteNumber(kRing, INT_MAX);
  EXPECT_EQ(numbers.TakeNumber(kRing), INT_MAX);
  EXPECT_EQ(numbers.TakeNumber(kRing), INT_MAX);
  EXPECT_EQ(ElementDisplayName("Ring", INT_MAX), "Ring 2147483648");
}

TEST(ElementNumbers, ListsWithoutNumbersAreRenumberedPerKind) {
  struct Row {
    const char* name;
    QList<LightElement> stored;
    std::vector<int> expected;
    int nextBlob;
  };
  const std::vector<Row> rows = {
      {"all zero", {element(kBlob, 0), element(kRing, 0), element(kBlob, 0)}, {0, 0, 1}, 2},
      {"negative numbers count as none",
       {element(kBlob, -3), element(kBlob, 0), element(kRing, -1)},
       {0, 1, 0},
       2},
      {"one numbered element keeps all", {element(kBlob, 0), element(kBlob, 5)}, {0, 5}, 6},
      {"empty list", {}, {}, 0},
  };
  for (const Row& row : rows) {
    ElementNumbers numbers;
    QList<LightElement> list = row.stored;
    // As a reader does: every element's number noted while it is read.
    for (const LightElement& e : list)
      numbers.NoteNumber(e.kind, e.number);
    numbers.RenumberIfUnnumbered(&list);
    EXPECT_EQ(numbersOf(list), row.expected) << row.name;
    EXPECT_EQ(numbers.TakeNumber(kBlob), row.nextBlob) << row.name;
  }
}

}  // namespace file_ElementNumbersTest
