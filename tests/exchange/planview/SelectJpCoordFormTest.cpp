/*
 * Checks the dialog that picks one of the 19 plane rectangular zones, and the zone texts of
 * CGeoMapConv that it shows. The tests set a zone, run the dialog modally, and click grid cells
 * and buttons from inside a callback, reading the tick, area text, text colours and map while it
 * is open. After it closes they check what the caller got: a zone is handed back or stored in the
 * site on OK only. The map is checked by sampling pixels at known longitudes and latitudes.
 */
#include "exchange/planview/SelectJpCoordForm.h"

#include "common/CGeoMapConv.h"
#include "common/ResourceFolder.h"
#include "files/GenbaModule.h"
#include "platform/grid/SpreadGrid.h"

#include "EmptySiteTest.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using GridTyping::CellText;
using GridTyping::ClickCell;

TEST(CGeoMapConv, ZoneLabelsAndAreas)
{
    EXPECT_EQ(CGeoMapConv::GetBaseBLSize(), 19);
    EXPECT_EQ(CGeoMapConv::GetBaseBLStr(12), QStringLiteral("北海道（XI系及びXIII系に規定する区域を除く。）"));
    EXPECT_EQ(CGeoMapConv::GetBaseBLStr(6), QStringLiteral("京都府　大阪府　福井県　滋賀県　三重県　奈良県 和歌山県"));
    EXPECT_EQ(CGeoMapConv::GetBaseBLStr(19), QStringLiteral("東京都のうち北緯28度から南であり、かつ東経143度から東である区域"));
    EXPECT_EQ(CGeoMapConv::GetBaseBLSign(19), QStringLiteral("XIX(19)"));
    // Zones run from 1 to 19. The values just outside and a negative one must give empty text.
    for (int zone : {0, 20, -1}) {
        EXPECT_TRUE(CGeoMapConv::GetBaseBLSign(zone).isEmpty()) << zone;
        EXPECT_TRUE(CGeoMapConv::GetBaseBLStr(zone).isEmpty()) << zone;
    }
    for (int zone = 1; zone <= 19; ++zone)
        EXPECT_FALSE(CGeoMapConv::GetBaseBLStr(zone).isEmpty()) << zone;
}

class SelectJpCoordFormTest : public EmptySiteTest {
protected:
    struct Seen {
        QList<int32_t> ticked;
        QString area;
        QColor highlight;
    };

    // Collects every ticked row and not just the first, so a tick left behind by an earlier pick
    // shows up as a second entry. A ticked cell reads as "1", and grid rows count from 1.
    static Seen Look(SelectJpCoordForm& form)
    {
        auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
        Seen seen;
        for (int32_t row = 1; row <= 19; ++row) {
            if (CellText(*grid, row, 1) == QLatin1String("1"))
                seen.ticked.append(row);
        }
        seen.area = form.findChild<QLabel*>(QStringLiteral("lblExplain"))->text();
        return seen;
    }

    // Reads the colour from the model of the view inside the grid. That model counts from 0 while
    // the grid counts from 1, hence the two subtractions.
    static QColor ForeOf(SelectJpCoordForm& form, int32_t row, int32_t col)
    {
        auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
        auto* view = grid->findChild<QTableView*>();
        return view->model()->index(row - 1, col - 1).data(Qt::ForegroundRole).value<QColor>();
    }
};

TEST_F(SelectJpCoordFormTest, GridOfTheOrigins)
{
    SelectJpCoordForm form;
    auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("平面直角座標系番号の選択"));
    EXPECT_EQ(CellText(*grid, 10, 2), QStringLiteral("X"));
    EXPECT_EQ(CellText(*grid, 10, 3), QStringLiteral("140度50分0秒"));
    EXPECT_EQ(CellText(*grid, 10, 4), QStringLiteral("40度0分0秒"));
    // Minutes of a longitude are padded to two places, so zone 2 reads "131度 0分0秒" with a space,
    // while zone 10 above has "50" and needs none. Latitudes are not padded, as "40度0分0秒" shows.
    EXPECT_EQ(CellText(*grid, 2, 3), QStringLiteral("131度 0分0秒"));
    EXPECT_EQ(CellText(*grid, 19, 2), QStringLiteral("XIX"));
    EXPECT_EQ(CellText(*grid, 19, 3), QStringLiteral("154度 0分0秒"));
    EXPECT_EQ(CellText(*grid, 18, 4), QStringLiteral("20度0分0秒"));
    EXPECT_EQ(grid->ColHeaderText(1, 0), QStringLiteral("系番号"));
    EXPECT_EQ(grid->ColHeaderText(3, 0), QStringLiteral("座標系原点の経緯度"));
    EXPECT_EQ(grid->ColHeaderText(3, 1), QStringLiteral("経度(東経)"));
    EXPECT_EQ(grid->ColHeaderText(4, 1), QStringLiteral("緯度(北緯)"));
    EXPECT_EQ(grid->ColHeaderSpan(2, 0), 2);

    QString shownTitle;
    // The hook catches the help picture's title in place of showing it. It holds a reference to a
    // local variable, so it has to be cleared before the test ends.
    GenbaModule::ShowPictureHook = [&shownTitle](const QString&, const QString& title) { shownTitle = title; };
    form.findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
    GenbaModule::ShowPictureHook = nullptr;
    EXPECT_EQ(shownTitle, QStringLiteral("平面直角座標系について"));
}

// The zone passed in is ticked and highlighted and its area shown; a click
// moves all three; OK hands the clicked zone back.
TEST_F(SelectJpCoordFormTest, ClickAndOK)
{
    SelectJpCoordForm form;
    // The zone is set before the dialog runs, so the checks at the start of the callback see the
    // initial state without a click.
    form.SetJpCoordNo(10);
    ExecWith(form, [&] {
        Seen seen = Look(form);
        EXPECT_EQ(seen.ticked, QList<int32_t>{10});
        EXPECT_EQ(seen.area, CGeoMapConv::GetBaseBLStr(10));
        EXPECT_EQ(ForeOf(form, 10, 3), QColor(255, 0, 128));
        EXPECT_EQ(ForeOf(form, 9, 3), QColor(Qt::black));
        SaveShot(form, QStringLiteral("SelectJpCoordForm-10"));

        auto* grid = form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
        ClickCell(*grid, 10, 1); // the ticked one: nothing changes
        EXPECT_EQ(Look(form).ticked, QList<int32_t>{10});
        // A click outside the tick column picks the row as well, and the previous row must lose
        // both its tick and its highlight.
        ClickCell(*grid, 12, 3);
        seen = Look(form);
        EXPECT_EQ(seen.ticked, QList<int32_t>{12});
        EXPECT_EQ(seen.area, QStringLiteral("北海道（XI系及びXIII系に規定する区域を除く。）"));
        EXPECT_EQ(ForeOf(form, 12, 2), QColor(255, 0, 128));
        EXPECT_EQ(ForeOf(form, 10, 2), QColor(Qt::black));
        ClickCell(*grid, 1, 1); // a click on the tick box ticks that row alone
        EXPECT_EQ(Look(form).ticked, QList<int32_t>{1});
        SaveShot(form, QStringLiteral("SelectJpCoordForm-1"));
        // OK ends the dialog, so the result is read after ExecWith returns. It must be 1, the last
        // row clicked, and not the 10 passed in.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    EXPECT_TRUE(form.ExitOK());
    EXPECT_EQ(form.JpCoordNo(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SelectJpCoordFormTest, NoZoneIsRefusedAndCancelKeepsTheCallersZone)
{
    // 0 and 20 lie on either side of the valid range and must look the same: no tick, no area text
    // and no highlighted row.
    for (int16_t start : {int16_t(0), int16_t(20)}) {
        SelectJpCoordForm form;
        form.SetJpCoordNo(start);
        ExecWith(form, [&] {
            const Seen seen = Look(form);
            EXPECT_TRUE(seen.ticked.isEmpty());
            EXPECT_TRUE(seen.area.isEmpty());
            for (int32_t row = 1; row <= 19; ++row)
                EXPECT_EQ(ForeOf(form, row, 2), QColor(Qt::black)) << row;
            if (start == 0)
                SaveShot(form, QStringLiteral("SelectJpCoordForm-none"));
            // With nothing picked, OK shows a warning and leaves the dialog open, so Cancel is
            // needed to end the callback.
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            EXPECT_TRUE(form.isVisible());
            form.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        EXPECT_FALSE(form.ExitOK());
    }
    // One warning for each of the two starting values.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("系番号が選択されていません。\r\n選択後、再度、実行してください。"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);

    // Through the caller's entry: a cancel after a click leaves the zone as it was.
    int16_t zone = 5;
    OnNextModal<SelectJpCoordForm>([](SelectJpCoordForm& form) {
        ClickCell(*form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")), 7, 2);
        form.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // The callback is set up before Pick, which returns only once the dialog has closed. Pick
    // changes its argument on OK only: row 7 is clicked both times, yet the zone stays 5 after
    // Cancel and becomes 7 after OK.
    EXPECT_FALSE(SelectJpCoordForm::Pick(nullptr, zone));
    EXPECT_EQ(zone, 5);
    OnNextModal<SelectJpCoordForm>([](SelectJpCoordForm& form) {
        ClickCell(*form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")), 7, 2);
        form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_TRUE(SelectJpCoordForm::Pick(nullptr, zone));
    EXPECT_EQ(zone, 7);
}

// The menu command stores the zone in the open site and marks it changed
// after OK only.
TEST_F(SelectJpCoordFormTest, TheMenuCommandSetsTheSitesZone)
{
    OpenGenba.JpCoordNo = 9;
    OnNextModal<SelectJpCoordForm>([](SelectJpCoordForm& form) {
        EXPECT_EQ(Look(form).ticked, QList<int32_t>{9});
        ClickCell(*form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")), 13, 4);
        form.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // After Cancel both the zone and the changed flag must be untouched, although row 13 had been
    // clicked.
    EXPECT_FALSE(SelectJpCoordForm::SelectSiteZone(nullptr));
    EXPECT_EQ(OpenGenba.JpCoordNo, 9);
    EXPECT_FALSE(OpenGenba.Changed);
    OnNextModal<SelectJpCoordForm>([](SelectJpCoordForm& form) {
        ClickCell(*form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")), 13, 4);
        form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    EXPECT_TRUE(SelectJpCoordForm::SelectSiteZone(nullptr));
    EXPECT_EQ(OpenGenba.JpCoordNo, 13);
    EXPECT_TRUE(OpenGenba.Changed);
}

namespace {

// The map as the dialog shows it.
QImage ShownMap(SelectJpCoordForm& form)
{
    // Returns an image of the map at this moment, so it has to be fetched again after a click.
    return form.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().toImage();
}

// The pixel of a longitude and latitude on the map, 121 to 157 degrees east
// and 47 to 17 degrees north over 500 pixels.
QPoint MapPixel(double lon, double lat)
{
    // The cast cuts off the fraction: 138.5 east and 36 north give 17.5 / 36 * 500 = 243 and 11 /
    // 30 * 500 = 183.
    return {int((lon - 121.0) / 36.0 * 500.0), int((47.0 - lat) / 30.0 * 500.0)};
}

// Each channel may be off by up to 6, so an expected red of 225 accepts 219 to 231.
bool Near(QRgb seen, QColor expected)
{
    return std::abs(qRed(seen) - expected.red()) <= 6 && std::abs(qGreen(seen) - expected.green()) <= 6 &&
           std::abs(qBlue(seen) - expected.blue()) <= 6;
}

} // namespace

// The map shows each zone's area in its colour, and the picked zone's origin
// in the highlight colour; without the picture the origins stand alone.
TEST_F(SelectJpCoordFormTest, TheMapShowsTheZonesAreasAndThePickedOrigin)
{
    // Set before the form is built, so that the map picture can be found.
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    SelectJpCoordForm form;
    form.SetJpCoordNo(8);
    ExecWith(form, [&] {
        const QImage map = ShownMap(form);
        // The pixel positions are worked out for 500 by 500, so another size would make the
        // samples below meaningless.
        ASSERT_EQ(map.size(), QSize(500, 500));
        struct Place {
            const char* what;
            double lon, lat;
            QColor colour;
        };
        // One sample per area, with its expected fill. The three in Hokkaido tell zones XI, XII
        // and XIII apart, and the last one is open sea.
        const Place places[] = {
            {"Miyazaki, II", 131.3, 32.2, QColor(253, 180, 98)},
            {"Nara, VI", 135.9, 34.3, QColor(141, 211, 199)},
            {"Aizu, IX", 139.5, 37.3, QColor(128, 177, 211)},
            {"Iwate, X", 141.2, 39.3, QColor(204, 235, 197)},
            {"Oshima, XI", 140.5, 41.95, QColor(229, 196, 148)},
            {"Kamikawa, XII", 142.5, 43.4, QColor(166, 216, 84)},
            {"Tokachi, XIII", 143.3, 42.9, QColor(231, 138, 195)},
            {"the Pacific", 150.0, 35.0, QColor(225, 240, 255)},
        };
        for (const Place& place : places) {
            const QRgb seen = map.pixel(MapPixel(place.lon, place.lat));
            EXPECT_TRUE(Near(seen, place.colour)) << place.what << ": " << QColor(seen).name().toStdString();
        }
        // This is the origin of zone 8, the zone set above.
        EXPECT_TRUE(Near(map.pixel(MapPixel(138.5, 36.0)), QColor(255, 0, 128))) << "the picked origin";
        SaveShot(form, QStringLiteral("SelectJpCoordForm-map"));

        // Another pick moves the highlight; the old origin is drawn as the others.
        ClickCell(*form.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")), 12, 2);
        const QImage moved = ShownMap(form);
        EXPECT_TRUE(Near(moved.pixel(MapPixel(142.25, 44.0)), QColor(255, 0, 128)));
        // The origin of zone 8 goes back to dark grey once zone 12, with its origin at 142.25 east
        // and 44 north, is picked.
        EXPECT_TRUE(Near(moved.pixel(MapPixel(138.5, 36.0)), QColor(40, 40, 40)));
        form.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });

    // An empty folder has no map picture, yet the dialog must still open, with the sea colour as
    // background and the origins drawn on it.
    QTemporaryDir empty;
    ResourceFolder::SetPath(empty.path());
    SelectJpCoordForm bare;
    bare.SetJpCoordNo(0);
    ExecWith(bare, [&] {
        const QImage map = ShownMap(bare);
        EXPECT_TRUE(Near(map.pixel(MapPixel(150.0, 35.0)), QColor(225, 240, 255)));
        // Zone 9 has its origin at 139 degrees 50 minutes east, written as 139 + 50/60. No zone is
        // picked, so it must be dark grey and not highlighted.
        EXPECT_TRUE(Near(map.pixel(MapPixel(139.0 + 50.0 / 60, 36.0)), QColor(40, 40, 40))) << "an origin's cross";
        bare.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    // The path outlives this test while the temporary folder does not, so it must not go on
    // pointing there.
    ResourceFolder::SetPath({});
}
