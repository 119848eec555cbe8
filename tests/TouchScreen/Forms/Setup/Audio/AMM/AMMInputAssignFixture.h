// What the tests of the AMM input assignment screens share: the real UI AMM
// manager linked to a stand-in for the rack's "AutoMicMixer" on a running
// core, the real channel model of a rack discovery object, the AMM image
// cache in the UI manager holder, and the AMM page in a form holder whose
// screen shows what reaches its global layers.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDropReceiver.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMForm.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMInputAssignForm.h"

#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace AMMInputAssignFixtureDetail
{
// Stands in for the screen's dialog: keeps what reaches its global layers,
// last shown last, on itself.
class cAMMLayerHost : public QWidget, public cGlobalLayerHost
{
public:
    // The newest detail for a widget wins, so a test can read mShown.back() or mShown[0] without
    // allowing for duplicates.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override
    {
        // Dropping the older entry first keeps one entry per widget: showing the same widget twice
        // leaves mShown at size 1, with the newer layer and rectangle.
        Forget(detail.mWidget);
        // The parent is set first because QWidget::setParent hides a widget whose parent changes,
        // and because the rectangle is in this host's coordinates. With show() before it, the form
        // would end up hidden.
        detail.mWidget->setParent(this);
        detail.mWidget->setGeometry(detail.mRect);
        detail.mWidget->show();
        mShown.push_back(detail);
    }
    void PublicRemoveFromGlobalLayer(QWidget *widget) override
    {
        // A widget without an entry is left alone, so a removal request for something not shown
        // here does not hide it. A removed widget stays a child of the host and just becomes
        // invisible.
        if (Forget(widget))
            widget->hide();
    }
    std::vector<sLayeredWidgetDetail> mShown;

private:
    bool Forget(const QWidget *widget)
    {
        // remove_if moves the kept entries to the front in their old order, so mShown still reads
        // last shown last afterwards.
        const auto kept = std::remove_if(mShown.begin(), mShown.end(),
                                         [&](const sLayeredWidgetDetail &d) { return d.mWidget == widget; });
        // Read before the erase, which invalidates the iterator. It equals end() just when no
        // entry matched.
        const bool found = kept != mShown.end();
        mShown.erase(kept, mShown.end());
        return found;
    }
};

inline cAMMLayerHost *&Host()
{
    // Handed out by reference so that Build can store the host and TearDown can set it back to
    // null. HostForType is a free function without the fixture at hand, so it finds the host here.
    static cAMMLayerHost *host = nullptr;
    return host;
}

inline QWidget *HostForType(int)
{
    // The type is ignored: whichever screen asks gets the same host, or null while none is set.
    return Host();
}

inline sChannelStripKey Input(int number)
{
    // Numbers count from 0, while the strips show them from 1: Input(2) is the input shown as 3.
    // The number must fit a UBYTE.
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}
} // namespace AMMInputAssignFixtureDetail

class AMMInputAssign : public testing::TestWithParam<double>
{
protected:
    using tTask = cUIAutoMicMixerManager::sInputToAMMAssignTask;

    // Users go before what they use: the holder with the page, the layer host, the discovery, the
    // rack's listeners, the model and at last the theme. This also runs after a Build that stopped
    // at a failed assertion, so the pointers may still be null.
    void TearDown() override
    {
        mHolder.reset();
        // Objects released with deleteLater would otherwise wait for an event loop that this test
        // no longer runs. Sending the deferred deletes here destroys them while the host, the
        // manager and the theme still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mHost.reset();
        AMMInputAssignFixtureDetail::Host() = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        // Set after a successful Start, so a discovery that did not come up is not stopped.
        if (mRackStarted)
            mDiscovery.Stop();
        {
            // The listeners were made under this lock and go under it too. The scope releases it
            // before the model is taken down.
            cSyscallPollLocker lock;
            mRack.reset();
            mMetering.reset();
        }
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        // Cleared before the object goes, so the global does not point at a destroyed theme.
        gThemeColours = nullptr;
        mTheme.reset();
    }

    // The page, in a holder; the input pairs given are stereo.
    void Build(std::initializer_list<int> stereoPairs = {})
    {
        using namespace AMMInputAssignFixtureDetail;
        // The theme and the socket switch factory are in place before the model and the widgets
        // are made, and go after them in TearDown.
        mTheme = std::make_unique<cThemeColours>();
        gThemeColours = mTheme.get();
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        using H = cUIManagerHolder;
        // The listeners are filled in by this factory and not by Build itself, so mRack and
        // mMetering stay null until the holder's manager has been made.
        const H::tFactory manager = [this](const H::sHeldObjectContext &c) -> QObject * {
            // Held up to the return, so it covers both listeners and the construction of the
            // manager that talks to them.
            cSyscallPollLocker lock;
            mRack = std::make_unique<cListener>(AutoMicMixerProtocol::RACK_OBJECT_NAME,
                                                AutoMicMixerProtocol::RACK_PARAMETERS);
            mMetering = std::make_unique<cListener>(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME,
                                                    MeteringProtocol::GLOBAL_SOURCES_PARAMETERS);
            return new cUIAutoMicMixerManager(c.mRackPrefix);
        };
        const H::tFactory images = [](const H::sHeldObjectContext &) -> QObject * { return new cAMMImages; };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_UI_AUTO_MIC_MIXER_MANAGER, manager},
                                                               {H::HELD_AMM_IMAGES, images}});
        cProjectUIUtility::Init();
        // A failed assertion returns from Build alone and not from the test. That is why the tests
        // wrap the call in ASSERT_NO_FATAL_FAILURE: without it they would go on with mPage still
        // null.
        ASSERT_TRUE(mDiscovery.Start(cRackDiscoveryFixture::MixerConfiguration(),
                                     cRackDiscoveryFixture::Table(stereoPairs)));
        mRackStarted = true;
        Holder()->NewMixerConfiguration(false);
        Holder()->NewInputConfiguration();
        ASSERT_NE(Manager(), nullptr);
        // The host and the dialog getter are set before the page is made, so a form opened from
        // the page finds its global layer. At scaling 1.5 the host is 1536 by 1152 pixels.
        mHost = std::make_unique<cAMMLayerHost>();
        mHost->resize(QSize(1024, 768) * S());
        mHost->show();
        Host() = mHost.get();
        SetUserInterfaceDialogGetter(&HostForType);
        // A plain pointer, since the holder made next owns the page. It is no longer valid once
        // TearDown has reset mHolder.
        mPage = new cAMMForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, QSize(770, 502) * S());
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
        // Throws away what was sent during start-up, so that SentToRack reports just what the test
        // causes.
        mRack->Take();
    }
    // Opens the form as the page's Assign switch does.
    void Open()
    {
        QTest::mouseClick(mPage->GetInputAssignSwitch(), Qt::LeftButton);
        Settle();
        ASSERT_NE(Form(), nullptr);
    }

    static void Settle()
    {
        // The condition already holds, so this waits for no particular result. A test that depends
        // on one has to use Until.
        for (int round = 0; round < 3; ++round)
            ASSERT_TRUE(cCoreRunner::WaitWithEvents([] { return true; }));
    }
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    static cUIAutoMicMixerManager *Manager()
    {
        return Holder()->GetHeld<cUIAutoMicMixerManager>(cUIManagerHolder::HELD_UI_AUTO_MIC_MIXER_MANAGER);
    }
    double S() const { return GetParam(); }
    static QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }
    cAMMInputAssignForm *Form() const { return mPage->GetInputAssignForm(); }
    cAMMDropWidget *Area(int amm) const { return Form()->GetDropWidget(amm); }
    cAMMChannelStripDropReceiver *Slot(int amm, int slot) const { return Area(amm)->GetSlot(slot); }
    cAMMChannelStripDragSource *Source(int index) const
    {
        const QList<cStripDragSourcesFrame *> &frames = Form()->GetInputFrames();
        // The index runs on over the tabs: with 32 strips to a page, index 37 is place 5 on page
        // 1.
        const int page = index / cAMMInputAssignForm::NUMBER_OF_ELEMENTS_PER_PAGE;
        if (page >= frames.size())
            return nullptr;
        const QList<cChannelStripDragSource *> &sources = frames[page]->GetSources();
        const int place = index % cAMMInputAssignForm::NUMBER_OF_ELEMENTS_PER_PAGE;
        // An index beyond the last strip gives null, as does one beyond the last page.
        return place < sources.size() ? static_cast<cAMMChannelStripDragSource *>(sources[place]) : nullptr;
    }
    static sChannelStripKey Key(int amm, int slot)
    {
        return Manager()->GetChannelStripKeyFromAMMChannel(eAMMNumber(amm), UBYTE(slot));
    }
    // The assignment as another screen would make it, and the areas
    // refreshed from it.
    void Assign(const QList<tTask> &tasks)
    {
        // The tasks bypass the form and its drag framework. The areas hear of the change from the
        // manager and refresh later, hence the wait.
        Manager()->PerformInputToAMMAssignTasks(tasks);
        ASSERT_TRUE(Refreshed());
    }
    bool Refreshed() const
    {
        // True once none of the four areas has an update pending, so also at once if no change has
        // reached them yet. The limit is longer than usual because an area holds its update back
        // for UPDATE_DELAY_MS after a change.
        return cCoreRunner::WaitWithEvents(
            [&] {
                for (int amm = 0; amm < 4; ++amm)
                    if (Area(amm)->IsUpdatePending())
                        return false;
                return true;
            },
            WaitLimits::ConditionMs() + cAMMDropWidget::UPDATE_DELAY_MS);
    }
    // Press on `from`, move past the threshold, over `onto` (or far away
    // from every slot), release there.
    void Drag(QWidget *from, QWidget *onto)
    {
        // The areas may have been moved, shown or hidden since the last drag, so the receivers'
        // geometry is asked for anew and the events are processed before the press.
        Form()->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, press);
        // Not scaled: the drag starts after the same 12 pixels at 1.0 and at 1.5.
        const QPoint nudge = from->mapToGlobal(press + QPoint(12, 0));
        // As in a real drag, the move names no button as its cause but the left one as held, and
        // it goes to the pressed widget rather than to the one under the pointer.
        QMouseEvent start(QEvent::MouseMove, from->mapFromGlobal(nudge), nudge, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(from, &start);
        // Without a target the release point is 20 pixels in from the bottom right corner, still
        // inside the form.
        const QPoint over = onto != nullptr ? onto->mapToGlobal(onto->rect().center())
                                            : Form()->mapToGlobal(QPoint(Form()->width() - 20, Form()->height() - 20));
        QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(over), over, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(from, &move);
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFromGlobal(over));
        Settle();
    }
    // What the rack was sent of the parameter since the last look.
    std::vector<sReceived> SentToRack(UWORD method)
    {
        std::vector<sReceived> found;
        // Take empties the record, so messages of other parameters are lost with this call too. A
        // test that polls with it has to keep what it finds, and one that needs two parameters
        // can't ask for them one after the other.
        for (const sReceived &message : mRack->Take())
            if (message.mMethod == method)
                found.push_back(message);
        return found;
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cThemeColours> mTheme;
    std::unique_ptr<cTouchScreenModel> mModel;
    cRackDiscoveryFixture mDiscovery;
    bool mRackStarted = false;
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<cListener> mMetering;
    std::unique_ptr<AMMInputAssignFixtureDetail::cAMMLayerHost> mHost;
    cAMMForm *mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};
