// "Talkback Archiver Restorer": mirrors whether the surface's talkback
// switch latches, whether PAFL is dimmed during talkback and the talkback
// attenuation. Shows of the first file version held each mix's talkback
// assignment: their recall hands the 64 assignments to the rack's channel
// mapper as talkback group 1. A partial recall restores the latching only.
//
// Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include <QString>

#include <string>

class cTalkbackArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UWORD M_LATCHING = 0x1000;
    static constexpr UWORD M_DIM_PAFL_ON_TALKBACK = 0x1001;
    static constexpr UWORD M_ATTENUATION = 0x1002;
    static constexpr UWORD M_GROUP_1_ASSIGNMENTS = 0x1003; // carries no mirrored value
    static constexpr int NUMBER_OF_ASSIGNMENTS = 64;
    static constexpr UBYTE CURRENT_VERSION = 2;
    static constexpr UBYTE ASSIGNMENTS_VERSION = 1;
    static const QString &SUBDIRECTORY;
    static const QString &TALKBACK_FILE_NAME;

    // `partialRecall` is the show file manager's flag, read at each recall.
    cTalkbackArchiverRestorer(const bool &partialRecall, const std::string &rackPrefix);

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool IsPartialRecallMember() const override { return true; }
    void InformOfShowVersion1(const bool *assignments);

    bool GetLatching() const { return mTalkbackLatching; }
    bool GetDimPAFLOnTalkback() const { return mDimPAFLOnTalkback; }
    UWORD GetAttenuation() const { return mTalkbackAttenuation; }

private:
    const bool &mPartialRecall;
    bool mTalkbackLatching = true;
    bool mDimPAFLOnTalkback = false;
    UWORD mTalkbackAttenuation = 0x8000;
};
