// What the FX program cases send and hear: the FX screen opened by its key,
// a whole status of an FX program for the rack's FX manager of a unit, with
// every value at its parameter's minimum but the ones a case sets, a
// listener's record of a word, and a panel's control driver linked to the
// rack.
// Header-only.
#pragma once

#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/ContinuousController.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramFixture
{
namespace ProgramFXLoading
{
inline std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value & 0xFF)}; }

// Where FX parameter `index`'s value lies in a status.
inline int ValueOffset(int index)
{
    namespace M = FXManagerProtocol;
    return index < M::NUMBER_OF_VALUES / 2 ? M::STATUS_VALUES_0 + 2 * index
                                           : M::STATUS_VALUES_24 + 2 * (index - M::NUMBER_OF_VALUES / 2);
}

inline void PutValue(std::vector<UBYTE> &bytes, int index, UWORD value)
{
    const int at = ValueOffset(index);
    bytes[size_t(at)] = UBYTE(value >> 8);
    bytes[size_t(at) + 1] = UBYTE(value & 0xFF);
}

// `program` named `name`, every value at its minimum but those of `set`
// (index, value).
inline std::vector<UBYTE> Status(UWORD program, const char *name = "Panel Test",
                                 const std::vector<std::pair<int, UWORD>> &set = {})
{
    namespace M = FXManagerProtocol;
    std::vector<UBYTE> bytes(M::STATUS_LENGTH, 0);
    bytes[M::STATUS_VERSION] = M::STATUS_VERSION_LATEST;
    bytes[M::STATUS_PROGRAM_TYPE] = UBYTE(program >> 8);
    bytes[M::STATUS_PROGRAM_TYPE + 1] = UBYTE(program & 0xFF);
    std::snprintf(reinterpret_cast<char *>(&bytes[M::STATUS_NAME]), M::NAME_BYTES, "%s", name);
    for (int i = 0; i < M::NUMBER_OF_VALUES; ++i)
        PutValue(bytes, i, cFXProgramDefine::GetParameterType(program, ULONG(i)).mMin);
    for (const auto &value : set)
        PutValue(bytes, value.first, value.second);
    return bytes;
}

// "FXForm <model>": the unit name of FX model `type`'s panel on the FX
// screen.
inline std::string FXScreenModelName(int type)
{
    return std::string(FXControlUnitProtocol::FX_SCREEN_HOST) + " " + GetFXUnitType(type).mName.toStdString();
}

// "127.0.0.1/Un FXForm <model> 1 ParamControl <number>": a parameter
// control of FX unit 1's panel as a peer finds it.
inline std::string UnitOneControl(int type, int number)
{
    namespace C = FXControlUnitProtocol;
    return "127.0.0.1/Un " + C::ControlName(FXScreenModelName(type), 0, C::PARAM_CONTROL, number);
}

// "127.0.0.1/Un …" from a format given the model, unit 1 and a word and a
// number, or a number only.
inline std::string UnitOneName(const char *format, int type, const char *word, int number)
{
    char name[160];
    std::snprintf(name, sizeof name, format, FXScreenModelName(type).c_str(), 1, word, number);
    return std::string("127.0.0.1/Un ") + name;
}
inline std::string UnitOneName(const char *format, int type, int number = 0)
{
    char name[160];
    std::snprintf(name, sizeof name, format, FXScreenModelName(type).c_str(), 1, number);
    return std::string("127.0.0.1/Un ") + name;
}

// `part` quarters of the way from FX parameter `index`'s minimum in
// `program` to its maximum.
inline UWORD Between(eIFXDSPProgType program, int index, int part)
{
    const sIFXParameterType record = cFXProgramDefine::GetParameterType(program, ULONG(index));
    return UWORD(record.mMin + (record.mMax - record.mMin) * part / 4);
}

// The listener heard `value` at `method`.
inline bool Heard(cListener &listener, UWORD method, UWORD value)
{
    for (const sReceived &record : listener.ReceivedWithMethod(method))
        if (record.mPayload == Word(value))
            return true;
    return false;
}

// Waits until the screen's control driver `control` (as the finder looks it
// up) is linked to the rack: `listener` links to the control at `into`,
// then gives the rack's `rackObject` the value `rackValue` at
// `rackParameter`, which the control takes through its link, once it is
// there, and passes on to the listener. The control's link is made both
// ways at once, so a value given to the control from then on reaches the
// rack. `rackValue` lies within the parameter's range: the rack would pass
// on a value outside it corrected.
inline ::testing::AssertionResult ControlLinkedToTheRack(cNameFinder &finder, cListener &listener,
                                                         const std::string &control, UWORD into,
                                                         const std::string &rackObject, UWORD rackParameter,
                                                         UWORD rackValue)
{
    if (::testing::AssertionResult linked = LinkedFromProgram(
            finder, control, cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, listener, into, false);
        !linked)
        return linked;
    const UWORD rack = finder.Find(rackObject);
    if (rack == INVALID_HANDLE)
        return ::testing::AssertionFailure() << rackObject << " not found";
    finder.Send(rack, listener, rackParameter, Word(rackValue));
    if (!cPeerUnit::WaitUntil([&] { return Heard(listener, into, rackValue); }))
        return ::testing::AssertionFailure() << control << " never took the value " << rackValue << " of "
                                             << rackObject;
    return ::testing::AssertionSuccess();
}

// "127.0.0.1/FX Manager 0N": the rack's FX manager of `unit` (from 1).
inline std::string ManagerName(int unit)
{
    char name[32];
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
    return std::string("127.0.0.1/") + name;
}

// The running program's touch screen shows its FX screen: its key pressed
// on behalf of `listener`, and the screen's rack objects there.
inline bool OpenFXScreen(cNameFinder &finder, cListener &listener)
{
    const std::string unit = "127.0.0.1/";
    const UWORD keys = finder.Find(unit + TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (keys == INVALID_HANDLE)
        return false;
    finder.Send(keys, listener, UWORD(TouchScreenShellProtocol::P_TFT_SWITCH_FIRST + TFT_SWITCH_FX), {1});
    return cPeerUnit::WaitUntil(
        [&] { return finder.Find(unit + "Un " + FXRackScreenProtocol::DIRECT_OUT_SOURCE_NAME) != INVALID_HANDLE; });
}
// Boots the program and opens its FX screen for a peer, whose listener has
// the given number of parameters, and runs the case there; then the
// program stops and must have printed no ERROR line. The program's output
// goes to *output when asked for.
inline void OnTheFXScreen(const sProgramToRun &run, quint16 port, const char *listenerName, int parameters,
                          const std::function<void(cRunningProgram &, cNameFinder &, cListener &)> &body,
                          QByteArray *output = nullptr)
{
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("UID Complete in:"));
    {
        cPeerUnit peer(port);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(listenerName, parameters);
        }
        if (OpenFXScreen(finder, *listener))
            body(program, finder, *listener);
        else
            ADD_FAILURE() << "the FX key built no FX rack screen";
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(LetGoOfPeers(port));
    program.ReadFor(300);
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
    if (output != nullptr)
        *output = program.Output();
}

// The same with the program's widget probe on `probePort`, and the button
// of FX unit `unit` (from 1) touched first, so that the screen shows that
// unit's panel.
inline void OnAnFXUnitOfTheFXScreen(
    const sProgramToRun &run, quint16 port, quint16 probePort, int unit, const char *listenerName, int parameters,
    const std::function<void(cRunningProgram &, cProgramProbe &, cNameFinder &, cListener &)> &body,
    QByteArray *output = nullptr)
{
    OnTheFXScreen(
        Online::WithProbe(run, probePort), port, listenerName, parameters,
        [&](cRunningProgram &program, cNameFinder &finder, cListener &listener) {
            cProgramProbe probe(probePort, {&program});
            const QByteArray button = "cFXForm::mFXButton:" + QByteArray::number(unit - 1);
            if (cPeerUnit::WaitUntil([&] { return bool(probe.Click(button)); }))
                body(program, probe, finder, listener);
            else
                ADD_FAILURE() << "FX unit " << unit << "'s button: " << probe.LastAnswer().constData();
        },
        output);
}
} // namespace ProgramFXLoading
} // namespace ProgramFixture
