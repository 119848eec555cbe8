// The automatic mic mixers' meter view offscreen on the real channel model
// and the real mic mixer manager, which a stand-in of the rack's
// "AutoMicMixer" feeds as the rack would: how the 64 slots group into one
// box per mixer and regroup without new slots, a number of mixers the
// grouping cannot take, a slot whose input comes, stays and leaves (its
// links, its drivers and what its strip draws), the strip's state colours
// and letters, the name's cut, and the drivers' names for the view's life.
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterBackend.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SouthAMMMeterDisplayTest
{
namespace A = AutoMicMixerProtocol;
namespace V = SouthMeterViewsProtocol;
using M = cUIAutoMicMixerManager;
using H = cUIManagerHolder;
// The number ends up in the name of each driver the display makes, so the literal names in the
// last test ("... View 14") must change with it.
constexpr int VIEW = 14;
// What an empty slot's meter, indicator and label must show, compared both as item colours and as
// drawn pixels.
const QColor EMPTY(16, 48, 56);
// Indexed by mixer: box 2 must have the third colour whatever the number of mixers.
const QColor FRAMES[4] = {QColor(255, 74, 0), QColor(179, 255, 139), QColor(206, 0, 174), QColor(227, 199, 0)};

UWORD HandleOf(const std::string &name)
{
    // The lock is held over both the search and the read of the handle, so the object found is
    // still the one asked for its handle.
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
    // 0xFFFF stands for "no object of this name"; the tests compare against it to see that a
    // driver exists or has gone.
    return object != nullptr ? object->GetHandle() : UWORD(0xFFFF);
}

// Searches the item tree, which holds what the Repeaters made.
QQuickItem *Find(QQuickItem *root, const QString &name)
{
    // Part() hands Strip()'s result straight in, so a strip that is missing gives a null part
    // instead of a crash.
    if (root == nullptr)
        return nullptr;
    // The search is depth first, starts with the root itself and stops at the first match. Part
    // names such as "AMMMeter" repeat in the strips, so they have to be searched from their own
    // strip.
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = Find(child, name))
            return found;
    return nullptr;
}

// QQmlProperty resolves dotted names such as "border.color", which QObject::property() would not.
QColor ColourOf(QQuickItem *item, const char *property = "color")
{
    return QQmlProperty::read(item, QString::fromLatin1(property)).value<QColor>();
}

// A slot table as the rack sends it: slot -> input number, the rest empty.
std::vector<UBYTE> Assignment(const std::map<int, int> &inputs)
{
    // Two bytes per slot, high byte first: {{5, 7}} puts 0 and 7 at bytes 10 and 11, and
    // UNASSIGNED_INPUT in the other slots. A slot left out of the map is therefore actively
    // emptied, not left as it was.
    std::vector<UBYTE> table;
    for (int slot = 0; slot < V::AMM_SLOTS; ++slot)
    {
        const auto found = inputs.find(slot);
        const UWORD word = found != inputs.end() ? UWORD(found->second) : A::UNASSIGNED_INPUT;
        table.push_back(UBYTE(word >> 8));
        table.push_back(UBYTE(word));
    }
    return table;
}

// Data goes one way through the fixture: FromRack() publishes on the mRack probe, the real manager
// mirrors it, and the display's drivers and strips follow. Tests may prepare the manager before
// Make(), which builds the display, and must have called Make() before using Root(), Strip() or
// Part().
class SouthAMMMeterView : public testing::Test
{
protected:
    // The comma expression runs NoSocketSwitches() first and then yields the factor 1.0, so the
    // factory is in place before the channel model is constructed.
    SouthAMMMeterView() : mModel((NoSocketSwitches(), 1.0), {{H::HELD_UI_AUTO_MIC_MIXER_MANAGER, {}}})
    {
        {
            // The lock ends with this block, before Settled() waits for the message buffer to
            // empty.
            cSyscallPollLocker lock;
            mRack = std::make_unique<cProbe>(A::RACK_OBJECT_NAME, A::RACK_PARAMETERS);
            mMeteringSources = std::make_unique<cProbe>(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, 8);
        }
        // A null manager does not stop the constructor, so each test asserts mManager before using
        // it.
        mManager = cTouchScreenModel::Holder()->GetHeld<M>(H::HELD_UI_AUTO_MIC_MIXER_MANAGER);
        // The rack's links must be complete before they are counted below; one made later would be
        // taken for a link of the display.
        EXPECT_TRUE(Settled());
        // The rack listens to what the manager mirrors both ways.
        cSyscallPollLocker lock;
        // The counts are stored from P_METERS upwards, so entry 0 belongs to P_METERS itself.
        // Without a manager the list stays empty.
        for (int parameter = 0; mManager != nullptr && parameter < M::NUMBER_OF_PARAMETERS; ++parameter)
            mRackListeners.push_back(mManager->GetNumberOfInformListItems(UWORD(M::P_METERS + parameter)));
    }
    // The display goes first, while the manager and the model it works with still exist. The
    // probes follow under the lock, and mModel goes last, after this body, as the first member
    // declared.
    ~SouthAMMMeterView() override
    {
        mDisplay.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mMeteringSources.reset();
        }
        // The factory is static and would outlive the test, so it is cleared for whatever runs
        // next.
        cSocketSwitchDriver::SetFactory({});
    }

    // The channel model's socket switches have no surface here.
    static void NoSocketSwitches()
    {
        // The factory answers any name with a null driver.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    }
    // Every message handled and every queued link made; the builder looks
    // again for an object it missed on the next tick, so this ticks.
    static bool Settled()
    {
        // Both conditions must hold at the same moment: an empty buffer alone does not do while
        // the builder still has links to make. Having no builder counts as not busy.
        return cCoreRunner::WaitWithEvents([] {
            return SyscallGetNumberOfMessagesInBuffer() == 0 && (!gSystemBuilder || !gSystemBuilder->IsBusy());
        });
    }

    // Builds the display at a fixed size and returns only when its QML root exists and its links
    // are made, so callers can look for items and count listeners at once. The fixture keeps
    // ownership.
    cSouthAMMMeterDisplay *Make()
    {
        // A local record: it is gone when Make() returns, while the display lives on in mDisplay.
        const cSouthMeterConfigData record(cSouthMeterConfigData::SouthAMMMeters);
        mDisplay = std::make_unique<cSouthAMMMeterDisplay>(VIEW, &record);
        // ExpectGroups() works out the box widths from 1023, and the first test samples the gap at
        // y = 81, half of 162. Change them together.
        mDisplay->resize(1023, 162);
        mDisplay->show();
        EXPECT_TRUE(Until([&] { return mDisplay->isVisible() && mDisplay->rootObject() != nullptr; }));
        EXPECT_TRUE(Settled());
        return mDisplay.get();
    }
    // A change of the rack's mixer, passed on by the manager.
    void FromRack(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            // Published under the lock, which is released before the wait below.
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.SetLength(UWORD(payload.size()));
            for (size_t n = 0; n < payload.size(); ++n)
                message.SetDataBufferUBYTE(payload[n], int(n));
            mRack->Publish(parameter, message);
        }
        // A fatal failure here returns from FromRack() only; the calling test carries on and fails
        // at its own checks.
        ASSERT_TRUE(Settled());
    }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }
    // The manager's listeners to `parameter` but the rack.
    int Listeners(UWORD parameter) const
    {
        // Subtracts the count taken before any display existed, so 1 means one driver of the
        // display is linked. The parameter must lie within the counted range; at() throws for one
        // outside it, also for one below P_METERS.
        cSyscallPollLocker lock;
        return mManager->GetNumberOfInformListItems(parameter) - mRackListeners.at(size_t(parameter - M::P_METERS));
    }
    QQuickItem *Root() const { return mDisplay->rootObject(); }
    QQuickItem *Strip(int amm, int row) const
    {
        // Named by mixer and row within the mixer, not by slot. With four mixers of 16 rows, slot
        // 40 is strip 2_8; with two mixers of 32 it is strip 1_8.
        return Find(Root(), QStringLiteral("AMMChannelStrip%1_%2").arg(amm).arg(row));
    }
    QQuickItem *Part(int amm, int row, const char *name) const
    {
        return Find(Strip(amm, row), QString::fromLatin1(name));
    }
    QColor PixelAtCentre(QQuickItem *item) const
    {
        // The scene position is used directly as an image position, which takes one image pixel
        // per scene unit. The grab renders anew, so it shows the present state.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        return mDisplay->grabFramebuffer().pixelColor(centre);
    }
    // Each mixer's model holds its share of the slots in slot order; the
    // rest are empty. So does the drawing.
    void ExpectGroups(int mixers) const
    {
        SCOPED_TRACE(mixers);
        // Takes 1, 2 or 4 mixers, giving 64, 32 or 16 slots each. The assertions return only from
        // this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const int per = V::AMM_SLOTS / mixers;
        ASSERT_EQ(mDisplay->GetNumberOfAMMs(), mixers);
        ASSERT_EQ(mDisplay->GetBackends().size(), V::AMM_SLOTS);
        for (int amm = 0; amm < 4; ++amm)
        {
            SCOPED_TRACE(amm);
            // There is a model for each of the four possible mixers at all times; those beyond the
            // present number must have been emptied.
            QQmlObjectListModel<cSouthAMMMeterBackend> *model = mDisplay->GetAMMChannels(amm);
            if (amm >= mixers)
            {
                EXPECT_EQ(model->count(), 0);
                continue;
            }
            ASSERT_EQ(model->count(), per);
            for (int row = 0; row < per; ++row)
            {
                // Compares pointers: a model must hold the very backends of GetBackends(), not
                // copies. Row 0 of mixer 1 is slot 16 with four mixers and slot 32 with two.
                EXPECT_EQ(model->at(row), mDisplay->GetBackends().at(amm * per + row)) << row;
                EXPECT_EQ(model->at(row)->GetAMMChannelIndex(), amm * per + row);
            }
        }
        // Lets pending events run before the QML side is read; the C++ side above had to be right
        // without this.
        QCoreApplication::processEvents();
        EXPECT_EQ(Root()->property("numAMMs").toInt(), mixers);
        int boxes = 0;
        // Counts only children named "AMMBox" and one digit, so anything else the row holds does
        // not add to the number.
        for (QQuickItem *child : Find(Root(), "AMMBoxRow")->childItems())
            boxes += QRegularExpression(QStringLiteral("^AMMBox\\d$")).match(child->objectName()).hasMatch() ? 1 : 0;
        EXPECT_EQ(boxes, mixers);
        for (int amm = 0; amm < mixers; ++amm)
        {
            QQuickItem *box = Find(Root(), QStringLiteral("AMMBox%1").arg(amm));
            ASSERT_NE(box, nullptr) << amm;
            EXPECT_EQ(ColourOf(box, "border.color"), FRAMES[amm]);
            // Boxes share the width left by gaps of 2: four mixers give (1023 - 6) / 4 = 254.25,
            // two give 510.5 and one gives 1023.
            EXPECT_NEAR(box->width(), (1023.0 - (mixers - 1) * 2.0) / mixers, 0.01);
            EXPECT_EQ(Find(box, QStringLiteral("AMMStripRepeater%1").arg(amm))->property("count").toInt(), per);
            // The last strip stands for all of them: if it has the right backend and width and
            // ends inside the box, the strips before it have not pushed it out.
            QQuickItem *last = Strip(amm, per - 1);
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->property("backend").value<QObject *>(), mDisplay->GetBackends().at(amm * per + per - 1));
            // The strips share the box less 2 at each side: 250.25 / 16, about 15.64, with four
            // mixers. The 0.01 allows for rounding.
            EXPECT_NEAR(last->width(), (box->width() - 4.0) / per, 0.01);
            EXPECT_LE(last->mapToItem(box, QPointF(last->width(), 0)).x(), box->width() - 2.0 + 0.01);
        }
    }

    // Declared first so that it is destroyed last. mManager points to an object taken from the
    // model's holder and is not owned here.
    cTouchScreenModel mModel;
    std::unique_ptr<cProbe> mRack;
    std::unique_ptr<cProbe> mMeteringSources;
    M *mManager = nullptr;
    std::vector<int> mRackListeners;
    std::unique_ptr<cSouthAMMMeterDisplay> mDisplay;
};

// Starts with four mixers and steps through the other groupings, checking after each that the slot
// objects are the same ones and that only the input's place has moved.
TEST_F(SouthAMMMeterView, TheSlotsFormOneFramedBoxPerMixerAndRegroupWithoutNewSlots)
{
    ASSERT_NE(mManager, nullptr);
    // Sent before Make(), so the display has to pick up the number that already stands rather than
    // wait for a change.
    FromRack(A::RACK_NUMBER_OF_AMMS, {4});
    ASSERT_EQ(mManager->GetNumberOfAMMs(), 4);
    // The second mixer's first channel holds input 9: slot 16 of four
    // mixers, slot 32 of two.
    mManager->SetAMMInput(AMM_2, 0, {INPUT_CHANNEL, 9});
    cSouthAMMMeterDisplay *display = Make();
    ASSERT_NO_FATAL_FAILURE(ExpectGroups(4));
    EXPECT_EQ(display->GetAMMChannels(1)->at(0)->GetAMMChannelIndex(), 16);
    EXPECT_EQ(display->GetAMMChannels(1)->at(15)->GetAMMChannelIndex(), 31);
    EXPECT_EQ(display->GetBackends().at(16)->channelNumber(), 9);
    // The frames as drawn, in the middle of each box's left side.
    const QImage picture = display->grabFramebuffer();
    // One pixel in from the left edge lies on the frame, because the strips begin only 2 further
    // in. Box 1 starts at 254.25 + 2 = 256.25, so pixel 257 is read.
    for (int amm = 0; amm < 4; ++amm)
    {
        QQuickItem *box = Find(Root(), QStringLiteral("AMMBox%1").arg(amm));
        const QPointF left = box->mapToScene(QPointF(0, box->height() / 2));
        EXPECT_EQ(picture.pixelColor(int(left.x()) + 1, int(left.y())), FRAMES[amm]) << amm;
    }
    // Between two boxes, the bank's own colour.
    QQuickItem *first = Find(Root(), "AMMBox0");
    // Box 0 ends at 254.25 and the next begins at 256.25, so pixel 255 lies wholly in the gap.
    EXPECT_EQ(picture.pixelColor(int(first->width()) + 1, 81), QColor(20, 60, 70));

    // A QPointer turns null when its object is deleted, so a slot made anew at the same address
    // would still be noticed.
    QList<QPointer<cSouthAMMMeterBackend>> kept;
    for (cSouthAMMMeterBackend *backend : display->GetBackends())
        kept.append(backend);
    const UWORD onHandle = HandleOf(V::Name(V::AMM_ON_NAME_FORMAT, 40, VIEW));
    QSignalSpy changed(display, &cSouthAMMMeterDisplay::numAMMsChanged);
    // The input stays with the second mixer's first channel, so its slot is 64 / mixers. With one
    // mixer there is no second one and no slot may show it; going back to four must bring it back
    // to slot 16.
    const struct
    {
        UBYTE mMixers;
        int mInputSlot; // where input 9 shows
    } steps[] = {{2, 32}, {1, -1}, {4, 16}, {2, 32}};
    for (const auto &step : steps)
    {
        SCOPED_TRACE(int(step.mMixers));
        FromRack(A::RACK_NUMBER_OF_AMMS, {step.mMixers});
        ASSERT_TRUE(Until([&] { return display->GetNumberOfAMMs() == step.mMixers; }));
        ASSERT_NO_FATAL_FAILURE(ExpectGroups(step.mMixers));
        for (int slot = 0; slot < V::AMM_SLOTS; ++slot)
        {
            ASSERT_FALSE(kept.at(slot).isNull()) << slot;
            EXPECT_EQ(display->GetBackends().at(slot), kept.at(slot).data()) << slot;
            // Checks all 64 slots, so an input left behind in its former slot fails as well as one
            // missing from the new slot.
            EXPECT_EQ(display->GetBackends().at(slot)->channelNumber(), slot == step.mInputSlot ? 9 : -1) << slot;
        }
        EXPECT_EQ(HandleOf(V::Name(V::AMM_ON_NAME_FORMAT, 40, VIEW)), onHandle) << "the drivers stay";
    }
    // The steps 4 to 2, 2 to 1, 1 to 4 and 4 to 2 are each a real change, so each signals once.
    EXPECT_EQ(changed.count(), 4);

    // The bank shows only while its widget does.
    EXPECT_TRUE(Root()->isVisible());
    display->hide();
    EXPECT_TRUE(Until([&] { return !Root()->isVisible(); }));
    display->show();
    EXPECT_TRUE(Until([&] { return Root()->isVisible(); }));
}

// The three numbers reach the display in two ways: 0 is already there when it is made, 4 and 3
// arrive while it lives.
TEST_F(SouthAMMMeterView, ANumberOfMixersOtherThanOneTwoOrFourShowsAsOneWithATrace)
{
    ASSERT_NE(mManager, nullptr);
    // Nothing reported yet.
    mManager->SetNumberOfAMMs(0);
    // Collecting starts before Make(), since the first trace comes while the display is being set
    // up.
    cTraceCollector traces;
    cSouthAMMMeterDisplay *display = Make();
    EXPECT_EQ(traces.Count("Number of AMMs 0 shown as 1"), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectGroups(1));
    for (cSouthAMMMeterBackend *backend : display->GetBackends())
        EXPECT_EQ(backend->GetChannel(), nullptr);

    QSignalSpy changed(display, &cSouthAMMMeterDisplay::numAMMsChanged);
    // ExpectGroups() reads the display's number before it runs any events, so the display must
    // have regrouped by the time this call returns.
    mManager->SetNumberOfAMMs(4);
    ASSERT_NO_FATAL_FAILURE(ExpectGroups(4));
    // The manager takes any number from the screens.
    mManager->SetNumberOfAMMs(3);
    EXPECT_EQ(traces.Count("Number of AMMs 3 shown as 1"), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectGroups(1));
    // From 1 to 4, then from 4 to the 1 that stands for 3. The spy was made after the display, so
    // its first grouping is not counted.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(display->property("numAMMs").toInt(), 1);
}

// Slot 5 gets input 7, passes on its values and then loses it, while slot 40 keeps input 12
// throughout to show that a new table disturbs no other slot.
TEST_F(SouthAMMMeterView, ASlotFollowsItsInputAndOneThatLeavesShowsEmptyAndKeepsItsUnlinkedDrivers)
{
    ASSERT_NE(mManager, nullptr);
    cSouthAMMMeterDisplay *display = Make();
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{5, 7}, {40, 12}}));
    cSouthAMMMeterBackend *slot = display->GetBackends().at(5);
    ASSERT_TRUE(Until([&] { return slot->channelNumber() == 7; }));
    cChannel *input = cTouchScreenModel::Channel(INPUT_CHANNEL, 7);
    EXPECT_EQ(slot->GetChannel(), input);
    EXPECT_EQ(slot->channelName(), input->GetName());
    EXPECT_EQ(slot->channelColour(), input->GetColour());
    EXPECT_EQ(display->GetBackends().at(40)->channelNumber(), 12);
    ASSERT_TRUE(Settled());
    // The first parameter of each per-input block; adding 7 gives the one for input 7. The offset
    // is the input's number, not the slot's.
    const UWORD parameters[] = {M::P_CHANNEL_ACTIVE, M::P_AMM_MUTE, M::P_CHAIR, M::P_SOLO, M::P_METER};
    for (UWORD first : parameters)
        EXPECT_EQ(Listeners(UWORD(first + 7)), 1) << std::hex << first;

    // The rack's values reach the slot's drivers.
    FromRack(UWORD(A::RACK_CHANNEL_ACTIVE + 7), {1});
    FromRack(UWORD(A::RACK_CHAIR + 7), {1});
    // Two bytes per input, high byte first: -2048 is 0xF800, so bytes 14 and 15 become 0xF8 and
    // 0x00. The driver is then compared with the GainToUWORD() form of the same gain.
    std::vector<UBYTE> meters(2 * A::NUMBER_OF_INPUTS, 0);
    meters[2 * 7] = UBYTE(UWORD(-2048) >> 8);
    meters[2 * 7 + 1] = UBYTE(UWORD(-2048));
    FromRack(A::RACK_METERS, meters);
    ASSERT_TRUE(Until([&] {
        return slot->GetOnDriver()->GetIntegerValue() == 1 && slot->GetChairDriver()->GetIntegerValue() == 1 &&
               slot->GetMeterDriver()->GetNetworkValue() == GainToUWORD(-2048);
    }));
    EXPECT_EQ(display->GetBackends().at(6)->GetOnDriver()->GetIntegerValue(), 0) << "an empty slot hears nothing";
    // Row 5 of mixer 0 is slot 5 in every grouping, as a mixer has at least 16 rows.
    QQuickItem *meter = Part(0, 5, "AMMMeter");
    QQuickItem *indicator = Part(0, 5, "AMMIndicator");
    QQuickItem *label = Part(0, 5, "AMMNameLabel");
    ASSERT_TRUE(meter && indicator && label);
    ASSERT_TRUE(Until([&] { return ColourOf(meter) == QColor(Qt::cyan); }));
    EXPECT_NEAR(meter->property("meterValue").toDouble(), slot->GetMeterDriver()->GetFloatValue(), 1e-6);
    // Rules out that the comparison above passed with both values at zero.
    EXPECT_GT(slot->GetMeterDriver()->GetFloatValue(), 0.0f);
    EXPECT_EQ(ColourOf(label, "border.color"), input->GetColour());
    EXPECT_EQ(Part(0, 5, "AMMIndicatorText")->property("text").toString(), "C");

    // The input leaves the slot.
    QSignalSpy number(slot, &cSouthAMMMeterBackend::channelNumberChanged);
    QSignalSpy name(slot, &cSouthAMMMeterBackend::channelNameChanged);
    QSignalSpy colour(slot, &cSouthAMMMeterBackend::channelColourChanged);
    cQtSignalSlotSwitchDriver *on = slot->GetOnDriver();
    cQtSignalSlotContinuousControllerDriver *gain = slot->GetMeterDriver();
    // Slot 5 is left out and so sent as unassigned; slot 40 is sent again unchanged.
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{40, 12}}));
    ASSERT_TRUE(Until([&] { return slot->channelNumber() == -1; }));
    EXPECT_EQ(number.count(), 1);
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(slot->GetChannel(), nullptr);
    EXPECT_EQ(slot->channelName(), QString());
    EXPECT_EQ(slot->channelColour(), QColor(Qt::black));
    EXPECT_EQ(display->GetBackends().at(40)->channelNumber(), 12);
    // The counts below are right only once the links have been taken down.
    ASSERT_TRUE(Settled());
    // The same drivers under the same names, no longer linked.
    EXPECT_EQ(slot->GetOnDriver(), on);
    EXPECT_EQ(slot->GetMeterDriver(), gain);
    EXPECT_NE(HandleOf(V::Name(V::AMM_ON_NAME_FORMAT, 5, VIEW)), 0xFFFF);
    EXPECT_NE(HandleOf(V::Name(V::AMM_GAIN_NAME_FORMAT, 5, VIEW)), 0xFFFF);
    for (UWORD first : parameters)
        EXPECT_EQ(Listeners(UWORD(first + 7)), 0) << std::hex << first;
    // The driver last heard 1. If a link were left, this 0 would reach it and the check below
    // would fail.
    FromRack(UWORD(A::RACK_CHANNEL_ACTIVE + 7), {0});
    QCoreApplication::processEvents();
    EXPECT_EQ(on->GetIntegerValue(), 1) << "the rack's change no longer reaches it";

    // Drawn in the empty slot's colours whatever the drivers hold.
    ASSERT_TRUE(Until([&] { return ColourOf(meter) == EMPTY; }));
    EXPECT_EQ(ColourOf(indicator), EMPTY);
    EXPECT_EQ(ColourOf(indicator, "border.color"), EMPTY);
    EXPECT_EQ(ColourOf(label), EMPTY);
    EXPECT_EQ(ColourOf(label, "border.color"), EMPTY);
    EXPECT_FALSE(Part(0, 5, "AMMIndicatorText")->isVisible());
    EXPECT_EQ(Part(0, 5, "AMMName")->property("text").toString(), QString());
    EXPECT_FALSE(Find(meter, "clipItem")->isVisible());
    // The pixels are checked too, since something drawn on top would not show in the items' own
    // colours.
    EXPECT_EQ(PixelAtCentre(indicator), EMPTY);
    EXPECT_EQ(PixelAtCentre(label), EMPTY);
    EXPECT_EQ(PixelAtCentre(meter), EMPTY);

    // A slot of a key that is not an input stays empty.
    cTraceCollector traces;
    mManager->SetAMMInput(AMM_1, 6, {MONO_GROUP_CHANNEL, 3});
    EXPECT_EQ(traces.Count("Unexpected channel type 2"), 1);
    EXPECT_EQ(display->GetBackends().at(6)->GetChannel(), nullptr);
}

// The same input is given twice, first through the rack's table and then by a direct SetChannel().
TEST_F(SouthAMMMeterView, TheSameInputAgainChangesAndSignalsNothing)
{
    ASSERT_NE(mManager, nullptr);
    cSouthAMMMeterDisplay *display = Make();
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{5, 7}}));
    cSouthAMMMeterBackend *slot = display->GetBackends().at(5);
    ASSERT_TRUE(Until([&] { return slot->channelNumber() == 7; }));
    ASSERT_TRUE(Settled());

    QSignalSpy number(slot, &cSouthAMMMeterBackend::channelNumberChanged);
    QSignalSpy name(slot, &cSouthAMMMeterBackend::channelNameChanged);
    QSignalSpy colour(slot, &cSouthAMMMeterBackend::channelColourChanged);
    QSignalSpy inputs(mManager, &M::AMMInputsChanged);
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{5, 7}}));
    // The manager signals even though the table is the same, so it is the slot that has to notice
    // that nothing changed.
    ASSERT_TRUE(Until([&] { return inputs.count() == 1; }));
    // The display's call, queued before the spy heard the signal, has run.
    QCoreApplication::processEvents();
    slot->SetChannel(cTouchScreenModel::Channel(INPUT_CHANNEL, 7));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(number.count(), 0);
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(colour.count(), 0);
    // Still exactly one link: neither a second one was added nor the first dropped.
    EXPECT_EQ(Listeners(UWORD(M::P_CHANNEL_ACTIVE + 7)), 1);

    // An empty slot emptied again is as quiet.
    cSouthAMMMeterBackend *empty = display->GetBackends().at(6);
    QSignalSpy emptyNumber(empty, &cSouthAMMMeterBackend::channelNumberChanged);
    empty->SetChannel(nullptr);
    EXPECT_EQ(emptyNumber.count(), 0);
}

// Mode, mute, solo, chair, bypass and on are set together for each row, and the strip's colours,
// letter and overlay are compared with the table.
TEST_F(SouthAMMMeterView, TheStripShowsTheStateAndItsLetterOnlyWhileTheModeIsOne)
{
    ASSERT_NE(mManager, nullptr);
    cSouthAMMMeterDisplay *display = Make();
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{0, 3}}));
    cSouthAMMMeterBackend *slot = display->GetBackends().at(0);
    ASSERT_TRUE(Until([&] { return slot->channelNumber() == 3; }));
    ASSERT_TRUE(Settled());
    QQuickItem *meter = Part(0, 0, "AMMMeter");
    QQuickItem *indicator = Part(0, 0, "AMMIndicator");
    QQuickItem *letter = Part(0, 0, "AMMIndicatorText");
    QQuickItem *overlay = Part(0, 0, "AMMMuteOverlay");
    ASSERT_TRUE(meter && indicator && letter && overlay);
    const QColor black(Qt::black);
    const QColor solo(241, 196, 15);
    const QColor chair(50, 200, 50);
    // The meter is cyan when on, black when off or muted, and grey without its clip when bypassed.
    // The solo or chair fill needs mode 1 and an input that is on and not bypassed; mute leaves
    // it. The letter's text is set in either mode, but shows only in mode 1. No row sets solo and
    // chair together, or combines off, mute and bypass.
    const struct
    {
        const char *mName;
        UBYTE mMode, mOn, mMute, mSolo, mChair, mBypass;
        QColor mMeter;
        bool mClip;
        QColor mFill, mBorder;
        const char *mLetter;
        bool mLetterShown, mOverlay;
    } rows[] = {
        {"solo", 1, 1, 0, 1, 0, 0, Qt::cyan, true, solo, QColor("green"), "S", true, false},
        {"chair", 1, 1, 0, 0, 1, 0, Qt::cyan, true, chair, QColor("green"), "C", true, false},
        {"neither", 1, 1, 0, 0, 0, 0, Qt::cyan, true, black, QColor("green"), "", true, false},
        {"solo in mode 0", 0, 1, 0, 1, 0, 0, Qt::cyan, true, black, QColor("green"), "S", false, false},
        {"chair in mode 0", 0, 1, 0, 0, 1, 0, Qt::cyan, true, black, QColor("green"), "C", false, false},
        {"off", 1, 0, 0, 1, 0, 0, black, true, black, black, "S", true, false},
        {"muted", 1, 1, 1, 0, 1, 0, black, true, chair, QColor(Qt::red), "C", true, true},
        {"bypassed", 1, 1, 0, 1, 0, 1, QColor(64, 64, 64), false, black, QColor(Qt::yellow), "S", true, false},
    };
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // All six values are sent for each row, so nothing is left over from the row before. The
        // per-input ones go to input 3, which slot 0 holds; the bypass goes to mixer 0.
        FromRack(A::RACK_MODE, {row.mMode});
        FromRack(UWORD(A::RACK_CHANNEL_ACTIVE + 3), {row.mOn});
        FromRack(UWORD(A::RACK_AMM_MUTE + 3), {row.mMute});
        FromRack(UWORD(A::RACK_SOLO + 3), {row.mSolo});
        FromRack(UWORD(A::RACK_CHAIR + 3), {row.mChair});
        FromRack(A::RACK_BYPASS, {row.mBypass});
        // The colours alone would not do: "solo in mode 0" and "chair in mode 0" have the same
        // meter and fill, so the wait also needs the drivers to have this row's values.
        ASSERT_TRUE(Until([&] {
            return display->GetModeDriver()->GetIntegerValue() == row.mMode &&
                   slot->GetOnDriver()->GetIntegerValue() == row.mOn &&
                   slot->GetMuteDriver()->GetIntegerValue() == row.mMute &&
                   slot->GetSoloDriver()->GetIntegerValue() == row.mSolo &&
                   slot->GetChairDriver()->GetIntegerValue() == row.mChair &&
                   display->GetBypassedDrivers()->at(0)->GetIntegerValue() == row.mBypass &&
                   ColourOf(meter) == row.mMeter && ColourOf(indicator) == row.mFill;
        })) << ColourOf(meter).name().toStdString() << " " << ColourOf(indicator).name().toStdString();
        EXPECT_EQ(Find(meter, "clipItem")->isVisible(), row.mClip);
        EXPECT_EQ(ColourOf(indicator, "border.color"), row.mBorder);
        EXPECT_EQ(letter->property("text").toString(), QString::fromLatin1(row.mLetter));
        EXPECT_EQ(letter->isVisible(), row.mLetterShown);
        EXPECT_EQ(overlay->isVisible(), row.mOverlay);
    }
}

// The names are set on the channel itself, so the slot has to follow a renaming of the input it
// already holds.
TEST_F(SouthAMMMeterView, TheNameShowsAtMostFiveCharactersAndFewerWhileTheyDoNotFit)
{
    ASSERT_NE(mManager, nullptr);
    cSouthAMMMeterDisplay *display = Make();
    FromRack(A::RACK_INPUT_ASSIGN, Assignment({{0, 7}}));
    cSouthAMMMeterBackend *slot = display->GetBackends().at(0);
    ASSERT_TRUE(Until([&] { return slot->channelNumber() == 7; }));
    QQuickItem *label = Part(0, 0, "AMMNameLabel");
    QQuickItem *text = Part(0, 0, "AMMName");
    ASSERT_TRUE(label && text);
    // The name's length is measured against the label's height, not its width, less 2.
    const double room = label->height() - 2.0;
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    cChannel *input = cTouchScreenModel::Channel(INPUT_CHANNEL, 7);
    // "Kick" shows whole, and "Overheads" as "Overh" is the ordinary cut to five, so neither
    // counts as cut. Five of the wide W do not fit, so that name must lose more.
    const struct
    {
        const char *mName;
        bool mCut; // fewer than five characters of a longer name
    } rows[] = {{"Kick", false}, {"iiiiiiiiii", false}, {"Overheads", false}, {"WWWWWWWW", true}};
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mName);
        const QString name = QString::fromLatin1(row.mName);
        input->SetName(name);
        ASSERT_TRUE(Until([&] { return slot->channelName() == name; }));
        const QString shown = text->property("text").toString();
        EXPECT_TRUE(name.startsWith(shown));
        EXPECT_LE(shown.size(), 5);
        EXPECT_FALSE(shown.isEmpty());
        // Strictly less: a text exactly as long as the room counts as not fitting.
        EXPECT_LT(metrics.horizontalAdvance(shown), room);
        // One more character would not have fitted, so the name is no shorter than it has to be.
        // If three W show, four must reach the room's length.
        if (shown.size() < std::min(5, int(name.size())))
            EXPECT_GE(metrics.horizontalAdvance(name.left(shown.size() + 1)), room) << "shortened one at a time";
        // The target is five, or the whole name if that is shorter: 4 for "Kick".
        EXPECT_EQ(shown.size() < std::min(5, int(name.size())), row.mCut) << shown.toStdString();
    }
}

// The names have to be exact because other objects find the drivers by them in the registry.
TEST_F(SouthAMMMeterView, TheDriversAreNamedAfterSlotAndViewAndGoWithTheDisplay)
{
    ASSERT_NE(mManager, nullptr);
    FromRack(A::RACK_NUMBER_OF_AMMS, {4});
    cSouthAMMMeterDisplay *display = Make();
    // Five names per slot in the order on, mute, chair, solo, gain, then four bypasses and the
    // mode: 5 * 64 + 4 + 1 = 325. Slot 63's gain is at 5 * 63 + 4 = 319 and mixer 3's bypass at
    // 323.
    std::vector<std::string> names;
    for (int slot = 0; slot < V::AMM_SLOTS; ++slot)
        for (const char *format : {V::AMM_ON_NAME_FORMAT, V::AMM_MUTE_NAME_FORMAT, V::AMM_CHAIR_NAME_FORMAT,
                                   V::AMM_SOLO_NAME_FORMAT, V::AMM_GAIN_NAME_FORMAT})
            names.push_back(V::Name(format, slot, VIEW));
    for (int amm = 0; amm < 4; ++amm)
        names.push_back(V::Name(V::AMM_BYPASS_NAME_FORMAT, amm, VIEW));
    names.push_back(V::Name(V::AMM_MODE_NAME_FORMAT, VIEW));
    EXPECT_EQ(names.front(), "SMeterAMM 0 On Driver View 14");
    EXPECT_EQ(names[5 * 63 + 4], "SMeterAMM 63 Gain Driver View 14");
    EXPECT_EQ(names[5 * 64 + 3], "SMeterAMM 3 Bypass Driver View 14");
    EXPECT_EQ(names.back(), "SMeterAMM Mode Driver View 14");
    for (const std::string &name : names)
        EXPECT_NE(HandleOf(name), 0xFFFF) << name;
    EXPECT_EQ(display->GetBackends().at(63)->GetMeterDriver()->netObjectName(), "SMeterAMM 63 Gain Driver View 14");
    EXPECT_EQ(display->GetBackends().at(63)->GetMeterDriver()->GetMin(), 0x5800);
    EXPECT_EQ(display->GetBackends().at(63)->GetMeterDriver()->GetMax(), 0x8A00);

    // The mode and each mixer's bypass come from the manager, brought up
    // to date at once (the mode starts at 1).
    EXPECT_EQ(Listeners(M::P_MODE), 1);
    for (int amm = 0; amm < 4; ++amm)
        EXPECT_EQ(Listeners(UWORD(M::P_BYPASS + amm)), 1) << amm;
    EXPECT_EQ(display->GetModeDriver()->GetIntegerValue(), 1);
    // Only mixer 2 is bypassed, so the drivers and strips of its neighbours show whether the
    // offset picks the right mixer.
    FromRack(UWORD(A::RACK_BYPASS + 2), {1});
    ASSERT_TRUE(Until([&] { return display->GetBypassedDrivers()->at(2)->GetValue(); }));
    EXPECT_FALSE(display->GetBypassedDrivers()->at(1)->GetValue());
    ASSERT_TRUE(Until([&] { return Strip(2, 0)->property("bypassed").toBool(); }));
    // With four mixers row 15 is the last strip, so the bypass is seen at both ends of the box.
    EXPECT_TRUE(Strip(2, 15)->property("bypassed").toBool());
    EXPECT_FALSE(Strip(1, 0)->property("bypassed").toBool());
    EXPECT_FALSE(Strip(3, 0)->property("bypassed").toBool());

    // The names are looked up straight after the reset without waiting, so the drivers must have
    // left the registry when the display's destructor returns.
    mDisplay.reset();
    for (const std::string &name : names)
        EXPECT_EQ(HandleOf(name), 0xFFFF) << name;
    // The manager drops a listener once it hears the listener has gone.
    EXPECT_TRUE(Until([&] { return Listeners(M::P_MODE) == 0; })) << Listeners(M::P_MODE);
}
} // namespace SouthAMMMeterDisplayTest
