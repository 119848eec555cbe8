// "Copy Paste Reset Manager" against recording peers named as the rack's
// processing objects: the commands a copy, paste or reset sends, the
// statuses it carries, refusals, permissions, missing objects and the
// reset of its state.
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include "Surface/Core/CopyPasteReset/CopyPasteResetManager.h"

#include <map>
#include <set>

namespace
{
// A processing object: answers a status request with its own status (its
// name's length, then 0xA0 + the request count; or, short, the first byte
// alone) and records every message.
class cStatusPeer : public cNetObject
{
public:
    // With refuse set, a status request is answered by a failure without data. With firstByteOnly,
    // the reply succeeds but is one byte long.
    explicit cStatusPeer(const char *name, bool refuse = false, bool firstByteOnly = false)
        : cNetObject(name, 16), mRefuse(refuse), mFirstByteOnly(firstByteOnly)
    {
    }
    // Unregisters while the derived object is still whole, before its record of messages is
    // destroyed.
    ~cStatusPeer() override { Unregister(); }
    // Only status requests are answered. A set or a reset gets no reply, yet the manager still
    // reports those tasks complete, so it does not wait for one.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        sReceived received;
        received.mMethod = message.mMethod;
        received.mPayload.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        // Recorded before the answer is built, because the answer counts this request too: the
        // first message gives 0xA0 + 1 = 0xA1.
        mReceived.push_back(received);
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            // Three possible lengths: 0 for a refusal, 1 for the first byte alone, 3 for a full
            // status.
            mMessage.SetLength(mRefuse ? 0 : mFirstByteOnly ? 1 : 3);
            if (!mRefuse)
            {
                mMessage.SetDataBufferUBYTE(1, 0);
                if (!mFirstByteOnly)
                {
                    // The name's length marks which kind of object the data came from. "Dynamics
                    // Unit 04" has 16 characters, so its first status is {1, 16, 0xA1}.
                    mMessage.SetDataBufferUBYTE(UBYTE(std::string(GetName()).size()), 1);
                    mMessage.SetDataBufferUBYTE(UBYTE(0xA0 + mReceived.size()), 2);
                }
            }
            SendReply(message.mConnectionId, message.mSource, mRefuse ? M_REPLY_FAIL : M_REPLY_OK);
        }
    }
    std::vector<sReceived> mReceived;
    bool mRefuse;
    bool mFirstByteOnly;
};

// The ten objects that a copy of a whole input channel asks for their status. Each entry is a
// format that takes the channel's number, counted from 1.
const char *const INPUT_CHANNEL_OBJECTS[] = {ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR,
                                             ChannelObjectNames::STEREO_IMAGE,
                                             PreampModelProtocol::UNIT_NAME,
                                             HighPassFilterProtocol::UNIT_NAME,
                                             ParametricEQProtocol::INPUT_LPF_NAME,
                                             ChannelObjectNames::GATE,
                                             ParametricEQProtocol::GATE_SIDE_CHAIN_NAME,
                                             ParametricEQProtocol::INPUT_PEQ_NAME,
                                             ChannelObjectNames::INPUT_COMPRESSOR,
                                             ChannelObjectNames::INPUT_DELAY};

// Fills the number into one of the name formats. Names count from 1, so callers pass the channel
// index plus one.
std::string Numbered(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    snprintf(name, sizeof name, format, number);
    return name;
}

// Fixture that runs the manager against status peers and a listener. Tests send a request, let all
// messages run, then look at what each peer received and what the listener heard. Permissions,
// pairs, inserts and the undo flag are fixture members read through callbacks, so a test can
// change them between two requests.
class CopyPasteResetManager : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mPairs[0] = true; // inputs 1 and 2
        mPairs[1] = true; // inputs 3 and 4
        // No rack prefix is set, so the peers carry the bare object names.
        sCopyPasteResetSources sources;
        // Two mono groups and two mono auxes, which makes a mono group of index 5 one that does
        // not exist.
        sources.mMixerConfiguration = [] { return MakeMixerConfiguration(2, 0, 0, 0, 2, 0, 1, true, 0, 0, 1); };
        sources.mStereoInputPairs = [this] { return mPairs; };
        // Input index n uses rack socket n, so the preamp of input index 0 is number 01.
        sources.mActiveInputSource = [](UBYTE input) { return sAudioSource{SOURCE_STAGEBOX_INPUT, input, 0}; };
        sources.mRackInputSockets = [] { return 48; };
        // Inserts are looked up by channel index and by whether insert B is meant. A pair missing
        // from mInserts has no source, so tests list only the inserts they use.
        sources.mInsertSource = [this](const sChannelStripKey &key, bool insertB) {
            auto it = mInserts.find({key.mChannelStripNumber, insertB});
            return it == mInserts.end() ? NO_AUDIO_SOURCE : it->second;
        };
        cCopyPasteResetHelpers::Instance()->SetHelpers(sources);
        // The first callback allows an area unless it is in mDenied, and the second tells whether
        // a scene store can be undone.
        mManager = Make<cCopyPasteResetManager>([this](int area) { return mDenied.count(area) == 0; },
                                                [this] { return mUndo; });
        mListener = Make<cListener>("CPR Listener");
        // The listener subscribes to both outcomes. Requests are posted with source handle 0, so
        // these notifications are how a test learns the result.
        for (UWORD parameter : {CopyPasteResetProtocol::P_TASK_COMPLETE, CopyPasteResetProtocol::P_CANNOT_DO})
            Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                 Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), parameter, parameter));
        // The subscriptions must be in place before the first request, or its outcome would go
        // unheard.
        Drain();
    }
    void TearDown() override
    {
        cCoreTest::TearDown();
        // The helpers go after the base class has torn down, but while this fixture still exists,
        // since their callbacks point into it.
        cCopyPasteResetHelpers::DeleteInstance();
    }

    // Creates a peer and files it under its name for Methods(). A second peer of the same name
    // would replace the first in the map.
    cStatusPeer *Peer(const std::string &name, bool refuse = false, bool firstByteOnly = false)
    {
        cStatusPeer *peer = Make<cStatusPeer>(name.c_str(), refuse, firstByteOnly);
        mPeers[name] = peer;
        return peer;
    }
    // Takes the number as the names count it, from 1, while Copy, Paste and Reset count channels
    // from 0. PeersForInputChannel(6) thus matches a request for number 5.
    void PeersForInputChannel(int number)
    {
        for (const char *format : INPUT_CHANNEL_OBJECTS)
            Peer(Numbered(format, number));
    }
    // Posts the three request bytes, target, strip type and number, and drains the messages, so
    // the whole task has run when this returns.
    void Request(UWORD method, UBYTE target, eChannelStripType type, UBYTE number)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, method, {target, UBYTE(type), number});
        Drain();
    }
    void Copy(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(CopyPasteResetProtocol::P_COPY_REQUEST, target, type, number);
    }
    void Paste(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(CopyPasteResetProtocol::P_PASTE_REQUEST, target, type, number);
    }
    void Reset(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(CopyPasteResetProtocol::P_RESET_REQUEST, target, type, number);
    }
    // What the listener heard: (method, payload) in order, then forgotten.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Heard()
    {
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> heard;
        // Take() also empties the listener. Tests call Heard() without using its result to drop
        // the outcome of a preparing step.
        for (const sReceived &r : mListener->Take())
            heard.push_back({r.mMethod, r.mPayload});
        return heard;
    }
    // Lists the methods a peer has received since it was created, without clearing them. Asking
    // for a peer that was never made throws from at(), so a mistyped name cannot pass as silence.
    std::vector<UWORD> Methods(const std::string &peer) const
    {
        std::vector<UWORD> methods;
        for (const sReceived &r : mPeers.at(peer)->mReceived)
            methods.push_back(r.mMethod);
        return methods;
    }
    // The expected report of a finished task. The first byte is 1 for a copy, 2 for a paste and 3
    // for a reset.
    static std::pair<UWORD, std::vector<UBYTE>> Complete(UBYTE task, UBYTE target, UBYTE type, UBYTE number)
    {
        return {CopyPasteResetProtocol::P_TASK_COMPLETE, {task, target, type, number}};
    }
    // The expected refusal. In these tests status 1 answers a copy that is not possible, 3 a paste
    // that does not fit what was copied, and 5 a reset that is not possible.
    static std::pair<UWORD, std::vector<UBYTE>> CannotDo(UBYTE status, UBYTE target)
    {
        return {CopyPasteResetProtocol::P_CANNOT_DO, {status, target}};
    }

    cCopyPasteResetManager *mManager = nullptr;
    cListener *mListener = nullptr;
    // Pointers for looking peers up by name; the fixture does not delete them itself.
    std::map<std::string, cStatusPeer *> mPeers;
    std::array<bool, 64> mPairs{};
    // Keyed by channel index and true for insert B, false for insert A.
    std::map<std::pair<int, bool>, sAudioSource> mInserts;
    // Area numbers in which the user may change nothing; empty means that everything is allowed.
    std::set<int> mDenied;
    bool mUndo = false;
};

TEST_F(CopyPasteResetManager, CopyOfAnInputChannelGetsTenStatusesFromTheLeftOfItsPair)
{
    PeersForInputChannel(1);
    // The request names index 1, the right side of the first pair. The manager moves it to the
    // left, so the objects numbered 01 are asked and the report below says number 0.
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 1);
    for (const char *format : INPUT_CHANNEL_OBJECTS)
        EXPECT_EQ(Methods(Numbered(format, 1)), std::vector<UWORD>{M_ALL_GET_CURRENT_STORE}) << format;
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(1, 1, 1, 0)}));
    EXPECT_EQ(mManager->GetState(), cCopyPasteResetManager::STATE_IDLE);
    // Ten commands were queued, and all have been worked off by the time the completion is heard.
    EXPECT_EQ(mManager->GetNumberOfCommands(), 0u);
    const auto &trim = mManager->GetStoredStatus(CPR_DATA_TRIM);
    EXPECT_TRUE(trim.mHasData);
    // The first byte of a status is kept apart from the data that follows it.
    EXPECT_EQ(trim.mFirstByte, 1);
}

TEST_F(CopyPasteResetManager, PasteSendsEachStoredStatusToTheDestinationObjects)
{
    PeersForInputChannel(1);
    PeersForInputChannel(6);
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0);
    Heard();
    // Index 5 belongs to no stereo pair, so each object numbered 06 is set exactly once.
    Paste(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 5);
    const std::string gate = Numbered(ChannelObjectNames::GATE, 6);
    ASSERT_EQ(mPeers[gate]->mReceived.size(), 1u);
    EXPECT_EQ(mPeers[gate]->mReceived[0].mMethod, M_ALL_SET_CURRENT_STORE);
    const UBYTE length = UBYTE(std::string("Gate, Input Channel 01").size());
    // The peer's three bytes arrive unchanged: 1, then 22 for the length of the source gate's
    // name, then 0xA1 because the copy was the first message the source received.
    EXPECT_EQ(mPeers[gate]->mReceived[0].mPayload, (std::vector<UBYTE>{1, length, 0xA1}));
    for (const char *format : INPUT_CHANNEL_OBJECTS)
        EXPECT_EQ(Methods(Numbered(format, 6)), std::vector<UWORD>{M_ALL_SET_CURRENT_STORE}) << format;
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(2, 1, 1, 5)}));
}

TEST_F(CopyPasteResetManager, RefusalsAnswerCannotDoAndSendNothing)
{
    PeersForInputChannel(1);
    // Its refusal, and the completion of the copy after it, are dropped by Heard() below. The copy
    // is needed so that the next paste fails for its channel type and not for want of data.
    Paste(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0); // nothing copied
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0);
    Heard();
    Paste(CPR_TARGET_CHANNEL, MONO_GROUP_CHANNEL, 0);            // input onto a mix
    Copy(CPR_TARGET_PEQ_LF_GAIN, INPUT_CHANNEL, 0);              // band gains only reset
    Copy(CPR_TARGET_CHANNEL, MONO_FX_SEND_CHANNEL, 0);           // no channel of an FX send
    // mUndo is still false at this point, so there is no store to take back.
    Reset(CPR_TARGET_SCENE_STORE_UNDO, INPUT_CHANNEL, 0);        // nothing to undo
    Reset(CPR_TARGET_MIX_ASSIGNMENTS, MIDI_STRIP_CHANNEL, 0);    // no routing to reset
    // Five requests give five refusals in the order they were sent, each naming the target that
    // was asked for.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{
                           CannotDo(3, 1), CannotDo(1, 15), CannotDo(1, 1), CannotDo(5, 30), CannotDo(5, 2)}));
}

TEST_F(CopyPasteResetManager, PasteWithNothingCopiedIsRefused)
{
    // The manager is new here, so the paste meets an empty copy. Status 3 is the same as for a
    // copy that does not fit the channel.
    Paste(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0);
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{CannotDo(3, 1)}));
}

TEST_F(CopyPasteResetManager, PreampAndTrimPastedOnAStereoInputReachBothSides)
{
    cStatusPeer *preamp = Peer("RirizOdu Analogue Input, Number 01");
    Peer("Digital Attenuator Input Channel 01");
    // Although input index 0 is in a stereo pair, the copy reads the left preamp only, and that
    // single status later serves both sides.
    Copy(CPR_TARGET_PREAMP_AND_TRIM, INPUT_CHANNEL, 0);
    EXPECT_EQ(preamp->mReceived.size(), 1u);
    Heard();
    // Numbers 3 and 4 are input indices 2 and 3, the second stereo pair.
    for (int n : {3, 4})
    {
        Peer(Numbered(IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n));
        Peer(Numbered(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n));
    }
    // This gate exists so that its silence proves nothing was sent. Without the peer, a gate
    // command would just fail to find its object.
    Peer("Gate, Input Channel 03");
    // The target differs from the one copied: a whole channel is requested after a copy of preamp
    // and trim. The paste is accepted and sends just the two kinds of data that were copied.
    Paste(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 2);
    for (int n : {3, 4})
    {
        // A preamp takes its status by a method of its own, while the trim takes the usual store
        // message.
        EXPECT_EQ(Methods(Numbered(IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n)),
                  std::vector<UWORD>{CopyPasteResetProtocol::M_PREAMP_SET_STATUS})
            << n;
        EXPECT_EQ(Methods(Numbered(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, n)),
                  std::vector<UWORD>{M_ALL_SET_CURRENT_STORE})
            << n;
    }
    EXPECT_TRUE(Methods("Gate, Input Channel 03").empty());
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(2, 1, 1, 2)}));
}

TEST_F(CopyPasteResetManager, ResetsSendDefaultsOrZeroDecibelParameters)
{
    const std::string intermediate = "Parametric EQ, Input Channel 01 - Intermediate";
    Peer(intermediate);
    Peer("Gate, Input Channel 01");
    Peer("SCF Gate, Input Channel 01");
    Reset(CPR_TARGET_PEQ_LF_GAIN, INPUT_CHANNEL, 0);
    // Index 1 is the right side of a pair, so the reset goes to the objects numbered 01 and is
    // reported for number 0.
    Reset(CPR_TARGET_GATE, INPUT_CHANNEL, 1);
    ASSERT_EQ(mPeers[intermediate]->mReceived.size(), 1u);
    // A single gain is reset by sending its parameter with the value for 0 dB, not by loading
    // defaults, which would also change the other bands.
    EXPECT_EQ(mPeers[intermediate]->mReceived[0].mMethod, 0x1006);
    EXPECT_EQ(mPeers[intermediate]->mReceived[0].mPayload, (std::vector<UBYTE>{0x80, 0x00}));
    EXPECT_EQ(Methods("Gate, Input Channel 01"), std::vector<UWORD>{M_ALL_COPY_DEFAULT_TO_CURRENT_STORE});
    // Resetting a gate includes the filter of its side chain, an object of its own.
    EXPECT_EQ(Methods("SCF Gate, Input Channel 01"), std::vector<UWORD>{M_ALL_COPY_DEFAULT_TO_CURRENT_STORE});
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(3, 15, 1, 0),
                                                                         Complete(3, 12, 1, 0)}));
}

// Each band gain and the AMM priority is reset with its own parameter of
// the unit's relay (or of the mixer), at 0 dB.
TEST_F(CopyPasteResetManager, ResetsOfOneGainSendTheirParameterOfTheRelayOrMixer)
{
    // One gain to reset, the peer that must receive it and the parameter it must arrive as.
    struct sCase
    {
        const char *mWhat;
        UBYTE mTarget;
        eChannelStripType mStrip;
        UBYTE mNumber;
        const char *mPeer;
        UWORD mParameter;
    };
    // Bands follow each other in the relay's parameters: the LF gain is 0x1006, LM 0x1007 and HF
    // 0x1009. The FX return's LM target is likewise its LF target plus one. The mixer's name holds
    // no channel number, so only the parameter can tell which input is meant.
    const sCase cases[] = {
        {"input PEQ HF gain", CPR_TARGET_PEQ_HF_GAIN, INPUT_CHANNEL, 2,
         "Parametric EQ, Input Channel 03 - Intermediate", 0x1009},
        {"FX return PEQ LM gain", CPR_TARGET_FX_PEQ_LF_GAIN + 1, FX_RETURN_CHANNEL, 1,
         "Parametric EQ, FX Return 02 - Intermediate", 0x1007},
        {"mix GEQ band 12 gain", CPR_TARGET_NEQ_BAND_12_GAIN, MONO_GROUP_CHANNEL, 0,
         "Graphic EQ, Mix Channel 01 - Intermediate", 0x1057},
        {"AMM priority of input 5", CPR_TARGET_AMM_PRIORITY, INPUT_CHANNEL, 4, "AutoMicMixer", 0x108A}};
    for (const sCase &c : cases)
    {
        cStatusPeer *peer = Peer(c.mPeer);
        Reset(c.mTarget, c.mStrip, c.mNumber);
        ASSERT_EQ(peer->mReceived.size(), 1u) << c.mWhat;
        EXPECT_EQ(peer->mReceived[0].mMethod, c.mParameter) << c.mWhat;
        EXPECT_EQ(peer->mReceived[0].mPayload, (std::vector<UBYTE>{0x80, 0x00})) << c.mWhat;
        // The number comes back unchanged, because input index 2 is already the left of its pair
        // and index 4 belongs to none.
        EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{
                               Complete(3, c.mTarget, UBYTE(c.mStrip), c.mNumber)}))
            << c.mWhat;
    }
}

TEST_F(CopyPasteResetManager, TheUndoOfASceneStoreGoesToTheIntermediateWhileItCanBeUndone)
{
    cStatusPeer *intermediate = Peer(SceneManagerIntermediateProtocol::OBJECT_NAME);
    Reset(CPR_TARGET_SCENE_STORE_UNDO, INPUT_CHANNEL, 0);
    // The peer exists, so an empty record means that the refused undo was not sent.
    EXPECT_TRUE(intermediate->mReceived.empty());
    // The manager asks through its callback for each request, so the same reset is accepted from
    // here on.
    mUndo = true;
    // Any strip will do, even one that does not exist.
    Reset(CPR_TARGET_SCENE_STORE_UNDO, INPUT_CHANNEL, 200);
    EXPECT_EQ(Methods(SceneManagerIntermediateProtocol::OBJECT_NAME),
              std::vector<UWORD>{M_ALL_COPY_DEFAULT_TO_CURRENT_STORE});
    // Both outcomes in order: first the refusal, then a completion that repeats number 200 as it
    // was asked, because this target skips the check for an existing channel.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{CannotDo(5, 30), Complete(3, 30, 1, 200)}));
    // Only a reset undoes a store.
    Copy(CPR_TARGET_SCENE_STORE_UNDO, INPUT_CHANNEL, 0);
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{CannotDo(1, 30)}));
}

TEST_F(CopyPasteResetManager, PasteAndResetLeaveOutWhatTheUserMayNotChange)
{
    Peer("Highpass Filter Input Channel 01");
    Peer("Lowpass Filter Input Channel 01");
    Peer("Highpass Filter Input Channel 06");
    Peer("Lowpass Filter Input Channel 06");
    Copy(CPR_TARGET_FILTER, INPUT_CHANNEL, 0);
    Heard();
    // Area 12 covers the filters. It is denied only after the copy, so the paste has data to send
    // and is held back by permission alone.
    mDenied = {12};
    Paste(CPR_TARGET_FILTER, INPUT_CHANNEL, 5);
    Reset(CPR_TARGET_FILTER, INPUT_CHANNEL, 5);
    EXPECT_TRUE(Methods("Highpass Filter Input Channel 06").empty());
    EXPECT_TRUE(Methods("Lowpass Filter Input Channel 06").empty());
    // Both tasks still report completion: what may not be changed is left out and does not turn
    // the request into a refusal.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(2, 9, 1, 5),
                                                                         Complete(3, 9, 1, 5)}));
}

TEST_F(CopyPasteResetManager, InsertADynamicsPastedOnInsertBBorrowsTheCopiedData)
{
    // Unit numbers in a source count from 0, so unit 3 on insert A of input index 0 is the object
    // "Dynamics Unit 04".
    mInserts[{0, false}] = {SOURCE_DYNAMICS_UNIT, 3, 0};
    // The destination is insert B of input index 5, with unit 7, named "Dynamics Unit 08".
    mInserts[{5, true}] = {SOURCE_DYNAMICS_UNIT, 7, 0};
    Peer("Dynamics Unit 04");
    cStatusPeer *target = Peer("Dynamics Unit 08");
    Copy(CPR_TARGET_DYNAMICS_INSERT_A, INPUT_CHANNEL, 0);
    // Insert B was never copied. The paste finds no data of its own kind and takes the status
    // stored for insert A.
    Paste(CPR_TARGET_DYNAMICS_INSERT_B, INPUT_CHANNEL, 5);
    ASSERT_EQ(target->mReceived.size(), 1u);
    EXPECT_EQ(target->mReceived[0].mMethod, M_ALL_SET_CURRENT_STORE);
    // The data is that of unit 04: a first byte of 1, the 16 characters of its name and its first
    // request.
    EXPECT_EQ(target->mReceived[0].mPayload, (std::vector<UBYTE>{1, 16, 0xA1}));
}

// The data of a status is what follows its first byte: a reply of the first
// byte alone holds none, so the paste traces it and sends nothing, and the
// other insert's data may stand in for it.
TEST_F(CopyPasteResetManager, AStatusReplyOfItsFirstByteAloneHoldsNoData)
{
    // Input index 0 is the source for both copies, with units 04 and 05. The paste targets are
    // insert B of index 5 (unit 08) and insert A of index 6 (unit 09).
    mInserts[{0, false}] = {SOURCE_DYNAMICS_UNIT, 3, 0};
    mInserts[{0, true}] = {SOURCE_DYNAMICS_UNIT, 4, 0};
    mInserts[{5, true}] = {SOURCE_DYNAMICS_UNIT, 7, 0};
    mInserts[{6, false}] = {SOURCE_DYNAMICS_UNIT, 8, 0};
    Peer("Dynamics Unit 04");
    Peer("Dynamics Unit 05", false, true);
    cStatusPeer *insertB = Peer("Dynamics Unit 08");
    cStatusPeer *insertA = Peer("Dynamics Unit 09");
    // Insert B of input 1 answers with its first byte alone.
    Copy(CPR_TARGET_DYNAMICS_INSERT_B, INPUT_CHANNEL, 0);
    // The reply was a success, so it is its length that decides: nothing follows the first byte.
    EXPECT_FALSE(mManager->GetStoredStatus(CPR_DATA_DYNAMICS_INSERT_B).mHasData);
    {
        cTraceCollector traces;
        // Insert A has not been copied yet and insert B holds no data, so neither can stand in for
        // the other.
        Paste(CPR_TARGET_DYNAMICS_INSERT_A, INPUT_CHANNEL, 6);
        EXPECT_EQ(traces.Count("Trying to set status with no data for"), 1);
    }
    EXPECT_TRUE(insertA->mReceived.empty());
    // Insert A's data stands in for the first-byte-only insert B.
    Copy(CPR_TARGET_DYNAMICS_INSERT_A, INPUT_CHANNEL, 0);
    Paste(CPR_TARGET_DYNAMICS_INSERT_B, INPUT_CHANNEL, 5);
    ASSERT_EQ(insertB->mReceived.size(), 1u);
    // The data comes from unit 04, copied through insert A. The short status of insert B from the
    // earlier copy does not block the loan.
    EXPECT_EQ(insertB->mReceived[0].mPayload, (std::vector<UBYTE>{1, 16, 0xA1}));
}

TEST_F(CopyPasteResetManager, MissingObjectsAndRefusedRepliesSkipOnlyTheirCommand)
{
    // Only the gate exists, and it refuses; the other nine are not found.
    Peer("Gate, Input Channel 01", true);
    cTraceCollector traces;
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0);
    // The two traces differ right after "object": this text, with its colon, does not occur in the
    // one for a refused status, so the nine missing objects and the refusing gate are counted
    // apart.
    EXPECT_EQ(traces.Count("Failed to find object: "), 9);
    EXPECT_EQ(traces.Count("Failed to find object for get status: Gate, Input Channel 01"), 1);
    // The copy ends as complete even though it stored nothing, since each failure skips its own
    // command and the queue moves on.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(1, 1, 1, 0)}));
    // A refused status leaves no data behind that a later paste could send.
    EXPECT_FALSE(mManager->GetStoredStatus(CPR_DATA_GATE).mHasData);
    EXPECT_EQ(mManager->GetState(), cCopyPasteResetManager::STATE_IDLE);
}

TEST_F(CopyPasteResetManager, ShortRequestsAndAbsentChannelsAreTracedAndSendNothing)
{
    cTraceCollector traces;
    // Two bytes instead of three: the channel number is missing.
    Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, CopyPasteResetProtocol::P_COPY_REQUEST, {1, 1});
    Drain();
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 200);
    // Index 5 is past the two mono groups of this configuration.
    Reset(CPR_TARGET_CHANNEL, MONO_GROUP_CHANNEL, 5);
    EXPECT_EQ(traces.Count("Copy/paste/reset request too short"), 1);
    EXPECT_EQ(traces.Count("Requested channel does not exist. Type: 1 Number: 200"), 1);
    EXPECT_EQ(traces.Count("Requested channel does not exist. Type: 2 Number: 5"), 1);
    // Neither a completion nor a refusal is sent, so whoever made such a request hears nothing.
    EXPECT_TRUE(Heard().empty());
    // The copy of the absent channel must not be remembered as the copied target, or a later paste
    // would look possible.
    EXPECT_EQ(mManager->GetCopiedTarget(), CPR_TARGET_NONE);
}

TEST_F(CopyPasteResetManager, ResetStateMachineDropsTheWorkAndTheCopy)
{
    PeersForInputChannel(1);
    Copy(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 0);
    Heard();
    // A paste is queued and its first search started, then the
    // configuration changes before the answer arrives.
    PeersForInputChannel(6);
    {
        // The manager is called directly under the lock instead of through Post and Drain, which
        // would run the paste to its end before its state could be seen.
        cSyscallPollLocker lock;
        cJTNetMessage paste = MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0,
                                              CopyPasteResetProtocol::P_PASTE_REQUEST,
                                              {CPR_TARGET_CHANNEL, INPUT_CHANNEL, 5});
        mManager->EntrypointMessage(paste);
        // The request has queued its commands and is waiting for its first destination object to
        // be found.
        EXPECT_EQ(mManager->GetState(), cCopyPasteResetManager::STATE_FIND_FOR_SET);
        mManager->ResetStateMachine();
    }
    // Lets any late answer to the search arrive. After the reset it must not revive the paste.
    Drain();
    EXPECT_TRUE(Methods("Digital Attenuator Input Channel 06").empty());
    EXPECT_EQ(mManager->GetCopiedTarget(), CPR_TARGET_NONE);
    EXPECT_EQ(mManager->GetNumberOfCommands(), 0u);
    // The stored statuses go along with the queue, so data copied under the old configuration
    // cannot be pasted under the new one.
    EXPECT_FALSE(mManager->GetStoredStatus(CPR_DATA_TRIM).mHasData);
    Paste(CPR_TARGET_CHANNEL, INPUT_CHANNEL, 5);
    EXPECT_EQ(Heard().back(), CannotDo(3, 1));
    // A new copy after the reset still runs to its end.
    Copy(CPR_TARGET_GATE, INPUT_CHANNEL, 0);
    // Shows that the reset leaves the manager ready for work and not waiting for an answer that
    // belongs to the dropped paste.
    EXPECT_EQ(Heard(), (std::vector<std::pair<UWORD, std::vector<UBYTE>>>{Complete(1, 12, 1, 0)}));
}

TEST_F(CopyPasteResetManager, DataTypesOfTargetsFollowTheChannelKind)
{
    using tList = cCopyPasteResetManager::tDataTypeList;
    // The list depends on the kind of channel as well as the target: an aux has a graphic EQ but
    // no gate or preamp.
    EXPECT_EQ(cCopyPasteResetManager::GetDataTypesForTarget(CPR_TARGET_CHANNEL, {MONO_AUX_CHANNEL, 0}),
              (tList{CPR_DATA_TRIM, CPR_DATA_PEQ, CPR_DATA_GEQ, CPR_DATA_COMPRESSOR, CPR_DATA_DELAY}));
    EXPECT_EQ(cCopyPasteResetManager::GetDataTypesForTarget(CPR_TARGET_MIX_ASSIGNMENTS, {INPUT_CHANNEL, 0}),
              (tList{CPR_DATA_MIX_ASSIGNMENTS, CPR_DATA_DIRECT_OUT}));
    // An FX send has no preamp, so only the trim remains of the pair.
    EXPECT_EQ(cCopyPasteResetManager::GetDataTypesForTarget(CPR_TARGET_PREAMP_AND_TRIM, {MONO_FX_SEND_CHANNEL, 0}),
              (tList{CPR_DATA_TRIM}));
    // Target 42 is the gain of the twelfth graphic EQ band, and 43 below stands for no data.
    EXPECT_EQ(cCopyPasteResetManager::GetDataTypesForTarget(eCopyPasteResetTarget(42), {MONO_GROUP_CHANNEL, 0}),
              (tList{CPR_DATA_GEQ_BAND_12_GAIN}));
    // An empty list is how a target that the channel does not have is reported.
    EXPECT_TRUE(cCopyPasteResetManager::GetDataTypesForTarget(CPR_TARGET_GATE, {MONO_GROUP_CHANNEL, 0}).empty());
    EXPECT_TRUE(cCopyPasteResetManager::GetDataTypesForTarget(eCopyPasteResetTarget(43), {INPUT_CHANNEL, 0}).empty());
}
} // namespace
