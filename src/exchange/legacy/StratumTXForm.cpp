/*
 * Turns a grid of depths (column 1) and file names (column 2) into the layers the kind's text
 * reader takes. Both dialogs pass their grid through StratumRows and the same static
 * StratumRegroup, so they differ mainly in how the grid is filled. In the first dialog, leaving a
 * depth box runs LeaveDepthBox, which keeps the value and has FillDepthColumn rewrite column 1; in
 * the second, a format file fills both columns. The separator reaches the conversion through the
 * shared FileModule::TextBlankSeparator, which has to be set before the conversion starts.
 */
#include "exchange/legacy/StratumTXForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "exchange/InstTextFolderPanel.h"
#include "exchange/legacy/LegacyConversion.h"
#include "files/FileModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These limits hold for the pitch box as well as for start and end. DepthRangeText spells them out
// separately, so the two have to change together.
constexpr double DepthMinimum = 0.01;
constexpr double DepthMaximum = 150.00;

QString DepthRangeText()
{
    return QStringLiteral("0.01～150.00");
}

// The grid's rows 1 to the last with text in either column.
std::vector<LegacyConversion::StratumRow> StratumRows(const SpreadGrid& grid)
{
    // A row with text in just one column and an empty row between filled ones are kept too, so
    // rows[k] is grid row k + 1.
    std::vector<LegacyConversion::StratumRow> rows;
    const int32_t last = grid.DataRowCnt();
    // A negative count cast to size_t would become huge and make reserve throw; it counts as 0
    // here, and the loop then does not run.
    rows.reserve(size_t(std::max(last, 0)));
    for (int32_t row = 1; row <= last; ++row) {
        LegacyConversion::StratumRow r;
        grid.GetText(1, row, r.depth);
        grid.GetText(2, row, r.name);
        r.depth = r.depth.trimmed();
        r.name = r.name.trimmed();
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace

StratumTXForm::StratumTXForm(QWidget* parent)
    : LegacyConverterFrame(parent, {QStringLiteral("MS-DOS版 Tervix のデータファイル読込"),
                                    QStringLiteral("多層移動量計"), QStringLiteral("多層移動量計 Files (*.mlm)"),
                                    QStringLiteral("*.mlm"), QStringLiteral("区切り文字"), QStringLiteral("スペース ( )"),
                                    QStringLiteral("カンマ ( , )"), QString()}),
      checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("StratumTXForm"));

    auto* range = new QGroupBox(QStringLiteral("深度範囲"), this);
    auto* rangeLayout = new QGridLayout(range);
    static const char* names[3] = {"txtStart", "txtEnd", "txtPitch"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(range);
        box->setObjectName(QLatin1String(names[i]));
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(7);
        box->setFixedWidth(64);
        FormModule::SelectAllOnEntry(box);
        boxes_[size_t(i)] = box;
        // The index is captured by value because the check runs long after this loop has ended.
        checks_->Add(box, [this, i] { return LeaveDepthBox(i); });
    }
    rangeLayout->addWidget(boxes_[0], 0, 0);
    rangeLayout->addWidget(new QLabel(QStringLiteral("m"), range), 0, 1);
    rangeLayout->addWidget(new QLabel(QStringLiteral("～"), range), 0, 2);
    rangeLayout->addWidget(boxes_[1], 0, 3);
    rangeLayout->addWidget(new QLabel(QStringLiteral("m"), range), 0, 4);
    rangeLayout->addWidget(new QLabel(QStringLiteral("変化ピッチ"), range), 1, 0, 1, 3, Qt::AlignRight);
    rangeLayout->addWidget(boxes_[2], 1, 3);
    rangeLayout->addWidget(new QLabel(QStringLiteral("m"), range), 1, 4);
    rangeLayout->setColumnStretch(5, 1);
    Side()->addWidget(range);

    // The callback answers 2 whichever column is active, so assigned names do not land among the
    // depths. The call also sets grid_, which FillDepthColumn and Convert need.
    Side()->addWidget(MakeSelectedFilesFrame(true, [] { return 2; }, grid_), 1);
    setTabOrder(FileTypes(), boxes_[0]);
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
}

// The box ends up showing its last accepted value, or nothing when it has none, so refused text
// does not stay. When accepted text yields MissingValue, the box becomes unset; accepted_ then
// keeps its old number, which is not used while set_ is false.
bool StratumTXForm::LeaveDepthBox(int which)
{
    QLineEdit* box = boxes_[size_t(which)];
    const QString text = box->text();
    const int16_t code = TypeModule::CheckNumericText(text, DepthMinimum, DepthMaximum, 3, 2);
    // Reads the members when called, not here: after an accepted entry it formats the new value,
    // after a refused one the earlier value.
    auto shown = [this, which] {
        return set_[size_t(which)] ? TypeModule::FormatNumberOrBlank(accepted_[size_t(which)], MissingValue, 3, 4, 2)
                                   : QString();
    };
    bool accepted = code == CheckValid;
    if (!accepted) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, DepthRangeText()), MessageBoxes::Icon::Warning);
    } else {
        const double value = TypeModule::TextToDoubleOr(text, MissingValue);
        set_[size_t(which)] = value != MissingValue;
        if (set_[size_t(which)])
            accepted_[size_t(which)] = value;
    }
    box->setText(shown().trimmed());
    // This runs after a refusal too, so once all three boxes are set, leaving one of them rewrites
    // column 1 from the range, whatever the column held.
    FillDepthColumn();
    return accepted;
}

// Column 1 stays as it is until all three boxes are set, and also when DepthCount gives no count
// for the range or gives more depths than the grid has rows.
void StratumTXForm::FillDepthColumn()
{
    if (!set_[0] || !set_[1] || !set_[2])
        return;
    const double start = accepted_[0];
    const double pitch = accepted_[2];
    const std::optional<int32_t> count = LegacyConversion::DepthCount(start, accepted_[1], pitch);
    if (!count)
        return;
    // Only the depths are rewritten: the file names the user assigned stay.
    if (*count > grid_->MaxRows()) {
        if (toldTooMany_ != accepted_) {
            // Stored before the message opens, so a call arriving while it is shown finds the
            // range already told.
            toldTooMany_ = accepted_;
            MessageBoxes::Show(this, LegacyConversion::TooManyDepthsMessage(), MessageBoxes::Icon::Warning);
        }
        return;
    }
    // A range that fits clears the memory, so returning to the oversized one is told again. Zeros
    // match no accepted range, as the boxes take nothing below 0.01.
    toldTooMany_ = {};
    // Goes through the whole grid, not just the new depths: with a count of 5, rows 1 to 5 get
    // their depth and the rows from 6 on are emptied, so no depths of a longer earlier range
    // remain.
    for (int32_t row = 1; row <= grid_->MaxRows(); ++row)
        grid_->SetText(1, row, row <= *count ? LegacyConversion::DepthText(start, pitch, row) : QString());
}

bool StratumTXForm::StratumHenkan(const SpreadGrid& grid, const QString& folder, const QString& target, QString& error)
{
    return LegacyConversion::StratumHenkan(StratumRows(grid), folder, FileModule::TextBlankSeparator, target, error);
}

// Static and given the grid, so that StratumTXSForm can use it with its own. The separator is read
// from FileModule at the time of the call.
bool StratumTXForm::StratumRegroup(const SpreadGrid& grid, const QString& folder,
                                   LegacyConversion::StratumGroups& groups, QString& error)
{
    return LegacyConversion::StratumRegroup(StratumRows(grid), folder, FileModule::TextBlankSeparator, groups, error);
}

void StratumTXForm::Convert()
{
    // Has to come before the conversion, since StratumRegroup takes the separator from FileModule
    // and not from the dialog's buttons.
    FileModule::TextBlankSeparator = ChosenSeparator();
    const QString folder = Panel()->Folder();
    ConvertAndReadLayers(QStringLiteral("Sta.tmp"), 0, [&](LegacyConversion::StratumGroups& groups, QString& error) {
        return StratumRegroup(*grid_, folder, groups, error);
    });
}

// The base gets a grid with a depth column and 2 as the name column; StratumRows reads the names
// from column 2, so that number cannot change alone.
StratumTXSForm::StratumTXSForm(QWidget* parent)
    : LegacyFormatFileForm(parent,
                           {QStringLiteral("MS-DOS版 Tervix の書式ファイル読込"), QStringLiteral("多層移動量計"),
                            QStringLiteral("書式 Files (*.mlf)"), QStringLiteral("*.mlf"),
                            QStringLiteral("データファイルの区切り文字"), QStringLiteral("スペース(  )"),
                            QStringLiteral("カンマ ( , )"), QString()},
                           true, 2, QStringLiteral("Sta.tmp"))
{
    setObjectName(QStringLiteral("StratumTXSForm"));
}

// A file that cannot be read is reported and leaves the grid untouched, because the cells are
// written only after the whole format has been read.
void StratumTXSForm::ReadFormatFile(int32_t column, const QString& path)
{
    LegacyConversion::StratumFormat format;
    QString error;
    // The first line is split as the data files will be, by the dialog's own choice.
    if (!LegacyConversion::ReadStratumFormatFile(path, ChosenSeparator(), format, error)) {
        Warn(error);
        return;
    }
    // Depths go in by their position in the list, depths[0] into row 1, while each name below
    // brings its own row number.
    for (qsizetype k = 0; k < format.depths.size(); ++k)
        Grid()->SetText(1, int32_t(k + 1), format.depths[k]);
    for (const auto& [row, name] : format.names)
        Grid()->SetText(column, row, name);
}

// Writes the layers to a file; ConvertGrid below takes the in-memory way instead. Both read the
// grid through StratumRows, so they work on the same rows.
bool StratumTXSForm::Henkan(const QString& folder, const QString& target, QString& error)
{
    return StratumTXForm::StratumHenkan(*Grid(), folder, target, error);
}

void StratumTXSForm::ConvertGrid(const QString& folder, const QString& tempName)
{
    ConvertAndReadLayers(tempName, 0, [&](LegacyConversion::StratumGroups& groups, QString& error) {
        return StratumTXForm::StratumRegroup(*Grid(), folder, groups, error);
    });
}
