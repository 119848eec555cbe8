#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

#include "JTNet/Core/NotWiredTrace.h"

#include <atomic>

namespace RemoteConnectionLocalSystemDetail
{
// Stands in while no accessor is installed: every request is a gap.
class cNotWiredLocalSystem : public cRemoteConnectionLocalSystem
{
public:
    void ClearRemoteSceneManagers() override { mTrace.Trace("ClearRemoteSceneManagers"); }
    void SetRemoteSurfaceSceneManagers(const std::string &, const std::string &, bool) override
    {
        mTrace.Trace("SetRemoteSurfaceSceneManagers");
    }
    void SetRemoteRackSceneManager(const std::string &, bool) override { mTrace.Trace("SetRemoteRackSceneManager"); }
    UWORD GetRackScenesRemainingToSync() override
    {
        mTrace.Trace("GetRackScenesRemainingToSync");
        // Zero reads as no scenes left to synchronise, so a count taken without an accessor does
        // not look like pending work.
        return 0;
    }
    UWORD GetSurfaceScenesRemainingToSync() override
    {
        mTrace.Trace("GetSurfaceScenesRemainingToSync");
        return 0;
    }
    void SendShowCompleteMessage(const std::string &) override { mTrace.Trace("SendShowCompleteMessage"); }
    int GetLocalOptionCardType(int) override
    {
        mTrace.Trace("GetLocalOptionCardType");
        // Reports an empty slot, which is kept apart from any card type by being negative.
        return NO_OPTION_CARD;
    }
    std::vector<std::string> GetLocalSurfaceBankSwitcherNames() override
    {
        mTrace.Trace("GetLocalSurfaceBankSwitcherNames");
        return {};
    }
    std::string GetLastShowRecalledName() override
    {
        mTrace.Trace("GetLastShowRecalledName");
        return std::string();
    }
    void SetRackSuppressEditorLocalDependencies(bool, bool) override
    {
        mTrace.Trace("SetRackSuppressEditorLocalDependencies");
    }
    void SetSurfaceSuppressEditorLocalDependencies(bool) override
    {
        mTrace.Trace("SetSurfaceSuppressEditorLocalDependencies");
    }
    void PostRackInhibitIPControllerConnections(bool) override
    {
        mTrace.Trace("PostRackInhibitIPControllerConnections");
    }
    void PostSurfaceInhibitIPControllerConnections(bool) override
    {
        mTrace.Trace("PostSurfaceInhibitIPControllerConnections");
    }

private:
    cNotWiredTrace mTrace;
};

cNotWiredLocalSystem gNotWired;
// Not owned: replacing the pointer deletes nothing.
std::atomic<cRemoteConnectionLocalSystem *> gInstalled{nullptr};
} // namespace RemoteConnectionLocalSystemDetail

cRemoteConnectionLocalSystem *cRemoteConnectionLocalSystem::Instance()
{
    using namespace RemoteConnectionLocalSystemDetail;
    // Acquire pairs with the release in Install: a thread that sees the new pointer also sees what
    // was written to the accessor before it was installed.
    cRemoteConnectionLocalSystem *installed = gInstalled.load(std::memory_order_acquire);
    return installed != nullptr ? installed : &gNotWired;
}

void cRemoteConnectionLocalSystem::Install(cRemoteConnectionLocalSystem *accessor)
{
    RemoteConnectionLocalSystemDetail::gInstalled.store(accessor, std::memory_order_release);
}
