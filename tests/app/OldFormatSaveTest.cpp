/*
 * Checks which sites can be copied in one of six older save formats, numbered 1 to 6, and what
 * such a copy leaves behind. The first tests call the checks directly with hand-made names, counts
 * and figures. The later ones open a site in a main window, run the save items of the menu and
 * compare the collected message boxes, the opened folders and the files on disk. Cancel at the
 * data loss warning serves as proof that a format passed its checks without writing a copy.
 */
#include "SaveFrameFixture.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/OldFormatChecks.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"

#include <QFileInfo>

#include <memory>

namespace {

// A figure of a given type, with an optional partner.
class TypedFigure : public CFigure {
public:
    explicit TypedFigure(int16_t type) : type_(type) {}
    int16_t FigType() const override { return type_; }
    CFigure* FigShare() const override { return partner_.get(); }
    // Takes ownership of the partner and destroys the one held before; FigShare lends out a plain
    // pointer that stays valid until then.
    void SetFigShare(std::unique_ptr<CFigure> partner) override { partner_ = std::move(partner); }

private:
    int16_t type_;
    std::unique_ptr<CFigure> partner_;
};

// The order matters: ItemOf finds the item of format n at index n - 1, so format 3 is
// mnuGenbaTX3Save.
const char* const FormatItems[] = {"mnuGenbaTX110Save", "mnuGenbaTX201Save", "mnuGenbaTX3Save",
                                   "mnuGenbaTX4Save",   "mnuGenbaTX5Save",   "mnuGenbaTX6Save"};

// The format must be 1 to 6; nothing here checks it, and any other value reads outside the array.
QString ItemOf(int32_t format)
{
    return QString::fromLatin1(FormatItems[format - 1]);
}

TEST(OldFormatChecks, LongDataNamesAreListedThreeAtMost)
{
    // The limit is 16 bytes, a kanji counting as two: 16 letters or 8 kanji just fit, while 17
    // letters or 9 kanji (18 bytes) are too long.
    const QString ok16 = QString(16, QLatin1Char('a'));
    const QString ok8 = QString(8, QChar(0x6C34));
    const QString long17 = QString(17, QLatin1Char('a'));
    const QString long9 = QString(9, QChar(0x6C34));
    struct Case {
        QStringList names;
        QString list;
    };
    // Names that fit are skipped and the long ones keep their order, each ended by a line break.
    // With five long names the first three are listed and one closing mark stands for the other
    // two.
    const Case cases[] = {
        {{ok16, ok8}, QString()},
        {{long17, ok16, long9}, long17 + QLatin1Char('\n') + long9 + QLatin1Char('\n')},
        {{long17, long9, QStringLiteral("c") + long17}, long17 + "\n" + long9 + "\nc" + long17 + "\n"},
        {{long17, long9, QStringLiteral("c") + long17, QStringLiteral("d") + long17, QStringLiteral("e") + long17},
         long17 + "\n" + long9 + "\nc" + long17 + "\n" + QStringLiteral("等・・・")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OldFormatChecks::LongDataNameList(c.names), c.list) << c.names.join(',').toStdString();
}

TEST(OldFormatChecks, ItemsOverTheReadingLimitAreListedAndCut)
{
    using Item = OldFormatChecks::CountedItem;
    // The limit itself is refused: 31,999 readings pass and 32,000 are listed.
    EXPECT_EQ(OldFormatChecks::OverReadingLimitList({{QStringLiteral("W-1"), 31999}}), QString());
    EXPECT_EQ(OldFormatChecks::OverReadingLimitList(
                  {{QStringLiteral("W-1"), 32000}, {QStringLiteral("W-2"), 5}, {QStringLiteral("T-1"), 40000}}),
              QStringLiteral("対象計器一覧 ： W-1, T-1"));
    std::vector<Item> many;
    // Each name has 8 characters, so twenty joined by a comma and a space make 20 * 8 + 19 * 2 =
    // 198. That is past the 100 characters kept after the heading, and three dots mark the cut.
    for (int i = 0; i < 20; ++i)
        many.push_back({QStringLiteral("Gauge-%1").arg(i, 2, 10, QLatin1Char('0')), 32000});
    const QString list = OldFormatChecks::OverReadingLimitList(many);
    EXPECT_EQ(list.size(), QStringLiteral("対象計器一覧 ： ").size() + 100 + 3);
    EXPECT_TRUE(list.endsWith(QStringLiteral("...")));
}

TEST(OldFormatChecks, TheIntervalCompositeFigureCountsAlsoAsAPartner)
{
    ColDrawInfo sheets;
    CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
    sheet->LstFigure.Add(std::make_unique<TypedFigure>(3));
    // Without this check on an ordinary figure, the true result below could not be put down to the
    // pair added after it.
    EXPECT_FALSE(OldFormatChecks::HasIntervalCompositeGraph(sheets));
    auto host = std::make_unique<TypedFigure>(5);
    host->SetFigShare(std::make_unique<TypedFigure>(OldFormatChecks::IntervalCompositeFigType));
    sheet->LstFigure.Add(std::move(host));
    EXPECT_TRUE(OldFormatChecks::HasIntervalCompositeGraph(sheets));
}

class OldFormatSaveTest : public SaveFrameFixture {};

TEST_F(OldFormatSaveTest, ACopyInAnOlderFormatLeavesTheSiteUnsavedAndShowsTheFormatFolder)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Taken before the memo changes, so the comparison after the copies shows whether the site's
    // own files were touched.
    const auto site = FilesOf(SiteFolder());
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    // A count other than zero, so that a reset by the copy would show.
    frame->MinuteCount = 3;
    // The second round meets the copy made by the first and has to replace it, with the same
    // warning asked again.
    for (int round = 0; round < 2; ++round) {
        answer = QMessageBox::Ok;
        ASSERT_TRUE(frame->Menus().Run(ItemOf(3)));
        EXPECT_EQ(messages.last(), QStringLiteral("このバージョン形式に保存すると、設定したデータの一部が失われます。\r\n続行しますか？"));
        EXPECT_EQ(boxes.back().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    const QString copy = SystemModule::OldVersionFolder(3) + QLatin1Char('/') + siteName;
    EXPECT_EQ(QDir(SystemModule::OldVersionFolder(3)).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{siteName}) << "one copy, replaced";
    // The version text takes 8 bytes from offset 45 of the .wat file, and the second line of the
    // .gen file.
    EXPECT_EQ(ReadFile(copy + QStringLiteral("/W-1.wat")).mid(45, 8), QByteArray("3.01.000"));
    EXPECT_EQ(ReadFile(copy + QLatin1Char('/') + siteName + QStringLiteral(".gen")).split('\n').value(1).trimmed(),
              QByteArray("3.01.000"));
    // The folder is opened once per round, hence two equal entries.
    EXPECT_EQ(opened, QStringList(2, SystemModule::OldVersionFolder(3)));
    // Nothing of the site itself was saved.
    EXPECT_EQ(FilesOf(SiteFolder()), site);
    EXPECT_TRUE(OpenGenba.Changed);
    // W-1 carries the changed memo and must stay marked; W-2 was not edited and shows that the
    // copy marks nothing by itself.
    EXPECT_TRUE(Water().IsUnsaved(Water().Find(QStringLiteral("W-1"), true)));
    EXPECT_FALSE(Water().IsUnsaved(Water().Find(QStringLiteral("W-2"), true)));
    EXPECT_EQ(frame->MinuteCount, 3);
    // Back at 0 after the copies, so the ordinary save that follows does not run under an older
    // format's code.
    EXPECT_EQ(FileModule::SaveFormatCode, 0);

    // The next save still brings the change into the site.
    ASSERT_TRUE(frame->SaveGenba());
    Open();
    EXPECT_EQ(Memo(QStringLiteral("W-1")), QStringLiteral("v1"));
}

TEST_F(OldFormatSaveTest, TheRefusalsOfEachFormat)
{
    MakeSite();
    MainFrame* frame = Open();
    const QString variant = QStringLiteral("この形式では保存できません。");
    const QString warning = QStringLiteral("このバージョン形式に保存すると、設定したデータの一部が失われます。\r\n続行しますか？");
    // Cancel at the warning: every check before it passed.
    answer = QMessageBox::Cancel;
    // With this signature formats 1 to 5 are refused outright, while format 6 gets as far as the
    // warning.
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::GenbaQZ));
    for (int32_t format = 1; format <= 6; ++format) {
        SCOPED_TRACE(format);
        messages.clear();
        // Run returns true for a refused or cancelled save as well, so the outcome has to be read
        // from the messages.
        ASSERT_TRUE(frame->Menus().Run(ItemOf(format)));
        EXPECT_EQ(messages, QStringList{format <= 5 ? variant : warning});
    }
    // Put back, or the signature's refusal would hide the ones tested next.
    GenbaModule::SetGenbaSignature(QString::fromLatin1(DataFileSignature::Genba));

    // An interval composite figure as a partner refuses format 1 only.
    CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
    // The caption is what the sheet is removed by afterwards.
    sheet->Caption = QStringLiteral("区間合成");
    auto host = std::make_unique<TypedFigure>(5);
    host->SetFigShare(std::make_unique<TypedFigure>(OldFormatChecks::IntervalCompositeFigType));
    sheet->LstFigure.Add(std::move(host));
    messages.clear();
    ASSERT_TRUE(frame->Menus().Run(ItemOf(1)));
    ASSERT_TRUE(frame->Menus().Run(ItemOf(2)));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("「孔内傾斜計(区間合成変位量)」グラフが含まれていますので、このバージョンでは保存できません。"),
                                     warning}));
    ProgramSheets::Current().RemoveFromName(QStringLiteral("区間合成"));

    // 32,000 readings refuse formats 1 and 2.
    WaterModule::WaterRecords[size_t(Water().Find(QStringLiteral("W-2"), true))].PointCount = 32000;
    for (int32_t format : {2, 3}) {
        messages.clear();
        ASSERT_TRUE(frame->Menus().Run(ItemOf(format)));
        EXPECT_EQ(messages.front(), format == 2 ? QStringLiteral("観測データが 32,000を超える計器があるため、このバージョンでは保存できません。\r\n\r\n"
                                                                  "対象計器一覧 ： W-2")
                                                : warning);
    }
    WaterModule::WaterRecords[size_t(Water().Find(QStringLiteral("W-2"), true))].PointCount = 0;

    // A data name over 16 bytes refuses every format; a long sheet name does not.
    Water().New(QStringLiteral("水位計-北側ボーリング"));
    messages.clear();
    // Format 6 is the one the signature let through. The name counts 21 bytes: ten full-width
    // characters at two each and one hyphen.
    ASSERT_TRUE(frame->Menus().Run(ItemOf(6)));
    EXPECT_EQ(messages, QStringList{QStringLiteral("半角16文字を超えるデータ名には対応していないため、このバージョンでは保存できません。\r\n"
                                                   "保存する場合は、以下のデータ名を半角16文字以下に変更してください。\r\n\r\n"
                                                   "水位計-北側ボーリング\n")});
    // The boxes are not cleared between the steps as the messages are, so this covers the refusals
    // and the warnings of the whole test.
    for (const MessageBoxes::Box& box : boxes)
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
    // Refused or cancelled, no save may open a folder or leave a copy in one.
    EXPECT_TRUE(opened.isEmpty());
    for (int32_t format = 1; format <= 6; ++format)
        EXPECT_FALSE(QFileInfo::exists(SystemModule::OldVersionFolder(format) + QLatin1Char('/') + siteName));
}

} // namespace
