// What the surface's audio I/O tests share: finding an object by name in a
// running core, posting to it and reading its current store, and a fixture
// with the surface's patch bay (with the rack's trim lookup) and its audio
// inputs and outputs on a store of its own.
#pragma once

#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace AudioIOTestSupport
{
inline UWORD Handle(const char *name)
{
    cSyscallPollLocker lock;
    const cNetObject *object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr ? object->GetHandle() : UWORD(INVALID_HANDLE);
}

// Posts from `source` (0: an object that is nobody's listener).
inline bool PostTo(const char *name, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0)
{
    const UWORD handle = Handle(name);
    return handle != INVALID_HANDLE && cCoreRunner::Post(handle, method, payload, source);
}

// The object's reply to a request (method and payload; 0 without one).
inline std::pair<UWORD, std::vector<UBYTE>> Ask(const char *name, UWORD method,
                                                const std::vector<UBYTE> &payload = {})
{
    std::unique_ptr<cListener> asker;
    {
        cSyscallPollLocker lock;
        asker = std::make_unique<cListener>("Audio IO Test Asker", 1);
    }
    std::pair<UWORD, std::vector<UBYTE>> reply{0, {}};
    if (PostTo(name, method, payload, asker->GetHandle()))
        for (const sReceived &r : asker->Received())
            if (r.mMethod == M_REPLY_OK || r.mMethod == M_REPLY_FAIL)
                reply = {r.mMethod, r.mPayload};
    cSyscallPollLocker lock;
    asker.reset();
    return reply;
}

inline std::vector<UBYTE> Status(const char *name)
{
    const auto reply = Ask(name, M_ALL_GET_CURRENT_STORE);
    return reply.first == M_REPLY_OK ? reply.second : std::vector<UBYTE>{};
}
inline SLONG TrimLookup(GAIN gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain); }

class cAudioIOFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Surface SRAM",
                                                                cNonVolatileStorageManager::SURFACE_STORE_SIZE, false,
                                                                true);
        mMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(&mLink, *mStorage, nullptr, nullptr);
        mMapperDriver->GetChannelMapper()->SetGainToCoefficient(&TrimLookup);
        mAudio = std::make_unique<cSurfaceAudioIO>(&mLink, *mStorage, mMapperDriver->GetChannelMapper());
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mAudio.reset();
        mMapperDriver.reset();
        mStorage.reset();
    }
    // The patch bay's coefficient `index` (trims of input n at 2 + 2n).
    SLONG Coefficient(int index) const
    {
        return mMapperDriver->GetChannelMapper()->GetRouterImage().GetCoefficient(index).mValue;
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    cUSBManager mLink{nullptr, "Version 3.2"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mMapperDriver;
    std::unique_ptr<cSurfaceAudioIO> mAudio;
};
} // namespace AudioIOTestSupport
