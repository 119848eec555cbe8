// "PAFL Settings Archiver Restorer": mirrors every PAFL setting of the rack
// and the surface (talk-to-PAFL attenuators, PAFL modes, the surface's PAFL
// links and bus, PFL trims, the PAFL buses' delays, targets and main gains,
// the solo-in-place bus) and keeps them in one line of a show file.
//
// The delays of the PAFL buses are named by mix number, which the mixer
// configuration decides: they are linked for one store or recall only, and
// that operation completes when every delay has answered its link; then the
// links are removed. A recall ends by switching solo in place off.
//
// Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include "QVTCommon/MixerConfigurationSettings.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QTextStream;

class cPAFLSettingsArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    using tConfigurationSource = std::function<sMixerConfigurationSettings()>;

    static constexpr UWORD NUMBER_OF_PARAMETERS = 200;
    static constexpr int NUMBER_OF_PAFLS = 10;
    static constexpr int NUMBER_OF_MAINS = 6;
    static constexpr int NUMBER_OF_TALK_TO_PAFLS = 8;
    static constexpr int NUMBER_OF_PFL_TRIMS = 8;
    static constexpr int NUMBER_OF_VALUES_IN_FILE = 209;

    // Own methods.
    static constexpr UWORD M_TALK_TO_PAFL_MUTE = 0x1000;        // + attenuator
    static constexpr UWORD M_TALK_TO_PAFL_ATTENUATION = 0x1008; // + attenuator
    static constexpr UWORD M_PAFL_ADD_MODE = 0x1010;            // + bus
    static constexpr UWORD M_INPUT_AFL_MODE = 0x101A;           // + bus
    static constexpr UWORD M_OUTPUT_AFL_MODE = 0x1024;          // + bus
    static constexpr UWORD M_LINK_INPUT_PAFL_TO_MIX = 0x102E;
    static constexpr UWORD M_LINK_PAFL_TO_SEL = 0x102F;
    static constexpr UWORD M_LINK_MIX_PAFL_TO_MIX = 0x1030;
    static constexpr UWORD M_PFL_TRIM = 0x1031;   // + trim
    static constexpr UWORD M_PAFL_DELAY = 0x1039; // + bus
    static constexpr UWORD M_TARGET = 0x1043;     // + bus: strip type, strip number
    static constexpr UWORD M_LEFT_GAIN = 0x104D;  // + 10 main + bus
    static constexpr UWORD M_RIGHT_GAIN = 0x1089; // + 10 main + bus
    static constexpr UWORD M_PAFL_NUMBER = 0x10C5;
    static constexpr UWORD M_SOLO_IN_PLACE_OFF = 0x10C6; // carries no value
    static constexpr UWORD M_SOLO_IN_PLACE_PAFL_NUMBER = 0x10C7;

    static constexpr UBYTE VERSION1 = 1;
    static constexpr UBYTE VERSION3 = 3;
    static constexpr UBYTE VERSION4 = 4;
    static constexpr UBYTE VERSION5 = 5;
    static constexpr UBYTE VERSION6 = 6;
    static constexpr char DATA_SEPERATOR = ',';
    static const QString &SUBDIRECTORY;
    static const QString &PAFL_SETTINGS_FILENAME;

    // `partialRecall` is the show file manager's flag, read at each store
    // and recall; `configuration` gives the rack's mixer configuration now.
    cPAFLSettingsArchiverRestorer(const bool &partialRecall, const std::string &rackPrefix,
                                  tConfigurationSource configuration);

    void CreateAssignments();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetRestoreComplete() const override { return mRestoreComplete; }
    bool IsPartialRecallMember() const override { return true; }

    // The name of the delay that PAFL bus `bus` links to in `configuration`.
    static std::string DelayName(const std::string &rackPrefix, const sMixerConfigurationSettings &configuration,
                                 int bus);
    // The mirrored value of one of the own methods (a target as type << 8 | number).
    UWORD GetValue(UWORD method) const;
    int GetDynamicLinksOutstanding() const { return int(mLinkedDelays.size()); }

private:
    enum eValueKind
    {
        KIND_NONE,
        KIND_BOOL,
        KIND_WORD,
        KIND_TARGET,
        KIND_BYTE
    };
    static eValueKind Kind(UWORD method);
    // The file's fields of a version, as own methods in file order; SKIP for
    // a field that is read and ignored.
    static constexpr UWORD SKIP = 0;
    static std::vector<UWORD> Layout(UBYTE version);
    // What a recall sends, in order.
    static std::vector<UWORD> SendOrder(UBYTE version, bool partial);

    void MakeDynamicLinks();
    void RemoveDynamicLinks();
    void DynamicLinkComplete();
    void ShowArchive();
    void ShowRestore();
    void SendValue(UWORD method);
    QString FormatValue(UWORD method) const;
    // Reads one field (two for a target) into the mirror; false when the
    // line has run out.
    bool ReadField(UWORD method, const QStringList &fields, int &next);

    const bool &mPartialRecall;
    std::string mRackPrefix;
    tConfigurationSource mConfiguration;
    QDir mShowFolder;
    std::array<UWORD, NUMBER_OF_PARAMETERS> mValues{};
    std::vector<std::string> mLinkedDelays; // in bus order
    int mLinksMade = 0;
    bool mArchiveComplete = false;
    bool mRestoreComplete = false;
    bool mArchivePending = false;
    bool mRestorePending = false;
};
