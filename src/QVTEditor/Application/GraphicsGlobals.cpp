#include "QVTEditor/Application/GraphicsGlobals.h"

#include "QVTEditor/Application/Application.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

namespace GraphicsGlobalsDetail
{
// The application's dialog for each touch-screen type: the touch-screen
// dialog for processing, settings and unified, none for the external one.
QWidget *ApplicationDialogForType(int type)
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr)
        return nullptr;
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
    case TOUCHSCREEN_UNIFIED:
        return application->GetUserInterfaceDialog();
    case TOUCHSCREEN_SETTINGS:
        return application->GetSecondaryUserInterfaceDialog();
    case TOUCHSCREEN_EXTERNAL:
        return application->GetExternalUserInterfaceDialog();
    default:
        return nullptr;
    }
}
} // namespace GraphicsGlobalsDetail

// The creation and tear-down orders of the graphics globals, as stated in
// the header. A step whose class this program does not carry is listed in
// its place, so that the order holds.
void InitGraphicsGlobals()
{
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
    gUISettings = new cUISettings;
    gDrawingUtility = new cProjectDrawingUtility;
    gThemeColours = new cThemeColours;
    SetUserInterfaceDialogGetter(&GraphicsGlobalsDetail::ApplicationDialogForType);
}

void UnInitGraphicsGlobals()
{
    // The QML engine first: its image-loading threads ask the graphics
    // factory for images, and end with the engine.
    cQMLEngineManager::DeleteInstance();
    SetUserInterfaceDialogGetter(nullptr);
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactory::DeleteInstance();
    if (gUISettings != nullptr)
        gUISettings->deleteLater();
    gUISettings = nullptr;
    delete gDrawingUtility;
    gDrawingUtility = nullptr;
    if (gThemeColours != nullptr)
        gThemeColours->deleteLater();
    gThemeColours = nullptr;
}

void Clearup()
{
    // 1. The touch-screen fonts, then the project fonts and the widget
    //    library's (already gone with the touch-screen fonts when those
    //    were built).
    cTouchScreenFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    // 2. The FX panels' styles, which pointed into those fonts.
    cFXGUIFontManager::Cleanup();
    // 3. The resource image store.
    cImageManager::DeleteInstance();
    // 4. cApplicationUtility::UnRegisterFonts(): the program registers no
    //    fonts of its own ("Arial" comes from the system).
    // The QML engine manager is gone already (UnInitGraphicsGlobals).
}
