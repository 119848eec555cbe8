// The rack's own patch bay, "Channel Mapper", in the test's process with its
// store in a temporary folder, for tests of user-interface objects that
// link to it by name. It needs a running core for as long as it lives and
// takes the dispatch lock itself; its readers wait for the core to settle.
// Header-only.
#pragma once

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class cRackPatchBay
{
public:
    cRackPatchBay()
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + QStringLiteral("/Audio Core SRAM"), cNonVolatileStorageManager::RACK_STORE_SIZE, false,
            false);
        mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
    }
    ~cRackPatchBay()
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mStorage.reset();
    }
    cRackPatchBay(const cRackPatchBay &) = delete;
    cRackPatchBay &operator=(const cRackPatchBay &) = delete;

    cChannelMapper *Mapper() const { return mDriver->GetChannelMapper(); }
    UWORD Handle() const { return Mapper()->GetHandle(); }
    // The range as the patch bay keeps it: the first socket from 0, the
    // socket after the last.
    int RangeStart() const
    {
        cSyscallPollLocker lock;
        return Mapper()->GetVirtualSoundCheckRangeStart();
    }
    int RangeEnd() const
    {
        cSyscallPollLocker lock;
        return Mapper()->GetVirtualSoundCheckRangeEnd();
    }
    // The patch bay's mode as a listener linked with sync hears it; -1
    // when none came.
    int Mode() const
    {
        constexpr const char *READER = "Rack Patch Bay Mode Reader";
        std::unique_ptr<cListener> reader;
        {
            cSyscallPollLocker lock;
            reader = std::make_unique<cListener>(READER, 1);
            RequestParameterLink(Mapper()->GetName(), ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, READER,
                                 PARAMETER_BASE, true, false);
        }
        const bool settled = cCoreRunner::Settle();
        const std::vector<sReceived> heard = reader->ReceivedWithMethod(PARAMETER_BASE);
        cSyscallPollLocker lock;
        reader.reset();
        return settled && !heard.empty() && !heard.back().mPayload.empty() ? heard.back().mPayload[0] : -1;
    }
    int Port() const
    {
        cSyscallPollLocker lock;
        return Mapper()->GetVirtualSoundCheckPort();
    }

private:
    QTemporaryDir mDir;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
};
