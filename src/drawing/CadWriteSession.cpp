#include "drawing/CadWriteSession.h"

#include "cadcontrol/Brindle2.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDefine.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "platform/RecordingSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace CadWriteSession {

namespace {

constexpr int32_t CadWhite = WinRgb(255, 255, 255);
// Scale of the drawing as the control records it on the paper.
constexpr double CadPaperScale = 10.0;

std::unique_ptr<Brindle::_DBrindle2> MakeCadControl(const ControlFactory& factory)
{
    const QString className = QString::fromLatin1(Brindle::LaterBuildClassName);
    if (factory)
        return factory(className);
    return Brindle::CreateBrindleControl(className, nullptr);
}

void DeclareCadPaper(Brindle::_DBrindle2& control, const CadPaper& paper)
{
    double width = paper.width;
    double height = paper.height;
    PaperModule::PaperSizeOf(paper.sizeIndex, paper.orientation, width, height);
    const bool standardLandscape = paper.sizeIndex >= 1 && paper.sizeIndex <= 13 && paper.orientation != 1;
    if (standardLandscape)
        control.SetPaperInfo(int16_t(paper.sizeIndex - 1), -1, CadPaperScale, width, height);
    else
        control.SetPaperInfo(13, 0, CadPaperScale, width, height);
}

// Clears `CadControl` however the write ends.
struct CadControlRelease {
    ~CadControlRelease() { CadControl = nullptr; }
};

// The control writes into a private folder beside the target under the target's
// own name (the formats record the file name), and the finished file is then
// renamed over the old one, so a failed write leaves the old file as it was. A
// folder that takes no new entry cannot take the renamed file either, and a
// read-only file is the user's to keep: both are refused before anything is
// written.
bool SaveCadFile(Brindle::_DBrindle2& control, const QString& path)
{
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    QTemporaryDir staging(target.absolutePath() + QStringLiteral("/.cad-write-XXXXXX"));
    if (!staging.isValid())
        return false;
    const QString staged = staging.filePath(target.fileName());
    if (!control.SaveFile(staged) || !QFileInfo(staged).isFile())
        return false;
    return std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target.absoluteFilePath()).constData())
        == 0;
}

} // namespace

int16_t CadFileType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tlv"))
        return 0;
    if (suffix == QLatin1String("dxf"))
        return 1;
    if (suffix == QLatin1String("sfc"))
        return 2;
    if (suffix == QLatin1String("p21"))
        return 3;
    return -1;
}

void DeclareLineTypes(Brindle::_DBrindle2& control, int16_t fileType)
{
    control.InitLineType();
    if (fileType < 0 || fileType > 3)
        return;
    const bool blackShowsWhite = fileType == 0 || fileType == 1;
    for (int16_t style = 0; style <= 14; ++style) {
        int16_t thickness = 0;
        int16_t pattern = 0;
        DrawDefine::LineStyleToPenParts(style, thickness, pattern);
        for (int16_t colour = 0; colour < 16; ++colour) {
            const int32_t rgb = ZColor_::Instance().ToRGB(colour);
            const int32_t second = (blackShowsWhite && rgb == 0) ? CadWhite : rgb;
            control.AddLineType(TolvaOCXModule::CadLineTypeName(colour, pattern, thickness), pattern,
                                SaveDXFModule::CadLineWidth(thickness), rgb, second);
        }
    }
}

CadWriteResult Write(const QString& path, const CadPaper& paper, double orgX, double orgY, const DrawPass& draw,
                     const ControlFactory& factory)
{
    std::unique_ptr<Brindle::_DBrindle2> control;
    try {
        control = MakeCadControl(factory);
    } catch (...) {
        return CadWriteResult::Failed;
    }
    if (!control)
        return CadWriteResult::Failed;

    CadControlRelease release;
    CadControl = control.get();
    try {
        TolvaOCXModule::ResetCadPen();
        control->Initialize();
        DeclareCadPaper(*control, paper);
        control->SetCoordSpacifyOnthePaper();
        DeclareLineTypes(*control, CadFileType(path));
        control->SetPropLineType(0);
        control->SetPropScale(100);
        control->SetPropLayer(0);
        control->SetPropGroup(0);

        // The primitives draw nothing on this surface; it only stands in for a
        // device so that routines expecting one find it.
        RecordingSurface surface;
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(50);
        view.Zoom = 1.0;
        double width = paper.width;
        double height = paper.height;
        PaperModule::PaperSizeOf(paper.sizeIndex, paper.orientation, width, height);
        view.Width = int32_t(std::lround(width));
        view.Height = int32_t(std::lround(height));
        view.Left = -width / 2;
        view.Top = height / 2;
        SaveDXFModule::SetCadOrigin(orgX, orgY);
        if (draw)
            draw(view);

        const bool saved = SaveCadFile(*control, path);
        control->InitLineType();
        return saved ? CadWriteResult::Saved : CadWriteResult::SaveFailed;
    } catch (...) {
        return CadWriteResult::Failed;
    }
}

} // namespace CadWriteSession
