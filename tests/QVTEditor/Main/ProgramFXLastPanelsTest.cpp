// The running program's echo, de-esser, gated reverb, dimension and pitch
// doubler panels, as a second unit on loopback meets them: FX unit 1 loading
// each program in turn makes the FX screen put that model's panel up with
// its named drivers, meters and listen switches, and take the previous
// model's panel down; an empty slot then leaves no parameter control.
#include "ProgramCaughtUp.h"
#include "ProgramFXLoading.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXListenSwitchProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXLastPanelsTestDetail
{
namespace C = FXControlUnitProtocol;
namespace M = FXManagerProtocol;
using namespace ProgramFXLoading;
constexpr char LISTENER[] = "Program Test FX Last Panels Listener";
const std::string UNIT = "127.0.0.1/";
// Built from UNIT, which must stay defined above it, since globals of one source file are
// initialised in order. Control leaves the address out because the probe counts bare widget names;
// the test puts UNIT in front when it asks the finder.
const std::string SCREEN = UNIT + "Un ";

std::string ModelName(int type) { return std::string(C::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString(); }

// Parameter control `number` of unit 1's panel, as its widget is named.
std::string Control(int type, int number) { return "Un " + C::ControlName(ModelName(type), 0, C::PARAM_CONTROL, number); }

std::string Formatted(const char *format, int type, int number = 0)
{
    char name[160];
    std::snprintf(name, sizeof name, format, ModelName(type).c_str(), 1, number);
    return SCREEN + name;
}

// The same for formats that end in a word, such as METER_FORMAT with LEFT_TAP_METER.
std::string Formatted(const char *format, int type, const char *word)
{
    char name[160];
    std::snprintf(name, sizeof name, format, ModelName(type).c_str(), 1, word);
    return SCREEN + name;
}

// One program to load and what its panel must show. mProgram goes into the status sent to the
// rack, while mType only serves to build names; the two are separate numberings. mControls must
// not be empty, as the test waits for its first entry. mOthers holds complete names with the
// address and may be empty.
struct sModel
{
    UWORD mProgram;
    int mType;
    std::vector<int> mControls;
    std::vector<std::string> mOthers;
};

// Both ends are included, so 11 to 14 gives four numbers; a first above last gives none.
std::vector<int> Numbers(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// The order is the loading order: each entry is expected to push out the panel of the one before
// it, so neighbours need different types for their control names to differ.
std::vector<sModel> Models()
{
    constexpr int ECHO = 34;
    constexpr int DE_ESSER = 21;
    constexpr int GATED_VERB = 10;
    constexpr int DIMENSION = 35;
    constexpr int PITCH_DOUBLER = 20;
    // Controls 1 to 7 and 10, eight in all; 8 and 9 are not looked for.
    std::vector<int> deEsser = Numbers(1, 7);
    deEsser.push_back(10);
    // Thirteen controls: 1 to 9 and 11 to 14, without 10.
    std::vector<int> doubler = Numbers(1, 9);
    for (int n : Numbers(11, 14))
        doubler.push_back(n);
    // The envelope graph has no control 2, so its numbers cannot come from Numbers.
    std::vector<std::string> gatedGraph;
    for (int n : {1, 3, 4, 5})
        gatedGraph.push_back(Formatted(C::GRAPH_PARAM_CONTROL_FORMAT, GATED_VERB, n));
    return {
        {IFX_ECHO,
         ECHO,
         Numbers(1, 8),
         {Formatted(C::METER_FORMAT, ECHO, C::LEFT_TAP_METER), Formatted(C::METER_FORMAT, ECHO, C::RIGHT_TAP_METER)}},
        {IFX_DEESSER,
         DE_ESSER,
         deEsser,
         {Formatted(FXListenSwitchProtocol::NAME_FORMAT, DE_ESSER, 14),
          Formatted(FXListenSwitchProtocol::NAME_FORMAT, DE_ESSER, 15),
          Formatted(C::OUTPUT_METER_FORMAT, DE_ESSER, 1), Formatted(C::OUTPUT_METER_FORMAT, DE_ESSER, 3)}},
        {IFX_GATED_VERB, GATED_VERB, Numbers(1, 9), gatedGraph},
        {IFX_DIMENSION_CHORUS, DIMENSION, Numbers(1, 2), {Formatted(C::METER_FORMAT, DIMENSION, C::LEFT_TAP_METER)}},
        {IFX_PITCH_DOUBLER, PITCH_DOUBLER, doubler, {}},
    };
}

// How many widgets of the program carry `name`.
int Widgets(cProgramProbe &probe, const std::string &name) { return probe.Count(QByteArray::fromStdString(name)).first; }
} // namespace ProgramFXLastPanelsTestDetail

TEST_F(KalixVantorProgram, EachOfTheLastFiveModelsPutsItsPanelUpInTurnAndAnEmptySlotLeavesNoControl)
{
    using namespace ProgramFXLastPanelsTestDetail;
    // The probe gets a port of its own beside mPort, and the program must be started with it
    // before the probe below can connect.
    const quint16 probePort = FreeTcpPort();
    QByteArray output;
    OnTheFXScreen(
        Online::WithProbe(KalixVantor(), probePort), mPort, LISTENER, 4,
        [&](cRunningProgram &program, cNameFinder &finder, cListener &listener) {
            cProgramProbe probe(probePort, {&program});
            const UWORD manager = finder.Find(ManagerName(1));
            ASSERT_NE(manager, INVALID_HANDLE);
            const std::vector<sModel> models = Models();
            // Points into `models`, which is const and outlives the loop, so the pointer stays
            // valid from one round to the next.
            const sModel *previous = nullptr;
            for (const sModel &model : models)
            {
                SCOPED_TRACE(ModelName(model.mType));
                finder.Send(manager, listener, M::P_STATUS, Status(model.mProgram));
                // The first control stands for the whole panel: without it the test gives up here
                // instead of waiting for every other name. ASSERT leaves only this lambda, so the
                // output check at the end still runs.
                ASSERT_TRUE(finder.Appears(UNIT + Control(model.mType, model.mControls.front())))
                    << "no panel for program " << model.mProgram;
                for (int number : model.mControls)
                    EXPECT_TRUE(finder.Appears(UNIT + Control(model.mType, number))) << number;
                for (const std::string &name : model.mOthers)
                    EXPECT_TRUE(finder.Appears(name)) << name;
                // A peer's search still finds a name it found once: the
                // previous panel's controls are counted among the widgets,
                // which carry their drivers' names.
                EXPECT_EQ(Widgets(probe, Control(model.mType, model.mControls.front())), 1);
                // The old widgets may go a little after the new ones appear, hence the wait for a
                // count of zero. The first model has no predecessor to check.
                if (previous != nullptr)
                    for (int number : previous->mControls)
                        EXPECT_TRUE(cPeerUnit::WaitUntil(
                            [&] { return Widgets(probe, Control(previous->mType, number)) == 0; }))
                            << Control(previous->mType, number) << " stayed";
                previous = &model;
            }
            // All five models are checked again, because the loop never saw the last one's panel
            // go and an earlier one must not have come back.
            finder.Send(manager, listener, M::P_STATUS, Status(IFX_EMPTY_RACK, ""));
            for (const sModel &model : models)
                for (int number : model.mControls)
                    EXPECT_TRUE(
                        cPeerUnit::WaitUntil([&] { return Widgets(probe, Control(model.mType, number)) == 0; }))
                        << Control(model.mType, number) << " stayed with an empty slot";
        },
        &output);
    EXPECT_FALSE(output.contains("No FX font style")) << output.constData();
}
} // namespace ProgramFixture
