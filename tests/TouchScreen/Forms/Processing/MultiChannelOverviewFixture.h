// The multi-channel overview's test fixture: the form offscreen at factor 1
// on the real channel model and the real UI bank switcher manager, fed by
// stand-ins of the surface's three bank switchers, its home switch and the
// rack's channel mapper.
#pragma once
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QVTQtGUIComponents/TargetHighlightBackEnd.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "Support/HeldSocketSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/PermissionProfiles.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/InsertsTestModel.h"

#include <QImage>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>

#include <functional>
#include <string>
#include <thread>
#include <map>
#include <memory>
#include <vector>

namespace MultiChannelOverviewTest
{
namespace B = BankSwitcherProtocol;
using W = cMultiChannelWidget;
// The V6200: twelve strips on the left, eight in the middle and on the right.
constexpr eUnitType SURFACE = UNIT_TYPE_V6200;
constexpr int LAYERS = 6;

inline sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}

using cHeldSwitch = cHeldSocketSwitch;

class MultiChannelOverviewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mDescription.SetUnitType(SURFACE);
        // The channels' switches (a DCA's fader-to-zero and MCA among them).
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSwitch>(); });
        const cSurfaceHardwareDiscoveryBase *description = &mDescription;
        using H = cUIManagerHolder;
        std::vector<cTouchScreenModel::tExtra> held{
            {H::HELD_UI_BANK_SWITCHER_MANAGER,
             [description](const H::sHeldObjectContext &) -> QObject * {
                 return new cUIBankSwitcherManager(cUIBankSwitcherManager::OBJECT_NAME, "", description);
             }},
            {H::HELD_UI_CHANNEL_SELECT_LISTENER, {}}};
        for (const cTouchScreenModel::tExtra &more : MoreHeld())
            held.push_back(more);
        mModel = std::make_unique<cTouchScreenModel>(Scale(), held);
        {
            cSyscallPollLocker lock;
            for (eBank bank : mDescription.GetBankList())
                mSwitchers[bank] = std::make_unique<cProbe>(mDescription.GetBankSwitcherName(bank).c_str(), 0x600);
            mHome = std::make_unique<cProbe>(SurfaceObjectNames::HOME_SWITCH, 1);
            mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x100);
            MakeStandIns();
            // The widget counts a bank's strips from the surface's description.
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetSurfaceUnitType(
                SURFACE);
        }
        // The bank mirror's links from the stand-ins are made.
        ASSERT_TRUE(Until([&] {
            cSyscallPollLocker lock;
            for (auto &switcher : mSwitchers)
                for (UWORD parameter : {B::BANK_PARAM_STRIP_SETTINGS_FROZEN, B::BANK_PARAM_LAYER,
                                        B::BANK_PARAM_LAYER_BUTTON, B::BANK_PARAM_SPILT,
                                        B::BANK_PARAM_SPILL_STRIP_SETTINGS})
                    if (switcher.second->GetNumberOfInformListItems(parameter) != 1)
                        return false;
            return mHome->GetNumberOfInformListItems(PARAMETER_BASE) == 1;
        }));
        Settle();
        mTraces = std::make_unique<cTraceCollector>();
        mForm = new cMultiChannelOverviewForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 557));
        mHolder->show();
        mWidget = mForm->GetWidget();
        Settle();
        // Past the window of the first rebuild.
        QTest::qWait(W::THROTTLE_PERIOD_MS + 50);
    }
    // What a fixture of its own adds to the user interface, and the rack
    // objects that play its far ends (made under the dispatch lock).
    virtual std::vector<cTouchScreenModel::tExtra> MoreHeld() const { return {}; }
    virtual void MakeStandIns() {}
    // The screen scaling factor the model is made with.
    virtual double Scale() const { return 1.0; }

    void TearDown() override
    {
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mSwitchers.clear();
            mHome.reset();
            mMapper.reset();
        }
        mModel.reset();
        if (mRackConnected)
            cDiscovery::DeleteInstance();
        cSocketSwitchDriver::SetFactory({});
    }

    // The rack's discovery object of this process holding `configuration`,
    // and the model told of it as the rack connection tells it.
    void ConfigureRackMixer(const sMixerConfigurationSettings &configuration)
    {
        if (!mRackConnected)
            cDiscovery::Instance()->Connect("", nullptr, false);
        mRackConnected = true;
        UWORD handle;
        {
            cSyscallPollLocker lock;
            handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
        }
        cJTNetMessage packed(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        packed.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        const UWORD end = configuration.PackJTNetMessage(packed, 0);
        packed.SetDataBufferUBYTE(0, end);
        const std::vector<UBYTE> bytes(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
        {
            cSyscallPollLocker lock;
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0,
                                               cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION, bytes));
        }
        Settle();
        Holder()->NewMixerConfiguration(false);
        Settle();
    }

    // The links to the surface objects no stand-in plays stay queued, so
    // the core is never idle: a tick (which retries the links) and every
    // queued message handled is enough.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            {
                cSyscallPollLocker lock;
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            }
            ASSERT_TRUE(WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
            QCoreApplication::processEvents();
        }
    }
    static bool Until(const std::function<bool()> &condition)
    {
        return cTouchScreenModel::Until([&] {
            Settle();
            return condition();
        });
    }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    static cUIBankSwitcherManager *Banks() { return Holder()->GetBankSwitcherManager(); }
    static cChannel *Channel(eChannelStripType type, int number)
    {
        return cTouchScreenModel::Channel(type, UBYTE(number));
    }

    void Publish(cProbe *from, UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(UWORD(payload.size()));
            change.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                change.SetDataBufferUBYTE(payload[i], int(i));
            from->Publish(parameter, change);
        }
        Settle();
    }
    // What a bank's strips really show (with freeze), from a function of
    // layer and strip.
    void ShowTable(eBank bank, const std::function<sChannelStripKey(int layer, int strip)> &key,
                   UWORD parameter = B::BANK_PARAM_STRIP_SETTINGS_FROZEN)
    {
        std::vector<UBYTE> bytes;
        const int strips = mDescription.GetNumberOfStripsForBank(bank);
        for (int layer = 0; layer < LAYERS; ++layer)
            for (int strip = 0; strip < strips; ++strip)
            {
                const sChannelStripKey k = key(layer, strip);
                bytes.push_back(UBYTE(k.mChannelStripType));
                bytes.push_back(k.mChannelStripNumber);
            }
        Publish(mSwitchers[bank].get(), parameter, bytes);
    }
    // Inputs numbered by layer and strip from a base.
    void ShowInputs(eBank bank, int base)
    {
        const int strips = mDescription.GetNumberOfStripsForBank(bank);
        ShowTable(bank, [=](int layer, int strip) { return Input(base + layer * strips + strip); });
    }
    void ChangeLayer(eBank bank, UBYTE layer) { Publish(mSwitchers[bank].get(), B::BANK_PARAM_LAYER, {layer}); }
    void PressLayer(eBank bank, UBYTE layer) { Publish(mSwitchers[bank].get(), B::BANK_PARAM_LAYER_BUTTON, {layer}); }
    void Home(UBYTE pressed) { Publish(mHome.get(), PARAMETER_BASE, {pressed}); }
    // Lets the next throttle tick run what is pending.
    static void NextTick() { QTest::qWait(W::THROTTLE_PERIOD_MS + 50); }

    std::vector<cChannel *> Slots() const
    {
        std::vector<cChannel *> channels;
        for (int slot = 0; slot < W::NUMBER_OF_SLOTS; ++slot)
            channels.push_back(mWidget->GetSlotChannel(slot));
        return channels;
    }
    std::vector<cChannel *> Inputs(int first, int count) const
    {
        std::vector<cChannel *> channels;
        for (int i = 0; i < count; ++i)
            channels.push_back(Channel(INPUT_CHANNEL, first + i));
        while (int(channels.size()) < W::NUMBER_OF_SLOTS)
            channels.push_back(nullptr);
        return channels;
    }
    // The scene's item of that name, through the visual tree: a Repeater's
    // delegates are not the QObject children of the scene.
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *Item(const QString &name) const { return Find(mWidget->rootObject(), name); }
    // What the item's binding says; the effective state of an item under a
    // hidden one is not kept up to date.
    static bool Enabled(QQuickItem *item) { return QQmlProperty::read(item, "enabled").toBool(); }
    // Shows the middle bank's eight inputs (from input 1) at layer 0.
    void ShowMiddleBank()
    {
        ShowInputs(BANK_MIDDLE, 0);
        NextTick();
        Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
        NextTick();
    }

    cSurfaceHardwareDiscoveryBase mDescription;
    bool mRackConnected = false;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cTraceCollector> mTraces;
    std::map<eBank, std::unique_ptr<cProbe>> mSwitchers;
    std::unique_ptr<cProbe> mHome;
    std::unique_ptr<cProbe> mMapper;
    cMultiChannelOverviewForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
    W *mWidget = nullptr;
};
} // namespace MultiChannelOverviewTest
