// The naming net object of the embedded recall popup: as the user moves the
// scene number to recall, it fetches the name of that scene (or patch) from
// the chosen unit, in the protocol of the unit's family, and hands it to the
// popup through cEmbeddedPatchRecallOwner::SetAddPatchName.
//
// Ticks and handlers run on the dispatch thread and read the popup only
// through the owner. A request that is answered neither by a name nor by a
// refusal leaves the object waiting; a moved number is asked for once the
// answer is in. A unit without the family's naming object leaves it silent.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/FarUnitFamiliesProtocol.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchBoxType.h"

#include <array>
#include <string>

struct sParameterLinkingCommand;

class QString;
class cEmbeddedPatchRecallOwner;

class cEmbeddedPatchRecallPatchNameInt : public cSeekObject
{
public:
    // Registers under `name` with two parameters and ticks, then seeks the
    // naming object of `unitName`'s family (links to it for an oRQ-Vemo
    // rack). Caller holds the dispatch lock.
    cEmbeddedPatchRecallPatchNameInt(const char *name, cEmbeddedPatchRecallOwner *owner, const char *unitName,
                                     eBoxType type);
    ~cEmbeddedPatchRecallPatchNameInt() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

    // Forgets the number last named, so that the next tick names it again.
    // Caller holds the dispatch lock.
    void ClearCurrentPatch();
    eBoxType GetBoxType() const { return mBoxType; }

    // The object that names the scenes of a unit of family `type`: the
    // connected rack's own (with `rackPrefix`) for BOX_TYPE_LOCAL, otherwise
    // "<unitName>/<object>"; empty for the oRQ-Vemo family (which is
    // linked to) and an unknown family.
    static std::string NamingObjectName(eBoxType type, const std::string &unitName, const std::string &rackPrefix);
    // The system builder's call when a link end of the unit is not found.
    static void CallBackFunction(sParameterLinkingCommand *command);

private:
    static constexpr UWORD NONE = 0xFFFF;
    static constexpr int NUMBER_OF_LISTED_PATCHES = FarUnitFamiliesProtocol::NUMBER_OF_ORQ_VEMO_PATCHES;

    void CreateAssignments(const std::string &unitName);
    void FindPatchManager(const std::string &unitName);
    void GetSceneHeader(UWORD scene, UWORD method);
    void GetVYMPatchName(UWORD number);
    void GetPatch(UWORD number);
    // Kelvo73 patches only: any other family is traced.
    bool RefusesPatches() const;
    void GotSceneHeader(const cJTNetMessage &message);
    void GotVYMPatchName(const cJTNetMessage &message);
    void PatchGotInfo(const cJTNetMessage &message);
    void ExtractPatchHeader(const cJTNetMessage &message);
    void ExtractPatchData(const cJTNetMessage &message);
    void PatchDoesNotExist();
    void StoreAlloVemoPatchMetaData(const cJTNetMessage &message);
    void StorePatchOrder(const cJTNetMessage &message);
    void NameListedPatch(UWORD number);
    void EmitName(const QString &name);
    bool AwaitsAnswer() const { return mWaitingForPatch || mWaitingForSceneHeader || mWaitingForVYMName; }

    cEmbeddedPatchRecallOwner *mOwner;
    UWORD mNamingConnectionId = NONE;
    UWORD mNamingHandle = NONE;
    bool mNamingObjectFound = false;
    bool mAllPatchNamesReceived = false;
    bool mWaitingForPatch = false;
    bool mWaitingForSceneHeader = false;
    bool mWaitingForVYMName = false;
    bool mSearching = false;
    UWORD mLastRequested = NONE;
    UBYTE mReplyCount = 0;
    ULONG mPatchBytesReceived = 0;
    UWORD mExpectedPatchLength = 0;
    eBoxType mBoxType;
    std::array<std::string, NUMBER_OF_LISTED_PATCHES> mPatchNames;
    std::array<bool, NUMBER_OF_LISTED_PATCHES> mPatchNamed{};
    int mNumberOfPatchesNamed = 0;
    std::array<UBYTE, NUMBER_OF_LISTED_PATCHES> mPatchOrder{};
};
