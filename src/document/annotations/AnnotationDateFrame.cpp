#include "document/annotations/AnnotationDateFrame.h"

#include "document/annotations/AnnotationDateRow.h"

#include <QCheckBox>
#include <QVBoxLayout>

AnnotationDateFrame::AnnotationDateFrame(const QString& caption, FieldLeaveChecks& checks, QWidget* parent)
    : QFrame(parent)
    , SpecifyDateCheck(new QCheckBox(caption, this))
    , Rows{new AnnotationDateRow(0, checks, this), new AnnotationDateRow(1, checks, this)}
{
    setObjectName(QStringLiteral("FrameSpecifyDate"));
    SpecifyDateCheck->setObjectName(QStringLiteral("SpecifyDateCheck"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SpecifyDateCheck, 0, Qt::AlignLeft);
    layout->addWidget(Rows[0]);
    layout->addWidget(Rows[1]);
    connect(SpecifyDateCheck, &QCheckBox::clicked, this, &AnnotationDateFrame::EnableRows);
    EnableRows();
}

void AnnotationDateFrame::SetCaption(const QString& caption)
{
    SpecifyDateCheck->setText(caption);
}

void AnnotationDateFrame::SetTwoRows(bool twoRows)
{
    twoRows_ = twoRows;
    Rows[0]->SetPointNameShown(twoRows);
    Rows[1]->SetPointNameShown(twoRows);
    Rows[1]->SetCalendarShown(twoRows);
    Rows[1]->setVisible(twoRows);
}

void AnnotationDateFrame::SetTied(bool tied)
{
    SpecifyDateCheck->setChecked(tied);
    EnableRows();
}

bool AnnotationDateFrame::Tied() const
{
    return SpecifyDateCheck->isChecked();
}

void AnnotationDateFrame::EnableRows()
{
    // The rows keep what they show while disabled.
    Rows[0]->SetRowEnabled(Tied());
    Rows[1]->SetRowEnabled(Tied());
}

bool AnnotationDateFrame::ConfirmDates()
{
    // A figure tied to dates needs readable ones: a click outside the time axis
    // or a bad entry would otherwise tie it to no date.
    if (!Tied())
        return true;
    return Rows[0]->ConfirmDate() && (!twoRows_ || Rows[1]->ConfirmDate());
}

QList<QWidget*> AnnotationDateFrame::TabControls() const
{
    return QList<QWidget*>{SpecifyDateCheck} << Rows[0]->TabControls() << Rows[1]->TabControls();
}

void AnnotationDateFrame::KeepPickedDatesIn(double& start, double& end)
{
    connect(Rows[0], &AnnotationDateRow::Picked, this, [&start](double date) { start = date; });
    connect(Rows[1], &AnnotationDateRow::Picked, this, [&end](double date) { end = date; });
}
