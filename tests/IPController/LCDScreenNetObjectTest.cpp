// The simulator's screen and brightness objects decode what the LCD screen
// manager and the controller manager send, area by area, for their driver
// bases: a recording driver shows each call. Messages are untrusted: a
// payload too short for its parameter is traced and ignored after the
// widget's type, and texts never run past the payload.
#include "IPController/Common/IPCtlrBrightnessNetObject.h"
#include "IPController/Common/LCDScreenNetObject.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LCDScreenNetObjectTestDetail
{
namespace S = IPControllerScreenProtocol;
using tCalls = std::vector<std::string>;

// Turns each driver call into one line of text, the call's name followed by its values, so a test
// can compare the kind, the values and the order of all calls with a single list.
class cRecordingScreenDriver : public cLCDScreenDriverBase
{
public:
    explicit cRecordingScreenDriver(const char *name) : cLCDScreenDriverBase(name) {}
    // The net object has to go while this class is still whole. Once this destructor has finished,
    // mCalls is gone and the overrides no longer apply, so a message arriving then could not be
    // recorded.
    ~cRecordingScreenDriver() override { DestroyDriver(); }

    void SetBorderColour(eIPCtlrLCDBacklightColours c) override { Add("Border", int(c)); }
    void SetMixSendColour(eIPCtlrLCDBacklightColours c) override { Add("MixSend", int(c)); }
    void SetNorthWidgetType(eLCDNorthWidgetType t) override { Add("NorthType", int(t)); }
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        mCalls.push_back("NorthImages " + std::to_string(off) + " " + std::to_string(on));
    }
    void SetNorthButtonText(const std::string &t) override { mCalls.push_back("NorthButtonText " + t); }
    void SetNorthButtonWidgetState(bool lit) override { Add("NorthState", lit); }
    void SetNorthTextWidgetText(const std::string &t) override { mCalls.push_back("NorthText " + t); }
    void SetMidAreaText1(const std::string &t) override { mCalls.push_back("Mid1 " + t); }
    void SetMidAreaText2(const std::string &t) override { mCalls.push_back("Mid2 " + t); }
    void SetEastWidgetType(eLCDEastWidgetType t) override { Add("EastType", int(t)); }
    void SetEastFaderWidgetValue(UBYTE v) override { Add("EastFader", v); }
    void SetEastMeterWidgetValue(UBYTE v) override { Add("EastMeter", v); }
    void SetSouthWidgetType(eLCDSouthWidgetType t) override { Add("SouthType", int(t)); }
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        mCalls.push_back("SouthImages " + std::to_string(off) + " " + std::to_string(on));
    }
    void SetSouthButtonText(const std::string &t) override { mCalls.push_back("SouthButtonText " + t); }
    void SetSouthButtonWidgetState(bool lit) override { Add("SouthState", lit); }
    void SetSouthGainWidgetValue(UBYTE v) override { Add("Gain", v); }
    // The value keeps its sign, so the byte 0x80 is recorded as -128, whereas the unsigned fader,
    // meter and gain values run up to 255.
    void SetSouthPanWidgetValue(SBYTE v) override { Add("Pan", v); }
    void SetSouthTextWidgetTextAlign(eTextHAlign a) override { Add("SouthAlign", int(a)); }
    void SetSouthTextWidgetText(const std::string &t) override { mCalls.push_back("SouthText " + t); }

    tCalls mCalls;

private:
    // Takes any value as an int: a colour of 3 becomes "Border 3", and a lit state becomes 1.
    void Add(const char *what, int value) { mCalls.push_back(std::string(what) + " " + std::to_string(value)); }
};

class cRecordingBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    explicit cRecordingBrightnessDriver(const char *name) : cIPCtlrBrightnessDriverBase(name) {}
    // Destroys the net object here for the same reason as the screen driver does: the override and
    // its list must still exist until then.
    ~cRecordingBrightnessDriver() override { DestroyDriver(); }
    void SetBrightnessValue(UWORD a, UWORD b, UWORD c) override
    {
        mCalls.push_back(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    tCalls mCalls;
};

// One message and all that may follow from it. An empty call list is an expectation too: nothing
// at all may reach the driver.
struct sCase
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    tCalls mCalls;
    const char *mTrace; // nullptr: none of the screen's traces
};

// The table is built on the first call, so it is ready when the test suite is instantiated during
// static initialisation, whatever the order of the source files.
const std::vector<sCase> &Cases()
{
    // A widget payload starts with its type, which is passed on before the rest is looked at. A
    // picture key then has the off image, the on image, the state and a text: {1, 0, 2, 0} is
    // complete with an empty text, while {1, 0, 2} lacks the state and yields only the type. A
    // south text has its alignment before the text. Texts end at a zero byte or at the end of the
    // payload, whichever comes first, and an empty middle text still clears the line by sending an
    // empty string.
    static const std::vector<sCase> cases = {
        {"BacklightColour", S::P_CHANNEL_COLOUR, {3}, {"Border 3"}, nullptr},
        {"MixSendColour", S::P_MIX_SEND_COLOUR, {5}, {"MixSend 5"}, nullptr},
        {"NorthText", S::P_NORTH_WIDGET, {0, 'I', 'p', ' ', '1', 0}, {"NorthType 0", "NorthText Ip 1"}, nullptr},
        {"NorthKeyPicture",
         S::P_NORTH_WIDGET,
         {1, 0, 1, 1, 'M', 'u', 't', 'e', 0},
         {"NorthType 1", "NorthImages 0 1", "NorthState 1", "NorthButtonText Mute"},
         nullptr},
        {"NorthKeyPictureWithoutText", S::P_NORTH_WIDGET, {1, 0, 2, 0},
         {"NorthType 1", "NorthImages 0 2", "NorthState 0", "NorthButtonText "}, nullptr},
        {"NorthTypeTwoIsUnknown", S::P_NORTH_WIDGET, {2, 'x', 0}, {"NorthType 2"}, "Unknown North widget type"},
        {"NorthKeyPictureTooShort", S::P_NORTH_WIDGET, {1, 0, 2}, {"NorthType 1"}, "needed"},
        {"NorthEmpty", S::P_NORTH_WIDGET, {}, {}, "needed"},
        {"NorthStateTwoIsLit", S::P_NORTH_STATE, {2}, {"NorthState 1"}, "Bad conversion to boolean"},
        {"MiddleText1", S::P_MID_AREA_TEXT_1, {'A', 'u', 'x', 0}, {"Mid1 Aux"}, nullptr},
        {"MiddleText2WithoutNul", S::P_MID_AREA_TEXT_2, {'V', 'o', 'x'}, {"Mid2 Vox"}, nullptr},
        {"MiddleText2Empty", S::P_MID_AREA_TEXT_2, {}, {"Mid2 "}, nullptr},
        {"EastType", S::P_EAST_WIDGET_TYPE, {3}, {"EastType 3"}, nullptr},
        {"EastFader", S::P_EAST_FADER_VALUE, {200}, {"EastFader 200"}, nullptr},
        {"EastMeter", S::P_EAST_METER_VALUE, {127}, {"EastMeter 127"}, nullptr},
        {"SouthText", S::P_SOUTH_WIDGET, {0, 2, 'M', 'i', 'x', 0}, {"SouthType 0", "SouthAlign 2", "SouthText Mix"},
         nullptr},
        {"SouthTextTooShort", S::P_SOUTH_WIDGET, {0}, {"SouthType 0"}, "needed"},
        {"SouthKeyPicture",
         S::P_SOUTH_WIDGET,
         {1, 0, 4, 1, 'P', 'A', 'F', 'L'},
         {"SouthType 1", "SouthImages 0 4", "SouthState 1", "SouthButtonText PAFL"},
         nullptr},
        {"SouthGainSliderOnlySetsTheType", S::P_SOUTH_WIDGET, {2}, {"SouthType 2"}, nullptr},
        {"SouthPanSliderOnlySetsTheType", S::P_SOUTH_WIDGET, {3, 9, 9}, {"SouthType 3"}, nullptr},
        {"SouthTypeFiveIsUnknown", S::P_SOUTH_WIDGET, {5}, {"SouthType 5"}, "Unknown South widget type"},
        {"SouthState", S::P_SOUTH_STATE, {1}, {"SouthState 1"}, nullptr},
        {"GainSlider", S::P_SOUTH_GAIN_VALUE, {255}, {"Gain 255"}, nullptr},
        {"PanLeftmost", S::P_SOUTH_PAN_VALUE, {0x80}, {"Pan -128"}, nullptr},
        {"PanRightmost", S::P_SOUTH_PAN_VALUE, {0x7F}, {"Pan 127"}, nullptr},
        {"EmptyColour", S::P_CHANNEL_COLOUR, {}, {}, "needed"},
        {"EmptyPan", S::P_SOUTH_PAN_VALUE, {}, {}, "needed"},
    };
    return cases;
}

// cCoreTest is already a test fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in the test base class twice.
class LCDScreenNetObjectTest : public cCoreTest, public testing::WithParamInterface<sCase>
{
};

// These messages are handed straight to EntrypointMessage(), without going through the queue, so
// they need no real object handle.
cJTNetMessage Message(UWORD method, const std::vector<UBYTE> &payload)
{
    return MakeCoreMessage(LOCAL_CONNECTION_ID, 0, 0, method, payload);
}
} // namespace LCDScreenNetObjectTestDetail

using namespace LCDScreenNetObjectTestDetail;

// Each case gets a fresh driver, so its list holds the calls of one message only. The comparison
// is exact: a missing, extra or misplaced call fails.
TEST_P(LCDScreenNetObjectTest, DecodesTheMessageForItsDriver)
{
    const sCase &c = GetParam();
    cTraceCollector traces;
    cRecordingScreenDriver driver("Test IP Controller LCD Screen 01");
    ASSERT_NE(driver.GetNetObject(), nullptr);
    cJTNetMessage message = Message(c.mMethod, c.mPayload);
    driver.GetNetObject()->EntrypointMessage(message);
    EXPECT_EQ(driver.mCalls, c.mCalls);
    if (c.mTrace != nullptr)
    {
        EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1) << c.mTrace;
        // The widget-type lines end with their text, and name no number.
        const QString line = traces.Matching(QString::fromLatin1(c.mTrace)).value(0).section('\t', 0, 0);
        // rfind() from position 0 tests whether the expected text starts with "Unknown". Only
        // those lines have a fixed ending; the ones found by "needed" are matched somewhere in the
        // line.
        if (std::string(c.mTrace).rfind("Unknown", 0) == 0)
            EXPECT_TRUE(line.endsWith(QString::fromLatin1(c.mTrace))) << qPrintable(line);
    }
    // The screen's other traces must stay silent, apart from the one this case expects. The
    // boolean conversion trace is not in this list, so a state of 2 must produce none of these
    // three.
    for (const char *trace : {"Unknown North widget type", "Unknown South widget type", "needed"})
        if (c.mTrace == nullptr || std::string(c.mTrace) != trace)
            EXPECT_EQ(traces.Count(QString::fromLatin1(trace)), 0) << trace;
}

// The case names become part of the test names, so they must be unique and consist of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Messages, LCDScreenNetObjectTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<sCase> &info) { return std::string(info.param.mName); });

class LCDScreenObjectTest : public cCoreTest
{
};

TEST_F(LCDScreenObjectTest, HasThirteenParametersUnderItsNameAndLeavesWithItsDriver)
{
    const char *name = "Test IP Controller LCD Screen 02";
    {
        // The inner scope ends the driver's life before the second lookup. The lock is declared
        // after the driver and is therefore released before the driver is destroyed.
        cRecordingScreenDriver driver(name);
        cSyscallPollLocker lock;
        ASSERT_EQ(gRegistryRouter->FindObjectByName(name), driver.GetNetObject());
        EXPECT_EQ(driver.GetNetObject()->GetNumberOfParameters(), S::SCREEN_PARAMETERS);
    }
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name), nullptr);
}

TEST_F(LCDScreenObjectTest, AMessageQueuedForADestroyedDriverReachesNothing)
{
    cRecordingScreenDriver driver("Test IP Controller LCD Screen 03");
    // The handle is read while the object exists, since GetNetObject() returns null after
    // DestroyDriver().
    const UWORD handle = driver.GetNetObject()->GetHandle();
    // The message only waits in the queue here and is delivered by Drain(), by which time its
    // target is gone. The driver itself is still alive, so a call that got through would be
    // recorded.
    Post(LOCAL_CONNECTION_ID, handle, 0, S::P_CHANNEL_COLOUR, {1});
    driver.DestroyDriver();
    EXPECT_EQ(driver.GetNetObject(), nullptr);
    Drain();
    EXPECT_TRUE(driver.mCalls.empty());
    // Destroying twice must do no harm: the destructor calls DestroyDriver() once more in any
    // case.
    driver.DestroyDriver();
}

TEST_F(LCDScreenObjectTest, BrightnessWordsReachTheDriverInOrder)
{
    cRecordingBrightnessDriver driver("Test IP Controller Brightness Object");
    ASSERT_NE(driver.GetNetObject(), nullptr);
    EXPECT_EQ(driver.GetNetObject()->GetNumberOfParameters(), 1);
    // Six bytes make three words with the high byte first, so 0x02, 0x00 is 512.
    cJTNetMessage message = Message(NRUnitObjectsProtocol::P_STATE, {0x02, 0x00, 0x02, 0x00, 0x02, 0x00});
    driver.GetNetObject()->EntrypointMessage(message);
    // Three different words show that their order is kept: 0x0001 is 1, 0x0400 is 1024, and 0xFFFF
    // is 65535 and not -1, so the words are unsigned. Equal words as in the first message could
    // not reveal a swap.
    cJTNetMessage mixed = Message(NRUnitObjectsProtocol::P_STATE, {0x00, 0x01, 0x04, 0x00, 0xFF, 0xFF});
    driver.GetNetObject()->EntrypointMessage(mixed);
    EXPECT_EQ(driver.mCalls, (tCalls{"512 512 512", "1 1024 65535"}));
}

TEST_F(LCDScreenObjectTest, AShortBrightnessMessageIsTracedAndIgnored)
{
    cTraceCollector traces;
    cRecordingBrightnessDriver driver("Test IP Controller Brightness Object");
    // One byte short of three words. The first two words are complete, but the driver must not be
    // called with part of a message.
    cJTNetMessage message = Message(NRUnitObjectsProtocol::P_STATE, {0x02, 0x00, 0x02, 0x00, 0x02});
    driver.GetNetObject()->EntrypointMessage(message);
    EXPECT_TRUE(driver.mCalls.empty());
    EXPECT_EQ(traces.Count("Brightness message of 5 bytes"), 1);
}
