// Duplicating an item of the site under a new name with a chosen input
// interval: the name is asked until it is valid and free, a borehole pair is
// duplicated together, a missing partner is asked about, and the copy owns
// what it holds.

#include "InstTextTestSite.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "exchange/derived/FileImpoterDuplicate.h"
#include "exchange/derived/NewItemName.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "site/OpenSite.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

#include <deque>
#include <optional>

namespace {

// Answers the "新規登録" boxes in turn (nullopt cancels), noting each box's
// prompt and the text it proposed.
class NameBoxAnswers : public QObject {
public:
    // The boxes under test are modal and block their caller, so the answers come from a timer that
    // fires inside the box's own event loop. Build this object before the call that opens the
    // boxes.
    explicit NameBoxAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers))
    {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { Answer(); });
        timer_.start();
    }
    QStringList prompts;
    QStringList proposed;

private:
    // Runs every 2 ms and closes at most one box per tick. A box that reopens after a refused name
    // is met by a later tick and takes the next answer in the queue.
    void Answer()
    {
        // Null when no modal widget is open or when it is some other kind of dialog; such a tick
        // uses up no answer.
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Noted before the answer is typed in, so `proposed` holds the text the box itself
        // offered.
        prompts << box->windowTitle() + QLatin1Char('|') + box->labelText();
        proposed << box->textValue();
        // A nullopt entry and an exhausted queue both reject the box. The second case keeps a test
        // from hanging on one question more than it expected.
        if (answers_.empty() || !answers_.front()) {
            if (!answers_.empty())
                answers_.pop_front();
            box->reject();
            return;
        }
        box->setTextValue(*answers_.front());
        answers_.pop_front();
        box->accept();
    }
    std::deque<std::optional<QString>> answers_;
    QTimer timer_;
};

// Each test fills the site's tables directly, calls Duplicate() and then compares the source at
// index 0 with the copy that was appended at index 1.
class DuplicateKeikiDataTest : public InstTextTestSite {
protected:
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        RegisterEveryKind();
        // The sheets are shared by the whole program, so they are replaced before and after each
        // test; the graph test counts on starting with none.
        ProgramSheets::Replace();
    }
    void TearDown() override
    {
        ProgramSheets::Replace();
        InstTextTestSite::TearDown();
    }

    // Duplicates the item of that kind and name, the boxes answered in turn.
    bool Duplicate(int16_t kind, const QString& name, int16_t interval, std::deque<std::optional<QString>> answers)
    {
        NameBoxAnswers box(std::move(answers));
        // Emptied first, so a refused duplication can be seen to have left no name behind.
        newName.clear();
        const bool made = FileImpoter::DuplicateKeikiData(kind, GenbaModule::FindItemIndex(kind, name, false),
                                                          interval, name, newName);
        // Copied out because `box` ends with this function while the tests check the prompts
        // afterwards.
        prompts = box.prompts;
        proposed = box.proposed;
        return made;
    }

    // An inclinometer B-1 of two surveys with its water level of two readings.
    static void MakeBoreholePair(bool withWater = true)
    {
        // With `withWater` false the two items are unrelated: the water level is named W-9, has no
        // owner kind, and neither header claims a partner.
        const int32_t b = New(KindInclino, QStringLiteral("B-1"));
        InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
        inclino.Header.WaterObserve = withWater ? -1 : 0;
        // The source interval is 1 while the pair test asks for 0, so the requested interval can
        // be told from one merely carried over.
        inclino.InputInterval = 1;
        for (const char* day : {"2020/05/01", "2020/05/02"}) {
            InclinoSurvey survey;
            survey.SurveyDate = D(day);
            inclino.Surveys.push_back(survey);
        }
        // The count is kept beside the vector by hand and has to agree with its length.
        inclino.SurveyCount = 2;
        inclino.Loaded = true;
        const int32_t w = New(KindWater, withWater ? QStringLiteral("B-1") : QStringLiteral("W-9"));
        WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
        water.OwnerKind = withWater ? KindInclino : 0;
        water.Header.WaterObserve = withWater ? -1 : 0;
        water.Header.Kind = withWater ? KindInclino : 0;
        water.InputInterval = 1;
        water.Points = {{D("2020/05/01"), 1.5, {}}, {D("2020/05/02"), 1.6, {}}};
        water.PointCount = 2;
        water.Loaded = true;
    }

    QString newName;
    QStringList prompts;
    QStringList proposed;
};

TEST_F(DuplicateKeikiDataTest, ABoreholeAndItsWaterLevelAreDuplicatedTogether)
{
    MakeBoreholePair();
    ASSERT_TRUE(Duplicate(KindInclino, QStringLiteral("B-1"), 0, {QStringLiteral("B-2")}));
    EXPECT_EQ(newName, QStringLiteral("B-2"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("新規登録|新しい計器名を入力して下さい。")});
    EXPECT_EQ(proposed, QStringList{QStringLiteral("B-1")}) << "the box starts with the source's name";
    EXPECT_EQ(OpenGenba.NameList[KindInclino], (QStringList{"B-1", "B-2"}));
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{"B-1", "B-2"}));
    const InclinoGaugeRecord& copy = InclinoModule::InclinoRecords[1];
    const WaterGaugeRecord& water = WaterModule::WaterRecords[1];
    EXPECT_EQ(copy.Header.Name, QStringLiteral("B-2"));
    EXPECT_EQ(copy.InputInterval, 0);
    EXPECT_EQ(water.InputInterval, 0);
    EXPECT_EQ(copy.SurveyCount, 2);
    // The second reading shows that the water level's data came along and not just its header.
    EXPECT_EQ(water.Points[1].value, 1.6);
    EXPECT_EQ(water.OwnerKind, KindInclino);
    // The copies are marked for saving, and the empty path below shows that the inclinometer's
    // copy has no data file yet.
    EXPECT_TRUE(copy.Unsaved);
    EXPECT_TRUE(water.Unsaved);
    EXPECT_TRUE(copy.DataPath.isEmpty());
    // The copy's correction settings are its own.
    ASSERT_TRUE(copy.CorrectionSettings);
    EXPECT_NE(copy.CorrectionSettings.get(), InclinoModule::InclinoRecords[0].CorrectionSettings.get());
    EXPECT_EQ(InclinoModule::InclinoRecords[0].InputInterval, 1) << "the source stays";
}

TEST_F(DuplicateKeikiDataTest, AMissingPartnerIsAskedAbout)
{
    // A water level whose inclinometer is gone.
    const int32_t w = New(KindWater, QStringLiteral("B-1"));
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
    water.OwnerKind = KindInclino;
    water.Header.WaterObserve = -1;
    water.Header.Kind = KindInclino;
    const QString question = QStringLiteral(
        "同時観測している計器のデータが存在しません。データ複製処理を続行しますか？\r\n\r\n"
        "[はい] 孔内水位だけ複製する\r\n[いいえ] 処理を中止します");

    // The reply has to be set before the call, because the question is answered while Duplicate()
    // runs.
    answer = QMessageBox::No;
    EXPECT_FALSE(Duplicate(KindWater, QStringLiteral("B-1"), 0, {QStringLiteral("B-2")}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, question);
    EXPECT_EQ(boxes[0].title, QStringLiteral("データ複製"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(OpenGenba.NameList[KindWater].size(), 1);
    EXPECT_TRUE(newName.isEmpty());

    answer = QMessageBox::Yes;
    ASSERT_TRUE(Duplicate(KindWater, QStringLiteral("B-1"), 2, {QStringLiteral("B-2")}));
    const WaterGaugeRecord& alone = WaterModule::WaterRecords[1];
    // The copy made alone drops all three marks of the pair, so it does not point to a borehole
    // that is not there.
    EXPECT_EQ(alone.OwnerKind, 0);
    EXPECT_EQ(alone.Header.Kind, 0);
    EXPECT_EQ(alone.Header.WaterObserve, 0);
    EXPECT_EQ(alone.InputInterval, 2);
    EXPECT_EQ(OpenGenba.NameList[KindInclino].size(), 0);
}

TEST_F(DuplicateKeikiDataTest, AMultiLayerGaugeKeepsItsValuesWhateverTheInterval)
{
    // Both records land at index 0 of their tables. A partner lookup that took index 0 for "not
    // found" would raise the missing-partner question here.
    const int32_t w = New(KindWater, QStringLiteral("M-1"));
    WaterModule::WaterRecords[size_t(w)].OwnerKind = KindStratum;
    const int32_t m = New(KindStratum, QStringLiteral("M-1"));
    StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(m)];
    gauge.Header.WaterObserve = -1;
    gauge.Header.ValueMode = 1;
    gauge.Memo = QStringLiteral("多層");
    ASSERT_TRUE(Duplicate(KindStratum, QStringLiteral("M-1"), 3, {QStringLiteral("M-2")}));
    EXPECT_TRUE(boxes.empty()) << "its water level, the first of the site, is found";
    const StratumGaugeRecord& copy = StratumModule::StratumRecords[1];
    EXPECT_EQ(copy.Memo, QStringLiteral("多層"));
    EXPECT_EQ(copy.Header.ValueMode, 1);
    EXPECT_EQ(copy.Header.WaterObserve, -1);
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{"M-1", "M-2"}));
    // The requested interval 3 goes to the water level, while the gauge's own value mode stays at
    // 1.
    EXPECT_EQ(WaterModule::WaterRecords[1].InputInterval, 3);
}

// A taken, invalid or too long name asks again with the proposed name; the
// last answer is what the next box proposes.
TEST_F(DuplicateKeikiDataTest, ANameIsAskedUntilItIsValidAndFree)
{
    New(KindTilt, QStringLiteral("T-1"));
    New(KindRain, QStringLiteral("雨量"));
    // Thirty full-width characters count as 60 half-width ones, so the x makes 61. The slash added
    // below makes the same answer invalid as well as too long.
    const QString longName = QString(30, QChar(0x3042)) + QLatin1Char('x');
    ASSERT_TRUE(Duplicate(KindTilt, QStringLiteral("T-1"), 1,
                          {QStringLiteral("T-1"), QStringLiteral("../x"), longName + QLatin1Char('/'),
                           QStringLiteral("雨量"), QStringLiteral("  T-2 ")}));
    EXPECT_EQ(newName, QStringLiteral("T-2")) << "blanks at either end go";
    const QString taken = QStringLiteral("この呼称はすでに存在するので使用できません。");
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)");
    const QString invalid = FileModule::InvalidNameMessage();
    // Five messages for four refused answers: the long name with the slash gets both the invalid
    // and the range message. The last one is for the rain gauge's name, which is taken although it
    // belongs to another kind.
    EXPECT_EQ(messages, (QStringList{taken, invalid, invalid, range, taken}));
    // An invalid or too long answer is dropped and the box offers T-1 again, whereas a taken but
    // well-formed one stays: after 雨量 is refused, the fifth box opens with 雨量.
    EXPECT_EQ(proposed, (QStringList{"T-1", "T-1", "T-1", "T-1", "雨量"}));
    EXPECT_EQ(TiltGauges[1].InpType, 1);
    EXPECT_EQ(OpenGenba.NameList[KindTilt], (QStringList{"T-1", "T-2"}));

    messages.clear();
    EXPECT_FALSE(Duplicate(KindTilt, QStringLiteral("T-1"), 1, {std::nullopt}));
    // An answer of blanks alone ends like a cancel, with nothing made and no message.
    EXPECT_FALSE(Duplicate(KindTilt, QStringLiteral("T-1"), 1, {QStringLiteral("   ")}));
    EXPECT_EQ(OpenGenba.NameList[KindTilt].size(), 2);
    EXPECT_TRUE(messages.isEmpty());
    // 60 bytes are accepted.
    ASSERT_TRUE(Duplicate(KindTilt, QStringLiteral("T-1"), 1, {QString(30, QChar(0x3042))}));
}

TEST_F(DuplicateKeikiDataTest, AGraphSheetNeedsAFreeGraphNameOnly)
{
    // A water level already has the name that the copied sheet ends up with; it does not count as
    // taken, since graph names are compared among themselves.
    New(KindWater, QStringLiteral("経時"));
    for (const char* caption : {"経時変化図", "分布図"})
        ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QString::fromUtf8(caption);
    ProgramSheets::Current().Item(1)->Remark = QStringLiteral("元の備考");
    // The sheets were added directly to the collection, so the site's list of graph names is
    // brought up to date before the source is looked up by its caption.
    GenbaModule::SetGraphNameList();
    ASSERT_TRUE(Duplicate(KindGraph, QStringLiteral("経時変化図"), 0, {QStringLiteral("分布図"), QStringLiteral("経時")}));
    // value(0) yields an empty string when no box was shown, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(prompts.value(0), QStringLiteral("新規登録|新しいグラフ名を入力して下さい。"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("このグラフ名は既に使用されています。別の名前に変更してください。")});
    ColDrawInfo& sheets = ProgramSheets::Current();
    ASSERT_EQ(sheets.count(), 3);
    // Item() counts from 1: the two sheets added above are 1 and 2, and the copy is 3.
    CDrawInfo* copy = sheets.Item(3);
    EXPECT_EQ(copy->Caption, QStringLiteral("経時"));
    EXPECT_EQ(copy->Remark, QStringLiteral("元の備考"));
    EXPECT_TRUE(copy->IsChanged);
    EXPECT_EQ(OpenGenba.NameList[KindGraph].last(), QStringLiteral("経時"));
}

TEST_F(DuplicateKeikiDataTest, APipeStrainCopyOwnsItsDepthOptions)
{
    New(KindDist, QStringLiteral("D-1"));
    ASSERT_TRUE(Duplicate(KindDist, QStringLiteral("D-1"), 1, {QStringLiteral("D-2")}));
    DistGaugeRecord& copy = DistModule::DistGauges[1];
    ASSERT_TRUE(copy.DepthOptions);
    // The depth is changed through the copy; if both gauges shared one table, the source would
    // show 7.5 too.
    copy.DepthOptions->Item(1)->SetDepth(7.5);
    EXPECT_NE(DistModule::DistGauges[0].DepthOptions->Item(1)->Depth(), 7.5);
    EXPECT_EQ(copy.InputInterval, 1);
}

TEST_F(DuplicateKeikiDataTest, PlanViewsAndUnknownItemsAreNotDuplicated)
{
    // No box is expected, but one that did appear would be answered and show up in `prompts`
    // instead of blocking the run.
    NameBoxAnswers box({QStringLiteral("X")});
    EXPECT_FALSE(FileImpoter::DuplicateKeikiData(KindPlane, 0, 0, QStringLiteral("P"), newName));
    // Index -1 stands for an item that was not found; it is refused before a name is asked.
    EXPECT_FALSE(FileImpoter::DuplicateKeikiData(KindWater, -1, 0, QStringLiteral("P"), newName));
    EXPECT_TRUE(box.prompts.isEmpty());
}

// A line break inside the text is removed without a space in its place. Full-width blanks (U+3000)
// stay at the ends, so QString::trimmed(), which strips them, would not give the same result.
TEST(NewItemNameTest, TidyRemovesLineBreaksAndOuterBlanks)
{
    EXPECT_EQ(NewItemName::Tidy(QStringLiteral(" a\r\nb ")), QStringLiteral("ab"));
    EXPECT_EQ(NewItemName::Tidy(QStringLiteral("\u3000名\u3000")), QStringLiteral("\u3000名\u3000"));
}

} // namespace
