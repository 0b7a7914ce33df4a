/*
 * Runs the window in which a site is picked: one grid lists the sites of the current folder, a
 * second shows the item counts of the highlighted one, and the choice goes to the main window.
 * GenbaModule::GenbaList holds the listed sites, and grid row n stands for its element n - 1. The
 * constructor only builds widgets; FormLoad reads the list, and FormUnload clears loaded_ so that
 * the next ShowForm loads anew. Closing ends the program unless handOverFlg_ was set before the
 * close.
 */
#include "site/GenbaSelectForm.h"

#include "common/FormModule.h"
#include "common/HtmlHelpModule.h"
#include "common/ProgramSettings.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/forms/WaitCursor.h"
#include "drawing/FontsModule.h"
#include "drawing/FullWidthForm.h"
#include "files/CGenbaFolderList.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/GenbaList.h"
#include "site/MainFrameHooks.h"
#include "site/ProgramRunState.h"
#include "site/ProgramVersion.h"
#include "site/SiteDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The details grid: row i + 1 shows the count of kind InfoKinds[i].
struct InfoRow {
    InstrumentKind kind;
    const char16_t* name;
    // The counter word shown behind the number, blank while the count is below 1.
    const char16_t* unit;
};

// The order here is the order on screen, and ChangeEnabled's index points into this table. Moving
// an entry moves its name, count and unit together, because all three are taken from the same
// element.
constexpr std::array<InfoRow, GenbaSelectForm::InfoRowCount> InfoRows{{
    {KindWater, u"孔内水位", u"孔"},
    {KindInclino, u"孔内傾斜計", u"孔"},
    {KindDist, u"パイプ式歪計", u"孔"},
    {KindStratum, u"多層移動量計", u"孔"},
    {KindTilt, u"地盤傾斜計", u"基"},
    {KindExpand, u"地盤伸縮計", u"基"},
    {KindGps, u"ＧＰＳ", u"基"},
    {KindClinoPole, u"クリノポール", u"個"},
    {KindAnchorLdm, u"アンカー荷重計", u"個"},
    {KindFlowMeter, u"流量計", u"個"},
    {KindOther, u"その他時系列", u"個"},
    {KindRain, u"降水量", u"箇所"},
    {KindSnow, u"積雪量", u"箇所"},
    {KindMeltSnow, u"融雪量", u"箇所"},
    {KindTemperat, u"気温", u"箇所"},
    {KindGraph, u"グラフ", u"枚"},
    {KindPlane, u"平面図", u"枚"},
    {KindCross, u"断面図", u"枚"},
}};

// Grid columns and rows count from 1; row 0 is the heading row.
constexpr int32_t NameColumn = 1;
constexpr int32_t DateColumn = 2;
constexpr int32_t InfoNameColumn = 1;
constexpr int32_t InfoCountColumn = 2;
constexpr int32_t InfoUnitColumn = 3;

// The window's designed width; the two buttons designed beyond it stay hidden.
constexpr int WindowWidthTwips = 11895;
// A least height only: FormLoad takes the layout's size hint when that is taller.
constexpr int WindowHeightTwips = 8400;
constexpr int PictureButtonWidthTwips = 1245;
constexpr int PictureButtonHeightTwips = 900;

const QColor ListTextColor(0, 0, 160);

// Reads up to the terminating zero and copies, so the result does not depend on the literal.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// Converts twips, 1440 to the inch, to pixels at the widget's own horizontal resolution. At 96 dpi
// the window width of 11895 twips becomes 793 pixels and a picture button 83 by 60.
int Twips(const QWidget* widget, double twips)
{
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

// The long date forms (with 年 月 日) need the wider date column.
bool IsLongDateFormat(int16_t format)
{
    return format == 2 || format == 4;
}

QToolButton* PictureButton(QWidget* parent, const char* objectName, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A tool button takes the focus by Tab alone unless told otherwise; this lets a click move it
    // there too.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setMinimumSize(Twips(parent, PictureButtonWidthTwips), Twips(parent, PictureButtonHeightTwips));
    return button;
}

QPushButton* Button(QWidget* parent, const char* objectName, const QString& text, const QString& toolTip = {})
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

// Puts the folder at the top of the program's recently used site-list
// folders, which the recent-folders window lists. A list file that cannot be
// read is left as it is rather than written over.
void PutOnTopOfRecentFolders(const QString& folder)
{
    CGenbaFolderList& recent = CGenbaFolderList::Instance();
    if (recent.Load())
        recent.Add(folder);
}

} // namespace

// Every widget gets this window as parent, so Qt deletes them with it and the destructor has
// nothing to free. No folder is read here; that waits for FormLoad, which can run several times
// for one window.
GenbaSelectForm::GenbaSelectForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ComNew(PictureButton(this, "ComNew", Text(u"新規作成"), QStyle::SP_FileIcon))
    , ComOpen(PictureButton(this, "ComOpen", Text(u"現場を開く"), QStyle::SP_DirOpenIcon))
    , ComEnd(PictureButton(this, "ComEnd", Text(u"終了"), QStyle::SP_DialogCloseButton))
    , Label2(new QLabel(Text(u"バージョン情報"), this))
    , GenbaSpread(new SpreadGrid(this))
    , InfoSpread(new SpreadGrid(this))
    , Text1(new QLineEdit(this))
    , ComFile(Button(this, "ComFile", Text(u"変更...")))
    , ComRecent(Button(this, "ComRecent", QStringLiteral("..."), Text(u"最近使用した現場フォルダから、選択します")))
    , ComGenba(Button(this, "ComGenba", Text(u"現場管理..."), Text(u"現場フォルダの移動とコピー")))
    , ComOption(Button(this, "ComOption", Text(u"設定...")))
    , ComEnd6(Button(this, "ComEnd6", Text(u"終了")))
{
    setObjectName(QStringLiteral("GenbaSelectForm"));
    setWindowTitle(Text(u"現場の選択 - Tervix "));
    Label2->setObjectName(QStringLiteral("Label2"));
    GenbaSpread->setObjectName(QStringLiteral("GenbaSpread"));
    InfoSpread->setObjectName(QStringLiteral("InfoSpread"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Designed beyond the window's width: their actions stay, out of sight and reach.
    ComOption->setVisible(false);
    ComEnd6->setVisible(false);

    QFont versionFont = Label2->font();
    versionFont.setPointSizeF(versionFont.pointSizeF() * 1.5);
    versionFont.setBold(true);
    Label2->setFont(versionFont);

    GenbaSpread->SetOperationMode(SpreadOperationMode::SingleSelect);
    GenbaSpread->SetMaxCols(2);
    GenbaSpread->SetText(NameColumn, 0, Text(u"現場名"));
    GenbaSpread->SetText(DateColumn, 0, Text(u"観測開始日"));
    GenbaSpread->SetShadowColor(SpreadConst::HeadingColor);
    GenbaSpread->SetLockBackColor(SpreadConst::LockedColor);
    // Row -1 and column -1 address the whole grid, so the lock that follows covers every cell and
    // the list cannot be typed into.
    GenbaSpread->SetRow(-1);
    GenbaSpread->SetCol(-1);
    GenbaSpread->SetLock(true);
    // The name column takes the width that the date column leaves; SetColumnWidths therefore sets
    // only the latter.
    GenbaSpread->SetFillCol(NameColumn);

    InfoSpread->SetOperationMode(SpreadOperationMode::SingleSelect);
    InfoSpread->SetColHeadersShow(false);
    InfoSpread->SetRowHeadersShow(false);
    InfoSpread->SetMaxCols(3);
    InfoSpread->SetMaxRows(InfoRowCount);
    InfoSpread->SetLockBackColor(SpreadConst::LockedColor);
    InfoSpread->SetRow(-1);
    InfoSpread->SetCol(-1);
    InfoSpread->SetLock(true);
    // The row is still -1 from above, so the heading colour fills the whole name column.
    InfoSpread->SetCol(InfoNameColumn);
    InfoSpread->SetBackColor(SpreadConst::HeadingColor);
    // The details are for reading only. Without focus they cannot take the arrow keys or Enter
    // away from the site list.
    InfoSpread->setFocusPolicy(Qt::NoFocus);
    // The columns are measured in the grid's own font, so that names and units fit whatever font
    // is in use. The widest name sets the first column.
    const QFontMetrics metrics(InfoSpread->font());
    int nameWidth = 0;
    for (int32_t row = 1; row <= InfoRowCount; ++row) {
        const QString name = Text(InfoRows[size_t(row - 1)].name);
        InfoSpread->SetText(InfoNameColumn, row, name);
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
    }
    const int padding = metrics.horizontalAdvance(QLatin1Char('0')) * 2;
    InfoSpread->SetColWidth(InfoNameColumn, nameWidth + padding);
    // Room for three full-width digits, since ChangeEnabled writes counts in that form.
    InfoSpread->SetColWidth(InfoCountColumn, metrics.horizontalAdvance(Text(u"８８８")) + padding);
    InfoSpread->SetColWidth(InfoUnitColumn, metrics.horizontalAdvance(Text(u"箇所")) + padding);
    // The sum of the three columns with their padding, plus 4 pixels. With a '0' 7 pixels wide the
    // padding is 14, so the grid is 3 * 14 + 4 = 46 pixels wider than its texts. A change to a
    // column width above has to be repeated here.
    InfoSpread->setFixedWidth(nameWidth + metrics.horizontalAdvance(Text(u"８８８箇所")) + 3 * padding + 4);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ComNew);
    buttons->addWidget(ComOpen);
    buttons->addWidget(ComEnd);
    buttons->addSpacing(Twips(this, 360));
    buttons->addWidget(Label2, 1);

    auto* listLabel = new QLabel(Text(u"現場一覧"), this);
    listLabel->setObjectName(QStringLiteral("Label1_4"));
    auto* grids = new QHBoxLayout;
    grids->addWidget(GenbaSpread, 1);
    grids->addWidget(InfoSpread);

    auto* folderLabel = new QLabel(Text(u"現場フォルダの場所"), this);
    folderLabel->setObjectName(QStringLiteral("Label1_5"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(Text1, 1);
    folderRow->addWidget(ComFile);
    folderRow->addWidget(ComRecent);
    folderRow->addWidget(ComGenba);
    folderRow->addWidget(ComOption);
    folderRow->addWidget(ComEnd6);
    // Keeps the button about square: as wide as it is high, or wider if the dots plus 12 pixels
    // need it.
    ComRecent->setFixedWidth(
        std::max(ComRecent->sizeHint().height(), ComRecent->fontMetrics().horizontalAdvance(ComRecent->text()) + 12));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addSpacing(Twips(this, 240));
    layout->addWidget(listLabel);
    layout->addLayout(grids, 1);
    layout->addSpacing(Twips(this, 120));
    layout->addWidget(folderLabel);
    layout->addLayout(folderRow);

    // Tab starts at the list and goes to the open button before the new button, though the new
    // button stands first on screen.
    setTabOrder(GenbaSpread, ComOpen);
    setTabOrder(ComOpen, ComNew);
    setTabOrder(ComNew, ComEnd);
    setTabOrder(ComEnd, Text1);
    setTabOrder(Text1, ComFile);
    setTabOrder(ComFile, ComRecent);
    setTabOrder(ComRecent, ComGenba);

    connect(ComOpen, &QToolButton::clicked, this, &GenbaSelectForm::ComOpenClick);
    connect(ComNew, &QToolButton::clicked, this, &GenbaSelectForm::ComNewClick);
    // Both end buttons only close the window; closeEvent then decides through FormUnload whether
    // the program ends.
    connect(ComEnd, &QToolButton::clicked, this, &QWidget::close);
    connect(ComEnd6, &QPushButton::clicked, this, &QWidget::close);
    connect(ComFile, &QPushButton::clicked, this, &GenbaSelectForm::ComFileClick);
    connect(ComRecent, &QPushButton::clicked, this, &GenbaSelectForm::ComRecentClick);
    connect(ComGenba, &QPushButton::clicked, this, &GenbaSelectForm::ComGenbaClick);
    connect(ComOption, &QPushButton::clicked, this, &GenbaSelectForm::ComOptionClick);

    // Keeps the details in step with the highlighted row. A move within the same row changes no
    // site and is skipped.
    connect(GenbaSpread, &SpreadGrid::LeaveCell, this, [this](int32_t, int32_t row, int32_t, int32_t newRow, bool&) {
        if (newRow != row)
            SetInfoSpread(newRow);
    });
    // Row 0 is the heading, so a double click there opens nothing. The button's state is tested
    // because the blank rows below the last site can be double-clicked too.
    connect(GenbaSpread, &SpreadGrid::DblClick, this, [this](int32_t, int32_t row) {
        if (row >= 1 && ComOpen->isEnabled())
            ComOpenClick();
    });
    connect(GenbaSpread, &SpreadGrid::KeyPress, this, [this](int& keyAscii) {
        if (keyAscii != '\r')
            return;
        // Enter is used up here whether or not a site can be opened, so it is cleared before the
        // test.
        keyAscii = 0;
        if (ComOpen->isEnabled())
            ComOpenClick();
    });
}

GenbaSelectForm::~GenbaSelectForm() = default;

// A window that is already loaded is only brought to the front, with its list as it was; Update is
// the call that reads the folder again.
void GenbaSelectForm::ShowForm()
{
    if (!loaded_)
        FormLoad();
    show();
    raise();
    activateWindow();
    // With the focus in the list, the arrow keys and Enter work at once.
    GenbaSpread->setFocus();
}

// For a loaded window this reads the folder directly: no check with a message, no fallback and no
// entry among the recent folders, unlike the path through FormLoad.
void GenbaSelectForm::Update()
{
    if (!loaded_)
        FormLoad();
    else
        ReadGenbaList();
}

void GenbaSelectForm::FormLoad()
{
    // Set before the list is read, because the message box on that path lets events run: an Update
    // or ShowForm arriving meanwhile must not start a second load.
    loaded_ = true;
    resize(Twips(this, WindowWidthTwips), std::max(Twips(this, WindowHeightTwips), sizeHint().height()));
    FormModule::CenterForm(this);
    Label2->setText(MainModule::GetVersionText());
    setWindowTitle(Text(u"現場の選択 - Tervix ") + QStringLiteral("Version%1").arg(MainModule::ProgramMajorVersion));
    // A previous hand-over leaves the flag set. Without this reset, closing the reloaded window
    // would not end the program.
    handOverFlg_ = false;
    // The font list is built only while it is empty, so later loads skip the work.
    if (FontsModule::FontCount() == 0)
        FontsModule::BuildFontList();
    // Only a folder that could be listed goes on the recent list; the fallback folder does not.
    if (ListGenbaFolderOrFallBack())
        PutOnTopOfRecentFolders(FileModule::GenbaListFolder);
}

// The fallback replaces FileModule::GenbaListFolder itself, so later calls of Update keep listing
// it. The message is built from the copy taken first and names the folder that failed.
bool GenbaSelectForm::ListGenbaFolderOrFallBack()
{
    const QString folder = FileModule::GenbaListFolder;
    if (!GenbaModule::FolderSearchFails(folder)) {
        ReadGenbaList();
        return true;
    }
    MessageBoxes::Show(this, Text(u"現場フォルダの場所 < ") + folder + Text(u" > が見つかりません。"),
                       MessageBoxes::Icon::Warning);
    FileModule::GenbaListFolder = SystemModule::DataRoot();
    ReadGenbaList();
    return false;
}

void GenbaSelectForm::ReadGenbaList()
{
    // Lives until the function returns, so it spans both the reading and the filling of the grid.
    const WaitCursor wait;
    Text1->setText(FileModule::GenbaListFolder);
    // An empty text names no folder; it must not stand for the file system's root.
    if (Text1->text().isEmpty())
        GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
    else
        GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(Text1->text()), GenbaModule::GenbaList);
    // Runs for an empty list as well, so that the sites of the previous folder leave the screen.
    SetGenbaSpread();
}

// Draws GenbaList as it stands in memory, without reading the folder. It then highlights the site
// last opened and shows its details.
void GenbaSelectForm::SetGenbaSpread()
{
    const auto& list = GenbaModule::GenbaList;
    const int32_t count = int32_t(list.size());
    // Cleared first, since a shorter list would otherwise leave old names in the rows below it.
    SpreadConst::ClearAllText(*GenbaSpread);
    // Three sites still give 20 rows, 17 of them blank. SetInfoSpread treats those as rows without
    // a site.
    GenbaSpread->SetMaxRows(std::max(count, MinimumListRows));

    // Row 1 stays highlighted when no name matches. If several match, the last one wins.
    int32_t highlighted = 1;
    for (int32_t i = 0; i < count; ++i) {
        const GenbaRecord& site = list[size_t(i)];
        if (site.Name == MainModule::LastGenbaName)
            highlighted = i + 1;
        GenbaSpread->SetText(NameColumn, i + 1, site.Name);
        // All dates follow the program's current format, not the DateFormat that each site
        // carries.
        GenbaSpread->SetText(DateColumn, i + 1,
                             TypeModule::FormatDateOrBlank(site.StartDate, NoDate, ProgramSettings.DateFormat));
    }
    SetColumnWidths();

    GenbaSpread->SetRow(highlighted);
    GenbaSpread->SetCol(NameColumn);
    GenbaSpread->SetAction(SpreadActionActiveCell);
    GenbaSpread->ShowCell(NameColumn, highlighted, -1);
    // Called directly, because the row number may be the same as before while the site in it is
    // another, and the LeaveCell handler ignores an unchanged row.
    SetInfoSpread(highlighted);

    // Row -1 addresses whole columns. This comes after the active cell is set, as that step needs
    // a real row in the same property.
    GenbaSpread->SetRow(-1);
    for (const int32_t column : {NameColumn, DateColumn}) {
        GenbaSpread->SetCol(column);
        GenbaSpread->SetForeColor(ListTextColor);
    }
}

void GenbaSelectForm::SetColumnWidths()
{
    // A unit is one half-width character of the grid's font; the long forms
    // (with 年 月 日) take 14, the others 10. The names take the rest.
    const QFontMetrics metrics(GenbaSpread->font());
    // Takes the larger of a digit and half a full-width character, rounded up, so that both kinds
    // fit. With a digit of 7 pixels and 年 of 13 the unit is 7; the date column is then 15 * 7 =
    // 105 pixels for the long forms and 11 * 7 = 77 for the others.
    const int unit = std::max(metrics.horizontalAdvance(QLatin1Char('0')),
                              (metrics.horizontalAdvance(QChar(u'年')) + 1) / 2);
    const int dateUnits = IsLongDateFormat(ProgramSettings.DateFormat) ? 14 : 10;
    GenbaSpread->SetColWidth(DateColumn, (dateUnits + 1) * unit); // one for the cell's margins
}

// The row counts from 1. A heading row, a blank row or an empty list clears all counts and
// disables the open button, which the double click and Enter handlers test as well.
void GenbaSelectForm::SetInfoSpread(int32_t row)
{
    const auto& list = GenbaModule::GenbaList;
    if (row < 1 || row > int32_t(list.size())) {
        for (int32_t i = 0; i < InfoRowCount; ++i)
            ChangeEnabled(i, 0);
        ComOpen->setEnabled(false);
        return;
    }
    const GenbaRecord& site = list[size_t(row - 1)];
    for (int32_t i = 0; i < InfoRowCount; ++i)
        ChangeEnabled(i, site.Count(InfoRows[size_t(i)].kind));
    ComOpen->setEnabled(true);
}

// Index 0 with count 12 writes １２ and 孔 into row 1. An index outside the table is ignored.
void GenbaSelectForm::ChangeEnabled(int32_t index, int32_t count)
{
    if (index < 0 || index >= InfoRowCount)
        return;
    const int32_t row = index + 1;
    if (count < 1) {
        InfoSpread->SetText(InfoCountColumn, row, QString());
        InfoSpread->SetText(InfoUnitColumn, row, QString());
        return;
    }
    InfoSpread->SetText(InfoCountColumn, row, FullWidthForm(QString::number(count)));
    InfoSpread->SetText(InfoUnitColumn, row, Text(InfoRows[size_t(index)].unit));
}

// Copies the chosen site into OpenGenba and the program's settings first, then shows the main
// window, and closes this one only if that succeeded. A failure thus leaves the list on screen for
// another try.
void GenbaSelectForm::ComOpenClick()
{
    const int32_t row = GenbaSpread->ActiveRow();
    // The active row can be one of the blank rows, so it is checked against the list and not
    // against the grid.
    if (row < 1 || row > int32_t(GenbaModule::GenbaList.size()))
        return;
    MainModule::AutoSaveOpenFlg = false;
    // Set before the main window is called, so that a close from here on does not end the program.
    handOverFlg_ = true;
    // A reference into GenbaList, valid only while the list is not rebuilt; its last use comes
    // before the main window is shown.
    const GenbaModule::ListedGenba& site = GenbaModule::GenbaList[size_t(row - 1)];
    GenbaModule::CopyGenbaRecord(OpenGenba, site);
    // The program takes over the site's date format, which the list here will also use when it is
    // next drawn.
    ProgramSettings.DateFormat = site.DateFormat;
    MainModule::LastGenbaName = site.Name;
    MainModule::NewGenbaFlg = false;
    GenbaModule::SelectGenbaHeader(site);

    if (MainFrameHooks::ShowMainFrame && MainFrameHooks::ShowMainFrame()) {
        close();
        return;
    }
    // The window stays: closing it later must end the program again.
    handOverFlg_ = false;
    if (MainFrameHooks::CloseMainFrameBack)
        MainFrameHooks::CloseMainFrameBack();
}

// Unlike opening, this closes the window before the main window is shown. The flag must be set
// before close(), or FormUnload would end the program.
void GenbaSelectForm::ComNewClick()
{
    handOverFlg_ = true;
    MainModule::NewGenbaFlg = true;
    MainModule::AutoSaveOpenFlg = false;
    close();
    const bool shown = MainFrameHooks::ShowMainFrame && MainFrameHooks::ShowMainFrame();
    // The flag is tested again after the call: a main window that was shown but has cleared it
    // counts as no new site, and the way back is taken.
    if (shown && MainModule::NewGenbaFlg) {
        // Makes the next listing highlight the new site.
        MainModule::LastGenbaName = OpenGenba.Name;
        return;
    }
    // The main window shows this window again as it closes.
    if (MainFrameHooks::CloseMainFrameBack)
        MainFrameHooks::CloseMainFrameBack();
}

// FolderSetPath carries the folder both ways: the current one goes in, the chosen one comes out.
// An empty result keeps the folder, which is still listed again.
void GenbaSelectForm::ComFileClick()
{
    if (!SiteDialogs::ShowFolderSetForm)
        return;
    GenbaModule::FolderSetPath = Text1->text();
    SiteDialogs::ShowFolderSetForm(this, QString(), QString());
    if (!GenbaModule::FolderSetPath.isEmpty())
        FileModule::GenbaListFolder = GenbaModule::FolderSetPath;
    if (ListGenbaFolderOrFallBack())
        PutOnTopOfRecentFolders(FileModule::GenbaListFolder);
}

void GenbaSelectForm::ComRecentClick()
{
    if (!SiteDialogs::ShowRecentFolders)
        return;
    // The window lists the program's list as the file holds it now.
    if (!CGenbaFolderList::Instance().Load()) {
        MessageBoxes::Show(this,
                           Text(u"最近使った現場フォルダの一覧を読み込めませんでした。") + QStringLiteral("\r\n") +
                               CGenbaFolderList::Instance().FilePath(),
                           MessageBoxes::Icon::Warning);
        return;
    }
    QString folder;
    // A cancelled window and an empty choice both leave the folder and the list as they are.
    if (!SiteDialogs::ShowRecentFolders(this, folder) || folder.isEmpty())
        return;
    FileModule::GenbaListFolder = folder;
    if (ListGenbaFolderOrFallBack())
        PutOnTopOfRecentFolders(FileModule::GenbaListFolder);
}

void GenbaSelectForm::ComGenbaClick()
{
    if (!SiteDialogs::ShowGenbaManageForm)
        return;
    SiteDialogs::ShowGenbaManageForm(this);
    // Redraws from GenbaList in memory; the folder is not read again here.
    SetGenbaSpread();
}

void GenbaSelectForm::ComOptionClick()
{
    if (SiteDialogs::ShowGenbaOptionForm)
        SiteDialogs::ShowGenbaOptionForm(this);
}

// The close is always accepted, so no caller has to deal with a refusal.
void GenbaSelectForm::closeEvent(QCloseEvent* event)
{
    FormUnload();
    event->accept();
}

void GenbaSelectForm::FormUnload()
{
    if (!loaded_)
        return;
    // Cleared before the calls below, so that a further close during them returns at the test
    // above and the program is not ended twice.
    loaded_ = false;
    // The help belongs to the windows that go now, whether the program ends or not.
    HtmlHelpModule::CloseAllHelp();
    // On a hand-over the list stays filled; it is emptied only when the program is about to end.
    if (handOverFlg_)
        return;
    GenbaModule::ClearGenbaList(GenbaModule::GenbaList);
    if (MainFrameHooks::EndProgram)
        MainFrameHooks::EndProgram();
}
