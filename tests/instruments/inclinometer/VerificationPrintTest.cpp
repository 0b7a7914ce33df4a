// The printed verification table: which surveys take pages and how many, the
// texts of a page, the drawn pages, and the preview written as a PDF that
// poppler reads back.

#include "CorrectionTestSupport.h"
#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoVerificationPrintout.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"

#include <QTemporaryDir>

namespace {

using PrintInclinoDataApproval::VerificationPageRows;
using PrintInclinoDataApproval::VerificationPages;

class VerificationPrintTest : public CorrectionStoreTest {
protected:
    // V-1, readings with `decimals` decimals, entered by `interval`.
    static int16_t AddNamedGauge(int32_t decimals = 3, int16_t interval = 0)
    {
        const int32_t index = AddGauge({});
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        record.Header.Name = QStringLiteral("V-1");
        record.Header.DecimalDigits = decimals;
        record.InputInterval = interval;
        return int16_t(index);
    }

    // A survey of `rows` verified depths every 0.5 m; X deviations over the
    // allowance on the first row.
    static void AddSurvey(CTaoreNejireHoseiInfo& settings, double date, int rows,
                          int32_t status = InclinoDataStatus::Available)
    {
        auto survey = std::make_unique<CHoseiInfoRow>();
        survey->Info.SurveyDate = date;
        survey->VerifyDataStatus = status;
        CInclinoVerificationTable& v = survey->VerifyInfo;
        v.AllowanceValue = 0.5;
        v.IndividualErrorSdX = 0.1234;
        v.IndividualErrorSdY = 0.0456;
        v.VerifyResultX = VerifyResult::Over;
        v.VerifyResultY = VerifyResult::Within;
        for (int k = 1; k <= rows; ++k) {
            auto row = std::make_unique<CInclinoVerificationRow>();
            row->Depth = 0.5 * k;
            row->X0 = 1.23456;
            row->X180 = -1.2;
            row->y0 = 0.5;
            row->Y180 = MissingValue;
            row->XIndividualError = 0.0004;
            row->XIndividualDeviation = k == 1 ? 0.75 : -0.1;
            row->YIndividualError = 0.01;
            row->YIndividualDeviation = MissingValue;
            row->XVerifyResult = k == 1 ? VerifyResult::Over : VerifyResult::Within;
            row->YVerifyResult = VerifyResult::Over; // its deviation is missing: nothing red to print
            v.Add(std::move(row));
        }
        settings.HoseiInfoTable.Add(std::move(survey));
    }

    static int FilledRows(const VerificationPageRows& rows)
    {
        int filled = 0;
        for (const QString& depth : rows.Texts[VerificationPageRows::Depth])
            filled += depth.isEmpty() ? 0 : 1;
        return filled;
    }
};

} // namespace

TEST_F(VerificationPrintTest, TickedAvailableSurveysTakeAPageForEveryFortyRows)
{
    const struct Case {
        const char* name;
        std::vector<int> rows;
        std::vector<int32_t> statuses;
        std::vector<bool> ticks;
        std::vector<int> filled;  // per page
        std::vector<int> surveys; // the survey (from 1) of each page
    } cases[] = {
        {"50 and 30", {50, 30}, {77, 77}, {true, true}, {40, 10, 30}, {1, 1, 2}},
        {"40", {40}, {77}, {true}, {40}, {1}},
        {"41", {41}, {77}, {true}, {40, 1}, {1, 1}},
        {"10 and 10", {10, 10}, {77, 77}, {true, true}, {10, 10}, {1, 2}},
        {"unavailable, unticked, short ticks", {10, 10, 5, 7}, {104, 77, 77, 77}, {true, false, true}, {5}, {3}},
        {"no rows", {0}, {77}, {true}, {}, {}},
    };
    const int16_t index = AddNamedGauge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTaoreNejireHoseiInfo settings;
        for (size_t s = 0; s < c.rows.size(); ++s)
            AddSurvey(settings, Day(2024, 1, 1 + int(s)), c.rows[s], c.statuses[s]);
        const VerificationPages pages = InclinoVerificationPrintout::MakeVerificationPages(index, settings, c.ticks);
        ASSERT_EQ(pages.Headers.size(), c.filled.size());
        ASSERT_EQ(pages.Rows.size(), c.filled.size());
        for (size_t p = 0; p < c.filled.size(); ++p) {
            EXPECT_EQ(pages.Rows[p].RowCount, 40);
            EXPECT_EQ(FilledRows(pages.Rows[p]), c.filled[p]) << "page " << p + 1;
            EXPECT_EQ(pages.Headers[p].SurveyDate,
                      TypeModule::FormatSurveyDateTime(Day(2024, 1, c.surveys[p]), 0));
        }
    }
}

TEST_F(VerificationPrintTest, PageTextsAreFormattedFromTheVerification)
{
    const int16_t index = AddNamedGauge(4, 1);
    CTaoreNejireHoseiInfo settings;
    settings.DeviationStdSetting.registName = QStringLiteral("標準プローブ");
    settings.ExtraPipeLength = 1.5;
    AddSurvey(settings, Day(2024, 2, 3) + 0.4375, 2);
    settings.HoseiInfoTable.Items(1).VerifyInfo.VerifyResultY = VerifyResult::NotJudged;

    VerificationPages pages = InclinoVerificationPrintout::MakeVerificationPages(index, settings, {true});
    ASSERT_EQ(pages.Headers.size(), 1u);
    const auto& h = pages.Headers[0];
    EXPECT_EQ(h.InclinoNumber, QStringLiteral("V-1"));
    EXPECT_EQ(h.SurveyDate, TypeModule::FormatSurveyDateTime(Day(2024, 2, 3) + 0.4375, 2));
    EXPECT_TRUE(h.SurveyDate.endsWith(QStringLiteral("10:30"))) << h.SurveyDate.toStdString();
    EXPECT_EQ(h.MeasurementMachinery, QStringLiteral("標準プローブ"));
    EXPECT_EQ(h.ApprovalProgramName, QStringLiteral("Tervix"));
    EXPECT_EQ(h.DepthRange, QStringLiteral("1.50m 以深"));
    EXPECT_EQ(h.PeculiarDeviationStdValue, QStringLiteral("0.50"));
    EXPECT_EQ(h.ApprovalObject, QStringLiteral("固有偏差"));
    EXPECT_EQ(h.StandardDeviationX, QStringLiteral("0.123"));
    EXPECT_EQ(h.StandardDeviationY, QStringLiteral("0.046"));
    // Over the allowance and not judged alike are no normal value.
    EXPECT_EQ(h.CheckResultX, QStringLiteral("異常値あり"));
    EXPECT_EQ(h.CheckResultY, QStringLiteral("異常値あり"));

    const VerificationPageRows& rows = pages.Rows[0];
    const QString first[] = {"0.50", "1.2346", "-1.2000", "0.000", "0.750", "0.5000", "", "0.010", ""};
    for (int c = 0; c < VerificationPageRows::ColumnCount; ++c)
        EXPECT_EQ(rows.Texts[size_t(c)][0], first[c]) << "column " << c;
    EXPECT_EQ(rows.Texts[VerificationPageRows::Depth][1], QStringLiteral("1.00"));
    EXPECT_TRUE(rows.XDeviationOver[0]);
    EXPECT_FALSE(rows.XDeviationOver[1]);

    // The standard deviation of the errors judges no single row, and the
    // verified depth can be unset.
    settings.DeviationStdSetting.ErrorVerifyType = 1;
    settings.ExtraPipeLength = MissingValue;
    settings.HoseiInfoTable.Items(1).VerifyInfo.VerifyResultX = VerifyResult::Within;
    pages = InclinoVerificationPrintout::MakeVerificationPages(index, settings, {true});
    EXPECT_EQ(pages.Headers[0].ApprovalObject, QStringLiteral("固有誤差の標準偏差"));
    EXPECT_EQ(pages.Headers[0].DepthRange, QStringLiteral("m 以深"));
    EXPECT_EQ(pages.Headers[0].CheckResultX, QStringLiteral("正常値"));
    EXPECT_FALSE(pages.Rows[0].XDeviationOver[0]);
}

TEST_F(VerificationPrintTest, PagesAreNumberedFramedAndMarkTheDeviationsOver)
{
    const int16_t index = AddNamedGauge();
    CTaoreNejireHoseiInfo settings;
    AddSurvey(settings, Day(2024, 1, 1), 50);
    AddSurvey(settings, Day(2024, 1, 2), 30);
    VerificationPages pages = InclinoVerificationPrintout::MakeVerificationPages(index, settings, {true, true});
    // An over flag on an empty deviation has nothing to colour.
    pages.Rows[1].XDeviationOver[20] = true;
    PrintDocument doc;
    PrintInclinoDataApproval::BuildVerificationPages(doc, pages);
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.DocName(), QStringLiteral("孔内傾斜計データ　検定表 V-1")) << "the print job's name";
    int lines = -1;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(doc.PagePaperSize(page), PrintDocument::PaperA4);
        EXPECT_EQ(doc.PageOrientation(page), PrintDocument::Portrait);
        QStringList texts, red;
        int pageLines = 0;
        double lowest = 0;
        for (const PrintDocument::Element& e : doc.Elements(page)) {
            if (e.kind == PrintDocument::ElementKind::Line) {
                ++pageLines;
                lowest = std::max(lowest, e.y2);
            } else if (e.kind == PrintDocument::ElementKind::Text) {
                texts << e.text;
                if (e.textColor == 0x0000FF)
                    red << e.text;
            }
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("%1/3").arg(page))) << texts.join(u' ').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("孔内傾斜計データ　検定表")));
        // 40 framed rows on every page, filled or not: the last rule 14940 twips below the origin.
        if (lines >= 0) {
            EXPECT_EQ(pageLines, lines);
        }
        lines = pageLines;
        EXPECT_DOUBLE_EQ(lowest, 420 + 14940);
        // Only a deviation the verification judged over prints red.
        EXPECT_EQ(red, page == 2 ? QStringList() : QStringList{QStringLiteral("0.750")});
    }
    EXPECT_EQ(lines, 11 * 40 + 42);
}

TEST_F(VerificationPrintTest, ThePreviewOfTheTickedSurveysReadsBackFromItsPdf)
{
    const int16_t index = AddNamedGauge();
    CTaoreNejireHoseiInfo settings;
    settings.DeviationStdSetting.registName = QStringLiteral("標準プローブ");
    AddSurvey(settings, Day(2024, 1, 1), 50);
    AddSurvey(settings, Day(2024, 1, 2), 30);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("検定表.pdf"));
    bool previewed = false;
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        previewed = true;
        EXPECT_EQ(preview.vsPrint->PageCount(), 3);
        EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
        SaveShot(preview, QStringLiteral("VerificationTablePreview"));
        preview.reject();
    });
    InclinoVerificationPrintout::PrintOutVerification(nullptr, index, settings, {true, true});
    ASSERT_TRUE(previewed);
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    ASSERT_EQ(read.pageSizes.size(), 3);
    EXPECT_EQ(read.title, QStringLiteral("孔内傾斜計データ　検定表 V-1"));
    EXPECT_LT(read.pageSizes[0].width(), read.pageSizes[0].height()) << "portrait";
    const QStringList pageTexts = read.text.split(u'\f');
    for (int page = 1; page <= 3; ++page) {
        const QString& text = pageTexts.value(page - 1);
        for (const QString& want : {QStringLiteral("%1/3").arg(page), QStringLiteral("検定表"), QStringLiteral("V-1"),
                                    QStringLiteral("標準プローブ"), QStringLiteral("異常値あり")})
            EXPECT_TRUE(text.contains(want)) << page << " " << want.toStdString();
    }
    EXPECT_TRUE(pageTexts.value(1).contains(QStringLiteral("25.00")));
    EXPECT_FALSE(pageTexts.value(1).contains(QStringLiteral("25.50")));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/VerificationTable.png"),
                                                  80));

    // Nothing to print: the user is told so and no preview opens.
    RecordedMessageBoxes boxes;
    InclinoVerificationPrintout::PrintOutVerification(nullptr, index, settings, {false, false});
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("印刷できる検定結果がありません。")});
}
