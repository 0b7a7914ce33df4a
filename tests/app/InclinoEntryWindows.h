#pragma once

// The entry windows of the borehole instruments, opened as a user opens them:
// a double click on the leaf in the site tree of the main window.

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "common/forms/DocumentHost.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "WindowDriving.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The entry window of the instrument of that kind and name, or null when the
// double click on its leaf opened none (or more than one).
template <class Form>
Form* OpenEntryFromTree(MainFrame& frame, int16_t kind, const QString& name)
{
    PicExplorer& tree = frame.Tree();
    QTreeWidget* view = tree.GenbaTreeView;
    QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(kind, name));
    EXPECT_NE(leaf, nullptr);
    if (!leaf)
        return nullptr;
    view->scrollToItem(leaf);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
    if (frame.MdiArea().subWindowList().size() != 1)
        return nullptr;
    return qobject_cast<Form*>(DocumentHost::FormOf(frame.MdiArea().subWindowList().first()));
}

inline InclinoForm* OpenInclinoFromTree(MainFrame& frame, const QString& name)
{
    return OpenEntryFromTree<InclinoForm>(frame, KindInclino, name);
}

// Three surveys from 2021-03-05, a day apart, of `rows` rows 0.5 m apart:
// survey s reads X0 10 + s and X180 10 - s (a tilt of s a row), Y 5 and 5.
inline void AddThreeEvenSurveys(InclinoGaugeRecord& record, int rows)
{
    for (int s = 0; s < 3; ++s) {
        InclinoSurvey survey;
        survey.SurveyDate = Day(2021, 3, 5 + s);
        InclinoModule::ResizeSurveyRows(survey, rows);
        for (int r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = 10 + s;
            survey.X180[size_t(r)] = 10 - s;
            survey.Y0[size_t(r)] = 5;
            survey.Y180[size_t(r)] = 5;
        }
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = 3;
    record.Loaded = true;
}

// A pipe strain gauge of one direction, 5 m drilled, with three surveys from
// 2021-03-05, a day apart, of `rows` rows 1 m apart: survey s reads XN 100 + s
// against XR 100.
inline void AddThreeDistSurveys(DistGaugeRecord& record, int rows)
{
    record.Header.DrillDepth = 5;
    record.GaugeLayout = 0;
    for (int s = 0; s < 3; ++s) {
        DistSurvey survey;
        survey.SurveyDate = Day(2021, 3, 5 + s);
        DistModule::ResizeSurveyRows(survey, rows);
        for (int r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = r + 1;
            survey.XN[size_t(r)] = 100 + s;
            survey.XR[size_t(r)] = 100;
        }
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = 3;
    record.Loaded = true;
}
