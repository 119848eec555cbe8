// What the strip assignment page tests share: the real page offscreen in a
// form holder (so that the drag framework has the holder's layers), on the
// real channel model of a rack discovery object that holds the mixer and
// input configuration, the real UI bank switcher manager and preferences
// client, with stand-ins for the surface's bank switchers, home switch and
// preferences manager. The surface model comes from the hardware
// description's model table.
#pragma once

#include "TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace StripAssignmentsFormFixture
{
namespace B = BankSwitcherProtocol;
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;
using F = cStripAssignmentsForm;

// Counts from zero, as the channel keys do: Input(4) is the strip for input 5.
inline sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}

struct sBuild
{
    eUnitType mSurface = UNIT_TYPE_V8200; // three banks of twelve
    tIdentificationBytes mMixer = cRackDiscoveryFixture::MixerConfiguration();
    // Pair indices from zero, expanded to the rack's table by Pairs. Empty means that the inputs
    // are all mono.
    std::vector<int> mStereoPairs;
    // The surface's preference when the page is made (on by default).
    bool mSync = false;
    // A real user profile manager, nobody logged in.
    bool mProfiles = false;
    // Whether this process's surface discovery object exists.
    bool mConnectSurface = true;
};

// The test parameter is the screen scaling. There is no SetUp: each test calls Build itself with
// the surface, mixer and pairs it wants, and TearDown has to cope with a Build that stopped part
// of the way.
class cStripAssignmentsFormFixture : public testing::TestWithParam<double>
{
protected:
    void TearDown() override
    {
        // The holder takes the form with it, so mForm must not be used after this line.
        mHolder.reset();
        // Carries out pending deleteLater calls now, while the model and the rack that those
        // widgets were built on are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mProfiles.reset();
        {
            cSyscallPollLocker lock;
            mSwitchers.clear();
            mHome.reset();
            mSurfacePreferences.reset();
        }
        // The flag is set after a successful Start, so a Build that failed earlier does not stop a
        // rack that was not running.
        if (mRackStarted)
            mRack.Stop();
        // Undoes Build's Init, which ran after the model was made, so it comes before the model
        // goes. A null model means Build did not get that far.
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    // Makes one byte for each of the 64 pairs, 1 for stereo and 0 for mono: {0, 2} sets bytes 0
    // and 2. Indices must lie in 0 to 63, since the access is unchecked; a repeated index changes
    // nothing.
    static tIdentificationBytes Pairs(const std::vector<int> &pairs)
    {
        tIdentificationBytes table(64, 0);
        for (int pair : pairs)
            table[size_t(pair)] = 1;
        return table;
    }

    void Build(const sBuild &build = sBuild())
    {
        // The channels' switches, held in the test process.
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        // Comes first because the bank switcher manager is given this description, and the bank
        // list and switcher names below are read from it.
        mDescription.SetUnitType(build.mSurface);
        // The manager keeps no copy made here, just this pointer to a fixture member. TearDown
        // drops the model while the member is still alive.
        const cSurfaceHardwareDiscoveryBase *description = &mDescription;
        using H = cUIManagerHolder;
        std::vector<cTouchScreenModel::tExtra> held{
            {H::HELD_UI_BANK_SWITCHER_MANAGER,
             [description](const H::sHeldObjectContext &) -> QObject * {
                 return new cUIBankSwitcherManager(cUIBankSwitcherManager::OBJECT_NAME, "", description);
             }},
            // As the program makes it.
            {H::HELD_PREFERENCES_MANAGER_CLIENT, {}}};
        mModel = std::make_unique<cTouchScreenModel>(GetParam(), held);
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            for (eBank bank : mDescription.GetBankList())
                mSwitchers[bank] = std::make_unique<cProbe>(mDescription.GetBankSwitcherName(bank).c_str(), 0x600);
            mHome = std::make_unique<cProbe>(SurfaceObjectNames::HOME_SWITCH, 1);
            mSurfacePreferences = std::make_unique<cProbe>(PreferencesManagerProtocol::OBJECT_NAME, 0x40);
            if (build.mConnectSurface)
            {
                cSurfaceDiscovery::Instance()->Connect("", nullptr);
                cSurfaceDiscovery::Instance()
                    ->GetSurfaceDiscoveryObject()
                    ->GetSurfaceHardwareDiscovery()
                    ->SetSurfaceUnitType(build.mSurface);
            }
        }
        ASSERT_TRUE(mRack.Start(build.mMixer, Pairs(build.mStereoPairs)));
        mRackStarted = true;
        // Tells the holder about both configurations by hand, so that the channel model reflects
        // the started rack before the page builds its sources from it.
        Holder()->NewMixerConfiguration(false);
        Holder()->NewInputConfiguration();
        ASSERT_TRUE(Until([&] {
            // Taken afresh for each look, so it is not held while Until settles the queues between
            // looks.
            cSyscallPollLocker lock;
            for (auto &switcher : mSwitchers)
                for (UWORD parameter : {B::BANK_PARAM_LAYER, B::BANK_PARAM_LAYER_BUTTON, B::BANK_PARAM_SPILT})
                    if (switcher.second->GetNumberOfInformListItems(parameter) != 1)
                        return false;
            return mHome->GetNumberOfInformListItems(PARAMETER_BASE) == 1 &&
                   mSurfacePreferences->GetNumberOfInformListItems(PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE) == 1;
        })) << "the bank mirror never linked to the stand-ins";
        Settle();
        // Published as the surface would send it, and waited for below, because the page has to
        // find the value in the preferences client when it is made.
        Publish(mSurfacePreferences.get(), PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE, {UBYTE(build.mSync ? 1 : 0)});
        ASSERT_TRUE(Until([&] {
            return Holder()->GetPreferencesManagerClient()->GetBoolPreference(
                       PREF_SYNC_STRIP_ASSIGNS_LAYERS_WITH_SURFACE) == build.mSync;
        }));
        if (build.mProfiles)
        {
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
        }
        mForm = new cStripAssignmentsForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(785, 543) * GetParam());
        mHolder->show();
        Settle();
        // Forgets what linking and building the page sent, so SentTo returns just what the test
        // itself causes.
        for (auto &switcher : mSwitchers)
            switcher.second->Clear();
        mSurfacePreferences->Clear();
    }

    // Every queued link and message handled, and the GUI thread's queue.
    static void Settle()
    {
        // Work on one side can queue work on the other: a handled message may post a GUI event,
        // and that event may send a message. Several rounds let such chains run out.
        for (int round = 0; round < 3; ++round)
        {
            cCoreRunner::Tick();
            ASSERT_TRUE(WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }));
            QCoreApplication::processEvents();
        }
    }
    static bool Until(const std::function<bool()> &condition)
    {
        // Settles before each look, so the condition is judged after the queued work has been
        // handled, including on the first try.
        return cTouchScreenModel::Until([&] {
            Settle();
            return condition();
        });
    }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    static cUIBankSwitcherManager *Banks() { return Holder()->GetBankSwitcherManager(); }
    double S() const { return GetParam(); }

    // A stand-in's parameter changing, as the surface would send it.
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
        // Outside the inner block on purpose: the lock has been released by now, so the change can
        // be delivered and handled before the caller goes on.
        Settle();
    }
    // What the page sent a bank's switcher on `method`, one payload each.
    std::vector<std::vector<UBYTE>> SentTo(eBank bank, UWORD method)
    {
        // The bank must belong to the built surface. For any other, the map's [] would insert an
        // empty pointer, and that would then be dereferenced.
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &received : mSwitchers[bank]->ReceivedWithMethod(method))
            sent.push_back(received.mPayload);
        return sent;
    }

    cLayerWidget *Layer(eBank bank, int layer) const
    {
        // Null when the surface lacks this bank, as with the middle one of a two-bank model;
        // Receiver passes that null on.
        cBankWidget *widget = mForm->GetBankWidget(bank);
        return widget != nullptr ? widget->GetLayer(UBYTE(layer)) : nullptr;
    }
    cChannelStripDropReceiver *Receiver(eBank bank, int layer, int strip) const
    {
        cLayerWidget *row = Layer(bank, layer);
        return row != nullptr ? qobject_cast<cChannelStripDropReceiver *>(row->GetReceiver(UBYTE(strip))) : nullptr;
    }
    static bool Marked(cChannelStripDropReceiver *receiver)
    {
        // Asks whether the highlight would show if the receiver did. A plain isVisible would be
        // false for places on layers that are not selected, such as layer B while a block wraps
        // out of layer A.
        return receiver->GetHoverHighlight()->isVisibleTo(receiver);
    }
    // The strip at `index` of a frame.
    static cChannelStripDragSource *Source(cStripDragSourcesFrame *frame, int index)
    {
        return index < frame->GetSources().size() ? frame->GetSources().at(index) : nullptr;
    }
    static QStringList Labels(cTabWidget *tabs)
    {
        QStringList labels;
        // A tab widget without tabs has no active group, so the result is an empty list, which
        // tests compare with directly.
        if (tabs != nullptr && tabs->GetActiveGroup() != nullptr)
            for (cTab *tab : tabs->GetActiveGroup()->GetTabs())
                labels << tab->GetLabel();
        return labels;
    }

    // A tap: press and release where nothing moves.
    static void Tap(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    // A move of the held pointer to a point of `over`, sent to the widget
    // the drag started on, as the framework follows it.
    static void MoveHeld(QWidget *from, QWidget *over)
    {
        // The event goes to the widget that was pressed, as with a grabbed mouse, so the target's
        // centre is turned into that widget's coordinates and may lie far outside its rectangle.
        const QPoint global = over->mapToGlobal(over->rect().center());
        QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(from, &move);
    }
    // Press on `from`, move past the threshold, over `onto`, and release
    // there (null: far outside the page).
    // `pressAt` (in `from`) is where the pointer holds it, its centre when
    // not given.
    void Drag(QWidget *from, QWidget *onto, const std::function<void()> &whileOver = {},
              QPoint pressAt = QPoint(-1, -1))
    {
        // Tabs or layers may have changed since the receivers were last measured, so their
        // positions are refreshed before the drop target is looked up.
        mForm->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = pressAt == QPoint(-1, -1) ? from->rect().center() : pressAt;
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, press);
        // A first short move of 12 to the right starts the drag on its own, before the pointer
        // jumps to the target.
        const QPoint nudge = from->mapToGlobal(press + QPoint(12, 0));
        QMouseEvent start(QEvent::MouseMove, from->mapFromGlobal(nudge), nudge, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(from, &start);
        QPoint release;
        if (onto != nullptr)
        {
            MoveHeld(from, onto);
            release = from->mapFromGlobal(onto->mapToGlobal(onto->rect().center()));
        }
        else
        {
            // Two pixels in from the holder's top right corner: a holder 785 wide gives (783, 2).
            // No strip place lies there, so a placed strip released here is cleared.
            const QPoint far = mHolder->mapToGlobal(QPoint(mHolder->width() - 2, 2));
            QMouseEvent away(QEvent::MouseMove, from->mapFromGlobal(far), far, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(from, &away);
            release = from->mapFromGlobal(far);
        }
        // Runs with the button still down, when the drag image, the target and the hover marks can
        // be examined; the release below ends the drag.
        if (whileOver)
            whileOver();
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, release);
        QCoreApplication::processEvents();
    }

    cFormTestSwitchImages mImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    // Lent by pointer to the bank switcher manager, so it must outlive mModel's contents. It is
    // declared after mModel, which is why TearDown resets the model explicitly.
    cSurfaceHardwareDiscoveryBase mDescription;
    cRackDiscoveryFixture mRack;
    bool mRackStarted = false;
    std::map<eBank, std::unique_ptr<cProbe>> mSwitchers;
    std::unique_ptr<cProbe> mHome;
    std::unique_ptr<cProbe> mSurfacePreferences;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    cStripAssignmentsForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace StripAssignmentsFormFixture
