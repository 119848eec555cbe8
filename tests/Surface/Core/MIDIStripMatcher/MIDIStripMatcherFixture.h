// A core drained by hand with the surface's MIDI manager (and so its strip
// matcher) and a client that hears what the matcher reports.
#pragma once

#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/MIDIStripMatcher/MasterMIDIStripMatcher.h"
#include "Surface/Core/SurfaceMIDIManager/SurfaceMIDIManager.h"

#include <utility>
#include <vector>

namespace MIDIStripMatcherTestDetail
{
using tBytes = std::vector<UBYTE>;
namespace P = MIDIStripMatcherProtocol;

// One report: identifier and value.
using tReport = std::pair<int, UBYTE>;

class MIDIStripMatcherCore : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        mManager = Make<cSurfaceMIDIManager>();
        mMatcher = &mManager->GetStripMatcher();
        mClient = Make<cListener>("Matcher Client", 2);
    }
    // The client hears `sourceMethod` of `object` under the same number.
    void Listen(cNetObject *object, UWORD sourceMethod, UBYTE sync = 0)
    {
        Post(0, object->GetHandle(), mClient->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, mClient->GetHandle(), sourceMethod, sourceMethod, 0, sync));
        Drain();
    }
    void ListenToValues(int first = 0, int count = P::NUMBER_OF_IDENTIFIERS)
    {
        for (int id = first; id < first + count; ++id)
            Listen(mMatcher, P::ValueParameter(id));
    }
    // {n, bytes} to the pattern parameter of `identifier`.
    void SetPattern(int identifier, const tBytes &pattern)
    {
        tBytes payload{UBYTE(pattern.size())};
        payload.insert(payload.end(), pattern.begin(), pattern.end());
        SendPattern(identifier, payload);
    }
    void SendPattern(int identifier, const tBytes &payload)
    {
        Post(0, mMatcher->GetHandle(), 0xFFFF, P::PatternParameter(identifier), payload);
        Drain();
    }
    void SetDefaultPatterns()
    {
        for (int kind = 0; kind < P::NUMBER_OF_KINDS; ++kind)
            for (int strip = 0; strip < P::NUMBER_OF_STRIPS; ++strip)
            {
                const auto message = MIDIStripProtocol::DefaultMessage(kind, UBYTE(strip));
                SetPattern(P::Identifier(kind, strip), {message.mStatus, message.mNumber, P::VALUE_PLACEHOLDER});
            }
    }
    // MIDI into the manager's node parameter, as the rack's manager sends it.
    void SendMIDI(const tBytes &bytes, UWORD parameter = MIDIManagerProtocol::P_MIDI)
    {
        Post(0, mManager->GetHandle(), 0xFFFF, parameter, bytes);
        Drain();
    }
    // The reports the client heard, taken.
    std::vector<tReport> Reports()
    {
        std::vector<tReport> reports;
        for (const sReceived &r : mClient->Take())
            if (r.mMethod >= P::P_FIRST_VALUE && r.mMethod <= P::P_LAST_VALUE && r.mPayload.size() == 1)
                reports.emplace_back(r.mMethod - P::P_FIRST_VALUE, r.mPayload[0]);
        return reports;
    }
    std::vector<tBytes> Heard(UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const sReceived &r : mClient->Take())
            if (r.mMethod == method)
                payloads.push_back(r.mPayload);
        return payloads;
    }

    cSurfaceMIDIManager *mManager = nullptr;
    cMasterMIDIStripMatcher *mMatcher = nullptr;
    cListener *mClient = nullptr;
};
} // namespace MIDIStripMatcherTestDetail
