// What the source selector page tests share: the real page offscreen in a
// form holder (so that the drag framework floats its images on the
// holder's layers), on the real channel model of a rack discovery object
// that holds the mixer and input configuration, with the real selector
// manager and its twenty clients linked to the rack's twenty real
// "Source Select Controller %02d".
#pragma once

#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceChannelWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectChannelStripDragSource.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropReceiver.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectDropWidget.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectNameLevelPopup.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectPopup.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "RirizOdu/Core/SourceSelectorController.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace SourceSelectFormFixture
{
inline sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}
inline const sChannelStripKey EMPTY{NO_CHANNEL_STRIP, 0};

class cSourceSelectFormFixture : public testing::TestWithParam<double>
{
protected:
    void TearDown() override
    {
        mHolder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mProfiles.reset();
        sLinksLeftWaiting = false;
        {
            cSyscallPollLocker lock;
            mControllers.clear();
            mStorage.reset();
            mInputMixer.reset();
            mMixMixer.reset();
        }
        if (mRackStarted)
            mRack.Stop();
        cSourceSelectorClient::SetShortNameLookup(nullptr);
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
    }

    // With `profiles`, a real user profile manager stands by before the
    // page is built, so that its permission overlays follow the user.
    void Build(const std::vector<int> &stereoPairs = {}, bool profiles = false)
    {
        using H = cUIManagerHolder;
        mModel = std::make_unique<cTouchScreenModel>(GetParam(),
                                                     std::vector<cTouchScreenModel::tExtra>{
                                                         {H::HELD_SOURCE_SELECTOR_MANAGER, {}}});
        cProjectUIUtility::Init();
        // As the program's start installs it: a missing output is named by
        // its type's short name.
        cSourceSelectorClient::SetShortNameLookup(
            [](eChannelStripType type) { return cProjectUIUtility::GetChannelTypeShortName(type, false); });
        {
            cSyscallPollLocker lock;
            // What the controllers link an output's sends to.
            mInputMixer = std::make_unique<cListener>("Input Mixer", 0x9100);
            mMixMixer = std::make_unique<cListener>(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::NUMBER_OF_PARAMETERS);
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/rack", 0x20000, false, true);
            for (int n = 1; n <= cSourceSelectorManager::NUMBER_OF_SOURCE_SELECTORS; ++n)
            {
                char name[64];
                std::snprintf(name, sizeof name, SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, n);
                mControllers.emplace_back(new cSourceSelectorController(
                    name, *mStorage, sMixerConfigurationSettings::Default(), sInputConfigurationSettings()));
            }
        }
        ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(), Pairs(stereoPairs)));
        mRackStarted = true;
        Holder()->NewMixerConfiguration(false);
        Holder()->NewInputConfiguration();
        Settle();
        if (profiles)
        {
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
        }
        mForm = new cSourceSelectForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(770, 502) * GetParam());
        mHolder->show();
        Settle();
    }

    static tIdentificationBytes Pairs(const std::vector<int> &pairs)
    {
        tIdentificationBytes table(64, 0);
        for (int pair : pairs)
            table[size_t(pair)] = 1;
        return table;
    }

    // After a mixer configuration change the channels link to mixers this
    // rig has not got, and those links stay queued in the system builder:
    // from then on a tick waits for its messages only.
    static inline bool sLinksLeftWaiting = false;

    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            if (sLinksLeftWaiting)
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            else
                cCoreRunner::Tick();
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
    static cSourceSelectorManager *Manager() { return Holder()->GetSourceSelectorManager(); }
    double S() const { return GetParam(); }

    // The list the rack's controller of selector `index` holds, up to its
    // first empty entry.
    std::vector<sChannelStripKey> RackList(int index = 0)
    {
        std::vector<sChannelStripKey> keys;
        cSyscallPollLocker lock;
        for (int i = 0; i < SourceSelectorProtocol::NUMBER_OF_SOURCES; ++i)
        {
            const sChannelStripKey key = mControllers[size_t(index)]->GetSource(i);
            if (key.mChannelStripType == NO_CHANNEL_STRIP)
                break;
            keys.push_back(key);
        }
        return keys;
    }
    // Entries set through the model, as another screen would, and mirrored.
    void SetEntries(const std::vector<sChannelStripKey> &keys, int selector = 0)
    {
        for (size_t i = 0; i < keys.size(); ++i)
            Manager()->SetSourceChannelStripKey(selector, int(i), keys[i], true);
        ASSERT_TRUE(Until([&] { return RackList(selector) == keys; }));
        if (selector == mForm->GetCurrentSelector())
            ASSERT_TRUE(Until([&] { return Slot(int(keys.size()) - 1)->GetKey() == keys.back(); }));
        else
            Settle();
    }

    // The rack's controller takes a whole list (or an entry's colour) from
    // another object, unchecked, and passes it on to the UI's client.
    void PostRackList(const std::vector<sChannelStripKey> &keys, int selector = 0)
    {
        std::vector<UBYTE> bytes(2 * SourceSelectorProtocol::NUMBER_OF_SOURCES, 0);
        for (size_t i = 0; i < keys.size(); ++i)
        {
            bytes[2 * i] = UBYTE(keys[i].mChannelStripType);
            bytes[2 * i + 1] = keys[i].mChannelStripNumber;
        }
        ASSERT_TRUE(cCoreRunner::Post(ControllerHandle(selector), SourceSelectorProtocol::P_SOURCES, bytes));
        ASSERT_TRUE(Until([&] { return Slot(int(keys.size()) - 1)->GetKey() == keys.back(); }));
    }
    void PostRackColour(int entry, eLCDBacklightColours colour, int selector = 0)
    {
        ASSERT_TRUE(cCoreRunner::Post(ControllerHandle(selector), UWORD(SourceSelectorProtocol::P_COLOUR + entry),
                                      {UBYTE(colour)}));
        ASSERT_TRUE(Until([&] { return Manager()->GetSourceChannelColour(selector, entry) == colour; }));
    }
    UWORD ControllerHandle(int selector)
    {
        cSyscallPollLocker lock;
        return mControllers[size_t(selector)]->GetHandle();
    }

    // The rack reports a new mixer configuration (wire bytes, as
    // cRackDiscoveryFixture::MixerConfiguration) and the UI follows it.
    void ChangeMixer(const tIdentificationBytes &bytes)
    {
        const cJTNetMessage wire = MakeCoreMessage(0, 0, 0, 0, std::vector<UBYTE>(bytes.begin(), bytes.end()));
        sMixerConfigurationSettings expected;
        expected.UnpackJTNetMessage(wire, 0);
        sLinksLeftWaiting = true;
        mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, bytes);
        ASSERT_TRUE(Until([&] {
            cSyscallPollLocker lock;
            const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            return rack != nullptr && rack->GetMixerConfiguration() == expected;
        }));
        Holder()->NewMixerConfiguration(false);
        Settle();
    }
    // The rack pairs the given inputs (pair n: inputs 2n + 1 and 2n + 2).
    void ChangeInputs(const std::vector<int> &stereoPairs)
    {
        mRack.Change(cRackDiscoveryFixture::INPUT_CONFIGURATION, Pairs(stereoPairs));
        ASSERT_TRUE(cRackDiscoveryFixture::RackReports(Pairs(stereoPairs)));
        Holder()->NewInputConfiguration();
        Settle();
    }

    // A point of `widget` in the holder's coordinates.
    QPoint InHolder(const QWidget *widget, QPoint point) const { return widget->mapTo(mHolder.get(), point); }
    QPoint CentreInHolder(const QWidget *widget) const { return InHolder(widget, widget->rect().center()); }
    // Presses and releases whatever a finger meets at `point` of the holder,
    // as a user would: the topmost widget there gets the events.
    QWidget *UserTap(QPoint point)
    {
        QWidget *top = mHolder->childAt(point);
        if (top == nullptr)
            top = mHolder.get();
        const QPoint local = top->mapFrom(mHolder.get(), point);
        // A press that closes a popup takes the layer's cover with it.
        QPointer<QWidget> pressed = top;
        QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, local);
        if (!pressed.isNull())
            QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, local);
        QCoreApplication::processEvents();
        return pressed;
    }

    cSourceSelectDropReceiver *Slot(int index) const { return mForm->GetDropWidget()->GetSlot(index); }
    cSourceSelectChannelStripDragSource *InputStrip(int index) const
    {
        const auto &frames = mForm->GetInputFrames();
        if (frames.isEmpty() || index >= frames.first()->GetSources().size())
            return nullptr;
        return qobject_cast<cSourceSelectChannelStripDragSource *>(frames.first()->GetSources().at(index));
    }
    static QStringList Labels(cTabWidget *tabs)
    {
        QStringList labels;
        if (tabs != nullptr && tabs->GetActiveGroup() != nullptr)
            for (cTab *tab : tabs->GetActiveGroup()->GetTabs())
                labels << tab->GetLabel();
        return labels;
    }

    bool OnLocalLayer(QWidget *widget) const
    {
        for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
            if (detail.mWidget == widget)
                return true;
        return false;
    }
    static void Tap(QWidget *widget)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QCoreApplication::processEvents();
    }
    static void MoveHeld(QWidget *from, QPoint global)
    {
        QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(from, &move);
    }
    // Press on `from`, move past the threshold, over `onto` (null: far
    // outside every slot), run `whileOver`, release.
    void Drag(QWidget *from, QWidget *onto, const std::function<void()> &whileOver = {})
    {
        mForm->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, press);
        // Past every threshold (8 x 1.5 for slots), so that the image follows.
        MoveHeld(from, from->mapToGlobal(press + QPoint(25, 0)));
        const QPoint target = onto != nullptr ? onto->mapToGlobal(onto->rect().center())
                                              : mHolder->mapToGlobal(QPoint(mHolder->width() - 2, 2));
        MoveHeld(from, target);
        if (whileOver)
            whileOver();
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFromGlobal(target));
        QCoreApplication::processEvents();
    }

    cFormTestSwitchImages mImages;
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mInputMixer;
    std::unique_ptr<cListener> mMixMixer;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<tNetObjectPtr<cSourceSelectorController>> mControllers;
    cRackDiscoveryFixture mRack;
    bool mRackStarted = false;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    cSourceSelectForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace SourceSelectFormFixture
