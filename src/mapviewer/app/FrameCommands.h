#pragma once

// The frame's commands as its menus, toolbars and string table number them.
enum class FrameCommand : int {
    Apply = 57603,
    CadOutput = 32804,
    ShapefileOutput = 32803,
    Close = 57665,
    ZoomIn = 32791,
    ZoomOut = 32792,
    FitWhole = 32781,
    NorthArrow = 32795,
    ScaleBar = 32797,
    Legend = 32796,
    UnitLength = 32799,
    StandardMap = 32777,
    PaleMap = 32778,
    BlankMap = 32779,
    AerialPhoto = 32780,
    SeamlessGeology = 32782,
    LandslideLandform = 32789,
    ClearCache = 32800,
    ShowToolbars = 32793,
    StatusBar = 59393,
    ProxySettings = 32802,
    About = 57664,
    // The toolbars' customisation, from the menu and from a user's own toolbar.
    Customize = 126,
};

// What the panes and the map engine tell the frame, numbered from WM_APP as
// they always were; the frame is called with them directly.
enum class FrameMessage : int {
    Redraw = 0,
    PartVisibility = 1,
    MouseUseHelp = 2,
    BackgroundKindChosen = 3,
    NoticeClicked = 4,
    NewPlan = 11,
    OpenPlan = 12,
    Jobsite = 101,
    BackgroundOpen = 102,
    BackgroundClose = 103,
    InstAngleOpen = 104,
    InstAngleClose = 105,
    InclinoOpen = 110,
    InclinoClose = 111,
    DistOpen = 112,
    DistClose = 113,
    TiltOpen = 114,
    TiltClose = 115,
    GpsOpen = 116,
    GpsClose = 117,
    ExpandOpen = 118,
    ExpandClose = 119,
    CadOutput = 150,
    ShapefileOutput = 151,
};

// The map engine's editing commands that the frame opens and closes.
enum class StageCommand { Background, InstAngle, Inclino, Dist, Tilt, Gps, Expand };

// The six background kinds; any other command of the background range is 9999.
inline constexpr int BackgroundKindCount = 6;
inline constexpr int UnknownBackgroundKind = 9999;
int BackgroundKindOfCommand(int command);
FrameCommand CommandOfBackgroundKind(int kind);
