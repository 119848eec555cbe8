/*
 * Provides the shared machinery that turns object names and parameter numbers into link commands.
 * CreateAssignments stores the prefixes and the direction first, then calls the virtual methods in
 * which derived classes describe their links. Those mostly go through QueueRows, which names both
 * ends, fills in the parameter numbers and hands each command to the system builder. Two further
 * helpers read the rack's mixer and stereo input configuration under the poll lock.
 */
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLink.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

#include <cstdio>

// The builder pointer is taken once, at construction. An object made while the global pointer is
// null keeps the null and drops its links with a trace.
cRemoteParameterLink::cRemoteParameterLink()
    : mSystemBuilder(gSystemBuilder)
{
}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix,
                                             bool localIsMaster)
{
    // The prefixes and the direction have to be set before the virtual calls, because naming and
    // the surface check read them while links are queued.
    mRackPrefix = rackPrefix;
    mSurfacePrefix = surfacePrefix == "/" ? std::string() : surfacePrefix;
    mLocalIsMaster = localIsMaster;
    CreateStaticAssignments();
    CreateInitialInputAndMixerConfigAssignments();
}

std::vector<cRemoteParameterLink::sParameterPair> cRemoteParameterLink::Range(UWORD first, UWORD last)
{
    std::vector<sParameterPair> pairs;
    // The counter is wider than UWORD so that a last value of 0xFFFF still ends the loop. When
    // first is greater than last the result is empty.
    for (unsigned parameter = first; parameter <= last; ++parameter)
        pairs.push_back({UWORD(parameter), UWORD(parameter)});
    return pairs;
}

std::vector<cRemoteParameterLink::sParameterPair> cRemoteParameterLink::Same(std::initializer_list<UWORD> parameters)
{
    std::vector<sParameterPair> pairs;
    for (UWORD parameter : parameters)
        pairs.push_back({parameter, parameter});
    return pairs;
}

bool cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char *objectName, sParameterLinkingCommand &command,
                                                           bool onRack)
{
    if (!onRack && mSurfacePrefix.empty())
    {
        ERR_TRACE("Remote surface not specified");
        return false;
    }
    std::string remoteName = (onRack ? mRackPrefix : mSurfacePrefix) + objectName;
    std::string localName = objectName;
    StringToParamLinkingCommand(remoteName, localName, command);
    return true;
}

bool cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char *format, sParameterLinkingCommand &command,
                                                           int index, bool onRack)
{
    char name[MAX_FORMATTED_NAME + 1] = {};
    // The index counts from 0 and the object names from 1, so index 0 names object 1. Longer names
    // are cut to 71 characters.
    std::snprintf(name, sizeof(name), format, index + 1);
    return CreateSourceAndDestForLinkParam(name, command, onRack);
}

void cRemoteParameterLink::StringToParamLinkingCommand(std::string &remoteName, std::string &localName,
                                                       sParameterLinkingCommand &command)
{
    // After the swap remoteName holds the local name, so the lines below can always write it as
    // the source. The parameters are references, so the caller's strings are exchanged too.
    if (mLocalIsMaster)
        remoteName.swap(localName);
    CopyRemoteLinkPath(command.mSourcePath, remoteName, true);
    CopyRemoteLinkPath(command.mDestinationPath, localName, false);
}

bool cRemoteParameterLink::NameFixedDirection(const char *objectName, sParameterLinkingCommand &command, bool onRack,
                                              bool fromUnit)
{
    if (!onRack && mSurfacePrefix.empty())
    {
        ERR_TRACE("Remote surface not specified");
        return false;
    }
    const std::string remoteName = (onRack ? mRackPrefix : mSurfacePrefix) + objectName;
    const std::string localName = objectName;
    CopyRemoteLinkPath(command.mSourcePath, fromUnit ? remoteName : localName, true);
    CopyRemoteLinkPath(command.mDestinationPath, fromUnit ? localName : remoteName, false);
    return true;
}

void cRemoteParameterLink::AddLinkCommandToList(const sParameterLinkingCommand &command, bool bidirectional)
{
    if (mSystemBuilder == nullptr)
    {
        ERR_TRACE("No system builder for the link %s -> %s", command.mSourcePath, command.mDestinationPath);
        return;
    }
    mSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

void cRemoteParameterLink::QueueParameter(sParameterLinkingCommand &command, unsigned parameter, bool bidirectional)
{
    // Writes into the caller's command, which lets a caller name the objects once and queue many
    // parameters in turn.
    command.mSourceParam = command.mDestParam = UWORD(parameter & 0xFFFF);
    AddLinkCommandToList(command, bidirectional);
}

void cRemoteParameterLink::QueueRows(const std::vector<sLinkRow> &rows, UBYTE remove, int number)
{
    for (const sLinkRow &row : rows)
    {
        const bool onRack = row.mSide == SIDE_RACK;
        // Skipping here avoids the error trace that the naming helpers would write for each
        // surface row.
        if (!onRack && !HasSurface())
            continue;
        // A row with count 8 and first number 1 yields objects 1 to 8 when number is 0, but only
        // object 5 when number is 5. A row with count 0 runs once under its plain name, whatever
        // number is.
        const int instances = row.mCount > 0 && number <= 0 ? row.mCount : 1;
        for (int instance = 0; instance < instances; ++instance)
        {
            char name[MAX_FORMATTED_NAME + 1] = {};
            const char *objectName = row.mName;
            if (row.mCount > 0)
            {
                std::snprintf(name, sizeof(name), row.mName, number > 0 ? number : row.mFirstNumber + instance);
                objectName = name;
            }
            sParameterLinkingCommand command;
            command.mSync = row.mSync;
            command.mRemove = remove;
            const bool named = row.mDirection == DIRECTION_MASTER
                                   ? CreateSourceAndDestForLinkParam(objectName, command, onRack)
                                   : NameFixedDirection(objectName, command, onRack,
                                                        row.mDirection == DIRECTION_FROM_UNIT);
            if (!named)
                continue;
            for (const sParameterPair &pair : row.mParameters)
            {
                // The pair follows source and destination, not unit and editor. Under
                // DIRECTION_MASTER those roles can change, so a pair with two different numbers
                // needs a row with a fixed direction.
                command.mSourceParam = pair.mSource;
                command.mDestParam = pair.mDestination;
                AddLinkCommandToList(command, row.mBidirectional);
            }
        }
    }
}

sMixerConfigurationSettings cRemoteParameterLink::GetRackMixerConfiguration()
{
    // The lock is held until the return value has been built, so the configuration is read from
    // the discovery object entirely under it.
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData cRemoteParameterLink::GetRackInputStereoConfiguration()
{
    sIPStereoConfigurationData stereo;
    cSyscallPollLocker lock;
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        const auto &pairs = rack->GetInputConfiguration();
        // Stops at the shorter of the rack's list and the array, and entries beyond that keep
        // their initial value. Because sizeof counts bytes, the bound equals the number of entries
        // only while each takes one byte.
        for (size_t pair = 0; pair < pairs.size() && pair < sizeof(stereo.mStereo); ++pair)
            stereo.mStereo[pair] = pairs[pair];
    }
    return stereo;
}
