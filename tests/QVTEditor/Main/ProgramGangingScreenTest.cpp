// The running program's ganging screen used as a user uses it, on a boot of
// its own: a gang the rack holds is there on the screen its bookmark shows,
// with its tab marked; member strips tapped in and Apply reach the rack's
// "Channel Ganging" as that gang's record, as a second unit on loopback
// hears it; Cancel drops an edit; leaving the gang with an edit asks first,
// and the question's Cancel keeps the gang and the edit, Discard drops the
// edit and goes, Apply sends it and goes.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/Ganging/GangMemberAssignmentForm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramGangingScreenTest
{
namespace G = ChannelGangingProtocol;
using namespace ProgramPeerMessages;
constexpr char RACK_EAR[] = "Program Ganging Screen Rack Listener";
constexpr char FORM[] = "GangingForm";
constexpr char APPLY[] = "GangingForm>ApplyButton";
constexpr char CANCEL[] = "GangingForm>ResetButton";
// The member form shows its "Mix" tab only while the gang holds no input.
constexpr char MIX_TAB[] = "GangMemberAssignmentForm>Mix Styled";
constexpr char QUESTION[] = "GangingFormHolder>Unsaved ChangesPopup";
// The gang the bookmark "Ganging/3" shows.
constexpr int GANG = 2;

std::vector<UBYTE> Record(const sChannelGang &gang)
{
    cJTNetMessage message(G::RECORD_SIZE);
    message.SetLength(G::RECORD_SIZE);
    gang.Pack(message, 0);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + G::RECORD_SIZE);
}

// An input gang of these strips, its attributes as a fresh gang's.
std::vector<UBYTE> InputGang(const std::vector<UBYTE> &strips)
{
    sChannelGang gang = sChannelGang::Fresh();
    gang.mChannelStripType = INPUT_CHANNEL;
    for (size_t m = 0; m < strips.size() && m < size_t(sChannelGang::MAXIMUM_MEMBERS); ++m)
        gang.mMembers[m] = strips[m];
    return Record(gang);
}

QByteArray Strip(int number)
{
    return QString::fromLatin1(cGangMemberAssignmentForm::STRIP_NAME_FORMAT)
        .arg(int(INPUT_CHANNEL))
        .arg(number)
        .toLatin1();
}

QByteArray Tab(int gang)
{
    return QByteArray::number(gang + 1) + "Tab Styled";
}

// Whether the gang's tab draws its number underlined, as a tab of a gang
// with members does; the font reads as its description, underline seventh.
QByteArray Underlined(cProgramProbe &probe, int gang)
{
    const QList<QByteArray> font = probe.Get("GangingForm>" + Tab(gang), "DrawnFont").split(',');
    return font.size() > 6 ? font[6] : QByteArray("no font");
}

// Presses the bookmark "Ganging/3" and waits until the ganging screen shows.
::testing::AssertionResult ShowGangingBookmark(cNameFinder &finder, cProgramProbe &probe)
{
    return ShowPage(finder, finder, probe, "Ganging/3", FORM);
}

// Taps `strip` and waits until Apply reads `applyEnabled`.
::testing::AssertionResult Tap(cProgramProbe &probe, int strip, const char *applyEnabled)
{
    if (::testing::AssertionResult clicked = probe.Click(Strip(strip)); !clicked)
        return clicked;
    return probe.WaitFor(APPLY, "enabled", applyEnabled);
}
} // namespace ProgramGangingScreenTest

TEST_F(KalixVantorProgram, TheGangingScreenAppliesTappedMembersToTheRackAndAsksBeforeLeavingAnEdit)
{
    using namespace ProgramGangingScreenTest;
    cProbedProgram booted(KalixVantor());
    ASSERT_TRUE(booted.InterfaceBuilt());
    cRunningProgram &program = booted.Program();
    {
        cProgramProbe &probe = booted.Probe();
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string rack = G::OBJECT_NAME;
        const UWORD gangParameter = UWORD(G::FIRST_GANG_PARAMETER + GANG);
        ASSERT_TRUE(finder.Appears(OnProgram(rack)));
        // The rack holds inputs 5 and 6 in the gang before the screen is made.
        const std::vector<UBYTE> held = InputGang({4, 5});
        ASSERT_TRUE(SendTo(finder, rack, gangParameter, held));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(OnProgram(rack), gangParameter) == held; }));

        ASSERT_TRUE(ShowGangingBookmark(finder, probe));
        EXPECT_EQ(Underlined(probe, GANG), "1") << "the tab of a gang with members is not marked";
        EXPECT_EQ(Underlined(probe, 0), "0") << "the tab of an empty gang is marked";
        EXPECT_TRUE(probe.WaitFor(MIX_TAB, "visible", "false")) << "the input gang is not the one shown";
        EXPECT_EQ(probe.Get(APPLY, "enabled"), "false");
        EXPECT_EQ(probe.Get(CANCEL, "enabled"), "false");

        // Input 8 tapped in and applied: the rack holds the gang with it.
        cParameterEar ear(OnProgram(rack), gangParameter, RACK_EAR);
        ASSERT_TRUE(Tap(probe, 7, "true"));
        EXPECT_EQ(probe.Get(CANCEL, "enabled"), "true");
        ASSERT_TRUE(probe.Click(APPLY));
        const std::vector<UBYTE> applied = InputGang({4, 5, 7});
        std::vector<UBYTE> last;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ear.Heard([&](const auto &v) { return v == applied; }, last); }))
            << "the rack never told the applied gang; last told " << last.size() << " bytes";
        EXPECT_TRUE(probe.WaitFor(APPLY, "enabled", "false")) << "the applied gang still reads as edited";
        EXPECT_EQ(probe.Get(CANCEL, "enabled"), "false");

        // Cancel drops a tapped strip.
        ASSERT_TRUE(Tap(probe, 9, "true"));
        ASSERT_TRUE(probe.Click(CANCEL));
        EXPECT_TRUE(probe.WaitFor(APPLY, "enabled", "false")) << "Cancel kept the edit";
        EXPECT_EQ(probe.Get(CANCEL, "enabled"), "false");

        // Leaving with an edit asks; its Cancel keeps the gang and the edit.
        ASSERT_TRUE(Tap(probe, 9, "true"));
        ASSERT_TRUE(probe.Click("GangingForm>" + Tab(3)));
        ASSERT_TRUE(probe.WaitFor(QUESTION, "visible", "true")) << "no question on leaving an edited gang";
        EXPECT_EQ(probe.Get(QByteArray(QUESTION) + ">Message Label Line 1", "Text"),
                  "Settings for this gang have not been applied.");
        ASSERT_TRUE(probe.Click(QByteArray(QUESTION) + ">Cancel Button"));
        EXPECT_TRUE(probe.WaitFor(QUESTION, "visible", "false"));
        EXPECT_EQ(probe.Get(APPLY, "enabled"), "true") << "the question's Cancel dropped the edit";
        EXPECT_EQ(probe.Get(MIX_TAB, "visible"), "false") << "the question's Cancel left the gang";

        // Discard drops the edit and shows the empty gang asked for.
        ASSERT_TRUE(probe.Click("GangingForm>" + Tab(3)));
        ASSERT_TRUE(probe.WaitFor(QUESTION, "visible", "true"));
        ASSERT_TRUE(probe.Click(QByteArray(QUESTION) + ">Discard Button"));
        EXPECT_TRUE(probe.WaitFor(MIX_TAB, "visible", "true")) << "Discard did not go to the empty gang";
        EXPECT_EQ(probe.Get(APPLY, "enabled"), "false");
        EXPECT_EQ(HeldValue(OnProgram(rack), gangParameter), applied) << "Discard reached the rack";

        // Back on the gang, an edit left with the question's Apply reaches
        // the rack, and the next gang shows.
        ASSERT_TRUE(probe.Click("GangingForm>" + Tab(GANG)));
        ASSERT_TRUE(probe.WaitFor(MIX_TAB, "visible", "false")) << "a clean gang did not show at once";
        ASSERT_TRUE(Tap(probe, 10, "true"));
        ASSERT_TRUE(probe.Click("GangingForm>" + Tab(4)));
        ASSERT_TRUE(probe.WaitFor(QUESTION, "visible", "true"));
        ASSERT_TRUE(probe.Click(QByteArray(QUESTION) + ">Apply Button"));
        const std::vector<UBYTE> asked = InputGang({4, 5, 7, 10});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ear.Heard([&](const auto &v) { return v == asked; }, last); }))
            << "the question's Apply never reached the rack";
        EXPECT_TRUE(probe.WaitFor(MIX_TAB, "visible", "true")) << "the question's Apply stayed on the gang";
        EXPECT_EQ(Underlined(probe, GANG), "1");
        EXPECT_EQ(Underlined(probe, 4), "0");
    }
    ASSERT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("No blocked tab change to resume!"));
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}
} // namespace ProgramFixture
