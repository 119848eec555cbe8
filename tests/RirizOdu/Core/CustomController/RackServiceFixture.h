// A booted rack root on a running core, for the custom controller service's
// cases: the service found by name, a client of its own, a log-in, control
// path requests and configuration changes sent as a peer sends them.
#pragma once

#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "Constants/SharedDefaults.h"
#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/ZKBox.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TemporaryServicePaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace RackServiceFixture
{
namespace Protocol = CustomControllerProtocol;
using tBytes = std::vector<UBYTE>;

class cNoStatus : public cStrondStatusManagerParent
{
public:
    void StrondDeviceStatusChanging(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
    void StrondDeviceStatusChanged(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
};

tBytes Text(const std::string &text)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Keccak_512).toBase64();
    tBytes bytes(digest.begin(), digest.end());
    bytes.push_back(0);
    return bytes;
}

tBytes Credentials(const std::string &user, const std::string &password)
{
    tBytes bytes = Text(user);
    const tBytes second = Text(password);
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

class cConfigManagerQVTTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDataFolder.IsValid());
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            QDir(mDir.path()).mkpath("UserProfiles");
            sZKBoxSetup setup;
            setup.mStorageFile = mDir.path() + "/Audio Core SRAM";
            setup.mUserProfilesFolder = mDir.path() + "/UserProfiles/";
            mBox = std::make_unique<cZKBox>(setup, &mParent);
            mClient = std::make_unique<cListener>("Custom Controller Test Client");
            mManager = dynamic_cast<CustomController::cConfigManagerQVT *>(
                gRegistryRouter->FindObjectByName(Protocol::CONFIG_MANAGER_NAME));
        }
        const bool settled = cCoreRunner::Settle();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(settled);
        ASSERT_NE(mManager, nullptr);
    }
    void TearDown() override
    {
        if (mBox)
            mBox->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        mBox.reset();
        mClient.reset();
    }
    UWORD LogIn(const std::string &user, const std::string &password)
    {
        mClient->Take();
        EXPECT_TRUE(cCoreRunner::Post(mManager->GetHandle(), Protocol::M_AUTHENTICATE, Credentials(user, password),
                                      mClient->GetHandle()));
        const std::vector<sReceived> got = mClient->Take();
        return got.size() == 1 ? got[0].mMethod : 0;
    }

    // Asks for a control path; the reply's status and pairs.
    std::vector<sReceived> RequestPath(const std::string &path, ULONG id = 5)
    {
        tBytes request{UBYTE(id >> 24), UBYTE(id >> 16), UBYTE(id >> 8), UBYTE(id)};
        request.insert(request.end(), path.begin(), path.end());
        request.push_back(0);
        mClient->Take();
        EXPECT_TRUE(
            cCoreRunner::Post(mManager->GetHandle(), Protocol::M_REQUEST_NAME_PARAM, request, mClient->GetHandle()));
        return mClient->Take();
    }
    // The identification object takes a new configuration, as from a peer.
    void SetMixerConfiguration(const sMixerConfigurationSettings &mixer)
    {
        SendConfiguration(IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION, mixer);
    }
    void SetInputConfiguration(const sInputConfigurationSettings &input)
    {
        SendConfiguration(IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION, input);
    }
    // The record's message form followed by a flag of 0.
    template <class tRecord>
    void SendConfiguration(UWORD method, const tRecord &record)
    {
        cJTNetMessage message;
        message.SetLength(UWORD(tRecord::GetJTNetMessageLength() + 1));
        message.SetDataBufferUBYTE(0, record.PackJTNetMessage(message, 0));
        SendToIdentification(method, message);
    }
    void SendToIdentification(UWORD method, const cJTNetMessage &message)
    {
        UWORD identification = INVALID_HANDLE;
        {
            cSyscallPollLocker lock;
            const char *name = IdentificationProtocol::RACK_IDENTIFICATION_NAME;
            if (cNetObject *object = gRegistryRouter->FindObjectByName(name))
                identification = object->GetHandle();
        }
        ASSERT_NE(identification, INVALID_HANDLE);
        const tBytes payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        ASSERT_TRUE(cCoreRunner::Post(identification, method, payload));
    }
    // The change messages the client got since the last call.
    std::vector<sReceived> Changes()
    {
        std::vector<sReceived> changes;
        for (const sReceived &r : mClient->Take())
            if (r.mMethod == Protocol::CLIENT_M_NAME_PARAM_CHANGED)
                changes.push_back(r);
        return changes;
    }

    cSettingsSandbox mSettings;
    // The services' data files (the rack's scenes) go here, never into
    // the user's data folder that other suites use at the same time.
    cTemporaryServicePaths mDataFolder;
    QTemporaryDir mDir;
    cCoreRunner mCore;
    cNoStatus mParent;
    std::unique_ptr<cZKBox> mBox;
    std::unique_ptr<cListener> mClient;
    CustomController::cConfigManagerQVT *mManager = nullptr;
};
} // namespace RackServiceFixture
