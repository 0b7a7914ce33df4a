// Every window of the composed program carries the program's own icon: the
// main window, the documents opened from the site tree (entry windows of
// several kinds, a graph sheet) and a dialog.

#include "SeriesChartReadings.h"
#include "SheetSiteFixture.h"

#include "common/ResourceFolder.h"
#include "instruments/weather/WeatherModule.h"
#include "reports/timeseries/TsPrForm.h"

#include <QIcon>
#include <QMdiArea>
#include <QImage>
#include <QPushButton>

namespace {

// Icons are compared as pixels: the window's icon and the program's own SVG are each drawn at
// 32x32 and the two images tested for equality, as QIcon offers no comparison of its own. The one
// case builds a site, opens five documents by double-clicks in the tree, checks each, then checks
// a dialog raised from T-1's window.
class WindowIconRoadTest : public SheetSiteFixture, protected SeriesChartReadings {
protected:
    // The icon as a window's title bar shows it.
    static QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); }

    static QImage ProgramPicture()
    {
        return Picture(QIcon(ResourceFolder::Path() + QStringLiteral("/desktop/tervix7.svg")));
    }
};

TEST_F(WindowIconRoadTest, EveryWindowShowsTheProgramsIcon)
{
    MakeSite({QStringLiteral("W-1")}, [] {
        ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QStringLiteral("A");
        GenbaModule::SetGraphNameList();
        AddGps(QStringLiteral("G-1"), {{0, 1, 2, 3}});
        AddTilt(QStringLiteral("T-1"), {{0, 1, 1}});
        WeatherModule::NewGaugeOfKind(KindRain, QStringLiteral("R-1"));
    });
    ASSERT_NE(Open(), nullptr);
    const QImage program = ProgramPicture();
    // A file that fails to load gives a null image, and two null images compare equal, so without
    // this stop windows with no icon would pass.
    ASSERT_FALSE(program.isNull());
    EXPECT_TRUE(Picture(Frame().windowIcon()) == program) << "the main window";

    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindGps, QStringLiteral("G-1"))));
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindTilt, QStringLiteral("T-1"))));
    DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindRain, QStringLiteral("R-1"))));
    DoubleClick(SheetLeaf(QStringLiteral("A")));
    Settle();
    // Four entry windows and sheet A make five; the loop below checks just what is open, so a
    // document that failed to open would otherwise go unnoticed.
    ASSERT_EQ(Documents().size(), 5) << messages.join(u'|').toStdString();
    for (QMdiSubWindow* document : Documents()) {
        SCOPED_TRACE(document->windowTitle().toStdString());
        EXPECT_TRUE(Picture(document->windowIcon()) == program);
    }
    Frame().MdiArea().cascadeSubWindows();
    SaveShot(Frame(), QStringLiteral("WindowIconRoad"));

    // A dialog opened from a document.
    bool reached = false;
    // Set before the click that raises the dialog; the handler checks the icon, then presses
    // Command3.
    OnModalOnceShown<TsPrForm>([&reached, &program](TsPrForm& dialog) {
        reached = true;
        EXPECT_TRUE(Picture(dialog.windowIcon()) == program);
        Press(dialog, QStringLiteral("Command3"));
    });
    for (QMdiSubWindow* document : Documents())
        if (document->windowTitle().endsWith(QStringLiteral("T-1")))
            QTest::mouseClick(ButtonCaptioned(*document, QStringLiteral("印刷...")), Qt::LeftButton);
    Settle();
    // The dialog's icon is checked inside the handler alone, so a dialog that never came up would
    // otherwise leave the test passing.
    EXPECT_TRUE(reached);
}

} // namespace
