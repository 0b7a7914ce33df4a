// A sheet whose drawing runs out of memory in the sheet window: the pass is
// given up, the window stays, and the user is told once, after the pass.
#include "SheetWindowTestSupport.h"

#include "RecordedMessageBoxes.h"
#include "common/ErrorMessages.h"

#include <new>

namespace {

class MemoryHungryFigure final : public CFigure {
public:
    explicit MemoryHungryFigure(int* tries) : tries_(tries) {}
    void Draw(CViewInfo& /*vinfo*/, CGraphInfo& /*ginfo*/, double /*rate*/) override
    {
        ++*tries_;
        throw std::bad_alloc();
    }

private:
    int* tries_;
};

TEST_F(SheetWindowTest, ADrawThatRunsOutOfMemoryIsGivenUpAndToldOnceAfterThePass)
{
    RecordedMessageBoxes boxes;
    int tries = 0;
    sheet->LstFigure.Add(std::make_unique<MemoryHungryFigure>(&tries));
    sheet->ViewRefresh();
    form->Picture().repaint();
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << "no message box inside the drawing pass";

    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{ErrorMessages::OutOfMemoryText()});
    for (int i = 0; i < 3; ++i)
        Paint();
    EXPECT_EQ(tries, 1) << "the picture is drawn again only after a change";
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(form->isVisible());

    // With the figure gone the window draws as before.
    sheet->LstFigure.Remove(sheet->LstFigure.count());
    draws = 0;
    sheet->ViewRefresh();
    Paint();
    EXPECT_EQ(draws, 3);
}

} // namespace
