/*
 * Asks for the look and placement of texts made from site notes, and builds those texts.
 * ShowInDirect runs the dialog on copies of the base text's font values and writes them back to
 * the figure after OK, leaving the ticked options in LastOptions. makeTexts is a separate step
 * that needs no dialog: it copies the base text once per accepted note, fills in the wording and
 * lays the copies out from the base text's origin. The font must therefore be settled in the base
 * text before makeTexts runs.
 */
#include "document/elements/AddTextArticleForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/WaitCursor.h"
#include "document/CGraphInfo.h"
#include "document/elements/CFigText.h"
#include "document/elements/IFigText.h"
#include "drawing/ColorPalette.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/ImageComboModule.h"
#include "drawing/StyleImageLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int ArticleFontDropRows = 20;
constexpr int16_t ArticleDateKind = 1;
constexpr int16_t ArticleTimeKind = 70;
// Formats every date as it is; no value stands for a blank here.
constexpr double ArticleNeverBlank = std::numeric_limits<double>::quiet_NaN();

} // namespace

bool AddTextArticleForm::ShowInDirect(IFigText& rFig, QWidget* parent)
{
    // A fresh window for every use: the options start again from their defaults.
    AddTextArticleForm form(rFig, parent);
    // Leaving here on cancel keeps both the figure's font and LastOptions as they were.
    if (form.exec() != QDialog::Accepted)
        return false;
    rFig.Font().name = form.face_;
    rFig.Font().Size = form.size_;
    rFig.Font().Color = form.colour_;
    rFig.Font().Direction = form.direction_;
    // The form is destroyed on return, so the options outlive it in LastOptions.
    LastOptions = form.options_;
    return true;
}

// The font values are copied into members, and the controls work on these copies; the figure
// itself is const here and cannot change while the dialog is open.
AddTextArticleForm::AddTextArticleForm(const IFigText& text, QWidget* parent)
    : QDialog(parent)
    , face_(text.Font().name)
    , size_(text.Font().Size)
    , colour_(text.Font().Color)
    , direction_(text.Font().Direction)
    , Combo1(new QComboBox(this))
    , SizeInput(new DoubleInput(this))
    , ExCombo1(new QComboBox(this))
    , Option1{new QRadioButton(QStringLiteral("縦書き"), this), new QRadioButton(QStringLiteral("横書き"), this)}
    , SpecifyDateCheck(new QCheckBox(QStringLiteral("日時に合わせて配置"), this))
    , IndentCheck(new QCheckBox(QStringLiteral("項目ごとに改行"), this))
    , DelOutDateCheck(new QCheckBox(QStringLiteral("作図期間外の項目を除外"), this))
    , DateCheck(new QCheckBox(QStringLiteral("年月日"), this))
    , TimeCheck(new QCheckBox(QStringLiteral("時刻"), this))
{
    const WaitCursor wait;
    setWindowTitle(QStringLiteral("現場記事から文字列を追加"));
    setModal(true);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    SizeInput->setObjectName(QStringLiteral("SizeInput"));
    ExCombo1->setObjectName(QStringLiteral("ExCombo1"));
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    SpecifyDateCheck->setObjectName(QStringLiteral("SpecifyDateCheck"));
    IndentCheck->setObjectName(QStringLiteral("IndentCheck"));
    DelOutDateCheck->setObjectName(QStringLiteral("DelOutDateCheck"));
    DateCheck->setObjectName(QStringLiteral("DateCheck"));
    TimeCheck->setObjectName(QStringLiteral("TimeCheck"));
    auto* commandOk = new QPushButton(QStringLiteral("OK"), this);
    auto* commandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* command4 = new QPushButton(QStringLiteral("ヘルプ"), this);
    commandOk->setObjectName(QStringLiteral("CommandOk"));
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    command4->setObjectName(QStringLiteral("Command4"));
    commandOk->setDefault(true);
    // With autoDefault left on, these buttons would take over from OK as the default button
    // whenever they got the focus.
    commandCancel->setAutoDefault(false);
    command4->setAutoDefault(false);
    Combo1->setMinimumWidth(200);
    SizeInput->setFixedWidth(70);

    // Font, size and colour beside the direction; the options below them.
    auto* format = new QGridLayout;
    format->addWidget(new QLabel(QStringLiteral("フォント"), this), 0, 0);
    format->addWidget(Combo1, 0, 1, 1, 3);
    format->addWidget(new QLabel(QStringLiteral("サイズ"), this), 1, 0);
    format->addWidget(SizeInput, 1, 1);
    format->addWidget(new QLabel(QStringLiteral("mm"), this), 1, 2);
    format->addWidget(new QLabel(QStringLiteral("色"), this), 2, 0);
    format->addWidget(ExCombo1, 2, 1, 1, 3);
    format->setColumnStretch(3, 1);
    auto* direction = new QGroupBox(QStringLiteral("作図方向"), this);
    auto* directionColumn = new QVBoxLayout(direction);
    // The horizontal choice is shown first, yet the array keeps vertical at 0 and horizontal at 1,
    // because the index is stored as the font's Direction. Reordering the array would swap the
    // directions.
    directionColumn->addWidget(Option1[1]);
    directionColumn->addWidget(Option1[0]);
    directionColumn->addStretch(1);
    auto* formatRow = new QHBoxLayout;
    formatRow->addLayout(format, 1);
    formatRow->addWidget(direction);

    auto* placement = new QGroupBox(QStringLiteral("配置オプション"), this);
    auto* placementColumn = new QVBoxLayout(placement);
    placementColumn->addWidget(SpecifyDateCheck);
    placementColumn->addWidget(IndentCheck);
    placementColumn->addWidget(DelOutDateCheck);
    auto* shown = new QGroupBox(QStringLiteral("表示項目"), this);
    auto* shownColumn = new QVBoxLayout(shown);
    shownColumn->addWidget(DateCheck);
    shownColumn->addWidget(TimeCheck);
    shownColumn->addStretch(1);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(placement, 1);
    optionRow->addWidget(shown);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(commandOk);
    buttons->addWidget(commandCancel);
    buttons->addWidget(command4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formatRow);
    layout->addLayout(optionRow);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The bound is inclusive, so FontCount() is itself used as an index. Rows are added in font
    // order because the selection below uses a font index as a row number.
    for (int16_t i = 0; i <= FontsModule::FontCount(); ++i)
        Combo1->addItem(FontsModule::FontFace(i));
    // A face missing from this machine's list selects nothing.
    Combo1->setCurrentIndex(FontsModule::FontIndexOf(face_));
    ApiWindow::SetComboDropHeight(Combo1, ArticleFontDropRows);
    ImageComboModule::SetImageList(*ExCombo1, &StyleImageLists::ColorList());
    const auto names = DrawDefine::GetColorNames();
    for (int16_t i = 0; i < int16_t(names.size()); ++i)
        ImageComboModule::AddComboItem(*ExCombo1, names[std::size_t(i)], i);
    // A colour outside the palette selects entry 0. OK reads the colour back from this combo, so
    // such a colour is not carried through unchanged.
    const bool known = colour_ >= 0 && colour_ < ColorPalette::Size;
    ImageComboModule::SetComboIndex(*ExCombo1, known ? colour_ : int16_t(0));
    SizeInput->DefaultSetting(1.0, 99.9, 2, 1, true, size_, false);
    (direction_ == 0 ? Option1[0] : Option1[1])->setChecked(true);
    // direction_ follows the clicks at once, unlike the other values, which are read on OK.
    // Without a click it keeps the figure's own value.
    for (int index : {0, 1})
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] { direction_ = int16_t(index); });

    SpecifyDateCheck->setChecked(options_.SpecifyDate);
    IndentCheck->setChecked(options_.Indent);
    DelOutDateCheck->setChecked(options_.DelOutDate);
    DateCheck->setChecked(options_.Date);
    TimeCheck->setChecked(options_.Time);

    // Follows the order on screen, which differs from the order of creation: the horizontal button
    // comes before the vertical one.
    QWidget* const tabOrder[] = {Combo1,      SizeInput,       ExCombo1,  Option1[1], Option1[0], SpecifyDateCheck,
                                 IndentCheck, DelOutDateCheck, DateCheck, TimeCheck,  commandOk,  commandCancel,
                                 command4};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // starting at the second entry.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(commandOk, &QPushButton::clicked, this, &AddTextArticleForm::CommandOkClick);
    connect(commandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(command4, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

void AddTextArticleForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window; centring then would move a window the user has already placed.
    if (!event->spontaneous()) {
        FormModule::CenterForm(this);
        Combo1->setFocus(Qt::OtherFocusReason);
    }
}

// Moves the controls' state into the members that ShowInDirect reads once exec returns, so it has
// to be complete before accept. The direction is missing here because its buttons have already
// stored it.
void AddTextArticleForm::CommandOkClick()
{
    // With no entry chosen (a face not installed here) the base text's face is kept.
    if (Combo1->currentIndex() >= 0)
        face_ = Combo1->currentText();
    colour_ = ImageComboModule::GetComboIndex(*ExCombo1);
    options_.SpecifyDate = SpecifyDateCheck->isChecked();
    options_.Indent = IndentCheck->isChecked();
    options_.DelOutDate = DelOutDateCheck->isChecked();
    options_.Date = DateCheck->isChecked();
    options_.Time = TimeCheck->isChecked();
    size_ = SizeInput->getValue();
    accept();
}

// Returns new texts in the order of the notes, owned by the caller; no notes, or none within the
// period, give an empty list. x and y are the running start of the next text. SpecifyDate decides
// the horizontal place and Indent the vertical one, so both can apply together; with SpecifyDate
// on, Indent no longer affects x.
std::vector<std::unique_ptr<CFigText>> AddTextArticleForm::makeTexts(const CFigText& basetext, const CGraphInfo& ginfo,
                                                                     const std::vector<SiteNote>& notes,
                                                                     const ArticleTextOptions& options)
{
    const double size = basetext.Font().Size;
    const bool vertical = basetext.Font().Direction == 0;
    double x = basetext.OrgX();
    double y = basetext.OrgY();
    std::vector<std::unique_ptr<CFigText>> texts;
    for (const SiteNote& note : notes) {
        const double d = note.DateTime;
        // Notes exactly on DateStart or DateEnd are kept. Skipping happens before x and y advance,
        // so a left-out note leaves no gap in the layout.
        if (options.DelOutDate && (d > ginfo.DateEnd || d < ginfo.DateStart))
            continue;
        // Copy returns the base figure type, and the cast relies on a copied CFigText being a
        // CFigText again. release hands the ownership straight to the new pointer.
        std::unique_ptr<CFigure> copy = basetext.Copy();
        auto text = std::unique_ptr<CFigText>(static_cast<CFigText*>(copy.release()));
        QString str = note.Article;
        // The time is put in front first and the date after it, so with both options the text
        // reads date, time, article.
        if (options.Time)
            str = TypeModule::FormatDateOrBlank(d, ArticleNeverBlank, ArticleTimeKind) + QLatin1Char(' ') + str;
        if (options.Date)
            str = TypeModule::FormatDateOrBlank(d, ArticleNeverBlank, ArticleDateKind) + QLatin1Char(' ') + str;
        text->SetStr(str);

        // Measured after SetStr, since the width and height have to be those of the finished
        // wording.
        const double w = text->Width();
        // The date sets x directly and leaves the running x alone, so notes close in time can
        // overlap unless Indent also steps them down.
        if (options.SpecifyDate) {
            text->SetOrgX(ginfo.calcSpecifyX(d));
            text->SetSpecifyDate(true);
            text->Setmdate(d);
        } else if (options.Indent) {
            text->SetOrgX(x + w / 2.0);
        } else {
            // Origins are placed half a width on, with a gap of half the text size. With x = 10,
            // size 4 and widths 20 and 12, the first origin is 20, x moves to 32 and the second
            // origin is 38.
            x += w / 2.0;
            text->SetOrgX(x);
            x += w / 2.0 + size / 2.0;
        }

        const double h = text->Height();
        // Later notes get a smaller y. Horizontal texts take y itself as origin: from 100 with
        // height 4 and size 4 the origins are 100 and 94.
        if (options.Indent && !vertical) {
            text->SetOrgY(y);
            y -= h + size / 2.0;
        } else if (options.Indent) {
            // Vertical texts differ in length, so half the height is taken off before and after
            // placing. From y = 100 with heights 30 and 20 and size 4, the origins are 85 and 58.
            y -= h / 2.0;
            text->SetOrgY(y);
            y -= h / 2.0 + size / 2.0;
        } else {
            // y does not advance here, so the texts share one starting height and differ by half
            // their own heights.
            text->SetOrgY(y - h / 2.0);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}
