// What the program tests of the multiband dynamics page share: a peer
// patches input 1's insert A into unit 1 through the rack's channel mapper
// and selects input 1, so that the insert page shows unit 1's control page.
#pragma once

#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsPage
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *HOST = "Insert A";

inline std::string OnProgram(const std::string &name) { return PEER + name; }

// A patch table of `count` entries with only entry `index` patched.
inline std::vector<UBYTE> PatchTable(int count, int index, eAudioSourceType type, UWORD number)
{
    std::vector<UBYTE> table;
    for (int n = 0; n < count; ++n)
    {
        const bool patched = n == index;
        table.push_back(UBYTE(patched ? type : SOURCE_MUTED_CHANNEL));
        table.push_back(UBYTE(patched ? number >> 8 : 0));
        table.push_back(UBYTE(patched ? number & 0xFF : 0));
    }
    return table;
}

// The insert A page's own in switch, there from when the page is made.
inline constexpr char INSERT_A_PAGE[] = "Un Insert A In Switch";

// Patches unit 1 into input 1's insert A, shows the insert A page by its
// bookmark and selects input 1 (after another input, so that it is a new
// selection) once, then waits until the page's first control appears; false
// when it never does. The selection is sent once the insert A page and the
// user interface's channel select listener are there: the listener comes
// after the channels it looks up, and the page follows every selection of a
// channel from then on, and takes a patch that reaches the user interface
// after the selection as it comes.
inline bool ShowUnitOnesPage(cNameFinder &finder, const cNetObject &sender)
{
    namespace D = DynamicsUnitProtocol;
    namespace F = DynamicsFormProtocol;
    if (!finder.Appears(OnProgram(D::ClientName(0))))
        return false;
    const UWORD mapper = finder.Find(OnProgram(ChannelMapperProtocol::OBJECT_NAME));
    if (mapper == INVALID_HANDLE)
        return false;
    finder.Send(mapper, sender, ChannelMapperProtocol::P_DYNAMICS_UNIT_PATCH,
                PatchTable(D::NUMBER_OF_UNITS, 0, SOURCE_INPUT_INSERT_SEND_1, 0));
    finder.Send(mapper, sender, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH,
                PatchTable(128, 0, SOURCE_DYNAMICS_UNIT, 0));
    if (!ProgramPeerMessages::Open(finder, "Processing/InsertA", INSERT_A_PAGE, INPUT_CHANNEL) ||
        !finder.Appears(OnProgram(cUIChannelSelectListener::OBJECT_NAME)))
        return false;
    const UWORD banks = finder.Find(OnProgram(cUIChannelSelectListener::OBJECT_NAME));
    if (banks == INVALID_HANDLE)
        return false;
    finder.Send(banks, sender, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 1});
    finder.Send(banks, sender, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 0});
    const std::string firstControl = OnProgram(F::ParamControlName(F::FormName(HOST, 0), 0));
    return cPeerUnit::WaitUntil([&] { return finder.Find(firstControl) != INVALID_HANDLE; }, WaitLimits::ConditionMs());
}
} // namespace ProgramDynamicsPage
} // namespace ProgramFixture
