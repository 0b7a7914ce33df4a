#include "DepthSourceFakes.h"
#include "EmptySiteTest.h"

#include "common/forms/WaitWindow.h"
#include "exchange/planview/Cad3DDrawer.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "files/SystemModule.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "platform/Cp932.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>

#include <functional>
#include <memory>
#include <string>

namespace {

class Cad3DDrawerTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // The output folder has blanks and Japanese characters in its name, so careless quoting or
        // encoding of the arguments would show. The drawer itself is not installed here, which the
        // test for a missing one relies on.
        for (const char* folder : {"data", "install/TXDxfDrawer", "出力 先/3D CAD"})
            ASSERT_TRUE(QDir().mkpath(Path(folder)));
        SystemModule::SetDataRoot(Path("data"));
        OutsideProgramBridge::SetInstallFolder(Path("install"));
    }
    void TearDown() override
    {
        qunsetenv("TERVIX_DRAWER_HOLD");
        OutsideProgramBridge::SetInstallFolder({});
        SystemModule::SetDataRoot({});
        EmptySiteTest::TearDown();
    }

    QString Path(const char* relative) const { return temp.filePath(QString::fromUtf8(relative)); }
    void InstallStandIn() const
    {
        ASSERT_TRUE(QFile::link(QStringLiteral(DRAWER_STANDIN), Path("install/TXDxfDrawer/TXDxfDrawer")));
    }
    // The stand-in's record of its n-th run, joined by "|": the argument count,
    // the arguments (as the system hands them over, in UTF-8), "--", then the
    // request's text as the drawer found it.
    std::string Run(int n) const
    {
        QFile file(Path("data/TXDxfDrawer/") + QStringLiteral("run-%1.txt").arg(n));
        if (!file.open(QIODevice::ReadOnly))
            return "<no run>";
        const QByteArray bytes = file.readAll();
        const qsizetype mark = bytes.indexOf("--\n");
        if (mark < 0)
            return "<bad record>";
        QStringList fields = QString::fromUtf8(bytes.left(mark)).split(QLatin1Char('\n'));
        // The arguments end with a newline, so the split leaves an empty last field. It is
        // replaced by the separator, giving for example 3|incl|request|folder|--|text.
        fields.last() = QStringLiteral("--");
        // The arguments are recorded in UTF-8 but the request file is in the Japanese code page,
        // so the two halves are decoded differently.
        fields.append(Cp932::Decode(bytes.mid(mark + 3)));
        return fields.join(QLatin1Char('|')).toStdString();
    }
    static std::string Joined(const QStringList& fields) { return fields.join(QLatin1Char('|')).toStdString(); }

    QTemporaryDir temp;
};

TEST_F(Cad3DDrawerTest, TheDrawerGetsKindRequestAndAFolderWithBlanksAsThreeArguments)
{
    InstallStandIn();
    const QString request = Cad3DDrawer::RequestPath();
    EXPECT_EQ(request, Path("data/TXDxfDrawer/Request.csv"));
    EXPECT_EQ(Cad3DDrawer::DrawerProgram(), Path("install/TXDxfDrawer/TXDxfDrawer"));
    QFile file(request);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("request\r\n");
    file.close();

    const QString output = Path("出力 先/3D CAD");
    EXPECT_EQ(Cad3DDrawer::RunAndWait(3, request, output, nullptr), Cad3DDrawer::RunResult::Ended);
    EXPECT_EQ(Run(1), Joined({QStringLiteral("3"), QStringLiteral("incl"), request, output, QStringLiteral("--"),
                              QStringLiteral("request\r\n")}));
    EXPECT_TRUE(QFileInfo::exists(output + QStringLiteral("/drawn.txt")));
    EXPECT_TRUE(messages.isEmpty());

    // Kind 3 was run 1, so kinds 1, 2 and 4 become runs 2, 3 and 4, with the names clino, dist and
    // stra.
    for (int32_t kind : {1, 2, 4})
        EXPECT_EQ(Cad3DDrawer::RunAndWait(kind, request, output, nullptr), Cad3DDrawer::RunResult::Ended);
    EXPECT_EQ(Run(2), Joined({QStringLiteral("3"), QStringLiteral("clino"), request, output, QStringLiteral("--"),
                              QStringLiteral("request\r\n")}));
    EXPECT_EQ(Run(3).substr(0, 7), "3|dist|");
    EXPECT_EQ(Run(4).substr(0, 7), "3|stra|");
}

TEST_F(Cad3DDrawerTest, TwoRowsRunTheDrawerTwiceEachSeeingItsOwnRequest)
{
    InstallStandIn();
    DepthSourceFakes fakes;
    CFigInclino figure;
    DepthSourceFakes::SetExampleScale(figure);
    const QString request = Cad3DDrawer::RequestPath();
    const QString output = Path("出力 先/3D CAD");
    for (const char* name : {"孔1", "孔2"}) {
        fakes.values.Name = QString::fromUtf8(name);
        // Both rows use the same request path. Each run must finish before the next request is
        // written, or a drawer could read the other row's text.
        ASSERT_TRUE(Dxf3DCADModule::WriteDepthGaugeRequest(3, request, 0, figure));
        EXPECT_EQ(Cad3DDrawer::RunAndWait(3, request, output, nullptr), Cad3DDrawer::RunResult::Ended);
    }
    for (int n : {1, 2})
        EXPECT_EQ(Run(n), Joined({QStringLiteral("3"), QStringLiteral("incl"), request, output, QStringLiteral("--"),
                                  QStringLiteral("孔%1,0,1,0\r\n50.0,3.0,20.0,20.0,2.5,0.0\r\n").arg(n)}));
    // Two rows must start exactly two runs, so there is no third record.
    EXPECT_EQ(Run(3), "<no run>");
}

TEST_F(Cad3DDrawerTest, AMissingDrawerIsNamedWithItsFolderAndCountsAsNotStarted)
{
    const QString request = Cad3DDrawer::RequestPath();
    EXPECT_EQ(Cad3DDrawer::RunAndWait(3, request, Path("出力 先"), nullptr), Cad3DDrawer::RunResult::NotStarted);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(Path("install/TXDxfDrawer/TXDxfDrawer"))))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("フォルダ: ") +
                                       QDir::toNativeSeparators(Path("install/TXDxfDrawer"))));
}

TEST_F(Cad3DDrawerTest, CancelInTheWaitWindowEndsADrawerThatWouldNotEnd)
{
    InstallStandIn();
    // The stand-in then stays for minutes: only the cancel can end the wait in time.
    qputenv("TERVIX_DRAWER_HOLD", "1");
    QString shown;
    // Cancel is pressed once the drawer has recorded its run and is holding.
    std::function<void()> cancelWhenHeld = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* wait = qobject_cast<WaitWindow*>(widget);
            // The visible window alone is not enough: the run record shows that the drawer has
            // really started, so the cancel meets a live process.
            if (wait && wait->isVisible() && QFileInfo::exists(Path("data/TXDxfDrawer/run-1.txt"))) {
                shown = wait->Message();
                wait->grab().save(QDir::currentPath() + QStringLiteral("/Cad3DDrawerWait.png"));
                QTest::mouseClick(wait->findChild<QPushButton*>(QStringLiteral("CommandCancel")), Qt::LeftButton);
                return;
            }
        }
        // Until both conditions hold, the function schedules itself again. It is captured by
        // reference, which works because RunAndWait keeps this scope alive while the timers fire.
        QTimer::singleShot(10, cancelWhenHeld);
    };
    // The timer is set before the blocking call and fires only once that call processes events.
    QTimer::singleShot(0, cancelWhenHeld);

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Cad3DDrawer::RunAndWait(3, Cad3DDrawer::RequestPath(), Path("出力 先"), nullptr),
              Cad3DDrawer::RunResult::Cancelled);
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_EQ(shown, QStringLiteral("3DCAD出力中 (TXDxfDrawer)"));
    EXPECT_TRUE(messages.isEmpty());

    QFile pidFile(Path("data/TXDxfDrawer/pid.txt"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(pidFile.readAll().toLongLong());
    // kill with an id of 0 addresses the caller's own process group and would succeed, so an
    // unreadable id has to stop the test here.
    ASSERT_GT(pid, 0);
    // Ended and reaped: no process of that id is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still counts as existing, so ESRCH proves that it was reaped too.
    EXPECT_EQ(errno, ESRCH);
}

} // namespace
