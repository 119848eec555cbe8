// The texts and pictures an IP controller's screen shows for a key: the
// short text on the key picture, the long text of the set-up pages, the
// data text (which strip, scene, group or unit the key works) and the
// picture colour of an LED colour.
//
// Plain functions; any thread.
#pragma once

#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/RGBLEDColours.h"

#include <QString>

class cSoftControl;
class cSoftSetting;

class cIPCtlrLCDScreenManagerUtility
{
public:
    // By the setting's function; unused gives the empty text, and a
    // function without a key text is traced and gives the empty text.
    static QString SoftSettingShortText(const cSoftSetting &setting);
    static QString SoftSettingLongText(const cSoftSetting &setting);
    // What the key works, from the control's setting.
    static QString GetSoftFunctionDataText(const cSoftControl &control);
    static QString GetSoftFunctionDataText(const cSoftSetting &setting);
    // Whether a key of that function works the one channel strip its
    // setting names.
    static bool IsChannelStripFunction(int function);
    // Magenta, cyan and white show the green picture; a colour above white
    // is traced and shows the off picture.
    static eLCDButtonImages LEDColourToButtonImage(UBYTE colour);
};
