// What the touch-screen widget tests share: a running core, the fonts, and
// a UI manager holder that makes only the channel model (channels with
// their name and colour manager), the notification proxy, the quick name
// client and the knobs' image store, so that the screens' widgets run on
// real channels without a rack or surface. The holder's links to the
// absent units stay queued: tests that need links settled provide the
// objects they link to.
#pragma once

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenTypes.h"

#include "Support/CoreHarness.h"
// The processing screen's Bank page loads its QML scene on the shared engine.
#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A surface object whose one-byte parameters can be changed as the unit
// would change them.
class cSurfaceStandIn : public cListener
{
public:
    cSurfaceStandIn(const char *name, UWORD parameters) : cListener(name, parameters) {}
};

class cTouchScreenModel
{
public:
    // A held object the model makes beside its own: a null factory makes it
    // as the program does.
    using tExtra = std::pair<cUIManagerHolder::eHeldObject, cUIManagerHolder::tFactory>;

    explicit cTouchScreenModel(double factor = 1.0, const std::vector<tExtra> &extra = {})
    {
        RegisterTouchScreenTypesOnce();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(factor);
        // The FX and dynamics panels' numbered styles, made at start-up with
        // the project fonts (again, after a test took those down).
        cFXGUIFontManager::Init(1.0f);
        cProjectFontManager::Init(1.0f);
        // The keyboards' key and title styles.
        cTouchScreenFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            for (const char *name :
                 {ChannelNameColourProtocol::INPUT_OBJECT, ChannelNameColourProtocol::MONITOR_OBJECT,
                  ChannelNameColourProtocol::MONO_GROUP_OBJECT, ChannelNameColourProtocol::STEREO_GROUP_OBJECT,
                  ChannelNameColourProtocol::MONO_AUX_OBJECT, ChannelNameColourProtocol::STEREO_AUX_OBJECT,
                  ChannelNameColourProtocol::MONO_FX_SEND_OBJECT, ChannelNameColourProtocol::STEREO_FX_SEND_OBJECT,
                  ChannelNameColourProtocol::MAIN_OBJECT, ChannelNameColourProtocol::MONO_MATRIX_OBJECT,
                  ChannelNameColourProtocol::STEREO_MATRIX_OBJECT, ChannelNameColourProtocol::FX_RETURN_OBJECT,
                  ChannelNameColourProtocol::DCA_OBJECT, ChannelNameColourProtocol::MIDI_STRIP_OBJECT})
                mRackNames.emplace_back(new cListener(name, 256));
            mQuickNames = std::make_unique<cListener>(QuickNameProtocol::MANAGER_NAME, 15);
            mBankSwitcher = std::make_unique<cSurfaceStandIn>(BankSwitcherProtocol::OBJECT_NAME, 36);
            mMCAActivation = std::make_unique<cListener>(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 28);
            mSurfaceSwitches = std::make_unique<cListener>(SurfaceObjectNames::SWITCH_MANAGER, 8);
        }
        using H = cUIManagerHolder;
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which),
                                    [](const H::sHeldObjectContext &) -> QObject * { return nullptr; });
        for (H::eHeldObject which : {H::HELD_UI_NAME_COLOUR_MANAGER, H::HELD_CHANNEL_MANAGER,
                                     H::HELD_NOTIFICATION_POPUP_PROXY, H::HELD_QUICK_NAME_MANAGER_CLIENT})
            H::SetHeldObjectFactory(which, {});
        H::SetHeldObjectFactory(H::HELD_ROTARY_IMAGES,
                                [](const H::sHeldObjectContext &) -> QObject * { return new cRotaryImages; });
        for (const tExtra &entry : extra)
            H::SetHeldObjectFactory(entry.first, entry.second);
        H::Instance()->InitialEnquiryComplete();
    }
    ~cTouchScreenModel()
    {
        using H = cUIManagerHolder;
        H::DeleteInstance();
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
        {
            cSyscallPollLocker lock;
            mRackNames.clear();
            mQuickNames.reset();
            mBankSwitcher.reset();
            mMCAActivation.reset();
            mSurfaceSwitches.reset();
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mCore.reset();
        cScreenScaling::SetScalingFactor(mFactor);
    }
    cTouchScreenModel(const cTouchScreenModel &) = delete;
    cTouchScreenModel &operator=(const cTouchScreenModel &) = delete;

    static cUIManagerHolder *Holder() { return cUIManagerHolder::Instance(); }
    // Extras: IP controller mirrors of both units that link to nothing, six
    // layers of eight strips each, for pages shown without a controller.
    static std::vector<tExtra> UnlinkedIPCtlrMirrors()
    {
        using H = cUIManagerHolder;
        return {{H::HELD_RACK_IPCTLR_UI_MANAGER,
                 [](const H::sHeldObjectContext &) -> QObject * {
                     return new cIPCtlrUIManager(6, cIPCtlrUIManager::STRIPS_PER_LAYER, nullptr,
                                                 "IPCtlr UI Rack Test Mirror");
                 }},
                {H::HELD_SURFACE_IPCTLR_UI_MANAGER, [](const H::sHeldObjectContext &) -> QObject * {
                     return new cIPCtlrUIManager(6, cIPCtlrUIManager::STRIPS_PER_LAYER, nullptr,
                                                 "IPCtlr UI Surface Test Mirror");
                 }}};
    }
    static cChannel *Channel(eChannelStripType type, UBYTE number)
    {
        return Holder()->GetChannelManager()->GetChannel(type, number);
    }
    // Polls the condition while the GUI thread's queued calls run.
    static bool Until(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            timeoutMs);
    }

    // Until the forms and the core are both quiet: the forms' posted events
    // and queued calls, and every message the core has queued (one leaves
    // the buffer only once handled, its follow-ups queued); a few rounds,
    // for what each passes the other. A link the builder cannot make yet
    // is not waited for. False when the core never empties its buffer.
    static bool Quiet()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::processEvents();
            if (!WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }))
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }

    // The rack's per-type name and colour objects.
    std::vector<std::unique_ptr<cListener>> mRackNames;
    // The surface's objects the screens link to.
    std::unique_ptr<cListener> mQuickNames;
    std::unique_ptr<cSurfaceStandIn> mBankSwitcher;
    std::unique_ptr<cListener> mMCAActivation;
    std::unique_ptr<cListener> mSurfaceSwitches;

private:
    double mFactor = 1.0;
    std::unique_ptr<cCoreRunner> mCore;
};
