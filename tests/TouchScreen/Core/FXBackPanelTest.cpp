// The FX back panel for the real FX units of the real rack model, patched
// through the real send/receive point manager and rendered offscreen at two
// scales: its frame and the place of its controls, the patching type it
// reads from what feeds the unit, the permission cover over the patching
// controls, and the universal panel's dress for each effect family.
#include "QVTQtGUIComponents/FXUnits/FXUniversalBackPanel.h"
#include "JTNet/Core/RegistryRouter.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXBackPanelProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ScrollArea.h"
#include "JTNet/Core/NetObjectPtr.h"

#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <QTest>
#include "Support/SharedCaptionsTranslator.h"

#include <gtest/gtest.h>

#include <QScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>
#include <memory>
#include <vector>

namespace FXBackPanelTestDetail
{
using H = cUIManagerHolder;
using tTask = cAudioSendReceivePointManager::sASRPMTask;

// The record is static because cControlData is given its address, which has to stay good after
// this function returns.
cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

// Units count from 0 here, while the names and texts shown to the user count from 1: Unit(2) is
// the unit whose panel is named "3".
cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
cAudioSendReceivePointManager *Points() { return H::Instance()->GetAudioSendReceivePointManager(); }
cFXImages *Images() { return H::Instance()->GetHeld<cFXImages>(H::HELD_FX_IMAGES); }

// The rack this suite's panels meet: every kind of mix, four mono and four
// stereo FX sends, and input pair 1 (inputs 2 and 3) stereo.
sMixerConfigurationSettings Mixer()
{
    // Counts that are not set here, such as those of the mono groups and mono auxes, stay at their
    // defaults. Four mono and four stereo FX sends make eight buses, so units 0 to 7 have a bus of
    // their own and units from 8 up have none. Several tests rest on these numbers.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoFXSends = 4;
    mixer.mNumberOfStereoFXSends = 4;
    mixer.mNumberOfStereoAuxes = 4;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 2;
    return mixer;
}
// Pair n covers inputs 2n and 2n+1, so pair 1 is inputs 2 and 3. The other pairs stay mono, which
// lets the tests use inputs 8 and 11 as two separate mono inputs.
constexpr int STEREO_PAIR = 1;

// What feeds each input of a unit.
sAudioSource Fed(int unit, int input)
{
    // A receive point that nothing feeds gives NO_AUDIO_SOURCE, so callers can compare the result
    // without checking for null first.
    const cAudioReceivePoint *point = Unit(unit)->GetAudioReceivePoint(UBYTE(input));
    return point->GetSendPoint() != nullptr ? point->GetSendPoint()->GetSource() : NO_AUDIO_SOURCE;
}

// Compares kind and number and leaves the third member of the source out of account.
bool Is(const sAudioSource &source, eAudioSourceType kind, int number)
{
    return source.mSourceType == kind && source.mSourceNumber == number;
}

// A display keeps a copy of its style: the same font in the same colour.
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }
} // namespace FXBackPanelTestDetail

// The parameter is the screen's scaling factor. Each test gets its own model, rack configuration
// and host form, and makes the panel itself, because many tests need to prepare something before
// or right after the panel is built.
class FXBackPanelTest : public testing::TestWithParam<double>
{
protected:
    // The factories and tables are installed before the model, and the rack is configured before
    // any panel exists, so that the units and panels find them in place when they are made.
    void SetUp() override
    {
        using H = FXBackPanelTestDetail::H;
        // The factory returns an empty pointer, so no socket switch driver is made in these tests.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The switch styles and the number tables the program installs.
        gProjectSwitchImageFactory = &mSwitchFactory;
        cProjectUIUtility::InstallInUIManagerHolder();
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        ConfigureRack();
        // The panel's parent. It has to be shown, because isVisible() is false for a child of a
        // hidden window and the tests check visibility throughout. At scale 1.25 the panel is 988
        // by 340, which still fits into 1000 by 400.
        mHost = std::make_unique<cFormBase>(FXBackPanelTestDetail::ControlData(), nullptr);
        mHost->resize(1000, 400);
        mHost->show();
    }
    // The panel goes first: it is a child of mHost but owned by mPanel, so a host destroyed
    // earlier would delete it and mPanel would delete it a second time. The model follows, since
    // the panel refers to its units. The globals are cleared last, among them the pointer to
    // mSwitchFactory, which dies with this fixture.
    void TearDown() override
    {
        mPanel.reset();
        mHost.reset();
        mModel.reset();
        gProjectSwitchImageFactory = nullptr;
        cUIManagerHolder::SetUserInterfaceTables({});
        cSocketSwitchDriver::SetFactory({});
    }
    // The rack's discovery object told the configuration as the rack
    // tells it, and the FX units' stereo rules taking it in.
    void ConfigureRack(const sMixerConfigurationSettings &mixer = FXBackPanelTestDetail::Mixer(), bool pairStereo = true)
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        UWORD handle;
        {
            // The lock covers only the lookup of the handle and is released before the messages
            // are sent.
            cSyscallPollLocker lock;
            handle = cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetHandle();
        }
        // One byte for each input pair, 1 for stereo. All pairs but STEREO_PAIR are 0 and so mono.
        std::vector<UBYTE> pairs(64, 0);
        pairs[FXBackPanelTestDetail::STEREO_PAIR] = pairStereo ? 1 : 0;
        // The model's links to absent units keep the builder busy: the
        // messages go into the buffer and the test waits for their effect.
        SyscallSendMessage(
            MakeCoreMessage(LOCAL_CONNECTION_ID, handle, 0, cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION, pairs));
        // The message is one byte longer than the packed settings. PackJTNetMessage returns the
        // offset just after them, and the closing 0 is written there.
        cJTNetMessage packed(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        packed.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        const UWORD end = mixer.PackJTNetMessage(packed, 0);
        packed.SetDataBufferUBYTE(0, end);
        SyscallSendMessage(MakeCoreMessage(
            LOCAL_CONNECTION_ID, handle, 0, cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION,
            std::vector<UBYTE>(packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength())));
        // The wait ends when the rack shows the wanted number of stereo auxes and mono FX sends
        // and the wanted state of the pair. A test that changes the configuration has to change
        // one of these three, or the wait ends on the values from before.
        ASSERT_TRUE(cTouchScreenModel::Until(
            [&] {
                const sRackConfiguration rack = sRackConfiguration::Current();
                return rack.mMixerConfiguration.mNumberOfStereoAuxes == mixer.mNumberOfStereoAuxes &&
                       rack.mMixerConfiguration.mNumberOfMonoFXSends == mixer.mNumberOfMonoFXSends &&
                       rack.IsInputPairStereo(FXBackPanelTestDetail::STEREO_PAIR) == pairStereo;
            },
            WaitLimits::ConditionMs()));
        // Has to follow the wait: the units take over the rack's current configuration, which
        // until then may be the earlier one.
        cFXUnit::TakeRackConfiguration();
    }
    void Make(int unit)
    {
        // On a second call the new panel is built before the old one is destroyed, so for a moment
        // both are children of mHost.
        mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), FXBackPanelTestDetail::Unit(unit));
        mPanel->show();
        QCoreApplication::processEvents();
    }
    // Feeds both inputs of the unit from the same source, as a mono source does.
    void Feed(int unit, eAudioSourceType source, UWORD number) { Feed(unit, {source, number, 0}, {source, number, 0}); }
    void Feed(int unit, const sAudioSource &first, const sAudioSource &second)
    {
        using namespace FXBackPanelTestDetail;
        cFXUnit *fx = Unit(unit);
        // Both inputs are patched in one batch, input 1 from `first` and input 2 from `second`.
        // The events are then processed so that the panel has taken in the change when the caller
        // looks at it.
        Points()->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                                 fx->GetAudioReceivePoint(0), Points()->GetSendPoint(first)},
                                {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                                 fx->GetAudioReceivePoint(1), Points()->GetSendPoint(second)}});
        QCoreApplication::processEvents();
    }
    // The panel's controls set as a user would set them, in order.
    void ChooseSystemFX(int index, int number)
    {
        // The patching type comes first, because it decides which list and number are in use; the
        // number comes last and belongs to the item chosen in the list. It is the number a user
        // sees, so stereo aux 3 is 3 and not its left leg, 6.
        mPanel->GetPatchingTypeList()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
        mPanel->GetSystemFXChannelTypeList()->SetCurrentIndex(index);
        mPanel->GetSystemFXChannelNumberDriver()->SetSelectedData(UWORD(number));
    }
    void ChooseInsert(int index, int number)
    {
        mPanel->GetPatchingTypeList()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_INSERT);
        mPanel->GetInsertFXChannelTypeList()->SetCurrentIndex(index);
        mPanel->GetInsertFXChannelNumberDriver()->SetSelectedData(UWORD(number));
    }
    // Emits the signal itself, which works on a disabled button too. Tests that care whether Apply
    // can be pressed check isEnabled() or send a real click.
    void PressApply() { emit mPanel->GetApplyButton()->Released(); }

    cProjectSwitchImageFactory mSwitchFactory;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXUniversalBackPanel> mPanel;
};

TEST_P(FXBackPanelTest, ThePanelIsNamedForItsUnitAndItsControlsSitAtTheirRectangles)
{
    const double s = GetParam();
    Make(2);
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBackPanelBase: 3"));
    EXPECT_EQ(mPanel->GetHelpName(), QStringLiteral("FXBackPanel"));
    // The scaled size is rounded to the nearest pixel: at 1.25, 790 gives 987.5 and so 988, and
    // 272 gives 340.
    EXPECT_EQ(mPanel->size(), QSize(int(std::lround(790 * s)), int(std::lround(272 * s))));
    EXPECT_EQ(mPanel->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    EXPECT_TRUE(mPanel->testAttribute(Qt::WA_OpaquePaintEvent));
    struct sCase
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mRect;
    };
    // Rectangles at scale 1; GetResizedRect takes them to the current scale. The system-FX list
    // and the insert list share one rectangle, since the patching type shows one or the other.
    const sCase cases[] = {
        {"patching type list", mPanel->GetPatchingTypeList(), QRect(26, 23, 160, 31)},
        {"receive point name", mPanel->GetReceivePointName(), QRect(18, 82, 176, 30)},
        {"Patch From", mPanel->GetPatchFromLabel(), QRect(221, 55, 120, 30)},
        {"system-FX list", mPanel->GetSystemFXChannelTypeList(), QRect(221, 80, 164, 31)},
        {"system-FX number label", mPanel->GetSystemFXNumberLabel(), QRect(221, 121, 164, 22)},
        {"system-FX description", mPanel->GetSystemFXDescription(), QRect(221, 196, 164, 22)},
        {"insert list", mPanel->GetInsertFXChannelTypeList(), QRect(221, 80, 164, 31)},
        {"insert number label", mPanel->GetInsertNumberLabel(), QRect(415, 40, 160, 22)},
        {"insert left description", mPanel->GetInsertLeftDescription(), QRect(415, 115, 160, 22)},
        {"insert right description", mPanel->GetInsertRightDescription(), QRect(415, 201, 160, 22)},
        {"Unassign", mPanel->GetUnassignButton(), QRect(441, 153, 110, 30)},
    };
    // Among siblings Qt paints later children above earlier ones, so a control with a lower index
    // than the permission cover lies under it and is blocked when the cover is up. This holds as
    // long as nothing is raised or lowered out of the order of creation.
    const QList<QObject *> children = mPanel->children();
    const int cover = children.indexOf(mPanel->GetPermissionBlock());
    ASSERT_GE(cover, 0);
    for (const sCase &c : cases)
    {
        EXPECT_EQ(c.mWidget->geometry(),
                  cFXGUIIdentity::GetResizedRect(c.mRect.x(), c.mRect.y(), c.mRect.width(), c.mRect.height()))
            << c.mWhat;
        EXPECT_LT(children.indexOf(c.mWidget), cover) << c.mWhat << " lies under the permission cover";
    }
    EXPECT_EQ(mPanel->GetInsertNumberLabel()->GetText(), QStringLiteral("Channel Number"));
    EXPECT_EQ(mPanel->GetPatchFromLabel()->GetText(), QStringLiteral("Patch From"));
    ASSERT_EQ(mPanel->GetPatchingTypeList()->Count(), 3);
    EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->Count(), 9);
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->Count(), 9);
}

// The patching kinds, the direct-output source and Apply's label are shared
// captions, translated in the common context with their disambiguations.
TEST_P(FXBackPanelTest, ThePatchingKindsSourcesAndApplyAreTranslatedAsSharedCaptions)
{
    // The two translators mark the same context differently by disambiguation: <...> for audio
    // sources and [...] for button labels. A caption fetched with the wrong disambiguation would
    // therefore show the wrong brackets or none. They are made before the panel, so its captions
    // pass through them.
    const cMarkingTranslator sources({{"cUICommonTr", "<%1>"}}, "Audio source/destination");
    const cMarkingTranslator buttons({{"cUICommonTr", "[%1]"}}, "Button label");
    Make(2);
    // An index without an item gives an empty text, so the comparison fails with a message and no
    // null pointer is followed.
    const auto item = [](cListSelectionWidget *list, int index) {
        cAbstractListItem *entry = list->GetUserControl()->GetItemAtIndex(index);
        return entry != nullptr ? entry->GetDescription() : QString();
    };
    ASSERT_EQ(mPanel->GetPatchingTypeList()->Count(), 3);
    EXPECT_EQ(item(mPanel->GetPatchingTypeList(), 0), "<Unassigned>");
    EXPECT_EQ(item(mPanel->GetPatchingTypeList(), 1), "<Insert>");
    EXPECT_EQ(item(mPanel->GetPatchingTypeList(), 2), "<Mix->Return>");
    cListSelectionWidget *system = mPanel->GetSystemFXChannelTypeList();
    EXPECT_EQ(item(system, system->Count() - 1), "<Ip Direct Out>");
    EXPECT_EQ(mPanel->GetApplyButton()->GetLabelText(), "[Apply]");
}

TEST_P(FXBackPanelTest, ThePatchingTypeFollowsWhatFeedsTheUnit)
{
    using B = cFXControlUnitBackPanelBase;
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mSource;
        B::ePatchingType mType;
    };
    // The kind of source alone decides the type: mixes and direct outputs are system FX, insert
    // sends are inserts, and the muted channel counts as nothing patched.
    const sCase cases[] = {
        {"a mono group", SOURCE_MONO_GROUP, B::PATCHING_SYSTEM_FX},
        {"an input's direct output", SOURCE_INPUT_DIRECT_OUT, B::PATCHING_SYSTEM_FX},
        {"an input's insert A send", SOURCE_INPUT_INSERT_SEND_1, B::PATCHING_INSERT},
        {"an aux's insert send", SOURCE_MONO_AUX_INSERT_SEND, B::PATCHING_INSERT},
        {"nothing", SOURCE_MUTED_CHANNEL, B::PATCHING_UNASSIGNED},
    };
    Make(5);
    for (const sCase &c : cases)
    {
        Feed(5, c.mSource, 1);
        EXPECT_TRUE(
            cTouchScreenModel::Until([&] { return mPanel->GetPatchingType() == c.mType; }, WaitLimits::ConditionMs()))
            << c.mWhat;
        // Each type shows its own controls and hides the other's. With nothing patched both flags
        // are false and both sets must be hidden, so the last case also checks that the insert
        // controls go away again.
        const bool system = c.mType == B::PATCHING_SYSTEM_FX;
        const bool insert = c.mType == B::PATCHING_INSERT;
        EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->isVisible(), system) << c.mWhat;
        EXPECT_EQ(mPanel->GetPatchFromLabel()->isVisible(), system) << c.mWhat;
        EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->isVisible(), insert) << c.mWhat;
        EXPECT_EQ(mPanel->GetInsertNumberLabel()->isVisible(), insert) << c.mWhat;
    }
}

TEST_P(FXBackPanelTest, EachFamilyHasItsBackgroundsAndItsNameAndLabelStyles)
{
    using namespace FXBackPanelTestDetail;
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    struct sCase
    {
        int mType;
        int mName;
        int mLabel;
    };
    // The delays share one pair; the dimension takes one style for both.
    const sCase cases[] = {{7, 1, 2}, {22, 1, 2}, {31, 1, 2}, {34, 1, 2}, {35, 2, 2},
                           {12, 34, 35}, {32, 71, 72}, {26, 57, 58}, {27, 57, 58}};
    Make(0);
    for (const sCase &c : cases)
    {
        Unit(0)->SetFXUnitType(c.mType);
        // The panel hands out pointers into the font manager, so they are compared by address,
        // whereas the displays hold copies and need SameStyle. Once the name style has changed,
        // the label style is expected to have changed with it and is not waited for.
        EXPECT_TRUE(cTouchScreenModel::Until(
            [&] { return mPanel->GetBackPaneReceivePointNameStyle() == &fonts->GetStyle(c.mName); }, WaitLimits::ConditionMs()))
            << c.mType;
        EXPECT_EQ(mPanel->GetBackPanelTextLabelStyle(), &fonts->GetStyle(c.mLabel)) << c.mType;
        EXPECT_TRUE(SameStyle(mPanel->GetReceivePointName()->GetFontStyle(), fonts->GetStyle(c.mName))) << c.mType;
        for (cTextDisplay *label : {mPanel->GetPatchFromLabel(), mPanel->GetInsertNumberLabel(),
                                    mPanel->GetSystemFXDescription()})
            EXPECT_TRUE(SameStyle(label->GetFontStyle(), fonts->GetStyle(c.mLabel))) << c.mType;
    }
}

TEST_P(FXBackPanelTest, TheReverbAndTheDoublerWearTheirOwnRearArtwork)
{
    using namespace FXBackPanelTestDetail;
    struct sCase
    {
        int mType;
        QImage mSystemFX;
        QImage mInsert;
    };
    // The expected images are fetched once, before the panel exists. QImage compares by content,
    // so the panel may hold its own copy.
    const sCase cases[] = {
        {1, Images()->GetQRV1BackpanelSystemFXBackground(), Images()->GetQRV1BackpanelInsertFXBackground()},
        {5, Images()->GetModulatorDoublerBackpanelSystemFXBackground(),
         Images()->GetModulatorDoublerBackpanelInsertFXBackground()},
    };
    Make(2);
    for (const sCase &c : cases)
    {
        // Two null images compare as equal, so the expected ones are checked first; otherwise
        // artwork that failed to load would let the test pass. The comparison with the empty
        // unit's background rules out that stand-by picture in the same way.
        ASSERT_FALSE(c.mSystemFX.isNull()) << c.mType;
        ASSERT_FALSE(c.mInsert.isNull()) << c.mType;
        EXPECT_NE(c.mSystemFX, Images()->GetNullFXUnitBackground()) << c.mType;
        Unit(2)->SetFXUnitType(c.mType);
        EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetSystemFXBackground() == c.mSystemFX; },
                                             WaitLimits::ConditionMs()))
            << c.mType;
        EXPECT_EQ(mPanel->GetInsertBackground(), c.mInsert) << c.mType;
    }
}

TEST_P(FXBackPanelTest, EchoToPhaserChangesBothBackgroundsAndFontsAndKeepsThePatching)
{
    using namespace FXBackPanelTestDetail;
    Make(1);
    Unit(1)->SetFXUnitType(34);
    ASSERT_TRUE(
        cTouchScreenModel::Until([&] { return !mPanel->GetSystemFXBackground().isNull(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mPanel->GetSystemFXBackground(), Images()->GetEchoBackpanelSystemFXBackground());
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetEchoBackpanelInsertFXBackground());
    // The patching is made while the unit has its first type, so that the change of type below has
    // something to keep.
    Feed(1, SOURCE_MONO_AUX, 2);
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetPatchingType() == cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX; }, WaitLimits::ConditionMs()));
    // The style's address is remembered before the change and compared afterwards, to show that
    // the font went along with the background.
    const sFontStyle *echoName = mPanel->GetBackPaneReceivePointNameStyle();
    Unit(1)->SetFXUnitType(12);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetSystemFXBackground() == Images()->GetModulatorPhaserBackpanelSystemFXBackground(); },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetModulatorPhaserBackpanelInsertFXBackground());
    EXPECT_NE(mPanel->GetBackPaneReceivePointNameStyle(), echoName);
    EXPECT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
    EXPECT_TRUE(mPanel->GetSystemFXChannelTypeList()->isVisible());
}

TEST_P(FXBackPanelTest, ATypeWithoutAFamilyHasTheEmptyBackgroundAndTheDefaultStyleWithoutATrace)
{
    using namespace FXBackPanelTestDetail;
    Make(3);
    // Set up after the panel is made and before the type changes, so it counts what the change
    // traces and nothing from the construction.
    cTraceCollector traces;
    Unit(3)->SetFXUnitType(0);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] { return mPanel->GetBackPaneReceivePointNameStyle() == &cFontManager::Instance()->GetDefaultLabelStyle(); },
        WaitLimits::ConditionMs()));
    EXPECT_EQ(mPanel->GetSystemFXBackground(), Images()->GetNullFXUnitBackground());
    EXPECT_EQ(mPanel->GetInsertBackground(), Images()->GetNullFXUnitBackground());
    EXPECT_EQ(mPanel->GetBackPanelTextLabelStyle(), &cFontManager::Instance()->GetDefaultLabelStyle());
    EXPECT_EQ(traces.Count("FX back panel"), 0);
    // Paints the whole panel into a pixmap, which shows that it can be drawn with the empty
    // background and the default styles.
    EXPECT_FALSE(mPanel->grab().isNull());
}

TEST_P(FXBackPanelTest, APanelWithoutItsUnitsReceivePointsTracesAndLeavesThePatchingAlone)
{
    // The collector has to exist before the panel, because the trace is made while the panel is
    // being constructed. One trace is expected for the whole panel, not one for each input.
    cTraceCollector traces;
    mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), nullptr);
    EXPECT_EQ(traces.Count("lacks a receive point"), 1);
    // -1 is no selection: without receive points the panel does not even claim "Unassigned".
    EXPECT_EQ(mPanel->GetPatchingTypeList()->CurrentIndex(), -1);
    sAudioSource first = NO_AUDIO_SOURCE;
    sAudioSource second = NO_AUDIO_SOURCE;
    EXPECT_FALSE(mPanel->GetCurrentSources(first, second));
}

// What feeds the unit is of a kind the panel has no place for: traced. A
// system FX source still selects "Mix->Return", whose list then starts at
// the unit's own bus; a kind of no patching type leaves every control as it
// was.
TEST_P(FXBackPanelTest, ASourceThePanelHasNoPlaceForIsTraced)
{
    using namespace FXBackPanelTestDetail;
    using B = cFXControlUnitBackPanelBase;
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mSource;
        const char *mTrace;
        int mTraces;
        int mIndex;
    };
    // The two cases differ in how far the panel gets. The first selects Mix->Return and leaves the
    // list at item 0, with two traces. The second stops at the patching type, with one trace, so
    // the list stays at item 3 from the feed before.
    const sCase cases[] = {
        {"a stage box input", SOURCE_STAGEBOX_INPUT, "Unhandled eAudioSourceType 0", 2, 0},
        {"the signal generator", SOURCE_FPGA_SIG_GEN, "UnKnown FX Source Patching Type. 34", 1, 3},
    };
    Make(8);
    for (const sCase &c : cases)
    {
        // Each case starts from mono aux 2, which is item 3 with number 2. That gives a known
        // state against which "left as it was" can be checked.
        Feed(8, SOURCE_MONO_AUX, 2);
        ASSERT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 3) << c.mWhat;
        // Makes sure that the rack has this source at all; without it Feed would hand the manager
        // a null send point and the case would say nothing about the panel.
        ASSERT_NE(Points()->GetSendPoint({c.mSource, 0, 0}), nullptr) << c.mWhat;
        // Made after the first feed, so only the traces of the second are counted.
        cTraceCollector traces;
        Feed(8, c.mSource, 0);
        EXPECT_EQ(traces.Count(c.mTrace), c.mTraces) << c.mWhat;
        EXPECT_EQ(mPanel->GetPatchingType(), B::PATCHING_SYSTEM_FX) << c.mWhat;
        EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), c.mIndex) << c.mWhat;
        EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), 2) << c.mWhat;
    }
}

TEST_P(FXBackPanelTest, UnassigningTheOutputsAsksFirstAndNoKeepsThem)
{
    using namespace FXBackPanelTestDetail;
    Make(4);
    // Mono matrix 0's external input is the target that the unit's first output feeds, and so the
    // patching that the question is about.
    cAudioReceivePoint *matrix = Points()->GetReceivePoint(TARGET_MONO_MATRIX_EXTERNAL_INPUT, 0);
    Points()->PerformTasks(
        {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, matrix, Unit(4)->GetAudioSendPoint(0)}});
    ASSERT_EQ(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0));
    EXPECT_EQ(mPanel->GetUnassignButton()->GetLabelText(), QStringLiteral("Unassign"));
    mPanel->UnassignOutputsPressed();
    // The popup's answer is handed straight to its handler, so no message box has to be operated.
    // No comes first, because Yes removes the patching that both answers are checked against.
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_NO.mResult));
    EXPECT_EQ(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0)) << "No performs nothing";
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_YES.mResult));
    // Checks only that the unit's output no longer feeds the matrix, and leaves open what the
    // target is given in its place.
    EXPECT_NE(matrix->GetSendPoint(), Unit(4)->GetAudioSendPoint(0));
}

TEST_P(FXBackPanelTest, APanelWithoutItsUnitsSendPointsTracesAndUnassignsNothing)
{
    mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), nullptr);
    // Set up after the panel, so the trace that the construction makes about the receive points is
    // not collected here.
    cTraceCollector traces;
    mPanel->ActionPopupResult(mPanel->GetUnassignPopup(), eMessageResult(BUTTON_YES.mResult));
    EXPECT_EQ(traces.Count("lacks a send point"), 1);
}

TEST_P(FXBackPanelTest, TheNumberFieldsAndTheirDriversSitAtTheirRectanglesWithThePanelsOtherControls)
{
    Make(2);
    struct sCase
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mRect;
        // False for the controls that lie above the permission cover: the outputs can still be
        // looked at when the patching controls are blocked.
        bool mUnderCover;
    };
    // The insert number and the dual-mono left number share one rectangle, as one takes the
    // other's place when Dual Mono is switched.
    const sCase cases[] = {
        {"Apply", mPanel->GetApplyButton(), QRect(633, 23, 100, 40), true},
        {"Cancel", mPanel->GetCancelButton(), QRect(633, 70, 100, 40), true},
        {"Apply cross", mPanel->GetApplyCross(), QRect(605, 34, 20, 20), true},
        {"Cancel cross", mPanel->GetCancelCross(), QRect(605, 81, 20, 20), true},
        {"system-FX number", mPanel->GetSystemFXChannelNumber(), QRect(265, 145, 76, 45), true},
        {"configuration notice", mPanel->GetConfigurationNotice(), QRect(229, 234, 340, 33), true},
        {"insert number", mPanel->GetInsertFXChannelNumber(), QRect(457, 64, 76, 45), true},
        {"Dual Mono", mPanel->GetDualMonoSwitch(), QRect(248, 150, 110, 30), true},
        {"dual-mono left", mPanel->GetDualMonoLeftNumber(), QRect(457, 64, 76, 45), true},
        {"dual-mono right", mPanel->GetDualMonoRightNumber(), QRect(457, 150, 76, 45), true},
        {"View Outputs", mPanel->GetViewOutputsSwitch(), QRect(441, 80, 110, 30), false},
        {"outputs panel", mPanel->GetOutputsPanel(), QRect(100, 0, 300, 272), false},
    };
    const QList<QObject *> children = mPanel->children();
    const int cover = children.indexOf(mPanel->GetPermissionBlock());
    for (const sCase &c : cases)
    {
        EXPECT_EQ(c.mWidget->geometry(),
                  cFXGUIIdentity::GetResizedRect(c.mRect.x(), c.mRect.y(), c.mRect.width(), c.mRect.height()))
            << c.mWhat;
        // Compares two booleans, so it fails both for a control that should be under the cover and
        // is above it, and for the reverse.
        EXPECT_EQ(children.indexOf(c.mWidget) < cover, c.mUnderCover) << c.mWhat;
    }
    EXPECT_EQ(mPanel->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mPanel->GetCancelButton()->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(mPanel->GetDualMonoSwitch()->GetLabelText(), QStringLiteral("Dual Mono"));
    EXPECT_EQ(mPanel->GetApplyCross()->GetIconName(), QStringLiteral("CROSS"));
    EXPECT_EQ(mPanel->GetConfigurationNotice()->GetText(), QStringLiteral("Configuration changed, please press Apply"));
    const struct
    {
        cUserControlDataRepresenter *mDriver;
        const char *mFormat;
    } drivers[] = {{mPanel->GetSystemFXChannelNumberDriver(), FXBackPanelProtocol::SYSTEM_FX_CHANNEL_NUMBER},
                   {mPanel->GetInsertFXChannelNumberDriver(), FXBackPanelProtocol::INSERT_FX_CHANNEL_NUMBER},
                   {mPanel->GetDualMonoLeftNumberDriver(), FXBackPanelProtocol::DUAL_MONO_LEFT_CHANNEL_NUMBER},
                   {mPanel->GetDualMonoRightNumberDriver(), FXBackPanelProtocol::DUAL_MONO_RIGHT_CHANNEL_NUMBER}};
    for (const auto &d : drivers)
    {
        char name[128];
        // The format takes the unit's number counted from 1, so unit 2 becomes 3, in line with the
        // panel's object name.
        std::snprintf(name, sizeof name, d.mFormat, 3);
        ASSERT_NE(d.mDriver->GetAudioObject(), nullptr) << name;
        // The expected name goes through the same prefixing as the panel's control data. Both
        // sides are made into std::string so that the characters are compared and not the
        // pointers.
        EXPECT_EQ(std::string(d.mDriver->GetAudioObject()->GetName()),
                  std::string(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name).mName));
    }
    // Off the view switch shows its own label; on, the other, with the
    // outputs panel.
    EXPECT_EQ(mPanel->GetViewOutputsSwitch()->GetLabelText(), QStringLiteral("View Outputs"));
    mPanel->GetViewOutputsSwitch()->SetState(1);
    EXPECT_TRUE(mPanel->GetOutputsPanel()->isVisible());
    mPanel->GetViewOutputsSwitch()->SetState(0);
    EXPECT_FALSE(mPanel->GetOutputsPanel()->isVisible());
}

// A unit fed on both inputs, and what the panel proposes over it.
TEST_P(FXBackPanelTest, TheDirtyCheckWeighsTheProposalAgainstWhatFeedsBothInputs)
{
    using namespace FXBackPanelTestDetail;
    // A case says what feeds the two inputs, what the user then chooses, if anything, and which of
    // the notice, cross and buttons must follow from the two together.
    struct sCase
    {
        const char *mWhat;
        sAudioSource mFirst;
        sAudioSource mSecond;
        int mIndex; // of the system-FX list, -1 to keep what the panel read
        int mNumber;
        bool mNotice;
        bool mApplyCross;
        bool mApply;
        bool mCancel;
        const char *mDescription; // null: not checked
    };
    const sCase cases[] = {
        {"the same group selected", {SOURCE_MONO_GROUP, 2, 0}, {SOURCE_MONO_GROUP, 2, 0}, -1, 0, false, false, false, false,
         nullptr},
        {"input 2 fed by another kind", {SOURCE_MONO_GROUP, 2, 0}, {SOURCE_MONO_AUX, 2, 0}, -1, 0, true, true, true, false,
         nullptr},
        {"another group", {SOURCE_MONO_GROUP, 2, 0}, {SOURCE_MONO_GROUP, 2, 0}, 1, 5, false, false, true, true, nullptr},
        {"a matrix the configuration lacks", {SOURCE_MONO_GROUP, 2, 0}, {SOURCE_MONO_GROUP, 2, 0}, 6, 5, false, true, false,
         true, "Unavailable"},
        {"a stereo aux split over two kinds", {SOURCE_STEREO_AUX, 2, 0}, {SOURCE_MONO_AUX, 3, 0}, 1, 4, false, true, true,
         false, nullptr},
    };
    Make(6);
    for (const sCase &c : cases)
    {
        Feed(6, c.mFirst, c.mSecond);
        ASSERT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX) << c.mWhat;
        // With -1 the controls keep what the panel read from the feed, which tests the check
        // without any choice by the user.
        if (c.mIndex >= 0)
            ChooseSystemFX(c.mIndex, c.mNumber);
        EXPECT_EQ(mPanel->GetConfigurationNotice()->isVisible(), c.mNotice) << c.mWhat;
        EXPECT_EQ(mPanel->GetApplyCross()->isVisible(), c.mApplyCross) << c.mWhat;
        EXPECT_EQ(mPanel->GetApplyButton()->isEnabled(), c.mApply) << c.mWhat;
        EXPECT_EQ(mPanel->GetCancelButton()->isEnabled(), c.mCancel) << c.mWhat;
        if (c.mDescription != nullptr)
            EXPECT_EQ(mPanel->GetSystemFXDescription()->GetText(), QString::fromLatin1(c.mDescription)) << c.mWhat;
    }
}

TEST_P(FXBackPanelTest, TheInsertDirtyCheckComparesAStereoPairChosenThroughItsRightLegWithBothLegs)
{
    Make(7);
    // Inputs 2 and 3 are a stereo pair, inserted on A.
    Feed(7, {SOURCE_INPUT_INSERT_SEND_1, 2, 0}, {SOURCE_INPUT_INSERT_SEND_1, 3, 0});
    ASSERT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_INSERT);
    EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->CurrentIndex(), 0);
    // Two different inputs need not mean dual mono: 2 and 3 form a stereo pair, so the switch
    // stays off. Inputs 8 and 11 in other tests turn it on.
    EXPECT_FALSE(mPanel->GetDualMonoSwitch()->GetIsOn());
    // Input 3 is the right leg of the pair that is already patched. The panel has to take it back
    // to the pair, 2 and 3, before it compares; compared as a plain number, 3 against 2 would look
    // like a change.
    mPanel->GetInsertFXChannelNumberDriver()->SetSelectedData(3);
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled()) << "the right leg names the pair already inserted";
    EXPECT_FALSE(mPanel->GetCancelButton()->isEnabled());
    mPanel->GetInsertFXChannelNumberDriver()->SetSelectedData(4);
    EXPECT_TRUE(mPanel->GetApplyButton()->isEnabled());
}

TEST_P(FXBackPanelTest, ApplyPerformsTheTasksOfWhatThePanelProposes)
{
    using namespace FXBackPanelTestDetail;
    using B = cFXControlUnitBackPanelBase;
    struct sCase
    {
        const char *mWhat;
        B::ePatchingType mType;
        int mIndex;
        int mNumber;
        int mDualMonoRight; // -1: Dual Mono off
        sAudioSource mFirst;
        sAudioSource mSecond;
    };
    // A stereo mix numbered n uses legs 2n and 2n+1: aux 3 gives 6 and 7, matrix 1 gives 2 and 3.
    // Mono sources feed both inputs alike. For direct outputs the rack decides: input 2 is in the
    // stereo pair and gives 2 and 3, while input 6 is mono and feeds both inputs.
    const sCase cases[] = {
        {"stereo aux 3", B::PATCHING_SYSTEM_FX, 4, 3, -1, {SOURCE_STEREO_AUX, 6, 0}, {SOURCE_STEREO_AUX, 7, 0}},
        {"mono group 4", B::PATCHING_SYSTEM_FX, 1, 4, -1, {SOURCE_MONO_GROUP, 4, 0}, {SOURCE_MONO_GROUP, 4, 0}},
        {"stereo matrix 1", B::PATCHING_SYSTEM_FX, 7, 1, -1, {SOURCE_STEREO_MATRIX, 2, 0}, {SOURCE_STEREO_MATRIX, 3, 0}},
        {"mono input 6's direct out", B::PATCHING_SYSTEM_FX, 8, 6, -1, {SOURCE_INPUT_DIRECT_OUT, 6, 0},
         {SOURCE_INPUT_DIRECT_OUT, 6, 0}},
        {"stereo input 2's direct out", B::PATCHING_SYSTEM_FX, 8, 2, -1, {SOURCE_INPUT_DIRECT_OUT, 2, 0},
         {SOURCE_INPUT_DIRECT_OUT, 3, 0}},
        {"the unit's own FX bus", B::PATCHING_SYSTEM_FX, 0, 0, -1, {SOURCE_FX_SEND, 5, 0}, {SOURCE_FX_SEND, 5, 0}},
        {"dual mono inputs 8 and 11 on A", B::PATCHING_INSERT, 0, 8, 11, {SOURCE_INPUT_INSERT_SEND_1, 8, 0},
         {SOURCE_INPUT_INSERT_SEND_1, 11, 0}},
        {"dual mono inputs 8 and 11 on B", B::PATCHING_INSERT, 1, 8, 11, {SOURCE_INPUT_INSERT_SEND_2, 8, 0},
         {SOURCE_INPUT_INSERT_SEND_2, 11, 0}},
        {"mono input 9 on A", B::PATCHING_INSERT, 0, 9, -1, {SOURCE_INPUT_INSERT_SEND_1, 9, 0},
         {SOURCE_INPUT_INSERT_SEND_1, 9, 0}},
        {"nothing", B::PATCHING_UNASSIGNED, 0, 0, -1, {SOURCE_MUTED_CHANNEL, 0, 0}, {SOURCE_MUTED_CHANNEL, 0, 0}},
    };
    Make(5);
    for (const sCase &c : cases)
    {
        // Every case starts from mono aux 1, which is no case's result. Each one is thus a real
        // change, so Apply has to be enabled, and a result left over from the case before cannot
        // pass for this one.
        Feed(5, SOURCE_MONO_AUX, 1);
        if (c.mType == B::PATCHING_SYSTEM_FX)
            ChooseSystemFX(c.mIndex, c.mNumber);
        else if (c.mType == B::PATCHING_INSERT)
        {
            // The switch keeps its state from the case before; switched,
            // it carries the number over, so the numbers come after it.
            ChooseInsert(c.mIndex, 0);
            mPanel->GetDualMonoSwitch()->SetState(c.mDualMonoRight >= 0 ? 1 : 0);
            mPanel->GetInsertFXChannelNumberDriver()->SetSelectedData(UWORD(c.mNumber));
            if (c.mDualMonoRight >= 0)
            {
                // In dual mono each side has its own number field and driver, and these replace
                // the single insert number on the panel.
                mPanel->GetDualMonoLeftNumberDriver()->SetSelectedData(UWORD(c.mNumber));
                mPanel->GetDualMonoRightNumberDriver()->SetSelectedData(UWORD(c.mDualMonoRight));
                EXPECT_TRUE(mPanel->GetDualMonoRightNumber()->isVisible()) << c.mWhat;
                EXPECT_FALSE(mPanel->GetInsertFXChannelNumber()->isVisible()) << c.mWhat;
            }
        }
        else
            mPanel->GetPatchingTypeList()->SetCurrentIndex(B::PATCHING_UNASSIGNED);
        ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled()) << c.mWhat;
        PressApply();
        QCoreApplication::processEvents();
        // The checks look at the send points that the manager connected to the unit, not at what
        // the panel shows, so they prove that the patching itself was made.
        EXPECT_TRUE(Is(Fed(5, 0), c.mFirst.mSourceType, c.mFirst.mSourceNumber))
            << c.mWhat << ": input 1 is fed by " << int(Fed(5, 0).mSourceType) << "/" << Fed(5, 0).mSourceNumber;
        EXPECT_TRUE(Is(Fed(5, 1), c.mSecond.mSourceType, c.mSecond.mSourceNumber))
            << c.mWhat << ": input 2 is fed by " << int(Fed(5, 1).mSourceType) << "/" << Fed(5, 1).mSourceNumber;
        // The panel reads back what it made: nothing left to apply.
        EXPECT_EQ(mPanel->GetPatchingType(), c.mType) << c.mWhat;
        EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled()) << c.mWhat;
    }
}

TEST_P(FXBackPanelTest, CancelAndANewPatchingDiscardTheProposal)
{
    using namespace FXBackPanelTestDetail;
    Make(4);
    Feed(4, SOURCE_MONO_GROUP, 3);
    // Proposes mono aux 7 over the mono group 3 that feeds the unit.
    ChooseSystemFX(3, 7);
    ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled());
    emit mPanel->GetCancelButton()->Released();
    // Cancel reads the controls back from the patching: list item 1 and number 3 are mono group 3
    // again.
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), 3);
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled());
    EXPECT_TRUE(Is(Fed(4, 0), SOURCE_MONO_GROUP, 3)) << "Cancel changed the patching";

    // This insert proposal is never applied. The new feed overrides it completely: the type goes
    // back to system FX, with item 6 and number 1 for mono matrix 1.
    ChooseInsert(2, 1);
    Feed(4, SOURCE_MONO_MATRIX, 1);
    EXPECT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 6);
    EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), 1);
}

TEST_P(FXBackPanelTest, TheFirstSystemFXItemIsTheUnitsOwnBusOrBusUnavailable)
{
    struct sCase
    {
        int mUnit;
        const char *mText;
    };
    // Four mono and four stereo FX sends.
    const sCase cases[] = {{0, "Mono FX1 Bus"}, {3, "Mono FX4 Bus"}, {4, "Stereo FX5 Bus"}, {7, "Stereo FX8 Bus"},
                           {8, "Bus Unavailable"}, {15, "Bus Unavailable"}};
    for (const sCase &c : cases)
    {
        Make(c.mUnit);
        // Feeding the unit from the send of its own number selects item 0. This is done even for
        // units 8 and 15, which have no bus in the configuration, so that the selected item's text
        // can be read.
        Feed(c.mUnit, SOURCE_FX_SEND, UWORD(c.mUnit));
        ASSERT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 0) << c.mUnit;
        // simplified() folds line breaks and runs of spaces into single spaces, so the test does
        // not depend on how the text is broken into lines.
        EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->GetSelectedItemText().simplified(),
                  QString::fromLatin1(c.mText))
            << c.mUnit;
    }
}

TEST_P(FXBackPanelTest, TheDescriptionsFollowTheNamesOfTheStripsTheyShowAndStopListeningWhenTheyChange)
{
    using namespace FXBackPanelTestDetail;
    cUINameColourManager *names = H::Instance()->GetUINameColourManager();
    ASSERT_NE(names, nullptr);
    const sChannelStripKey group{MONO_GROUP_CHANNEL, 2};
    const sChannelStripKey aux{MONO_AUX_CHANNEL, 1};
    Make(3);
    // The panel registers as a listener for the strip it describes. The listener lists are checked
    // as well as the text, because a panel left on an old strip's list would still show the right
    // text and yet be told of names it no longer shows.
    Feed(3, SOURCE_MONO_GROUP, 2);
    EXPECT_EQ(mPanel->GetSystemKey(), group);
    EXPECT_TRUE(names->GetNameListeners(group).contains(mPanel.get()));
    names->SetName(group, QStringLiteral("Drums"));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetSystemFXDescription()->GetText() == "Drums"; },
                                         WaitLimits::ConditionMs()))
        << mPanel->GetSystemFXDescription()->GetText().toStdString();

    ChooseSystemFX(3, 1);
    // Choosing is enough: the description and the listening follow the proposal, before anything
    // is applied.
    EXPECT_EQ(mPanel->GetSystemKey(), aux);
    EXPECT_FALSE(names->GetNameListeners(group).contains(mPanel.get()));
    EXPECT_TRUE(names->GetNameListeners(aux).contains(mPanel.get()));
    names->SetName(aux, QStringLiteral("Wedges"));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetSystemFXDescription()->GetText() == "Wedges"; },
                                         WaitLimits::ConditionMs()));

    // Inserted on two mono inputs, both sides name their input.
    Feed(3, {SOURCE_INPUT_INSERT_SEND_1, 8, 0}, {SOURCE_INPUT_INSERT_SEND_1, 11, 0});
    ASSERT_EQ(mPanel->GetPatchingType(), cFXControlUnitBackPanelBase::PATCHING_INSERT);
    // Inputs 8 and 11 are not a stereo pair, so reading them back turns Dual Mono on and gives the
    // right side a strip of its own to listen to.
    EXPECT_TRUE(mPanel->GetDualMonoSwitch()->GetIsOn());
    const sChannelStripKey right{INPUT_CHANNEL, 11};
    EXPECT_EQ(mPanel->GetRightKey(), right);
    names->SetName(right, QStringLiteral("Bass DI"));
    EXPECT_TRUE(
        cTouchScreenModel::Until([&] { return mPanel->GetInsertRightDescription()->GetText() == "Bass DI"; }, 3000));

    // The address is taken before the panel is destroyed and afterwards only compared, never
    // followed. Its absence from the lists shows that the destructor signed the panel off; an
    // entry left behind would be called on a dead object at the next change of name.
    cNameChangeListener *const listener = mPanel.get();
    mPanel.reset();
    EXPECT_FALSE(names->GetNameListeners(right).contains(listener));
    EXPECT_FALSE(names->GetNameListeners(aux).contains(listener));
}

TEST_P(FXBackPanelTest, TheOutputTargetsFollowWhereTheUnitsOutputsGoAndANewPatchingClosesThem)
{
    using namespace FXBackPanelTestDetail;
    Make(9);
    cAudioSendPoint *output = Unit(9)->GetAudioSendPoint(0);
    cAudioReceivePoint *matrix = Points()->GetReceivePoint(TARGET_MONO_MATRIX_EXTERNAL_INPUT, 1);
    Points()->PerformTasks({{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, matrix, output}});
    // Equal texts alone could match before the patching has reached either side. Asking also that
    // the text contains the matrix's description makes sure that the new target is really shown.
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] {
            return mPanel->GetOutputTargets(0)->GetText() == output->GetConcatenatedReceivePointDescriptions() &&
                   output->GetConcatenatedReceivePointDescriptions().contains(matrix->Describe(false));
        },
        WaitLimits::ConditionMs()))
        << mPanel->GetOutputTargets(0)->GetText().toStdString();
    // The outputs panel is opened first, so that the new feed below has something to close.
    mPanel->GetViewOutputsSwitch()->SetState(1);
    ASSERT_TRUE(mPanel->GetOutputsPanel()->isVisible());
    Feed(9, SOURCE_MONO_GROUP, 1);
    EXPECT_FALSE(mPanel->GetViewOutputsSwitch()->GetIsOn());
    EXPECT_FALSE(mPanel->GetOutputsPanel()->isVisible());
}

// Apply and Cancel are pressed by touch only: no peer finds a net object of
// theirs, and a press acts only on an enabled button.
TEST_P(FXBackPanelTest, ApplyAndCancelHaveNoNetObjectsAndActOnlyWhenEnabled)
{
    using namespace FXBackPanelTestDetail;
    Make(10);
    Feed(10, SOURCE_MONO_GROUP, 2);
    for (QWidget *button : {static_cast<QWidget *>(mPanel->GetApplyButton()),
                            static_cast<QWidget *>(mPanel->GetCancelButton())})
    {
        // The object name is the one that a net object of the button would be registered under. It
        // is checked for the button's text first, because looking up an empty or unrelated name
        // would find nothing and prove nothing.
        const QByteArray name = button->objectName().toUtf8();
        EXPECT_TRUE(name.contains(" Back Panel Apply") || name.contains(" Back Panel Cancel")) << name.constData();
        // The registry is searched under the syscall lock, which is released at the end of each
        // round, before the click below.
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name.constData()), nullptr) << name.constData();
    }
    ASSERT_FALSE(mPanel->GetApplyButton()->isEnabled());
    // A real click instead of PressApply: it goes through Qt's event delivery, where a disabled
    // widget ignores mouse events, while emitting the signal would skip that step.
    QTest::mouseClick(mPanel->GetApplyButton(), Qt::LeftButton);
    EXPECT_TRUE(Is(Fed(10, 0), SOURCE_MONO_GROUP, 2)) << "a disabled Apply patched";
}

TEST_P(FXBackPanelTest, TheListsAndTheOutputsPanelCarryTheirTexts)
{
    Make(2);
    const auto items = [](cListSelectionWidget *list) {
        QStringList texts;
        for (int i = 0; i < list->Count(); ++i)
            texts << list->GetUserControl()->GetItemDescriptionAtIndex(i);
        return texts;
    };
    EXPECT_EQ(items(mPanel->GetPatchingTypeList()), (QStringList{"Unassigned", "Insert", "Mix->Return"}));
    const QStringList inserts = items(mPanel->GetInsertFXChannelTypeList());
    ASSERT_EQ(inserts.size(), 9);
    EXPECT_TRUE(inserts[0].endsWith(" Ins A")) << inserts[0].toStdString();
    EXPECT_TRUE(inserts[1].endsWith(" Ins B")) << inserts[1].toStdString();
    // " Ins A" is six characters long, so cutting six leaves the name of the channels, which must
    // be the same for both inserts.
    EXPECT_EQ(inserts[0].chopped(6), inserts[1].chopped(6)) << "both inserts name the input channels";
    const QStringList sources = items(mPanel->GetSystemFXChannelTypeList());
    ASSERT_EQ(sources.size(), 9);
    EXPECT_EQ(sources.last(), QStringLiteral("Ip Direct Out"));
    // The mixes are offered alike by both lists.
    EXPECT_EQ(sources.mid(1, 7), inserts.mid(2, 7));
    EXPECT_EQ(mPanel->GetOutputsTitle()->GetText(), QStringLiteral("Output Targets"));
    EXPECT_EQ(mPanel->GetOutputLabel(0)->GetText(), QStringLiteral("OP 1 :"));
    EXPECT_EQ(mPanel->GetOutputLabel(1)->GetText(), QStringLiteral("OP 2 :"));
    mPanel->GetViewOutputsSwitch()->SetState(1);
    EXPECT_EQ(mPanel->GetViewOutputsSwitch()->GetLabelText(), QStringLiteral("Hide Outputs"));
}

TEST_P(FXBackPanelTest, ShowingTheOutputsScrollsThemBackToTheirStart)
{
    Make(3);
    QScrollBar *bar = mPanel->GetOutputsArea()->horizontalScrollBar();
    mPanel->GetViewOutputsSwitch()->SetState(1);
    // The layout has to be worked out before the scroll bar knows its range.
    QCoreApplication::processEvents();
    // The maximum has to exceed 500, or the bar would clamp the value set below and the check for
    // 500 would fail for the wrong reason.
    ASSERT_GT(bar->maximum(), 500) << "the targets are wider than their area";
    bar->setValue(500);
    mPanel->GetViewOutputsSwitch()->SetState(0);
    EXPECT_EQ(bar->value(), 500) << "hiding keeps the place";
    mPanel->GetViewOutputsSwitch()->SetState(1);
    EXPECT_EQ(bar->value(), 0);
}

// A finger or the mouse drags the output targets along, as on the unit's
// touch screen: the press lands on a target's text and reaches the area.
TEST_P(FXBackPanelTest, ADragOnTheOutputsMovesThemAlong)
{
    Make(3);
    mPanel->GetViewOutputsSwitch()->SetState(1);
    QCoreApplication::processEvents();
    QScrollBar *bar = mPanel->GetOutputsArea()->horizontalScrollBar();
    // Leaves room for the whole movement: with a smaller maximum the bar could stop short of the
    // 80 pixels expected at the end.
    ASSERT_GT(bar->maximum(), 100) << "the targets are wider than their area";
    QWidget *viewport = mPanel->GetOutputsArea()->viewport();
    // Builds the events as Qt sends them: a move has no button of its own but reports the left one
    // as held, and a release reports none held any more.
    const auto mouse = [&](QEvent::Type type, QPoint point) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The event goes to the widget under the point, as a touch would, with the position in
        // that widget's own coordinates. The child is looked up anew for each event, because the
        // content may have moved since the last one.
        QWidget *target = viewport->childAt(point) ? viewport->childAt(point) : viewport;
        QMouseEvent event(type, target->mapFrom(viewport, point), viewport->mapToGlobal(point), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    const int y = viewport->height() / 2;
    // From 150 to 70 the pointer goes 80 pixels to the left. The content follows it, so the bar
    // moves from 0 to 80. The distance is in screen pixels and does not depend on the scale.
    mouse(QEvent::MouseButtonPress, QPoint(150, y));
    mouse(QEvent::MouseMove, QPoint(70, y));
    mouse(QEvent::MouseButtonRelease, QPoint(70, y));
    EXPECT_EQ(bar->value(), 80);
}

// The screen's scaling changes after the panel was made: Resize takes the
// panel and every control to the new scale.
TEST_P(FXBackPanelTest, ResizeTakesThePanelAndItsControlsToANewScale)
{
    const double before = cScreenScaling::GetScalingFactor();
    Make(4);
    // Takes the other of the two scales, so the suite covers both growing from 1.0 and shrinking
    // from 1.25.
    const double after = before == 1.0 ? 1.25 : 1.0;
    cScreenScaling::SetScalingFactor(after);
    mPanel->Resize();
    const QSize size = mPanel->size();
    const QRect apply = mPanel->GetApplyButton()->geometry();
    const QRect outputs = mPanel->GetOutputsPanel()->geometry();
    const QRect cover = mPanel->GetPermissionBlock()->geometry();
    // Worked out while the new scale is in force, because GetResizedRect uses the current factor.
    const QRect expected = cFXGUIIdentity::GetResizedRect(633, 23, 100, 40);
    const QRect expectedOutputs = cFXGUIIdentity::GetResizedRect(100, 0, 300, 272);
    // The factor is global, so it is put back before the checks and before the teardown. The sizes
    // and rectangles above were copied for this reason.
    cScreenScaling::SetScalingFactor(before);
    EXPECT_EQ(size, QSize(int(std::lround(790 * after)), int(std::lround(272 * after))));
    EXPECT_EQ(apply, expected);
    EXPECT_EQ(outputs, expectedOutputs);
    EXPECT_EQ(cover, QRect(QPoint(0, 0), size)) << "the permission cover keeps over the whole panel";
}

// A change of the mixer or input configuration discards what the user had
// chosen but not applied; the mixer's change also renames the unit's bus.
TEST_P(FXBackPanelTest, AConfigurationChangeDiscardsTheProposal)
{
    using namespace FXBackPanelTestDetail;
    Make(5);
    Feed(5, SOURCE_MONO_GROUP, 3);
    // Unit 5 is the sixth, and with four mono sends before it its bus is a stereo one.
    ASSERT_EQ(mPanel->GetSystemFXChannelTypeList()->GetUserControl()->GetItemDescriptionAtIndex(0).simplified(), QStringLiteral("Stereo FX6 Bus"));
    ChooseSystemFX(3, 7);
    ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled());
    sMixerConfigurationSettings fewer = Mixer();
    // Two mono and two stereo sends make four buses, so unit 5 loses its own. The mono count also
    // differs from the 4 before, which is one of the values that ConfigureRack waits for.
    fewer.mNumberOfMonoFXSends = 2;
    fewer.mNumberOfStereoFXSends = 2;
    ConfigureRack(fewer);
    // ConfigureRack changes the rack's data; this call is what tells the panel of it. The same
    // split applies to NewInputConfiguration below.
    H::Instance()->NewMixerConfiguration(false);
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->GetUserControl()->GetItemDescriptionAtIndex(0).simplified(), QStringLiteral("Bus Unavailable"));
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->Count(), 9);
    // Back to item 1 and number 3, the mono group that feeds the unit, and away from the proposed
    // mono aux 7.
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), 3);
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled());

    // Proposed again, so that it is the input configuration this time that has something to
    // discard. The mixer settings stay at `fewer`, and only the stereo pair changes.
    ChooseSystemFX(3, 7);
    ASSERT_TRUE(mPanel->GetApplyButton()->isEnabled());
    ConfigureRack(fewer, false);
    H::Instance()->NewInputConfiguration();
    EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), 1);
    EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), 3);
    EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled());
    EXPECT_TRUE(Is(Fed(5, 0), SOURCE_MONO_GROUP, 3)) << "a discarded proposal patched";
}

// What feeds the unit, read back into the list and the number: stereo mixes
// show their number, not their left leg.
TEST_P(FXBackPanelTest, TheControlsShowWhatFeedsTheUnitInTheListsNumbers)
{
    using B = cFXControlUnitBackPanelBase;
    struct sCase
    {
        const char *mWhat;
        sAudioSource mFirst;
        sAudioSource mSecond;
        B::ePatchingType mType;
        int mIndex;
        int mNumber; // -1: no number shown
    };
    // The reading runs against the direction of Apply: a stereo mix's left leg is halved, so aux
    // legs 6 and 7 show 3, and group legs 2 and 3 show 1. Inputs and mono mixes show their number
    // unchanged.
    const sCase cases[] = {
        {"the unit's own bus", {SOURCE_FX_SEND, 6, 0}, {SOURCE_FX_SEND, 6, 0}, B::PATCHING_SYSTEM_FX, 0, -1},
        {"mono group 3", {SOURCE_MONO_GROUP, 3, 0}, {SOURCE_MONO_GROUP, 3, 0}, B::PATCHING_SYSTEM_FX, 1, 3},
        {"stereo group 1", {SOURCE_STEREO_GROUP, 2, 0}, {SOURCE_STEREO_GROUP, 3, 0}, B::PATCHING_SYSTEM_FX, 2, 1},
        {"stereo aux 3", {SOURCE_STEREO_AUX, 6, 0}, {SOURCE_STEREO_AUX, 7, 0}, B::PATCHING_SYSTEM_FX, 4, 3},
        {"main 0", {SOURCE_MAIN, 0, 0}, {SOURCE_MAIN, 0, 0}, B::PATCHING_SYSTEM_FX, 5, 0},
        {"stereo matrix 1", {SOURCE_STEREO_MATRIX, 2, 0}, {SOURCE_STEREO_MATRIX, 3, 0}, B::PATCHING_SYSTEM_FX, 7, 1},
        {"input 9's direct out", {SOURCE_INPUT_DIRECT_OUT, 9, 0}, {SOURCE_INPUT_DIRECT_OUT, 9, 0},
         B::PATCHING_SYSTEM_FX, 8, 9},
        {"input 4 on insert B", {SOURCE_INPUT_INSERT_SEND_2, 4, 0}, {SOURCE_INPUT_INSERT_SEND_2, 4, 0},
         B::PATCHING_INSERT, 1, 4},
        {"stereo aux 1's insert", {SOURCE_STEREO_AUX_INSERT_SEND, 2, 0}, {SOURCE_STEREO_AUX_INSERT_SEND, 3, 0},
         B::PATCHING_INSERT, 5, 1},
        {"mono matrix 1's insert", {SOURCE_MONO_MATRIX_INSERT_SEND, 1, 0}, {SOURCE_MONO_MATRIX_INSERT_SEND, 1, 0},
         B::PATCHING_INSERT, 7, 1},
    };
    Make(6);
    for (const sCase &c : cases)
    {
        Feed(6, c.mFirst, c.mSecond);
        ASSERT_EQ(mPanel->GetPatchingType(), c.mType) << c.mWhat;
        if (c.mType == B::PATCHING_SYSTEM_FX)
        {
            EXPECT_EQ(mPanel->GetSystemFXChannelTypeList()->CurrentIndex(), c.mIndex) << c.mWhat;
            // The unit's own bus needs no number, so the field must be hidden; for every other
            // system-FX source it must be shown.
            EXPECT_EQ(mPanel->GetSystemFXChannelNumber()->isVisible(), c.mNumber >= 0) << c.mWhat;
            if (c.mNumber >= 0)
                EXPECT_EQ(mPanel->GetSystemFXChannelNumberDriver()->GetSelectedData(), c.mNumber) << c.mWhat;
        }
        else
        {
            EXPECT_EQ(mPanel->GetInsertFXChannelTypeList()->CurrentIndex(), c.mIndex) << c.mWhat;
            // In these cases both inputs come from the same input or from the two legs of one
            // stereo mix, and neither counts as dual mono.
            EXPECT_FALSE(mPanel->GetDualMonoSwitch()->GetIsOn()) << c.mWhat;
            EXPECT_EQ(mPanel->GetInsertFXChannelNumberDriver()->GetSelectedData(), c.mNumber) << c.mWhat;
        }
        // What the panel read is what it would apply: nothing to do.
        EXPECT_FALSE(mPanel->GetApplyButton()->isEnabled()) << c.mWhat;
    }
}

// A unit without its receive points: Apply's Mix->Return traces and patches
// nothing rather than handing the manager tasks for missing inputs.
TEST_P(FXBackPanelTest, ApplyOnAUnitWithoutItsReceivePointsTracesAndPatchesNothing)
{
    using namespace FXBackPanelTestDetail;
    // Made outside the rack, so nothing gives this unit its receive points; the assertion below
    // makes sure that this stays so.
    tNetObjectPtr<cFXUnit> stray = MakeNetObject<cFXUnit>(UBYTE(11), "Back Panel Test Unit Without Points", nullptr);
    ASSERT_EQ(stray->GetAudioReceivePoint(0), nullptr);
    mPanel = std::make_unique<cFXUniversalBackPanel>(mHost.get(), stray.get());
    mPanel->GetPatchingTypeList()->SetCurrentIndex(cFXControlUnitBackPanelBase::PATCHING_SYSTEM_FX);
    mPanel->GetSystemFXChannelTypeList()->SetCurrentIndex(3);
    mPanel->GetSystemFXChannelNumberDriver()->SetSelectedData(2);
    cAudioSendPoint *aux = Points()->GetSendPoint({SOURCE_MONO_AUX, 2, 0});
    ASSERT_NE(aux, nullptr);
    // Counts the targets of mono aux 2 before Apply, so that the later comparison shows that no
    // receive point was connected to it.
    const int fed = aux->GetReceivePoints().size();
    // Set up after the panel is made and the choices are set, so it counts the traces of Apply
    // alone.
    cTraceCollector traces;
    mPanel->ApplyPressed();
    EXPECT_EQ(traces.Count("Apply patches nothing"), 1);
    EXPECT_EQ(aux->GetReceivePoints().size(), fed);
    // The panel refers to `stray`, which is destroyed at the end of this test and thus before
    // TearDown would reset the panel.
    mPanel.reset();
}

// SetUp passes the value to the model as its scale. ResizeTakesThePanelAndItsControlsToANewScale
// swaps between these same two values, so its choice has to be looked at when a scale is added
// here.
INSTANTIATE_TEST_SUITE_P(Scales, FXBackPanelTest, testing::Values(1.0, 1.25));
