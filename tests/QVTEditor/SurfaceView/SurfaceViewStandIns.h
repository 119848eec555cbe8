// The editor's surface view against stand-ins of the surface's objects:
// every object the view links to exists under its own name, so the system
// builder makes each link as it would with the surface software. Shared by
// the tests of the back end and of the QML scene drawn over it.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "Constants/SettingsKeys.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBank.h"
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/JTNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/JTNetDrivers/StringNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "Support/TraceCollector.h"

#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

class cSurfaceViewStandInTest : public cDriverCoreTest
{
protected:
    void SetUp() override
    {
        cDriverCoreTest::SetUp();
        ASSERT_TRUE(mSettingsFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings().clear();
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cQmlAssignmentsUtility::ResetDelayedAssignments();

        mDescription.SetUnitType(UNIT_TYPE_V8200); // three banks of twelve
        {
            // The custom rotary manager and the listener link to the
            // surface's bank switcher manager: a probe stands in for it, so
            // that the builder gets past their links.
            cSyscallPollLocker lock;
            mStandIns[BankSwitcherProtocol::OBJECT_NAME] = new cProbe(BankSwitcherProtocol::OBJECT_NAME, 0x600);
            mRotaries = MakeNetObject<cUICustomRotaryManager>();
        }
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        holder->SetChannelManager(&mChannels);
        holder->SetCustomRotaryManager(mRotaries.get());
        holder->SetSceneManagerClient(&mScenes);
        holder->SetRoutingManager(&mRouting);
        {
            cSyscallPollLocker lock;
            mSelect = MakeNetObject<cUIChannelSelectListener>(holder);
        }
        holder->SetChannelSelectListener(mSelect.get());
        {
            // The bank mirror links to the bank switchers and the home
            // switch: probes stand in for them.
            cSyscallPollLocker lock;
            for (eBank bank : mDescription.GetBankList())
            {
                const std::string name = mDescription.GetBankSwitcherName(bank);
                mStandIns[name] = new cProbe(name.c_str(), 0x600);
            }
            mStandIns[SurfaceObjectNames::HOME_SWITCH] = new cProbe(SurfaceObjectNames::HOME_SWITCH, 0x600);
            mBanks = MakeNetObject<cUIBankSwitcherManager>(cUIBankSwitcherManager::OBJECT_NAME, "", &mDescription);
        }
        holder->SetBankSwitcherManager(mBanks.get());
        // Inputs 1 to 72, two layers' worth per bank.
        for (int number = 0; number < 72; ++number)
        {
            auto channel = std::make_unique<cChannel>(sChannelStripKey{INPUT_CHANNEL, UBYTE(number)},
                                                      cChannel::INPUT_KIND);
            mChannels.AddChannel(channel.get());
            mInputs.push_back(std::move(channel));
        }
    }
    void TearDown() override
    {
        mBackEnd.reset();
        {
            cSyscallPollLocker lock;
            for (auto &entry : mStandIns)
                delete entry.second;
            mStandIns.clear();
        }
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        holder->SetBankSwitcherManager(nullptr);
        holder->SetChannelManager(nullptr);
        holder->SetCustomRotaryManager(nullptr);
        holder->SetSceneManagerClient(nullptr);
        holder->SetRoutingManager(nullptr);
        holder->SetChannelSelectListener(nullptr);
        {
            cSyscallPollLocker lock;
            mSelect.reset();
            mBanks.reset();
            mRotaries.reset();
        }
        holder->SetCurrentMixChannel(nullptr);
        holder->SetSpillChannel(nullptr);
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cQmlAssignmentsUtility::ResetDelayedAssignments();
        cDriverCoreTest::TearDown();
    }

    // Keys of one layer: inputs from `first`, one per strip of a bank.
    static QList<sChannelStripKey> Inputs(int first, int count = 12)
    {
        QList<sChannelStripKey> keys;
        for (int i = 0; i < count; ++i)
            keys.append(sChannelStripKey{INPUT_CHANNEL, UBYTE(first + i)});
        return keys;
    }

    // The bank switchers' messages to the bank mirror, as the surface
    // sends them: a layer's keys (the other layers as they are), a layer
    // change, and a bank's spill (the same keys on every layer; a list of
    // another length makes a message of another length).
    void Deliver(UWORD method, const QByteArray &payload)
    {
        cJTNetMessage message(UWORD(payload.size() + 1));
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        for (int i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(UBYTE(payload.at(i)), i);
        cSyscallPollLocker lock;
        mBanks->EntrypointMessage(message);
    }
    static QByteArray StripSettings(const QList<QList<sChannelStripKey>> &layers)
    {
        QByteArray bytes;
        for (const QList<sChannelStripKey> &keys : layers)
            for (const sChannelStripKey &key : keys)
                bytes.append(char(key.mChannelStripType)).append(char(key.mChannelStripNumber));
        return bytes;
    }
    void SetVisibleKeys(eBank bank, UBYTE layer, const QList<sChannelStripKey> &keys)
    {
        QList<QList<sChannelStripKey>> layers;
        for (UBYTE each = 0; each < cChannelStripAssignments::NUMBER_OF_LAYERS; ++each)
            layers.append(each == layer ? keys : mBanks->GetVisibleChannelStripKeys(bank, each));
        Deliver(cUIBankSwitcherManager::GetBankStripSettingsWithFreezeParameter(bank), StripSettings(layers));
    }
    void SetLayer(eBank bank, UBYTE layer)
    {
        Deliver(cUIBankSwitcherManager::GetBankLayerParameter(bank), QByteArray(1, char(layer)));
    }
    void SetSpill(eBank bank, bool spilt, const QList<sChannelStripKey> &keys)
    {
        Deliver(cUIBankSwitcherManager::GetBankSpiltParameter(bank), QByteArray(1, char(spilt ? 1 : 0)));
        QList<QList<sChannelStripKey>> layers;
        for (UBYTE each = 0; each < cChannelStripAssignments::NUMBER_OF_LAYERS; ++each)
            layers.append(keys);
        Deliver(cUIBankSwitcherManager::GetBankStripSpillSettingsParameter(bank), StripSettings(layers));
    }

    // Builds the back end with its links held, then stands a probe in for
    // every surface object they name and lets the builder make them.
    void BuildAndLink(const cSurfaceHardwareDiscoveryBase *description = nullptr)
    {
        mBackEnd = std::make_unique<cSurfaceQmlBackEnd>(nullptr, description ? description : &mDescription);
        StandInForHeldLinks();
        mLinkCount = cQmlAssignmentsUtility::mDelayedAssignments.size();
    }
    // A probe for every object a held link names that does not exist yet.
    void StandInForHeldLinks()
    {
        cSyscallPollLocker lock;
        for (const sParameterLinkingCommand &command : cQmlAssignmentsUtility::mDelayedAssignments)
            for (const char *name : {command.mSourcePath, command.mDestinationPath})
                if (name[0] && !gRegistryRouter->FindObjectByName(name))
                    mStandIns[name] = new cProbe(name, 0x600);
    }
    void ProcessLinks()
    {
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick()); // drivers record their first values
    }

    cSurfaceQmlBank *Bank(int index) const { return mBackEnd->GetBankList()->at(index); }
    cSurfaceQmlStrip *Strip(int bank, int index) const { return Bank(bank)->GetChannelStripList()->at(index); }

    QTemporaryDir mSettingsFolder;
    cSurfaceHardwareDiscoveryBase mDescription;
    tNetObjectPtr<cUIBankSwitcherManager> mBanks;
    cChannelManager mChannels;
    tNetObjectPtr<cUICustomRotaryManager> mRotaries;
    cSceneManagerIntermediateClient mScenes;
    cRoutingManager mRouting;
    tNetObjectPtr<cUIChannelSelectListener> mSelect;
    std::vector<std::unique_ptr<cChannel>> mInputs;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    std::map<std::string, cProbe *> mStandIns;
    size_t mLinkCount = 0;
};
