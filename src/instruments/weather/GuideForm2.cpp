/*
 * Shows a modal window with the formula of effective rainfall for days or for hours. The chosen
 * mode is a static member shared by all instances: ShowForm sets it, showEvent applies it to the
 * buttons and frames, and a click on a button changes it. Each showing builds a new dialog, so
 * that member is all that carries over to the next one.
 */
#include "instruments/weather/GuideForm2.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Rich text is set explicitly so that the sub and sup tags are rendered without relying on Qt's
// detection of the format.
QLabel* NewLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

// A formula set in rich text on a white field, in place of a picture.
QLabel* NewFormula(QWidget* parent, const QString& name, const QString& formula)
{
    QLabel* label = NewLabel(parent, formula);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // A label does not paint its own background by default; without this the white set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    // Set together with the white field, since a light text colour from a dark theme would be
    // unreadable on it.
    white.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(white);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    label->setMargin(8);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The frame for mode 0. As an example of the formula, with α = 0.5 and daily rain of 10, 20 and
// 30, D2 = 0.25·10 + 0.5·20 + 30 = 42.5. When the current day is not added, its 30 counts as 0 and
// the result is 12.5.
QGroupBox* DayFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("Frame_0"));
    auto* inner = new QGroupBox(QStringLiteral("実効雨量の解析式"), frame);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->addWidget(NewFormula(inner, QStringLiteral("PicturePracticalFormula_2"),
                                      QStringLiteral("D<sub>n</sub> = α<sup>n−0</sup>·r<sub>0</sub> + "
                                                     "α<sup>n−1</sup>·r<sub>1</sub> + … + "
                                                     "α<sup>1</sup>·r<sub>n−1</sub> + r<sub>n</sub>")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("α : 逓減係数")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("ここで、Ｄ<sub>n</sub> : 降雨開始日からn日後の実効雨量")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("ｒ<sub>n</sub> : 降雨開始日からn日後の日降水量")));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    layout->addWidget(NewLabel(frame, QStringLiteral("※ 実効雨量算出時に当日雨量を加算しない場合は")));
    layout->addWidget(NewLabel(frame, QStringLiteral("上式において r<sub>n</sub> =0 として計算します。")));
    return frame;
}

// The frame for mode 1. This formula runs from hour to hour: with α = 0.81, a previous value of 10
// and 5 of new rain, it gives 10·0.81 + 5·0.9 = 12.6.
QGroupBox* HourFrame(QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("Frame_1"));
    auto* inner = new QGroupBox(QStringLiteral("実効雨量の解析式"), frame);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->addWidget(NewFormula(inner, QStringLiteral("PicturePracticalFormula_0"),
                                      QStringLiteral("D<sub>m</sub>(T) = D<sub>m</sub>(T−1)·α + "
                                                     "r(T)·α<sup>1/2</sup>")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("ここで、Ｄ<sub>m</sub>(T) : T時の実効雨量")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("ｒ(T) : T時の時間降水量")));
    innerLayout->addWidget(NewLabel(inner, QStringLiteral("α : 逓減係数")));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inner);
    layout->addStretch(1);
    return frame;
}

} // namespace

GuideForm2::GuideForm2(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GuideForm2"));
    setWindowTitle(QStringLiteral("実効雨量について"));
    setModal(true);

    auto* modeFrame = new QGroupBox(QStringLiteral("計算単位"), this);
    auto* modes = new QHBoxLayout(modeFrame);
    // The position in the array is the mode number, for these buttons as for the frames below, so
    // the order day, hour must be kept in both.
    OptionMode = {new QRadioButton(QStringLiteral("日"), modeFrame), new QRadioButton(QStringLiteral("時間"), modeFrame)};
    for (int i = 0; i < 2; ++i) {
        OptionMode[size_t(i)]->setObjectName(QStringLiteral("OptionMode_%1").arg(i));
        modes->addWidget(OptionMode[size_t(i)]);
        // The static mode is written at once, so the choice is remembered however the window is
        // closed.
        connect(OptionMode[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            mode_ = int16_t(i);
            ShowModeFrame();
        });
    }
    modes->addStretch(1);

    Frame = {DayFrame(this), HourFrame(this)};
    auto* source = new QVBoxLayout;
    source->setSpacing(0);
    for (const char* line : {"いつでも、どこでもすぐに役立つ地すべり観測便覧", "(社) 斜面防災協会", "平成24年10月 p.346"})
        source->addWidget(new QLabel(QString::fromUtf8(line), this));

    auto* CommandClose = new QPushButton(QStringLiteral("閉じる"), this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setAutoDefault(false);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(source);
    bottom->addStretch(1);
    bottom->addWidget(CommandClose, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeFrame);
    // The two frames share one place; the window keeps the size of the larger.
    auto* frames = new QGridLayout;
    frames->addWidget(Frame[0], 0, 0);
    frames->addWidget(Frame[1], 0, 0);
    layout->addLayout(frames);
    layout->addLayout(bottom);
    // Holds the window at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Everything but 0 becomes 1, negative values included, so the stored mode is always 0 or 1. A
// window already open is not refreshed.
void GuideForm2::SetMode(int16_t mode)
{
    mode_ = mode == 0 ? int16_t(0) : int16_t(1);
}

// The mode has to be set before Show, because showEvent reads it while the window opens.
void GuideForm2::ShowForm(QWidget* owner, int16_t mode)
{
    SetMode(mode);
    Show(owner);
}

// The dialog lives on the stack and exec returns only once it is closed, so the caller waits and
// no form outlives the call.
void GuideForm2::Show(QWidget* owner)
{
    GuideForm2 form(owner);
    form.exec();
}

void GuideForm2::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, such as a restore after minimising, and
    // needs no new setup.
    if (!event->spontaneous()) {
        OptionMode[mode_ == 0 ? 0 : 1]->setChecked(true);
        // setChecked does not emit clicked, so the frames have to be switched here explicitly.
        ShowModeFrame();
    }
    QDialog::showEvent(event);
}

// The two conditions are opposites, so exactly one formula is shown.
void GuideForm2::ShowModeFrame()
{
    Frame[0]->setVisible(mode_ == 0);
    Frame[1]->setVisible(mode_ != 0);
}
