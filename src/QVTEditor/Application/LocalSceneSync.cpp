/*
 * Answers the remote connection by fetching the local part through its getter on each request, so
 * no pointer to a part is kept between calls. Apart from the two suppression requests and
 * SendShowCompleteMessage, the methods take the dispatch lock before the getter runs, which puts
 * lookup and use under one hold. Queries turn an absent part into 0, an empty result or
 * NO_OPTION_CARD, so the caller needs no null check.
 */
#include "QVTEditor/Application/LocalSceneSync.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/LastShowRecalledManager.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"

namespace LocalSceneSyncDetail
{
// The part a getter gives now; a getter never given is a gap, traced once.
template <typename tPart>
tPart *PartOf(const std::function<tPart *()> &getter, cNotWiredTrace &notWired, const char *request)
{
    // Tested before the call, since calling an empty std::function throws.
    if (!getter)
    {
        notWired.Trace(request);
        return nullptr;
    }
    return getter();
}
} // namespace LocalSceneSyncDetail

void cLocalSceneSync::ClearRemoteSceneManagers()
{
    using LocalSceneSyncDetail::PartOf;
    // The three parts are handled independently, so a missing one does not keep the others from
    // being cleared. A null name with false is the request to stop following.
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager = PartOf(mRack, mNotWired, "ClearRemoteSceneManagers"))
        manager->SetRemoteSceneManager(nullptr, false);
    if (cQVTSurfaceSceneManager *manager = PartOf(mSurface, mNotWired, "ClearRemoteSceneManagers"))
        manager->SetRemoteSceneManager(nullptr, false);
    if (cSceneManagerIntermediate *intermediate = PartOf(mIntermediate, mNotWired, "ClearRemoteSceneManagers"))
        intermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
}

void cLocalSceneSync::SetRemoteRackSceneManager(const std::string &sceneManager, bool localIsMaster)
{
    cSyscallPollLocker lock;
    if (cQVTStageBoxSceneManager *manager =
            LocalSceneSyncDetail::PartOf(mRack, mNotWired, "SetRemoteRackSceneManager"))
        manager->SetRemoteSceneManager(sceneManager.c_str(), localIsMaster);
}

void cLocalSceneSync::SetRemoteSurfaceSceneManagers(const std::string &sceneManager, const std::string &intermediate,
                                                    bool localIsMaster)
{
    using LocalSceneSyncDetail::PartOf;
    // One hold covers both changes, so other work under this lock does not find the scene manager
    // switched and the intermediate still on its old setting.
    cSyscallPollLocker lock;
    if (cQVTSurfaceSceneManager *manager = PartOf(mSurface, mNotWired, "SetRemoteSurfaceSceneManagers"))
        manager->SetRemoteSceneManager(sceneManager.c_str(), localIsMaster);
    if (cSceneManagerIntermediate *local = PartOf(mIntermediate, mNotWired, "SetRemoteSurfaceSceneManagers"))
        local->SetRemoteSceneManagerIntermediate(intermediate.c_str(), localIsMaster);
}

UWORD cLocalSceneSync::GetRackScenesRemainingToSync()
{
    cSyscallPollLocker lock;
    cQVTStageBoxSceneManager *manager = LocalSceneSyncDetail::PartOf(mRack, mNotWired, "GetRackScenesRemainingToSync");
    // An absent manager also gives 0, so a caller cannot tell it from a finished synchronisation.
    return manager ? manager->GetNumberOfScenesToSync() : 0;
}

UWORD cLocalSceneSync::GetSurfaceScenesRemainingToSync()
{
    cSyscallPollLocker lock;
    cQVTSurfaceSceneManager *manager =
        LocalSceneSyncDetail::PartOf(mSurface, mNotWired, "GetSurfaceScenesRemainingToSync");
    return manager ? manager->GetNumberOfScenesToSync() : 0;
}

void cLocalSceneSync::SetSurfaceSuppressEditorLocalDependencies(bool suppress)
{
    // No lock is taken here: the installed function runs with whatever the caller holds and must
    // do its own locking if it needs any.
    if (mSurfaceSuppression)
        mSurfaceSuppression(suppress);
    else
        mNotWired.Trace("SetSurfaceSuppressEditorLocalDependencies");
}

void cLocalSceneSync::SetRackSuppressEditorLocalDependencies(bool suppress, bool localIsMaster)
{
    // The audio core takes the dispatch lock itself.
    if (cAudioCoreDM *core =
            LocalSceneSyncDetail::PartOf(mAudioCore, mNotWired, "SetRackSuppressEditorLocalDependencies"))
        core->SetSuppressEditorLocalDependencies(suppress, localIsMaster);
}

std::string cLocalSceneSync::GetLastShowRecalledName()
{
    cSyscallPollLocker lock;
    const cLastShowRecalledManager *manager =
        LocalSceneSyncDetail::PartOf(mLastShow, mNotWired, "GetLastShowRecalledName");
    // The name is converted to a std::string of its own under the lock, so the result stays valid
    // after the lock is released.
    return manager != nullptr ? manager->GetLastShowRecalled().toStdString() : std::string();
}

std::vector<std::string> cLocalSceneSync::GetLocalSurfaceBankSwitcherNames()
{
    std::vector<std::string> names;
    cSyscallPollLocker lock;
    const cSurface *surface = LocalSceneSyncDetail::PartOf(mSurfaceRoot, mNotWired, "GetLocalSurfaceBankSwitcherNames");
    const cSurfaceHardwareDiscovery *hardware = surface != nullptr ? surface->GetSurfaceHardwareDiscovery() : nullptr;
    // Covers a missing surface as well as a surface without hardware discovery.
    if (hardware == nullptr)
        return names;
    // Names keep the order of the bank list, so a position in the result is a position in that
    // list and not the value of the eBank.
    for (eBank bank : hardware->GetBankList())
        names.push_back(hardware->GetBankSwitcherName(bank));
    return names;
}

void cLocalSceneSync::SendShowCompleteMessage(const std::string &showName)
{
    // The caller holds the dispatch lock.
    const cSurface *surface = LocalSceneSyncDetail::PartOf(mSurfaceRoot, mNotWired, "SendShowCompleteMessage");
    // The name is read as UTF-8, the encoding that toStdString produces in
    // GetLastShowRecalledName.
    if (cShowFileManager *files = surface != nullptr ? surface->GetShowFileManager() : nullptr)
        files->SendShowCompleteMessage(true, 0xFFFF, 0xFFFF, QString::fromStdString(showName));
}

int cLocalSceneSync::GetLocalOptionCardType(int slot)
{
    // The range is checked on the int, before the casts to UBYTE below: a slot of 256 would
    // otherwise become 0 and report the card of the first slot.
    if (slot < 0 || slot >= cUIOptionCardManager::NUMBER_OF_SLOTS)
        return NO_OPTION_CARD;
    cSyscallPollLocker lock;
    const cUIOptionCardManager *cards = LocalSceneSyncDetail::PartOf(mOptionCards, mNotWired, "GetLocalOptionCardType");
    // The card itself is looked up first, so that an empty slot answers NO_OPTION_CARD and its
    // type is never asked for.
    if (cards == nullptr || cards->GetOptionCard(UBYTE(slot)) == nullptr)
        return NO_OPTION_CARD;
    return int(cards->GetOptionCardType(UBYTE(slot)));
}

// The flag goes to the holder as a message: the change is made on the
// dispatch thread. A unit not built yet has no holder to tell.
void cLocalSceneSync::PostRackInhibitIPControllerConnections(bool inhibit)
{
    // The lock covers finding the holder and posting to it, not the change itself, so the inhibit
    // may not yet be in force when this returns.
    cSyscallPollLocker lock;
    const cAudioCoreDM *core =
        LocalSceneSyncDetail::PartOf(mAudioCore, mNotWired, "PostRackInhibitIPControllerConnections");
    if (const cIPCtlrManagerHolderBase *holder = core != nullptr ? core->GetIPCtlrManagerHolder() : nullptr)
        holder->PostSetInhibitConnections(inhibit);
}

void cLocalSceneSync::PostSurfaceInhibitIPControllerConnections(bool inhibit)
{
    cSyscallPollLocker lock;
    const cSurface *surface =
        LocalSceneSyncDetail::PartOf(mSurfaceRoot, mNotWired, "PostSurfaceInhibitIPControllerConnections");
    // The surface hands out the holder as a general object. The dynamic_cast gives null both when
    // there is no such object and when it is of another type, and nothing is posted then.
    if (const auto *holder = surface != nullptr ? dynamic_cast<const cIPCtlrManagerHolderBase *>(
                                                      surface->GetObject(cSurface::OBJ_IP_CTLR_HOLDER))
                                                : nullptr)
        holder->PostSetInhibitConnections(inhibit);
}
