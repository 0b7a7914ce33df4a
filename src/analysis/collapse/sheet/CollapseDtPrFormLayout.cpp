// The controls of the failure-prediction sheet dialog, their places and the
// order the focus takes through them.
#include "analysis/collapse/sheet/CollapseDtPrForm.h"

#include "common/FormModule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes an entry box wide enough for the given number of full-width characters, measured in the
// box's own font with a wide kana as the sample, plus 12 pixels for frame and margins. The box has
// no parent yet; it gets the dialog as parent once the layout holding it is installed there.
QLineEdit* CollapseSheetBox(const char* name, int fullWidthChars)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(fullWidthChars, QChar(0x3042))) + 12);
    FormModule::UseEntryConvention(box);
    return box;
}

QPushButton* CollapseSheetButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    // Enter belongs to the boxes' focus convention, not to a default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void CollapseDtPrForm::BuildControls()
{
    // Room for the longest texts the boxes take: 30 and 25 full-width characters.
    GenbaTextbox = CollapseSheetBox("GenbaTextbox", 30);
    // The 15 characters are the visible width only. The leave check still accepts 60 bytes here,
    // and longer text scrolls in the box.
    KoubanTextbox = CollapseSheetBox("KoubanTextbox", 15);
    SokusenTextbox = CollapseSheetBox("SokusenTextbox", 30);
    BlockTextbox = CollapseSheetBox("BlockTextbox", 30);
    HyoukouTextbox = new QLineEdit;
    HyoukouTextbox->setObjectName(QStringLiteral("HyoukouTextbox"));
    // The sample text sets the minimum width, and the maximum is then set equal to it, so the box
    // keeps one width however wide the dialog gets.
    HyoukouTextbox->setMinimumWidth(HyoukouTextbox->fontMetrics().horizontalAdvance(QStringLiteral("-9999.9999")) + 12);
    HyoukouTextbox->setMaximumWidth(HyoukouTextbox->minimumWidth());
    HyoukouTextbox->setAlignment(Qt::AlignRight);
    FormModule::UseEntryConvention(HyoukouTextbox);

    auto* header = new QGridLayout;
    // Places a caption in column 0 and the box, with its unit if there is one, in column 1. The
    // stretch at the end of the line takes the spare width, which keeps the unit right beside its
    // box.
    const auto addRow = [header](int row, const QString& caption, QWidget* box, QWidget* unit = nullptr) {
        header->addWidget(new QLabel(caption), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        if (unit)
            line->addWidget(unit);
        line->addStretch(1);
        header->addLayout(line, row, 1);
    };
    addRow(0, QStringLiteral("現場名"), GenbaTextbox);
    addRow(1, QStringLiteral("孔番号"), KoubanTextbox);
    addRow(2, QStringLiteral("測線名"), SokusenTextbox);
    addRow(3, QStringLiteral("ブロック名"), BlockTextbox);
    addRow(4, QStringLiteral("孔口標高"), HyoukouTextbox, new QLabel(QStringLiteral("m")));
    header->setColumnStretch(1, 1);

    auto* note = new QLabel(QStringLiteral("※ ここで設定されたデータは計算書の印刷のみ反映されます"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    IsPrintGaiyouCheckbox = new QCheckBox(QStringLiteral("概要書（計算条件）を印刷する"));
    IsPrintGaiyouCheckbox->setObjectName(QStringLiteral("IsPrintGaiyouCheckbox"));
    IsUseFilterCheckbox = new QCheckBox(QStringLiteral("崩壊予測時間が観測時間内にあるデータは表示しない"));
    IsUseFilterCheckbox->setObjectName(QStringLiteral("IsUseFilterCheckbox"));

    PrintOptionFrame = new QGroupBox(QStringLiteral("一覧表の印刷形式"));
    PrintOptionFrame->setObjectName(QStringLiteral("PrintOptionFrame"));
    // Giving the frame to the constructor installs the layout on it, so the radio buttons added
    // below become the frame's children.
    auto* options = new QVBoxLayout(PrintOptionFrame);
    // A button group is no widget and no layout takes it over, so the dialog is its parent. It
    // makes the two options exclusive, with ids equal to their indexes in PrintOption.
    auto* group = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("予測時間が決定したページのみ印刷する"),
                                QStringLiteral("計算開始日時から印刷する")};
    for (int i = 0; i < 2; ++i) {
        PrintOption[size_t(i)] = new QRadioButton(captions[i]);
        PrintOption[size_t(i)]->setObjectName(QStringLiteral("PrintOption_%1").arg(i));
        group->addButton(PrintOption[size_t(i)], i);
        options->addWidget(PrintOption[size_t(i)]);
    }

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);
    // Shown by the printed sheet while it draws; its row stays meanwhile.
    QSizePolicy keepRow = ProgressBar1->sizePolicy();
    // Without the retained size, the rows around the bar would shift each time it is shown or
    // hidden. The policy is a copy, so it has to be set back on the bar.
    keepRow.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keepRow);
    ProgressBar1->setVisible(false);

    PrintButton = CollapseSheetButton(QStringLiteral("印刷"), "PrintButton");
    ExcelButton = CollapseSheetButton(QStringLiteral("Excel出力"), "ExcelButton");
    HelpButton = CollapseSheetButton(QStringLiteral("ヘルプ"), "HelpButton");
    CANCELButton = CollapseSheetButton(QStringLiteral("キャンセル"), "CANCELButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintButton);
    buttons->addWidget(ExcelButton);
    buttons->addWidget(HelpButton);
    // The stretch keeps the cancel button at the right edge, apart from the other three.
    buttons->addStretch(1);
    buttons->addWidget(CANCELButton);

    // Installs the main layout on the dialog; the widgets in the nested layouts become its
    // children as those layouts are added.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addWidget(IsPrintGaiyouCheckbox);
    layout->addWidget(IsUseFilterCheckbox);
    layout->addWidget(PrintOptionFrame);
    // Spare height goes here, so the progress bar and the buttons stay at the bottom.
    layout->addStretch(1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);

    // The dialog's own order: the header boxes from the block name down to
    // the instrument name lead to 印刷.
    QWidget* order[] = {CANCELButton,   BlockTextbox,          SokusenTextbox,      GenbaTextbox,
                        KoubanTextbox,  PrintButton,           HelpButton,          HyoukouTextbox,
                        IsPrintGaiyouCheckbox, IsUseFilterCheckbox, PrintOption[0], PrintOption[1],
                        ExcelButton};
    // Links each widget to the next, 12 links for the 13 entries. It must come after the layouts
    // are in place, because setTabOrder needs both widgets in the same window.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}
