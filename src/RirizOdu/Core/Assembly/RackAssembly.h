// The local mix rack's software as far as this program carries it: one
// rack root (cZKBox), which makes the rack's store and every rack object in
// the rack's start-up order and takes them down in its own order. The
// application makes one per pass, where it starts the local rack.
//
// Create and delete it holding the dispatch lock: the dispatch thread may be
// handing messages to its objects. Stop the rack's TCP MIDI thread first,
// without the lock (StopThreads).
#pragma once

#include "RirizOdu/Core/ZKBox.h"

#include <memory>

class cNonVolatileStorageManager;
class cStrondStatusManagerParent;
class cUserProfileManager;
class cZKIdentification;

using sRackAssemblyPaths = sZKBoxSetup;

class cRackAssembly
{
public:
    // `parent` hears of the rack's remote I/O status changes (may be null).
    explicit cRackAssembly(const sRackAssemblyPaths &paths, cStrondStatusManagerParent *parent = nullptr);
    ~cRackAssembly();
    cRackAssembly(const cRackAssembly &) = delete;
    cRackAssembly &operator=(const cRackAssembly &) = delete;

    // GUI thread, without the dispatch lock.
    void StopThreads();

    cZKBox *GetZKBox() const { return mBox.get(); }
    cNonVolatileStorageManager &GetStorage() const { return mBox->GetStorage(); }
    cZKIdentification *GetIdentification() const { return mBox->GetIdentification(); }
    // 0: the rack booted.
    int GetBootStatus() const { return mBox->GetBootStatus(); }
    cUserProfileManager *GetUserProfileManager() const { return mBox->GetUserProfileManager(); }

private:
    std::unique_ptr<cZKBox> mBox;
};
