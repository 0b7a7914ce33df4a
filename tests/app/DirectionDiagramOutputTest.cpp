// A sheet of the inclinometer's and the pipe strain gauge's direction
// diagrams through the composed program's outputs: every save format opens
// again as it was saved, the printer's PDF shows the tracks in their colours
// (read by pdftoppm), and the DXF file audits clean in ezdxf with each track
// one polyline followed by its marks.
#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "IndependentReaders.h"

#include "app/startup/ProgramComposition.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/SheetViewEvents.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"
#include "files/KindRegistry.h"
#include "files/SystemModule.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int OutputSurveys = 6;

class DirectionDiagramOutputTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        FontsModule::BuildFontList();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        CDrawInfo::WindowFactory = [](CDrawInfo& s) {
            return std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
        };
        AddGauges();

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 変動方向図");
        sheet->PaperInfo().SetPaperSize(5);
        CGraphInfo& frame = sheet->GraphInfo();
        frame.SetWidthTotal(170.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 60.0;
        auto inclino = std::make_unique<CFigCircleA>();
        inclino->fileName = QStringLiteral("B-1");
        inclino->DrawDepth = 2.0;
        inclino->DataMax = 40.0;
        inclino->lColor = 12;
        auto strain = std::make_unique<CFigCircleB>();
        strain->fileName = QStringLiteral("P-1");
        strain->DrawDepth = 3.0;
        strain->DrawStyle = 1;
        strain->DataMax = 400.0;
        strain->lColor = 9;
        for (CDirectionDiagram* d : {static_cast<CDirectionDiagram*>(inclino.get()), static_cast<CDirectionDiagram*>(strain.get())}) {
            d->KoName = d->fileName;
            d->SetHeight(90.0);
            d->DateStart = Day0;
            d->IsFigureDateLatest = true;
            d->MePitch = d->DataMax / 4.0;
            d->LMark = 1;
            d->LThick = 5;
            for (CFontParam* font : {&d->TiFont, &d->KoFont, &d->MeFont})
                font->name = QStringLiteral("IPAPGothic");
        }
        sheet->LstFigure.Add(std::move(inclino));
        sheet->LstFigure.Add(std::move(strain));
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        sheet.reset();
        ProgramComposition::Compose();
        FileModule::ResetDrawSignature();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        TearDownView();
        EmptySiteTest::TearDown();
    }

    // Six surveys of five rows a week apart, turning round the centre.
    static void AddGauges()
    {
        const int32_t b = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
        const int32_t p = KindRegistry::Find(KindDist)->New(QStringLiteral("P-1"));
        ASSERT_TRUE(b >= 0 && p >= 0);
        InclinoGaugeRecord& inclino = InclinoModule::InclinoRecords[size_t(b)];
        DistGaugeRecord& dist = DistModule::DistGauges[size_t(p)];
        dist.GaugeLayout = 1;
        for (int k = 0; k < OutputSurveys; ++k) {
            InclinoSurvey a;
            a.SurveyDate = Day0 + 7 * k;
            InclinoModule::ResizeSurveyRows(a, 5);
            DistSurvey d;
            d.SurveyDate = a.SurveyDate;
            DistModule::SizeSurveyRows(d, 5, false);
            const double c = std::cos(k), s = std::sin(k);
            for (size_t r = 0; r < 5; ++r) {
                a.Depth[r] = d.Depth[r] = double(r + 1);
                a.X0[r] = 10.0 * k * c;
                a.Y0[r] = 10.0 * k * s;
                a.X180[r] = a.Y180[r] = 0.0;
                d.XN[r] = 20.0 * k * s;
                d.YN[r] = 20.0 * k * c;
                d.XR[r] = d.YR[r] = 0.0;
            }
            inclino.Surveys.push_back(a);
            dist.Surveys.push_back(d);
        }
        inclino.SurveyCount = dist.SurveyCount = OutputSurveys;
        inclino.Loaded = dist.Loaded = true;
    }
    static QByteArray Saved(CDrawInfo& s, const QString& version)
    {
        BinaryWriter file;
        FileModule::WriteFileHeader(file, version, QString::fromLatin1(DataFileSignature::Draw));
        s.FileSave(file, 0, version);
        return file.TakeData();
    }

    std::unique_ptr<CDrawInfo> sheet;
    QTemporaryDir dir;
};

TEST_F(DirectionDiagramOutputTest, EverySaveFormatOpensAgainWithBothDiagrams)
{
    for (int32_t code = 0; code <= 6; ++code) {
        const QString version = SystemModule::SaveFormatVersionText(code);
        SCOPED_TRACE(version.toStdString());
        const QByteArray bytes = Saved(*sheet, version);
        BinaryReader reader(bytes);
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        ASSERT_EQ(read, version);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), 2);
        EXPECT_EQ(opened.LstFigure.Item(1)->FigType(), CFigCircleA::TypeCode);
        EXPECT_EQ(opened.LstFigure.Item(2)->FigType(), CFigCircleB::TypeCode);
        EXPECT_EQ(static_cast<const CFigCircleB*>(opened.LstFigure.Item(2))->DrawDepth, 3.0);
        EXPECT_EQ(Saved(opened, version), bytes) << "the sheet as opened saves the same bytes";
    }
}

TEST_F(DirectionDiagramOutputTest, ThePrinterDrawsBothTracksInTheirColours)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString pdf = dir.filePath(QStringLiteral("diagrams.pdf"));
    printer.setOutputFileName(pdf);
    CDrawInfo::CurrentPrinter = [&] { return &printer; };
    CDrawInfo::AskPrintScale = [](double, double, int16_t) { return int16_t(100); };
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    for (int i = 1; i <= 2; ++i)
        EXPECT_FALSE(static_cast<const CPolarFigure*>(sheet->LstFigure.Item(i))->DrawCache().IsCache())
            << "the printer neither records nor replays";
    const QString png = QDir::currentPath() + QStringLiteral("/DirectionDiagramsSheet.png");
    if (!IndependentReaders::RenderPdfPage(pdf, 1, png, 100))
        GTEST_SKIP() << "pdftoppm is not available";
    QImage page(png);
    ASSERT_FALSE(page.isNull());
    // The two tracks in two palette colours, the frames in black: each
    // diagram's half of the page holds coloured pixels.
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) + std::abs(c.green() - c.blue()) > 60)
                (y < page.height() / 2 ? upper : lower) += 1;
        }
    EXPECT_GT(upper, 100);
    EXPECT_GT(lower, 100);
}

TEST_F(DirectionDiagramOutputTest, TheCadFileHoldsEachTrackAsOnePolylineThenItsMarks)
{
    const QString path = dir.filePath(QStringLiteral("方向図.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    static const QString script = QStringLiteral(R"(
import ezdxf, json, sys
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
found = []
def walk(entities):
    for e in entities:
        kind = e.dxftype()
        if kind == 'INSERT':
            walk(doc.blocks.get(e.dxf.name))
            continue
        if kind in ('POLYLINE', 'LWPOLYLINE'):
            found.append([kind, len(e)])
        elif kind == 'CIRCLE':
            found.append([kind, e.dxf.radius])
        elif kind in ('TEXT', 'MTEXT'):
            found.append([kind, e.dxf.text if kind == 'TEXT' else e.plain_text()])
        else:
            found.append([kind, 0])
walk(doc.modelspace())
sys.stdout.buffer.write(json.dumps({'errors': len(auditor.errors), 'entities': found}).encode('utf-8'))
)");
    const IndependentReaders::PythonRun reader = IndependentReaders::RunPython(script, {path});
    ASSERT_TRUE(reader.ok) << reader.failure.toStdString();
    const QJsonObject found = QJsonDocument::fromJson(reader.output).object();
    EXPECT_EQ(found.value(QStringLiteral("errors")).toInt(-1), 0);
    const QJsonArray entities = found.value(QStringLiteral("entities")).toArray();
    // Each track: the centre and five surveys in one polyline, then its five
    // marks before anything else.
    int tracks = 0;
    QStringList texts;
    for (qsizetype i = 0; i < entities.size(); ++i) {
        const QJsonArray e = entities.at(i).toArray();
        if (e.at(0).toString().startsWith(QLatin1String("TEXT")) || e.at(0).toString() == QLatin1String("MTEXT"))
            texts << e.at(1).toString();
        if (!e.at(0).toString().contains(QLatin1String("POLYLINE")) || e.at(1).toInt() != OutputSurveys)
            continue;
        ++tracks;
        int marks = 0;
        for (qsizetype j = i + 1; j < entities.size() && entities.at(j).toArray().at(0).toString() == QLatin1String("CIRCLE"); ++j)
            ++marks;
        EXPECT_EQ(marks, OutputSurveys - 1) << "track " << tracks;
    }
    EXPECT_EQ(tracks, 2) << QJsonDocument(entities).toJson().toStdString();
    const QString all = texts.join(QLatin1Char('|'));
    for (const char* expected : {"Ｂ", "Ｐ", "ｍｍ", "strain"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();
}

} // namespace
