#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/engine/EngineDialogs.h"
#include "mapviewer/panes/CPaneInfo.h"
#include "mapviewer/panes/CPaneInfoDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/panes/FrmLayerStatePanel.h"
#include "platform/Cp932.h"
#include "ClosedServicePlaces.h"
#include "RecordedMessageBoxes.h"
#include "RequestFiles.h"
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>

#include <vector>

// Takes the addresses the program hands the desktop, so that no browser starts.
class ComposedPanesAddressRecorder : public QObject {
    Q_OBJECT
public:
    ComposedPanesAddressRecorder()
    {
        for (const char* scheme : {"https", "http"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~ComposedPanesAddressRecorder() override
    {
        for (const char* scheme : {"https", "http"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& address) { opened.push_back(address); }
};

namespace {

// A plan of one GPS station: the request names its data file, the site's
// other kinds hold none.
void WriteOneStationRequest(const QString& folder, const char* mode)
{
    WriteRequestXml(folder, QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                                           "<centerPos latY=\"36.1\" lonX=\"140.1\" scaleRate=\"0.8129\" level=\"14\" "
                                           "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                           "<parts name=\"GPS\" id=\"GPS基準点\" shape=\"2\" color=\"FF0000\">"
                                           "<points><point name=\"基準点\" latY=\"36.1\" lonX=\"140.1\" "
                                           "jpRectNo=\"0\" referType=\"1\" visible=\"1\"/></points></parts></param>")
                                .arg(QString::fromLatin1(mode)));
    WriteRequestText(folder, {QStringLiteral("平面B"), QStringLiteral("現場B"), QStringLiteral("[INCLINO]"),
                            QStringLiteral("[DIST]"), QStringLiteral("[TILT]"), QStringLiteral("[GPS]"),
                            QDir(folder).filePath(QStringLiteral("基準点.gps")), QStringLiteral("[EXPAND]")});
}

// The viewer composed as the program composes it, in folders of its own, its
// tile services on a closed port of this machine. Boxes are recorded and the
// addresses handed to the desktop are kept for as long as it lives.
class ComposedPanes {
public:
    explicit ComposedPanes(const char* mode) : viewer(Places(exchange.path(), own.path(), mode)) {}

    // Shown, and the closed tile service's notice told, which comes when the
    // service answers at any time after the start: the boxes a test counts
    // afterwards are its own steps'.
    bool Show(QSize size = {1000, 700})
    {
        if (!viewer.Start())
            return false;
        Frame().resize(size);
        const bool shown = QTest::qWaitForWindowExposed(&Frame());
        QApplication::processEvents();
        return shown &&
               QTest::qWaitFor([this] { return boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")); }, 20000);
    }

    CMainFrame& Frame() { return *viewer.app.MainFrame(); }
    FrmFlowChartPanel& Panel() { return *static_cast<FrmFlowChartPanel*>(Frame().CommandPane()); }
    FrmFlowChartBody& Buttons() { return Panel().Body(); }
    CPaneInfoDlg& Bar() { return static_cast<CPaneInfo*>(Frame().ChooserPane())->Body(); }
    FrmLayerState& Layer() { return static_cast<FrmLayerStatePanel*>(Frame().LayerPane())->Body(); }

    // A click on a step as a user makes it: scrolled to, then pressed. An
    // engine dialog that opens is closed with Cancel, as the user would.
    void ClickStep(int control)
    {
        CExpButton* button = Buttons().Button(control);
        ASSERT_NE(button, nullptr);
        Panel().Scroller()->ensureWidgetVisible(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        if (!Frame().CommandPane()->isEnabled())
            CancelEngineDialogs();
    }

    static void CancelEngineDialogs()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
                dialog->reject();
        QApplication::processEvents();
    }

    std::vector<int> CheckedButtons()
    {
        std::vector<int> checked;
        for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
            if (Buttons().ButtonAt(i)->checked)
                checked.push_back(i);
        return checked;
    }

    // Whole inside the part of the panel the pane shows now.
    bool ShownWhole(int order)
    {
        QScrollArea* scroller = Panel().Scroller();
        const CExpButton* button = Buttons().ButtonAt(order);
        const QRect onViewport(button->mapTo(scroller->viewport(), QPoint(0, 0)), button->size());
        return button->isVisible() && scroller->viewport()->rect().contains(onViewport);
    }

    void SavePicture(const QString& name)
    {
        const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
        if (!dir.isEmpty())
            Frame().grab().save(QDir(dir).filePath(name));
    }

    RecordedMessageBoxes boxes;
    ComposedPanesAddressRecorder addresses;
    QTemporaryDir exchange;
    QTemporaryDir own;
    ComposedViewer viewer;

private:
    static ViewerPlaces Places(const QString& exchange, const QString& own, const char* mode)
    {
        WriteOneStationRequest(exchange, mode);
        return ClosedServicePlaces(exchange, own);
    }
};

QStringList ListEntries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

void ClickNotice(FrmLayerState& layer)
{
    auto* notice = layer.findChild<QLabel*>(QStringLiteral("notice"));
    ASSERT_NE(notice, nullptr);
    QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(4, 4));
}

} // namespace

TEST(ComposedPanesTest, BothPanesAreDockedAndEveryStepIsWithinReach)
{
    ComposedPanes run("Map");
    ASSERT_TRUE(run.Show({1000, 700}));
    CMainFrame& frame = run.Frame();
    ASSERT_NE(qobject_cast<FrmFlowChartPanel*>(frame.CommandPane()), nullptr);
    ASSERT_NE(qobject_cast<CPaneInfo*>(frame.ChooserPane()), nullptr);
    EXPECT_EQ(frame.dockWidgetArea(frame.CommandPane()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.dockWidgetArea(frame.ChooserPane()), Qt::TopDockWidgetArea);
    EXPECT_EQ(frame.CommandPane()->windowTitle(), QStringLiteral("平面図設定"));
    EXPECT_EQ(frame.ChooserPane()->windowTitle(), QStringLiteral("情報"));
    EXPECT_TRUE(frame.CommandPane()->isVisible());
    EXPECT_TRUE(frame.ChooserPane()->isVisible());
    // The bar's button sits whole inside the bar, the bar across the window's top.
    CPaneInfoDlg& bar = run.Bar();
    EXPECT_TRUE(bar.rect().contains(bar.MouseHelpButton()->geometry()));
    EXPECT_GE(bar.width(), frame.width() / 2);

    // At 1000 x 700 the column is taller than the pane: it scrolls, it is not cut.
    QScrollArea* scroller = run.Panel().Scroller();
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(run.ShownWhole(FrmFlowChartBody::ButtonCount - 1));
    run.SavePicture(QStringLiteral("H1-composed-1000x700.png"));
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i) {
        scroller->ensureWidgetVisible(run.Buttons().ButtonAt(i));
        QApplication::processEvents();
        EXPECT_TRUE(run.ShownWhole(i)) << i;
    }
    // The wheel over the panel brings the first step back.
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QWheelEvent wheel(QPointF(10, 10), scroller->viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 1200),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroller->viewport(), &wheel);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(run.ShownWhole(0));

    // A taller window shows the whole column, with the body's colour below it.
    frame.resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        EXPECT_TRUE(run.ShownWhole(i)) << i;
    EXPECT_EQ(run.Buttons().height(), scroller->viewport()->height());
    EXPECT_EQ(run.Buttons().grab().toImage().pixel(2, run.Buttons().height() - 3),
              FrmFlowChartBody::BackgroundColour.rgb());
    run.SavePicture(QStringLiteral("H1-composed-1600x1000.png"));
}

TEST(ComposedPanesTest, ExactlyOneStepIsCheckedAndACancelledExportStaysChecked)
{
    ComposedPanes run("Map");
    ASSERT_TRUE(run.Show());
    EXPECT_EQ(run.CheckedButtons(), std::vector<int>{0});
    // In map mode the background pictures are not set, the shapefiles are offered.
    EXPECT_FALSE(run.Buttons().Button(FrmFlowChartBody::Background)->isEnabled());
    EXPECT_TRUE(run.Buttons().Button(FrmFlowChartBody::ShapefileOutput)->isEnabled());
    EXPECT_TRUE(run.Buttons().MapMode());

    // Every dialog a step opens is cancelled: the mark still follows the click.
    ModalRejecter<QDialog> cancel;
    const std::vector<std::pair<int, int>> clicks = {
        {FrmFlowChartBody::CadOutput, 8},  {FrmFlowChartBody::InstAngle, 2}, {FrmFlowChartBody::Jobsite, 0},
        {FrmFlowChartBody::Background, 0}, {FrmFlowChartBody::Expand, 7},    {FrmFlowChartBody::CadOutput, 8},
        {FrmFlowChartBody::CadOutput, 8},
    };
    for (auto [control, order] : clicks) {
        run.ClickStep(control);
        EXPECT_EQ(run.CheckedButtons(), std::vector<int>{order}) << control;
        EXPECT_TRUE(run.Frame().CommandPane()->isEnabled()) << control;
    }
    // The site settings were asked and cancelled; the label keeps the site's name.
    EXPECT_GE(cancel.Count(), 1);
    EXPECT_EQ(run.Bar().SiteLabelText()->text(), QStringLiteral("現場名 ： 現場B"));
}

TEST(ComposedPanesTest, AKindWithoutInstrumentsWarnsAndThePanelStaysEnabled)
{
    ComposedPanes run("Map");
    ASSERT_TRUE(run.Show());
    run.boxes.boxes.clear();
    struct KindCase {
        int control;
        int order;
        const char* warning;
    };
    const KindCase kinds[] = {
        {FrmFlowChartBody::Inclino, 3, "孔内傾斜計が選択されていません。\n孔内傾斜計を追加してください。"},
        {FrmFlowChartBody::Dist, 4, "パイプ式歪計が選択されていません。\nパイプ式歪計を追加してください。"},
        {FrmFlowChartBody::Tilt, 5, "地盤傾斜計が選択されていません。\n地盤傾斜計を追加してください。"},
        {FrmFlowChartBody::Expand, 7, "地盤伸縮計が選択されていません。\n地盤伸縮計を追加してください。"},
    };
    for (const KindCase& kind : kinds) {
        run.boxes.boxes.clear();
        run.ClickStep(kind.control);
        ASSERT_EQ(run.boxes.boxes.size(), 1u) << kind.warning;
        EXPECT_EQ(run.boxes.boxes[0].text, QString::fromUtf8(kind.warning));
        EXPECT_EQ(run.boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(run.CheckedButtons(), std::vector<int>{kind.order});
        EXPECT_TRUE(run.Frame().CommandPane()->isEnabled());
        EXPECT_TRUE(run.Frame().menuBar()->isEnabled());
        EXPECT_TRUE(run.Frame().StandardToolBar()->isEnabled());
    }
    // The request's station counts for its kind: GPS warns of nothing.
    run.boxes.boxes.clear();
    run.ClickStep(FrmFlowChartBody::Gps);
    EXPECT_TRUE(run.boxes.Texts().filter(QStringLiteral("選択されていません")).isEmpty())
        << run.boxes.Texts().join('|').toStdString();
    EXPECT_EQ(run.CheckedButtons(), std::vector<int>{6});
    EXPECT_TRUE(run.Frame().CommandPane()->isEnabled());
}

TEST(ComposedPanesTest, AFigureRequestOffersTheBackgroundAndDisablesThePanelWhileItsDialogIsOpen)
{
    ComposedPanes run("Figure");
    ASSERT_TRUE(run.Show());
    FrmFlowChartBody& buttons = run.Buttons();
    CExpButton* shapefile = buttons.Button(FrmFlowChartBody::ShapefileOutput);
    EXPECT_FALSE(shapefile->isEnabled());
    EXPECT_TRUE(buttons.Button(FrmFlowChartBody::Background)->isEnabled());
    EXPECT_FALSE(buttons.MapMode());
    // Drawn with the disabled colours, and deaf to clicks.
    run.Panel().Scroller()->ensureWidgetVisible(shapefile);
    QApplication::processEvents();
    const QImage face = shapefile->grab().toImage();
    EXPECT_EQ(face.pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(face.pixel(3, 3), qRgb(208, 208, 208));
    run.boxes.boxes.clear();
    QTest::mouseClick(shapefile, Qt::LeftButton);
    EXPECT_EQ(buttons.CheckedButton(), int(FrmFlowChartBody::Jobsite));
    EXPECT_TRUE(run.boxes.boxes.empty());

    // Not on the map, the bar shows the mouse help alone.
    CPaneInfoDlg& bar = run.Bar();
    EXPECT_FALSE(bar.ShowChooser());
    EXPECT_TRUE(bar.KindListBox()->isHidden());
    EXPECT_TRUE(bar.KindLabelText()->isHidden());
    EXPECT_TRUE(bar.MouseHelpButton()->isVisible());
    run.SavePicture(QStringLiteral("H1-composed-figure.png"));

    // The background dialog is the engine's own and modeless: while it is open
    // the panel, the menus and the standard toolbar wait for it.
    CExpButton* background = buttons.Button(FrmFlowChartBody::Background);
    QTest::mouseClick(background, Qt::LeftButton);
    QApplication::processEvents();
    CBackgroundDlg* dialog = nullptr;
    for (QDialog* shown : run.Frame().findChildren<QDialog*>())
        if (auto* found = dynamic_cast<CBackgroundDlg*>(shown); found && found->isVisible())
            dialog = found;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(run.Frame().CommandPane()->isEnabled());
    EXPECT_FALSE(run.Frame().menuBar()->isEnabled());
    EXPECT_FALSE(run.Frame().StandardToolBar()->isEnabled());
    {
        // Should the click get through, its dialog must not hold the test.
        ModalRejecter<QDialog> unexpected;
        QTest::mouseClick(buttons.Button(FrmFlowChartBody::Jobsite), Qt::LeftButton);
        EXPECT_EQ(unexpected.Count(), 0);
    }
    EXPECT_EQ(buttons.CheckedButton(), int(FrmFlowChartBody::Background));
    dialog->reject();
    QApplication::processEvents();
    EXPECT_TRUE(run.Frame().CommandPane()->isEnabled());
    EXPECT_TRUE(run.Frame().menuBar()->isEnabled());
    EXPECT_TRUE(run.Frame().StandardToolBar()->isEnabled());
    EXPECT_EQ(buttons.CheckedButton(), int(FrmFlowChartBody::Background));
}

TEST(ComposedPanesTest, TheChooserListsItsKindsAndSetsTheFramesKindNoticeAndHelp)
{
    ComposedPanes run("Map");
    ASSERT_TRUE(run.Show());
    CMainFrame& frame = run.Frame();
    CPaneInfoDlg& bar = run.Bar();
    QComboBox* list = bar.KindListBox();
    EXPECT_EQ(ListEntries(*list), (QStringList{"標準地図", "淡色地図", "白地図", "航空写真", "シームレス地質図"}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(bar.KindLabelText()->isVisible());
    EXPECT_EQ(bar.KindLabelText()->text(), QStringLiteral("背景地図："));
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenLeft)->isHidden());
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenRight)->isHidden());
    // The frame marked the request's kind and wrote the site's name when it made the plan.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(bar.SiteLabelText()->text(), QStringLiteral("現場名 ： 現場B"));

    ChooseEntry(list, 4);
    EXPECT_EQ(frame.BackgroundKind(), 4);
    EXPECT_EQ(frame.Renderer().tileKind, 4);
    EXPECT_EQ(run.Layer().NoticeText(),
              QStringLiteral("このシームレス地質図は以下の著作物を使用しています。\n"
                             "産業技術総合研究所地質調査総合センター 20万分の1日本シームレス地質図"));
    ChooseEntry(list, 3);
    EXPECT_EQ(frame.BackgroundKind(), 3);
    EXPECT_TRUE(run.Layer().NoticeText().startsWith(QStringLiteral("この地図は国土地理院発行の地理院タイル")));
    // From the menu: a listed kind is marked; the landslide map, not listed, marks none.
    frame.OnCommand(FrameCommand::PaleMap);
    EXPECT_EQ(list->currentIndex(), 1);
    frame.OnCommand(FrameCommand::LandslideLandform);
    EXPECT_EQ(frame.BackgroundKind(), 5);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(run.Layer().NoticeText().startsWith(QStringLiteral("この地すべり地形分布図")));
    run.SavePicture(QStringLiteral("H1-composed-map.png"));

    // The mouse help is the engine's dialog, over the frame.
    QString helpText;
    QWidget* helpOwner = nullptr;
    OnNextModal<QDialog>([&](QDialog& dialog) {
        helpOwner = dialog.parentWidget();
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            helpText += label->text();
        dialog.reject();
    });
    QTest::mouseClick(bar.MouseHelpButton(), Qt::LeftButton);
    EXPECT_EQ(helpOwner, &frame);
    EXPECT_TRUE(helpText.contains(EngineDialogs::MouseUseText()));
}

TEST(ComposedPanesTest, TheNoticeOpensTheListPageOfTheTileServiceOnly)
{
    {
    ComposedPanes run("Map");
    ASSERT_TRUE(run.Show());
    ClickNotice(run.Layer());
    ASSERT_EQ(run.addresses.opened.size(), 1u);
    EXPECT_EQ(run.addresses.opened[0], QUrl(QString::fromLatin1(CMainFrame::ListPageAddress)));
    EXPECT_EQ(run.addresses.opened[0].toString(), QStringLiteral("https://maps.gsi.go.jp/development/ichiran.html"));
    // The geological and landslide maps are not the service's: their notices open nothing.
    for (int kind : {4, 5}) {
        run.Frame().SetBackgroundKind(kind);
        ClickNotice(run.Layer());
    }
    EXPECT_EQ(run.addresses.opened.size(), 1u);
    run.Frame().SetBackgroundKind(2);
    ClickNotice(run.Layer());
    EXPECT_EQ(run.addresses.opened.size(), 2u);
    EXPECT_TRUE(run.boxes.Texts().filter(QStringLiteral("開くプログラム")).isEmpty());
    }
    // Not on the map, there is no list page to open.
    ComposedPanes figure("Figure");
    ASSERT_TRUE(figure.Show());
    figure.Frame().OnMessage(FrameMessage::NoticeClicked);
    EXPECT_TRUE(figure.addresses.opened.empty());
}

#include "ComposedPanesTest.moc"
