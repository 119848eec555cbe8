// The south area's channel meter banks offscreen on the real channel model
// and the real custom metering client, with stand-ins of "Metering
// Repeater" and the channels' dynamics (so every strip's links are made and
// the link builder comes free): what each bank holds, which changes rebuild
// which bank (and that a rebuild frees the old strips' names before the new
// strips take them), the bounded wait on a busy builder, the holder that
// picks the display, and the row the bank's QML draws.
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/SouthMeterViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"

#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

namespace SouthMeterDisplayTest
{
using tBank = cSouthMeterConfigData::eSouthMeterBank;
using tSet = QList<QList<sChannelStripKey>>;
using H = cUIManagerHolder;
namespace V = SouthMeterViewsProtocol;

// What a strip wraps: a channel's key, or a gap (type -1).
struct sWrapped
{
    int mType;
    int mNumber;
    // Both parts count, so a gap only equals another gap because each is built from the GAP
    // constant with number 0.
    bool operator==(const sWrapped &other) const { return mType == other.mType && mNumber == other.mNumber; }
};
constexpr sWrapped GAP = {-1, 0};

// Lets a failed comparison print a bank as readable keys such as "(12,0)" or "gap". It has to be
// in the namespace of the struct for googletest to find it.
std::ostream &operator<<(std::ostream &stream, const sWrapped &wrapped)
{
    return wrapped.mType < 0 ? stream << "gap" : stream << "(" << wrapped.mType << "," << wrapped.mNumber << ")";
}

sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, UBYTE(number)};
}

// Two mono groups, a stereo group, two mono and one stereo FX send, two mono
// auxes, a stereo main and a mono matrix.
sMixerConfigurationSettings Mixer()
{
    return MakeMixerConfiguration(2, 1, 2, 1, 2, 0, MAIN_MIX_MODE_LR, true, 1, 0, 1);
}

// Fills in a record with the default points unless others are given. Tests hold the result in a
// local variable and pass its address on, as the displays take a pointer.
cSouthMeterConfigData Record(tBank bank, int inputPoint = cSouthMeterConfigData::DEFAULT_INPUT_METER_POINT,
                             int mixPoint = cSouthMeterConfigData::DEFAULT_MIX_METER_POINT)
{
    cSouthMeterConfigData record(bank);
    record.InputMeterPoint = inputPoint;
    record.MixMeterPoint = mixPoint;
    return record;
}

// Turns a display's strips into plain keys in row order, so a whole bank can be compared in a
// single check. It looks at what a strip wraps, which for the right half of a stereo pair is not
// the channel it meters.
std::vector<sWrapped> Wrapped(const cSouthMeterDisplay &display)
{
    std::vector<sWrapped> wrapped;
    for (cSouthMeterBackend *strip : display.GetStrips())
    {
        auto *channel = qobject_cast<cChannel *>(strip->GetUnwrapped());
        if (channel == nullptr)
        {
            // What is no channel has to be a spacer. Without this check a strip that wraps nothing
            // at all would pass as a gap.
            EXPECT_NE(qobject_cast<cChannelSpacerObject *>(strip->GetUnwrapped()), nullptr);
            wrapped.push_back(GAP);
        }
        else
            wrapped.push_back({int(channel->GetStripType()), int(channel->GetChannelStripKey().mChannelStripNumber)});
    }
    return wrapped;
}

std::vector<sWrapped> KeysOf(const QList<cChannel *> &channels)
{
    std::vector<sWrapped> keys;
    for (cChannel *channel : channels)
        keys.push_back({int(channel->GetStripType()), int(channel->GetChannelStripKey().mChannelStripNumber)});
    return keys;
}

// Asks the registry itself, under its lock, so the answer does not rest on what a driver says
// about its own name. The lock is released on return.
bool Registered(const std::string &name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

// The strips of a build, kept to tell a rebuild from none: a rebuilt
// display no longer holds them (deleted or not).
class cSnapshot
{
public:
    // Keeps a reference to the display, so the display has to outlive the snapshot. The strips are
    // held by QPointer, which turns null when one is deleted.
    explicit cSnapshot(const cSouthMeterDisplay &display) : mDisplay(display)
    {
        for (cSouthMeterBackend *strip : display.GetStrips())
            mStrips.append(strip);
    }
    // A deleted strip is tested for before the look-up in the present list. A new strip may be
    // given the address of an old one, so comparing plain pointers could take it for the strip
    // that was there before.
    bool Rebuilt() const
    {
        const QList<cSouthMeterBackend *> now = mDisplay.GetStrips();
        for (const QPointer<cSouthMeterBackend> &strip : mStrips)
            if (strip.isNull() || !now.contains(strip.data()))
                return true;
        // Catches strips added to a row whose old strips are all still there, or to a row that was
        // empty. An empty row rebuilt as an empty row can't be told from no rebuild, so the tests
        // that use this start from banks with strips.
        return mStrips.size() != now.size();
    }
    const QList<QPointer<cSouthMeterBackend>> &Strips() const { return mStrips; }

private:
    const cSouthMeterDisplay &mDisplay;
    QList<QPointer<cSouthMeterBackend>> mStrips;
};

// The channel model, the custom metering client as the program makes it,
// the strips' link sources, and the mixer configuration above.
class cRig
{
public:
    // The second argument has the model's manager holder include the custom metering client. The
    // factor goes to the model, so a scaled test must give it here.
    explicit cRig(double factor = 1.0)
        : mModel(factor, {{H::HELD_CUSTOM_METERING_MANAGER_CLIENT, {}}})
    {
        cProjectUIUtility::Init();
        // Has to come before the mixer is applied: links waiting for units the model does not have
        // would keep the builder busy, and the displays hold back a rebuild until it is free.
        Abort();
        ApplyMixer(Mixer());
        EXPECT_NE(Client(), nullptr);
    }
    ~cRig()
    {
        // Links still queued are dropped before the objects they may point to are destroyed. The
        // targets are then cleared by hand so that this happens under the lock, which their
        // destruction as plain members would not have.
        Abort();
        cSyscallPollLocker lock;
        mTargets.clear();
    }
    cRig(const cRig &) = delete;
    cRig &operator=(const cRig &) = delete;

    static cChannelManager *Channels() { return H::Instance()->GetChannelManager(); }
    static cCustomMeteringManagerClient *Client() { return H::Instance()->GetCustomMeteringManagerClient(); }
    static cChannel *Channel(eChannelStripType type, int number)
    {
        return Channels()->GetChannel(type, UBYTE(number));
    }

    // The model's own links to the units it lacks never get made: they go.
    static void Abort()
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    // Every queued link made: the builder is free.
    static bool Settled()
    {
        // Returns false if the builder is still busy when the wait gives up. A link whose target
        // does not exist keeps it busy, so a test that ends with this check also shows that each
        // queued link found its target.
        return cTouchScreenModel::Until([] { return !gSystemBuilder->IsBusy(); });
    }
    // The rack's new mixer configuration, taken in by the channels and
    // announced as the holder does.
    void ApplyMixer(const sMixerConfigurationSettings &mixer)
    {
        // The channels take the configuration first, since the targets are worked out from the
        // channels that are valid afterwards. The holder announces it last: displays rebuild on
        // that announcement, and the targets their new strips link to should be there by then.
        Channels()->NewMixerConfiguration(mixer, Channels()->GetInputConfiguration(), false);
        AddTargets();
        H::Instance()->NewMixerConfiguration(false);
    }
    // Inputs `first` and `first + 1` become a stereo pair.
    void PairInputs(int first)
    {
        sInputConfigurationSettings input = Channels()->GetInputConfiguration();
        // There is one flag for two inputs: 0 gives flag 0, 6 gives flag 3 and 10 gives flag 5.
        // `first` has to be even, as 5 would give flag 2 and pair inputs 4 and 5. The present
        // settings are copied and one flag changed, so earlier pairs remain.
        input.mStereo[first / 2] = 1;
        Channels()->NewInputConfiguration(input);
        AddTargets();
        H::Instance()->NewInputConfiguration();
    }
    // Custom meter set `set` as the surface's manager reports it.
    static void SetCustomSet(int set, const tSet &rows) { Client()->NewCustomMeteringSet(rows, UBYTE(set)); }
    // Every FX send and return shown by the FX units.
    static void ShowAllFX()
    {
        // FX sends are listed among the mix outputs and have to be picked out there; the returns
        // have a list of their own. The FX bank leaves out hidden ones, so tests that need the
        // complete row call this first.
        for (cChannel *channel : Channels()->GetAllMixOutputChannels())
            if (channel->IsFXSend())
                channel->IsShortFXSendChangedSlot(true);
        for (cChannel *channel : Channels()->GetAllFXReturnChannels())
            channel->IsShortFXReturnChangedSlot(true);
    }

private:
    // The objects the strips link from: the metering engine and every
    // channel's compressor and gate; and the mic mixer manager the other
    // display links from.
    void AddTargets()
    {
        std::vector<std::string> names = {MeteringProtocol::METERING_REPEATER_NAME,
                                          cUIAutoMicMixerManager::OBJECT_NAME};
        QList<cChannel *> channels = Channels()->GetAllInputChannels() + Channels()->GetAllMixOutputChannels();
        for (cChannel *channel : channels)
        {
            // Channels the present configuration does not have are passed over, and the two checks
            // below leave out dynamics a channel lacks.
            if (!channel->IsValid())
                continue;
            if (channel->HasComp())
                names.emplace_back(channel->GetCompIntermediateName());
            if (channel->HasGate())
                names.emplace_back(channel->GetGateIntermediateName());
        }
        cSyscallPollLocker lock;
        // Runs again after each configuration change, so names already present are skipped and
        // only those of channels that are new get a target. Targets of channels that have gone
        // stay until the rig ends, which does no harm to a later change that brings the channel
        // back.
        for (const std::string &name : names)
            if (!name.empty() && mTargets.count(name) == 0)
                mTargets.emplace(name, std::make_unique<cProbe>(name.c_str(),
                                                                MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS));
    }

    cTouchScreenModel mModel;
    std::map<std::string, std::unique_ptr<cProbe>> mTargets;
};

// Items under `item`, depth first, that carry the object name.
void Collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // Lets a caller pass a root that did not load; the result is then just an empty list.
    if (item == nullptr)
        return;
    // Follows the child items, which is the tree that is drawn. Items made by loaders and
    // repeaters belong to it even where they are not QObject children of the item they stand in,
    // and findChild could miss those.
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName() == name)
            found.append(child);
        Collect(child, name, found);
    }
}

QList<QQuickItem *> Items(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    // Collect looks only at what is below the item it is given, so the root is checked here.
    if (root != nullptr && root->objectName() == QLatin1String(name))
        found.append(root);
    Collect(root, QLatin1String(name), found);
    return found;
}

// Expects the name exactly once. With none it reports and returns null; with several it also
// reports but hands back the first, so the rest of the test can still run.
QQuickItem *Item(QQuickItem *root, const char *name)
{
    const QList<QQuickItem *> found = Items(root, name);
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? nullptr : found.first();
}
} // namespace SouthMeterDisplayTest

class SouthMeterDisplayBanks : public testing::Test
{
protected:
    SouthMeterDisplayTest::cRig mRig;
};

TEST_F(SouthMeterDisplayBanks, EachBankHoldsItsChannelsInOrderAndAUserSetKeepsGapsForMissingChannels)
{
    using namespace SouthMeterDisplayTest;
    // Makes inputs 0 and 1 a stereo pair. The Inputs bank shows a pair as one strip, which is why
    // input 1 is taken out of the expected list and 127 of the 128 inputs are left.
    mRig.PairInputs(0);
    cRig::ShowAllFX();
    // Set 1: two groups run on without a gap; a group the mixer lacks and a
    // blank are gaps; strip types 19 and above leave nothing.
    cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 3), Key(INPUT_CHANNEL, 1)},
                           {Key(MONO_GROUP_CHANNEL, 7), Key(eChannelStripType(19), 0), Key(NO_CHANNEL_STRIP, 0),
                            Key(eChannelStripType(40), 2)},
                           {Key(FX_RETURN_CHANNEL, 0), Key(MONO_FX_SEND_CHANNEL, 1)}});
    // Three ways for a user bank to have nothing to show: this set has no groups, set 3 on the
    // next line has two groups without entries, and set 2 is not reported at all. Each must give
    // an empty row and not a gap.
    cRig::SetCustomSet(1, {});
    cRig::SetCustomSet(3, {{}, {}});

    QList<cChannel *> inputs = cRig::Channels()->GetAllInputChannels();
    inputs.removeAt(1); // the right half of the pair
    const std::vector<sWrapped> fxReturns = KeysOf(cRig::Channels()->GetVisibleFXReturnChannels());
    ASSERT_FALSE(fxReturns.empty());
    // Types 6 and 7 are the mono and the stereo FX sends, so these are the mixer's three sends.
    // The returns are added after them, because the bank shows the sends first.
    std::vector<sWrapped> fx = {{6, 0}, {6, 1}, {7, 0}};
    fx.insert(fx.end(), fxReturns.begin(), fxReturns.end());
    for (const sWrapped &key : fxReturns)
        EXPECT_EQ(key.mType, int(FX_RETURN_CHANNEL));
    std::vector<sWrapped> mixes;
    // The FX sends have a bank of their own and are left out here. Two mono groups, one stereo
    // group, two auxes, the main and the matrix make the seven that are expected.
    for (const sWrapped &key : KeysOf(cRig::Channels()->GetVisibleMixOutputChannels()))
        if (key.mType != MONO_FX_SEND_CHANNEL && key.mType != STEREO_FX_SEND_CHANNEL)
            mixes.push_back(key);
    // Groups, auxes, the main and the matrix, each once.
    ASSERT_EQ(mixes.size(), 7u);

    struct sCase
    {
        const char *mName;
        // A plain number, because the last case uses 9, which is no value of the bank enum. It is
        // cast only where the record is made.
        int mBank;
        std::vector<sWrapped> mWrapped;
    };
    // User 1 follows its set entry by entry: inputs 3 and 1 keep the order of the set, the missing
    // group 7 gives a gap, type 19 gives nothing, the blank gives a gap, type 40 gives nothing,
    // and then come the FX return and the second mono send. That makes six places with two gaps.
    const std::vector<sCase> cases = {
        {"inputs", cSouthMeterConfigData::SouthInputMeters, KeysOf(inputs)},
        {"FX sends, then returns", cSouthMeterConfigData::SouthFXMeters, fx},
        {"mixes without FX sends", cSouthMeterConfigData::SouthMixMeters, mixes},
        {"user 1", cSouthMeterConfigData::SouthUser1Meters, {{1, 3}, {1, 1}, GAP, GAP, {12, 0}, {6, 1}}},
        {"user 2, empty", cSouthMeterConfigData::SouthUser2Meters, {}},
        {"user 3, never reported", cSouthMeterConfigData::SouthUser3Meters, {}},
        {"user 4, empty groups", cSouthMeterConfigData::SouthUser4Meters, {}},
        {"mic mixers", cSouthMeterConfigData::SouthAMMMeters, {}},
        {"no bank", 9, {}},
    };
    EXPECT_EQ(cases[0].mWrapped.size(), 127u);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSouthMeterConfigData record = Record(tBank(c.mBank));
        // The display ends with each turn of the loop, so the next one can use view number 14
        // again without meeting strip names that are still registered.
        cSouthMeterDisplay display(14, &record);
        EXPECT_FALSE(display.IsBuilding());
        EXPECT_EQ(Wrapped(display), c.mWrapped);
        ASSERT_NE(display.GetChannels(), nullptr);
        // The strips are numbered by their place, gaps counted.
        const QList<cSouthMeterBackend *> strips = display.GetStrips();
        // The place in the row is the number in the name, so a gap uses one up. In the User 1 case
        // the FX return comes after two gaps as the fifth strip and has number 4, although it is
        // only the third one with meters.
        for (int i = 0; i < strips.size(); ++i)
        {
            EXPECT_EQ(strips[i]->parent(), &display);
            const bool gap = c.mWrapped[size_t(i)] == GAP;
            EXPECT_EQ(strips[i]->GetLeftMeter() == nullptr, gap) << i;
            if (!gap)
                EXPECT_EQ(strips[i]->GetLeftMeter()->netObjectName().toStdString(),
                          V::Name(V::LEFT_METER_NAME_FORMAT, 14, i));
        }
        EXPECT_TRUE(cRig::Settled()) << "links left unmade";
    }
}

// A user set can name the right half of a stereo pair on its own, which the Inputs bank leaves
// out. The strip then keeps the chosen channel for what it wraps and takes the levels from the
// left half, so the two getters give different channels.
TEST_F(SouthMeterDisplayBanks, AStripOfTheRightHalfOfAPairWrapsItButMetersTheLeftHalf)
{
    using namespace SouthMeterDisplayTest;
    mRig.PairInputs(4);
    cRig::SetCustomSet(2, {{Key(INPUT_CHANNEL, 5)}});
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthUser3Meters);
    cSouthMeterDisplay display(18, &record);
    ASSERT_EQ(display.GetStrips().size(), 1);
    cSouthMeterBackend *strip = display.GetStrips().first();
    EXPECT_EQ(strip->GetUnwrapped(), cRig::Channel(INPUT_CHANNEL, 5));
    EXPECT_EQ(strip->GetMeterChannel(), cRig::Channel(INPUT_CHANNEL, 4));
    EXPECT_TRUE(cRig::Settled());
}

TEST_F(SouthMeterDisplayBanks, ConfigurationChangesRebuildOnlyTheBanksTheyConcern)
{
    using namespace SouthMeterDisplayTest;
    // Both user sets hold an input and a mix channel, so a change of the input configuration and a
    // change of the mixer both concern them. Rows without strips would also hide a rebuild from
    // the snapshots.
    cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 0)}});
    cRig::SetCustomSet(2, {{Key(INPUT_CHANNEL, 2)}, {Key(MAIN_CHANNEL, 0)}});
    struct sView
    {
        const char *mName;
        tBank mBank;
    };
    const std::vector<sView> views = {{"inputs", cSouthMeterConfigData::SouthInputMeters},
                                      {"FX", cSouthMeterConfigData::SouthFXMeters},
                                      {"mixes", cSouthMeterConfigData::SouthMixMeters},
                                      {"user 1", cSouthMeterConfigData::SouthUser1Meters},
                                      {"user 3", cSouthMeterConfigData::SouthUser3Meters}};
    std::vector<std::unique_ptr<cSouthMeterDisplay>> displays;
    for (size_t i = 0; i < views.size(); ++i)
    {
        const cSouthMeterConfigData record = Record(views[i].mBank);
        // The displays live side by side, so each needs a view number of its own: 2, 6, 10, 14 and
        // 18. The record is gone at the end of each turn, and the display has to manage later
        // rebuilds without it.
        displays.push_back(std::make_unique<cSouthMeterDisplay>(int(2 + 4 * i), &record));
        ASSERT_FALSE(displays.back()->GetStrips().isEmpty()) << views[i].mName;
    }
    // The links of the first build have to be made before the changes begin, otherwise the first
    // rebuild would wait on them as well.
    ASSERT_TRUE(cRig::Settled());

    struct sChange
    {
        const char *mName;
        std::function<void()> mMake;
        // One flag for each display. A true where a rebuild fails to come would show stale strips;
        // a false where one does come means strips are remade, and their links with them, for
        // nothing.
        std::vector<bool> mRebuilds; // in the order of `views`
    };
    // Pairing inputs matters to the Inputs bank and to user sets, which may name inputs, but not
    // to FX or mixes. A new mixer is the reverse for the fixed banks. A custom set concerns only
    // the bank that shows it, and no display here shows set 2, so that last change rebuilds none.
    const std::vector<sChange> changes = {
        {"two inputs paired", [&] { mRig.PairInputs(6); }, {true, false, false, true, true}},
        {"another mixer",
         [&] { mRig.ApplyMixer(MakeMixerConfiguration(4, 0, 1, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1)); },
         {false, true, true, true, true}},
        {"custom set 3", [] { cRig::SetCustomSet(2, {{Key(INPUT_CHANNEL, 9)}}); }, {false, false, false, false, true}},
        {"custom set 1", [] { cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 8)}}); }, {false, false, false, true, false}},
        {"custom set 2", [] { cRig::SetCustomSet(1, {{Key(INPUT_CHANNEL, 8)}}); }, {false, false, false, false, false}},
    };
    for (const sChange &change : changes)
    {
        SCOPED_TRACE(change.mName);
        // Taken anew for each change, so a rebuild caused by one change is not counted again for
        // the next.
        std::vector<std::unique_ptr<cSnapshot>> before;
        for (const auto &display : displays)
            before.push_back(std::make_unique<cSnapshot>(*display));
        change.mMake();
        // A rebuild waits for the links the change queued.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            return std::none_of(displays.begin(), displays.end(), [](const auto &d) { return d->IsBuilding(); });
        }));
        for (size_t i = 0; i < views.size(); ++i)
            EXPECT_EQ(before[i]->Rebuilt(), change.mRebuilds[i]) << views[i].mName;
        EXPECT_TRUE(cRig::Settled());
    }
    // The user banks read the client's sets as they are now.
    EXPECT_EQ(Wrapped(*displays[3]), (std::vector<sWrapped>{{1, 8}}));
    EXPECT_EQ(Wrapped(*displays[4]), (std::vector<sWrapped>{{1, 9}}));
    // The new mixer has no stereo group and one FX send.
    EXPECT_EQ(Wrapped(*displays[1]).front(), (sWrapped{6, 0}));
    // The earlier mixer also gave seven mixes, so this number alone would not show that the bank
    // was read again; the rebuild flags checked in the loop do that.
    EXPECT_EQ(Wrapped(*displays[2]).size(), 7u);
}

TEST_F(SouthMeterDisplayBanks, ANewRecordRebuildsAtItsMeterPointsAndWritingAPointOnlyStoresIt)
{
    using namespace SouthMeterDisplayTest;
    const cSouthMeterConfigData first = Record(cSouthMeterConfigData::SouthInputMeters);
    cSouthMeterDisplay display(22, &first);
    EXPECT_EQ(display.GetInputMeterPoint(), 5);
    EXPECT_EQ(display.GetMixMeterPoint(), 15);
    EXPECT_EQ(display.property("InputMeterPoint").toInt(), 5);
    ASSERT_TRUE(cRig::Settled());

    // "Post Compressor" for inputs, "Post PEQ" for mixes.
    cSnapshot before(display);
    // Made after the display was built and before the new record arrives, so its count covers the
    // second build alone.
    QSignalSpy inputPoint(&display, &cSouthMeterDisplay::InputMeterPointChanged);
    const cSouthMeterConfigData second = Record(cSouthMeterConfigData::SouthInputMeters, 4, 12);
    // The builder is known to be idle here, so the rebuild is finished when the call returns and
    // can be checked without a wait.
    display.SetConfig(&second);
    EXPECT_TRUE(before.Rebuilt());
    EXPECT_EQ(display.GetInputMeterPoint(), 4);
    EXPECT_EQ(display.GetMixMeterPoint(), 12);
    EXPECT_EQ(inputPoint.count(), 0) << "a build stores the points without a word";
    ASSERT_TRUE(cRig::Settled());

    // Written from outside: stored and told, nothing rebuilt.
    cSnapshot kept(display);
    // Goes through the Qt property as QML would. The result is true only if the property exists
    // and takes the value.
    EXPECT_TRUE(display.setProperty("InputMeterPoint", 2));
    ASSERT_EQ(inputPoint.count(), 1);
    EXPECT_EQ(inputPoint.at(0).at(0).toInt(), 2);
    QSignalSpy mixPoint(&display, &cSouthMeterDisplay::MixMeterPointChanged);
    display.setMixMeterPoint(16);
    EXPECT_EQ(mixPoint.count(), 1);
    EXPECT_EQ(display.GetMixMeterPoint(), 16);
    // The strips made at points 4 and 12 are still in place although the display now says 2 and
    // 16. To get strips at other points, a new record has to be given.
    EXPECT_FALSE(kept.Rebuilt());
}

// The displays do not fall back to defaults as the settings object does: the strips stay as they
// are, but the display stops following the configuration.
TEST_F(SouthMeterDisplayBanks, ARecordOfAnotherTypeIsTracedAndChangesNothing)
{
    using namespace SouthMeterDisplayTest;
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthInputMeters);
    cSouthMeterDisplay display(26, &record);
    ASSERT_TRUE(cRig::Settled());
    cSnapshot before(display);
    cTraceCollector traces;
    const cRTAConfigData other;
    display.SetConfig(&other);
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected data type")), 1);
    EXPECT_FALSE(before.Rebuilt());
    // Nor do the configuration signals rebuild it now.
    mRig.ApplyMixer(Mixer());
    // Pairing inputs rebuilds an Inputs bank that has a valid record, as the test of the
    // configuration changes shows. That the strips stay here means the display took the wrong
    // record as its present one and has no bank to build from.
    mRig.PairInputs(10);
    EXPECT_FALSE(before.Rebuilt());

    // A display made without a record shows an empty row.
    cSouthMeterDisplay empty(30, nullptr);
    // The same collector is still at work, so the count rises from one to two: a null record is
    // traced just like one of another type.
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected data type")), 2);
    EXPECT_TRUE(empty.GetStrips().isEmpty());
    // The row model has to exist even when nothing was built, because it is there for the QML to
    // take its entries from.
    ASSERT_NE(empty.GetChannels(), nullptr);
    EXPECT_EQ(empty.GetChannels()->rowCount(), 0);
}

// The rebuild fills the row model, and whoever listens to that model runs in the middle of the
// build. A second build started from there would tear down strips that are still being added, so
// requests made at that time have to be ignored.
TEST_F(SouthMeterDisplayBanks, ARebuildAskedForWhileBuildingIsDropped)
{
    using namespace SouthMeterDisplayTest;
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthUser1Meters);
    cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 0), Key(INPUT_CHANNEL, 1)}});
    cSouthMeterDisplay display(34, &record);
    ASSERT_TRUE(cRig::Settled());
    // Whoever hears of the new strips asks for another build at once.
    int insertions = 0;
    // Keeps the state of the flag at the moment the rows arrive, since it is false again by the
    // time the test can look.
    std::vector<bool> building;
    // The connection is direct, so this code runs inside the build. It asks in three ways, by a
    // direct call, by a mixer announcement and by a new report of the shown set. Without the guard
    // each new build would insert rows and come back here again without end.
    QObject::connect(display.GetChannels(), &QAbstractItemModel::rowsInserted, &display, [&] {
        ++insertions;
        building.push_back(display.IsBuilding());
        display.Reconfigure();
        H::Instance()->NewMixerConfiguration(false);
        cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 0), Key(INPUT_CHANNEL, 1)}});
    });
    cSnapshot before(display);
    display.Reconfigure();
    EXPECT_TRUE(before.Rebuilt());
    // One insertion proves two things: the two strips went in together, and none of the three
    // requests led to another build, either at once or after the first one ended.
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(building, std::vector<bool>{true});
    EXPECT_FALSE(display.IsBuilding());
    EXPECT_EQ(display.GetStrips().size(), 2);
    EXPECT_TRUE(cRig::Settled());
}

TEST_F(SouthMeterDisplayBanks, ARebuildFreesTheOldStripsNamesBeforeTheNewStripsTakeThem)
{
    using namespace SouthMeterDisplayTest;
    cRig::ShowAllFX();
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthFXMeters);
    // In place before the display is made, so a name clash in the first build would be counted as
    // well.
    cTraceCollector traces;
    cSouthMeterDisplay display(38, &record);
    ASSERT_TRUE(cRig::Settled());
    const std::string firstLeft = V::Name(V::LEFT_METER_NAME_FORMAT, 38, 0);
    ASSERT_TRUE(Registered(firstLeft));
    // Repeated because each round leaves its own strips behind for the next one. A name that is
    // not released may only show when a later build asks for it.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        cSnapshot before(display);
        // Applies the same mixer again. The announcement alone leads to a rebuild, with no
        // comparison to the former configuration, so the same names are needed again at once.
        mRig.ApplyMixer(Mixer());
        ASSERT_TRUE(before.Rebuilt());
        // The old strips wait for the event loop, their drivers' objects gone.
        for (const QPointer<cSouthMeterBackend> &strip : before.Strips())
        {
            ASSERT_FALSE(strip.isNull());
            // The name is already empty while the old strip object is still alive. That is the
            // point at which the new strip can register under the same name, so waiting for the
            // deletion instead would be too late.
            EXPECT_TRUE(strip->GetLeftMeter()->netObjectName().isEmpty());
        }
        EXPECT_EQ(display.GetStrips().first()->GetLeftMeter()->netObjectName().toStdString(), firstLeft);
        EXPECT_TRUE(Registered(firstLeft));
        ASSERT_TRUE(cRig::Settled());
        // Deletions put off with deleteLater are delivered as DeferredDelete events, and this
        // sends them now. The old strips have to be gone afterwards, which shows that they were
        // really handed over for deletion and not just forgotten.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<cSouthMeterBackend> &strip : before.Strips())
            EXPECT_TRUE(strip.isNull());
    }
    EXPECT_EQ(traces.Count(QStringLiteral("Net object name is not unique")), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("still busy")), 0);
}

TEST_F(SouthMeterDisplayBanks, TheOldStripsWaitForTheBuilderWithoutHoldingTheScreenAndNoLongerThanItsLimit)
{
    using namespace SouthMeterDisplayTest;
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthUser1Meters);
    cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 0)}});
    cSouthMeterDisplay display(42, &record);
    ASSERT_TRUE(cRig::Settled());

    // Nothing in the builder's queue: the busy flag is the test's. While it
    // is set the strips stay, the screen carries on, and a second request
    // joins the first; once the builder is free the strips are rebuilt once.
    {
        cTraceCollector traces;
        cSnapshot before(display);
        // Sets the flag by hand with nothing queued, so it stays set until the matching ExitBusy.
        // The test thereby decides how long the builder looks busy.
        gSystemBuilder->EnterBusy();
        display.Reconfigure();
        // A build that is waiting already counts as building, and the call still returns at once.
        // Code that asks for a rebuild must not expect the new strips to be there when the call
        // comes back.
        EXPECT_TRUE(display.IsBuilding());
        EXPECT_FALSE(before.Rebuilt()) << "the strips went while the builder was busy";
        display.Reconfigure();
        // Gives the waiting display a chance to act too early: the event loop runs while the
        // builder is still busy, and the strips have to stay.
        QCoreApplication::processEvents();
        EXPECT_FALSE(before.Rebuilt());
        gSystemBuilder->ExitBusy();
        // Once the builder is free the rebuild still comes from the event loop, so it is waited
        // for. The flag has to drop as well, or the display would ignore later requests.
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return before.Rebuilt() && !display.IsBuilding(); }));
        EXPECT_EQ(traces.Count(QStringLiteral("still busy")), 0);
        ASSERT_TRUE(cRig::Settled());
    }
    // It never comes free: the display goes on after the limit, with a trace.
    {
        cTraceCollector traces;
        gSystemBuilder->EnterBusy();
        cSnapshot before(display);
        // Started before the request, so the time measured can't be shorter than the display's own
        // wait. Only the lower bound is checked, as an upper one would depend on how busy the
        // machine is.
        QElapsedTimer waited;
        waited.start();
        display.Reconfigure();
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return before.Rebuilt(); }));
        EXPECT_GE(waited.elapsed(), cSystemBuilderIdleWait::LIMIT_MS);
        // Each EnterBusy needs its ExitBusy. Left out, the builder would never read as free, and
        // the wait at the end of this block would fail.
        gSystemBuilder->ExitBusy();
        // The strips built in spite of the busy builder are complete, and their links are made
        // once it is free, as the last check of the block shows.
        EXPECT_EQ(Wrapped(display), (std::vector<sWrapped>{{1, 0}}));
        EXPECT_EQ(traces.Count(QStringLiteral("South meter strips rebuilt with the system builder still busy")), 1);
        EXPECT_TRUE(cRig::Settled());
    }
}

class SouthMeterDisplayHolders : public testing::Test
{
protected:
    SouthMeterDisplayTest::cRig mRig;
};

// The channel banks share one kind of display, which rebuilds its strips in place, and the mic
// mixer bank has another. The holder therefore only swaps displays when the bank crosses between
// the two kinds.
TEST_F(SouthMeterDisplayHolders, OnlyAMoveIntoOrOutOfTheMicMixerBankReplacesTheDisplay)
{
    using namespace SouthMeterDisplayTest;
    const cSouthMeterConfigData mixes = Record(cSouthMeterConfigData::SouthMixMeters);
    cSouthMeterDisplayHolder holder(46, &mixes);
    EXPECT_EQ(holder.objectName(), QStringLiteral("SouthMeterDisplayHolder"));
    EXPECT_TRUE(holder.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(holder.testAttribute(Qt::WA_NoSystemBackground));
    EXPECT_EQ(holder.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(holder.FollowsSelectedChannel());
    EXPECT_EQ(holder.GetViewIndex(), 46);
    QPointer<cSouthMeterDisplayBase> display = holder.GetDisplay();
    auto *meters = qobject_cast<cSouthMeterDisplay *>(display.data());
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->objectName(), QStringLiteral("SouthMeterDisplay"));
    EXPECT_EQ(meters->parentWidget(), &holder);
    EXPECT_EQ(meters->GetViewIndex(), 46);
    // The QML finds its display, and through that the strips, under this context name, so it has
    // to point to the display and not to the holder.
    EXPECT_EQ(meters->GetContext()->contextProperty(QStringLiteral("_parent")).value<QObject *>(), meters);
    EXPECT_EQ(meters->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_EQ(meters->focusPolicy(), Qt::NoFocus);
    ASSERT_TRUE(cRig::Settled());

    struct sStep
    {
        const char *mName;
        tBank mBank;
        // Whether the display object itself is exchanged, which is more than its strips being
        // rebuilt.
        bool mReplaces;
        bool mMicMixers;
    };
    // The order counts, as each step starts from the display the one before it left, beginning
    // with the mixes. The steps cover a move within the channel banks, the way into the mic mixer
    // bank, a repeat of it, the way out, and one more move between channel banks.
    const std::vector<sStep> steps = {
        {"mixes to FX", cSouthMeterConfigData::SouthFXMeters, false, false},
        {"FX to mic mixers", cSouthMeterConfigData::SouthAMMMeters, true, true},
        {"mic mixers again", cSouthMeterConfigData::SouthAMMMeters, false, true},
        {"mic mixers to inputs", cSouthMeterConfigData::SouthInputMeters, true, false},
        {"inputs to user 2", cSouthMeterConfigData::SouthUser2Meters, false, false},
    };
    for (const sStep &step : steps)
    {
        SCOPED_TRACE(step.mName);
        QPointer<cSouthMeterDisplayBase> before = holder.GetDisplay();
        // Null when the display is the mic mixer one, which has no channel strips to compare; the
        // snapshot is then left out.
        auto *channelDisplay = qobject_cast<cSouthMeterDisplay *>(before.data());
        std::unique_ptr<cSnapshot> strips = channelDisplay ? std::make_unique<cSnapshot>(*channelDisplay) : nullptr;
        const cSouthMeterConfigData record = Record(step.mBank);
        holder.SetConfig(&record);
        // A display replaced is gone at once.
        EXPECT_EQ(before.isNull(), step.mReplaces);
        ASSERT_NE(holder.GetDisplay(), nullptr);
        EXPECT_EQ(holder.GetDisplay()->parentWidget(), &holder);
        // Exactly one display may be under the holder. A second one would mean that the old
        // display was covered but not removed.
        EXPECT_EQ(holder.findChildren<cSouthMeterDisplayBase *>().size(), 1);
        EXPECT_EQ(qobject_cast<cSouthAMMMeterDisplay *>(holder.GetDisplay()) != nullptr, step.mMicMixers);
        EXPECT_EQ(holder.GetDisplay()->objectName(), QStringLiteral("SouthMeterDisplay"));
        EXPECT_EQ(holder.GetDisplay()->GetViewIndex(), 46);
        ASSERT_NE(holder.GetDisplay()->GetMeterConfig(), nullptr);
        EXPECT_EQ(holder.GetDisplay()->GetMeterConfig()->Bank, int(step.mBank));
        if (strips != nullptr && !step.mReplaces)
            EXPECT_TRUE(strips->Rebuilt());
        EXPECT_TRUE(cRig::Settled());
    }

    // Another type of record: traced, the display stays as it is.
    cTraceCollector traces;
    // Held by QPointer so that a display replaced by mistake shows up as null, even if a new one
    // were given the same address.
    QPointer<cSouthMeterDisplayBase> kept = holder.GetDisplay();
    const cRTAConfigData other;
    holder.SetConfig(&other);
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected data type")), 1);
    EXPECT_EQ(holder.GetDisplay(), kept.data());
    EXPECT_EQ(kept->GetMeterConfig()->Bank, int(cSouthMeterConfigData::SouthUser2Meters));
}

TEST_F(SouthMeterDisplayHolders, TheDisplayFillsTheHolderAndShowsAndHidesWithIt)
{
    using namespace SouthMeterDisplayTest;
    QWidget slot;
    slot.resize(1024, 163);
    const cSouthMeterConfigData record = Record(cSouthMeterConfigData::SouthUser1Meters);
    // The slot is its Qt parent and deletes it, so the holder is a plain pointer here.
    auto *holder = new cSouthMeterDisplayHolder(50, &record, &slot);
    holder->setGeometry(0, 0, 1024, 163);
    slot.show();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return holder->isVisible(); }));
    cSouthMeterDisplayBase *display = holder->GetDisplay();
    EXPECT_EQ(display->geometry(), holder->rect());
    EXPECT_TRUE(display->isVisible());
    // The property has to follow the holder although only the holder is hidden and shown: a child
    // widget's visibility changes along with its parent's.
    EXPECT_TRUE(display->property("quickWidgetVisible").toBool());
    holder->resize(900, 150);
    EXPECT_EQ(display->geometry(), QRect(0, 0, 900, 150));

    QSignalSpy visible(display, &cSouthMeterDisplayBase::quickWidgetVisibleChanged);
    holder->hide();
    EXPECT_FALSE(display->isVisible());
    EXPECT_FALSE(display->property("quickWidgetVisible").toBool());
    // At least one signal is asked for and not exactly one, so the test does not depend on how
    // often the property is told during one hide.
    EXPECT_GE(visible.count(), 1);
    holder->show();
    EXPECT_TRUE(display->isVisible());
    EXPECT_TRUE(display->property("quickWidgetVisible").toBool());
    // A new display takes the holder's size at once.
    const cSouthMeterConfigData mics = Record(cSouthMeterConfigData::SouthAMMMeters);
    // The holder is already on the screen. Qt does not show or size a child that is added to a
    // visible parent, so the holder has to do both for the new display itself.
    holder->SetConfig(&mics);
    EXPECT_EQ(holder->GetDisplay()->geometry(), QRect(0, 0, 900, 150));
    EXPECT_TRUE(holder->GetDisplay()->isVisible());
    EXPECT_TRUE(cRig::Settled());
}

// The bank as its QML draws it, at screen factors 1 and 1.25.
class SouthMeterDisplayRow : public testing::TestWithParam<double>
{
protected:
    // The rig is made with the factor first, and only then does the engine read the scaling, so
    // the QML loaded in the tests is at the right size.
    SouthMeterDisplayRow() : mRig(GetParam()) { cQQuickWidgetWithOwnContext::ReloadScreenScaling(); }

    double S() const { return GetParam(); }
    // A holder the size of a south slot, shown.
    std::unique_ptr<cSouthMeterDisplayHolder> Show(SouthMeterDisplayTest::tBank bank)
    {
        const cSouthMeterConfigData record = SouthMeterDisplayTest::Record(bank);
        auto holder = std::make_unique<cSouthMeterDisplayHolder>(54, &record);
        // A widget has whole pixels: at factor 1.25 the height 203.75 becomes 204, while the width
        // is exactly 1280. The QML works from the factor and keeps 203.75, so the tests compare
        // items with the unrounded numbers.
        holder->resize(qRound(1024 * S()), qRound(163 * S()));
        holder->show();
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return holder->GetDisplay()->isVisible(); }));
        return holder;
    }
    // Null when the holder shows the mic mixer display, and Root passes that null on.
    static cSouthMeterDisplay *Display(const cSouthMeterDisplayHolder &holder)
    {
        return qobject_cast<cSouthMeterDisplay *>(holder.GetDisplay());
    }
    static QQuickItem *Root(const cSouthMeterDisplayHolder &holder)
    {
        cSouthMeterDisplay *display = Display(holder);
        return display != nullptr ? display->rootObject() : nullptr;
    }
    static QList<QQuickItem *> Loaders(const cSouthMeterDisplayHolder &holder)
    {
        return SouthMeterDisplayTest::Items(Root(holder), "meterStripLoader");
    }
    // The loader of the strip at `x` in the row.
    static QQuickItem *LoaderAt(const cSouthMeterDisplayHolder &holder, qreal x)
    {
        // Positions are compared with a tolerance of half a pixel, far less than the width of a
        // strip, so at most one loader in the row can match. Null means that no loader has been
        // made for that place yet.
        for (QQuickItem *loader : Loaders(holder))
            if (qAbs(loader->x() - x) < 0.5)
                return loader;
        return nullptr;
    }

    // The engine takes the screen factor back once the rig has restored it.
    struct sScalingReload
    {
        ~sScalingReload() { cQQuickWidgetWithOwnContext::ReloadScreenScaling(); }
    } mReload;
    // Has to stay below the reload member. Members are destroyed in reverse order, so the rig goes
    // first and puts the factor back, and the reload then makes the engine read the restored
    // value.
    SouthMeterDisplayTest::cRig mRig;
};

INSTANTIATE_TEST_SUITE_P(Factors, SouthMeterDisplayRow, testing::Values(1.0, 1.25));

TEST_P(SouthMeterDisplayRow, AnEmptySetShowsTheTwoScalesAndNoStrips)
{
    using namespace SouthMeterDisplayTest;
    cRig::SetCustomSet(1, {});
    std::unique_ptr<cSouthMeterDisplayHolder> holder = Show(cSouthMeterConfigData::SouthUser2Meters);
    QQuickItem *root = Root(*holder);
    ASSERT_NE(root, nullptr) << "the bank's QML did not load";
    EXPECT_NEAR(root->width(), 1024 * S(), 1e-6);
    EXPECT_NEAR(root->height(), 163 * S(), 1e-6);
    EXPECT_TRUE(Loaders(*holder).isEmpty());
    EXPECT_EQ(Item(root, "meterStripFlickable")->property("count").toInt(), 0);

    auto *background = Item(root, "southMeterBankBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/Background01.png")));
    EXPECT_NEAR(background->width(), 1024 * S(), 1e-6);
    EXPECT_NEAR(background->height(), 768 * S(), 1e-6);
    // The picture is far taller than the bank and is lined up with its lower edge, so its top lies
    // outside: at factor 1 its y is 163 - 768 = -605.
    EXPECT_NEAR(background->y() + background->height(), root->height(), 1e-6);

    // The room left for the meters once 69 units of each strip's height are taken off: 94 at
    // factor 1 and 117.5 at 1.25.
    const qreal meterHeight = 163 * S() - 69 * S();
    struct sScale
    {
        const char *mColumn;
        const char *mImage;
        const char *mSide;
        qreal mX;
    };
    // Each scale is 20 units wide and sits at an outer edge. The right one therefore starts at
    // 1004 at factor 1 and at 1255 at 1.25.
    for (const sScale &scale : {sScale{"leftMeterScale", "leftMeterScaleImage", "LEFT", 0.0},
                                sScale{"rightMeterScale", "rightMeterScaleImage", "RIGHT", (1024 - 20) * S()}})
    {
        SCOPED_TRACE(scale.mSide);
        QQuickItem *column = Item(root, scale.mColumn);
        QQuickItem *image = Item(root, scale.mImage);
        ASSERT_NE(column, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_NEAR(column->x(), scale.mX, 1e-6);
        EXPECT_NEAR(column->width(), 20 * S(), 1e-6);
        EXPECT_NEAR(column->height(), 163 * S(), 1e-6);
        EXPECT_EQ(column->property("color").value<QColor>(), QColor(QStringLiteral("#A0000000")));
        EXPECT_EQ(image->property("source").toUrl().toString(),
                  QStringLiteral("image://graphicsfactory/METER_SCALE %1 Min:**-7680** Max:**4608**_ACTIVE")
                      .arg(QLatin1String(scale.mSide)));
        EXPECT_NEAR(image->x(), 2 * S(), 1e-6);
        EXPECT_NEAR(image->y(), 7 * S(), 1e-6);
        EXPECT_NEAR(image->width(), 16 * S(), 1e-6);
        EXPECT_NEAR(image->height(), meterHeight, 1e-6);
    }
    // The row has the room between the scales and stands, empty, in its
    // middle.
    QQuickItem *flick = Item(root, "meterStripFlickable");
    ASSERT_NE(flick, nullptr);
    // `area` is the room the row may use and does not depend on the strips, while the width is
    // what the strips need. With none the width is 0 and the row stands at 20 + 984 / 2 = 512, the
    // middle of the bank.
    EXPECT_NEAR(flick->property("area").toReal(), (1024 - 40) * S(), 1e-6);
    EXPECT_NEAR(flick->width(), 0, 1e-6);
    EXPECT_NEAR(flick->x(), 512 * S(), 1e-6);
}

TEST_P(SouthMeterDisplayRow, AnInputsBankIsOneRowOfStripWideEntriesLoadedWhereTheyShow)
{
    using namespace SouthMeterDisplayTest;
    std::unique_ptr<cSouthMeterDisplayHolder> holder = Show(cSouthMeterConfigData::SouthInputMeters);
    QQuickItem *root = Root(*holder);
    ASSERT_NE(root, nullptr);
    const qreal w = 32 * S();
    QQuickItem *flick = Item(root, "meterStripFlickable");
    ASSERT_NE(flick, nullptr);
    EXPECT_EQ(flick->property("count").toInt(), 128);
    // Only the entries near the window are made, every one in sight among
    // them.
    // (Those past the window may still be on their way in the background.)
    EXPECT_LT(Loaders(*holder).size(), 128);
    QList<QQuickItem *> loaders;
    // Covers each strip whose left edge lies in the window. 984 / 32 is 30.75, so these are strips
    // 0 to 30, the last of them cut off at the edge; at factor 1.25 it is 1230 / 40, with the same
    // result.
    for (int strip = 0; strip * w < (1024 - 40) * S(); ++strip)
    {
        loaders.append(LoaderAt(*holder, strip * w));
        ASSERT_NE(loaders.last(), nullptr) << strip;
    }
    QQuickItem *row = Item(root, "meterStripRow");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->width(), 128 * w, 1e-3);
    EXPECT_NEAR(row->height(), 163 * S(), 1e-6);
    // Wider than the window: the row starts at its left edge and flicks.
    EXPECT_NEAR(row->x(), 0, 1e-6);
    // The row is wider than its room, so it takes the whole area from the left scale to the right
    // one instead of being centred.
    EXPECT_NEAR(flick->x(), 20 * S(), 1e-6);
    EXPECT_NEAR(flick->width(), (1024 - 40) * S(), 1e-6);
    EXPECT_NEAR(flick->property("contentWidth").toReal(), 128 * w, 1e-3);
    for (QQuickItem *loader : loaders)
    {
        EXPECT_NEAR(loader->width(), w, 1e-6);
        EXPECT_NEAR(loader->height(), 163 * S(), 1e-6);
    }
    // The first strips show at once, made on the spot; those just past the
    // window load in the background out of sight, and those far along are
    // not made yet.
    QQuickItem *first = LoaderAt(*holder, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->property("asynchronous").toBool());
    EXPECT_EQ(first->property("status").toInt(), 1); // Loader.Ready
    // Held by QPointer because flicking away may delete the strip, and the check after that has to
    // accept both outcomes.
    QPointer<QQuickItem> strip = first->property("item").value<QQuickItem *>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->property("channel").value<QObject *>(), cRig::Channel(INPUT_CHANNEL, 0));
    EXPECT_EQ(strip->property("drivers").value<QObject *>(), Display(*holder)->GetStrips().first());
    EXPECT_NEAR(strip->width(), w, 1e-6);
    // Rounds 30.75 up to 31, the first strip wholly outside: its left edge is at 992 and the
    // window ends at 984, at factor 1.
    const int pastWindow = int(std::ceil((1024 - 40) * S() / w));
    QQuickItem *next = LoaderAt(*holder, pastWindow * w);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->property("asynchronous").toBool());
    // True only if the loader has finished its item and the item is visible. A loader that still
    // works in the background has no item and counts as not showing.
    const auto shows = [](QQuickItem *loader) {
        auto *item = loader->property("item").value<QQuickItem *>();
        return item != nullptr && item->isVisible();
    };
    EXPECT_FALSE(shows(next));
    EXPECT_EQ(LoaderAt(*holder, 100 * w), nullptr);

    // Flicked along, the far strip is made and shows at once and the first
    // hides (or goes).
    flick->setProperty("contentX", 90 * w);
    // The window now begins at strip 90 and reaches past strip 120, so strip 100 is well inside.
    // It is looked up straight after the move, with no turn of the event loop between, which is
    // why its loader has to work at once and not in the background.
    QQuickItem *far = LoaderAt(*holder, 100 * w);
    ASSERT_NE(far, nullptr);
    const auto farShows = [&] { return shows(far); };
    EXPECT_FALSE(far->property("asynchronous").toBool());
    EXPECT_EQ(far->property("status").toInt(), 1);
    EXPECT_TRUE(farShows());
    EXPECT_TRUE(strip.isNull() || !strip->isVisible());
    EXPECT_EQ(far->property("item").value<QQuickItem *>()->property("channel").value<QObject *>(),
              cRig::Channel(INPUT_CHANNEL, 100));

    // A hidden view shows none.
    holder->hide();
    // Hiding the holder keeps the loader but takes its strip out of sight, and the loader goes
    // back to background loading. The same loader pointer is used on both sides of the hide.
    EXPECT_FALSE(farShows());
    EXPECT_TRUE(far->property("asynchronous").toBool());
    holder->show();
    EXPECT_TRUE(farShows());
}

TEST_P(SouthMeterDisplayRow, AShortRowIsCentredAndAGapIsAnEmptyEntryOneStripWide)
{
    using namespace SouthMeterDisplayTest;
    // The mixer has only two mono groups, so number 9 is missing and leaves a gap between the two
    // inputs.
    cRig::SetCustomSet(0, {{Key(INPUT_CHANNEL, 0), Key(MONO_GROUP_CHANNEL, 9), Key(INPUT_CHANNEL, 1)}});
    std::unique_ptr<cSouthMeterDisplayHolder> holder = Show(cSouthMeterConfigData::SouthUser1Meters);
    QQuickItem *root = Root(*holder);
    ASSERT_NE(root, nullptr);
    const qreal w = 32 * S();
    QQuickItem *row = Item(root, "meterStripRow");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->width(), 3 * w, 1e-3);
    // The left scale plus half of the room that is left over. At factor 1 that is 20 + (984 - 96)
    // / 2 = 464.
    EXPECT_NEAR(row->mapToItem(root, QPointF(0, 0)).x(), 20 * S() + ((1024 - 40) * S() - 3 * w) / 2, 1e-3);
    ASSERT_EQ(Loaders(*holder).size(), 3);
    QQuickItem *gap = LoaderAt(*holder, w);
    ASSERT_NE(gap, nullptr);
    EXPECT_NEAR(gap->width(), w, 1e-6);
    EXPECT_EQ(gap->property("status").toInt(), 1);
    auto *empty = gap->property("item").value<QQuickItem *>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->objectName(), QStringLiteral("meterStripSpacer"));
    // The gap draws nothing at all, yet its loader is as wide as any other. This keeps the strips
    // after a gap at the place the user set gives them.
    EXPECT_TRUE(empty->childItems().isEmpty());
    auto *last = LoaderAt(*holder, 2 * w)->property("item").value<QQuickItem *>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->property("channel").value<QObject *>(), cRig::Channel(INPUT_CHANNEL, 1));
    // The third strip of the display belongs to the third entry of the row, as the gap has a place
    // in both lists.
    EXPECT_EQ(last->property("drivers").value<QObject *>(), Display(*holder)->GetStrips().at(2));
}

// Showing or hiding an FX channel works on the row model alone. The strip stays in the display
// with its links and is just left out of the row, so it can come back without being built again.
TEST_P(SouthMeterDisplayRow, AnFXSendThatBecomesHiddenLeavesTheRowAtOnceWithoutARebuild)
{
    using namespace SouthMeterDisplayTest;
    cRig::ShowAllFX();
    std::unique_ptr<cSouthMeterDisplayHolder> holder = Show(cSouthMeterConfigData::SouthFXMeters);
    cSouthMeterDisplay *display = Display(*holder);
    ASSERT_NE(display, nullptr);
    const int strips = display->GetStrips().size();
    // The bank holds two mono sends, one stereo send and the returns. More than three makes sure
    // that entries remain after the stereo send, which the steps below rely on as the third strip.
    ASSERT_GT(strips, 3);
    ASSERT_EQ(Loaders(*holder).size(), strips);
    cSnapshot before(*display);

    cChannel *send = cRig::Channel(MONO_FX_SEND_CHANNEL, 1);
    send->IsShortFXSendChangedSlot(false);
    ASSERT_TRUE(send->isHiddenFX());
    // The row count drops inside the call that hides the send, with no event loop in between. Only
    // the QML side, the loaders and the width of the row, is waited for.
    EXPECT_EQ(display->GetChannels()->rowCount(), strips - 1);
    EXPECT_EQ(Item(Root(*holder), "meterStripFlickable")->property("count").toInt(), strips - 1);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Loaders(*holder).size() == strips - 1; }))
        << Loaders(*holder).size();
    // The row closes up when it next lays itself out.
    QQuickItem *row = Item(Root(*holder), "meterStripRow");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return qAbs(row->width() - (strips - 1) * 32 * S()) < 1e-3; }))
        << row->width();
    // The second entry is now the stereo send.
    QQuickItem *second = LoaderAt(*holder, 32 * S());
    ASSERT_NE(second, nullptr);
    auto *item = second->property("item").value<QQuickItem *>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("channel").value<QObject *>(), cRig::Channel(STEREO_FX_SEND_CHANNEL, 0));
    // Strip index and row place differ from now on: the hidden send is still strip 1, so the
    // stereo send is strip 2 although it is shown in the second place. Code must not use the row
    // place as an index into the strips.
    EXPECT_EQ(item->property("drivers").value<QObject *>(), display->GetStrips().at(2));
    EXPECT_FALSE(before.Rebuilt());

    send->IsShortFXSendChangedSlot(true);
    // The hidden send comes back as an entry of its own, and the snapshot taken before it was
    // hidden still matches the strips afterwards.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Loaders(*holder).size() == strips; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return qAbs(row->width() - strips * 32 * S()) < 1e-3; }));
    EXPECT_FALSE(before.Rebuilt());
    EXPECT_TRUE(cRig::Settled());
}
