/*
 * Lets sheets be tested without real windows or modal message boxes. SetUp plugs the fixture into
 * three process-wide hooks: the figure factory, the window factory and the message box handler.
 * What sheets do through them collects in the fixture's lists, where a test reads it back. The
 * hooks capture the fixture, so TearDown has to clear them before it is destroyed.
 */
#pragma once

#include "DocumentTestSupport.h"
#include "FakeSheetWindow.h"
#include "TestFigures.h"

#include "document/CDrawInfo.h"
#include "document/FigureFactory.h"
#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <vector>

// Test figure classes for the codes a sheet's lists hold here, every new sheet
// given a fake window, and message boxes logged instead of shown.
class SheetTest : public ::testing::Test {
protected:
    static constexpr int16_t Codes[] = {17, 18, 151, 153, 154, 155};

    void SetUp() override
    {
        for (const int16_t code : Codes)
            FigureFactory::Register(code, [code, this] { return std::make_unique<TestFigure>(code, 0, &drawLog); });
        // The fixture keeps a shared reference, so a fake window can still be examined once its
        // sheet is gone.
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
        // SetUp leaves this flag alone; the reset keeps a test that turns it on from changing the
        // next one.
        CDrawInfo::UseLazyLoading = false;
        MessageBoxes::SetHandler(nullptr);
    }

    // The list takes ownership; the returned pointer is only for looking at the figure.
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

    // The cast is unchecked, so the list must hold nothing but TestFigure objects.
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
