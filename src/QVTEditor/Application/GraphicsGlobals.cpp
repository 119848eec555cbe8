#include "QVTEditor/Application/GraphicsGlobals.h"

cProjectSwitchImageFactory *gProjectSwitchImageFactory = nullptr;
cUISettings *gUISettings = nullptr;
cProjectDrawingUtility *gDrawingUtility = nullptr;
cThemeColours *gThemeColours = nullptr;

// The creation and tear-down orders of the graphics globals, as stated in
// the header. A step whose class this program does not carry is listed in
// its place, so that the order holds.
void InitGraphicsGlobals()
{
    // 1. gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
    // 2. gUISettings = new cUISettings;
    // 3. gDrawingUtility = new cProjectDrawingUtility;
    // 4. gThemeColours = new cThemeColours;
}

void UnInitGraphicsGlobals()
{
    // 1. cSwitchImageFactory::DeleteInstance(), then delete gProjectSwitchImageFactory.
    // 2. cGraphicsFactoryInterface<cProjectGraphicsFactory>::DeleteInstance().
    // 3. gUISettings->deleteLater(), gUISettings = nullptr.
    // 4. delete gDrawingUtility, gDrawingUtility = nullptr.
    // 5. gThemeColours->deleteLater(), gThemeColours = nullptr.
}

void Clearup()
{
    // 1. cTouchScreenFontManager::Cleanup()
    // 2. cFXGUIFontManager::Cleanup()
    // 3. cImageManager::DeleteInstance()
    // 4. cApplicationUtility::UnRegisterFonts()
    // 5. cQMLEngineManager::DeleteInstance()
}
