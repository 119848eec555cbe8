// The running program's processing overview pages, as a second unit on
// loopback meets them: once a bookmark has shown a page, its insert and
// delay panels' objects are there under their names, the delay panel's
// value follows the rack's delay relay of the selected channel, and its
// driver refuses a temperature without its word.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/FiltersFormProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramProcessingOverviewTest
{
using namespace ProgramPeerMessages;
namespace O = ProcessingOverviewProtocol;
// The bookmark of the overview page, on the first channel of a strip type.
constexpr char OVERVIEW[] = "Processing/Overview";
// The three tests that make a listener through Hears and the one that builds it by hand all use
// this name. A parameter link names its receiver by such a string, so the listener and the request
// for its link must agree on it.
constexpr const char *LISTENER = "Program Processing Overview Listener";

// Fills a printf-style format that takes a single string. The format arrives at run time, so a
// format with another set of arguments would read arguments that were not passed. Band fader names
// take a bank and a number and are therefore formatted directly in the tests.
std::string Named(const char *format, const char *name)
{
    return QString::asprintf(format, name).toStdString();
}

// The engine mix of the main, once the lite has selected it; -1 if it
// never does.
int SelectedMain()
{
    namespace S = ChannelSelectorProtocol;
    // Both the listener and the link request below use this name. If the two differed, the link
    // would be asked for on behalf of another object and the wait would run out with -1.
    constexpr const char *SELECTION = "Program Overview Selection Listener";
    std::unique_ptr<cListener> selection;
    {
        // The lock covers making the listener and asking for its link, and ends with this block,
        // so the wait further down runs without holding it.
        cSyscallPollLocker lock;
        selection = std::make_unique<cListener>(SELECTION, 1);
        // The lite's channel selection is asked for at PARAMETER_BASE, which is the method the
        // scan below filters on. The two must stay the same.
        RequestParameterLink(OnProgram(S::LITE_OBJECT_NAME), S::PARAM_CHANNEL_SELECT, SELECTION, PARAMETER_BASE,
                             true, false);
    }
    // -1 stands for "not told yet". Mix 0 is a valid answer, so callers must test for a value of
    // at least 0 and not for non-zero.
    int mix = -1;
    cPeerUnit::WaitUntil(
        [&] {
            // Every poll reads the whole list again, and the last matching record in it wins.
            // Selections of other channel types are passed over. The length is tested before the
            // bytes are indexed, so a shorter payload is skipped without being read.
            for (const sReceived &record : selection->ReceivedWithMethod(PARAMETER_BASE))
                if (record.mPayload.size() >= S::CHANNEL_SELECT_LENGTH && record.mPayload[0] == MAIN_CHANNEL)
                    mix = record.mPayload[2];
            // The result of the wait is dropped on purpose of the return value: after a timeout
            // mix is still -1, and that is what the caller gets.
            return mix >= 0;
        },
        WaitLimits::ConditionMs());
    // The listener is destroyed here by hand because locals go in reverse order: the lock,
    // declared later, would be released first and the listener would then be destroyed without it.
    cSyscallPollLocker lock;
    selection.reset();
    return mix;
}

// The output's ERROR lines that name an overview object.
QList<QByteArray> OverviewErrors(const QByteArray &output)
{
    // A line counts when it holds both texts, in this exact case. Errors of other objects are left
    // out, and an output without a match gives an empty list, which is what the tests expect.
    QList<QByteArray> errors;
    for (const QByteArray &line : output.split('\n'))
        if (line.contains("ERROR") && line.contains("Overview Form"))
            errors.append(line);
    return errors;
}
} // namespace ProgramProcessingOverviewTest

// Opens the overview for an input, looks for the panel objects by name, then drives the delay from
// the rack's end and reads it at the panel's value field. The malformed message comes last, after
// the check for errors.
TEST_F(KalixVantorProgram, TheInputOverviewsPanelsAreThereAndItsDelayFollowsTheSelectedInputsRelay)
{
    using namespace ProgramProcessingOverviewTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string insertA = Named(O::INSERT_DRIVER_FORMAT, O::INPUT_INSERT_A_PANEL_NAME);
    const std::string driver = Named(O::DELAY_DRIVER_FORMAT, O::INPUT_PANEL_NAME);
    const std::string field = Named(O::DELAY_VALUE_FORMAT, O::INPUT_PANEL_NAME);
    {
        // The peer has a block of its own so that it is gone before the program is stopped. The
        // finder is a reference into the peer and must not be used after the block.
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, OVERVIEW, insertA, INPUT_CHANNEL)) << program.Output().constData();
        // These are expectations and not assertions, so one run reports all the names that are
        // missing. Opening the page above is an assertion because the rest of the test depends on
        // it.
        for (const std::string &name : {Named(O::INSERT_DRIVER_FORMAT, O::INPUT_INSERT_B_PANEL_NAME), driver, field,
                                        Named(O::DELAY_BYPASS_FORMAT, O::INPUT_PANEL_NAME),
                                        Named(FiltersFormProtocol::HPF_GRAPH_FORMAT, O::INPUT_PANEL_NAME),
                                        Named(FiltersFormProtocol::LPF_GRAPH_FORMAT, O::INPUT_PANEL_NAME),
                                        Named(FiltersFormProtocol::HPF_FREQUENCY_FORMAT, O::INPUT_PANEL_NAME),
                                        Named(FiltersFormProtocol::LPF_FREQUENCY_FORMAT, O::INPUT_PANEL_NAME)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        // The bookmark selected input 1: a delay set on its relay at the rack
        // reaches the panel's value.
        std::unique_ptr<cListener> listener;
        // Inputs are numbered from 1 in the relay's name, so the 1 here is the first input, the
        // one the bookmark selects.
        const std::string relay = QString::asprintf(DelayProtocol::INPUT_INTERMEDIATE_NAME, 1).toStdString();
        ASSERT_TRUE(SendTo(finder, relay, DelayProtocol::P_DELAY, {0x01, 0x23}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, field, PARAMETER_BASE, {0x01, 0x23}, LISTENER)) << program.Output().constData();
        // A second, different value shows that the field follows a change and does not merely hold
        // the first value it was given.
        ASSERT_TRUE(SendTo(finder, relay, DelayProtocol::P_DELAY, {0x02, 0x40}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, field, PARAMETER_BASE, {0x02, 0x40}, LISTENER));
        // This is checked before the empty temperature is sent, so the refusal that message
        // provokes cannot count as an error here.
        EXPECT_TRUE(OverviewErrors(program.Output()).isEmpty()) << OverviewErrors(program.Output()).join('\n').constData();
        // A temperature without its word is refused by the driver.
        ASSERT_TRUE(SendTo(finder, driver, O::P_DELAY_TEMPERATURE, {}, eLookUp::UNTIL_THERE));
        // The expected text begins with the driver's own name, so a refusal printed by another
        // object does not satisfy the wait.
        EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(driver + ": a temperature without its word"),
                                          WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

// Opens the same bookmark for the main channel and feeds the delay driver two kinds of bad units:
// a message with no byte at all, and a byte whose value is out of range.
TEST_F(KalixVantorProgram, TheMixOverviewsInsertAndDelayDriversAreThereOnceItsPageShows)
{
    using namespace ProgramProcessingOverviewTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string insert = Named(O::INSERT_DRIVER_FORMAT, O::MIX_PANEL_NAME);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, OVERVIEW, insert, MAIN_CHANNEL)) << program.Output().constData();
        const std::string driver = Named(O::DELAY_DRIVER_FORMAT, O::MIX_PANEL_NAME);
        EXPECT_TRUE(finder.Appears(OnProgram(driver)));
        // The driver takes the rack's units, and refuses a unit outside the
        // table without harm.
        ASSERT_TRUE(SendTo(finder, driver, O::P_DELAY_UNITS, {}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput(QByteArray::fromStdString(driver + ": delay units without their byte"),
                                          WaitLimits::ConditionMs()));
        // Unlike the empty message above, this one has its byte, so it passes the length check and
        // is refused for its value. The printed text repeats the value in decimal, hence the 9 in
        // the expected line.
        ASSERT_TRUE(SendTo(finder, driver, O::P_DELAY_UNITS, {9}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput("delay units 9 are not in the table", WaitLimits::ConditionMs()));
    }
    EXPECT_TRUE(program.Stop());
}

// Follows a band from the rack's graphic EQ to the overview's fader. The rack unit's name depends
// on which mix the main is, so the test has to learn that from the lite before it can address the
// unit.
TEST_F(KalixVantorProgram, TheMixOverviewsGEQPanelFollowsTheSelectedMixsGraphicEQOnTheRack)
{
    using namespace ProgramProcessingOverviewTest;
    namespace G = GraphicEQWidgetProtocol;
    namespace S = ChannelSelectorProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string bank = Named(G::FADER_BANK_NAME, O::GEQ_PANEL_NAME);
    // The name is built in two steps: the panel's name gives the bank's name, and the bank's name
    // with a band number gives the fader's. Bands count from 1.
    const std::string firstFader = QString::asprintf(G::BAND_FADER_NAME, bank.c_str(), 1).toStdString();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, OVERVIEW, O::GEQ_TYPE_DRIVER_NAME, MAIN_CHANNEL)) << program.Output().constData();
        for (const std::string &name :
             {firstFader, QString::asprintf(G::BAND_FADER_NAME, bank.c_str(), 28).toStdString(),
              Named(InputPreampFormProtocol::GAIN_FORMAT, O::MIX_PANEL_NAME),
              Named(InputPreampFormProtocol::VSC_MODE_FORMAT, O::MIX_PANEL_NAME),
              Named(O::PREAMP_MODEL_TYPE_FORMAT, O::MIX_PANEL_NAME),
              Named(PEQGraphWidgetProtocol::PEQ_NAME, O::MIX_PANEL_NAME),
              Named(O::COMP_GRAPH_FORMAT, O::MIX_PANEL_NAME), Named(O::COMP_TYPE_WATCHER_FORMAT, O::MIX_PANEL_NAME)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        // The bank ends at band 28. The absence of band 29 is checked after the loop has waited
        // for band 28, so it is not mistaken for a bank that is still being built. Find is used
        // because a missing name is the expected result.
        EXPECT_EQ(finder.Find(OnProgram(QString::asprintf(G::BAND_FADER_NAME, bank.c_str(), 29).toStdString())),
                  INVALID_HANDLE);

        // The bookmark selected the main mix; the lite tells its engine mix.
        const int mix = SelectedMain();
        ASSERT_GE(mix, 0) << "the lite never told the selected main";
        // Band 1 moved on the rack's graphic EQ of that mix reaches the
        // panel's first fader.
        const std::string unit = QString::asprintf(GraphicEQProtocol::INTERMEDIATE_NAME, mix + 1).toStdString();
        std::unique_ptr<cListener> listener;
        // I_BAND_FADER is the method of band 1, and the following bands take the following
        // numbers. The high byte counts whole decibels around 0x80, as in the fader test below:
        // 0x83 is +3 dB, and 0x7A, sent next, is 6 below 0x80, so -6 dB.
        ASSERT_TRUE(SendTo(finder, unit, GraphicEQProtocol::I_BAND_FADER, {0x83, 0x00}, eLookUp::UNTIL_THERE)) << unit;
        EXPECT_TRUE(Hears(listener, firstFader, PARAMETER_BASE, {0x83, 0x00}, LISTENER))
            << program.Output().constData();
        ASSERT_TRUE(SendTo(finder, unit, GraphicEQProtocol::I_BAND_FADER, {0x7A, 0x00}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, firstFader, PARAMETER_BASE, {0x7A, 0x00}, LISTENER));
        // The type driver refuses a type without its byte, and only traces.
        ASSERT_TRUE(SendTo(finder, O::GEQ_TYPE_DRIVER_NAME, G::P_GEQ_TYPE, {}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(program.WaitForOutput("GEQ Overview Type Driver: an empty GEQ type message is ignored",
                                          WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

// Here the peer writes to the lite itself and not to a unit on the rack, then listens at the
// panel's trim for the same two bytes.
TEST_F(KalixVantorProgram, TheInputOverviewsPreampPanelHearsTheLiteForTheSelectedInput)
{
    using namespace ProgramProcessingOverviewTest;
    namespace F = InputPreampFormProtocol;
    namespace S = ChannelSelectorProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string trim = Named(F::TRIM_FORMAT, O::INPUT_PANEL_NAME);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, OVERVIEW, trim, INPUT_CHANNEL)) << program.Output().constData();
        // The loop runs over formats, not finished names, and a failure prints the format, which
        // tells which kind of control is missing.
        for (const char *format : {F::GAIN_FORMAT, F::PHANTOM_FORMAT, F::PAD_EXPONENT_FORMAT, F::POLARITY_FORMAT,
                                   F::VSC_MODE_FORMAT, O::PREAMP_MODEL_TYPE_FORMAT})
            EXPECT_TRUE(finder.Appears(OnProgram(Named(format, O::INPUT_PANEL_NAME)))) << format;
        // The trim the lite shows for the selected input reaches the panel.
        std::unique_ptr<cListener> listener;
        ASSERT_TRUE(SendTo(finder, S::LITE_OBJECT_NAME, S::PARAM_PREAMP_TRIM, {0x83, 0x00}, eLookUp::UNTIL_THERE));
        EXPECT_TRUE(Hears(listener, trim, PARAMETER_BASE, {0x83, 0x00}, LISTENER)) << program.Output().constData();
        EXPECT_TRUE(OverviewErrors(program.Output()).isEmpty()) << OverviewErrors(program.Output()).join('\n').constData();
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}

// Proves the links from the lite to the gate and compressor objects by their refusals: a value
// that is too short can be refused by an overview object only if the lite has passed it on.
TEST_F(KalixVantorProgram, TheInputOverviewsGatePEQAndCompressorPanelsAreThereAndHearTheLite)
{
    using namespace ProgramProcessingOverviewTest;
    namespace D = DynamicsFormsProtocol;
    namespace P = PEQGraphWidgetProtocol;
    namespace S = ChannelSelectorProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const std::string gateWatcher = Named(O::GATE_TYPE_WATCHER_FORMAT, O::GATE_PANEL_NAME);
    const std::string gateGraph = Named(O::GATE_GRAPH_FORMAT, O::GATE_PANEL_NAME);
    const std::string compWatcher = Named(O::COMP_TYPE_WATCHER_FORMAT, O::INPUT_PANEL_NAME);
    const std::string compGraph = Named(O::COMP_GRAPH_FORMAT, O::INPUT_PANEL_NAME);
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(Open(finder, OVERVIEW, gateWatcher, INPUT_CHANNEL)) << program.Output().constData();
        for (const std::string &name :
             {gateGraph, Named(GateExpanderPanelsProtocol::GRAPH_NAME_FORMAT, O::GATE_PANEL_NAME),
              Named(O::GATE_SCF_GRAPH_FORMAT, O::GATE_PANEL_NAME), Named(O::GATE_GR_METER_FORMAT, O::GATE_PANEL_NAME),
              Named(O::GATE_IN_OUT_FORMAT, O::GATE_PANEL_NAME), Named(P::PEQ_NAME, O::INPUT_PANEL_NAME),
              Named(P::HPF_NAME, O::INPUT_PANEL_NAME), Named(P::LPF_NAME, O::INPUT_PANEL_NAME), compWatcher, compGraph,
              Named(O::COMP_SCF_GRAPH_FORMAT, O::INPUT_PANEL_NAME), Named(O::COMP_GR_METER_FORMAT, O::INPUT_PANEL_NAME),
              Named(O::COMP_IN_OUT_FORMAT, O::INPUT_PANEL_NAME)})
            EXPECT_TRUE(finder.Appears(OnProgram(name))) << name;
        // No other page is open: what the lite passes on reaches the
        // overview's watchers and graphs, which refuse a value too short.
        const std::string lite = S::LITE_OBJECT_NAME;
        // The types are sent with no byte and the thresholds with one. Each is below what its
        // receiver takes, so each should leave a line in the output.
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_TYPE, {}, eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_GATE_THRESHOLD, {0x80}, eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_TYPE, {}, eLookUp::UNTIL_THERE));
        ASSERT_TRUE(SendTo(finder, lite, S::PARAM_COMPRESSOR_THRESHOLD, {0x80}, eLookUp::UNTIL_THERE));
        // The expected text is made from the receiver's method and name, not from the lite's
        // parameter. Both watchers use P_WATCHER_TYPE, so the name is what tells the gate's
        // refusal from the compressor's.
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_WATCHER_TYPE, gateWatcher), WaitLimits::ConditionMs()))
            << program.Output().constData();
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_GATE_GRAPH_THRESHOLD, gateGraph), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_WATCHER_TYPE, compWatcher), WaitLimits::ConditionMs()));
        EXPECT_TRUE(program.WaitForOutput(TooShort(D::P_COMP_GRAPH_THRESHOLD, compGraph), WaitLimits::ConditionMs()));
        // The refusals have been waited for by now, so this also requires that none of them is an
        // ERROR line naming an overview object.
        EXPECT_TRUE(OverviewErrors(program.Output()).isEmpty()) << OverviewErrors(program.Output()).join('\n').constData();
    }
    EXPECT_TRUE(program.Stop());
}

// Runs the opposite way to the overview's GEQ test: the fader on the page is moved and the rack's
// unit is listened to.
TEST_F(KalixVantorProgram, AGraphicEQPageFaderMovesTheSelectedMixsGraphicEQOnTheRack)
{
    using namespace ProgramProcessingOverviewTest;
    namespace G = GraphicEQWidgetProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    // This bank is named after the graphic EQ form, not after the overview's GEQ panel, so the
    // fader below is a different object from the overview's.
    const std::string bank = Named(G::FADER_BANK_NAME, G::FORM_BASE_NAME);
    const std::string fader = QString::asprintf(G::BAND_FADER_NAME, bank.c_str(), 3).toStdString();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // A bookmark selects the main mix first: the page's faders then
        // stand for its graphic EQ.
        ASSERT_TRUE(Open(finder, OVERVIEW, O::GEQ_TYPE_DRIVER_NAME, MAIN_CHANNEL)) << program.Output().constData();
        const int mix = SelectedMain();
        ASSERT_GE(mix, 0) << "the lite never told the selected main";
        const std::string unit = QString::asprintf(GraphicEQProtocol::INTERMEDIATE_NAME, mix + 1).toStdString();
        ASSERT_TRUE(finder.Appears(OnProgram(unit))) << unit;
        // The page itself comes with its tab.
        ASSERT_TRUE(Open(finder, "Processing/NEQ", fader, MAIN_CHANNEL)) << program.Output().constData();
        // Band 3's fader at +2 dB reaches band 3 of the rack's graphic EQ.
        // The page links its faders when it is built, just now: the fader
        // moves again (from +1 dB) until its link carries the move.
        std::unique_ptr<cListener> listener;
        {
            // The listener is linked to the rack's unit before any fader moves, so that the first
            // move that gets through can be heard.
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
            // Band n is at I_BAND_FADER + n - 1, so band 3 is at + 2. The sum is an int and is
            // cast back to the method's type.
            RequestParameterLink(OnProgram(unit), UWORD(GraphicEQProtocol::I_BAND_FADER + 2), LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        const UWORD band = finder.Find(OnProgram(fader));
        ASSERT_NE(band, INVALID_HANDLE);
        // Each round sends 0x81 and then 0x82, so the last value is a change even if the fader
        // already stood at 0x82 from the round before. The inner wait gives the move a short while
        // to arrive; if it does not, the outer wait starts another round.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            finder.Send(band, finder, PARAMETER_BASE, {0x81, 0x00});
            finder.Send(band, finder, PARAMETER_BASE, {0x82, 0x00});
            return cPeerUnit::WaitUntil([&] { return Heard(*listener, PARAMETER_BASE, {0x82, 0x00}); }, 500);
        })) << program.Output().constData();
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
