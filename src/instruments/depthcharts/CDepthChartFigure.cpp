#include "instruments/depthcharts/CDepthChartFigure.h"

#include "common/CExeStart.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "document/timechart/TimeChartTerm.h"

#include <stdexcept>

CDepthChartFigure::CDepthChartFigure(const DepthChartTraits& traits)
    : traits_(traits)
{
    Title = QString::fromUtf16(traits.Title);
    DateStd = OleDate::Today();
    CLSRefDateList.Add(DateStd);
    MePitch = 50.0;
    MeSubPitch = 10.0;
    DrawG0 = false;
    SetHeight(50.0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].style = int16_t(i % 5);
        lines_[i].colour = int16_t(i % 15);
    }
}

CDepthChartFigure::~CDepthChartFigure() = default;

CDepthChartFigure::Line& CDepthChartFigure::LineAt(int16_t index)
{
    if (index < 0 || index >= LineRoom)
        throw std::out_of_range("chart line");
    return lines_[size_t(index)];
}

const CDepthChartFigure::Line& CDepthChartFigure::LineAt(int16_t index) const
{
    if (index < 0 || index >= LineRoom)
        throw std::out_of_range("chart line");
    return lines_[size_t(index)];
}

double CDepthChartFigure::Depth(int16_t index) const { return LineAt(index).depth; }
void CDepthChartFigure::SetDepth(int16_t index, double value) { LineAt(index).depth = value; }
int16_t CDepthChartFigure::LStyle(int16_t index) const { return LineAt(index).style; }
void CDepthChartFigure::SetLStyle(int16_t index, int16_t value) { LineAt(index).style = value; }
int16_t CDepthChartFigure::LThick(int16_t index) const { return LineAt(index).thick; }
void CDepthChartFigure::SetLThick(int16_t index, int16_t value) { LineAt(index).thick = value; }
int16_t CDepthChartFigure::lColor(int16_t index) const { return LineAt(index).colour; }
void CDepthChartFigure::SetlColor(int16_t index, int16_t value) { LineAt(index).colour = value; }
int16_t CDepthChartFigure::LMark(int16_t index) const { return LineAt(index).mark; }
void CDepthChartFigure::SetLMark(int16_t index, int16_t value) { LineAt(index).mark = value; }

void CDepthChartFigure::Move(double dx, double dy)
{
    CFigure::SetLeft(Left() + dx);
    CFigure::SetBottom(Bottom() + dy);
}

bool CDepthChartFigure::ShowProperty()
{
    NotYetAvailable::Tell(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr,
                          Title.isEmpty() ? QString() : QStringLiteral("「%1」の設定").arg(Title));
    return false;
}

int32_t CDepthChartFigure::GaugeIndex() const
{
    return fileName.isEmpty() ? -1 : traits_.Find(fileName, true);
}

int32_t CDepthChartFigure::GetCacheNo() const
{
    const int32_t index = GaugeIndex();
    return index >= 0 ? traits_.Revision(index) : 0;
}

void CDepthChartFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    double first = NoDate;
    double last = NoDate;
    traits_.DataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last, traits_.InputInterval(index));
}

void CDepthChartFigure::CopyDepthChartInto(CDepthChartFigure& to) const
{
    CopyChartInto(to);
    CopyOwnInto(to);
}

void CDepthChartFigure::CopyOwnInto(CDepthChartFigure& to) const
{
    to.fileName = fileName;
    to.DrawStyle = DrawStyle;
    for (size_t i = 0; i < size_t(LineCount); ++i)
        to.lines_[i] = lines_[i];
    to.DrawHistGram = DrawHistGram;
    to.DrawDepthText = DrawDepthText;
    to.HistStyle = HistStyle;
    to.HistThick = HistThick;
    to.HistColor = HistColor;
    to.HistMark = HistMark;
    to.LstDateUndraw = LstDateUndraw.Copy();
    to.DrawFigFromDateStd = DrawFigFromDateStd;
    to.AccumFromBottom = traits_.HasAccumFromBottom && AccumFromBottom;
    to.CLSRefDateList = CLSRefDateList.Copy();
}

void CDepthChartFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CTimeChartFigure::FileSave(fn, Mode, SaveVersion);
}

void CDepthChartFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    CTimeChartFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
}
