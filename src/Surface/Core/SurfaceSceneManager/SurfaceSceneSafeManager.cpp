#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include <memory>

namespace SurfaceSceneSafeManagerDetail
{
constexpr int MIDI_STRIPS = cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS;
constexpr int LOCAL_PREAMPS = 8;
constexpr int REMOTE_PREAMPS = 32;
constexpr int PORT_PREAMPS = 128;
// Where each preamp parameter's flags begin among the filter's sockets.
constexpr int LOCAL_SOCKET = 0;
constexpr int REMOTE_SOCKET = 8;
constexpr int PORT_4_SOCKET = 40;
constexpr int PORT_5_SOCKET = 168;

struct sPreampGroup
{
    UWORD mParameter;
    int mCount;
    int mFirstSocket;
};
constexpr sPreampGroup PREAMP_GROUPS[4] = {
    {cSurfaceSceneSafeManager::P_LOCAL_PREAMP, LOCAL_PREAMPS, LOCAL_SOCKET},
    {cSurfaceSceneSafeManager::P_REMOTE_PREAMP, REMOTE_PREAMPS, REMOTE_SOCKET},
    {cSurfaceSceneSafeManager::P_PORT_4_PREAMP, PORT_PREAMPS, PORT_4_SOCKET},
    {cSurfaceSceneSafeManager::P_PORT_5_PREAMP, PORT_PREAMPS, PORT_5_SOCKET},
};
} // namespace SurfaceSceneSafeManagerDetail

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char *name, cNonVolatileStorageManager &storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    mBeginSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mFilter = static_cast<cSurfaceSceneSafesOrRecallFilter *>(
        storage.AllocateBBSRAM(sizeof(cSurfaceSceneSafesOrRecallFilter)));
    mEndSentinel = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        mFilter->Reset();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    UpdateAllChannelSafes();
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager() = default;

void cSurfaceSceneSafeManager::CreateAssignments(const std::string &rackPrefix)
{
    RequestParameterLink(rackPrefix + SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME,
                         UWORD(PARAMETER_BASE + SceneSafeManagerProtocol::P_OTHER_AREA), GetName(),
                         P_RACK_OTHER_AREA, true, false);
}

bool *cSurfaceSceneSafeManager::PreampFlag(UWORD parameter)
{
    for (const auto &group : SurfaceSceneSafeManagerDetail::PREAMP_GROUPS)
        if (parameter >= group.mParameter && parameter < group.mParameter + group.mCount)
            return &mFilter->mSockets[group.mFirstSocket + (parameter - group.mParameter)].mPreamp;
    return nullptr;
}

void cSurfaceSceneSafeManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace SurfaceSceneSafeManagerDetail;
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    if (method >= P_MIDI_STRIP_ALL_SAFE && method <= P_RACK_OTHER_AREA)
    {
        const int needed = method == P_FILTER            ? cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH
                           : method == P_RACK_OTHER_AREA ? cStageBoxSceneSafesOrRecallFilter::OTHER_MESSAGE_LENGTH
                                                         : 1;
        if (message.GetLength() < needed)
        {
            ERR_TRACE("Scene safe message 0x%04X too short: %d bytes", int(method), int(message.GetLength()));
            return;
        }
    }
    if (method >= P_MIDI_STRIP_ALL_SAFE && method < P_MIDI_STRIP_ALL_SAFE + MIDI_STRIPS)
    {
        const int strip = method - P_MIDI_STRIP_ALL_SAFE;
        const bool safe = UBYTEToBool(message.GetDataBufferUBYTE(0));
        mFilter->mMIDIStrips[strip].SetAll(safe);
        // The message itself tells the current listeners; later ones are
        // answered from the remembered state.
        mMIDIStripAllSafe[strip] = safe;
        InformOtherObjectsOfAllSettingsChanged();
        InformOtherObjects(message);
        return;
    }
    if (method >= P_LOCAL_PREAMP && method < P_PORT_4_PREAMP)
    {
        *PreampFlag(method) = UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjectsOfAllSettingsChanged();
        InformOtherObjects(message);
        return;
    }
    if (method >= P_PORT_4_PREAMP && method < P_FILTER)
    {
        SetPortBPlusStrondPreampSafe(UBYTE(method - P_PORT_4_PREAMP), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    if (method == P_FILTER)
    {
        if (SetAllSettings(message))
            InformOtherObjects(message);
        return;
    }
    if (method == P_RACK_OTHER_AREA)
    {
        UpdateStageBoxOtherSettings(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    using namespace SurfaceSceneSafeManagerDetail;
    if (sourceMethod == P_FILTER)
        PackFilter();
    else if (sourceMethod >= P_MIDI_STRIP_ALL_SAFE && sourceMethod < P_MIDI_STRIP_ALL_SAFE + MIDI_STRIPS)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mMIDIStripAllSafe[sourceMethod - P_MIDI_STRIP_ALL_SAFE]), 0);
    }
    else if (const bool *flag = PreampFlag(sourceMethod))
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(*flag), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}

void cSurfaceSceneSafeManager::PackFilter()
{
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
    int offset = 0;
    mFilter->AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
}

void cSurfaceSceneSafeManager::UpdateAllChannelSafes()
{
    for (int strip = 0; strip < SurfaceSceneSafeManagerDetail::MIDI_STRIPS; ++strip)
    {
        const bool safe = mFilter->mMIDIStrips[strip].AreAllFiltersSet();
        if (safe == mMIDIStripAllSafe[strip])
            continue;
        mMIDIStripAllSafe[strip] = safe;
        InformOtherObjectsOfSceneSafeChange(UWORD(P_MIDI_STRIP_ALL_SAFE + strip), safe);
    }
}

bool cSurfaceSceneSafeManager::SetAllSettings(const cJTNetMessage &message)
{
    using namespace SurfaceSceneSafeManagerDetail;
    cSurfaceSceneSafesOrRecallFilter before = *mFilter;
    int offset = 0;
    if (!mFilter->GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
        return false;
    for (const auto &group : PREAMP_GROUPS)
        for (int i = 0; i < group.mCount; ++i)
        {
            const bool now = mFilter->mSockets[group.mFirstSocket + i].mPreamp;
            if (now != before.mSockets[group.mFirstSocket + i].mPreamp)
                InformOtherObjectsOfSceneSafeChange(UWORD(group.mParameter + i), now);
        }
    UpdateAllChannelSafes();
    return true;
}

bool cSurfaceSceneSafeManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Surface scene safe status too short: %d bytes", int(message.GetLength()));
        return false;
    }
    if (message.GetDataBufferUBYTE(0) != SURFACE_SCENE_SAFE_MANAGER_VERSION1)
    {
        ERR_TRACE("Version mismatch");
        return false;
    }
    int offset = 1;
    if (!mFilter->GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
        return false;
    UpdateAllChannelSafes();
    InformOtherObjectsOfAllSettingsChanged();
    return true;
}

void cSurfaceSceneSafeManager::GetStatus(const cJTNetMessage &message)
{
    mMessage.SetLength(UWORD(STATUS_LENGTH));
    mMessage.SetDataBufferUBYTE(SURFACE_SCENE_SAFE_MANAGER_VERSION1, 0);
    int offset = 1;
    mFilter->AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
    SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cSurfaceSceneSafeManager::SetPreampSafe(UBYTE input, bool safe)
{
    if (input >= SurfaceSceneSafeManagerDetail::LOCAL_PREAMPS)
    {
        ERR_TRACE("Invalid preamp input %d", int(input));
        return;
    }
    mFilter->mSockets[SurfaceSceneSafeManagerDetail::LOCAL_SOCKET + input].mPreamp = safe;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetStrondPreampSafe(UBYTE input, bool safe)
{
    if (input >= SurfaceSceneSafeManagerDetail::REMOTE_PREAMPS)
    {
        ERR_TRACE("Invalid remote preamp input %d", int(input));
        return;
    }
    mFilter->mSockets[SurfaceSceneSafeManagerDetail::REMOTE_SOCKET + input].mPreamp = safe;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetPortBPlusStrondPreampSafe(UBYTE input, bool safe)
{
    // Inputs 0 to 127 on port 4, 128 to 255 on port 5: contiguous sockets.
    mFilter->mSockets[SurfaceSceneSafeManagerDetail::PORT_4_SOCKET + input].mPreamp = safe;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(UBYTE strip, bool safe)
{
    if (strip >= SurfaceSceneSafeManagerDetail::MIDI_STRIPS)
    {
        ERR_TRACE("Invalid MIDI strip %d", int(strip));
        return;
    }
    mFilter->mMIDIStrips[strip].SetAll(safe);
    InformOtherObjectsOfAllSettingsChanged();
    UpdateAllChannelSafes();
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfAllSettingsChanged()
{
    PackFilter();
    Publish(P_FILTER, mMessage);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD parameter, bool safe)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(safe), 0);
    Publish(parameter, mMessage);
}

bool cSurfaceSceneSafeManager::UpdateStageBoxOtherSettings(const cJTNetMessage &message)
{
    // Only the RTA Control flag of the rack's other settings is used here.
    auto rack = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    if (rack->GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) < 0)
        return false;
    mRTASafe = rack->mOther.mRTAControl;
    return true;
}
