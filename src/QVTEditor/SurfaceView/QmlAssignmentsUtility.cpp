/*
 * Makes the names under which QML controls register and requests the parameter links between those
 * names and the surface's objects. A create method here takes its driver name from the matching
 * name method and hands it to a link function, which settles parameters, direction and sync. Those
 * requests meet in CreateDelayedAssignment(), where one static flag decides between a static queue
 * and the global system builder. ProcessDelayedAssignments() has to run once the builder exists,
 * because it empties the queue whether or not it finds one. The talkback relink goes past the
 * queue and talks to the builder directly.
 */
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"

#include <QQmlEngine>

#include <cstring>

// Static, like the queue below, so one flag governs requests from whichever caller.
// ProcessDelayedAssignments() clears it and ResetDelayedAssignments() sets it again.
bool cQmlAssignmentsUtility::mDelayingCreateAssignments = true;
// Kept in the order of the requests, because a controller's range link has to reach the builder
// ahead of its value link.
std::vector<sParameterLinkingCommand> cQmlAssignmentsUtility::mDelayedAssignments;

namespace QmlAssignmentsText
{
namespace N = SurfaceObjectNames;
// A key's state, an LED's and a controller's value, here and on the surface.
static_assert(N::SWITCH_VALUE == N::LED_STATE && N::SWITCH_VALUE == N::CONTROLLER_VALUE, "one control value");
// The parameter used on both ends of key, LED and controller links, and on the driver's end of the
// bank switcher links.
constexpr UWORD VALUE = N::SWITCH_VALUE;
constexpr UWORD RANGE = N::CONTROLLER_RANGE;
// Used for the strip level meter; the GR meter is linked on VALUE instead.
constexpr UWORD METER_NO_BALLISTICS = N::METER_VALUE_NO_BALLISTICS;
// Compared with the length without the terminator: 63 characters pass, 64 are traced.
constexpr int NAME_LIMIT = 64; // a net object's name is shorter

// Bank switcher parameter blocks, one parameter per strip of the bank.
namespace B = BankSwitcherProtocol;
// The first parameter of a block. The strip's index in its bank, from 0, is added to it, so index
// 3 uses PRE_POST_KEY + 3. The index is not checked against the block's size, so callers must keep
// it within the bank or the link lands on a parameter of something else.
constexpr UWORD PRE_POST_KEY = B::BANK_PARAM_PRE_POST_BUTTON;
constexpr UWORD PRE_POST_ICON = B::BANK_PARAM_PRE_ICON;
constexpr UWORD PRE_POST_MODE = B::BANK_PARAM_PRE_POST_MODE;
constexpr UWORD ON_KEY = B::BANK_PARAM_MIX_ASSIGN_BUTTON;
constexpr UWORD ON_ICON = B::BANK_PARAM_ON_ICON;
constexpr UWORD ON_MODE = B::BANK_PARAM_MIX_ASSIGN_MODE;
constexpr UWORD STRIP_NAME = B::BANK_PARAM_TEXT;
constexpr UWORD STRIP_TOP1_TEXT = B::BANK_PARAM_TOP_TEXT;
constexpr UWORD STRIP_COLOUR = B::BANK_PARAM_COLOUR;
constexpr UWORD STRIP_PEAKING = B::BANK_PARAM_PEAKING;
constexpr UWORD STRIP_ROTARY_TYPE = B::BANK_PARAM_ROTARY_TYPE;
// One parameter for the whole switcher, not the start of a block, so no strip index is added.
constexpr UWORD SPILL_MODE_ACTIVE = BankSwitcherProtocol::PARAM_SPILL_ACTIVE;
// Belongs to the channel mapper, not to the bank switcher like the constants above it.
constexpr UWORD TALK_STATE = ChannelMapperProtocol::P_TALK_1;

// Returns the bytes by value. Callers take constData() of the result inside the call's own
// expression, where the temporary lives until the call returns; a pointer stored for a later
// statement would dangle.
QByteArray Bytes(const QString &name)
{
    return name.toLocal8Bit();
}

// Puts the number in place of %1 as plain decimal without padding: 7 with the mute pattern gives
// "Editor Qml Control Surface Channel 7 Mute Switch".
QString StripName(const char *pattern, int number)
{
    return QString(pattern).arg(number);
}

// Bank 2, index 0 and "On LED" give "Editor Qml Control Surface Bank 2 Channel 0 On LED". The
// ending is joined on after both numbers are filled in, so the blank at the end of the pattern is
// what separates them.
QString BankStripName(const char *ending, int bank, int index)
{
    return QString("Editor Qml Control Surface Bank %1 Channel %2 ").arg(bank).arg(index) + ending;
}

// Numbers other than 2 and 3 give the left bank, so an unknown bank is not noticed here.
// CreateStripTextLink() finds its names another way and treats an unknown bank differently.
const char *BankSwitcherName(int bankNumber)
{
    switch (bankNumber)
    {
    case 2: return BankSwitcherProtocol::MIDDLE_BANK_SWITCHER;
    case 3: return BankSwitcherProtocol::RIGHT_BANK_SWITCHER;
    default: return BankSwitcherProtocol::LEFT_BANK_SWITCHER;
    }
}
} // namespace QmlAssignmentsText

using namespace QmlAssignmentsText;

// Without a parent, so no other QObject deletes the instance along with itself.
cQmlAssignmentsUtility::cQmlAssignmentsUtility() : QObject(nullptr) {}

// Makes the instance on the first call and hands out the same pointer from then on. The ownership
// call matters because a QML engine otherwise owns the object its singleton provider returns and
// deletes it with itself, which would leave this static pointer dangling for the next engine or
// C++ caller.
cQmlAssignmentsUtility *cQmlAssignmentsUtility::GetInstance()
{
    static cQmlAssignmentsUtility *instance = nullptr;
    if (!instance)
    {
        instance = new cQmlAssignmentsUtility;
        // The program keeps it for its whole run, whichever engine asked.
        QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    }
    return instance;
}

// Ignores both arguments, so several engines share one object.
QObject *GetQmlAssignmentUtility(QQmlEngine *, QJSEngine *)
{
    return cQmlAssignmentsUtility::GetInstance();
}

// ---- request queue

void cQmlAssignmentsUtility::CreateDelayedAssignment(const char *sourceName, UWORD sourceParameter,
                                                     const char *destinationName, UWORD destinationParameter,
                                                     bool bidirectional, UBYTE remove, UBYTE sync)
{
    // Filled in completely before the holding flag is looked at, so a held request and a direct
    // one carry the same command. A refused path drops the request in either mode.
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    // A name that does not fit is refused (traced by the setter).
    if (!command.SetSourcePath(sourceName) || !command.SetDestinationPath(destinationName))
        return;
    command.mSync = sync;
    command.mRemove = remove;
    // The direction is stored in the command as well as passed to the builder, because the replay
    // of a held request has nothing but the command to read it from.
    command.mBidirectional = bidirectional ? 1 : 0;
    // Tested before the builder, since a request may be held while no builder exists yet.
    if (mDelayingCreateAssignments)
    {
        mDelayedAssignments.push_back(command);
        return;
    }
    // With holding off, a request that finds no builder is traced and lost; it does not go back
    // into the queue.
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder for \"%s\" -> \"%s\"", sourceName, destinationName);
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

// Replays the held requests. A second call finds an empty queue and does nothing more.
void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    // Cleared before the replay, so a request made from now on goes straight to the builder and
    // does not wait for another call.
    mDelayingCreateAssignments = false;
    std::vector<sParameterLinkingCommand> held;
    // Swapping empties the shared queue and leaves the loop a private list, which no new request
    // can change while it is being walked.
    held.swap(mDelayedAssignments);
    if (!gSystemBuilder)
    {
        if (!held.empty())
            ERR_TRACE("No system builder for %d held links", int(held.size()));
        // The private list ends here, so the held requests are gone even if a builder appears
        // later. Three held links give one trace with the number 3.
        return;
    }
    // First in, first out, with the direction read back from the command.
    for (const sParameterLinkingCommand &command : held)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

// Sets the flag and nothing else: links already given to the builder stay, and the queue is not
// cleared. New requests then wait for the next ProcessDelayedAssignments().
void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    mDelayingCreateAssignments = true;
}

// ---- link functions

std::string cQmlAssignmentsUtility::SurfaceNamePrefix()
{
    // Looked up anew for each request, so a held link carries the prefix of the moment it was
    // asked for. If the discovery object changes before the queue is processed, the held names do
    // not follow.
    const cSurfaceDiscoveryObject *object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object ? object->GetNamePrefix() : std::string();
}

// Reports and returns, never refuses. The link functions pass the surface name before the prefix
// is joined on, so the length traced is that of the bare name. The name must not be null, because
// strlen() reads it.
void cQmlAssignmentsUtility::CheckNameLength(const char *name) const
{
    const int length = int(strlen(name));
    if (length >= NAME_LIMIT)
        DebugErrTrace(__FILE__, __LINE__, "void cQmlAssignmentsUtility::CheckNameLength(const char *) const",
                      "Net object name '%s' too long (%d)", name, length);
}

// The general two-way, synced link with the surface object as source. The two parameters may
// differ, as for the spill key, which joins a bank switcher parameter to the driver's VALUE. The
// prefix goes on the surface name; the driver name is used as given.
void cQmlAssignmentsUtility::CreateSurfaceLink(const char *surfaceName, UWORD surfaceParameter,
                                               const char *driverName, UWORD driverParameter) const
{
    CheckNameLength(driverName);
    CheckNameLength(surfaceName);
    const std::string source = SurfaceNamePrefix() + surfaceName;
    CreateDelayedAssignment(source.c_str(), surfaceParameter, driverName, driverParameter, true, 0, 1);
}

// A key's state has the same parameter on both ends, so the names are enough.
void cQmlAssignmentsUtility::CreateSurfaceSwitchLink(const char *surfaceName, const char *driverName) const
{
    CreateSurfaceLink(surfaceName, VALUE, driverName, VALUE);
}

// Here the surface side is one fixed object, the switch manager, and the parameter tells its keys
// apart instead of the object name.
void cQmlAssignmentsUtility::CreateSurfaceSwitchManagerLink(UWORD parameter, const char *driverName) const
{
    CreateSurfaceLink(N::SWITCH_MANAGER, parameter, driverName, VALUE);
}

// Not built on CreateSurfaceLink(), because that one links both ways; an LED's driver follows the
// surface and sends nothing back.
void cQmlAssignmentsUtility::CreateSurfaceLEDLink(const char *surfaceName, const char *driverName) const
{
    CheckNameLength(driverName);
    CheckNameLength(surfaceName);
    const std::string source = SurfaceNamePrefix() + surfaceName;
    CreateDelayedAssignment(source.c_str(), VALUE, driverName, VALUE, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceContinuousControllerLink(const char *surfaceName,
                                                                   const char *driverName) const
{
    CheckNameLength(driverName);
    CheckNameLength(surfaceName);
    const std::string source = SurfaceNamePrefix() + surfaceName;
    // One way, so the driver takes its range from the surface and cannot alter it there. It is
    // requested before the value, and both the queue and the direct path keep that order.
    CreateDelayedAssignment(source.c_str(), RANGE, driverName, RANGE, false, 0, 1);
    CreateDelayedAssignment(source.c_str(), VALUE, driverName, VALUE, true, 0, 1);
}

// One way and unsynced, with the same parameter on both ends. The caller chooses it, since the two
// strip meters use different ones.
void cQmlAssignmentsUtility::CreateSurfaceMeterLink(const char *surfaceName, const char *driverName,
                                                    UWORD parameter) const
{
    CheckNameLength(driverName);
    CheckNameLength(surfaceName);
    const std::string source = SurfaceNamePrefix() + surfaceName;
    CreateDelayedAssignment(source.c_str(), parameter, driverName, parameter, false, 0, 0);
}

// Joins a driver to one parameter of a bank's switcher object. For bank 2, index 3, the On key
// links driver VALUE to ON_KEY + 3 of the middle switcher both ways, while the On LED links
// ON_ICON + 3 of that switcher to driver VALUE one way.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLink(int bankNumber, UWORD bankSwitcherParameter,
                                                           const char *driverName, UWORD driverParameter,
                                                           bool isSwitch) const
{
    const char *baseName = BankSwitcherName(bankNumber);
    CheckNameLength(baseName);
    CheckNameLength(driverName);
    const std::string bankSwitcher = SurfaceNamePrefix() + baseName;
    // The flag swaps source and destination, so the parameters have to swap with the names. The
    // prefix stays with the bank switcher on either side.
    if (isSwitch)
        CreateDelayedAssignment(driverName, driverParameter, bankSwitcher.c_str(), bankSwitcherParameter, true, 0, 0);
    else
        CreateDelayedAssignment(bankSwitcher.c_str(), bankSwitcherParameter, driverName, driverParameter, false, 0,
                                1);
}

// Fixes the driver's parameter to VALUE and passes the flag on. It is the flag and not this
// function's name that makes the link two-way, so the key methods below pass true.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD bankSwitcherParameter,
                                                                 const char *driverName, bool isSwitch) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParameter, driverName, VALUE, isSwitch);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD bankSwitcherParameter,
                                                              const char *driverName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParameter, driverName, VALUE, false);
}

// Makes the same request as the LED function above: one way from the bank switcher, synced.
void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD bankSwitcherParameter,
                                                               const char *driverName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParameter, driverName, VALUE, false);
}

// Links one of a strip's display values, such as name, colour or peak, one way from the bank
// switcher to the driver. Unlike the bank switcher functions above, it takes the switcher's name
// from the surface's hardware description and adds no prefix itself.
void cQmlAssignmentsUtility::CreateStripTextLink(int bankNumber, UWORD firstParameter, int stripIndex,
                                                 const QString &driverName) const
{
    // Held in a local because its pointer is needed by two separate statements.
    const QByteArray driver = Bytes(driverName);
    CheckNameLength(driver.constData());
    // The surface's own names for its bank switchers; an unknown bank is
    // traced by the description and gives an empty name.
    static const cSurfaceHardwareDiscoveryBase localDescription;
    const cSurfaceDiscoveryObject *object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    // Falls back to the local description both when no surface object is known and when that
    // object has no hardware description, so the pointer is never null below.
    const cSurfaceHardwareDiscoveryBase *description =
        object && object->GetSurfaceHardwareDiscovery() ? object->GetSurfaceHardwareDiscovery() : &localDescription;
    // Bank numbers count from 1 and eBank is built from 0, so bank 1 becomes eBank(0) and bank 3
    // becomes eBank(2).
    const std::string source = description->GetBankSwitcherName(eBank(bankNumber - 1));
    CreateDelayedAssignment(source.c_str(), UWORD(firstParameter + stripIndex), driver.constData(), VALUE, false, 0,
                            1);
}

// ---- strips by strip number

namespace QmlAssignmentsText
{
// StripName() fills the %1 of these patterns. The QML side gets the finished text from the name
// methods, so a changed pattern reaches the control and its link together.
const char *const MUTE_DRIVER = "Editor Qml Control Surface Channel %1 Mute Switch";
const char *const DCA_MUTE_LED_DRIVER = "Editor Qml Control Surface Channel %1 DCA Mute LED";
const char *const SELECT_DRIVER = "Editor Qml Control Surface Channel %1 Select Switch";
// Differs from the select pattern above so that two drivers can be registered for one surface key.
const char *const DISPLAY_SELECT_DRIVER = "Editor Qml Control Surface Channel Display %1 Select Switch";
const char *const MIX_DRIVER = "Editor Qml Control Surface Channel %1 Mix Switch";
const char *const MIX_LED_DRIVER = "Editor Qml Control Surface Channel %1 Mix LED";
const char *const PAFL_DRIVER = "Editor Qml Control Surface Channel %1 PAFL Switch";
const char *const FADER_DRIVER = "Editor Qml Control Surface Motor Fader %1";
const char *const ROTARY_LED_DRIVER = "Editor Qml Control Surface %1 Rotary LED";
const char *const METER_DRIVER = "Editor Qml Control Surface Channel Meter %1";
const char *const GR_METER_DRIVER = "Editor Qml Control Surface Channel GR Meter %1";
const char *const GATE_ACTIVE_DRIVER = "Editor Qml Control Surface Channel Gate Active LED %1";
} // namespace QmlAssignmentsText

// The strip methods below follow this pair: the name method is where the driver name is made, and
// the link method calls it again for the destination. The strings whose pointers are passed on are
// temporaries that last until the link function returns.
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMuteSwitchName(int n) const { return StripName(MUTE_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelMuteSwitchLink(int n) const
{
    CreateSurfaceSwitchLink(N::ChannelMuteSwitch(n).c_str(),
                            Bytes(qmlControlSurfaceChannelMuteSwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDCAMuteLEDName(int n) const { return StripName(DCA_MUTE_LED_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelDCAMuteLEDLink(int n) const
{
    CreateSurfaceLEDLink(N::ChannelDCAMuteLED(n).c_str(), Bytes(qmlControlSurfaceChannelDCAMuteLEDName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelSelectSwitchName(int n) const { return StripName(SELECT_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelSelectSwitchLink(int n) const
{
    CreateSurfaceSwitchLink(N::ChannelSelectSwitch(n).c_str(),
                            Bytes(qmlControlSurfaceChannelSelectSwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelDisplaySelectSwitchName(int n) const
{
    return StripName(DISPLAY_SELECT_DRIVER, n);
}
// Two drivers linked both ways to one key follow each other through it: selecting on either one
// reaches the surface key and from there the other.
void cQmlAssignmentsUtility::createControlSurfaceChannelDisplaySelectSwitchLink(int n) const
{
    // The same surface key as the strip's select key.
    CreateSurfaceSwitchLink(N::ChannelSelectSwitch(n).c_str(),
                            Bytes(qmlControlSurfaceChannelDisplaySelectSwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixSwitchName(int n) const { return StripName(MIX_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelMixSwitchLink(int n) const
{
    CreateSurfaceSwitchLink(N::ChannelMixSwitch(n).c_str(),
                            Bytes(qmlControlSurfaceChannelMixSwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMixLEDName(int n) const { return StripName(MIX_LED_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelMixLEDLink(int n) const
{
    CreateSurfaceLEDLink(N::ChannelMixSwitchLED(n).c_str(), Bytes(qmlControlSurfaceChannelMixLEDName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPAFLSwitchName(int n) const { return StripName(PAFL_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelPAFLSwitchLink(int n) const
{
    CreateSurfaceSwitchLink(N::ChannelPAFLSwitch(n).c_str(),
                            Bytes(qmlControlSurfaceChannelPAFLSwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMotorFaderName(int n) const { return StripName(FADER_DRIVER, n); }
// Makes two requests, range and then value, where the key and LED methods make one.
void cQmlAssignmentsUtility::createControlSurfaceChannelMotorFaderLink(int n) const
{
    CreateSurfaceContinuousControllerLink(N::MotorFader(n).c_str(),
                                          Bytes(qmlControlSurfaceChannelMotorFaderName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryLEDName(int n) const { return StripName(ROTARY_LED_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLEDLink(int n) const
{
    CreateSurfaceLEDLink(N::ChannelRotaryLED(n).c_str(), Bytes(qmlControlSurfaceChannelRotaryLEDName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelMeterName(int n) const { return StripName(METER_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelMeterLink(int n) const
{
    // This parameter is used on both ends, so the driver has to receive the reading under the same
    // number, not under VALUE.
    CreateSurfaceMeterLink(N::ChannelMeter(n).c_str(), Bytes(qmlControlSurfaceChannelMeterName(n)).constData(),
                           METER_NO_BALLISTICS);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGRMeterName(int n) const { return StripName(GR_METER_DRIVER, n); }
void cQmlAssignmentsUtility::createControlSurfaceChannelGRMeterLink(int n) const
{
    CreateSurfaceMeterLink(N::GRMeter(n).c_str(), Bytes(qmlControlSurfaceChannelGRMeterName(n)).constData(), VALUE);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelGateActiveLEDName(int n) const
{
    return StripName(GATE_ACTIVE_DRIVER, n);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelGateActiveLEDLink(int n) const
{
    CreateSurfaceLEDLink(N::ChannelGateActiveLED(n).c_str(),
                         Bytes(qmlControlSurfaceChannelGateActiveLEDName(n)).constData());
}

// The text leaves out the words "Control Surface" that the other strip names carry: 3 gives
// "Editor Qml Channel 3 Pad Switch".
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPadSwitchName(int n) const
{
    return StripName("Editor Qml Channel %1 Pad Switch", n);
}

// The type is the first argument but the last number in the text: type 2 on strip 5 gives "Editor
// Qml Control Surface Channel Rotary 5 Child 2".
QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryName(int rotaryType, int n) const
{
    return QString("Editor Qml Control Surface Channel Rotary %1 Child %2").arg(n).arg(rotaryType);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLink(int rotaryType, int n) const
{
    // Types count from 1, so 0 is refused as well as anything above the last function. Refusing
    // means a trace and no link; the name method does not check and gives a name for any number.
    if (rotaryType < 1 || rotaryType > N::CHANNEL_ROTARY_FUNCTIONS)
    {
        ERR_TRACE("Unknown rotary type");
        return;
    }
    // The surface name takes the strip first and the type second, the reverse of this class's own
    // methods. Both are plain int, so a mix-up would compile.
    CreateSurfaceContinuousControllerLink(N::ChannelRotaryChild(n, rotaryType).c_str(),
                                          Bytes(qmlControlSurfaceChannelRotaryName(rotaryType, n)).constData());
}

// ---- strips by bank and index

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostSwitchName(int b, int i) const
{
    // From here on a strip is given by bank, from 1, and index, from 0. Bank 1, index 0 gives
    // "Editor Qml Control Surface Bank 1 Channel 0 PrePost Switch".
    return BankStripName("PrePost Switch", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostSwitchLink(int b, int i) const
{
    // The sum is an int and is narrowed back to the parameter type. The true makes the driver the
    // source of a two-way link.
    CreateSurfaceBankSwitcherSwitchLink(b, UWORD(PRE_POST_KEY + i),
                                        Bytes(qmlControlSurfaceChannelPrePostSwitchName(b, i)).constData(), true);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostLEDName(int b, int i) const
{
    return BankStripName("PrePost LED", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostLEDLink(int b, int i) const
{
    // The lamp reads the icon block, not the key block, so what it shows comes from the bank
    // switcher and not from the press.
    CreateSurfaceBankSwitcherLEDLink(b, UWORD(PRE_POST_ICON + i),
                                     Bytes(qmlControlSurfaceChannelPrePostLEDName(b, i)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelPrePostModeName(int b, int i) const
{
    return BankStripName("PrePost Mode", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelPrePostModeLink(int b, int i) const
{
    // A third block for the same strip: key, icon and mode each have their own driver and their
    // own link.
    CreateSurfaceBankSwitcherModeLink(b, UWORD(PRE_POST_MODE + i),
                                      Bytes(qmlControlSurfaceChannelPrePostModeName(b, i)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnSwitchName(int b, int i) const
{
    return BankStripName("On Switch", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelOnSwitchLink(int b, int i) const
{
    // Same scheme as the pre/post key, with the On blocks in place of the pre/post ones.
    CreateSurfaceBankSwitcherSwitchLink(b, UWORD(ON_KEY + i), Bytes(qmlControlSurfaceChannelOnSwitchName(b, i)).constData(),
                                        true);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnLEDName(int b, int i) const
{
    return BankStripName("On LED", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelOnLEDLink(int b, int i) const
{
    CreateSurfaceBankSwitcherLEDLink(b, UWORD(ON_ICON + i), Bytes(qmlControlSurfaceChannelOnLEDName(b, i)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelOnModeName(int b, int i) const
{
    return BankStripName("On Mode", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelOnModeLink(int b, int i) const
{
    CreateSurfaceBankSwitcherModeLink(b, UWORD(ON_MODE + i), Bytes(qmlControlSurfaceChannelOnModeName(b, i)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryTypeName(int b, int i) const
{
    // Worded differently from the BankStripName() names: bank 1, index 0 gives "Editor Qml Control
    // Surface Channel Rotary Type Bank 1 Strip 0".
    return QString("Editor Qml Control Surface Channel Rotary Type Bank %1 Strip %2").arg(b).arg(i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryTypeLink(int b, int i) const
{
    // With false the driver only listens: it learns the rotary type from the bank switcher and
    // cannot set it.
    CreateSurfaceBankSwitcherLink(b, UWORD(STRIP_ROTARY_TYPE + i),
                                  Bytes(qmlControlSurfaceChannelRotaryTypeName(b, i)).constData(), VALUE, false);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelNameName(int b, int i) const
{
    return BankStripName("Channel Name", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelNameLink(int b, int i) const
{
    CreateStripTextLink(b, STRIP_NAME, i, qmlControlSurfaceChannelNameName(b, i));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelTop1TextName(int b, int i) const
{
    return BankStripName("Top1 Text", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelTop1TextLink(int b, int i) const
{
    CreateStripTextLink(b, STRIP_TOP1_TEXT, i, qmlControlSurfaceChannelTop1TextName(b, i));
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelColorName(int b, int i) const
{
    return BankStripName("Channel Color", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelColorLink(int b, int i) const
{
    // The colour takes the same route as the strip's texts, because that function links a
    // parameter whatever it holds.
    CreateStripTextLink(b, STRIP_COLOUR, i, qmlControlSurfaceChannelColorName(b, i));
}

// QML looks invokable methods up by their exact spelling at run time, so a rename here is not
// caught when the C++ is built.
QString cQmlAssignmentsUtility::qmlControlSurfaceChannePeakLEDName(int b, int i) const
{
    return BankStripName("Channel Peak", b, i);
}
void cQmlAssignmentsUtility::createControlSurfaceChannelPeakLEDLink(int b, int i) const
{
    CreateStripTextLink(b, STRIP_PEAKING, i, qmlControlSurfaceChannePeakLEDName(b, i));
}

// ---- layer keys

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerSwitchName(int b, int layer) const
{
    return QString("Editor Qml Control Surface Fader Bank %1 Layer %2 Switch").arg(b).arg(layer);
}
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerSwitchLink(int b, int layer) const
{
    // Bank and layer both go into the object's name, so a layer key is an object of its own and
    // needs no parameter offset.
    CreateSurfaceSwitchLink(N::FaderBankLayerSwitch(b, layer).c_str(),
                            Bytes(qmlControlSurfaceFaderBankLayerSwitchName(b, layer)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceFaderBankLayerPeakLEDName(int b, int layer) const
{
    return QString("Editor Qml Control Surface Fader Bank %1 Layer %2 Peak LED").arg(b).arg(layer);
}
void cQmlAssignmentsUtility::createControlSurfaceFaderBankLayerPeakLEDLink(int b, int layer) const
{
    CreateSurfaceLEDLink(N::FaderBankLayerPeakLED(b, layer).c_str(),
                         Bytes(qmlControlSurfaceFaderBankLayerPeakLEDName(b, layer)).constData());
}

QString cQmlAssignmentsUtility::qmlProcessingFaderBankLayerSwitchName(int b, int layer) const
{
    return QString("Editor Qml Processing Fader Bank %1 Layer %2 Switch").arg(b).arg(layer);
}
void cQmlAssignmentsUtility::createProcessingFaderBankLayerSwitchLink(int b, int layer) const
{
    // The same surface key as the control surface's layer key under a second driver name, so the
    // two drivers stay in step through the key.
    CreateSurfaceSwitchLink(N::FaderBankLayerSwitch(b, layer).c_str(),
                            Bytes(qmlProcessingFaderBankLayerSwitchName(b, layer)).constData());
}

// ---- soft keys

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeySwitchName(int n) const
{
    return StripName("Editor Qml Control Surface Soft Key %1 Switch", n);
}
void cQmlAssignmentsUtility::createControlSurfaceSoftKeySwitchLink(int n) const
{
    CreateSurfaceSwitchLink(N::UserSwitch(n).c_str(), Bytes(qmlControlSurfaceSoftKeySwitchName(n)).constData());
}

QString cQmlAssignmentsUtility::qmlControlSurfaceSoftKeyLedName(int n) const
{
    return StripName("Editor Qml Control Surface Soft Key %1 Led", n);
}
void cQmlAssignmentsUtility::createControlSurfaceSoftKeyLedLink(int n) const
{
    // Linked both ways, like a key.
    CreateSurfaceSwitchLink(N::UserLED(n).c_str(), Bytes(qmlControlSurfaceSoftKeyLedName(n)).constData());
}

// ---- back-end keys

QString cQmlAssignmentsUtility::qmlControlSurfaceSpillActiveSwitchName() const
{
    return "Editor Qml Control Surface Spill Active Switch";
}
void cQmlAssignmentsUtility::createControlSurfaceSpillActiveSwitchLink() const
{
    // Calls the general function because the parameters differ: the spill parameter on the bank
    // switcher's side, VALUE on the driver's. OBJECT_NAME gets the surface prefix there.
    CreateSurfaceLink(BankSwitcherProtocol::OBJECT_NAME, SPILL_MODE_ACTIVE,
                      Bytes(qmlControlSurfaceSpillActiveSwitchName()).constData(), VALUE);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceRotaryFunctionIndexSwitchName() const
{
    return "Editor Qml Control Surface Rotary Function Index Switch";
}
void cQmlAssignmentsUtility::createControlSurfaceRotaryFunctionIndexSwitchLink() const
{
    // Links the manager's own VALUE, unlike CreateSurfaceSwitchManagerLink(), where a parameter
    // picks one key of a manager.
    CreateSurfaceSwitchLink(N::ENCODER_FUNCTION_SWITCH_MANAGER,
                            Bytes(qmlControlSurfaceRotaryFunctionIndexSwitchName()).constData());
}

// ---- talkback

void cQmlAssignmentsUtility::relinkSurfaceTalkbackSwitch(bool) const
{
    // Returns without a trace when there is no builder, and nothing is kept for later.
    if (!gSystemBuilder)
        return;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // The prefix here is the rack's, from the stage box object, not the surface's. Without a rack
    // the mapper's bare name is used.
    const std::string mapper = (rack ? rack->GetNamePrefix() : std::string()) + ChannelMapperProtocol::OBJECT_NAME;
    sParameterLinkingCommand command;
    // The mapper is the source and the talk key the destination, the key's name being used without
    // a prefix.
    command.mSourceParam = TALK_STATE;
    command.mDestParam = VALUE;
    // Both paths are checked before anything is sent, so a refused name leaves the present link as
    // it was.
    if (!command.SetSourcePath(mapper.c_str()) || !command.SetDestinationPath(N::TALK_SWITCH))
        return;
    command.mSync = 1;
    // The removal goes first and the same command follows with this mark cleared, so both name the
    // same ends and parameters. In the opposite order the link would end up removed.
    command.mRemove = 1;
    gSystemBuilder->AddLinkCommandToList(command, true);
    command.mRemove = 0;
    gSystemBuilder->AddLinkCommandToList(command, true);
}
