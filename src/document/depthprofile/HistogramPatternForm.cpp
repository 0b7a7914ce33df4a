/*
 * Shows three drawing patterns as small painted pictures with radio buttons and records which one
 * the user takes. A click on a button or a picture writes PatternKind at once, before OK is
 * pressed. Showing the dialog fixes the starting pattern in FirstKind, and the change test and
 * change code compare against it. OK asks for confirmation if the pattern differs and then sets
 * DialogOK; after a cancel DialogOK is false while PatternKind still holds the last click.
 */
#include "document/depthprofile/HistogramPatternForm.h"

#include "platform/MessageBoxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A small drawing of each pattern: profiles side by side (A), one over the
// other from a common base (B), and the strain between neighbouring depths (C).
class PatternPicture : public QWidget {
public:
    PatternPicture(int32_t kind, QWidget* parent) : QWidget(parent), kind_(kind)
    {
        // Both divisions are exact and give 129 x 119 pixels; the fixed offsets in paintEvent are
        // chosen within this size.
        setFixedSize(1935 / 15, 1785 / 15);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int top = 10, bottom = height() - 10;
        auto profile = [&](double baseX, double amount, const QColor& colour) {
            p.setPen(QPen(colour, 1));
            QPolygonF line;
            for (int i = 0; i <= 10; ++i) {
                const double t = i / 10.0;
                // t runs from 0 at the top to 1 at the bottom. Kind 2 bulges around t = 0.6 and
                // fades to the base line both ways; the others lean from 0.7 x amount at the top
                // to nothing at t = 0.7 and stay on the base below that.
                const double x = kind_ == 2 ? baseX + amount * std::exp(-std::pow((t - 0.6) * 6, 2))
                                            : baseX + amount * std::max(0.0, 0.7 - t);
                line << QPointF(x, top + t * (bottom - top));
            }
            p.drawPolyline(line);
            p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
            p.drawLine(QPointF(baseX, top), QPointF(baseX, bottom));
        };
        const QColor colours[] = {Qt::black, Qt::blue, Qt::red};
        for (int s = 0; s < 3; ++s) {
            // Kind 0 gives the profiles their own bases at x = 20, 55 and 90; the other kinds
            // share the base 44.5, so that the growing amounts 15, 30 and 45 overlap.
            if (kind_ == 0)
                profile(20 + s * 35, 12.0 * (s + 1), colours[s]);
            else
                profile(width() / 2.0 - 20, 15.0 * (s + 1), colours[s]);
        }
    }

private:
    int32_t kind_;
};

} // namespace

HistogramPatternForm::HistogramPatternForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistogramPatternForm"));
    setWindowTitle(QStringLiteral("作図パターン"));
    auto* frame = new QGroupBox(QStringLiteral("作図パターンの選択"), this);
    frame->setObjectName(QStringLiteral("Frame9"));
    auto* grid = new QGridLayout(frame);
    const char* options[] = {"パターンA", "パターンB", "パターンC"};
    const char* names[] = {"【経日変化図】", "【姿図】", "【ひずみ図】"};
    const char* texts[] = {"最深部からのたわみ具合 を並べて表示します", "最深部からのたわみ具合 を重ねて表示します",
                           "前深度からの離れ具合 を重ねて表示します"};
    for (int32_t k = 0; k < 3; ++k) {
        PictureNum[size_t(k)] = new PatternPicture(k, frame);
        PictureNum[size_t(k)]->setObjectName(QStringLiteral("PictureNum%1").arg(k));
        // A plain widget has no clicked signal, so the dialog watches the pictures' mouse events
        // itself in eventFilter.
        PictureNum[size_t(k)]->installEventFilter(this);
        Option2[size_t(k)] = new QRadioButton(QString::fromUtf8(options[k]), frame);
        Option2[size_t(k)]->setObjectName(QStringLiteral("Option2_%1").arg(k));
        // clicked comes from the user's action and not from setChecked, so the checks set in
        // showEvent and Choose do not run this.
        connect(Option2[size_t(k)], &QRadioButton::clicked, this, [this, k] { PatternKind = k; });
        auto* name = new QLabel(QString::fromUtf8(names[k]), frame);
        auto* text = new QLabel(QString::fromUtf8(texts[k]), frame);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setFixedWidth(PictureNum[size_t(k)]->width() + 20);
        grid->addWidget(PictureNum[size_t(k)], 0, k, Qt::AlignHCenter);
        grid->addWidget(Option2[size_t(k)], 1, k, Qt::AlignHCenter);
        grid->addWidget(name, 2, k, Qt::AlignHCenter);
        grid->addWidget(text, 3, k, Qt::AlignHCenter);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CANCELButton"));
    connect(ok, &QPushButton::clicked, this, &HistogramPatternForm::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, [this] {
        DialogOK = false;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);
}

int32_t HistogramPatternForm::GetChangedPatternHistory() const
{
    // From pattern A (0) to C (2) this gives 1 x 100 + 3 = 103. The added ones keep a change from
    // or to pattern A distinct from the 0 for no change.
    return IsChangedPattern() ? (FirstKind + 1) * 100 + (PatternKind + 1) : 0;
}

void HistogramPatternForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The baseline is taken here, so PatternKind has to be set before the dialog is shown; set
    // later, it would count as a change by the user.
    FirstKind = PatternKind;
    DialogOK = false;
    // A PatternKind outside 0 to 2 checks no button instead of indexing past the array.
    if (PatternKind >= 0 && PatternKind < 3)
        Option2[size_t(PatternKind)]->setChecked(true);
}

bool HistogramPatternForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int32_t k = 0; k < 3; ++k)
            if (watched == PictureNum[size_t(k)])
                Choose(k);
    // The event is passed on rather than consumed, so the picture still receives it.
    return QDialog::eventFilter(watched, event);
}

void HistogramPatternForm::Choose(int32_t kind)
{
    PatternKind = kind;
    Option2[size_t(kind)]->setChecked(true);
}

void HistogramPatternForm::OKButtonClick()
{
    // An unchanged pattern skips the question. Any answer but OK returns with the dialog still
    // open and the new choice still selected.
    if (IsChangedPattern()
        && MessageBoxes::Show(this, QStringLiteral("観測基準日が初期化されますがよろしいですか？"),
                              MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    DialogOK = true;
    accept();
}
