#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/panes/CPaneInfo.h"
#include "mapviewer/panes/CPaneInfoDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "platform/Cp932.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using PaneMessageLog = std::vector<std::pair<FrameMessage, int>>;

PaneSendMessage LogInto(PaneMessageLog& log)
{
    return [&log](FrameMessage message, int wParam) { log.emplace_back(message, wParam); };
}

// A viewer over a request of one GPS station, with the command panel, the
// information bar and the layer pane's body connected to the frame as the
// program connects them.
class PanesViewer {
public:
    explicit PanesViewer(const char* mode)
    {
        const QString body = QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"%1\"/>"
                                            "<centerPos latY=\"36.1\" lonX=\"140.1\" scaleRate=\"0.8129\" level=\"14\" "
                                            "gsiClass=\"0\" jpRectNo=\"0\"/>"
                                            "<parts name=\"GPS\" id=\"GPS基準点\" shape=\"2\" color=\"FF0000\">"
                                            "<points><point name=\"基準点\" latY=\"36.1\" lonX=\"140.1\" "
                                            "jpRectNo=\"0\" referType=\"1\" visible=\"1\"/></points></parts></param>")
                                 .arg(QString::fromLatin1(mode));
        QFile request(folder.filePath(QStringLiteral("Request.xml")));
        EXPECT_TRUE(request.open(QIODevice::WriteOnly));
        request.write(QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n") + Cp932::Encode(body));
        request.close();
        MainFrameHooks& hooks = app.frameHooks;
        hooks.planFilePath = [this] { return folder.filePath(QStringLiteral("現場B.hei")); };
        hooks.enableCommandPanelButton = [this](int control, bool on) { panel->EnableButton(control, on); };
        hooks.setCommandPanelMapMode = [this](bool mapMode) {
            panel->SetMapMode(mapMode);
            chooser->SetShowChooser(mapMode);
        };
        hooks.selectChooserKind = [this](int kind) { chooser->SelectKind(kind); };
        hooks.setSiteLabel = [this](const QString& text) { chooser->SetSiteLabel(text); };
    }

    bool Start()
    {
        if (!app.InitInstance())
            return false;
        CMainFrame& frame = *app.MainFrame();
        const PaneSendMessage send = [&frame](FrameMessage message, int wParam) { frame.OnMessage(message, wParam); };
        panel->SetSendMessage(send);
        chooser->SetSendMessage(send);
        frame.SetCommandPanel(panel);
        frame.SetChooserBar(chooser);
        // The layer pane is the program's own, docked by its composition.
        layer = frame.LayerPane()->findChild<FrmLayerState*>();
        EXPECT_NE(layer, nullptr);
        frame.resize(1000, 700);
        frame.show();
        return QTest::qWaitForWindowExposed(&frame);
    }
    CMainFrame& Frame() { return *app.MainFrame(); }

    QTemporaryDir folder;
    // Made before the frame, as the frame's hooks reach them while it opens the plan.
    FrmFlowChartBody* panel = new FrmFlowChartBody;
    CPaneInfoDlg* chooser = new CPaneInfoDlg(true);
    FrmLayerState* layer = nullptr;
    CTervMapViewerApp app{folder.path()};
};

QStringList PanelTexts(const FrmFlowChartBody& body)
{
    QStringList texts;
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        texts << body.ButtonAt(i)->text();
    return texts;
}

std::vector<int> CheckedButtons(const FrmFlowChartBody& body)
{
    std::vector<int> checked;
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        if (body.ButtonAt(i)->checked)
            checked.push_back(i);
    return checked;
}

void SendCrossing(QWidget* widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

void SavePicture(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

} // namespace

TEST(CommandPanelTest, TenFlatButtonsOneCheckedAndEachClickSendsItsStep)
{
    PaneMessageLog log;
    FrmFlowChartBody body(LogInto(log));
    body.resize(body.sizeHint());
    body.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&body));
    EXPECT_EQ(PanelTexts(body), (QStringList{"現場の設定", "背景の設定", "計器の向き", "孔内傾斜計", "パイプ式歪計",
                                            "地盤傾斜計", "GPS", "地盤伸縮計", "CAD出力", "シェープファイル出力"}));
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i) {
        const CExpButton* button = body.ButtonAt(i);
        EXPECT_EQ(button->look, 3);
        EXPECT_TRUE(button->toggle);
        EXPECT_EQ(button->textColour, 0x500000u);
        EXPECT_EQ(button->colourA, 0xFFD0E0u);  // RGB(224, 208, 255)
        EXPECT_EQ(button->colourB, 0xFF50D0u);
        EXPECT_EQ(button->colourD, 0xCFF3FCu);
        EXPECT_EQ(button->colourE, 0xD0D0D0u);
        EXPECT_EQ(button->colourH, 0x808080u);
        // Every text whole inside its button, in the font the panel has.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width()) << i;
        EXPECT_TRUE(body.rect().contains(button->geometry())) << i;
    }
    // The two exports lie inside their group.
    EXPECT_EQ(body.OutputGroupBox()->title(), QStringLiteral("データ出力"));
    EXPECT_TRUE(body.OutputGroupBox()->geometry().contains(body.Button(FrmFlowChartBody::CadOutput)->geometry()));
    EXPECT_TRUE(
        body.OutputGroupBox()->geometry().contains(body.Button(FrmFlowChartBody::ShapefileOutput)->geometry()));
    EXPECT_EQ(CheckedButtons(body), std::vector<int>{0});
    EXPECT_EQ(body.CheckedButton(), int(FrmFlowChartBody::Jobsite));
    EXPECT_TRUE(log.empty());

    const std::vector<FrameMessage> sent = {FrameMessage::Jobsite,      FrameMessage::BackgroundOpen,
                                            FrameMessage::InstAngleOpen, FrameMessage::InclinoOpen,
                                            FrameMessage::DistOpen,     FrameMessage::TiltOpen,
                                            FrameMessage::GpsOpen,      FrameMessage::ExpandOpen,
                                            FrameMessage::CadOutput,    FrameMessage::ShapefileOutput};
    // Backwards, then the last one again: the mark follows the last click and
    // a checked step can be taken again.
    for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}) {
        log.clear();
        QTest::mouseClick(body.ButtonAt(i), Qt::LeftButton);
        EXPECT_EQ(CheckedButtons(body), std::vector<int>{i});
        ASSERT_EQ(log.size(), 1u) << i;
        EXPECT_EQ(log[0], std::pair(sent[size_t(i)], 0)) << i;
    }
    // A press released outside is no click: nothing changes, nothing is sent.
    log.clear();
    CExpButton* gps = body.Button(FrmFlowChartBody::Gps);
    QTest::mousePress(gps, Qt::LeftButton);
    QTest::mouseRelease(gps, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(body.CheckedButton(), int(FrmFlowChartBody::Jobsite));
    EXPECT_TRUE(log.empty());
    SavePicture(body, QStringLiteral("Q1-command-panel.png"));
}

TEST(CommandPanelTest, HotFaceFollowsTheMouseAndADisabledButtonStaysCold)
{
    FrmFlowChartBody body;
    body.resize(body.sizeHint());
    body.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&body));
    CExpButton* first = body.Button(FrmFlowChartBody::Inclino);
    CExpButton* second = body.Button(FrmFlowChartBody::Dist);
    SendCrossing(first, QEvent::Enter);
    EXPECT_TRUE(first->hot);
    EXPECT_EQ(first->cursor().shape(), Qt::PointingHandCursor);
    SendCrossing(first, QEvent::Leave);
    SendCrossing(second, QEvent::Enter);
    EXPECT_FALSE(first->hot);
    EXPECT_FALSE(first->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(second->hot);
    // The hot face is drawn: colour D inside the frame.
    EXPECT_EQ(second->grab().toImage().pixel(3, 3), qRgb(252, 243, 207));
    EXPECT_EQ(first->grab().toImage().pixel(3, 3), qRgb(224, 208, 255));
    SendCrossing(second, QEvent::Leave);
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        EXPECT_FALSE(body.ButtonAt(i)->hot) << i;
    EXPECT_FALSE(second->testAttribute(Qt::WA_SetCursor));

    body.EnableButton(FrmFlowChartBody::ShapefileOutput, false);
    SendCrossing(body.Button(FrmFlowChartBody::ShapefileOutput), QEvent::Enter);
    EXPECT_FALSE(body.Button(FrmFlowChartBody::ShapefileOutput)->hot);
    // A button that goes disabled under the mouse turns cold.
    SendCrossing(first, QEvent::Enter);
    body.EnableButton(FrmFlowChartBody::Inclino, false);
    EXPECT_FALSE(first->hot);
    // Unknown numbers are ignored.
    body.EnableButton(9999, false);
    body.SelectButton(9999);
    EXPECT_EQ(body.CheckedButton(), int(FrmFlowChartBody::Jobsite));
}

TEST(CommandPanelTest, InTheFrameCancelledExportStaysCheckedAndMissingInstrumentsWarn)
{
    PanesViewer viewer("Map");
    int cadDialogs = 0;
    viewer.app.frameHooks.cadOutput = [&](QWidget* owner) {
        ++cadDialogs;
        QDialog dialog(owner);
        auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        OnNextModal<QDialog>([cancel](QDialog&) { QTest::mouseClick(cancel, Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    };
    viewer.app.frameHooks.selectedInstrumentCount = [](StageCommand command) {
        return command == StageCommand::Gps ? 1 : 0;
    };
    std::vector<StageCommand> opened;
    viewer.app.frameHooks.openStageCommand = [&](StageCommand command, QWidget*) { opened.push_back(command); };
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    FrmFlowChartBody& panel = *viewer.panel;
    ASSERT_EQ(frame.CommandPane()->widget(), &panel);
    // In map mode the background pictures are not set, and the shapefiles are offered.
    EXPECT_FALSE(panel.Button(FrmFlowChartBody::Background)->isEnabled());
    EXPECT_TRUE(panel.Button(FrmFlowChartBody::ShapefileOutput)->isEnabled());
    EXPECT_TRUE(panel.MapMode());

    QTest::mouseClick(panel.Button(FrmFlowChartBody::CadOutput), Qt::LeftButton);
    EXPECT_EQ(cadDialogs, 1);
    EXPECT_EQ(CheckedButtons(panel), std::vector<int>{8});

    RecordedMessageBoxes boxes;
    QTest::mouseClick(panel.Button(FrmFlowChartBody::Inclino), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{"孔内傾斜計が選択されていません。\n孔内傾斜計を追加してください。"});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(CheckedButtons(panel), std::vector<int>{3});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(frame.CommandPane()->isEnabled());
    EXPECT_TRUE(panel.isEnabled());

    // With a station the dialog opens and the panel waits for it to close.
    QTest::mouseClick(panel.Button(FrmFlowChartBody::Gps), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<StageCommand>{StageCommand::Gps});
    EXPECT_FALSE(frame.CommandPane()->isEnabled());
    QTest::mouseClick(panel.Button(FrmFlowChartBody::Inclino), Qt::LeftButton);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CheckedButtons(panel), std::vector<int>{6});
    frame.OnMessage(FrameMessage::GpsClose, 1);
    EXPECT_TRUE(frame.CommandPane()->isEnabled());
    EXPECT_EQ(CheckedButtons(panel), std::vector<int>{6});
    SavePicture(frame, QStringLiteral("Q1-frame-map.png"));
}

TEST(CommandPanelTest, AFigureRequestDisablesTheShapefileButtonAndDrawsItGrey)
{
    PanesViewer viewer("Figure");
    ASSERT_TRUE(viewer.Start());
    FrmFlowChartBody& panel = *viewer.panel;
    CExpButton* shapefile = panel.Button(FrmFlowChartBody::ShapefileOutput);
    EXPECT_FALSE(shapefile->isEnabled());
    EXPECT_TRUE(panel.Button(FrmFlowChartBody::Background)->isEnabled());
    EXPECT_FALSE(panel.MapMode());
    const QImage face = shapefile->grab().toImage();
    EXPECT_EQ(face.pixel(0, 0), qRgb(128, 128, 128));  // colour H, the disabled frame
    EXPECT_EQ(face.pixel(3, 3), qRgb(208, 208, 208));  // colour E, the disabled face
    RecordedMessageBoxes boxes;
    QTest::mouseClick(shapefile, Qt::LeftButton);
    EXPECT_EQ(panel.CheckedButton(), int(FrmFlowChartBody::Jobsite));
    EXPECT_TRUE(boxes.boxes.empty());
    // Tall enough for the whole column.
    viewer.Frame().resize(1000, 1000);
    QApplication::processEvents();
    SavePicture(viewer.Frame(), QStringLiteral("Q1-frame-figure.png"));
}

TEST(ChooserBarTest, MapModeListsFiveKindsAndTheChoiceReachesTheFrameAndTheNotice)
{
    PanesViewer viewer("Map");
    std::vector<QWidget*> helpOwners;
    viewer.app.frameHooks.mouseUseHelp = [&](QWidget* owner) { helpOwners.push_back(owner); };
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = viewer.Frame();
    CPaneInfoDlg& bar = *viewer.chooser;
    QComboBox* list = bar.KindListBox();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    EXPECT_EQ(entries, (QStringList{"標準地図", "淡色地図", "白地図", "航空写真", "シームレス地質図"}));
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(bar.KindLabelText()->text(), QStringLiteral("背景地図："));
    EXPECT_FALSE(bar.KindLabelText()->isHidden());
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenLeft)->isHidden());
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenRight)->isHidden());
    // The frame marked its kind and wrote the site label when it opened the plan.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(bar.SiteLabelText()->text().startsWith(QStringLiteral("現場名")));

    ChooseEntry(list, 4);
    EXPECT_EQ(frame.BackgroundKind(), 4);
    EXPECT_EQ(viewer.layer->NoticeText(),
              QStringLiteral("このシームレス地質図は以下の著作物を使用しています。\n"
                             "産業技術総合研究所地質調査総合センター 20万分の1日本シームレス地質図"));
    ChooseEntry(list, 3);
    EXPECT_EQ(frame.BackgroundKind(), 3);
    EXPECT_TRUE(viewer.layer->NoticeText().startsWith(QStringLiteral("この地図は国土地理院発行の地理院タイル")));

    // From the menu: a listed kind is marked; the landslide map, not listed, marks none.
    frame.OnCommand(FrameCommand::PaleMap);
    EXPECT_EQ(list->currentIndex(), 1);
    frame.OnCommand(FrameCommand::LandslideLandform);
    EXPECT_EQ(frame.BackgroundKind(), 5);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(viewer.layer->NoticeText().startsWith(QStringLiteral("この地すべり地形分布図")));

    QTest::mouseClick(bar.MouseHelpButton(), Qt::LeftButton);
    EXPECT_EQ(helpOwners, std::vector<QWidget*>{&frame});
    SavePicture(bar, QStringLiteral("Q1-chooser-map.png"));
}

TEST(ChooserBarTest, WithoutMapModeOnlyTheMouseHelpShowsAndTheLayoutStillMoves)
{
    PaneMessageLog log;
    CPaneInfo pane(false);
    CPaneInfoDlg& bar = pane.Body();
    bar.SetSendMessage(LogInto(log));
    EXPECT_EQ(pane.windowTitle(), QStringLiteral("情報"));
    EXPECT_EQ(pane.features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_EQ(pane.allowedAreas(), Qt::TopDockWidgetArea);
    EXPECT_EQ(pane.contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(bar.KindListBox()->isHidden());
    EXPECT_TRUE(bar.KindLabelText()->isHidden());
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenLeft)->isHidden());
    EXPECT_TRUE(bar.Hidden(CPaneInfoDlg::HiddenRight)->isHidden());
    EXPECT_FALSE(bar.MouseHelpButton()->isHidden());
    EXPECT_TRUE(bar.SiteLabelText()->text().isEmpty());
    bar.SelectKind(2);
    EXPECT_EQ(bar.KindListBox()->currentIndex(), -1);

    // The three right-hand controls keep to the right edge, with their sizes and heights.
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const int rowOfList = bar.KindListBox()->y();
    for (int width : {500, 800, 1300}) {
        pane.resize(width, pane.height());
        QApplication::processEvents();
        const int w = bar.width();
        EXPECT_GE(w, width - 20);
        const int bw = bar.MouseHelpButton()->width();
        const int cw = bar.KindListBox()->width();
        const int lw = bar.KindLabelText()->width();
        EXPECT_EQ(bar.MouseHelpButton()->x(), w - bw - 7) << width;
        EXPECT_EQ(bar.KindListBox()->x(), w - bw - cw - 16) << width;
        EXPECT_EQ(bar.KindLabelText()->x(), w - bw - cw - lw - 20) << width;
        EXPECT_EQ(bar.KindListBox()->y(), rowOfList);
        EXPECT_TRUE(bar.rect().contains(bar.MouseHelpButton()->geometry())) << width;
    }
    QTest::mouseClick(bar.MouseHelpButton(), Qt::LeftButton);
    EXPECT_EQ(log, (PaneMessageLog{{FrameMessage::MouseUseHelp, 0}}));
    // The picture: raised, then sunk while held.
    const QImage raised = bar.MouseHelpButton()->grab().toImage();
    EXPECT_NE(raised, QImage());
    EXPECT_NE(CPaneInfoDlg::MouseHelpBitmap(false), CPaneInfoDlg::MouseHelpBitmap(true));
    SavePicture(bar, QStringLiteral("Q1-chooser-figure.png"));
}

TEST(ChooserBarTest, TheFrameTellsAFigureRequestToHideTheList)
{
    PanesViewer viewer("Figure");
    ASSERT_TRUE(viewer.Start());
    CPaneInfoDlg& bar = *viewer.chooser;
    EXPECT_FALSE(bar.ShowChooser());
    EXPECT_TRUE(bar.KindListBox()->isHidden());
    EXPECT_TRUE(bar.KindLabelText()->isHidden());
    EXPECT_TRUE(bar.MouseHelpButton()->isVisible());
}

TEST(CommandPanelTest, ThePaneDocksAtTheLeftWithItsCaption)
{
    QMainWindow window;
    auto* pane = new FrmFlowChartPanel(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, pane);
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("平面図設定"));
    EXPECT_EQ(pane->features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_EQ(pane->allowedAreas(), Qt::LeftDockWidgetArea);
    EXPECT_EQ(pane->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_GE(pane->sizeHint().width(), 165);
    EXPECT_GE(pane->sizeHint().width(), pane->Body().sizeHint().width());
    EXPECT_EQ(pane->sizeHint().height(), 600);
    EXPECT_EQ(window.dockWidgetArea(pane), Qt::LeftDockWidgetArea);
}
