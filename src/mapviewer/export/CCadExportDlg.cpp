#include "mapviewer/export/CCadExportDlg.h"

#include "cadcontrol/Brindle2.h"
#include "common/FormModule.h"
#include "common/forms/WritableSaveDialog.h"
#include "mapviewer/controls/CExpEdit.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/controls/KitUtilities.h"
#include "mapviewer/panes/PaneDialogUnits.h"
#include "mapviewer/export/ExportGrid.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace CadExportDialog {

using namespace CadSheetLayout;
using namespace ExportGrid;

// The grid's rows: the item and the layers it draws on, for the user to read.
const std::array<std::pair<const char16_t*, const char16_t*>, TickCount> GridRows = {{
    {u"名称", u"NAME"},
    {u"孔内水位", u"WATER"},
    {u"孔内傾斜計", u"INCL、INCL_SINGLE"},
    {u"パイプ式歪計", u"DIST、DIST_SINGLE"},
    {u"多層移動量計", u"STRATUM"},
    {u"地盤傾斜計", u"TILT、TILT_SINGLE"},
    {u"地盤伸縮計", u"EXPAND、EXPAND_SINGLE"},
    {u"GPS", u"GPS、GPS_SINGLE"},
    {u"クリノポール", u"CLINOPOLE"},
    {u"アンカー荷重計", u"ANCHORLDM"},
    {u"流量計", u"FLOWMETER"},
    {u"その他時系列", u"OTHERS"},
    {u"降水量", u"RAIN"},
    {u"積雪量", u"SNOW"},
    {u"融雪量", u"MELTSNOW"},
    {u"気温", u"TEMP"},
    {u"凡例", u"LEGEND"},
    {u"用紙タイトル", u"TITLE"},
    {u"用紙枠", u"PAPER"},
}};

// Each filter as the dialog lists it, then the patterns it matches; the list
// hides the patterns, so the captions read as they always have.
QStringList CadNameFilters()
{
    const std::pair<const char*, const char*> filters[] = {
        {"CAD Files (*.tlv,*.dxf,*.sfc,*.p21)", "*.tlv *.dxf *.sfc *.p21"},
        {"TOLVA5 Files (*.tlv)", "*.tlv"},
        {"DXF Files (*.dxf)", "*.dxf"},
        {"SXF Files (*.sfc)", "*.sfc"},
        {"STEP AP202 Files (*.p21)", "*.p21"},
    };
    QStringList list;
    for (const auto& [caption, patterns] : filters)
        list << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(caption), QString::fromLatin1(patterns));
    return list;
}

void CallById(Brindle::_DBrindle2& control, int32_t dispId, QVariantList args = {})
{
    control.Invoke(dispId, args);
}

// A label ending where the template ends it; one that needs more room than
// the template gives grows to the left, away from its box.
QLabel* DialogStaticText(QWidget* parent, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    const int width = std::max(at.width(), label->sizeHint().width());
    label->setGeometry(at.right() + 1 - width, at.top(), width, at.height());
    return label;
}

template <typename T>
T* DialogControl(QWidget* parent, const char* name, const QRect& at)
{
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(at);
    return control;
}

// Enter moves on from every button but OK, so none presses itself by Enter.
QPushButton* DialogButton(QWidget* parent, const QString& text, const char* name, const QRect& at)
{
    auto* button = DialogControl<QPushButton>(parent, name, at);
    button->setText(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace CadExportDialog

using namespace CadExportDialog;

QString& CCadExportDlg::LastFolder()
{
    static QString folder;
    return folder;
}

CCadExportDlg::CCadExportDlg(const CadExportInputs& inputs, QWidget* parent) : QDialog(parent), plan_(inputs.plan)
{
    builder_.drawInstruments = inputs.drawInstruments;
    setWindowTitle(QStringLiteral("CAD出力"));
    setSizeGripEnabled(true);
    control_ = Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::LaterBuildClassId), this);
    if (!control_)
        return;
    CreateControls();
    SetUpGrid();
    LockAllButTicks();

    // The CAD control stretches with the dialog; OK and Cancel keep to the
    // lower right corner. Everything else stays where it is.
    resize_.SetLayoutSize(size());
    resize_.AddControl(this, controlWindow_, false, false, true, true, true);
    resize_.AddControl(this, ok_, true, true, false, false);
    resize_.AddControl(this, cancel_, true, true, false, false);

    // Filled before they are connected: setting up is no user's choice.
    for (const PaperSize& paper : Papers)
        paper_->addItem(QString::fromUtf16(paper.text));
    paper_->setCurrentIndex(std::clamp(inputs.paperIndex, 0, PaperCount - 1));
    for (int16_t scale : ScaleDenominators)
        scale_->addItem(QStringLiteral("1:%1").arg(scale));
    scale_->setCurrentIndex(std::clamp(inputs.scaleIndex, 0, ScaleCount - 1));

    title_->setText(QStringLiteral("タイトル"));
    date_->setText(FormatJapaneseDate(QDate::currentDate()));
    ExpEditRules& rules = margin_->Rules();
    rules.mode = ExpEditRules::Decimal;
    rules.maxLength = 4;
    rules.minimum = 0;
    rules.maximum = 9999;
    rules.emptyValue = ExpEditRules::Unset;
    rules.decimals = 0;
    margin_->setText(QStringLiteral("20"));

    CallById(*control_, Brindle::DispLaterBuild48, {QVariant(int32_t(1))});
    // All drawn at opening, whatever the grid shows; a wrong zone and what the
    // drawing left out are told together, once.
    ticks_.assign(TickCount, true);
    QStringList opening;
    if (!CadSheetBuilder::IsZoneValid(plan_.baseZone))
        opening << QStringLiteral("平面直角座標系の系番号 %1 は正しくありません（1～19）。\n"
                                  "緯度経度で位置を指定した計器は出力しません。")
                       .arg(plan_.baseZone);
    built_ = CurrentSettings();
    opening << builder_.BuildDrawing(*control_, built_, plan_);
    TellOnce(opening);

    connect(paper_, &QComboBox::currentIndexChanged, this, [this] {
        BuildDrawing();
        control_->UpdateView();
    });
    connect(scale_, &QComboBox::currentIndexChanged, this, [this] {
        BuildDrawing();
        control_->UpdateView();
    });
    connect(grid_, &SpreadGrid::Change, this, [this](int32_t col, int32_t) {
        if (col != TickColumn)
            return;
        ReadTicks();
        BuildDrawing();
    });
    connect(allOn_, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(allOff_, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    connect(ok_, &QPushButton::clicked, this, &CCadExportDlg::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

}

CCadExportDlg::~CCadExportDlg() = default;

void CCadExportDlg::CreateControls()
{
    const PaneDialogUnits du(fontMetrics());
    resize(du.X(563), du.Y(278));

    DialogStaticText(this, QStringLiteral("用紙サイズ"), du.Rect(12, 8, 42, 10));
    paper_ = DialogControl<QComboBox>(this, "paper", du.Rect(58, 6, 102, 13));
    DialogStaticText(this, QStringLiteral("スケール"), du.Rect(172, 8, 32, 10));
    scale_ = DialogControl<QComboBox>(this, "scale", du.Rect(208, 6, 50, 13));
    DialogStaticText(this, QStringLiteral("余白(mm)"), du.Rect(268, 8, 36, 10));
    margin_ = DialogControl<CExpEdit>(this, "margin", du.Rect(306, 6, 32, 14));
    margin_->setAlignment(Qt::AlignRight);
    DialogStaticText(this, QStringLiteral("タイトル"), du.Rect(12, 26, 42, 10));
    title_ = DialogControl<QLineEdit>(this, "title", du.Rect(60, 24, 142, 14));
    DialogStaticText(this, QStringLiteral("日付"), du.Rect(212, 26, 22, 10));
    date_ = DialogControl<QLineEdit>(this, "date", du.Rect(238, 24, 100, 14));

    controlWindow_ = control_->Window();
    controlWindow_->setGeometry(du.Rect(212, 45, 344, 208));
    controlWindow_->setAccessibleName(QStringLiteral("図面"));

    ok_ = DialogButton(this, QStringLiteral("OK"), "ok", du.Rect(452, 257, 50, 14));
    ok_->setDefault(true);
    cancel_ = DialogButton(this, QStringLiteral("キャンセル"), "cancel", du.Rect(506, 257, 50, 14));
    grid_ = DialogControl<CSpread7U>(this, "grid", du.Rect(7, 66, 199, 186));
    grid_->setAccessibleName(QStringLiteral("出力する項目"));
    allOn_ = DialogButton(this, QStringLiteral("全ON"), "allOn", du.Rect(7, 50, 30, 13));
    allOff_ = DialogButton(this, QStringLiteral("全OFF"), "allOff", du.Rect(43, 50, 30, 13));

    // The settings first, then the kinds, then the drawing and the buttons.
    QWidget* order[] = {paper_, scale_, margin_, title_, date_, allOn_, allOff_, grid_, controlWindow_, ok_, cancel_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CCadExportDlg::SetUpGrid()
{
    grid_->SetMaxCols(LayerColumn);
    grid_->SetMaxRows(TickCount);
    grid_->SetRowHeadersShow(false);
    grid_->SetBlockSelection(false);
    grid_->SetText(TickColumn, 0, QStringLiteral("出力"));
    grid_->SetText(ItemColumn, 0, QStringLiteral("項目"));
    grid_->SetText(LayerColumn, 0, QStringLiteral("レイヤ名"));
    const QFontMetrics metrics = grid_->fontMetrics();
    int itemWidth = metrics.horizontalAdvance(QStringLiteral("項目"));
    int layerWidth = metrics.horizontalAdvance(QStringLiteral("レイヤ名"));
    for (int32_t row = 1; row <= TickCount; ++row) {
        const auto& [item, layers] = GridRows[size_t(row - 1)];
        grid_->SetText(TickColumn, row, QStringLiteral("1"));
        grid_->SetText(ItemColumn, row, QString::fromUtf16(item));
        grid_->SetText(LayerColumn, row, QString::fromUtf16(layers));
        itemWidth = std::max(itemWidth, metrics.horizontalAdvance(QString::fromUtf16(item)));
        layerWidth = std::max(layerWidth, metrics.horizontalAdvance(QString::fromUtf16(layers)));
    }
    const int cellMargin = metrics.averageCharWidth() * 3;
    const int tickWidth = metrics.horizontalAdvance(QStringLiteral("出力")) + cellMargin;
    itemWidth += cellMargin;
    layerWidth += cellMargin;
    grid_->SetColWidth(TickColumn, tickWidth);
    grid_->SetColWidth(ItemColumn, itemWidth);
    grid_->SetColWidth(LayerColumn, layerWidth);

    // The font may be wider than the one the dialog was laid out for: the grid
    // then widens so that no name is cut, and the drawing moves over.
    const int needed = tickWidth + itemWidth + layerWidth + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * grid_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int delta = needed - grid_->width();
    if (delta <= 0)
        return;
    grid_->resize(needed, grid_->height());
    controlWindow_->move(controlWindow_->x() + delta, controlWindow_->y());
    ok_->move(ok_->x() + delta, ok_->y());
    cancel_->move(cancel_->x() + delta, cancel_->y());
    resize(width() + delta, height());
}

void CCadExportDlg::LockAllButTicks()
{
    // Only the tick is the user's to change.
    ExportGrid::LockAllButTicks(*grid_);
    grid_->SetRow(1);
    grid_->SetCol(TickColumn);
}

// Only the cells change: the drawing follows at the next rebuild.
void CCadExportDlg::SetAllTicks(bool on)
{
    for (int32_t row = 1; row <= grid_->MaxRows(); ++row) {
        grid_->SetRow(row);
        grid_->SetCol(TickColumn);
        grid_->SetText(on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void CCadExportDlg::ReadTicks()
{
    ticks_.assign(TickCount, false);
    for (int32_t row = 1; row <= std::min<int32_t>(grid_->MaxRows(), TickCount); ++row) {
        grid_->SetRow(row);
        grid_->SetCol(TickColumn);
        ticks_[size_t(row - 1)] = grid_->Text().trimmed().toInt() == 1;
    }
}

CadSheetSettings CCadExportDlg::CurrentSettings() const
{
    CadSheetSettings settings;
    settings.paperIndex = paper_->currentIndex();
    settings.scaleIndex = scale_->currentIndex();
    settings.margin = margin_->GetValue();
    settings.title = title_->text();
    settings.date = date_->text();
    settings.ticks = ticks_;
    return settings;
}

void CCadExportDlg::BuildDrawing()
{
    if (!control_)
        return;
    built_ = CurrentSettings();
    TellOnce(builder_.BuildDrawing(*control_, built_, plan_));
}

// Each omission is told once in the dialog's run, never again at a rebuild.
void CCadExportDlg::TellOnce(QStringList messages)
{
    messages.removeIf([this](const QString& message) { return told_.contains(message); });
    if (messages.isEmpty())
        return;
    told_ << messages;
    MessageBoxes::Show(isVisible() ? this : parentWidget(), messages.join(QLatin1Char('\n')),
                       MessageBoxes::Icon::Warning);
}

void CCadExportDlg::Repaint()
{
    CallById(*control_, Brindle::DispLaterBuild55);
    control_->UpdateView();
}

bool CCadExportDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == margin_ || watched == title_ || watched == date_)) {
        // The edit takes its leave first (the margin box checks its entry and may
        // put the old text back), then the drawing follows what it holds.
        // Opening the box's menu or switching to another window is no leaving.
        if (!FormModule::FocusMoved(*event))
            return QDialog::eventFilter(watched, event);
        static_cast<QWidget*>(watched)->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        BuildDrawing();
        Repaint();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() != ok_ && watched == focusWidget()) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// One repaint of the drawing for each step of the sizing.
void CCadExportDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!control_)
        return;
    resize_.OnSizing(size());
    Repaint();
}

QString CCadExportDlg::AskFileName()
{
    WritableSaveDialog dialog(this, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("CadFileDialog"));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // The program's folder is read-only: the last folder written, else the documents.
    dialog.PrepareForSaving(CadNameFilters(), QStringLiteral("tlv"), LastFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void CCadExportDlg::OnOk()
{
    controlWindow_->setEnabled(false);
    const QString path = AskFileName();
    if (path.isEmpty()) {
        // Cancelling the file choice closes the CAD output as well.
        controlWindow_->hide();
        control_->Initialize();
        reject();
        return;
    }
    if (!control_->SaveFile(path)) {
        // The drawing and the settings stay, so another name can be tried.
        MessageBoxes::Show(this,
                           QStringLiteral("CADファイル「%1」を保存できませんでした。\n"
                                          "保存先に書き込めること、拡張子が .tlv、.dxf、.sfc、.p21 の"
                                          "いずれかであることを確かめてください。")
                               .arg(QFileInfo(path).fileName()),
                           MessageBoxes::Icon::Warning);
        controlWindow_->setEnabled(true);
        return;
    }
    fileWritten_ = true;
    LastFolder() = QFileInfo(path).absolutePath();
    controlWindow_->hide();
    control_->Initialize();
    accept();
}

bool CCadExportDlg::Run(QWidget* owner, const CadExportInputs& inputs)
{
    CCadExportDlg dialog(inputs, owner);
    if (!dialog.HasControl()) {
        MessageBoxes::Show(owner, QStringLiteral("CAD出力コントロールを作成できないため、CAD出力を開けません。"),
                           MessageBoxes::Icon::Critical);
        return false;
    }
    dialog.exec();
    return dialog.FileWritten();
}
