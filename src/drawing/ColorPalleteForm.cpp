/*
 * Edits a palette as text in a grid and writes it back only on OK. FillRows turns names and
 * colours into cells, RowColor turns a row's cells back into a colour, and ColorSamples repaints
 * the sample column from them. Until OK the cells hold the only copy of the edits, so the colour
 * dialog and the reset button change cells, not the palette. Code that sets cells blocks the
 * grid's signals and then calls ColorSamples once itself.
 */
#include "drawing/ColorPalleteForm.h"

#include "drawing/DrawDefine.h"
#include "drawing/QvColorDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The R, G and B cells take whole numbers 0 to 255 only.
class ColorPartDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QSpinBox(parent);
        editor->setRange(0, 255);
        editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor->setFrame(false);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cell holds text; text that is no number opens the editor at 0.
        static_cast<QSpinBox*>(editor)->setValue(index.data(Qt::EditRole).toString().toInt());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* box = static_cast<QSpinBox*>(editor);
        // Makes the box read text still being typed, so that value() below is not an older number.
        box->interpretText();
        // Stored as text again, the form FillRows writes and ColorPartOf parses.
        model->setData(index, QString::number(box->value()), Qt::EditRole);
    }
};

// A colour part from a cell's text; anything that is no whole number 0 to 255
// counts as 0 or is held to the range.
int ColorPartOf(const QTableWidgetItem* item)
{
    if (item == nullptr)
        return 0;
    bool ok = false;
    const int value = item->text().trimmed().toInt(&ok);
    // "300" gives 255, "-5" gives 0 and "abc" gives 0.
    return ok ? std::clamp(value, 0, 255) : 0;
}

} // namespace

// The palette is held by reference and must outlive the dialog.
ColorPalleteForm::ColorPalleteForm(ColorPalette& palette, std::function<void()> applied, QWidget* parent)
    : QDialog(parent)
    , palette_(palette)
    , applied_(std::move(applied))
    , Grid(new QTableWidget(ColorPalette::Size, 5, this))
{
    setWindowTitle(QStringLiteral("カラーパレット設定"));
    setModal(true);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("色")});
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setColumnWidth(NameColumn, 140);
    for (int column : {RedColumn, GreenColumn, BlueColumn}) {
        Grid->setColumnWidth(column, 44);
        // The view does not own a delegate set on it; the grid as parent deletes it. The name
        // column keeps the default editor and takes free text.
        Grid->setItemDelegateForColumn(column, new ColorPartDelegate(Grid));
    }
    Grid->setColumnWidth(SampleColumn, 60);
    Grid->verticalHeader()->setDefaultSectionSize(22);
    Grid->setMinimumSize(380, 400);

    FillRows(palette_.ColorName, palette_.ColorRGB);
    // Serves edits typed into cells; the connection comes after the first fill, which colours its
    // samples itself.
    connect(Grid, &QTableWidget::itemChanged, this, [this] { ColorSamples(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &ColorPalleteForm::SampleDoubleClicked);

    auto* commandDefault = new QPushButton(QStringLiteral("デフォルトに戻す"), this);
    auto* commandOK = new QPushButton(QStringLiteral("OK"), this);
    auto* commandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    commandDefault->setObjectName(QStringLiteral("CommandDefault"));
    commandOK->setObjectName(QStringLiteral("CommandOK"));
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    // Keeps the Enter key from choosing the reset button.
    commandDefault->setAutoDefault(false);
    connect(commandDefault, &QPushButton::clicked, this, &ColorPalleteForm::CommandDefaultClick);
    connect(commandOK, &QPushButton::clicked, this, &ColorPalleteForm::CommandOKClick);
    connect(commandCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandDefault);
    buttons->addStretch(1);
    buttons->addWidget(commandOK);
    buttons->addWidget(commandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tervixで使用する色をRGB（0～255)で指定できます。"), this));
    layout->addWidget(Grid);
    layout->addWidget(new QLabel(QStringLiteral("※作成済みのグラフにも影響します。"), this));
    layout->addLayout(buttons);
}

// Defined here because the header only declares QvColorDialog, and the unique_ptr needs the
// complete type to delete it.
ColorPalleteForm::~ColorPalleteForm() = default;

void ColorPalleteForm::FillRows(const std::array<QString, ColorPalette::Size>& names,
                                const std::array<int32_t, ColorPalette::Size>& colours)
{
    {
        // Without this each new cell would emit itemChanged and recolour all the samples while the
        // rows are still half filled.
        const QSignalBlocker quiet(Grid);
        for (int row = 0; row < ColorPalette::Size; ++row) {
            const int32_t rgb = colours[std::size_t(row)];
            const auto set = [&](int column, const QString& text) {
                auto* item = new QTableWidgetItem(text);
                if (column != NameColumn)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The grid takes ownership and deletes the item that was in the cell, so a second
                // fill leaks nothing.
                Grid->setItem(row, column, item);
            };
            set(NameColumn, names[std::size_t(row)]);
            set(RedColumn, QString::number(DrawDefine::RedOf(rgb)));
            set(GreenColumn, QString::number(DrawDefine::GreenOf(rgb)));
            set(BlueColumn, QString::number(DrawDefine::BlueOf(rgb)));
            // Without the editable flag a double-click opens no cell editor here and is left to
            // SampleDoubleClicked.
            auto* sample = new QTableWidgetItem;
            sample->setFlags(Qt::ItemIsEnabled); // shown, never typed into
            Grid->setItem(row, SampleColumn, sample);
        }
    }
    ColorSamples();
}

int32_t ColorPalleteForm::RowColor(int row) const
{
    // The parts are already held to 0 to 255, so the casts lose nothing. Cells 255, 128 and 0 give
    // 255 + 128 * 256 = 33023, with the high byte zero.
    return WinRgb(uint8_t(ColorPartOf(Grid->item(row, RedColumn))), uint8_t(ColorPartOf(Grid->item(row, GreenColumn))),
                  uint8_t(ColorPartOf(Grid->item(row, BlueColumn))));
}

void ColorPalleteForm::ColorSamples()
{
    // Colouring a cell is itself a change of the grid.
    if (coloring_)
        return;
    coloring_ = true;
    const QSignalBlocker quiet(Grid);
    for (int row = 0; row < ColorPalette::Size; ++row) {
        // A row without a sample item is passed over.
        if (QTableWidgetItem* sample = Grid->item(row, SampleColumn))
            sample->setBackground(QColorFromWinRgb(RowColor(row)));
    }
    Grid->viewport()->update();
    coloring_ = false;
}

void ColorPalleteForm::SampleDoubleClicked(int row, int column)
{
    // Other columns keep their normal editing, and the row check protects the item lookups below.
    if (column != SampleColumn || row < 0 || row >= ColorPalette::Size)
        return;
    if (!colorDialog_)
        colorDialog_ = std::make_unique<QvColorDialog>();
    // Read from the cells, not the palette, so the dialog starts from edits not yet confirmed.
    const int32_t current = RowColor(row);
    colorDialog_->SetColor(current);
    // Custom slot 0 is overwritten at every opening with the row's present colour.
    colorDialog_->SetCustomColor(0, current);
    if (!colorDialog_->Show(this, QvColorDialog::CC_RGBINIT | QvColorDialog::CC_FULLOPEN))
        return;
    const int32_t chosen = colorDialog_->Color();
    // Otherwise the samples would be recoloured after each of the three texts, first with a mix of
    // old and new parts.
    const QSignalBlocker quiet(Grid);
    Grid->item(row, RedColumn)->setText(QString::number(DrawDefine::RedOf(chosen)));
    Grid->item(row, GreenColumn)->setText(QString::number(DrawDefine::GreenOf(chosen)));
    Grid->item(row, BlueColumn)->setText(QString::number(DrawDefine::BlueOf(chosen)));
    ColorSamples();
}

void ColorPalleteForm::CommandDefaultClick()
{
    // Replaces the names as well as the colours, but only in the grid: Cancel still leaves the
    // palette as it was.
    FillRows(DrawDefine::DefaultPaletteNames(), DrawDefine::DefaultPaletteColors());
}

void ColorPalleteForm::CommandOKClick()
{
    for (int row = 0; row < ColorPalette::Size; ++row) {
        const QTableWidgetItem* name = Grid->item(row, NameColumn);
        // A cell without an item gives an empty name.
        palette_.ColorName[std::size_t(row)] = name != nullptr ? name->text() : QString();
        palette_.ColorRGB[std::size_t(row)] = RowColor(row);
    }
    // Runs after all rows are stored, so the callback sees the complete palette, and also when
    // nothing was edited. An empty function is skipped because calling it would throw.
    if (applied_)
        applied_();
    accept();
}
