#include "QVTEditor/Application/GraphicsGlobals.h"

#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

cProjectSwitchImageFactory *gProjectSwitchImageFactory = nullptr;

// The creation and tear-down orders of the graphics globals, as stated in
// the header. A step whose class this program does not carry is listed in
// its place, so that the order holds.
void InitGraphicsGlobals()
{
    // 1. gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
    gUISettings = new cUISettings;
    gDrawingUtility = new cProjectDrawingUtility;
    gThemeColours = new cThemeColours;
}

void UnInitGraphicsGlobals()
{
    // The QML engine first: its image-loading threads ask the graphics
    // factory for images, and end with the engine.
    cQMLEngineManager::DeleteInstance();
    // 1. cSwitchImageFactory::DeleteInstance(), then delete gProjectSwitchImageFactory.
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
    // 1. The touch-screen fonts: the widget library's font manager.
    cFontManager::Cleanup();
    // 2. cFXGUIFontManager::Cleanup()
    // 3. cImageManager::DeleteInstance()
    // 4. cApplicationUtility::UnRegisterFonts(): the program registers no
    //    fonts of its own ("Arial" comes from the system).
    // The QML engine manager is gone already (UnInitGraphicsGlobals).
}
