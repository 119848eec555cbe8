/*
 * Translates between source-type rows, socket locations and socket proxies, and keeps one set of
 * driver links for a committed socket's preamp and scene-safe switch. The static lookups hold no
 * state and answer -1, NOT_IN_LIST or an empty result when nothing fits. The constructor makes the
 * drivers unlinked; LinkPreamp and LinkSceneSafe then attach them to a socket and remember the
 * object names used. Removal works from those remembered names, so it still undoes the right links
 * after the proxy has changed or gone.
 */
#include "TouchScreen/Forms/Setup/Audio/PatchSourceChoice.h"

#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/SocketPreampProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"

#include <algorithm>

namespace PatchSourceChoiceDetail
{
using C = cPatchSourceChoice;
// The high byte less 0x80 is the gain in whole dB: 0x85 - 0x80 = 5 and 0xBC - 0x80 = 60.
constexpr UWORD GAIN_MINIMUM = 0x8500; // 5 dB
constexpr UWORD GAIN_MAXIMUM = 0xBC00; // 60 dB

// The input source panel's row that has the same text as a shared row:
// its rows run alike up to the FX outputs, then it has one more.
int InputSourceRow(int row)
{
    return row == C::VODAZUV_MAIN_ZORVANE_SELECTION ? int(cInputSourceAssignPanel::VODAZUV_MAIN_ZORVANE_SELECTION)
                                                     : row;
}

// Indexed by row, so the order has to match the selection constants of the class. The -1 entries
// are the unassign and rack FX rows, which stand for no socket. If NUMBER_OF_SHARED_ROWS grows
// without a new entry here, the gap is filled with 0, not -1, and reads as a location.
const int LOCATIONS[C::NUMBER_OF_SHARED_ROWS] = {
    -1,
    cSocket::LOC_VODAZUV_LOCAL,
    cSocket::LOC_SURFACE_LOCAL,
    cSocket::LOC_SURFACE_STROND,
    cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B,
    cSocket::LOC_SURFACE_USB,
    cSocket::LOC_VODAZUV_STROND_12,
    cSocket::LOC_VODAZUV_STROND_34,
    cSocket::LOC_VODAZUV_IO_PORT_A,
    cSocket::LOC_VODAZUV_IO_PORT_B,
    cSocket::LOC_VODAZUV_IO_PORT_C,
    -1,
    cSocket::LOC_VODAZUV_ZORVANE_MAIN,
};
} // namespace PatchSourceChoiceDetail

QString cPatchSourceChoice::RowText(int row)
{
    if (row < 0 || row >= NUMBER_OF_SHARED_ROWS)
        return QString();
    return cInputSourceAssignPanel::SelectionText(PatchSourceChoiceDetail::InputSourceRow(row), false);
}

int cPatchSourceChoice::LocationOfRow(int row)
{
    if (row < 0 || row >= NUMBER_OF_SHARED_ROWS)
        return -1;
    return PatchSourceChoiceDetail::LOCATIONS[row];
}

int cPatchSourceChoice::RowOfLocation(int location)
{
    // Without this test -1 would match the first -1 in the table and come back as row 0, the
    // unassign row.
    if (location < 0)
        return -1;
    for (int row = 0; row < NUMBER_OF_SHARED_ROWS; ++row)
    {
        if (PatchSourceChoiceDetail::LOCATIONS[row] == location)
            return row;
    }
    return -1;
}

QList<UBYTE> cPatchSourceChoice::InactiveRows(eZorvaneConnection connection)
{
    QList<UBYTE> rows;
    // The panel answers in its own row numbers, so this undoes the mapping of InputSourceRow for
    // the one shared row that is numbered differently.
    for (UBYTE row : cInputSourceAssignPanel::GetDisabledSelections(connection))
        rows.append(row == cInputSourceAssignPanel::VODAZUV_MAIN_ZORVANE_SELECTION ? VODAZUV_MAIN_ZORVANE_SELECTION
                                                                                   : row);
    return rows;
}

std::vector<cSocketProxy *> cPatchSourceChoice::InputSockets(int location)
{
    std::vector<cSocketProxy *> proxies;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cSocketProxyManager *manager = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    // The range is checked before the cast, so the -1 that LocationOfRow gives for a row without a
    // socket ends in an empty result. A missing holder or manager ends the same way.
    cSocketProxyList *list = manager != nullptr && location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS
                                 ? manager->GetInputSockets(cSocket::eSocketLocation(location))
                                 : nullptr;
    if (list != nullptr)
    {
        // The pointers are borrowed from the manager's list; the caller must not delete them.
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
            proxies.push_back(it->get());
    }
    return proxies;
}

UWORD cPatchSourceChoice::PositionOf(const std::vector<cSocketProxy *> &list, const cSocketProxy *proxy)
{
    const auto at = std::find(list.begin(), list.end(), proxy);
    // The position counts from 0, so the third proxy gives 2. A null proxy is reported as missing
    // even if the list holds a null entry.
    return proxy != nullptr && at != list.end() ? UWORD(at - list.begin()) : NOT_IN_LIST;
}

cSocketProxy *cPatchSourceChoice::ProxyOf(cAudioSendPoint *source)
{
    return PreampPageParts::ProxyOf(source);
}

std::string cPatchSourceChoice::SceneSafeManager(int location)
{
    // The unit that owns the socket decides which manager and which prefix apply. Surface USB and
    // the rack's main link have rows in the list but no case here, so they take the default
    // branch.
    switch (location)
    {
    case cSocket::LOC_VODAZUV_LOCAL:
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        return cDiscovery::NamePrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return cSurfaceDiscovery::NamePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
    default:
        ERR_TRACE("Unhandled Socket");
        return std::string();
    }
}

cPatchSourceChoice::cPatchSourceChoice(const cControlData &controlData, const sControls &controls,
                                       const sNames &names, QObject *owner)
{
    namespace S = SocketPreampProtocol;
    const int screen = controlData.GetTouchScreenType();
    mPhantom = new cSwitchControlDriverWrapper(controls.mPhantom, cControlData::ApplyPrefix(screen, names.mPhantom));
    mPad = new cSwitchControlDriverWrapper(controls.mPad, cControlData::ApplyPrefix(screen, names.mPad));
    mSafe = new cSwitchControlDriverWrapper(controls.mSafe, cControlData::ApplyPrefix(screen, names.mSafe));
    // Made before the two steps below, since the gain widget and the pad's exponent switcher both
    // work on this driver's value interpreter. Sharing it is what lets the pad affect the gain
    // that is displayed.
    mGain = new cUserControlDriverWrapper(&CC_FORMAT_PADDED_GAIN_DB, controls.mGain,
                                          cControlData::ApplyPrefix(screen, names.mGain),
                                          PatchSourceChoiceDetail::GAIN_MINIMUM, PatchSourceChoiceDetail::GAIN_MAXIMUM,
                                          false, controlData.GetExternalControllerManager());
    controls.mGain->ConnectToValueInterpreter(mGain->GetValueInterpreter());
    {
        // The net object is created under the poll lock; the inner block releases it as soon as
        // the switcher exists.
        cSyscallPollLocker lock;
        mPadExponent = MakeNetObject<cJTCCExponentSwitcher>(cControlData::ApplyPrefix(screen, names.mPadExponent),
                                                            mGain->GetValueInterpreter(), S::PAD_OUT_EXPONENT,
                                                            S::PAD_IN_EXPONENT, owner);
    }
}

cPatchSourceChoice::~cPatchSourceChoice()
{
    // The switcher steers the gain's interpreter: it leaves the router
    // before the page's widgets go.
    mPadExponent.reset();
}

void cPatchSourceChoice::LinkPreamp(const cSocketProxy *proxy, UBYTE remove)
{
    namespace S = SocketPreampProtocol;
    std::string object;
    if (remove != 0)
    {
        // The swap takes the name and clears the member in one step, so a second removal finds it
        // empty and returns without unlinking twice.
        object.swap(mLinkedPreamp);
        if (object.empty())
            return;
    }
    else
    {
        // These checks come before any old link is dropped. A call for a socket without a usable
        // preamp therefore leaves earlier links standing, and a caller moving to such a socket has
        // to remove them first.
        const cSocket *socket = proxy != nullptr ? proxy->GetRealSocket() : nullptr;
        if (socket == nullptr || !socket->CouldHavePreamp() || socket->GetPreampName().empty())
            return;
        // Has to run before mLinkedPreamp takes the new name, because the nested call unlinks
        // whatever that member holds. Linking the same socket again simply unlinks and relinks it.
        if (!mLinkedPreamp.empty())
            LinkPreamp(nullptr, 255);
        object = socket->GetPreampName();
        mLinkedPreamp = object;
    }
    mPhantom->Link(object.c_str(), S::P_PHANTOM_POWER, remove, 1);
    mPad->Link(object.c_str(), S::P_PAD, remove, 1);
    // The pad parameter feeds two clients, the switch and the exponent switcher, so both have to
    // be linked and unlinked together or the gain display would stop matching the pad.
    mPadExponent->Link(object.c_str(), S::P_PAD, remove);
    mGain->Link(object.c_str(), S::P_GAIN, remove, true);
}

void cPatchSourceChoice::LinkSceneSafe(const cSocketProxy *proxy, UBYTE remove)
{
    std::string object;
    UWORD parameter = 0;
    if (remove != 0)
    {
        object.swap(mLinkedSafe);
        // One manager object serves many sockets, so the name alone does not identify the link;
        // the parameter stored with it is needed to take it away. It has meaning while mLinkedSafe
        // is not empty.
        parameter = mLinkedSafeParameter;
        if (object.empty())
            return;
    }
    else
    {
        const cSocket *socket = proxy != nullptr ? proxy->GetRealSocket() : nullptr;
        if (socket == nullptr || !socket->CouldHavePreamp())
            return;
        // Looked up before the old link is dropped, so a location without a manager leaves the
        // present link as it was.
        object = SceneSafeManager(socket->GetLocation());
        if (object.empty())
            return;
        // The old pair of object and parameter must still be in the members here; they are
        // overwritten only after the nested call has used them.
        if (!mLinkedSafe.empty())
            LinkSceneSafe(nullptr, 255);
        parameter = socket->GetSceneSafeParam();
        mLinkedSafe = object;
        mLinkedSafeParameter = parameter;
    }
    mSafe->Link(object.c_str(), parameter, remove, 1);
}
