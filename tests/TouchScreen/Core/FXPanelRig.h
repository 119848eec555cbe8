// A front panel as the FX screens' factory makes it for a real FX unit of
// the real rack model, rendered offscreen at a scale, on a shown host form
// so that touches reach its controls; with stand-ins of the rack's sixteen
// FX managers, its global tap tempo, its channel mapper and its metering
// repeater where the core has none, so that every link the panel queues is
// made. Reads what reached a stand-in and makes one send as the rack would.
// Header-only.
#pragma once

#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class cFXPanelRig
{
public:
    using H = cUIManagerHolder;

    // A test's own stand-in of FX manager `unit` (1 to 16) named `name`,
    // or null for the plain one.
    using tManagerMaker = std::function<std::unique_ptr<cProbe>(int unit, const char *name)>;

    // `flags`: those the host's controls are built with; with
    // CONTROL_FLAG_EXTERNAL_CONNECT a surface control may take them.
    explicit cFXPanelRig(double scale, bool standIns = true, cControlData::ExternalControlFlags flags = {},
                         const tManagerMaker &manager = {})
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mPreviousSwitchFactory = gProjectSwitchImageFactory;
        gProjectSwitchImageFactory = &mSwitchFactory;
        mModel = std::make_unique<cTouchScreenModel>(
            scale, std::vector<cTouchScreenModel::tExtra>{
                       {H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                       {H::HELD_FX_RACK, {}},
                       {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * { return new cFXImages; }}});
        if (standIns)
            MakeStandIns(manager);
        NewHost(flags);
    }
    ~cFXPanelRig()
    {
        mPanel.reset();
        mHost.reset();
        {
            cSyscallPollLocker lock;
            mManagers.clear();
            mTempo.reset();
            mRepeater.reset();
            mMapper.reset();
            mExtras.clear();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        gProjectSwitchImageFactory = mPreviousSwitchFactory;
    }
    cFXPanelRig(const cFXPanelRig &) = delete;
    cFXPanelRig &operator=(const cFXPanelRig &) = delete;

    // One record per set of flags, for the whole run.
    static cControlData ControlData(cControlData::ExternalControlFlags flags = {})
    {
        static cControlData::cControlDataInternal records[] = {{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr},
                                                               {nullptr, 1, TOUCHSCREEN_UNIFIED, nullptr},
                                                               {nullptr, 2, TOUCHSCREEN_UNIFIED, nullptr},
                                                               {nullptr, 3, TOUCHSCREEN_UNIFIED, nullptr}};
        return cControlData(&records[int(flags) & 3]);
    }
    static cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }

    // The factory's panel of `type` for FX unit `unit` (0-based), shown; null
    // when the factory made another class. A second call replaces the first.
    template <class tPanel> tPanel *Make(int type, int unit = 0, const char *host = "FXForm")
    {
        mPanel.reset();
        Unit(unit)->SetFXUnitType(type);
        mPanel.reset(cFXForm::CreateFXControlUnit(host, mHost.get(), Unit(unit)));
        if (mPanel != nullptr)
            mPanel->show();
        QCoreApplication::processEvents();
        return qobject_cast<tPanel *>(mPanel.get());
    }
    // A new host built with `flags` in place of the old one, shown so that
    // touches reach the panel's controls; the panel goes first.
    void NewHost(cControlData::ExternalControlFlags flags)
    {
        mPanel.reset();
        mHost = std::make_unique<cFormBase>(ControlData(flags), nullptr);
        mHost->resize(1300, 500);
        mHost->show();
    }
    cFXControlUnitBase *Panel() const { return mPanel.get(); }
    void DeletePanel() { mPanel.reset(); }
    cFormBase *Host() const { return mHost.get(); }

    bool StandInsComplete() const
    {
        return mManagers.size() == size_t(FXManagerProtocol::NUMBER_OF_FX_UNITS) && mTempo != nullptr &&
               mRepeater != nullptr;
    }
    cProbe *Manager(int unit = 0) const { return unit < int(mManagers.size()) ? mManagers[size_t(unit)].get() : nullptr; }
    cProbe *Tempo() const { return mTempo.get(); }
    cProbe *Repeater() const { return mRepeater.get(); }
    // One more stand-in of `parameters` parameters for a panel that links
    // further, made before the panel; gone with the others. Null when the
    // core has an object of that name already.
    cProbe *AddStandIn(const char *name, UWORD parameters)
    {
        cSyscallPollLocker lock;
        if (gRegistryRouter->FindObjectByName(name) != nullptr)
            return nullptr;
        mExtras.push_back(std::make_unique<cProbe>(name, parameters));
        return mExtras.back().get();
    }

    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value & 0xFF)}; }
    static int Listeners(cNetObject *object, UWORD p)
    {
        cSyscallPollLocker lock;
        return object->GetNumberOfInformListItems(p);
    }
    // Ticks let the builder try again the links that waited, and the drivers
    // read their controls.
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cTouchScreenModel::Until(
            [&] {
                {
                    cSyscallPollLocker lock;
                    SyscallSendMessage(
                        MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                }
                return condition();
            },
            ms);
    }
    // Pumps until `linked` holds, then until the core has handled all it
    // queued. A link shows on its source before the source's first value
    // has reached the control, and that value overwrites a touch made in
    // between.
    static bool Linked(const std::function<bool()> &linked, int ms = WaitLimits::ConditionMs())
    {
        return Pump(linked, ms) &&
               cTouchScreenModel::Until([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, ms);
    }
    // A quiet spell, for what must not happen.
    static void Quiet(int ms = 300) { Pump([] { return false; }, ms); }
    // `object` changes parameter `p` to `bytes`, as the rack would.
    static void Sends(cProbe *object, UWORD p, const std::vector<UBYTE> &bytes)
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(UWORD(bytes.size()));
        change.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            change.SetDataBufferUBYTE(bytes[i], UWORD(i));
        object->Publish(p, change);
    }
    // Whether `object` was sent `value` on `p`.
    static bool Got(cProbe *object, UWORD p, UWORD value, int ms = WaitLimits::ConditionMs())
    {
        return Pump(
            [&] {
                for (const sReceived &message : object->ReceivedWithMethod(p))
                    if (message.mPayload.size() >= 2 && message.Word(0) == value)
                        return true;
                return false;
            },
            ms);
    }
    // What a wrapper's interpreter holds once a value arrived.
    static bool Holds(cUserControlDriverWrapper *wrapper, UWORD value, int ms = WaitLimits::ConditionMs())
    {
        return Pump([&] { return wrapper->GetValueInterpreter()->GetCurrentValue() == value; }, ms);
    }
    // `object` sends `value` on `p` and `wrapper`'s driver holds it. A value
    // the driver holds already proves nothing has arrived (a link's first
    // value may still be on its way and would land later), so the word
    // passes through a neighbour first: holding the neighbour shows that
    // everything `object` sent before it has been taken.
    static bool SendsAndHolds(cProbe *object, UWORD p, UWORD value, cUserControlDriverWrapper *wrapper)
    {
        if (wrapper == nullptr || wrapper->GetValueInterpreter() == nullptr)
            return false;
        if (wrapper->GetValueInterpreter()->GetCurrentValue() == value)
        {
            const UWORD other = value < wrapper->GetControllerRangeUpper() ? UWORD(value + 1) : UWORD(value - 1);
            Sends(object, p, Word(other));
            if (!Holds(wrapper, other))
                return false;
        }
        Sends(object, p, Word(value));
        return Holds(wrapper, value);
    }
    // The driver wrapper of a bound control, or null.
    static cUserControlDriverWrapper *WrapperOf(QObject *control)
    {
        return control->findChild<cUserControlDriverWrapper *>();
    }
    static bool Exists(const std::string &name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    }
    // The name of every net object there is.
    static std::set<std::string> Objects()
    {
        std::set<std::string> names;
        cSyscallPollLocker lock;
        for (ULONG handle = 1; handle <= MAX_HANDLE; ++handle)
            if (cNetObject *object = gRegistryRouter->GetObject(UWORD(handle)))
                names.insert(object->GetName());
        return names;
    }

private:
    void MakeStandIns(const tManagerMaker &manager)
    {
        cSyscallPollLocker lock;
        // Every FX unit links to its own manager; all of them must be there
        // for the builder to reach the panel's links.
        for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
        {
            char name[32];
            std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
            if (gRegistryRouter->FindObjectByName(name) != nullptr)
                continue;
            std::unique_ptr<cProbe> made = manager ? manager(unit, name) : nullptr;
            mManagers.push_back(made != nullptr ? std::move(made)
                                                : std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
        }
        const std::string tempo = cDiscovery::NamePrefix() + FXManagerProtocol::TAP_TEMPO_NAME;
        if (gRegistryRouter->FindObjectByName(tempo.c_str()) == nullptr)
            mTempo = std::make_unique<cProbe>(tempo.c_str(), FXManagerProtocol::TAP_TEMPO_NUMBER_OF_PARAMETERS);
        if (gRegistryRouter->FindObjectByName(ChannelMapperProtocol::OBJECT_NAME) == nullptr)
            mMapper = std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
        if (gRegistryRouter->FindObjectByName(RTAControlProtocol::METERING_REPEATER_NAME) == nullptr)
            mRepeater = std::make_unique<cProbe>(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        // The builder looks again, on a tick, for an object it missed: the
        // model's links asked for some of these before they came.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
    }

    cProjectSwitchImageFactory mSwitchFactory;
    cSwitchImageFactoryInterface *mPreviousSwitchFactory = nullptr;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::vector<std::unique_ptr<cProbe>> mManagers;
    std::unique_ptr<cProbe> mTempo;
    std::unique_ptr<cProbe> mRepeater;
    std::unique_ptr<cProbe> mMapper;
    std::vector<std::unique_ptr<cProbe>> mExtras;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXControlUnitBase> mPanel;
};
