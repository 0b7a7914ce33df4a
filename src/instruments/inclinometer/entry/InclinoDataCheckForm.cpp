/*
 * Plots how far the scaled sum of each pair of opposite readings strays from its mean along the
 * depth, X on the left and Y on the right, for the current survey of one gauge. SettingData drives
 * it: it finds the gauge and survey, fills the info labels, and stores the result of DrawCheckPlot
 * in the picture widget. The plot is held in percent of the picture area, and CheckPicture turns
 * it into pixels at each paint, so repainting does not touch the records. A negative gauge or
 * survey index passes through as "no data" and leaves just the empty axes.
 */
#include "instruments/inclinometer/entry/InclinoDataCheckForm.h"

#include "common/FormModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// The plot area paints what the check drew, once made.
class CheckPicture : public QWidget {
public:
    explicit CheckPicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("PictureArea"));
        // The white Window colour set below is painted as the background because auto fill is on.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        QFont face(QStringLiteral("IPAPMincho"));
        face.setFamilies({QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"), QStringLiteral("IPAP明朝")});
        face.setPointSize(9);
        setFont(face);
    }
    // Empty until SettingData stores a plot, so an earlier paint shows a plain white area.
    InclinoCheckPlot plot;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const double w = width();
        const double h = height();
        // Plot coordinates run from 0 to 100, with p to the right and q upwards. Qt's y grows
        // downwards, hence the flip: at a height of 329 pixels, q = 90 lands at 32.9.
        auto x = [w](double p) { return w * p / 100.0; };
        auto y = [h](double q) { return h * (100.0 - q) / 100.0; };
        for (const InclinoCheckPlot::Line& line : plot.lines) {
            painter.setPen(QPen(line.color, 1, line.dashed ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(x(line.p1), y(line.q1)), QPointF(x(line.p2), y(line.q2)));
        }
        painter.setPen(Black);
        const QFontMetrics metrics(font());
        // drawText places the baseline, so adding the ascent makes q the top of the text rather
        // than its foot.
        for (const InclinoCheckPlot::Text& text : plot.texts)
            painter.drawText(QPointF(x(text.p), y(text.q) + metrics.ascent()), text.text);
    }
};

bool Present(double value)
{
    // Tests for the exact marker value; a NaN differs from everything and so counts as present.
    return value != MissingValue;
}

// The scale text after its blanks: (5 - length) / 2 of them, a half to the even number.
QString ScaleText(const QString& sign, double scale)
{
    const QString text = sign + QString::number(int64_t(scale));
    // "-5" gives (5 - 2) / 2 = 1.5 and so 2 blanks, "+12" gives 1, and "-100" gives 0.5, which
    // rounds to 0.
    const int blanks = int(std::nearbyint(std::max<double>(5 - text.size(), 0) * 0.5));
    return QString(blanks, QLatin1Char(' ')) + text;
}

} // namespace

InclinoDataCheckForm::InclinoDataCheckForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InclinoDataCheckForm"));
    setWindowTitle(QStringLiteral("孔内傾斜計データチェック"));
    // Twips at 15 a pixel, as the dialog was laid out.
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    };
    LabelInforName = new QLabel(this);
    LabelInforDate = new QLabel(this);
    LabelInforHosei = new QLabel(this);
    LabelInforUnit = new QLabel(QStringLiteral("( 単位 mm )"), this);
    LabelInforError = new QLabel(this);
    LabelInforName->setObjectName(QStringLiteral("LabelInforName"));
    LabelInforDate->setObjectName(QStringLiteral("LabelInforDate"));
    LabelInforHosei->setObjectName(QStringLiteral("LabelInforHosei"));
    LabelInforUnit->setObjectName(QStringLiteral("LabelInforUnit"));
    LabelInforError->setObjectName(QStringLiteral("LabelInforError"));
    place(LabelInforName, 240, 90, 5600, 300);
    place(LabelInforDate, 240, 450, 2250, 300);
    place(LabelInforHosei, 2520, 450, 2300, 300);
    place(LabelInforUnit, 4920, 450, 1100, 300);
    PictureArea = new CheckPicture(this);
    place(PictureArea, 180, 780, 5715, 4935);
    place(LabelInforError, 180, 5850, 4600, 300);
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    place(CommandOK, 4920, 5880, 1035, 375);
    connect(CommandOK, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(6075 / 15, 6375 / 15);
}

void InclinoDataCheckForm::SettingData(const QString& name)
{
    name_ = name;
    index_ = InclinoModule::FindInclinoGauge(name, true);
    // Reset first, so a gauge that is not found does not keep the survey index of the previous
    // call.
    surveyIndex_ = -1;
    if (index_ >= 0) {
        surveyDate_ = InclinoModule::InclinoRecords[size_t(index_)].CurrentDate;
        surveyIndex_ = InclinoModule::FindSurveyAtDate(surveyDate_, index_);
    }
    // Must run before the plot's message is set, because it clears or rewrites the error label. In
    // the other order the message about missing depths would be lost.
    ShowSurveyInfo();
    // The cast holds because the constructor creates PictureArea as a CheckPicture.
    auto* picture = static_cast<CheckPicture*>(PictureArea);
    picture->plot = DrawCheckPlot(index_, surveyIndex_);
    if (!picture->plot.message.isEmpty())
        LabelInforError->setText(picture->plot.message);
    picture->update();
    FormModule::CenterForm(this);
}

void InclinoDataCheckForm::ShowSurveyInfo()
{
    LabelInforName->setText(QStringLiteral("計器名 - ") + name_);
    const InclinoGaugeRecord* record = index_ >= 0 ? &InclinoModule::InclinoRecords[size_t(index_)] : nullptr;
    // A current date that names no survey is shown as no data as well.
    if (!record || record->SurveyCount <= 0 || surveyIndex_ < 0) {
        LabelInforDate->clear();
        LabelInforHosei->clear();
        LabelInforError->setText(QStringLiteral("データが存在しません。"));
        return;
    }
    const InclinoSurvey& survey = record->Surveys[size_t(surveyIndex_)];
    const QString date = InclinoModule::GetSurveyDateText(index_, surveyIndex_, true);
    LabelInforDate->setText(QStringLiteral("観測日 - ") + date);
    LabelInforHosei->setText(QStringLiteral("補正係数 = ") + QString::number(survey.Coefficient, 'f', 2));
    LabelInforError->clear();
}

QString InclinoDataCheckForm::EndDepthText(double depth)
{
    // Pads on the left to eight characters: "12.50m" gets two blanks, while "-100.00m" already
    // fills the width.
    const QString text = QString::number(depth, 'f', 2) + QLatin1Char('m');
    return QString(std::max<qsizetype>(8 - text.size(), 0), QLatin1Char(' ')) + text;
}

double InclinoDataCheckForm::FullScale(double largest)
{
    // The result lies above the largest deviation, so the curve stays inside the red limits: 4.9
    // gives 5, 5 gives 6, and 7.3 gives 8.
    return largest < 5 ? 5.0 : std::floor(largest) + 1.0;
}

InclinoCheckPlot InclinoDataCheckForm::DrawCheckPlot(int32_t index, int32_t surveyIndex)
{
    InclinoCheckPlot plot;
    // The axes and limits are added before any check of the data, so every early return still
    // yields a framed plot. The zero axes are at 25 and 75, and the dashed limits lie 20 to either
    // side.
    auto vertical = [&plot](double p, const QColor& color, bool dashed) {
        plot.lines.push_back({p, 10, p, 90, color, dashed});
    };
    vertical(25, Blue, false);
    vertical(75, Blue, false);
    vertical(5, Red, true);
    vertical(45, Red, true);
    vertical(55, Red, true);
    vertical(95, Red, true);
    if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size())
        return plot;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    if (record.SurveyCount <= 0 || surveyIndex < 0 || size_t(surveyIndex) >= record.Surveys.size())
        return plot;
    const InclinoSurvey& survey = record.Surveys[size_t(surveyIndex)];
    // Never more rows than every column holds.
    const size_t rows = std::min({size_t(std::max<int16_t>(survey.RowCount, 0)), survey.Depth.size(), survey.X0.size(),
                                  survey.X180.size(), survey.Y0.size(), survey.Y180.size()});
    if (rows == 0) {
        plot.message = QStringLiteral("データが存在しません。");
        return plot;
    }
    const double first = survey.Depth[0];
    // Last of the usable rows, which may come before the survey's own last row when one column is
    // shorter.
    const double last = survey.Depth[rows - 1];
    auto text = [&plot](double p, double q, const QString& t) { plot.texts.push_back({p, q, t}); };
    const QString noDepth = QStringLiteral("深度が設定されていないデータがあります。");
    text(20, 5, QStringLiteral("X 方向"));
    if (Present(first))
        text(20, 95, EndDepthText(first));
    else
        plot.message = noDepth;
    if (Present(last))
        text(20, 9, EndDepthText(last));
    else
        plot.message = noDepth;
    text(70, 5, QStringLiteral("Y 方向"));
    // A missing end depth was already reported in the X half, so here the text is just left out.
    if (Present(first))
        text(70, 95, EndDepthText(first));
    if (Present(last))
        text(70, 9, EndDepthText(last));

    // Rows without a complete pair keep MissingValue, which the later loops skip.
    std::vector<double> dx(rows, MissingValue), dy(rows, MissingValue);
    double sumX = 0, sumY = 0;
    int32_t countX = 0, countY = 0;
    for (size_t r = 0; r < rows; ++r) {
        if (Present(survey.X0[r]) && Present(survey.X180[r])) {
            // Readings of 12 and -10 with a coefficient of 0.5 give 1. A row lacking either
            // reading adds nothing to the sum or the count, so the mean covers complete pairs
            // only.
            dx[r] = (survey.X0[r] + survey.X180[r]) * survey.Coefficient;
            sumX += dx[r];
            ++countX;
        }
        if (Present(survey.Y0[r]) && Present(survey.Y180[r])) {
            dy[r] = (survey.Y0[r] + survey.Y180[r]) * survey.Coefficient;
            sumY += dy[r];
            ++countY;
        }
    }
    // The tick spacing follows the last depth: 71 still gives 5, 100 gives 10, and 151.5 gives 20.
    const double pitch = !Present(last) ? 5 : last > 151 ? 20 : last > 71 ? 10 : 5;
    const double meanX = countX > 0 ? sumX / countX : 0;
    const double meanY = countY > 0 ? sumY / countY : 0;
    // -1 stands for "no complete pair". Absolute deviations are 0 or more, so one valid row lifts
    // it above the mark that side tests for.
    double largestX = -1, largestY = -1;
    for (size_t r = 0; r < rows; ++r) {
        // This needs a second pass, since the mean is known only after all rows are summed. Values
        // 1 and 3 have the mean 2 and become -1 and 1.
        if (Present(dx[r])) {
            dx[r] -= meanX;
            largestX = std::max(largestX, std::fabs(dx[r]));
        }
        if (Present(dy[r])) {
            dy[r] -= meanY;
            largestY = std::max(largestY, std::fabs(dy[r]));
        }
    }
    // q below divides by last - first, so equal, missing or non-finite end depths stop here,
    // keeping the texts placed so far.
    const bool mapped = Present(first) && Present(last) && first != last && std::isfinite(last - first);
    if (!mapped)
        return plot;
    // Maps the first depth to 90 and the last to 10. With depths from 0 to 40, a depth of 10 lands
    // at 90 - 10 * 80 / 40 = 70.
    auto q = [first, last](double d) { return 90.0 - (d - first) * 80.0 / (last - first); };
    // The ticks start at -100 m; a stored depth far off the scale draws no endless walk.
    const double steps = std::floor((last + 100.0) / pitch);
    // k is a double like steps, so a huge step count needs no narrowing to an integer. -100 is a
    // multiple of 5, 10 and 20, so the ticks fall on round depths at each pitch.
    for (double k = 0; k <= steps && k <= 100000; ++k) {
        const double d = -100.0 + k * pitch;
        if (d < first)
            continue;
        plot.lines.push_back({21, q(d), 29, q(d), Blue, false});
        plot.lines.push_back({71, q(d), 79, q(d), Blue, false});
        // Ticks within 0.1 of either end get no label, as the end depths have their own texts
        // there.
        if (first + 0.1 < d && d < last - 0.1) {
            const QString label = QString::number(int64_t(std::nearbyint(d))) + QLatin1Char('m');
            text(31, q(d) + 1.5, label);
            text(81, q(d) + 1.5, label);
        }
    }
    // Draws one half of the plot; zero is the position of its axis, and minusAt and plusAt are
    // where the two scale texts begin.
    auto side = [&](const std::vector<double>& deviation, double largest, double zero, double minusAt, double plusAt) {
        if (largest <= -1)
            return;
        const double scale = FullScale(largest);
        text(minusAt, 95, ScaleText(QStringLiteral("-"), scale));
        text(plusAt, 95, ScaleText(QStringLiteral("+"), scale));
        for (size_t r = 0; r < rows; ++r)
            if (Present(survey.Depth[r]))
                plot.lines.push_back({zero - 2, q(survey.Depth[r]), zero + 2, q(survey.Depth[r]), Blue, false});
        // r + 1 < rows keeps the index in range and draws nothing for a single row. A row with a
        // missing value breaks the curve there; its neighbours are not joined across the gap.
        for (size_t r = 0; r + 1 < rows; ++r) {
            if (!Present(deviation[r]) || !Present(deviation[r + 1]) || !Present(survey.Depth[r])
                || !Present(survey.Depth[r + 1]))
                continue;
            // Full scale equals 20 units, the distance from the axis to a red limit: a deviation
            // of 2.5 at scale 5 on the X axis gives 25 + 20 * 2.5 / 5 = 35.
            plot.lines.push_back({zero + 20 * deviation[r] / scale, q(survey.Depth[r]),
                                  zero + 20 * deviation[r + 1] / scale, q(survey.Depth[r + 1]), Black, false});
        }
    };
    // The axis positions 25 and 75 must match the blue verticals drawn at the top. Each half has
    // its own scale, so equal swings in X and Y can stand for different amounts.
    side(dx, largestX, 25, 1, 40);
    side(dy, largestY, 75, 51, 90);
    return plot;
}
