// Shared document objects: copying, the copy-on-write step and the command
// path of the parameter panels.

#include "DocumentTestSupport.h"

#include "document/panels/BaseAutomationUI.h"
#include "document/snapshot/MetaData.h"
#include "document/core/Scriptable.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <string>

namespace file_ScriptableTest {

using namespace Orbel;
using namespace Orbel::Document;

namespace {

// A piece with one parameter that counts its clones, writes and deletions.
class Piece : public Scriptable
{
public:
  explicit Piece(int strength = 7) : strength_(strength) { setObjectName(QStringLiteral("Piece")); }
  Piece(const Piece& other) = default;
  ~Piece() override { ++deleted; }

  Piece* Clone() const override
  {
    ++clones;
    return new Piece(*this);
  }
  void WriteParameters(SettingsGroupRW& group) const override
  {
    ++writes;
    group.setValue(QStringLiteral("Strength"), strength_);
  }
  void ReadParameters(const SettingsGroupRO& group) override
  {
    strength_ = group.valueAs<int>(QStringLiteral("Strength"), 0);
  }

  static int clones;
  static int writes;
  static int deleted;

  int strength_;
};

int Piece::clones = 0;
int Piece::writes = 0;
int Piece::deleted = 0;

class ScriptableTest : public testing::Test
{
protected:
  void SetUp() override { Piece::clones = Piece::writes = Piece::deleted = 0; }
};

TEST_F(ScriptableTest, CopyKeepsParentAndNameOnlyAndDrawsAFreshTag)
{
  QObject parent;
  Piece source;
  source.setParent(&parent);
  source.setObjectName(QStringLiteral("Source"));
  source.setProperty("dynamic", 5);
  QObject child(&source);
  const int before = Tagged::nextTag();

  Piece copy(source);
  EXPECT_EQ(copy.parent(), &parent);
  copy.setParent(nullptr); // the parent must not delete a stack object

  EXPECT_EQ(copy.objectName(), QStringLiteral("Source"));
  EXPECT_EQ(copy.refCount(), 0);
  EXPECT_GT(copy.tag(), before);
  EXPECT_NE(copy.tag(), source.tag());
  EXPECT_FALSE(copy.property("dynamic").isValid());
  EXPECT_TRUE(copy.children().isEmpty());
  source.setParent(nullptr);
}

TEST_F(ScriptableTest, EachClassHasItsOwnMetaObject)
{
  MetaData data;
  MetaDataSection section;
  EXPECT_STREQ(data.metaObject()->className(), "Orbel::Document::MetaData");
  EXPECT_STREQ(section.metaObject()->className(), "Orbel::Document::MetaDataSection");
  EXPECT_STREQ(Scriptable::staticMetaObject.className(), "Orbel::Document::Scriptable");
  EXPECT_EQ(MetaData::staticMetaObject.superClass(), &Scriptable::staticMetaObject);
  EXPECT_EQ(Scriptable::staticMetaObject.superClass(), &QObject::staticMetaObject);
  EXPECT_STREQ(BaseAutomationUI::staticMetaObject.className(), "Orbel::Document::BaseAutomationUI");
  EXPECT_EQ(data.objectName(), QStringLiteral("MetaData"));
  EXPECT_EQ(section.objectName(), QStringLiteral("MetaDataSection"));
}

TEST_F(ScriptableTest, DefaultsOfferNoPanelAndWriteNothing)
{
  MetaData data;
  EXPECT_EQ(data.CreateAutomationUI(nullptr), nullptr);
  SettingsMap store;
  SettingsGroupRW group(&store, QStringLiteral("G"));
  data.WriteParameters(group);
  EXPECT_FALSE(store.hasKeys());
}

TEST_F(ScriptableTest, LastReleaseThroughTheBaseDeletesTheWholeObject)
{
  {
    ptr_t<Scriptable> a(new Piece);
    ptr_t<Scriptable> b = a;
    a.reset();
    EXPECT_EQ(Piece::deleted, 0);
  }
  EXPECT_EQ(Piece::deleted, 1);
}

TEST_F(ScriptableTest, DetachSharedLeavesAnEmptySlotAlone)
{
  ptr_t<Piece> slot;
  DetachShared(slot);
  EXPECT_FALSE(slot);
  EXPECT_EQ(Piece::clones, 0);
}

TEST_F(ScriptableTest, DetachSharedLeavesASoleHolderAlone)
{
  ptr_t<Piece> slot(new Piece);
  Piece* const object = slot.get();
  const int tag = object->tag();
  DetachShared(slot);
  EXPECT_EQ(slot.get(), object);
  EXPECT_EQ(slot->tag(), tag);
  EXPECT_EQ(slot->refCount(), 1);
  EXPECT_EQ(Piece::clones, 0);
}

TEST_F(ScriptableTest, DetachSharedGivesTheSlotAPrivateClone)
{
  ptr_t<Piece> slot(new Piece(3));
  slot->setObjectName(QStringLiteral("Shared"));
  ptr_t<Piece> second = slot;
  ptr_t<Piece> third = slot;
  Piece* const old = slot.get();
  ASSERT_EQ(old->refCount(), 3);

  DetachShared(slot);

  EXPECT_EQ(Piece::clones, 1);
  ASSERT_NE(slot.get(), old);
  EXPECT_EQ(slot->refCount(), 1);
  EXPECT_EQ(slot->objectName(), QStringLiteral("Shared"));
  EXPECT_NE(slot->tag(), old->tag());
  EXPECT_EQ(slot->strength_, 3);
  EXPECT_EQ(old->refCount(), 2);
  EXPECT_EQ(second.get(), old);
  EXPECT_EQ(Piece::deleted, 0);
}

TEST_F(ScriptableTest, DetachSharedThroughABaseSlot)
{
  ptr_t<Scriptable> slot(new Piece);
  ptr_t<Scriptable> other = slot;
  DetachShared(slot);
  EXPECT_NE(slot, other);
  EXPECT_NE(dynamic_cast<Piece*>(slot.get()), nullptr);
  EXPECT_EQ(other->refCount(), 1);
}

// A panel that records commands.
class RecordingPanel : public BaseAutomationUI
{
public:
  using BaseAutomationUI::setSendsCommands;
};

// Receives both commands the way the panels' hosts connect: by signature.
class Receiver : public QObject
{
  Q_OBJECT

public:
  explicit Receiver(BaseAutomationUI& panel)
  {
    connect(&panel, SIGNAL(WriteCommand(const char*, Orbel::Document::WorkSpace*, Orbel::SettingsGroupRO*)), this,
            SLOT(onCommand(const char*, Orbel::Document::WorkSpace*, Orbel::SettingsGroupRO*)));
    connect(&panel, SIGNAL(WriteCommand(const char*, Orbel::Document::WorkSpace*)), this,
            SLOT(onPlainCommand(const char*, Orbel::Document::WorkSpace*)));
  }

  int threeArgument = 0;
  int twoArgument = 0;
  std::string tag;
  WorkSpace* workSpace = nullptr;
  QString groupPath;
  QVariant strength;
  QStringList keys;

public slots:
  void onCommand(const char* t, Orbel::Document::WorkSpace* w, Orbel::SettingsGroupRO* group)
  {
    ++threeArgument;
    tag = t ? t : "(null)";
    workSpace = w;
    groupPath = group->path();
    strength = group->value(QStringLiteral("Strength"));
    keys = group->settings()->allKeys();
  }
  void onPlainCommand(const char*, Orbel::Document::WorkSpace*) { ++twoArgument; }
};

TEST_F(ScriptableTest, SendCommandDoesNothingWithoutTheSendFlag)
{
  DocumentTest::ensureApplication();
  RecordingPanel panel;
  Receiver received(panel);
  Piece piece;
  EXPECT_FALSE(panel.sendsCommands());
  panel.SendCommand(&piece, "SetPiece", nullptr);
  EXPECT_EQ(received.threeArgument, 0);
  EXPECT_EQ(received.twoArgument, 0);
  EXPECT_EQ(Piece::writes, 0);
}

TEST_F(ScriptableTest, SendCommandHandsTheParametersOverDuringTheEmission)
{
  DocumentTest::ensureApplication();
  RecordingPanel panel;
  panel.setSendsCommands(true);
  Receiver received(panel);
  Piece piece(9);
  auto* const workSpace = reinterpret_cast<WorkSpace*>(&piece); // only passed on
  panel.SendCommand(&piece, "SetPiece", workSpace);
  EXPECT_EQ(received.threeArgument, 1);
  EXPECT_EQ(received.workSpace, workSpace);
  EXPECT_EQ(received.twoArgument, 0);
  EXPECT_EQ(received.tag, "SetPiece");
  EXPECT_EQ(received.groupPath, QStringLiteral("SetPiece"));
  EXPECT_EQ(received.strength, QVariant(9));
  EXPECT_EQ(received.keys, QStringList{QStringLiteral("SetPiece/Strength")});
  EXPECT_EQ(Piece::writes, 1);

  // What a receiver reads is enough to rebuild the piece.
  SettingsMap store;
  store.setValue(QStringLiteral("SetPiece/Strength"), received.strength);
  Piece rebuilt(0);
  rebuilt.ReadParameters(SettingsGroupRO(&store, QStringLiteral("SetPiece")));
  EXPECT_EQ(rebuilt.strength_, 9);
}

TEST_F(ScriptableTest, SendCommandWithANullTagUsesAnEmptyGroupName)
{
  DocumentTest::ensureApplication();
  RecordingPanel panel;
  panel.setSendsCommands(true);
  Receiver received(panel);
  Piece piece(4);
  panel.SendCommand(&piece, nullptr, nullptr);
  EXPECT_EQ(received.threeArgument, 1);
  EXPECT_EQ(received.tag, "(null)");
  EXPECT_EQ(received.groupPath, QString());
  EXPECT_EQ(received.keys, QStringList{QStringLiteral("Strength")});
}

} // namespace

}  // namespace file_ScriptableTest

#include "ScriptableTest.moc"
