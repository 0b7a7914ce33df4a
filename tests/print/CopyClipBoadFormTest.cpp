/*
 * Drives the copy dialog as a user would and checks the zoom it hands back. One helper types a
 * scale, leaves the box, presses OK and gathers the dialog's state with the warnings recorded
 * meanwhile; the cancel test also goes through the static call that returns an optional zoom.
 */
#include "../support/RecordedMessageBoxes.h"
#include "../support/WindowDriving.h"

#include "print/CopyClipBoadForm.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// The copy dialog with a scale typed and "OK" pressed: whether it was
// confirmed, its zoom, and the warnings shown.
struct CopyAnswer {
    bool ret;
    double zoom;
    QStringList warnings;
};

CopyAnswer TypeAndConfirm(const QString& typed, bool shot = false)
{
    RecordedMessageBoxes boxes;
    CopyClipBoadForm form;
    ExecWith(form, [&form, &typed, shot] {
        QLineEdit* box = form.findChild<QLineEdit*>();
        EXPECT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("100")) << "every copy starts at 100 %";
        TypeInto(box, typed);
        // Tab takes the focus out of the box before OK is pressed, so the typed scale has been
        // left like any finished input.
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        if (shot)
            SaveShot(form, QStringLiteral("CopyClipBoadForm"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("OKButton")));
    });
    return {form.ret, form.Zoom, boxes.Texts()};
}

} // namespace

TEST(CopyClipBoadFormTest, TheScaleIsAWholePercentFrom1To200AndOkGivesItAsAFactor)
{
    struct Case {
        const char* typed;
        double zoom;
        bool refused;
    };
    // A refused scale does not block OK: the dialog warns once, falls back to 100 % and still
    // confirms, hence zoom 1.0 for 0, 201 and 12.5.
    const Case cases[] = {{"50", 0.5, false}, {"1", 0.01, false}, {"200", 2.0, false},
                          {"0", 1.0, true},   {"201", 1.0, true}, {"12.5", 1.0, true}};
    for (const Case& c : cases) {
        // The picture is taken for the "50" case alone.
        const CopyAnswer answer = TypeAndConfirm(QString::fromLatin1(c.typed), c.zoom == 0.5);
        EXPECT_TRUE(answer.ret) << c.typed;
        EXPECT_DOUBLE_EQ(answer.zoom, c.zoom) << c.typed;
        if (c.refused) {
            ASSERT_EQ(answer.warnings.size(), 1) << c.typed;
            EXPECT_TRUE(answer.warnings[0].endsWith(QStringLiteral("入力範囲(1～200)"))) << c.typed;
        } else {
            EXPECT_TRUE(answer.warnings.isEmpty()) << c.typed;
        }
    }
}

TEST(CopyClipBoadFormTest, CancelCopiesNothing)
{
    CopyClipBoadForm form;
    ExecWith(form, [&form] { ClickInto(Child<QPushButton>(form, QStringLiteral("CANCELButton"))); });
    EXPECT_FALSE(form.ret);

    // The answer is set up before the call, because AskZoom returns only after its modal dialog
    // has closed.
    OnNextModal<CopyClipBoadForm>([](CopyClipBoadForm& f) { f.close(); });
    EXPECT_FALSE(CopyClipBoadForm::AskZoom(nullptr).has_value()) << "closed without OK: nothing";
    OnNextModal<CopyClipBoadForm>([](CopyClipBoadForm& f) {
        TypeInto(f.findChild<QLineEdit*>(), QStringLiteral("150"));
        ClickInto(Child<QPushButton>(f, QStringLiteral("OKButton")));
    });
    // 150 typed is 150 / 100 = 1.5.
    EXPECT_EQ(CopyClipBoadForm::AskZoom(nullptr), std::optional<double>(1.5));
}
