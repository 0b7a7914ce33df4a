/*
 * Edits how one instrument kind is displayed: the depths read, the two dates, the colours, the
 * scale and the two switches. The constructor fills the controls from state_, the dialog's own
 * copy. A chosen colour is written to state_ at once, while the other entries stay in their
 * controls until EditedState checks the scale and gathers them into a new copy. done either keeps
 * the dialog open after a failed check or closes it and passes the result to the callback, which
 * gets nothing after Cancel.
 */
#include "mapviewer/engine/CKindDisplayDlg.h"

#include "common/FormModule.h"
#include "common/OleDate.h"
#include "mapviewer/engine/KindDialogTraits.h"
#include "mapviewer/engine/NumberEntryBox.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Depths of one data file are the same numbers as the record's; this only
// absorbs what a text round trip of a depth may have left.
constexpr double SameDepth = 1E-9;

// The order must match the header labels in FillInstruments.
enum InstrumentColumn { InstrumentNameColumn, InstrumentDepthColumn, InstrumentRemarkColumn };

// Colour references hold red in the low byte.
QColor ColourOf(int32_t reference)
{
    // 0x00336699 gives red 0x99 = 153, green 0x66 = 102 and blue 0x33 = 51; the top byte is
    // ignored.
    return QColor(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF);
}

int32_t ReferenceOf(const QColor& colour)
{
    // Reverses ColourOf for the three colour bytes; the top byte comes out 0, so transparency is
    // not kept.
    return int32_t(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

std::optional<double> ChosenNumber(const QComboBox* box)
{
    // An entry added without data, like the unset text at the head of a date box, and a box with
    // no entries both give an invalid variant, which becomes no number.
    const QVariant data = box->currentData();
    if (!data.isValid())
        return std::nullopt;
    return data.toDouble();
}

// Puts `value` among the box's numbered entries in ascending order, after any
// entry without a number, and chooses it.
void ChooseOrInsert(QComboBox* box, double value, const QString& text, double tolerance)
{
    // Starts at the end, for a value above every entry. With 1, 2 and 5 in the box, 3 stops at the
    // 5 and goes in at index 2, while 7 is appended. This works only if the numbered entries
    // already ascend.
    int at = box->count();
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        if (!data.isValid())
            continue;
        // Tested before the comparison for greater, so an entry lying above the value but within
        // the tolerance is chosen instead of getting a near twin beside it. The entry keeps its
        // own number, and that is what ChosenNumber later returns.
        if (std::abs(data.toDouble() - value) <= tolerance) {
            box->setCurrentIndex(i);
            return;
        }
        if (data.toDouble() > value) {
            at = i;
            break;
        }
    }
    box->insertItem(at, text, value);
    box->setCurrentIndex(at);
}

} // namespace

CKindDisplayDlg::CKindDisplayDlg(QWidget* owner, KindDialogState state, Ended ended)
    : QDialog(owner), chooseColour([](QWidget* parent, const QColor& initial, const QString& title) {
          // QColorDialog returns an invalid colour when it is cancelled, which ChooseColour takes
          // as no change.
          return QColorDialog::getColor(initial, parent, title);
      }),
      state_(std::move(state)), ended_(std::move(ended)), instruments_(new QTableWidget(this))
{
    const KindDialogTraits& traits = TraitsOf(state_.kind);
    setWindowTitle(traits.Name() + QStringLiteral("の設定"));
    setModal(false);

    instruments_->setObjectName(QStringLiteral("instruments"));
    instruments_->setTabKeyNavigation(false);
    FillInstruments();

    baseDate_ = new QComboBox(this);
    baseDate_->setObjectName(QStringLiteral("baseDate"));
    FillDates(baseDate_, QStringLiteral("（各計器の最初の計測日）"), state_.chosenDates.baseDate);
    activeDate_ = new QComboBox(this);
    activeDate_->setObjectName(QStringLiteral("activeDate"));
    FillDates(activeDate_, QStringLiteral("（なし）"), state_.chosenDates.activeDate);
    auto* dates = new QGroupBox(QStringLiteral("日付"), this);
    auto* dateForm = new QFormLayout(dates);
    dateForm->addRow(QStringLiteral("基準日："), baseDate_);
    dateForm->addRow(QStringLiteral("表示日："), activeDate_);

    const DisplacementSettings& settings = state_.settings;
    mainColour_ = new QPushButton(QStringLiteral("選択..."), this);
    mainColour_->setObjectName(QStringLiteral("mainColour"));
    deltaColour_ = new QPushButton(QStringLiteral("選択..."), this);
    deltaColour_->setObjectName(QStringLiteral("deltaColour"));
    ShowColour(mainColour_, settings.mainColour);
    ShowColour(deltaColour_, settings.deltaColour);
    // The colour is passed by reference into state_, so a choice lands in the dialog's copy at
    // once. After Cancel that copy is not handed to the callback, so the choice is lost with it.
    connect(mainColour_, &QPushButton::clicked, this, [this] {
        ChooseColour(mainColour_, state_.settings.mainColour, QStringLiteral("変位・軌跡の色"));
    });
    connect(deltaColour_, &QPushButton::clicked, this, [this] {
        ChooseColour(deltaColour_, state_.settings.deltaColour, QStringLiteral("前回差の色"));
    });
    scaleAmount_ = new NumberEntryBox(settings.scaleAmount, this);
    scaleAmount_->setObjectName(QStringLiteral("scaleAmount"));
    scaleLength_ = new NumberEntryBox(settings.scaleLength, this);
    scaleLength_->setObjectName(QStringLiteral("scaleLength"));
    deltaSwitch_ = new QCheckBox(QStringLiteral("前回差を表示する"), this);
    deltaSwitch_->setObjectName(QStringLiteral("deltaSwitch"));
    // Only a stored 1 counts as on; EditedState writes back 1 or 0, whatever other number was
    // stored.
    deltaSwitch_->setChecked(settings.deltaSwitch == 1);
    trajectorySwitch_ = new QCheckBox(QStringLiteral("軌跡を表示する"), this);
    trajectorySwitch_->setObjectName(QStringLiteral("trajectorySwitch"));
    trajectorySwitch_->setChecked(settings.trajectorySwitch == 1);

    auto* display = new QGroupBox(QStringLiteral("表示"), this);
    auto* grid = new QGridLayout(display);
    grid->addWidget(new QLabel(QStringLiteral("変位・軌跡の色："), display), 0, 0);
    grid->addWidget(mainColour_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("前回差の色："), display), 0, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(deltaColour_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("スケール："), display), 1, 0);
    grid->addWidget(scaleAmount_, 1, 1);
    grid->addWidget(new QLabel(traits.Unit() + QStringLiteral(" あたり"), display), 1, 2);
    grid->addWidget(scaleLength_, 1, 3);
    // Only the label depends on the mode; the number itself is passed through without conversion.
    grid->addWidget(new QLabel(state_.figureMode ? QStringLiteral("（図面の単位）") : QStringLiteral("m"), display), 1, 4);
    grid->addWidget(deltaSwitch_, 2, 0, 1, 2);
    grid->addWidget(trajectorySwitch_, 2, 2, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("計器："), this));
    layout->addWidget(instruments_, 1);
    layout->addWidget(dates);
    layout->addWidget(display);
    layout->addWidget(buttons);
    // Takes the height the layout asks for, but a width of at least 480.
    resize(std::max(sizeHint().width(), 480), sizeHint().height());
}

// Builds a row for each instrument and, for kinds read at a depth, a box of depths. Those boxes
// are pushed in row order, so depthBoxes_[i] belongs to instruments[i], which EditedState relies
// on; for other kinds the list stays empty.
void CKindDisplayDlg::FillInstruments()
{
    const bool hasDepth = TraitsOf(state_.kind).hasDepth;
    instruments_->setColumnCount(3);
    instruments_->setHorizontalHeaderLabels(
        {QStringLiteral("計器名"), QStringLiteral("深度 (m)"), QStringLiteral("備考")});
    // The column is hidden, not left out, so the column numbers hold for every kind.
    instruments_->setColumnHidden(InstrumentDepthColumn, !hasDepth);
    instruments_->verticalHeader()->hide();
    instruments_->horizontalHeader()->setStretchLastSection(true);
    instruments_->setSelectionMode(QAbstractItemView::NoSelection);
    instruments_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    instruments_->setRowCount(int(state_.instruments.size()));
    for (int row = 0; row < int(state_.instruments.size()); ++row) {
        const KindDialogInstrument& instrument = state_.instruments[size_t(row)];
        instruments_->setItem(row, InstrumentNameColumn, new QTableWidgetItem(instrument.name));
        auto* remark = new QTableWidgetItem(instrument.refusal);
        remark->setToolTip(instrument.refusal);
        instruments_->setItem(row, InstrumentRemarkColumn, remark);
        if (!hasDepth)
            continue;
        auto* depth = new QComboBox(instruments_);
        depth->setObjectName(QStringLiteral("depth%1").arg(row));
        // The number travels as the entry's data, since the text is rounded; ChooseOrInsert below
        // expects these depths in ascending order.
        for (double choice : instrument.depths)
            depth->addItem(DepthText(choice), choice);
        // A depth the file no longer holds stays as it is until the user picks
        // another; an instrument never given one shows none (its stored value
        // is the unset marker, no depth to read).
        if (instrument.depth != Geo::UnsetCoordinate)
            ChooseOrInsert(depth, instrument.depth, DepthText(instrument.depth), SameDepth);
        // With no depths in the file, a stored depth is the box's only entry; it is shown but
        // locked, and OK hands the same depth back.
        depth->setEnabled(!instrument.depths.empty());
        instruments_->setCellWidget(row, InstrumentDepthColumn, depth);
        depthBoxes_.push_back(depth);
    }
    instruments_->resizeColumnsToContents();
    // Minimum widths keep the columns readable when the table is empty or its texts are short.
    instruments_->setColumnWidth(InstrumentNameColumn, std::max(instruments_->columnWidth(InstrumentNameColumn), 120));
    if (hasDepth)
        instruments_->setColumnWidth(InstrumentDepthColumn, std::max(instruments_->columnWidth(InstrumentDepthColumn), 100));
}

void CKindDisplayDlg::FillDates(QComboBox* box, const QString& unsetText, const std::optional<double>& chosen)
{
    // Added without data, so ChosenNumber reads it as no date and ChooseOrInsert passes over it.
    // It has to come first, as index 0 is chosen below when no date is set.
    box->addItem(unsetText);
    for (double date : state_.dates)
        box->addItem(DateText(date), date);
    // A tolerance of 0 demands the very same day number. A chosen date that is not in the list is
    // inserted at its place and stays chosen, so opening the dialog and pressing OK does not
    // change it.
    if (chosen)
        ChooseOrInsert(box, *chosen, DateText(*chosen), 0.0);
    else
        box->setCurrentIndex(0);
}

QString CKindDisplayDlg::DateText(double oleDate)
{
    const std::optional<DateTimeParts> parts = OleDate::ToParts(oleDate);
    // A day number with no calendar date is shown as the plain number, so the entry can still be
    // told from the others.
    if (!parts)
        return QString::number(oleDate);
    // Padded with zeros, as in "2024/03/05 09:07". Seconds are not shown, so two readings within
    // one minute look alike, though their entries hold different numbers.
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(parts->year, 4, 10, QLatin1Char('0'))
        .arg(parts->month, 2, 10, QLatin1Char('0'))
        .arg(parts->day, 2, 10, QLatin1Char('0'))
        .arg(parts->hour, 2, 10, QLatin1Char('0'))
        .arg(parts->minute, 2, 10, QLatin1Char('0'));
}

QString CKindDisplayDlg::DepthText(double depth)
{
    // Cuts trailing zeros but leaves one after the point: 12.500 becomes 12.5, 3.000 becomes 3.0,
    // and 0.125 stays.
    QString text = QString::number(depth, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

void CKindDisplayDlg::ShowColour(QPushButton* button, int32_t colour)
{
    QPixmap swatch(24, 12);
    swatch.fill(ColourOf(colour));
    QPainter frame(&swatch);
    frame.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so 24 by 12 is reduced to 23 by 11 to keep the right and bottom edges inside the
    // swatch.
    frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the pixmap before the icon takes a copy of it.
    frame.end();
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

void CKindDisplayDlg::ChooseColour(QPushButton* button, int32_t& colour, const QString& title)
{
    // An empty chooseColour gives an invalid colour and so acts like a cancelled choice.
    const QColor chosen = chooseColour ? chooseColour(this, ColourOf(colour), title) : QColor();
    if (!chosen.isValid())
        return;
    colour = ReferenceOf(chosen);
    ShowColour(button, colour);
}

bool CKindDisplayDlg::Refuse(QWidget* box, const QString& text)
{
    MessageBoxes::Show(this, {text, QStringLiteral("入力確認"), MessageBoxes::Icon::Warning});
    FormModule::EnterAnew(*box);
    return false;
}

std::optional<KindDialogState> CKindDisplayDlg::EditedState()
{
    // A scale of 0 would divide the displacements by nothing when they are drawn.
    const std::optional<double> amount = scaleAmount_->Value();
    // The test for a missing number comes first, because the value may be read only when there is
    // one. The amount is checked before the length, so with both wrong only the amount is
    // reported.
    if (!amount || *amount <= 0.0) {
        Refuse(scaleAmount_, QStringLiteral("スケールの変位量には 0 より大きい数値を入力してください。"));
        return std::nullopt;
    }
    const std::optional<double> length = scaleLength_->Value();
    if (!length || *length <= 0.0) {
        Refuse(scaleLength_, QStringLiteral("スケールの長さには 0 より大きい数値を入力してください。"));
        return std::nullopt;
    }
    // Copied only after both scale checks have passed. The copy brings along the colours already
    // chosen and everything that has no control here, such as names and remarks.
    KindDialogState edited = state_;
    edited.settings.scaleAmount = *amount;
    edited.settings.scaleLength = *length;
    edited.settings.deltaSwitch = deltaSwitch_->isChecked() ? 1 : 0;
    edited.settings.trajectorySwitch = trajectorySwitch_->isChecked() ? 1 : 0;
    // Choosing the unset entry yields no number, which clears a date that was set before.
    edited.chosenDates.baseDate = ChosenNumber(baseDate_);
    edited.chosenDates.activeDate = ChosenNumber(activeDate_);
    // A box without a chosen number leaves the stored depth alone, so an unset marker survives OK.
    // For kinds without depths there are no boxes and the loop does nothing.
    for (size_t i = 0; i < depthBoxes_.size(); ++i)
        edited.instruments[i].depth = ChosenNumber(depthBoxes_[i]).value_or(edited.instruments[i].depth);
    return edited;
}

void CKindDisplayDlg::done(int result)
{
    // Stays empty unless OK passes the check, and an empty value is how the callback learns of a
    // cancel.
    std::optional<KindDialogState> edited;
    if (result == QDialog::Accepted) {
        edited = EditedState();
        // Without QDialog::done the dialog stays up, and ended_ is kept for the next try.
        if (!edited)
            return;
    }
    QDialog::done(result);
    // Told once, after the dialog is hidden, so the frame comes back to life.
    if (Ended ended = std::exchange(ended_, nullptr))
        ended(std::move(edited));
}
