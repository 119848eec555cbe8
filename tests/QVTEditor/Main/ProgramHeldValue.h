// What a running program's net object holds at one parameter, read by a
// short-lived synced listener of the test's own peer: a case on a shared
// boot notes a value before it changes it and checks it is back at its end.
// Header-only.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
// What `name` holds at `parameter`, as it answers a new synced listener;
// empty when it does not answer within the condition limit.
inline std::vector<UBYTE> HeldValue(const std::string &name, UWORD parameter)
{
    // A name of its own for each reader: the program keeps the handle it
    // found for a name, and a reader gone before would be told instead.
    static std::atomic<int> readers{0};
    const std::string READER = "Program Held Value Reader " + std::to_string(++readers);
    std::unique_ptr<cListener> reader;
    {
        cSyscallPollLocker lock;
        reader = std::make_unique<cListener>(READER.c_str(), 1);
        RequestParameterLink(name, parameter, READER, PARAMETER_BASE, true, false);
    }
    std::vector<UBYTE> told;
    cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = reader->ReceivedWithMethod(PARAMETER_BASE);
        if (heard.empty())
            return false;
        told = heard.back().mPayload;
        return !told.empty();
    });
    cSyscallPollLocker lock;
    // Dropped without a word should the reader be gone before the builder
    // comes to it.
    RequestOptionalParameterLink(name, parameter, READER, PARAMETER_BASE, 0, false, true);
    reader.reset();
    return told;
}

// The first 16-bit word of what `name` holds at `parameter`; -1 when it
// does not answer with one.
inline int HeldWord(const std::string &name, UWORD parameter)
{
    const std::vector<UBYTE> held = HeldValue(name, parameter);
    return held.size() >= 2 ? int(held[0]) << 8 | held[1] : -1;
}
} // namespace ProgramFixture
