/*
 * Keeps the rack and surface filter records of a safes page in step with its cells and with the
 * network. An incoming area message is length-checked and copied on the thread that delivers it,
 * then queued to the GUI thread, where it is read into a received record. When that differs from
 * the held record it replaces it and is loaded into the cells through the manager. In the other
 * direction, the cells are stored into the held records and sent out one area per message. The
 * policy parameter supplies the load, store and dirty-check variants.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesRackConfiguration.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFilters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>
#include <string>

namespace UISceneSafeNetObjectDetail
{
namespace P = UISceneSafeProtocol;

// The parameter of an area method, or -1.
int AreaOf(UWORD method)
{
    // The subtraction is done in int, so a method below the first area goes negative and fails the
    // range test instead of wrapping. The result is used both as the area enumerator and as the
    // index into AREA_LENGTHS.
    const int parameter = int(method) - int(P::Method(P::P_INPUT_AREA));
    return parameter >= 0 && parameter < int(P::NUMBER_OF_PARAMETERS) ? parameter : -1;
}

// Reads one rack area of a whole message into the record.
bool ReadRackArea(cStageBoxSceneSafesOrRecallFilter &record, int area, const cJTNetMessage &message)
{
    switch (area)
    {
    case P::P_INPUT_AREA:
        return record.GetInputSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_MIX_AREA:
        return record.GetMixSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_FX_AREA:
        return record.GetFXSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_FX_SEND_AREA:
        return record.GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_FX_RETURN_AREA:
        return record.GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_DCA_AREA:
        return record.GetDCASceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case P::P_OTHER_AREA:
        // This reader returns a number where the others return a bool, so zero counts as success
        // and a negative value as failure.
        return record.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) >= 0;
    default:
        return false;
    }
}

void WriteRackArea(const cStageBoxSceneSafesOrRecallFilter &record, int area, cJTNetMessage &message)
{
    switch (area)
    {
    case P::P_INPUT_AREA:
        record.AddInputSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_MIX_AREA:
        record.AddMixSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_FX_AREA:
        record.AddFXSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_FX_SEND_AREA:
        record.AddFXSendSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_FX_RETURN_AREA:
        record.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_DCA_AREA:
        record.AddDCASceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case P::P_OTHER_AREA:
        record.AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, 0, true);
        break;
    default:
        break;
    }
}

// A manager that is not there is given up with a trace rather than sought
// for ever: every later link of the program waits behind one sought.
void QueueLink(sParameterLinkingCommand &command, const P::sLinkRow &row)
{
    // Just the two parameters change per row. The paths and the remove flag must already be set by
    // the caller, which reuses one command for several rows.
    command.mSourceParam = row.mUnitMethod;
    command.mDestParam = row.mPageMethod;
    command.mNotFoundCallBack = [](sParameterLinkingCommand *given) {
        TRACE("Safes link %s 0x%04X to %s not made", given->mSourcePath, given->mSourceParam,
              given->mDestinationPath);
    };
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AddLinkCommandToList(command, true);
}
} // namespace UISceneSafeNetObjectDetail

template <typename tPolicy>
cUISceneSafeNetObject<tPolicy>::cUISceneSafeNetObject(const char *name, cUISceneSafeManager *manager)
    : cNetObject(name, UISceneSafeProtocol::NUMBER_OF_PARAMETERS, false, false), mSceneSafeManager(manager),
      mGUIThreadRelay(std::make_unique<QObject>())
{
    // Queued calls run on the thread of their receiver, so the relay is moved to the application's
    // thread, whichever thread constructs this object.
    if (QCoreApplication *application = QCoreApplication::instance())
        mGUIThreadRelay->moveToThread(application->thread());
    mStageBoxFilter.Reset();
    mReceivedStageBoxFilter.Reset();
    mSurfaceFilter.Reset();
    mReceivedSurfaceFilter.Reset();
    // Both rack records are fitted after the reset and before the first load, since the load reads
    // the held one.
    FitToMixerConfiguration(SafesRackConfiguration::MixerConfiguration());
    LoadFilters();
}

template <typename tPolicy>
cUISceneSafeNetObject<tPolicy>::~cUISceneSafeNetObject()
{
    // Its form holds it through tNetObjectPtr, which takes it out of the
    // router first. Queued areas die with their receiver.
    mGUIThreadRelay.reset();
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::EntrypointMessage(cJTNetMessage &message)
{
    const int area = UISceneSafeNetObjectDetail::AreaOf(message.mMethod);
    if (area < 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int length = UISceneSafeProtocol::AREA_LENGTHS[area];
    // A longer message is accepted: with 10 bytes needed and 12 received, the first 10 are copied
    // below and the rest ignored.
    if (int(message.GetLength()) < length)
    {
        ERR_TRACE("%s: area 0x%04X of %d bytes refused, it needs %d", GetName(), message.mMethod,
              int(message.GetLength()), length);
        return;
    }
    // A deep copy, because the queued call runs after this function has returned and can't rely on
    // the message's buffer.
    const QByteArray bytes(reinterpret_cast<const char *>(message.GetDataBuffer()), length);
    InformOtherObjects(message);
    const UWORD method = message.mMethod;
    // Queued even when the caller is already on the GUI thread, so the cells never change inside
    // this call. The lambda holds a bare this, which is why the relay has to go before the object
    // does.
    QMetaObject::invokeMethod(
        mGUIThreadRelay.get(), [this, method, bytes] { AreaReceived(method, bytes); }, Qt::QueuedConnection);
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::AreaReceived(UWORD method, const QByteArray &bytes)
{
    namespace P = UISceneSafeProtocol;
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    memcpy(message.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
    const int area = UISceneSafeNetObjectDetail::AreaOf(method);
    if (area == P::P_SURFACE_AREA)
    {
        int offset = 0;
        if (!mReceivedSurfaceFilter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
            return;
        // An area that brings nothing new stops here, so edits made in the cells but not yet
        // stored are not overwritten by it.
        if (mReceivedSurfaceFilter == mSurfaceFilter)
            return;
        mSurfaceFilter = mReceivedSurfaceFilter;
        LoadSurfaceArea();
        return;
    }
    if (!UISceneSafeNetObjectDetail::ReadRackArea(mReceivedStageBoxFilter, area, message))
        return;
    // Until this area has been read, the received record may still hold reset values for areas
    // that have not arrived. The flag is not cleared here, so a mix area arriving alone later is
    // loaded at once.
    if (area == P::P_OTHER_AREA)
        mStageBoxFilterComplete = true;
    UpdateFromReceivedStageBoxFilter();
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::UpdateFromReceivedStageBoxFilter()
{
    if (!mStageBoxFilterComplete || mStageBoxFilter == mReceivedStageBoxFilter)
        return;
    mStageBoxFilter = mReceivedStageBoxFilter;
    LoadStageBoxArea();
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::LoadStageBoxArea()
{
    // Without a manager the record is still kept; just the cells are left alone.
    if (mSceneSafeManager)
        LoadStageBoxFilter<typename tPolicy::tLoad>(*mSceneSafeManager, mStageBoxFilter);
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::LoadSurfaceArea()
{
    if (mSceneSafeManager)
        VisitSurfaceSafeCells<typename tPolicy::tLoad>(*mSceneSafeManager, mSurfaceFilter);
}

// The held records are the baseline for the comparison, so storing the cells or accepting a
// received area moves it. Without a manager the answer is false.
template <typename tPolicy>
bool cUISceneSafeNetObject<tPolicy>::IsDirty()
{
    return mSceneSafeManager &&
           CompareFilters<typename tPolicy::tDirtyCheck>(*mSceneSafeManager, mStageBoxFilter, mSurfaceFilter);
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::LoadFilters()
{
    mStageBoxFilter.FitFilterToMixerConfig(SafesRackConfiguration::MixerConfiguration());
    LoadStageBoxArea();
    LoadSurfaceArea();
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::FitToMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    // Both records are fitted alike so that comparing them shows differences in content, not in
    // configuration. The cells are not touched; LoadFilters does that.
    mStageBoxFilter.FitFilterToMixerConfig(configuration);
    mReceivedStageBoxFilter.FitFilterToMixerConfig(configuration);
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::StoreAndSendFilters()
{
    namespace P = UISceneSafeProtocol;
    // With no manager the records go out as they were last held.
    if (mSceneSafeManager)
    {
        StoreStageBoxFilter<typename tPolicy::tStore>(*mSceneSafeManager, mStageBoxFilter);
        VisitSurfaceSafeCells<typename tPolicy::tStore>(*mSceneSafeManager, mSurfaceFilter);
    }
    // The messages are written from copies, so a change to the members during the sends can't mix
    // two states in one set.
    const cStageBoxSceneSafesOrRecallFilter rack = mStageBoxFilter;
    const cSurfaceSceneSafesOrRecallFilter surface = mSurfaceFilter;
    cJTNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    // The enumerators must stay contiguous with the other settings last, because AreaReceived
    // takes that area as the sign that a first set is complete.
    for (int area = P::P_INPUT_AREA; area <= P::P_OTHER_AREA; ++area)
    {
        message.mMethod = P::Method(UWORD(area));
        UISceneSafeNetObjectDetail::WriteRackArea(rack, area, message);
        SyscallSendMessage(message);
    }
    message.mMethod = P::Method(P::P_SURFACE_AREA);
    message.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    int offset = 0;
    surface.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    SyscallSendMessage(message);
}

template <typename tPolicy>
void cUISceneSafeNetObject<tPolicy>::CreateAssignments(bool remove, const char *rackManager,
                                                        const char *surfaceManager)
{
    namespace P = UISceneSafeProtocol;
    sParameterLinkingCommand command;
    command.mDataGram = 0;
    command.mSync = 0xFF;
    command.mRemove = remove ? 0xFF : 0;
    command.SetDestinationPath(GetName());
    // A null rack manager still queues the rack links, with an empty source path, whereas a null
    // surface manager skips the surface link.
    command.SetSourcePath(rackManager != nullptr ? rackManager : "");
    for (const P::sLinkRow &row : P::RACK_LINKS)
        UISceneSafeNetObjectDetail::QueueLink(command, row);
    if (surfaceManager == nullptr)
        return;
    command.SetSourcePath(surfaceManager);
    UISceneSafeNetObjectDetail::QueueLink(command, P::SURFACE_LINK);
}

// The member bodies are in this source file, so a further policy needs its own instantiation here
// or its users will not link.
template class cUISceneSafeNetObject<GlobalSafes>;
template class cUISceneSafeNetObject<RoleFilters>;
