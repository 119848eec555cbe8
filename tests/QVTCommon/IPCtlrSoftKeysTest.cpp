/*
 * Checks two IP controller keys, the layer key and the LCD view key, first as settings, then as
 * live controls, and last the factories that turn a setting into a control. The settings tests
 * compare message and storage bytes directly and need no running core. The control tests share a
 * fixture in which a press travels from the switch control to an echoing manager and from there
 * back to the LED control. Controls are made and deleted under the syscall poll lock, and the core
 * is left to settle after the lock is released, before results are compared.
 */
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/SoftControls/IPCtlrSoftControls.h"
#include "QVTCommon/SoftControls/FaderIndicatorSoftControl.h"
#include "QVTCommon/SoftControls/MuteSoftControl.h"
#include "QVTCommon/SoftControls/SendToggleSoftControl.h"
#include "QVTCommon/SoftControls/SoftKeyRig.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/SoftControlManager/SurfaceIPCtlrSoftControlFactory.h"
#include "Surface/SoftControls/SelSoftControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrSoftKeysDetail
{
using tBytes = std::vector<UBYTE>;

// Sizes the message and sets its length from the same vector, then copies byte by byte from offset
// 0. An empty vector gives a message of length 0, which the short-message test relies on.
cJTNetMessage MessageOf(const tBytes &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// Returns the whole slot of RECORD_SIZE bytes, not just the part the setting uses, so a comparison
// covers the tail as well.
tBytes Record(const cSoftSetting &setting)
{
    UBYTE record[cSoftSetting::RECORD_SIZE];
    // The 0xEE fill makes a byte that WriteToBBSRAM skips stand out. With a zero fill, an
    // unwritten tail would look the same as a cleared one.
    std::memset(record, 0xEE, sizeof record);
    UWORD position = 0;
    setting.WriteToBBSRAM(record, position, sizeof record);
    return tBytes(record, record + sizeof record);
}

// Gives the slot expected from Record: {0x14, 3} becomes 0x14, 3 and then zeros up to RECORD_SIZE.
// This is what demands that a setting clears the rest of its slot.
tBytes Padded(tBytes bytes)
{
    bytes.resize(cSoftSetting::RECORD_SIZE, 0);
    return bytes;
}

// The echo rack is made under this name and the controls are given it to find their manager, so
// both sides must use the same constant.
constexpr char MANAGER[] = "Test NR5 Manager 01";
} // namespace IPCtlrSoftKeysDetail

// ---- settings ----

TEST(IPCtlrSoftSettings, BothKeysPackStoreAndReadBackThroughEitherIPFactory)
{
    using namespace IPCtlrSoftKeysDetail;
    // In message form this is {0x13, 1, 2, 1, 2}: function 19, a 1, colour 2 for green, class
    // version 1, layer 2. The stored form {0x13, 2, 2} leaves out both 1s and keeps function,
    // colour and layer.
    const cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 2, RGB_LED_GREEN);
    const cIPCtlrLCDViewSoftSetting view(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_YELLOW);
    struct sCase
    {
        // A reference, because cSoftSetting is used through its derived classes here. The settings
        // must outlive the table, which they do as locals declared before it.
        const cSoftSetting &mSetting;
        tBytes mMessage;
        tBytes mStorage;
    };
    const sCase cases[] = {
        {layer, {0x13, 1, 2, 1, 2}, {0x13, 2, 2}},
        {view, {0x14, 1, 3, 1}, {0x14, 3}},
    };
    const cIPCtlrStageBoxSoftSettingFactory rack;
    const cIPCtlrSurfaceSoftSettingFactory surface;
    // Both factories must read the same bytes to the same setting, so each case runs through the
    // two of them.
    const cSoftSettingFactoryBase *factories[] = {&rack, &surface};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mSetting.GetFunction()));
        EXPECT_EQ(c.mSetting.GetBytes(), c.mMessage);
        EXPECT_EQ(c.mSetting.GetSizeofData(), c.mMessage.size());
        const tBytes record = Record(c.mSetting);
        // Record starts from 0xEE and Padded from zeros, so equality also proves the unused end of
        // the slot was cleared.
        EXPECT_EQ(record, Padded(c.mStorage));
        for (const cSoftSettingFactoryBase *factory : factories)
        {
            // The factory returns a plain pointer that the caller must delete, so it goes straight
            // into a unique_ptr. The null check has to stop the test, since the next line
            // dereferences the result.
            std::unique_ptr<cSoftSetting> fromMessage(factory->FromJTNetMessage(MessageOf(c.mMessage)));
            ASSERT_NE(fromMessage, nullptr);
            EXPECT_TRUE(*fromMessage == c.mSetting);
            EXPECT_EQ(fromMessage->GetBytes(), c.mMessage);
            std::unique_ptr<cSoftSetting> fromRecord(factory->FromBBSRAM(record.data()));
            ASSERT_NE(fromRecord, nullptr);
            EXPECT_TRUE(*fromRecord == c.mSetting);
            // Comparing the bytes as well as using operator== catches a copy that compares equal
            // but would pack differently.
            std::unique_ptr<cSoftSetting> copy(c.mSetting.CreateNewCopy());
            EXPECT_TRUE(*copy == c.mSetting);
            EXPECT_EQ(copy->GetBytes(), c.mMessage);
        }
    }
}

// Uses the overload that takes the position by reference: each read starts where the last one
// stopped, so several settings can follow one another in a message.
TEST(IPCtlrSoftSettings, ARunningPositionReadsTwoKeysInARowAndStopsAfterEach)
{
    using namespace IPCtlrSoftKeysDetail;
    const cIPCtlrStageBoxSoftSettingFactory factory;
    // The first four bytes are an LCD view key in colour 6, cyan. The next five are a layer key in
    // colour 4, blue, for layer 5. The position therefore goes from 0 to 4 to 9.
    const cJTNetMessage message = MessageOf({0x14, 1, 6, 1, 0x13, 1, 4, 1, 5});
    UWORD position = 0;
    std::unique_ptr<cSoftSetting> view(factory.FromJTNetMessage(message, position));
    EXPECT_EQ(position, 4);
    // This read depends on the position left by the view key. One byte too many or too few there
    // would make it start on something other than 0x13.
    std::unique_ptr<cSoftSetting> layer(factory.FromJTNetMessage(message, position));
    EXPECT_EQ(position, 9);
    EXPECT_TRUE(*view == cIPCtlrLCDViewSoftSetting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_CYAN));
    EXPECT_TRUE(*layer == cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 5, RGB_LED_BLUE));
}

// Each comparison changes one property at a time, so a failure names the property that equality
// overlooks.
TEST(IPCtlrSoftSettings, EqualityTellsLayerColourAndClassApart)
{
    const cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 2, RGB_LED_GREEN);
    EXPECT_TRUE(layer == cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 2, RGB_LED_GREEN));
    EXPECT_TRUE(layer != cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 3, RGB_LED_GREEN));
    EXPECT_TRUE(layer != cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 2, RGB_LED_RED));
    const cIPCtlrLCDViewSoftSetting view(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_YELLOW);
    EXPECT_TRUE(view != cIPCtlrLCDViewSoftSetting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_RED));
    // Same function and colour in another family is another setting.
    const cLEDOnlySoftSetting plain(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_YELLOW);
    EXPECT_TRUE(view != plain);
    // Function and colour match the view key here and only the class differs. With the layer
    // setting on the left, the class check is also exercised from the other side.
    EXPECT_TRUE(cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, 0, RGB_LED_YELLOW) != view);
}

TEST(IPCtlrSoftSettings, AnotherClassVersionIsTracedAndTheLayerKept)
{
    using namespace IPCtlrSoftKeysDetail;
    cTraceCollector traces;
    cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 4, RGB_LED_GREEN);
    UWORD position = 0;
    // The fourth byte is the class version, 2 where this class packs 1. The 5 after it must not be
    // taken as the layer, so the layer stays 4.
    layer.UnpackMessage(MessageOf({0x13, 1, 2, 2, 5}), position);
    EXPECT_EQ(traces.Count("Version number mismatch, Version  = 2"), 1);
    EXPECT_EQ(layer.GetLayer(), 4);
}

TEST(IPCtlrSoftSettings, ShortMessagesAndSlotsLeaveWhatIsMissingAsItWas)
{
    using namespace IPCtlrSoftKeysDetail;
    {
        cTraceCollector traces;
        cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 4, RGB_LED_GREEN);
        UWORD position = 0;
        // The message ends after the class version. Colour 6 has been read by then and is kept as
        // cyan, the missing layer stays 4, and the position stops at the end of the message.
        layer.UnpackMessage(MessageOf({0x13, 1, 6, 1}), position);
        EXPECT_EQ(layer.GetLayer(), 4);
        EXPECT_EQ(layer.GetLEDColour(), RGB_LED_CYAN);
        EXPECT_EQ(position, 4);
    }
    {
        // A slot of two bytes: traced, the layer byte beyond it not read.
        cTraceCollector traces;
        // The 3 lies outside the slot size of 2 passed below. A read past the limit would show up
        // as layer 3.
        const UBYTE record[] = {0x13, 5, 3};
        cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 4, RGB_LED_GREEN);
        UWORD position = 0;
        layer.ReadFromBBSRAM(record, position, 2);
        // The traced 5 is the size of the message form, which GetSizeofData reports, although the
        // stored form of this key takes three bytes.
        EXPECT_EQ(traces.Count("GetSizeofData = 5,  Size = 2"), 1);
        EXPECT_EQ(layer.GetLEDColour(), RGB_LED_MAGENTA);
        EXPECT_EQ(layer.GetLayer(), 4);
        // The exact end position is left open; the rule is that it does not pass the end of the
        // slot.
        EXPECT_LE(position, 2);
    }
    {
        // Writing into a two-byte slot writes nothing past it.
        UBYTE record[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        UWORD position = 0;
        // Function and colour fill the two bytes. The layer, 4, would be next, so an untouched
        // 0xEE at index 2 shows that the limit was kept.
        cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 4, RGB_LED_GREEN).WriteToBBSRAM(record, position, 2);
        EXPECT_EQ(record[0], 0x13);
        EXPECT_EQ(record[1], RGB_LED_GREEN);
        EXPECT_EQ(record[2], 0xEE);
    }
    // Covers lengths 0, 1 and 2. Even {0x14, 1}, which names a known function, is too short for a
    // key and must give an unused setting, not null.
    for (const tBytes &tooShort : {tBytes{}, tBytes{0x13}, tBytes{0x14, 1}})
    {
        const cIPCtlrSurfaceSoftSettingFactory factory;
        std::unique_ptr<cSoftSetting> setting(factory.FromJTNetMessage(MessageOf(tooShort)));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->GetFunction(), SOFT_FUNCTION_UNUSED) << tooShort.size();
    }
}

// Asks each factory for blank settings. A function that a factory does not know yields a
// cUnusedSoftSetting object, so callers get something to work with instead of null.
TEST(IPCtlrSoftSettingFactories, OnlyTheIPFactoriesKnowTheTwoKeysAndEachKeepsItsOwnSide)
{
    const cSoftSettingFactoryBase base;
    const cSurfaceSoftSettingFactory surface;
    const cIPCtlrStageBoxSoftSettingFactory ipRack;
    const cIPCtlrSurfaceSoftSettingFactory ipSurface;
    // The cast brings both pointers to one type, which the braced list needs to deduce its element
    // type.
    for (const cSoftSettingFactoryBase *plain : {&base, static_cast<const cSoftSettingFactoryBase *>(&surface)})
        for (eSoftFunction function : {SOFT_FUNCTION_IP_CTLR_LAYER, SOFT_FUNCTION_IP_CTLR_LCD_VIEW})
        {
            std::unique_ptr<cSoftSetting> unused(plain->CreateBlankSoftSetting(function));
            // dynamic_cast gives null both for a null pointer and for another class, so this one
            // check covers both.
            EXPECT_NE(dynamic_cast<cUnusedSoftSetting *>(unused.get()), nullptr) << int(function);
        }
    for (const cSoftSettingFactoryBase *ip : {static_cast<const cSoftSettingFactoryBase *>(&ipRack),
                                              static_cast<const cSoftSettingFactoryBase *>(&ipSurface)})
    {
        std::unique_ptr<cSoftSetting> layer(ip->CreateBlankSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER));
        // Pins the defaults of a blank key: layer 0 in green here, and yellow for the view key
        // below.
        EXPECT_TRUE(*layer == cIPCtlrLayerSoftSetting(SOFT_FUNCTION_IP_CTLR_LAYER, 0, RGB_LED_GREEN));
        std::unique_ptr<cSoftSetting> view(ip->CreateBlankSoftSetting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW));
        EXPECT_TRUE(*view == cIPCtlrLCDViewSoftSetting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_YELLOW));
        // A mute key shows that the IP factories still build the ordinary channel keys besides
        // their own two.
        std::unique_ptr<cSoftSetting> mute(ip->CreateBlankSoftSetting(SOFT_FUNCTION_MUTE));
        EXPECT_NE(dynamic_cast<cChannelBasedSoftSetting *>(mute.get()), nullptr);
    }
    // "Sel" is a surface key: the rack's IP factory has no class for it.
    std::unique_ptr<cSoftSetting> rackSel(ipRack.CreateBlankSoftSetting(SOFT_FUNCTION_SEL));
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting *>(rackSel.get()), nullptr);
    std::unique_ptr<cSoftSetting> surfaceSel(ipSurface.CreateBlankSoftSetting(SOFT_FUNCTION_SEL));
    EXPECT_NE(dynamic_cast<cChannelBasedSoftSetting *>(surfaceSel.get()), nullptr);
}

// ---- controls ----

// A running core with a controller manager stand-in that holds what is
// written to it and answers a sync with it, as the manager does.
class IPCtlrSoftKeys : public testing::Test
{
protected:
    // The core member is already running when this body starts, so the objects are made under the
    // lock. The manager comes first, before anything that will link to it.
    IPCtlrSoftKeys()
    {
        cSyscallPollLocker lock;
        mManager = std::make_unique<SoftKeyRig::cEchoRack>(IPCtlrSoftKeysDetail::MANAGER, 0x20);
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Test IPCtlr Key Helpers", SoftKeyRig::PREFIX,
                                                                "Metering Repeater", "Surface MIDI Manager",
                                                                "Surface Scene Manager", SoftKeyRig::Mixer(),
                                                                SoftKeyRig::Inputs());
    }
    // Deletes everything explicitly while the lock is held; left to the members' own destructors,
    // the deletion would happen after the lock had gone. The controls go before the helpers they
    // were given, and the manager goes last.
    ~IPCtlrSoftKeys() override
    {
        cSyscallPollLocker lock;
        mSwitch.reset();
        mLED.reset();
        mHelpers.reset();
        mManager.reset();
    }
    // Makes both halves of key 4 from one setting: a switch control without LEDs and an LED
    // control that draws on mLEDs. A failed ASSERT here leaves only this function, so the calling
    // test would carry on.
    void Build(const cSoftSetting &setting, const cIPCtlrSoftControlFactory &factory)
    {
        {
            cSyscallPollLocker lock;
            mSwitch = factory.FromSoftSetting(&setting, 4, false, nullptr, "P", mHelpers.get(),
                                              IPCtlrSoftKeysDetail::MANAGER);
            mLED = factory.FromSoftSetting(&setting, 4, true, &mLEDs, "P", mHelpers.get(),
                                           IPCtlrSoftKeysDetail::MANAGER);
        }
        ASSERT_NE(mSwitch, nullptr);
        ASSERT_NE(mLED, nullptr);
        // The lock's block has ended by now, which lets the core work through the link and sync
        // traffic that the two new controls started.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Calls the switch control directly under the lock, then settles so that the write has reached
    // the manager, and its answer the LED, before the test looks.
    void Switch(bool pressed)
    {
        {
            cSyscallPollLocker lock;
            mSwitch->SwitchStateChanged(pressed);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Changes the layer at the manager itself, as if something other than this key had done it.
    // Linked controls learn of it through the manager's report.
    void SetLayer(UBYTE layer)
    {
        mManager->Set(IPControllerHolderProtocol::MANAGER_P_CURRENT_LAYER, {layer});
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Declared first, so the core exists before the other members and is destroyed after them.
    cCoreRunner mCore;
    std::unique_ptr<SoftKeyRig::cEchoRack> mManager;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    // Declared before mLED because the LED control holds a pointer to it and still uses it when
    // deleted, to turn the key dark.
    SoftKeyRig::cLEDs mLEDs;
    tNetObjectPtr<cSoftControl> mSwitch;
    tNetObjectPtr<cSoftControl> mLED;
};

TEST_F(IPCtlrSoftKeys, ALayerKeyIsLitExactlyWhileTheManagerReportsItsLayer)
{
    using IPControllerHolderProtocol::MANAGER_P_CURRENT_LAYER;
    // Set before the key exists, so the first lighting can come only from the answer to the key's
    // own sync.
    SetLayer(2);
    const cIPCtlrLayerSoftSetting setting(SOFT_FUNCTION_IP_CTLR_LAYER, 2, RGB_LED_GREEN);
    const cIPCtlrSoftControlFactory factory;
    Build(setting, factory);
    // 19 is the decimal form of function byte 0x13.
    EXPECT_STREQ(mLED->GetName(), "P Soft LED Control 4 : Function ID 19");
    EXPECT_STREQ(mSwitch->GetName(), "P Soft Switch Control 4 : Function ID 19");
    ASSERT_NE(dynamic_cast<cIPCtlrLayerSoftControl *>(mLED.get()), nullptr);
    // The link's sync brought the current layer.
    EXPECT_EQ(mLEDs.Shown(4), (std::vector<eRGBLEDColours>{RGB_LED_GREEN}));
    // Two listeners, because the switch control and the LED control each link to the layer
    // parameter.
    EXPECT_EQ(mManager->Listeners(MANAGER_P_CURRENT_LAYER), 2);

    // Each layer is reported twice, but the list below gains one entry per change: off for 0, then
    // green for 2.
    SetLayer(0);
    SetLayer(0);
    SetLayer(2);
    SetLayer(2);
    EXPECT_EQ(mLEDs.Shown(4), (std::vector<eRGBLEDColours>{RGB_LED_GREEN, RGB_LED_OFF, RGB_LED_GREEN}));

    // A press asks for the key's layer; a release asks nothing.
    mManager->Take();
    Switch(true);
    Switch(false);
    EXPECT_EQ(mManager->Written(MANAGER_P_CURRENT_LAYER), (std::vector<std::vector<UBYTE>>{{2}}));

    // A lit key goes dark when it is deleted.
    {
        cSyscallPollLocker lock;
        mLED.reset();
    }
    EXPECT_EQ(mLEDs.Now(4), RGB_LED_OFF);
}

TEST_F(IPCtlrSoftKeys, ALayerKeyTakesALayerRequestFromAnotherKeyAndIgnoresAnEmptyReport)
{
    // The current layer is 1 and the key stands for 3, so the sync answer must leave no trace in
    // the LED history, not even an off.
    SetLayer(1);
    const cIPCtlrLayerSoftSetting setting(SOFT_FUNCTION_IP_CTLR_LAYER, 3, RGB_LED_BLUE);
    const cIPCtlrSoftControlFactory factory;
    Build(setting, factory);
    EXPECT_TRUE(mLEDs.Shown(4).empty());
    {
        cTraceCollector traces;
        // A report without data carries no layer. Posted straight to the LED control, it must
        // neither light the key nor be read as some layer.
        ASSERT_TRUE(cCoreRunner::Post(mLED->GetHandle(), PARAMETER_BASE, {}));
        EXPECT_TRUE(mLEDs.Shown(4).empty());
    }
    // Its own press reaches the manager, which passes it on to the LED.
    Switch(true);
    // The switch control was built without LEDs, so this blue can only have come by way of the
    // manager: 3 is written, echoed, and matched by the LED control.
    EXPECT_EQ(mLEDs.Now(4), RGB_LED_BLUE);
    SetLayer(1);
    EXPECT_EQ(mLEDs.Now(4), RGB_LED_OFF);
}

// Unlike the layer key, this key writes on both edges, 1 for a press and 0 for a release, and its
// light does not depend on any report.
TEST_F(IPCtlrSoftKeys, AnLCDViewKeySendsOneAndZeroAndIsAlwaysLit)
{
    using IPControllerHolderProtocol::MANAGER_P_LCD_VIEW_KEY;
    const cIPCtlrLCDViewSoftSetting setting(SOFT_FUNCTION_IP_CTLR_LCD_VIEW, RGB_LED_YELLOW);
    const cIPCtlrSoftControlFactory factory;
    Build(setting, factory);
    EXPECT_STREQ(mLED->GetName(), "P Soft LED Control 4 : Function ID 20");
    ASSERT_NE(dynamic_cast<cIPCtlrLCDViewSoftControl *>(mLED.get()), nullptr);
    // Lit straight after Build, with no value from the manager to cause it.
    EXPECT_EQ(mLEDs.Shown(4), (std::vector<eRGBLEDColours>{RGB_LED_YELLOW}));
    // No sync: the manager's view key hears nothing until the key moves.
    EXPECT_TRUE(mManager->Written(MANAGER_P_LCD_VIEW_KEY).empty());

    Switch(true);
    Switch(false);
    Switch(true);
    EXPECT_EQ(mManager->Written(MANAGER_P_LCD_VIEW_KEY), (std::vector<std::vector<UBYTE>>{{1}, {0}, {1}}));
    // Whatever reaches the LED, it stays lit.
    ASSERT_TRUE(cCoreRunner::Post(mLED->GetHandle(), PARAMETER_BASE, {0}));
    EXPECT_EQ(mLEDs.Shown(4), (std::vector<eRGBLEDColours>{RGB_LED_YELLOW}));
    {
        cSyscallPollLocker lock;
        mLED.reset();
    }
    EXPECT_EQ(mLEDs.Now(4), RGB_LED_OFF);
}

// Passes null as the manager name. The control must still be made, report that no links were made,
// and trace the reason once.
TEST_F(IPCtlrSoftKeys, AKeyWithoutAManagerNameIsMadeButLinksNothing)
{
    cTraceCollector traces;
    const cIPCtlrLayerSoftSetting setting(SOFT_FUNCTION_IP_CTLR_LAYER, 0, RGB_LED_GREEN);
    tNetObjectPtr<cSoftControl> key;
    {
        cSyscallPollLocker lock;
        // The factory is a temporary that ends with this statement while the key lives on, so a
        // control must not depend on its factory afterwards.
        key = cIPCtlrSoftControlFactory().FromSoftSetting(&setting, 1, true, &mLEDs, "P", mHelpers.get(), nullptr);
    }
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->GetLinksMade());
    EXPECT_EQ(traces.Count("no manager name"), 1);
    // The key is declared before this lock and would be destroyed after it, hence the explicit
    // reset while the lock is held.
    cSyscallPollLocker lock;
    key.reset();
}

// ---- control factories ----

TEST_F(IPCtlrSoftKeys, TheRackFactoryLeavesSelToTheBaseAndTheSurfaceFactoryMakesASelKey)
{
    const cChannelBasedSoftSetting sel(SOFT_FUNCTION_SEL, {INPUT_CHANNEL, 0}, RGB_LED_GREEN);
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 0}, RGB_LED_RED);
    const cIPCtlrLayerSoftSetting layer(SOFT_FUNCTION_IP_CTLR_LAYER, 0, RGB_LED_GREEN);
    const cChannelBasedSoftSetting faderStart(SOFT_FUNCTION_FADER_START, {INPUT_CHANNEL, 0}, RGB_LED_GREEN);
    // A family of its own built on the channel-based class: its own control.
    const cSendToggleSoftSetting send(SOFT_FUNCTION_SEND_ASSIGN_ON_OFF, {INPUT_CHANNEL, 0}, {MONO_AUX_CHANNEL, 1},
                                      RGB_LED_GREEN);
    const cIPCtlrSoftControlFactory rack;
    const cSurfaceIPCtlrSoftControlFactory surface;
    struct sCase
    {
        const cIPCtlrSoftControlFactory &mFactory;
        const cSoftSetting &mSetting;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        bool (*mIsExpected)(cSoftControl *);
    };
    // Sel is the one setting on which the two factories differ: unused from the rack, a Sel
    // control from the surface. Mute, fader start and send run through both and must give the same
    // class.
    const sCase cases[] = {
        {rack, sel, [](cSoftControl *c) { return dynamic_cast<cUnusedSoftControl *>(c) != nullptr; }},
        {surface, sel, [](cSoftControl *c) { return dynamic_cast<cSelSoftControl *>(c) != nullptr; }},
        {rack, mute, [](cSoftControl *c) { return dynamic_cast<cMuteSoftControl *>(c) != nullptr; }},
        {surface, mute, [](cSoftControl *c) { return dynamic_cast<cMuteSoftControl *>(c) != nullptr; }},
        {surface, layer, [](cSoftControl *c) { return dynamic_cast<cIPCtlrLayerSoftControl *>(c) != nullptr; }},
        {rack, faderStart, [](cSoftControl *c) { return dynamic_cast<cFaderIndicatorSoftControl *>(c) != nullptr; }},
        {surface, faderStart,
         [](cSoftControl *c) { return dynamic_cast<cFaderIndicatorSoftControl *>(c) != nullptr; }},
        {rack, send, [](cSoftControl *c) { return dynamic_cast<cSendToggleSoftControl *>(c) != nullptr; }},
        {surface, send, [](cSoftControl *c) { return dynamic_cast<cSendToggleSoftControl *>(c) != nullptr; }},
    };
    int row = 0;
    for (const sCase &c : cases)
    {
        // The row number identifies the failing case, since the same setting appears in several
        // rows.
        SCOPED_TRACE(row++);
        tNetObjectPtr<cSoftControl> control;
        {
            cSyscallPollLocker lock;
            control = c.mFactory.FromSoftSetting(&c.mSetting, 4, true, &mLEDs, "P", mHelpers.get(),
                                                 IPCtlrSoftKeysDetail::MANAGER);
        }
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(c.mIsExpected(control.get()));
        EXPECT_EQ(std::string(control->GetName()),
                  "P Soft LED Control 4 : Function ID " + std::to_string(int(c.mSetting.GetFunction())));
        EXPECT_TRUE(cCoreRunner::Settle());
        cSyscallPollLocker lock;
        // Deleted before the next row, because rows such as the two for mute create controls with
        // the same object name.
        control.reset();
    }
}

TEST_F(IPCtlrSoftKeys, ANullSettingGivesNoControlTraced)
{
    const cIPCtlrSoftControlFactory rack;
    const cSurfaceIPCtlrSoftControlFactory surface;
    for (const cIPCtlrSoftControlFactory *factory : {&rack, static_cast<const cIPCtlrSoftControlFactory *>(&surface)})
    {
        // A new collector for each factory, so that the expected count of 1 is not a sum over
        // both.
        cTraceCollector traces;
        cSyscallPollLocker lock;
        EXPECT_EQ(factory->FromSoftSetting(nullptr, 1, false, nullptr, "P", mHelpers.get(),
                                           IPCtlrSoftKeysDetail::MANAGER),
                  nullptr);
        EXPECT_EQ(traces.Count("SoftSetting cannot be NULL"), 1);
    }
}
