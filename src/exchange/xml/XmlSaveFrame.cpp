/*
 * Provides the common save dialog for XML sheets: destination, title table, location page, number
 * checks, key handling and the course of a save. ShowHeader fills the widgets from a header and
 * GetHeader reads them back, both using the same box and row numbers. SaveXml checks the input,
 * copies it into CurXmlHeader, asks its questions and calls Write, with Commit following only on
 * success. While a file is being written, writing_ blocks a second save and the closing of the
 * dialog, because progress updates let events through.
 */
#include "exchange/xml/XmlSaveFrame.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/RefusedInput.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/FileModule.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Name of the dynamic property in which a box keeps its last accepted text; CheckBox puts that
// text back when it refuses an entry.
constexpr char LastAccepted[] = "lastAccepted";

// The order is a contract: ShowHeader and GetHeader address these rows by number, with the two
// dates in rows 5 and 6.
const char16_t* const GridRows[] = {u"試験コード", u"試験名称", u"規格番号", u"基準番号", u"調査件名",
                                    u"試験開始年月日", u"試験終了年月日", u"試験者", u"調査業者名", u"発注機関名称"};

QLineEdit* NumberBox(QWidget* parent, const QString& name, int width = 90)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(width);
    return box;
}

QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

// A missing value shows as an empty box, and GetHeader turns the empty box back into MissingInt16.
QString AngleBox(int16_t value)
{
    return value == MissingInt16 ? QString() : QString::number(value);
}

// Seconds are stored as a whole part and ten-thousandths: 12 and 3456 are shown as 12.3456.
// ReadSeconds is the reverse.
QString SecondsBox(const InstAngle& angle)
{
    if (angle.Seconds == MissingInt16)
        return {};
    return XmlSheetText::Decimals(angle.Seconds + angle.Fraction / 10000.0, MissingValue, 4);
}

QString RangeText(double minimum, double maximum)
{
    return XmlSheetText::Signed(minimum) + QStringLiteral("～") + XmlSheetText::Signed(maximum);
}

} // namespace

// The pages are added in the order title, location, instrument, and the tab numbers used by the
// checks and by ShowMissing rely on it. The instrument page is left empty here for the derived
// dialog to fill.
XmlSaveFrame::XmlSaveFrame(QWidget* parent, const QString& caption, const QString& testName,
                           const QString& referenceNo, int targets, const QString& elevationLabel, NoteBreak noteBreak)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // Only moves the particle に from the end of the second line to the start of the third; the
    // sentence stays the same.
    const bool niLast = noteBreak == NoteBreak::BeforeConforms;
    const QString note[] = {
        QStringLiteral("※ 本XMLで出力するファイル形式は「国土交通省：地質・土質調査成果電子納品要領"),
        QStringLiteral("平成28年10月」 中の地盤調査試験 \"") + testName + (niLast ? QStringLiteral("\"") : QStringLiteral("\" に")),
        (niLast ? QStringLiteral("に") : QString()) + QStringLiteral("準拠したものになります。 ( JGS基準番号： ") + referenceNo +
            QStringLiteral(" )")};
    for (int line = 0; line < 3; ++line) {
        auto* label = new QLabel(note[line], this);
        label->setObjectName(QStringLiteral("LabelComment%1").arg(line));
        layout->addWidget(label);
    }
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip"));
    layout->addWidget(tabs_);
    BuildTitlePage(targets);
    BuildLocationPage(elevationLabel);
    instrumentPage_ = new QWidget(tabs_);
    instrumentPage_->setObjectName(QStringLiteral("PageInstrument"));
    tabs_->addTab(instrumentPage_, QStringLiteral("計器情報"));
    for (const QString& text : {QStringLiteral("※ ここで設定されたデータは XML 出力時のみ反映されます"),
                                QStringLiteral("※ (括弧)で囲まれた項目は入力しなくても構いません")}) {
        // Kept so that Writing can hide the remarks while the progress bar is shown.
        remarks_.push_back(new QLabel(text, this));
        layout->addWidget(remarks_.back());
    }
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setRange(0, 100);
    progress_->hide();
    layout->addWidget(progress_);
    auto* buttons = buttons_ = new QHBoxLayout;
    buttons->addStretch();
    save_ = new QPushButton(QStringLiteral("XML保存"), this);
    save_->setObjectName(QStringLiteral("CommandSave"));
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    // Enter steps through the boxes in this dialog, so no button may take it as a click.
    save_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(save_, &QPushButton::clicked, this, &XmlSaveFrame::SaveXml);
    connect(cancel_, &QPushButton::clicked, this, &XmlSaveFrame::reject);
    tabs_->setCurrentIndex(TabTitle);
}

// Call it from a derived constructor, after the button row exists; the button goes to the right of
// save and cancel.
void XmlSaveFrame::AddHelpButton(int32_t topic)
{
    auto* help = new QPushButton(QStringLiteral("ヘルプ"), this);
    help->setObjectName(QStringLiteral("CommandHelp"));
    help->setAutoDefault(false);
    buttons_->addWidget(help);
    connect(help, &QPushButton::clicked, this, [topic] { HelpTopics::Show(topic); });
}

// `targets` is 1 or 2: one destination row for each, with the widgets kept by row so that header
// slot row + 1 belongs to them.
void XmlSaveFrame::BuildTitlePage(int targets)
{
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("PageTitle"));
    auto* layout = new QVBoxLayout(page);
    auto* targetFrame = new QGroupBox(QStringLiteral("XMLファイルの保存先 (メインフォルダとファイル名)"), page);
    auto* grid = new QGridLayout(targetFrame);
    for (int row = 0; row < targets; ++row) {
        const QString suffix = row == 0 ? QString() : QStringLiteral("2");
        // With a single destination the side labels stay null, which ShowSecondTarget has to allow
        // for.
        if (targets > 1) {
            sideLabels_[size_t(row)] = new QLabel(row == 0 ? QStringLiteral("X側") : QStringLiteral("Y側"), targetFrame);
            grid->addWidget(sideLabels_[size_t(row)], row, 0);
        }
        folderBoxes_[size_t(row)] = new QLineEdit(targetFrame);
        folderBoxes_[size_t(row)]->setObjectName(QStringLiteral("TextFolder") + suffix);
        folderBoxes_[size_t(row)]->setMinimumWidth(260);
        fileBoxes_[size_t(row)] = new QLineEdit(targetFrame);
        fileBoxes_[size_t(row)]->setObjectName(QStringLiteral("TextFile") + suffix);
        fileBoxes_[size_t(row)]->setMinimumWidth(140);
        auto* pick = new QPushButton(QStringLiteral("..."), targetFrame);
        pick->setObjectName(QStringLiteral("CommandFolder") + suffix);
        pick->setFixedWidth(32);
        pick->setAutoDefault(false);
        pickButtons_[size_t(row)] = pick;
        // `row` is captured by value, so each button keeps its own row after the loop has moved
        // on.
        connect(pick, &QPushButton::clicked, this, [this, row] { PickTarget(row); });
        grid->addWidget(folderBoxes_[size_t(row)], row, 1);
        grid->addWidget(fileBoxes_[size_t(row)], row, 2);
        grid->addWidget(pick, row, 3);
    }
    auto* sub = new QHBoxLayout;
    sub->addWidget(new QLabel(QStringLiteral("サブフォルダ名"), targetFrame));
    folderKind_ = new QComboBox(targetFrame);
    folderKind_->setObjectName(QStringLiteral("ComboFolderKind"));
    folderKind_->addItems({QStringLiteral("BRG"), QStringLiteral("SIT"), QStringLiteral("BRG(A)")});
    folderKind_->setMaxVisibleItems(20);
    sub->addWidget(folderKind_);
    // Box 1 is the only location box on this page, which is why the location page leaves index 1
    // out of its chain and its rule names TabTitle.
    location_[1] = NumberBox(targetFrame, QStringLiteral("TextLocation1"), 70);
    sub->addWidget(location_[1]);
    sub->addWidget(new QLabel(QStringLiteral("[番]"), targetFrame));
    sub->addStretch();
    // The destinations take rows 0 to targets - 1, so row `targets` is the first free one below
    // them.
    grid->addLayout(sub, targets, 0, 1, 4);
    layout->addWidget(targetFrame);

    grid_ = new QTableWidget(10, 1, page);
    grid_->setObjectName(QStringLiteral("SpreadTitle"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("名称")});
    QStringList rows;
    for (const char16_t* row : GridRows)
        rows << QString::fromUtf16(row);
    grid_->setVerticalHeaderLabels(rows);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setMinimumHeight(24 * 10 + 30);
    for (int r = 0; r < 10; ++r) {
        auto* item = new QTableWidgetItem;
        // The first four rows, from the test code to the reference number, are shown on yellow and
        // cannot be edited; GetHeader still reads them back.
        if (r < 4) {
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setBackground(QColor(255, 255, 192));
        }
        // Every row gets an item here because ShowHeader and GetHeader use item(r, 0) without
        // testing for null.
        grid_->setItem(r, 0, item);
    }
    layout->addWidget(grid_);
    tabs_->addTab(page, QStringLiteral("標題情報設定"));
    WatchNumber(location_[1], {1, 9999, 4, 0, TabTitle});
}

// Box numbers on this page: 0 the point name, 2 to 4 elevation and depths, 5 to 7 latitude, 8 to
// 10 longitude, 11 and 12 the X and Y coordinates, 13 the note on the method. ShowHeader and
// GetHeader use the same numbers, so a box cannot be renumbered here alone.
void XmlSaveFrame::BuildLocationPage(const QString& elevationLabel)
{
    auto* page = new QWidget(tabs_);
    page->setObjectName(QStringLiteral("PageLocation"));
    auto* layout = new QGridLayout(page);
    // Boxes 0 and 13 hold free text and get no number format. The others are created without a
    // name and named just below.
    auto box = [this, page](int index, int width) {
        location_[size_t(index)] = index == 0 || index == 13
                                       ? new QLineEdit(page)
                                       : NumberBox(page, QString(), width);
        location_[size_t(index)]->setObjectName(QStringLiteral("TextLocation") + QString::number(index));
        return location_[size_t(index)];
    };
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("地点名"), page), row, 0);
    layout->addWidget(box(0, 0), row++, 1, 1, 6);
    const struct {
        QString label;
        int index;
    } depths[] = {{elevationLabel, 2}, {QStringLiteral("上端深度"), 3}, {QStringLiteral("下端深度"), 4}};
    for (const auto& d : depths) {
        layout->addWidget(new QLabel(d.label, page), row, 0);
        layout->addWidget(box(d.index, 90), row, 1);
        layout->addWidget(new QLabel(QStringLiteral("m"), page), row++, 2);
    }
    auto* frame = new QGroupBox(QStringLiteral("座標設定とその内容"), page);
    auto* inner = new QGridLayout(frame);
    // `first` is the box number of the degrees; minutes and seconds follow as first + 1 and first
    // + 2. The boxes sit in columns 1, 3 and 5 with their units in 2, 4 and 6, and the seconds box
    // is wider to hold four decimals.
    auto angleRow = [&](int r, const QString& label, int first) {
        inner->addWidget(new QLabel(label, frame), r, 0);
        const char16_t* units[] = {u"度", u"分", u"秒"};
        for (int k = 0; k < 3; ++k) {
            location_[size_t(first + k)] = NumberBox(frame, QStringLiteral("TextLocation") + QString::number(first + k),
                                                     k == 2 ? 80 : 50);
            inner->addWidget(location_[size_t(first + k)], r, 1 + 2 * k);
            inner->addWidget(new QLabel(QString::fromUtf16(units[k]), frame), r, 2 + 2 * k);
        }
    };
    angleRow(0, QStringLiteral("北緯"), 5);
    angleRow(1, QStringLiteral("東経"), 8);
    auto listRow = [&](int r, const QString& label, const QString& name) {
        inner->addWidget(new QLabel(label, frame), r, 0);
        auto* list = new QComboBox(frame);
        list->setObjectName(name);
        list->setMaxVisibleItems(20);
        inner->addWidget(list, r, 1, 1, 7);
        return list;
    };
    method_ = listRow(2, QStringLiteral("経緯度取得方法"), QStringLiteral("ComboMethod"));
    // The codes have a gap, so index and code differ: code 9 sits at index 3. The code is
    // therefore kept as item data, and both reading and selecting go through it.
    for (int code : {1, 2, 3, 9})
        method_->addItem(XmlSheetText::TwoDigits(code) + QStringLiteral(" - ") + XMLStandardModule::LatLonMethodText(code),
                         code);
    inner->addWidget(new QLabel(QStringLiteral("( 取得方法の説明 )"), frame), 3, 0);
    location_[13] = new QLineEdit(frame);
    location_[13]->setObjectName(QStringLiteral("TextLocation13"));
    inner->addWidget(location_[13], 3, 1, 1, 7);
    inner->setColumnStretch(7, 1);
    precision_ = listRow(4, QStringLiteral("経緯度読取精度"), QStringLiteral("ComboPrecision"));
    // In this list and the next one the code equals the index, and ShowHeader relies on that when
    // it selects by code.
    for (int code = 0; code <= 4; ++code)
        precision_->addItem(QString::number(code) + QStringLiteral(" - ") + XMLStandardModule::LatLonPrecisionText(code),
                            code);
    geodetic_ = listRow(5, QStringLiteral("測地系"), QStringLiteral("ComboGeodetic"));
    for (int code = 0; code <= 2; ++code)
        geodetic_->addItem(XmlSheetText::TwoDigits(code) + QStringLiteral(" - ") +
                               XMLStandardModule::GeodeticSystemText(code, true),
                           code);
    for (int k = 0; k < 2; ++k) {
        inner->addWidget(new QLabel(k == 0 ? QStringLiteral("( X 座標 )") : QStringLiteral("( Y 座標 )"), frame), 6 + k, 0);
        location_[size_t(11 + k)] = NumberBox(frame, QStringLiteral("TextLocation") + QString::number(11 + k), 120);
        inner->addWidget(location_[size_t(11 + k)], 6 + k, 1, 1, 3);
        inner->addWidget(new QLabel(QStringLiteral("m"), frame), 6 + k, 4);
    }
    layout->addWidget(frame, row++, 0, 1, 7);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(6, 1);
    tabs_->addTab(page, QStringLiteral("位置情報"));
    // The tab order follows the boxes from the top down.
    setTabOrder(location_[0], location_[2]);
    // Links each box to the next up to 10; the lists and the note are then linked in by hand,
    // because they stand between boxes 10 and 11 on the page.
    for (int i = 2; i < 10; ++i)
        setTabOrder(location_[size_t(i)], location_[size_t(i + 1)]);
    setTabOrder(location_[10], method_);
    setTabOrder(method_, location_[13]);
    setTabOrder(location_[13], precision_);
    setTabOrder(precision_, geodetic_);
    setTabOrder(geodetic_, location_[11]);
    setTabOrder(location_[11], location_[12]);

    // Each rule gives the smallest and largest value, the integer digits, the decimals and the tab
    // to open when an entry is refused.
    for (int i : {2, 3, 4})
        WatchNumber(location_[size_t(i)], {-999.99, 9999.99, 4, 2, TabLocation});
    WatchNumber(location_[5], {0, 90, 2, 0, TabLocation});
    WatchNumber(location_[8], {0, 180, 3, 0, TabLocation});
    for (int i : {6, 9})
        WatchNumber(location_[size_t(i)], {0, 59, 2, 0, TabLocation});
    // Seconds stop at 59.9999, the largest value with four decimals that is still below a full
    // minute.
    for (int i : {7, 10})
        WatchNumber(location_[size_t(i)], {0, 59.9999, 2, 4, TabLocation});
    for (int i : {11, 12})
        WatchNumber(location_[size_t(i)], {-9999999.999, 9999999.999, 7, 3, TabLocation});
    // Up, Down and Enter follow this list, which runs by box number and leaves out box 1 on the
    // title page.
    std::vector<QLineEdit*> chain;
    for (int i = 0; i < 14; ++i)
        if (i != 1)
            chain.push_back(location_[size_t(i)]);
    ChainBoxes(chain);
    location_[0]->installEventFilter(this);
    location_[13]->installEventFilter(this);
    // Connected only after the lists are filled, so that adding entries does not call the handler.
    connect(method_, &QComboBox::currentIndexChanged, this, &XmlSaveFrame::MethodChanged);
}

// Runs when the user changes the method and again from ShowHeader, since selecting the index that
// is already current sends no signal.
void XmlSaveFrame::MethodChanged()
{
    // A stand-alone GPS gives whole seconds only.
    if (method_->currentData().toInt() == 3) {
        precision_->setCurrentIndex(0);
        precision_->setEnabled(false);
    } else {
        precision_->setEnabled(true);
    }
}

// The rule is found again by the box pointer in CheckBox. Without the event filter the box would
// be checked only on saving.
void XmlSaveFrame::WatchNumber(QLineEdit* box, const NumberRule& rule)
{
    numbers_.emplace_back(box, rule);
    box->installEventFilter(this);
}

// The order of the vector is the order of the keys. eventFilter uses the first chain that contains
// the box.
void XmlSaveFrame::ChainBoxes(const std::vector<QLineEdit*>& chain)
{
    chains_.push_back(chain);
    for (QLineEdit* box : chain)
        box->installEventFilter(this);
}

// Text set by the program counts as accepted, so a later refused entry falls back to it and not to
// an older value.
void XmlSaveFrame::SetBoxText(QLineEdit* box, const QString& text)
{
    box->setText(text.trimmed());
    box->setProperty(LastAccepted, box->text());
}

// The null test covers dialogs with one destination, where these widgets were not created. Both
// side labels go together, since naming the sides has no use with one row left.
void XmlSaveFrame::ShowSecondTarget(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{folderBoxes_[1], fileBoxes_[1], pickButtons_[1], sideLabels_[0], sideLabels_[1]})
        if (w)
            w->setVisible(shown);
}

// Returns false only when a number is refused, in which case the user has been told and the old
// text is back. An accepted number is rewritten with the decimals of its rule.
bool XmlSaveFrame::CheckBox(QLineEdit* box)
{
    for (const auto& [watched, rule] : numbers_) {
        if (watched != box)
            continue;
        const QString text = box->text();
        // An empty box passes here and clears the remembered text; whether the item is required is
        // decided later in SaveXml.
        if (text.trimmed().isEmpty()) {
            box->setProperty(LastAccepted, QString());
            return true;
        }
        const int16_t result = TypeModule::CheckNumericText(text, rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
        if (result != CheckValid) {
            // The tab is switched before the message so that the user sees the box it speaks of
            // and the focus can go back into it.
            tabs_->setCurrentIndex(rule.tab);
            RefusedInput::Tell(this, TypeModule::GetInputRangeMessage(result, RangeText(rule.minimum, rule.maximum)));
            box->setText(box->property(LastAccepted).toString());
            // A disabled box cannot take the focus, so it only gets its old text back.
            if (box->isEnabled())
                FormModule::EnterAnew(*box);
            return false;
        }
        const double value = TypeModule::TextToDoubleOr(text, MissingValue);
        box->setText(XmlSheetText::Decimals(value, MissingValue, rule.decimals));
        box->setProperty(LastAccepted, box->text());
        return true;
    }
    // Boxes without a rule accept any text; the box itself is left untrimmed.
    box->setProperty(LastAccepted, box->text().trimmed());
    return true;
}

// Stops at the first refused box, so the user gets one message at a time.
bool XmlSaveFrame::CheckAllNumbers()
{
    for (const auto& [box, rule] : numbers_)
        if (!CheckBox(box))
            return false;
    return true;
}

// Serves three events of the watched line edits: the text is selected when the focus arrives,
// checked when it leaves, and the arrow and Enter keys move along the chain. Other objects and
// events go on to QDialog.
bool XmlSaveFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (FormModule::FocusMoved(*event))
            FormModule::SelectAllOnFocus(box);
    } else if (event->type() == QEvent::FocusOut && !checking_ && !writing_ && FormModule::FocusMoved(*event)) {
        // The refusal message and the return into the box move the focus themselves. Without the
        // flag those events would start the check again inside the running one.
        checking_ = true;
        CheckBox(box);
        checking_ = false;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool up = key == Qt::Key_Up;
        const bool down = key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (up || down) {
            // Moves at least one step and goes on past boxes that are hidden or disabled. At
            // either end of the chain the key is swallowed and the focus stays where it is.
            for (const std::vector<QLineEdit*>& chain : chains_) {
                const auto at = std::find(chain.begin(), chain.end(), box);
                if (at == chain.end())
                    continue;
                auto next = at;
                do {
                    if (up && next == chain.begin())
                        return true;
                    next = up ? next - 1 : next + 1;
                    if (next == chain.end())
                        return true;
                } while (!(*next)->isVisible() || !(*next)->isEnabled());
                (*next)->setFocus();
                // Reporting the key as handled keeps Enter from reaching the dialog.
                return true;
            }
            return true; // consumed in a box outside any chain
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Fills the widgets from `h` and marks the location texts as accepted. The array below has to
// follow the order of the table rows.
void XmlSaveFrame::ShowHeader(const XmlHeaderSettings& h)
{
    const QString texts[] = {h.TestCode, h.TestName, h.StandardNo, h.ReferenceNo, h.SurveyTitle,
                             DateText(h.TestStart), DateText(h.TestEnd), h.Tester, h.Contractor, h.Client};
    for (int r = 0; r < 10; ++r)
        grid_->item(r, 0)->setText(texts[r]);
    for (int row = 0; row < 2; ++row)
        if (folderBoxes_[size_t(row)]) {
            // Header slots for destinations start at 1, so row 0 goes with slot 1. The second row
            // exists only in dialogs with two destinations.
            folderBoxes_[size_t(row)]->setText(h.TargetFolder[size_t(row + 1)]);
            fileBoxes_[size_t(row)]->setText(h.TargetFile[size_t(row + 1)]);
        }
    const InstPosition& p = h.Position;
    SetBoxText(location_[0], h.PointName);
    // A number below 1 means none and is shown as an empty box, which GetHeader reads back as 0.
    SetBoxText(location_[1], h.BoringNo < 1 ? QString() : QString::number(h.BoringNo));
    SetBoxText(location_[2], XmlSheetText::Decimals(h.Elevation, MissingValue, 2));
    SetBoxText(location_[3], XmlSheetText::Decimals(h.TopDepth, MissingValue, 2));
    SetBoxText(location_[4], XmlSheetText::Decimals(h.BottomDepth, MissingValue, 2));
    SetBoxText(location_[5], AngleBox(p.Latitude.Degrees));
    SetBoxText(location_[6], AngleBox(p.Latitude.Minutes));
    SetBoxText(location_[7], SecondsBox(p.Latitude));
    SetBoxText(location_[8], AngleBox(p.Longitude.Degrees));
    SetBoxText(location_[9], AngleBox(p.Longitude.Minutes));
    SetBoxText(location_[10], SecondsBox(p.Longitude));
    SetBoxText(location_[11], XmlSheetText::Decimals(h.LocalX, MissingValue, 3));
    SetBoxText(location_[12], XmlSheetText::Decimals(h.LocalY, MissingValue, 3));
    SetBoxText(location_[13], h.LatLonMethodNote);
    // findData gives -1 for a code that is not in the list, and then the first entry is chosen.
    // Dialogs that leave methodOnStoredCode_ off start on the first entry whatever is stored.
    const int stored = method_->findData(int(h.LatLonMethod));
    method_->setCurrentIndex(methodOnStoredCode_ && stored >= 0 ? stored : 0);
    MethodChanged();
    // These three are selected by index, so a stored value out of range is shown as the nearest
    // entry: a precision of 7 becomes 4.
    precision_->setCurrentIndex(std::clamp<int>(h.LatLonPrecision, 0, 4));
    geodetic_->setCurrentIndex(std::clamp<int>(h.GeodeticSystem, 0, 2));
    folderKind_->setCurrentIndex(std::clamp<int>(h.FolderKind, 0, 2));
}

// Reads the widgets as they stand and checks nothing, so SaveXml runs CheckAllNumbers first. Text
// that cannot be read as a number or a date becomes the matching missing value.
void XmlSaveFrame::GetHeader(XmlHeaderSettings& h) const
{
    auto cell = [this](int r) { return grid_->item(r, 0)->text(); };
    h.TestCode = cell(0);
    h.TestName = cell(1);
    h.StandardNo = cell(2);
    h.ReferenceNo = cell(3);
    h.SurveyTitle = cell(4);
    h.TestStart = TypeModule::TextToDateOr(cell(5), NoDate);
    h.TestEnd = TypeModule::TextToDateOr(cell(6), NoDate);
    h.Tester = cell(7);
    h.Contractor = cell(8);
    h.Client = cell(9);
    h.PointName = location_[0]->text();
    h.FolderKind = folderKind_->currentIndex();
    h.BoringNo = TypeModule::TextToLongOr(location_[1]->text(), 0);
    auto number = [this](int i) { return TypeModule::TextToDoubleOr(location_[size_t(i)]->text(), MissingValue); };
    h.Elevation = number(2);
    h.TopDepth = number(3);
    h.BottomDepth = number(4);
    h.Position.Latitude.Degrees = TypeModule::TextToIntOr(location_[5]->text(), MissingInt16);
    h.Position.Latitude.Minutes = TypeModule::TextToIntOr(location_[6]->text(), MissingInt16);
    ReadSeconds(location_[7]->text(), h.Position.Latitude);
    h.Position.Longitude.Degrees = TypeModule::TextToIntOr(location_[8]->text(), MissingInt16);
    h.Position.Longitude.Minutes = TypeModule::TextToIntOr(location_[9]->text(), MissingInt16);
    ReadSeconds(location_[10]->text(), h.Position.Longitude);
    h.LocalX = number(11);
    h.LocalY = number(12);
    h.LatLonMethodNote = location_[13]->text();
    // The item data holds the code; the index would give 3 for code 9.
    h.LatLonMethod = int16_t(method_->currentData().toInt());
    h.LatLonPrecision = int16_t(precision_->currentData().toInt());
    h.GeodeticSystem = int16_t(geodetic_->currentData().toInt());
    // Names keep their case: the folders of this computer tell letters apart.
    for (int row = 0; row < 2; ++row)
        if (folderBoxes_[size_t(row)]) {
            h.TargetFolder[size_t(row + 1)] = FileModule::TrimBlanks(folderBoxes_[size_t(row)]->text());
            h.TargetFile[size_t(row + 1)] = FileModule::TrimBlanks(fileBoxes_[size_t(row)]->text());
        }
}

// Only fills the two boxes of the row; nothing is written until the save.
void XmlSaveFrame::PickTarget(int row)
{
    QFileDialog picker(this, QStringLiteral("XMLファイルの保存"));
    picker.setObjectName(QStringLiteral("XMLSaveDlg"));
    picker.setOption(QFileDialog::DontUseNativeDialog, true);
    // The picker does not ask about an existing file; SaveXml puts that question itself when
    // askOverwrite_ is set.
    picker.setOption(QFileDialog::DontConfirmOverwrite, true);
    picker.setAcceptMode(QFileDialog::AcceptSave);
    picker.setNameFilter(QStringLiteral("XML Files (*.xml)"));
    picker.setDefaultSuffix(QStringLiteral("xml"));
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    QString folder;
    QString file;
    FileModule::SplitFolderAndFile(picker.selectedFiles().constFirst(), folder, file);
    folderBoxes_[size_t(row)]->setText(folder);
    fileBoxes_[size_t(row)]->setText(file);
}

bool XmlSaveFrame::Ask(const QString& text)
{
    return MessageBoxes::Show(this, text, MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Opens the tab first, so that the page with the empty item stands behind the message.
void XmlSaveFrame::ShowMissing(int tab, const QString& item)
{
    tabs_->setCurrentIndex(tab);
    MessageBoxes::Show(this,
                       QStringLiteral("入力されていないところがあります。\r\n\r\n( 入力欄：") + item + QStringLiteral(" )"),
                       MessageBoxes::Icon::Warning);
}

// Switches the dialog into and out of the writing state. Calls have to come in pairs, because Qt
// stacks override cursors and each one set needs its own restore.
void XmlSaveFrame::Writing(bool on)
{
    writing_ = on;
    save_->setEnabled(!on);
    cancel_->setEnabled(!on);
    for (QLabel* remark : remarks_)
        remark->setVisible(!on);
    progress_->setValue(0);
    progress_->setVisible(on);
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    // Lets the changed buttons and the progress bar appear before the write keeps the thread busy.
    QApplication::processEvents();
}

// Takes a percentage; values outside 0 to 100 are ignored. An unchanged value returns early, so
// frequent calls do not process events each time.
void XmlSaveFrame::SetPassingRate(int rate)
{
    if (rate < 0 || rate > 100 || progress_->value() == rate)
        return;
    progress_->setValue(rate);
    QApplication::processEvents();
}

// The order matters: numbers are checked before they are read, missing items are reported before
// any question is asked, and the file is written last. Each return before that leaves the dialog
// open for another try.
void XmlSaveFrame::SaveXml()
{
    if (writing_ || !CheckAllNumbers())
        return;
    // From here on the working header holds the input, even if the save stops at a later step.
    GetHeader(XMLStandardModule::CurXmlHeader);
    GetKind();
    XmlHeaderSettings& header = XMLStandardModule::CurXmlHeader;
    // The two calls divide the header by tab, so that ShowMissing can open the page the item is
    // on.
    QString item = XMLStandardModule::FindMissingHeaderItem(header, 0);
    if (!item.isEmpty())
        return ShowMissing(TabTitle, item);
    item = XMLStandardModule::FindMissingHeaderItem(header, -1);
    if (!item.isEmpty())
        return ShowMissing(TabLocation, item);
    item = MissingKindItem();
    if (!item.isEmpty())
        return ShowMissing(TabInstrument, item);
    // Each existing file is asked about separately, and one answer other than Yes ends the save
    // before anything is written.
    if (askOverwrite_)
        for (const QString& path : TargetPaths())
            if (QFileInfo::exists(path) &&
                MessageBoxes::Show(this, QStringLiteral("保存しようとするXMLファイルは既に存在します。\r\n上書きしてよろしいですか？"),
                                   MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
    if (XmlCautionCheck == 1) {
        // Header and kind are asked about separately, so a save can bring up two questions; a list
        // with no findings is passed over.
        for (const QString& found : {XMLStandardModule::FindForbiddenHeaderChars(header), ForbiddenKindChars()}) {
            if (found.isEmpty())
                continue;
            QString question = QStringLiteral("以下の項目で注意文字が見つかりました。\r\n"
                                              "このまま保存を進めても構いませんが、電子納品チェックツールで違反を指摘される可能性があります。\r\n\r\n"
                                              "このまま続けますか？\r\n\r\n") +
                               found;
            // A long list of findings is cut to 500 characters, introduction included, to keep the
            // message box within bounds.
            if (question.size() > 500)
                question = question.left(500) + QStringLiteral("...");
            if (!Ask(question))
                return;
        }
    }
    Writing(true);
    const XMLStandardModule::XmlSaveResult result = Write();
    // Comes before the result is looked at, so that a failure message appears with the normal
    // cursor and the buttons enabled.
    Writing(false);
    if (!result.ok) {
        MessageBoxes::Show(this, result.message, MessageBoxes::Icon::Warning);
        return;
    }
    // Reached only after a successful write; a failed one leaves the dialog open with its input.
    Commit();
}

// Escape ends up here as well as the cancel button, so disabling the button during a write would
// not be enough.
void XmlSaveFrame::reject()
{
    if (!writing_)
        QDialog::reject();
}

// The window's close button is held off in the same way, since the event can arrive while
// SetPassingRate processes events.
void XmlSaveFrame::closeEvent(QCloseEvent* event)
{
    if (writing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// Splits the text into whole seconds and ten-thousandths: 12.3456 gives 12 and 3456. Empty or
// unreadable text gives MissingInt16 with a fraction of 0, which SecondsBox shows as an empty box.
void XmlSaveFrame::ReadSeconds(const QString& text, InstAngle& angle)
{
    const double v = TypeModule::TextToDoubleOr(text, MissingValue);
    if (v == MissingValue) {
        angle.Seconds = MissingInt16;
        angle.Fraction = 0;
        return;
    }
    angle.Seconds = int16_t(std::floor(v));
    // Rounded and not cut off, because the binary difference times 10000 can fall just below the
    // whole number, and 3456 would then turn into 3455.
    angle.Fraction = int16_t(std::nearbyint((v - std::floor(v)) * 10000));
}
