#pragma once

#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/CDrawInfo.h"
#include "document/FigureFactory.h"
#include "document/ISheetWindow.h"
#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <vector>

// A sheet window that records what the sheet asks of it and answers the drawing
// pass with a fixed area, command and clicked points.
class FakeSheetWindow : public ISheetWindow {
public:
    QStringList calls;
    QSize areaPixels{200, 100};
    int16_t command = -1;
    QList<QPointF> clicked;
    double clickX = 0.0;
    double clickY = 0.0;
    double zoom = 1.0;

    void ShowWindow(bool isShow, bool winMax) override
    {
        calls << QStringLiteral("Show %1 %2").arg(isShow).arg(winMax);
    }
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    double Zoom() const override { return zoom; }
    void SetZoom(double z) override { zoom = z; }
    void ReSetZoom() override { calls << QStringLiteral("ReSetZoom"); }
    void StartCommand(int16_t id) override { calls << QStringLiteral("StartCommand %1").arg(id); }
    QSize PaperSizeOnPixcel() const override { return areaPixels; }
    int16_t CommandID() const override { return command; }
    int32_t ClickedPointsCount() const override { return int32_t(clicked.size()); }
    QPointF ClickedPoints(int32_t index) const override { return clicked.value(index - 1); }
    double ClickPtX() const override { return clickX; }
    double ClickPtY() const override { return clickY; }
};

// Test figure classes for the codes a sheet's lists hold here, every new sheet
// given a fake window, and message boxes logged instead of shown.
class SheetTest : public ::testing::Test {
protected:
    static constexpr int16_t Codes[] = {17, 18, 151, 153, 154, 155};

    void SetUp() override
    {
        for (const int16_t code : Codes)
            FigureFactory::Register(code, [code, this] { return std::make_unique<TestFigure>(code, 0, &drawLog); });
        CDrawInfo::WindowFactory = [this](CDrawInfo&) {
            auto window = std::make_shared<FakeSheetWindow>();
            windows.push_back(window);
            return window;
        };
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            boxes.push_back(box);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        for (const int16_t code : Codes)
            FigureFactory::Unregister(code);
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::UseLazyLoading = false;
        MessageBoxes::SetHandler(nullptr);
    }

    TestFigure* AddFigure(ColFigure& list, int16_t type, int16_t id)
    {
        return static_cast<TestFigure*>(list.Add(std::make_unique<TestFigure>(type, id, &drawLog)));
    }

    // A sheet with one figure in each list: graph 1, text 2, leader 3, dimension 4, bar 5.
    std::unique_ptr<CDrawInfo> FilledSheet()
    {
        auto sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("G1");
        sheet->Remark = QStringLiteral("R");
        AddFigure(sheet->LstFigure, 17, 1);
        AddFigure(sheet->LstText, 151, 2);
        AddFigure(sheet->LstQuote, 154, 3);
        AddFigure(sheet->LstDimension, 153, 4);
        AddFigure(sheet->lstbar, 155, 5);
        return sheet;
    }

    static QList<int> Ids(const ColFigure& list)
    {
        QList<int> ids;
        for (const auto& f : list)
            ids << static_cast<const TestFigure&>(*f).Id();
        return ids;
    }

    QStringList drawLog;
    QStringList messages;
    std::vector<MessageBoxes::Box> boxes;
    std::vector<std::shared_ptr<FakeSheetWindow>> windows;
};
