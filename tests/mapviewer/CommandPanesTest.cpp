/*
 * Drives the command panel and the chooser bar on their own, without the main frame around them.
 * The panes report through a callback, which here appends each message to a log, so a test clicks
 * a button and then reads both the button marks and the log. Hover is simulated by sending enter
 * and leave events directly, and colours are read back from grabbed pictures. The last test docks
 * the panel in a bare main window to check its caption, docking side and size hint.
 */
#include "mapviewer/controls/CExpButton.h"
#include "mapviewer/panes/CPaneInfo.h"
#include "mapviewer/panes/CPaneInfoDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using PaneMessageLog = std::vector<std::pair<FrameMessage, int>>;

// The callback keeps a reference to the log, so the log must outlive the pane it is given to; the
// tests declare it first for that reason.
PaneSendMessage LogInto(PaneMessageLog& log)
{
    return [&log](FrameMessage message, int wParam) { log.emplace_back(message, wParam); };
}

QStringList PanelTexts(const FrmFlowChartBody& body)
{
    QStringList texts;
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        texts << body.ButtonAt(i)->text();
    return texts;
}

// Reads the mark of each button instead of asking the body for its one checked button, so that two
// marks at once, or none, would show up.
std::vector<int> CheckedButtons(const FrmFlowChartBody& body)
{
    std::vector<int> checked;
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        if (body.ButtonAt(i)->checked)
            checked.push_back(i);
    return checked;
}

// The event is delivered before sendEvent returns and does not depend on where the real pointer
// is, so the state can be checked on the next line.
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
    // Pictures are written only when this variable names a folder; otherwise the test runs the
    // same and leaves no files.
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

} // namespace

TEST(CommandPanelTest, TenFlatButtonsOneCheckedAndEachClickSendsItsStep)
{
    PaneMessageLog log;
    FrmFlowChartBody body(LogInto(log));
    // The body is given the size it asks for, since the checks below need every button and text to
    // fit inside it.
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
        // Colours hold red in the lowest byte: 0xCFF3FC is red 252, green 243, blue 207, the pixel
        // the hot face shows in the next test.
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
    // The first step is marked from the start, and showing the panel sends no message for it.
    EXPECT_EQ(CheckedButtons(body), std::vector<int>{0});
    EXPECT_EQ(body.CheckedButton(), int(FrmFlowChartBody::Jobsite));
    EXPECT_TRUE(log.empty());

    // Listed in button order, so that index i is the message expected from ButtonAt(i). A new
    // button needs its message at the same position.
    const std::vector<FrameMessage> sent = {FrameMessage::Jobsite,      FrameMessage::BackgroundOpen,
                                            FrameMessage::InstAngleOpen, FrameMessage::InclinoOpen,
                                            FrameMessage::DistOpen,     FrameMessage::TiltOpen,
                                            FrameMessage::GpsOpen,      FrameMessage::ExpandOpen,
                                            FrameMessage::CadOutput,    FrameMessage::ShapefileOutput};
    // Backwards, then the last one again: the mark follows the last click and
    // a checked step can be taken again.
    for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}) {
        log.clear();
        // The buttons are toggles, yet the second click on 0 must leave it checked and send its
        // message again instead of switching it off.
        QTest::mouseClick(body.ButtonAt(i), Qt::LeftButton);
        EXPECT_EQ(CheckedButtons(body), std::vector<int>{i});
        // Stops here if nothing was sent, because log[0] below would then read past the end.
        ASSERT_EQ(log.size(), 1u) << i;
        EXPECT_EQ(log[0], std::pair(sent[size_t(i)], 0)) << i;
    }
    // A press released outside is no click: nothing changes, nothing is sent.
    log.clear();
    CExpButton* gps = body.Button(FrmFlowChartBody::Gps);
    QTest::mousePress(gps, Qt::LeftButton);
    QTest::mouseRelease(gps, Qt::LeftButton, {}, QPoint(-5, -5));
    // Still Jobsite, because the loop above ended on button 0.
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
    // The button must give up its own cursor on leaving, not just change its shape; with the
    // attribute cleared, the widget takes its parent's cursor again.
    EXPECT_FALSE(first->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(second->hot);
    // The hot face is drawn: colour D inside the frame.
    EXPECT_EQ(second->grab().toImage().pixel(3, 3), qRgb(252, 243, 207));
    // The cold face shows colour A, 0xFFD0E0, which is red 224, green 208, blue 255.
    EXPECT_EQ(first->grab().toImage().pixel(3, 3), qRgb(224, 208, 255));
    SendCrossing(second, QEvent::Leave);
    for (int i = 0; i < FrmFlowChartBody::ButtonCount; ++i)
        EXPECT_FALSE(body.ButtonAt(i)->hot) << i;
    EXPECT_FALSE(second->testAttribute(Qt::WA_SetCursor));

    body.EnableButton(FrmFlowChartBody::ShapefileOutput, false);
    // Qt still delivers an enter event to a disabled widget, so the button itself has to refuse to
    // turn hot.
    SendCrossing(body.Button(FrmFlowChartBody::ShapefileOutput), QEvent::Enter);
    EXPECT_FALSE(body.Button(FrmFlowChartBody::ShapefileOutput)->hot);
    // A button that goes disabled under the mouse turns cold.
    SendCrossing(first, QEvent::Enter);
    // No leave event is sent here: the hot state has to go with the change to disabled.
    body.EnableButton(FrmFlowChartBody::Inclino, false);
    EXPECT_FALSE(first->hot);
    // Unknown numbers are ignored.
    body.EnableButton(9999, false);
    body.SelectButton(9999);
    EXPECT_EQ(body.CheckedButton(), int(FrmFlowChartBody::Jobsite));
}

TEST(ChooserBarTest, WithoutMapModeOnlyTheMouseHelpShowsAndTheLayoutStillMoves)
{
    PaneMessageLog log;
    // False builds the bar without map mode: the list and its label exist but stay hidden, so they
    // can still be measured below.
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
    // Choosing a kind does nothing here; -1 is the combo box's index for no current entry.
    bar.SelectKind(2);
    EXPECT_EQ(bar.KindListBox()->currentIndex(), -1);

    // The three right-hand controls keep to the right edge, with their sizes and heights.
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const int rowOfList = bar.KindListBox()->y();
    for (int width : {500, 800, 1300}) {
        pane.resize(width, pane.height());
        // Lets the resize reach the bar and its layout before positions are read.
        QApplication::processEvents();
        const int w = bar.width();
        EXPECT_GE(w, width - 20);
        const int bw = bar.MouseHelpButton()->width();
        const int cw = bar.KindListBox()->width();
        const int lw = bar.KindLabelText()->width();
        // Offsets count from the right edge: 7 pixels to the button, 9 more between list and
        // button, 4 more between label and list. With a bar 800 wide the button ends at 793,
        // whatever its own width.
        EXPECT_EQ(bar.MouseHelpButton()->x(), w - bw - 7) << width;
        EXPECT_EQ(bar.KindListBox()->x(), w - bw - cw - 16) << width;
        EXPECT_EQ(bar.KindLabelText()->x(), w - bw - cw - lw - 20) << width;
        // Only the horizontal place follows the width; the row stays.
        EXPECT_EQ(bar.KindListBox()->y(), rowOfList);
        EXPECT_TRUE(bar.rect().contains(bar.MouseHelpButton()->geometry())) << width;
    }
    // One click gives exactly one message, and the resizing before it gave none.
    QTest::mouseClick(bar.MouseHelpButton(), Qt::LeftButton);
    EXPECT_EQ(log, (PaneMessageLog{{FrameMessage::MouseUseHelp, 0}}));
    // The picture: raised, then sunk while held.
    const QImage raised = bar.MouseHelpButton()->grab().toImage();
    EXPECT_NE(raised, QImage());
    EXPECT_NE(CPaneInfoDlg::MouseHelpBitmap(false), CPaneInfoDlg::MouseHelpBitmap(true));
    SavePicture(bar, QStringLiteral("Q1-chooser-figure.png"));
}

TEST(CommandPanelTest, ThePaneDocksAtTheLeftWithItsCaption)
{
    QMainWindow window;
    // The window is the pane's parent and deletes it, so the test does not.
    auto* pane = new FrmFlowChartPanel(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, pane);
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("平面図設定"));
    EXPECT_EQ(pane->features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_EQ(pane->allowedAreas(), Qt::LeftDockWidgetArea);
    EXPECT_EQ(pane->contextMenuPolicy(), Qt::PreventContextMenu);
    // The hint has a floor of 165 but grows with the body, so wider button texts widen the pane.
    EXPECT_GE(pane->sizeHint().width(), 165);
    EXPECT_GE(pane->sizeHint().width(), pane->Body().sizeHint().width());
    EXPECT_EQ(pane->sizeHint().height(), 600);
    EXPECT_EQ(window.dockWidgetArea(pane), Qt::LeftDockWidgetArea);
}
