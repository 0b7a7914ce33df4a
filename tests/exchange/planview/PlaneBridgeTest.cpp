#include "EmptySiteTest.h"

#include "common/CExeStart.h"
#include "exchange/planview/CCrossFigure.h"
#include "exchange/planview/CPlaneFigure.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "files/CItemCol.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PlaneBridgeTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        TiltGauges.clear();
        savedWork = FileModule::WorkFolderPath;
        savedList = FileModule::GenbaListFolder;
        for (const char* folder : {"data", "install/Crossvane", "work", "sites/現場A"})
            ASSERT_TRUE(QDir().mkpath(Path(folder)));
        SystemModule::SetDataRoot(Path("data"));
        OutsideProgramBridge::SetInstallFolder(Path("install"));
        FileModule::WorkFolderPath = Path("work");
        FileModule::GenbaListFolder = Path("sites");
        OpenGenba.Name = QStringLiteral("現場A");
        CExeStart::PollMilliseconds = 10;
    }
    void TearDown() override
    {
        CExeStart::PollMilliseconds = 300;
        OutsideProgramBridge::SetInstallFolder({});
        SystemModule::SetDataRoot({});
        FileModule::WorkFolderPath = savedWork;
        FileModule::GenbaListFolder = savedList;
        TiltGauges.clear();
        KindRegistry::Reset();
        EmptySiteTest::TearDown();
    }

    QString Path(const QString& relative) const { return temp.filePath(relative); }
    QString Path(const char* relative) const { return Path(QString::fromUtf8(relative)); }

    static void InstallStandIn(const QString& where)
    {
        ASSERT_TRUE(QFile::link(QStringLiteral(EXCHANGE_STANDIN), where));
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir temp;
    QString savedWork;
    QString savedList;
};

TEST_F(PlaneBridgeTest, APlanRunsTheViewerInItsExchangeFolderAndTakesTheMapDocumentBack)
{
    InstallStandIn(Path("install/TervMapViewer"));
    // Only the site folder holds the document: it comes back into the work folder.
    Write(Path("sites/現場A/平面1.hei"), "map");

    // The hidden window's timers run while the viewer is waited for.
    bool busyDuringWait = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { busyDuringWait = busyDuringWait || CExeStart::IsBusy(); });
    probe.start(1);

    EXPECT_TRUE(CPlaneFigure().ShowPlane(QStringLiteral("平面1"), 1, 0, CItemCol(), 9));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(busyDuringWait);
    EXPECT_FALSE(CExeStart::IsBusy());

    const QString exchange = Path("data/TervMapViewer/");
    EXPECT_EQ(QFileInfo(exchange).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QDir(QString::fromLocal8Bit(Read(exchange + "ran.txt"))).canonicalPath(),
              QDir(exchange).canonicalPath());
    EXPECT_EQ(Cp932::DecodeLines(Read(exchange + "Request.txt.seen")),
              (QStringList{"平面1", "現場A", "[INCLINO]", "[DIST]", "[TILT]", "[GPS]", "[EXPAND]"}));
    EXPECT_TRUE(Read(exchange + "Request.txt.seen").endsWith("[EXPAND]\r\n"));
    const QByteArray xml = Read(exchange + "Request.xml.seen");
    EXPECT_TRUE(xml.contains("<hostApp name=\"Tervix\" mode=\"Map\"/>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("parts"));

    EXPECT_EQ(Read(Path("work/平面1.hei")), "map+changed");
    EXPECT_EQ(Read(Path("sites/現場A/平面1.hei")), "map");
    EXPECT_FALSE(QFileInfo::exists(exchange + "平面1.hei"));
    EXPECT_FALSE(QFileInfo::exists(exchange + "Save.txt"));
    EXPECT_TRUE(OpenGenba.Changed);

    // The work folder's document is preferred over the site folder's.
    OpenGenba.Changed = false;
    EXPECT_TRUE(CPlaneFigure().ShowPlane(QStringLiteral("平面1"), 0, 0, CItemCol(), 9));
    EXPECT_EQ(Read(Path("work/平面1.hei")), "map+changed+changed");
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(PlaneBridgeTest, RequestTextListsTheDataFilesOfTheViewersKindsInPlanOrder)
{
    for (const char* name : {"T1", "T2"}) {
        TiltGaugeRecord& tilt = TiltGauges.at(size_t(TiltModule::NewTiltGauge(QString::fromUtf8(name))));
        tilt.FilePath = QStringLiteral("/site/") + QString::fromUtf8(name) + QStringLiteral(".tlt");
        tilt.UnsavedFlg = false;
    }
    CItemCol items;
    items.AddNew(KindTilt, QStringLiteral("T2"));
    items.AddNew(KindWater, QStringLiteral("W1")); // only in Request.xml
    items.AddNew(KindTilt, QStringLiteral("T1"));
    const QString path = Path("Request.txt");
    ASSERT_TRUE(CPlaneFigure::WriteRequestText(path, QStringLiteral("P"), items));
    EXPECT_EQ(Cp932::DecodeLines(Read(path)), (QStringList{"P", "現場A", "[INCLINO]", "[DIST]", "[TILT]",
                                                           "/site/T2.tlt", "/site/T1.tlt", "[GPS]", "[EXPAND]"}));
}

TEST_F(PlaneBridgeTest, RequestTextWritesAnItemWithUnsavedChangesBeforeListingItsFile)
{
    for (const char* name : {"T1", "傾斜-2"}) {
        TiltGaugeRecord& tilt = TiltGauges.at(size_t(TiltModule::NewTiltGauge(QString::fromUtf8(name))));
        tilt.FilePath = QStringLiteral("/site/") + QString::fromUtf8(name) + QStringLiteral(".tlt");
    }
    TiltGauges[1].UnsavedFlg = true;
    CItemCol items;
    for (const char* name : {"傾斜-2", "無い", "T1"})
        items.AddNew(KindTilt, QString::fromUtf8(name));
    const QString path = Path("Request.txt");
    ASSERT_TRUE(CPlaneFigure::WriteRequestText(path, QStringLiteral("P"), items));
    EXPECT_FALSE(TiltGauges[1].UnsavedFlg);
    const QString saved = TiltGauges[1].FilePath;
    EXPECT_NE(saved, QStringLiteral("/site/傾斜-2.tlt"));
    EXPECT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();
    EXPECT_EQ(Cp932::DecodeLines(Read(path)), (QStringList{"P", "現場A", "[INCLINO]", "[DIST]", "[TILT]", saved, "",
                                                           "/site/T1.tlt", "[GPS]", "[EXPAND]"}));
}

TEST_F(PlaneBridgeTest, AViewerThatCannotStartIsNamedAndAStaleSaveMarkStillCounts)
{
    // Kept as the exchange defines it: a "Save.txt" found before the start is this run's.
    ASSERT_FALSE(OutsideProgramBridge::ExchangeFolder(CPlaneFigure::ViewerName()).isEmpty());
    Write(Path("data/TervMapViewer/Save.txt"), "1");
    EXPECT_TRUE(CPlaneFigure().ShowPlane(QStringLiteral("P"), 1, 0, CItemCol(), 9));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("TervMapViewer を起動できませんでした。")));
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(Path("data/TervMapViewer/"))));
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_FALSE(QFileInfo::exists(Path("data/TervMapViewer/Save.txt")));
}

TEST_F(PlaneBridgeTest, TheExchangeCopyIsKeptUntilTheWorkFolderHoldsItWhole)
{
    InstallStandIn(Path("install/TervMapViewer"));
    Write(Path("sites/現場A/P.hei"), "map");
    // The work folder has gone: the copy back fails.
    FileModule::WorkFolderPath = Path("gone");
    EXPECT_TRUE(CPlaneFigure().ShowPlane(QStringLiteral("P"), 1, 0, CItemCol(), 9));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("TervMapViewer: ファイルをコピーできませんでした。")));
    EXPECT_EQ(Read(Path("data/TervMapViewer/P.hei")), "map+changed");
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(PlaneBridgeTest, NoExchangeStartsForAnUnusableNameOrDuringAnotherOne)
{
    InstallStandIn(Path("install/TervMapViewer"));
    for (const QString& name : {QStringLiteral("../P"), QStringLiteral(".."), QStringLiteral(" ")}) {
        messages.clear();
        EXPECT_FALSE(CPlaneFigure().ShowPlane(name, 1, 0, CItemCol(), 9)) << name.toStdString();
        EXPECT_EQ(messages.size(), 1) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("data/TervMapViewer/Request.txt")));
    }
    messages.clear();
    {
        CExeStart::BusyScope busy;
        EXPECT_FALSE(CPlaneFigure().ShowPlane(QStringLiteral("P"), 1, 0, CItemCol(), 9));
        EXPECT_FALSE(CCrossFigure().ShowCross(QStringLiteral("C"), CItemCol()));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("data/TervMapViewer/Request.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("data/Crossvane")));
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(PlaneBridgeTest, ACrossSectionRunsCrossvaneWithAFourLineRequest)
{
    InstallStandIn(Path("install/Crossvane/Crossvane"));
    Write(Path("work/断面1.dan"), "dan");
    CItemCol items;
    items.AddNew(KindTilt, QStringLiteral("T1")); // not a kind of the request
    EXPECT_TRUE(CCrossFigure().ShowCross(QStringLiteral("断面1"), items));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QString exchange = Path("data/Crossvane/");
    EXPECT_EQ(Cp932::DecodeLines(Read(exchange + "Request.txt.seen")),
              (QStringList{"断面1", "現場A", "[WATER]", "[INCLINO]"}));
    EXPECT_EQ(QDir(QString::fromLocal8Bit(Read(exchange + "ran.txt"))).canonicalPath(),
              QDir(exchange).canonicalPath());
    EXPECT_EQ(Read(Path("work/断面1.dan")), "dan+changed");
    EXPECT_FALSE(QFileInfo::exists(exchange + "断面1.dan"));
    EXPECT_FALSE(QFileInfo::exists(exchange + "Save.txt"));
    EXPECT_TRUE(OpenGenba.Changed);
}

} // namespace
