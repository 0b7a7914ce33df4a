#include "EmptySiteTest.h"
#include "FakeKinds.h"

#include "files/GenbaRecord.h"
#include "files/InstModuleMoves.h"
#include "files/KindRegistry.h"

#include <gtest/gtest.h>

// Spelled out: another test of this folder has a fixture of the same name.
namespace Fakes = ::FakeKinds;

namespace {

class InstModuleMovesTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        Fakes::Install();
    }

    void TearDown() override
    {
        Fakes::Uninstall();
        EmptySiteTest::TearDown();
    }

    // Three items A, B, C of the kind; B alone unsaved, each with its own payload.
    static void AddThree(int kind)
    {
        const KindDescriptor* d = KindRegistry::Find(kind);
        for (const char* name : {"A", "B", "C"}) {
            const int32_t slot = d->New(QString::fromLatin1(name));
            Fakes::Table(kind)[size_t(slot)].payload = QByteArray("data of ") + name;
        }
        d->SetUnsaved(1, true);
    }

    // "name:payload:unsaved" for each record of the kind's table, then the name list.
    static QStringList State(int kind)
    {
        QStringList rows;
        for (const Fakes::Record& r : Fakes::Table(kind))
            rows << r.name + u':' + QString::fromLatin1(r.payload) + u':' + (r.unsaved ? u'U' : u'-');
        rows << OpenGenba.NameList[size_t(kind)].join(u',');
        return rows;
    }
};

TEST_F(InstModuleMovesTest, ItemsChangePlacesWithTheirNeighbourRecordsFlagsAndNamesTogether)
{
    const QStringList untouched = {"A:data of A:-", "B:data of B:U", "C:data of C:-", "A,B,C"};
    struct Case {
        const char* name;
        bool up;
        const char* answer;
        QStringList after;
    };
    const Case cases[] = {
        {"B", true, "A", {"B:data of B:U", "A:data of A:-", "C:data of C:-", "B,A,C"}},
        {"B", false, "C", {"A:data of A:-", "C:data of C:-", "B:data of B:U", "A,C,B"}},
        {"C", true, "B", {"A:data of A:-", "C:data of C:-", "B:data of B:U", "A,C,B"}},
        {"A", false, "B", {"B:data of B:U", "A:data of A:-", "C:data of C:-", "B,A,C"}},
        // First up, last down, and names that are not there (case counts) move nothing.
        {"A", true, "A", untouched},
        {"C", false, "C", untouched},
        {"b", true, "b", untouched},
        {"", false, "", untouched},
    };
    for (int kind : {int(KindWater), int(KindTilt), int(KindGps), int(KindFlowMeter)}) {
        for (const Case& c : cases) {
            Fakes::Install();
            OpenGenba = GenbaRecord{};
            AddThree(kind);
            ASSERT_EQ(State(kind), untouched);
            const QString name = QString::fromLatin1(c.name);
            const QString answer = c.up ? InstModule::MoveItemUp(kind, name) : InstModule::MoveItemDown(kind, name);
            EXPECT_EQ(answer, QString::fromLatin1(c.answer)) << kind << c.name << c.up;
            EXPECT_EQ(State(kind), c.after) << kind << c.name << c.up;
            EXPECT_FALSE(OpenGenba.Changed);
        }
    }
}

TEST_F(InstModuleMovesTest, PlanViewsAndCrossSectionsMoveTheirNamesOnly)
{
    for (int kind : {int(KindPlane), int(KindCross)}) {
        OpenGenba.NameList[size_t(kind)] = {QStringLiteral("P1"), QStringLiteral("P2")};
        EXPECT_EQ(InstModule::MoveItemDown(kind, QStringLiteral("P1")), QStringLiteral("P2"));
        EXPECT_EQ(OpenGenba.NameList[size_t(kind)], QStringList({"P2", "P1"}));
        EXPECT_EQ(InstModule::MoveItemDown(kind, QStringLiteral("P1")), QStringLiteral("P1"));
        EXPECT_EQ(InstModule::MoveItemUp(kind, QStringLiteral("P1")), QStringLiteral("P2"));
        EXPECT_EQ(OpenGenba.NameList[size_t(kind)], QStringList({"P1", "P2"}));
    }
}

TEST_F(InstModuleMovesTest, OtherKindsAndItemsThatCannotBeReadStayWhereTheyAre)
{
    // Weather gauges and graph sheets are moved by their own modules.
    for (int kind : {int(KindRain), int(KindTemperat), int(KindGraph), -1, 18}) {
        if (IsValidKind(kind))
            OpenGenba.NameList[size_t(kind)] = {QStringLiteral("X"), QStringLiteral("Y")};
        EXPECT_EQ(InstModule::MoveItemUp(kind, QStringLiteral("Y")), QStringLiteral("Y")) << kind;
        if (IsValidKind(kind)) {
            EXPECT_EQ(OpenGenba.NameList[size_t(kind)], QStringList({"X", "Y"})) << kind;
        }
    }

    // An item kept on demand whose file cannot be read is not found.
    AddThree(KindInclino);
    KindDescriptor unreadable = Fakes::Descriptor(KindInclino);
    unreadable.Find = [](const QString&, bool load) { return load ? -1 : 1; };
    KindRegistry::Register(KindInclino, unreadable);
    EXPECT_EQ(InstModule::MoveItemUp(KindInclino, QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(State(KindInclino), QStringList({"A:data of A:-", "B:data of B:U", "C:data of C:-", "A,B,C"}));

    // A kind not built has nothing to move.
    KindRegistry::Register(KindInclino, KindDescriptor{});
    EXPECT_EQ(InstModule::MoveItemUp(KindInclino, QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList({"A", "B", "C"}));
}

// A table shorter than the name list (a record lost) must not take the names out of step.
TEST_F(InstModuleMovesTest, ANeighbourOutsideTheTableMovesNothing)
{
    AddThree(KindDist);
    Fakes::Table(KindDist).pop_back();
    EXPECT_EQ(InstModule::MoveItemDown(KindDist, QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(OpenGenba.NameList[KindDist], QStringList({"A", "B", "C"}));
    EXPECT_EQ(Fakes::Table(KindDist)[1].name, QStringLiteral("B"));
}

} // namespace
