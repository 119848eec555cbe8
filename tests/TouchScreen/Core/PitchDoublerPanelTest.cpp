// The pitch doubler's front panel as the FX screens' factory makes it for
// the real FX unit 1 of the real rack model, offscreen at two scales,
// against a stand-in of the rack's "FX Manager 01" that answers each link
// with the program's bounds and values, and stand-ins of the other managers
// and of the metering repeater: where every component sits and in which
// font, what every control is named and bound to (and what is bound to
// nothing), how the level rotaries follow the fader law, how the read-outs
// follow and take their controls, and how the shades follow the modulation
// switches while letting touches through.
#include "FXPanelRig.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/PitchDoublerControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PitchDoublerPanelTestDetail
{
using Rig = cFXPanelRig;
using P = cPitchDoublerControlUnit;
namespace M = FXManagerProtocol;
constexpr ULONG PROGRAM = 26;
// The two steps of a modulation switch.
constexpr UWORD OFF = 32768;
constexpr UWORD ON = 32784;

// Counted from 0 here, while the maker given to the rig in SetUp counts from 1, so unit 0 here and
// unit 1 there are the same FX unit.
cFXUnit *Unit() { return Rig::Unit(0); }

// Turns a rectangle in design pixels, on a panel of 790 by 272, into the place expected at the
// current scale. The rounding is left to GetResizedRect, because a plain product is often not
// whole: a width of 58 at 1.25 gives 72.5.
QRect At(const QRect &design)
{
    return cFXGUIIdentity::GetResizedRect(design.x(), design.y(), design.width(), design.height());
}

// Compares addresses, not looks: the widget must use the very font and colour objects the font
// manager hands out, so an equal-looking copy does not pass.
bool SameStyle(const sFontStyle &a, const sFontStyle &b) { return a.mFont == b.mFont && a.mColour == b.mColour; }

// FX manager 1 as the panel meets it: each link's first sync brings the
// program's range of the parameter, or its value, which starts at the
// lower bound.
class cPitchManagerStandIn : public cProbe
{
public:
    explicit cPitchManagerStandIn(const char *name) : cProbe(name, M::NUMBER_OF_PARAMETERS) {}
    // Answers a new link according to the method it was made to. A method in the range block gets
    // both bounds, one in the value block gets the lower bound, and a method in neither gets no
    // reply from here. The base class handles the link first in all cases.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        cProbe::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // Both differences are taken as int, so a method below the start of a block comes out
        // negative and fails the check instead of wrapping round to a large number.
        const int range = int(sourceMethod) - int(M::P_FIRST_RANGE);
        const int value = int(sourceMethod) - int(M::P_FIRST_VALUE);
        if (range >= 0 && range < M::NUMBER_OF_VALUES)
        {
            const sIFXParameterType type = cFXProgramDefine::GetParameterType(PROGRAM, ULONG(range));
            // The two branches fill the same message object, so each sets the length before
            // writing. In a range reply the minimum is at offset 0, the maximum at 2 and a zero
            // byte at 4.
            mMessage.SetLength(M::RANGE_LENGTH);
            mMessage.SetDataBufferUWORD(type.mMin, 0);
            mMessage.SetDataBufferUWORD(type.mMax, 2);
            mMessage.SetDataBufferUBYTE(0, 4);
            SendReply(connectionId, handle, destinationMethod);
        }
        else if (value >= 0 && value < M::NUMBER_OF_VALUES)
        {
            const sIFXParameterType type = cFXProgramDefine::GetParameterType(PROGRAM, ULONG(value));
            // A value reply is a single word. The read-out test relies on it being the minimum: it
            // waits for that value before it sends the maximum.
            mMessage.SetLength(2);
            mMessage.SetDataBufferUWORD(type.mMin, 0);
            SendReply(connectionId, handle, destinationMethod);
        }
    }
};

// One bound control: what it is, where it sits, its parameter and driver.
struct sBound
{
    const char *mWhat;
    // The table holds functions of the panel instead of pointers to its controls, so it can be
    // built without a panel and never keeps a pointer to a deleted one.
    std::function<cUserControl *(const P &)> mControl;
    std::function<cUserControlDriverWrapper *(const P &)> mWrapper;
    QRect mPlace;
    // Counted from 0, as an offset from both P_FIRST_VALUE and P_FIRST_RANGE. The driver's name
    // counts from 1, so parameter 0 belongs to "ParamControl 1".
    UWORD mParameter;
    // Also decides which links are expected: AllLinked wants no range listener for a NON_LINEAR
    // control and exactly one for the others.
    cUserControl::eContinuousControllerType mType;
};
// Builds the table anew on each call, one row for each of the thirteen bound controls. The helpers
// pair the function that finds a control with the one that finds its driver wrapper, so both use
// the same index.
std::vector<sBound> Bound()
{
    // The indices are captured by value because the returned functions outlive this call.
    const auto fader = [](int f) {
        return std::make_pair([f](const P &p) -> cUserControl * { return p.GetFader(f); },
                              [f](const P &p) { return p.GetFaderWrapper(f); });
    };
    const auto rotary = [](int voice, int r) {
        return std::make_pair([voice, r](const P &p) -> cUserControl * { return p.GetRotary(voice, r); },
                              [voice, r](const P &p) { return p.GetRotaryWrapper(voice, r); });
    };
    const auto modulation = [](int voice) {
        return std::make_pair([voice](const P &p) -> cUserControl * { return p.GetModulationSwitch(voice); },
                              [voice](const P &p) { return p.GetModulationWrapper(voice); });
    };
    // The pair is taken as auto since each lambda has a type of its own; storing them in sBound
    // turns them into the std::function fields.
    const auto row = [](const char *what, auto pair, QRect place, UWORD parameter,
                        cUserControl::eContinuousControllerType type) {
        return sBound{what, pair.first, pair.second, place, parameter, type};
    };
    using U = cUserControl;
    // A right voice's parameter is its left partner's plus one: delay 0 and 1, level 2 and 3,
    // speed 4 and 5, depth 6 and 7, modulation 10 and 11, cents 12 and 13. The width has 8 to
    // itself. Number 9 is in no row, and the driver test expects it to have no driver.
    return {
        row("left delay fader", fader(P::LEFT_DELAY_FADER), {35, 116, 58, 97}, 0, U::DELTA),
        row("left cents fader", fader(P::LEFT_CENTS_FADER), {123, 40, 58, 173}, 12, U::DELTA),
        row("right delay fader", fader(P::RIGHT_DELAY_FADER), {485, 116, 58, 97}, 1, U::DELTA),
        row("right cents fader", fader(P::RIGHT_CENTS_FADER), {574, 40, 58, 173}, 13, U::DELTA),
        row("left speed", rotary(P::LEFT_VOICE, P::SPEED_ROTARY), {265, 48, 40, 40}, 4, U::LINEAR),
        row("left depth", rotary(P::LEFT_VOICE, P::DEPTH_ROTARY), {210, 102, 40, 40}, 6, U::LINEAR),
        row("left level", rotary(P::LEFT_VOICE, P::LEVEL_ROTARY), {256, 172, 40, 40}, 2, U::NON_LINEAR),
        row("right speed", rotary(P::RIGHT_VOICE, P::SPEED_ROTARY), {716, 48, 40, 40}, 5, U::LINEAR),
        row("right depth", rotary(P::RIGHT_VOICE, P::DEPTH_ROTARY), {662, 102, 40, 40}, 7, U::LINEAR),
        row("right level", rotary(P::RIGHT_VOICE, P::LEVEL_ROTARY), {707, 172, 40, 40}, 3, U::NON_LINEAR),
        row("width",
            std::make_pair([](const P &p) -> cUserControl * { return p.GetWidthRotary(); },
                           [](const P &p) { return p.GetWidthWrapper(); }),
            {374, 119, 40, 40}, 8, U::LINEAR),
        row("left modulation", modulation(P::LEFT_VOICE), {207, 55, 47, 32}, 10, U::LINEAR),
        row("right modulation", modulation(P::RIGHT_VOICE), {657, 55, 47, 32}, 11, U::LINEAR),
    };
}

// A read-out: where it sits and the control whose value it shows.
struct sDisplay
{
    // The voice and mWhich together are the arguments for GetDisplay.
    int mVoice;
    int mWhich;
    QRect mPlace;
    // Has to be the number that Bound gives for the same control, since the test sends to this
    // parameter and expects that control's read-out to change.
    UWORD mParameter;
    std::function<cUserControl *(const P &)> mControl;
};
// The tests over this table step through the read-outs of delay, cents and level. Speed, depth,
// width and modulation have no row here.
std::vector<sDisplay> Displays()
{
    return {
        {P::LEFT_VOICE, P::DELAY_DISPLAY, {32, 224, 64, 24}, 0,
         [](const P &p) { return p.GetFader(P::LEFT_DELAY_FADER); }},
        {P::LEFT_VOICE, P::CENTS_DISPLAY, {129, 224, 44, 24}, 12,
         [](const P &p) { return p.GetFader(P::LEFT_CENTS_FADER); }},
        {P::LEFT_VOICE, P::LEVEL_DISPLAY, {207, 224, 44, 24}, 2,
         [](const P &p) { return p.GetRotary(P::LEFT_VOICE, P::LEVEL_ROTARY); }},
        {P::RIGHT_VOICE, P::DELAY_DISPLAY, {483, 224, 64, 24}, 1,
         [](const P &p) { return p.GetFader(P::RIGHT_DELAY_FADER); }},
        {P::RIGHT_VOICE, P::CENTS_DISPLAY, {579, 224, 44, 24}, 13,
         [](const P &p) { return p.GetFader(P::RIGHT_CENTS_FADER); }},
        {P::RIGHT_VOICE, P::LEVEL_DISPLAY, {657, 224, 44, 24}, 3,
         [](const P &p) { return p.GetRotary(P::RIGHT_VOICE, P::LEVEL_ROTARY); }},
    };
}

// The unit's drivers as a peer finds them.
std::string ParamControl(int number) { return "Un FXForm Pitch Doubler 1 ParamControl " + std::to_string(number); }
} // namespace PitchDoublerPanelTestDetail

// The test parameter is the scale. For each test and scale GoogleTest makes a new fixture, so no
// panel, link or recorded message carries over from one test to the next.
class PitchDoublerPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using namespace PitchDoublerPanelTestDetail;
        // Connectable controls, so that the read-outs' touches ask for the
        // surface control.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                             [this](int unit, const char *name) -> std::unique_ptr<cProbe> {
                                                 // Only unit 1 gets the manager that answers links;
                                                 // for the other units this maker returns null.
                                                 if (unit != 1)
                                                     return nullptr;
                                                 auto manager = std::make_unique<cPitchManagerStandIn>(name);
                                                 // The plain pointer is taken before ownership moves
                                                 // to the caller. It stays usable as long as the rig
                                                 // lives.
                                                 mManager = manager.get();
                                                 return manager;
                                             });
        ASSERT_TRUE(mManager != nullptr && mRig->StandInsComplete());
        Unit()->UpdateProgramType(eIFXDSPProgType(PROGRAM));
        mPanel = mRig->Make<P>(P::FX_UNIT_TYPE, 0, FXControlUnitProtocol::FX_SCREEN_HOST);
        ASSERT_NE(mPanel, nullptr) << "the factory made no pitch doubler panel for type 20";
        // Making the panel must leave the unit's program alone, because the bounds and formats in
        // the tests are looked up for that number.
        ASSERT_EQ(Unit()->GetIFXDSPProgType(), eIFXDSPProgType(PROGRAM));
    }
    // Also copes with a SetUp that stopped early and with a test that has already deleted the
    // panel, since mPanel is only cleared here and never followed.
    void TearDown() override
    {
        mPanel = nullptr;
        mRig.reset();
        mManager = nullptr;
    }
    static bool Pump(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
    {
        return cFXPanelRig::Pump(condition, ms);
    }
    // Takes the full method number, with P_FIRST_VALUE or P_FIRST_RANGE already added. RackSends,
    // RackGot and SentCount take the bare parameter and add P_FIRST_VALUE themselves.
    int Listeners(UWORD p) const { return cFXPanelRig::Listeners(mManager, p); }
    void RackSends(UWORD parameter, UWORD value)
    {
        // The sum is an int under C++ promotion rules, hence the cast back to a method number.
        cFXPanelRig::Sends(mManager, UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter), cFXPanelRig::Word(value));
    }
    bool RackGot(UWORD parameter, UWORD value, int ms = WaitLimits::ConditionMs()) const
    {
        return cFXPanelRig::Got(mManager, UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter), value, ms);
    }
    // Does not wait, and counts everything received on the parameter's value method so far.
    // Compare two readings to learn what one action sent, and let RackGot see the message arrive
    // before taking the second.
    size_t SentCount(UWORD parameter) const
    {
        return mManager->ReceivedWithMethod(UWORD(FXManagerProtocol::P_FIRST_VALUE + parameter)).size();
    }
    // Every bound control's value linked once; its range too unless it
    // follows the fader law.
    bool AllLinked() const
    {
        using namespace PitchDoublerPanelTestDetail;
        // The counts must match exactly, so a control linked twice fails just as one not linked at
        // all. The first mismatch ends the pass with false.
        return cFXPanelRig::Linked([&] {
            for (const sBound &b : Bound())
            {
                // The level rotaries take their steps from the fader law, so a range listener on
                // parameter 2 or 3 would be an error.
                const int ranges = b.mType == cUserControl::NON_LINEAR ? 0 : 1;
                if (Listeners(UWORD(M::P_FIRST_VALUE + b.mParameter)) != 1 ||
                    Listeners(UWORD(M::P_FIRST_RANGE + b.mParameter)) != ranges)
                    return false;
            }
            return true;
        });
    }
    // Asks whether the shade would show if the panel did, so the answer does not depend on the
    // state of the window around the panel.
    bool Shaded(int voice) const { return mPanel->GetShade(voice)->isVisibleTo(mPanel); }

    std::unique_ptr<cFXPanelRig> mRig;
    PitchDoublerPanelTestDetail::cPitchManagerStandIn *mManager = nullptr; // owned by mRig
    cPitchDoublerControlUnit *mPanel = nullptr;                            // owned by mRig
};

TEST_P(PitchDoublerPanelTest, EveryComponentSitsAtItsScaledPlaceInItsFontAndArtwork)
{
    using namespace PitchDoublerPanelTestDetail;
    const double s = GetParam();
    // At 1.25 the width is 987.5 and rounds to 988, while the height is exactly 340.
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Pitch Doubler");
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXPitchDoubler")});
    cFXImages *images = cFXControlUnitBase::Artwork();
    ASSERT_NE(images, nullptr);
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull());
    // Both sides pass through a QPixmap, which may change the pixel format. Comparing with the
    // image as loaded could fail on format alone.
    EXPECT_EQ(mPanel->GetBackgroundPixmap().toImage(),
              QPixmap::fromImage(images->GetPitchDoublerFXUnitBackground()).toImage());

    const cFXGUIFontManager *fx = cFXGUIFontManager::Instance();
    EXPECT_EQ(mPanel->GetSourceName()->geometry(), At({338, 206, 115, 24}));
    EXPECT_TRUE(SameStyle(mPanel->GetSourceName()->GetFontStyle(), fx->GetStyle(41)));
    EXPECT_EQ(mPanel->GetSourceName()->Alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(mPanel->GetLibraryScroller()->geometry(), At({338, 227, 115, 24}));
    EXPECT_TRUE(SameStyle(mPanel->GetLibraryScroller()->GetTextDisplay()->GetFontStyle(), fx->GetStyle(43)));

    for (const sBound &b : Bound())
    {
        SCOPED_TRACE(b.mWhat);
        cUserControl *control = b.mControl(*mPanel);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), At(b.mPlace));
        // The check above depends on GetResizedRect. At scale 1.0 the written numbers are compared
        // as well, so an error in that function cannot hide on both sides.
        if (s == 1.0)
            EXPECT_EQ(control->geometry(), b.mPlace);
        if (auto *fader = qobject_cast<cFaderWidget *>(control))
        {
            EXPECT_TRUE(fader->IsMouseControlForced());
            // The knob is 52 by 29 in design pixels and starts 4 to the right of the fader's edge.
            // It is scaled at its real position because rounding may depend on where a rectangle
            // lies; only the height is compared.
            EXPECT_EQ(fader->GetFaderKnobHeight(), At({b.mPlace.x() + 4, b.mPlace.y(), 52, 29}).height());
        }
        if (auto *toggle = qobject_cast<cUserControlSwitch *>(control))
        {
            EXPECT_EQ(toggle->GetSwitchImages(), images->GetPitchDoublerSwitch());
            const QRect first = At({b.mPlace.x(), b.mPlace.y(), 5, 5});
            // QRect::right() is the last column inside the rectangle, so right() - 4 starts a
            // five-pixel square ending at the edge. The left switch spans columns 207 to 253,
            // which puts this square on 249 to 253, and rows 82 to 86.
            const QRect second = At({b.mPlace.right() - 4, b.mPlace.bottom() - 4, 5, 5});
            EXPECT_EQ(toggle->GetOffsets(),
                      QMargins(first.width(), first.height(), second.width(), second.height()));
        }
    }

    const cFontManager *general = cFontManager::Instance();
    for (const sDisplay &d : Displays())
    {
        SCOPED_TRACE(d.mParameter);
        cTwinTextWidget *display = mPanel->GetDisplay(d.mVoice, d.mWhich);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->geometry(), At(d.mPlace));
        EXPECT_TRUE(SameStyle(display->GetValueTextDisplay()->GetFontStyle(), general->mStyle12White));
        const sFontStyle &units = display->GetUnitsTextDisplay()->GetFontStyle();
        EXPECT_EQ(units.mFont, &general->mScaledFont9);
        ASSERT_NE(units.mColour, nullptr);
        // The colour is compared by value here, while the font just above must be the font
        // manager's own object.
        EXPECT_EQ(units.mColour->rgb(), qRgb(255, 255, 255));
    }

    const cProjectFontManager *project = cProjectFontManager::Instance();
    // Both arrays are indexed by voice, left first, so they rely on LEFT_VOICE being 0 and
    // RIGHT_VOICE being 1.
    const QRect actives[] = {{208, 44, 45, 16}, {658, 44, 45, 16}};
    const QRect shades[] = {{198, 14, 122, 165}, {648, 14, 122, 165}};
    // Qt paints sibling widgets in the order of this list, later ones on top, so comparing
    // positions in it shows which widget covers which.
    const QObjectList &children = mPanel->children();
    for (int voice : {P::LEFT_VOICE, P::RIGHT_VOICE})
    {
        SCOPED_TRACE(voice);
        cTextDisplay *active = mPanel->GetActiveLabel(voice);
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->GetText(), QStringLiteral("Active"));
        EXPECT_EQ(active->geometry(), At(actives[voice]));
        const sFontStyle &bold = active->GetFontStyle();
        EXPECT_EQ(bold.mFont, &project->ScaledFont(4));
        EXPECT_EQ(bold.mFont->mFont.pixelSize(), project->ScaledFont(4).mFont.pixelSize());
        EXPECT_TRUE(bold.mFont->mFont.bold());
        ASSERT_NE(bold.mColour, nullptr);
        EXPECT_EQ(bold.mColour->rgb(), qRgb(235, 235, 235));

        cImageWidget *shade = mPanel->GetShade(voice);
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->geometry(), At(shades[voice]));
        EXPECT_EQ(shade->GetScaleMode(), cImageWidget::STRETCHED);
        EXPECT_EQ(shade->GetImage(), images->GetPitchDoublerBlockingImage());
        // Without this attribute the shade would swallow the mouse events meant for the speed and
        // depth rotaries beneath it.
        EXPECT_TRUE(shade->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Over the speed and depth rotaries, under the switch and its label.
        const int at = children.indexOf(shade);
        EXPECT_GT(at, children.indexOf(mPanel->GetRotary(voice, P::SPEED_ROTARY)));
        EXPECT_GT(at, children.indexOf(mPanel->GetRotary(voice, P::DEPTH_ROTARY)));
        EXPECT_LT(at, children.indexOf(mPanel->GetModulationSwitch(voice)));
        EXPECT_LT(at, children.indexOf(active));
    }
}

// Each control is its parameter's driver under the unit's name, of the
// kind its row gives, in the parameter's format, linked to FX manager 1;
// the parameters the panel does not show have no driver and no listener,
// and the drivers go with the panel.
TEST_P(PitchDoublerPanelTest, EachControlDrivesItsParameterAndNothingReachesTheHiddenOnes)
{
    using namespace PitchDoublerPanelTestDetail;
    // Has to come first: finding no listener on a hidden parameter proves something only once the
    // shown ones have linked.
    ASSERT_TRUE(AllLinked());
    std::vector<std::string> names;
    for (const sBound &b : Bound())
    {
        SCOPED_TRACE(b.mWhat);
        cUserControl *control = b.mControl(*mPanel);
        cUserControlDriverWrapper *wrapper = b.mWrapper(*mPanel);
        ASSERT_NE(wrapper, nullptr);
        // As a child of its control the wrapper is deleted along with it, which is how the drivers
        // come to go with the panel.
        EXPECT_EQ(wrapper->parent(), control);
        EXPECT_EQ(wrapper->GetType(), b.mType);
        EXPECT_EQ(control->GetContinuousControllerType(), b.mType);
        const std::string name = ParamControl(b.mParameter + 1);
        EXPECT_EQ(control->objectName().toStdString(), name);
        EXPECT_TRUE(Rig::Exists(name));
        // Kept as strings because the controls can no longer be asked for their names after the
        // panel is deleted.
        names.push_back(name);
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(PROGRAM, b.mParameter);
        EXPECT_EQ(wrapper->GetValueInterpreter()->GetFormat(), sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(type.mFormat)));
        EXPECT_FALSE(control->IsExternalControlSuspended());
        if (auto *toggle = qobject_cast<cUserControlSwitch *>(control))
        {
            ASSERT_EQ(toggle->GetNumberOfStateMapStates(), 2);
            EXPECT_FLOAT_EQ(toggle->GetStatePosition(1), 1.0f);
        }
    }
    // The bound parameters 0 to 8 and 10 to 13 give the names 1 to 9 and 11 to 14, so in this span
    // only number 10, parameter 9, must not exist.
    for (int number = 1; number <= 14; ++number)
        EXPECT_EQ(Rig::Exists(ParamControl(number)), number != 10) << number;
    for (UWORD hidden : {9, 14, 15, 16, 17})
    {
        EXPECT_FALSE(Rig::Exists(ParamControl(hidden + 1))) << hidden;
        EXPECT_EQ(Listeners(UWORD(M::P_FIRST_VALUE + hidden)), 0) << hidden;
        EXPECT_EQ(Listeners(UWORD(M::P_FIRST_RANGE + hidden)), 0) << hidden;
    }
    EXPECT_TRUE(Rig::Exists("Un FXForm Pitch Doubler Library Driver 1"));
    // Cleared before the deletion so that no stale pointer stays in the fixture while the rig
    // lives on.
    mPanel = nullptr;
    mRig->DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
}

// A level arriving from the rack puts the rotary on its fader-law step,
// not at its share of 0-32768; turning the rotary sends the law's word of
// the step it stops on. The other voice's level stays where it was.
TEST_P(PitchDoublerPanelTest, TheLevelRotariesStepAlongTheFaderLaw)
{
    using namespace PitchDoublerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    const cNonLinearLookup &law = FADER_LOOKUP_TO_0DB;
    // The positions below are written as step / 196, which holds only while the table runs from 0
    // to 196.
    ASSERT_EQ(law.GetLastIndex(), 196);
    cRotaryWidget *left = mPanel->GetRotary(P::LEFT_VOICE, P::LEVEL_ROTARY);
    cRotaryWidget *right = mPanel->GetRotary(P::RIGHT_VOICE, P::LEVEL_ROTARY);
    const float rightBefore = right->GetPosition();
    // These steps are the positions 0.5, about 0.765 and 1.0, so the last one checks the top end
    // of the law.
    for (UBYTE step : {UBYTE(98), UBYTE(150), UBYTE(196)})
    {
        const UWORD word = law.GetValue(step);
        RackSends(P::LEFT_LEVEL_PARAM, word);
        // Neighbouring steps lie about 0.0051 apart, so a tolerance of 0.0001 cannot take one step
        // for the next.
        EXPECT_TRUE(Pump([&] { return std::abs(left->GetPosition() - float(step) / 196.0f) < 1e-4f; }))
            << int(step) << ": " << left->GetPosition() << " (linear would be " << float(word) / 32768.0f << ")";
    }
    // A word between two steps takes the upper one.
    RackSends(P::LEFT_LEVEL_PARAM, UWORD(law.GetValue(120) - 1));
    // The rotary stood at 1.0 before this word, so reaching 120 / 196, about 0.612, shows that it
    // arrived. Step 119 would give about 0.607 and fail.
    EXPECT_TRUE(Pump([&] { return std::abs(left->GetPosition() - 120.0f / 196.0f) < 1e-4f; }))
        << left->GetPosition();
    EXPECT_EQ(right->GetPosition(), rightBefore);

    // Read before either rotary is turned, so the final count also catches a message that turning
    // the left one might send for the right.
    const size_t rightSent = SentCount(P::RIGHT_LEVEL_PARAM);
    left->SetCurrentPos(98.0f / 196.0f);
    EXPECT_TRUE(RackGot(P::LEFT_LEVEL_PARAM, law.GetValue(98)));
    // A quarter of 196 is exactly 49, so the step expected below needs no rounding.
    right->SetCurrentPos(0.25f);
    EXPECT_TRUE(RackGot(P::RIGHT_LEVEL_PARAM, law.GetValue(49)));
    EXPECT_EQ(SentCount(P::RIGHT_LEVEL_PARAM), rightSent + 1);
}

// Each read-out follows the value of its own control's parameter, and a
// touch on it asks for (or gives up) that control's surface connection,
// and no other control's.
TEST_P(PitchDoublerPanelTest, EachReadOutShowsAndTakesItsOwnControl)
{
    using namespace PitchDoublerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    const std::vector<sDisplay> displays = Displays();
    for (const sDisplay &d : displays)
    {
        SCOPED_TRACE(d.mParameter);
        cTwinTextWidget *display = mPanel->GetDisplay(d.mVoice, d.mWhich);
        const sIFXParameterType type = cFXProgramDefine::GetParameterType(PROGRAM, d.mParameter);
        // Until the link's first value is shown, a fader's read-out may
        // still show where the knob started.
        cUserControlDriverWrapper *wrapper = cFXPanelRig::WrapperOf(d.mControl(*mPanel));
        ASSERT_NE(wrapper, nullptr);
        ASSERT_TRUE(cFXPanelRig::Holds(wrapper, type.mMin)) << wrapper->GetValueInterpreter()->GetCurrentValue();
        // Read only after the minimum is held, so the change waited for below comes from the word
        // sent next and not from the link's first value.
        const QString before = display->GetValueTextDisplay()->GetText();
        RackSends(d.mParameter, type.mMax);
        EXPECT_TRUE(Pump([&] { return display->GetValueTextDisplay()->GetText() != before; }))
            << before.toStdString();

        // QSignalSpy can be neither copied nor moved, so the vector holds pointers. New spies for
        // each read-out start at zero and count this click alone.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const sDisplay &other : displays)
            spies.push_back(std::make_unique<QSignalSpy>(other.mControl(*mPanel), &cUserControl::ToggleConnection));
        QTest::mouseClick(display, Qt::LeftButton, Qt::NoModifier, display->rect().center());
        // Compares addresses to find the clicked read-out, which works because d is a reference
        // into this same vector. The counts are read without pumping events, so the signal has to
        // come during the click itself.
        for (size_t i = 0; i < displays.size(); ++i)
            EXPECT_EQ(spies[i]->count(), &displays[i] == &d ? 1 : 0) << displays[i].mParameter;
    }
}

// The shades show until a switch first changes; a voice's modulation on
// (by a touch or from the rack) lifts its own shade only, and off lays it
// again. A shade never takes a touch: the rotaries beneath it get them,
// and the switch above it stays within reach.
TEST_P(PitchDoublerPanelTest, EachModulationSwitchLaysAndLiftsItsOwnShade)
{
    using namespace PitchDoublerPanelTestDetail;
    ASSERT_TRUE(AllLinked());
    EXPECT_TRUE(Shaded(P::LEFT_VOICE));
    EXPECT_TRUE(Shaded(P::RIGHT_VOICE));
    for (int voice : {P::LEFT_VOICE, P::RIGHT_VOICE})
    {
        cImageWidget *shade = mPanel->GetShade(voice);
        for (int r : {P::SPEED_ROTARY, P::DEPTH_ROTARY})
        {
            cRotaryWidget *rotary = mPanel->GetRotary(voice, r);
            const QPoint centre = rotary->geometry().center();
            // Makes sure the point really lies under the shade, as otherwise the next check would
            // say nothing about touches passing through. At scale 1.0 the left speed rotary's
            // centre is (284, 67), inside a shade that spans columns 198 to 319 and rows 14 to
            // 178.
            ASSERT_TRUE(shade->geometry().contains(centre)) << voice << " " << r;
            // childAt passes over widgets that are transparent to the mouse, so it finds the
            // rotary although the shade lies above it.
            EXPECT_EQ(mPanel->childAt(centre), rotary) << voice << " " << r;
        }
        cUserControlSwitch *toggle = mPanel->GetModulationSwitch(voice);
        // The switch lies within the shade's area too, but comes later among the children and is
        // therefore found first.
        EXPECT_EQ(mPanel->childAt(toggle->geometry().center()), toggle) << voice;
    }

    cUserControlSwitch *left = mPanel->GetModulationSwitch(P::LEFT_VOICE);
    QTest::mouseClick(left, Qt::LeftButton, Qt::NoModifier, left->rect().center());
    // One touch has to do two things: send the ON word to the rack and, checked next, lift the
    // shade on the panel.
    EXPECT_TRUE(RackGot(P::LEFT_MOD_ON_PARAM, ON));
    EXPECT_TRUE(Pump([&] { return !Shaded(P::LEFT_VOICE); }));
    EXPECT_TRUE(Shaded(P::RIGHT_VOICE)) << "the voices are independent";

    RackSends(P::LEFT_MOD_ON_PARAM, OFF);
    EXPECT_TRUE(Pump([&] { return Shaded(P::LEFT_VOICE); }));
    RackSends(P::RIGHT_MOD_ON_PARAM, ON);
    EXPECT_TRUE(Pump([&] { return !Shaded(P::RIGHT_VOICE); }));
    EXPECT_TRUE(Shaded(P::LEFT_VOICE));
    RackSends(P::LEFT_MOD_ON_PARAM, ON);
    EXPECT_TRUE(Pump([&] { return !Shaded(P::LEFT_VOICE); }));
    RackSends(P::RIGHT_MOD_ON_PARAM, OFF);
    EXPECT_TRUE(Pump([&] { return Shaded(P::RIGHT_VOICE); }));
    // The voices now differ, left lifted and right shaded. That lets the reset below be told apart
    // from one that lays both shades or lifts both.
    EXPECT_FALSE(Shaded(P::LEFT_VOICE));

    // A reset of the same program leaves shades and bindings as they are.
    mPanel->ResetControlUnit();
    // Nothing is expected to change, so there is no condition to wait for; the pending events are
    // run once to let any effect of the reset show.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shaded(P::LEFT_VOICE));
    EXPECT_TRUE(Shaded(P::RIGHT_VOICE));
    // Exactly one listener means that the reset neither dropped the link nor added a second one
    // beside it.
    EXPECT_EQ(Listeners(UWORD(M::P_FIRST_VALUE + P::LEFT_MOD_ON_PARAM)), 1);
}

// Scale 1.0 allows the comparison with the unscaled design numbers, and 1.25 brings in fractions
// that have to be rounded.
INSTANTIATE_TEST_SUITE_P(Scales, PitchDoublerPanelTest, testing::Values(1.0, 1.25));
