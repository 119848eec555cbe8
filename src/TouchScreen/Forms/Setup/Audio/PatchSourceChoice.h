// What the setup pages that pick a patch source for one input (the PAFL
// buses' external inputs and the talkback input) choose alike: the list of
// source types with their socket locations, the rows the rack-to-surface
// link leaves unusable, the row and position a committed socket source
// shows as, and the links of the committed socket's preamp (48 V, pad, the
// pad's exponent on the gain display, gain) and scene-safe switch. The
// links always follow the committed source, never the edit on screen.
// GUI thread; the links take the dispatch lock themselves.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

class cControlData;
class cJTCCExponentSwitcher;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;
class QObject;

class cPatchSourceChoice
{
public:
    // The shared rows of the source-type list, in list order.
    static constexpr UBYTE UNASSIGN_SELECTION = 0;
    static constexpr UBYTE VODAZUV_INPUT_SOCKET_SELECTION = 1;
    static constexpr UBYTE SURFACE_INPUT_SOCKET_SELECTION = 2;
    static constexpr UBYTE SURFACE_STROND_SELECTION = 3;
    static constexpr UBYTE SURFACE_IO_PORT_A_SELECTION = 4;
    static constexpr UBYTE SURFACE_IO_PORT_B_SELECTION = 5;
    static constexpr UBYTE SURFACE_USB_SELECTION = 6;
    static constexpr UBYTE VODAZUV_STROND_A_SELECTION = 7;
    static constexpr UBYTE VODAZUV_STROND_B_SELECTION = 8;
    static constexpr UBYTE VODAZUV_IO_PORT_A_SELECTION = 9;
    static constexpr UBYTE VODAZUV_IO_PORT_B_SELECTION = 10;
    static constexpr UBYTE VODAZUV_IO_PORT_C_SELECTION = 11;
    static constexpr UBYTE RACK_FX_SELECTION = 12;
    static constexpr UBYTE VODAZUV_MAIN_ZORVANE_SELECTION = 13;
    static constexpr int NUMBER_OF_SHARED_ROWS = 14;
    // A socket's position when its proxy is missing from the list.
    static constexpr UWORD NOT_IN_LIST = 0xFFFF;

    // The translated text of a shared row; empty for any other.
    static QString RowText(int row);
    // The socket location of a socket row; -1 for the others.
    static int LocationOfRow(int row);
    // The row of a socket location; -1 for a location without a row.
    static int RowOfLocation(int location);
    // The rows the link mode leaves unusable.
    static QList<UBYTE> InactiveRows(eZorvaneConnection connection);
    // The input socket proxies of a location, in the proxy manager's order.
    static std::vector<cSocketProxy *> InputSockets(int location);
    static UWORD PositionOf(const std::vector<cSocketProxy *> &list, const cSocketProxy *proxy);
    // The proxy of the socket a send point belongs to; none for others.
    static cSocketProxy *ProxyOf(cAudioSendPoint *source);
    // The scene safe manager of a socket location's unit, with the unit's
    // prefix; empty, traced "Unhandled Socket", for any other location.
    static std::string SceneSafeManager(int location);

    // The preamp controls of a page and the names of their drivers (before
    // the screen's prefix).
    struct sControls
    {
        cSwitchWidget *mPhantom = nullptr;
        cSwitchWidget *mPad = nullptr;
        cValueWidget *mGain = nullptr;
        cSwitchWidget *mSafe = nullptr;
    };
    struct sNames
    {
        const char *mPhantom;
        const char *mPad;
        const char *mPadExponent;
        const char *mGain;
        const char *mSafe;
    };
    cPatchSourceChoice(const cControlData &controlData, const sControls &controls, const sNames &names,
                       QObject *owner);
    ~cPatchSourceChoice();
    cPatchSourceChoice(const cPatchSourceChoice &) = delete;
    cPatchSourceChoice &operator=(const cPatchSourceChoice &) = delete;

    // Make (remove 0) or take away (any other) the links of the proxy's
    // socket; a socket that cannot have a remote preamp gets none. A
    // removal takes away exactly what was made, whatever the proxy is now.
    void LinkPreamp(const cSocketProxy *proxy, UBYTE remove);
    void LinkSceneSafe(const cSocketProxy *proxy, UBYTE remove);

    const std::string &GetLinkedPreamp() const { return mLinkedPreamp; }
    const std::string &GetLinkedSafeObject() const { return mLinkedSafe; }
    UWORD GetLinkedSafeParameter() const { return mLinkedSafeParameter; }
    cSwitchControlDriverWrapper *GetPhantomDriver() const { return mPhantom; }
    cSwitchControlDriverWrapper *GetPadDriver() const { return mPad; }
    cSwitchControlDriverWrapper *GetSafeDriver() const { return mSafe; }
    cUserControlDriverWrapper *GetGainDriver() const { return mGain; }
    cJTCCExponentSwitcher *GetPadExponentSwitcher() const { return mPadExponent.get(); }

private:
    cSwitchControlDriverWrapper *mPhantom = nullptr;
    cSwitchControlDriverWrapper *mPad = nullptr;
    cSwitchControlDriverWrapper *mSafe = nullptr;
    cUserControlDriverWrapper *mGain = nullptr;
    tNetObjectPtr<cJTCCExponentSwitcher> mPadExponent;
    std::string mLinkedPreamp;
    std::string mLinkedSafe;
    UWORD mLinkedSafeParameter = 0;
};
