// The scatter matrix's own settings: they open the settings dialog on the
// figure itself, and a recalculation that failed since is told once, before
// the dialog, as a warning.
#include "../correlation/SamplingSite.h"
#include "RecordedMessageBoxes.h"
#include "ScatterMatrixTestAccess.h"
#include "WindowDriving.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/matrix/ScatterMatrixCtlForm.h"
#include "common/DataFileError.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

class CFigScatterMatrixSettings : public SamplingSite::Fixture {
protected:
    // Answers the next settings dialog with `button`, noting how many message
    // boxes had been shown when it opened.
    void AnswerNextDialog(const char* button)
    {
        OnNextModal<ScatterMatrixCtlForm>([this, button](ScatterMatrixCtlForm& form) {
            boxesBeforeDialog = int(boxes.boxes.size());
            Child<QLineEdit>(form, QStringLiteral("TextHeadTitle"))->setText(QStringLiteral("北斜面"));
            QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
            if (form.isVisible()) {
                ADD_FAILURE() << button << " did not close the dialog: " << boxes.Texts().join(u'|').toStdString();
                form.reject();
            }
        });
    }

    RecordedMessageBoxes boxes;
    int boxesBeforeDialog = -1;
};

TEST_F(CFigScatterMatrixSettings, AFailedRecalculationIsToldOnceBeforeTheDialog)
{
    CFigScatterMatrix figure;
    figure.DateFigureStart = SamplingSite::At(2024, 4, 1);
    figure.DateFigureEnd = SamplingSite::At(2024, 4, 30);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis) {
            CDataScatter& s = figure.ScatMatrix(axis, col, row);
            s.DataMax = 10;
            s.DataMin = 0;
            s.DataPitch = 2;
            s.DataSubPitch = 1;
            s.DataMiddle = 0;
        }
    });
    CFigScatterMatrixTestAccess::Run(figure,
                                     [](CFigScatterMatrix&) { throw DataFileError(QStringLiteral("データを読めません。")); });

    AnswerNextDialog("CANCELButton");
    EXPECT_FALSE(figure.ShowProperty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxesBeforeDialog, 1) << "told before the dialog opens";
    EXPECT_EQ(boxes.boxes[0].text,
              QStringLiteral("散布図(複数データ一括閲覧)を再計算できませんでした。\nデータを読めません。"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(figure.HeadTitle, QStringLiteral("散布図")) << "Cancel changes nothing";

    // Told once: the next settings open straight away, and OK writes and marks.
    figure.bRecalcNeed = FileFalse;
    AnswerNextDialog("OKButton");
    EXPECT_TRUE(figure.ShowProperty());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxesBeforeDialog, 1);
    EXPECT_EQ(figure.HeadTitle, QStringLiteral("北斜面"));
    EXPECT_EQ(figure.bRecalcNeed, FileTrue);
}

} // namespace
