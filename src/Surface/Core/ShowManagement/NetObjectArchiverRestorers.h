// The simple mirrors of a show: the automatic mic mixer's PAFL source point,
// the east page switches, the MCA settings, the preamp options, the input
// processing order and the virtual sound check state. Each is linked to the
// objects that own its values when CreateAssignments runs (the east page in
// its constructor), writes them as a small text file on Archive and sends
// them out on its own parameters on Restore. Archive and Restore complete
// within the call. Dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include <QString>

#include <array>
#include <string>

class QTextStream;

class cAMMPAFLSourcePointArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1174;
    // The mirror answers on the mixer's own parameter number.
    static constexpr UWORD M_SOURCE_POINT = AutoMicMixerProtocol::RACK_PAFL_SOURCE;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static const QString &SUBDIRECTORY;
    static const QString &FILE_NAME;

    explicit cAMMPAFLSourcePointArchiverRestorer(const std::string &rackPrefix);
    void CreateAssignments();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void InformOtherObjectsOfNewSourcePoint() { SendByte(M_SOURCE_POINT, mSourcePoint); }
    UBYTE GetSourcePoint() const { return mSourcePoint; }

private:
    std::string mRackPrefix;
    UBYTE mSourcePoint = 0;
};

class cEastPageArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr UWORD CURRENT_VERSION = 1;
    static constexpr UWORD M_EPAR_PROCESSING_SWITCH_VALUE = 0x1000;
    static constexpr UWORD M_EPAR_SETTINGS_SWITCH_VALUE = 0x1001;
    static constexpr UWORD M_EPAR_NUMBER_OF_PARAMETERS = 2;
    static const QString &SUBDIRECTORY;
    static const QString &EAST_PAGE_FILE_NAME;

    cEastPageArchiverRestorer();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool IsPartialRecallMember() const override { return true; }
    UBYTE GetProcessingSwitchValue() const { return mProcessingSwitchValue; }
    UBYTE GetSettingsSwitchValue() const { return mSettingsSwitchValue; }

private:
    UBYTE mProcessingSwitchValue = 0;
    UBYTE mSettingsSwitchValue = 0;
};

class cMCASettingsArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr int NUMBER_OF_MCAS = 24;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 25;
    static constexpr UWORD M_FIRST_MODE = 0x1000;
    static constexpr UWORD M_STATE = 0x1018;
    static constexpr UBYTE VERSION1 = 1;
    static constexpr char DATA_SEPERATOR = ',';
    static const QString &SUBDIRECTORY;
    static const QString &MCA_SETTINGS_FILENAME;

    cMCASettingsArchiverRestorer();
    void CreateAssignments();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool IsPartialRecallMember() const override { return true; }
    void InformOtherObjectsOfNewMCASetting(UBYTE value, UWORD method) { SendByte(method, value); }
    bool GetMode(int mca) const { return mModes[size_t(mca)]; }
    int GetState() const { return mState; }

private:
    // Stores and sends what the file gave: `fields` values, modes first.
    void StoreAndSend(const std::array<bool, NUMBER_OF_MCAS> &modes, int state, int fields);

    std::array<bool, NUMBER_OF_MCAS> mModes{};
    int mState = 0;
};

// One flag per input channel, a line each in the file, each sent as soon as
// its line is read: the preamp options and the input processing order.
class cPerInputFlagsArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr UBYTE CURRENT_VERSION = 1;

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    bool GetFlag(int input) const { return mFlags[size_t(input)]; }

protected:
    cPerInputFlagsArchiverRestorer(const char *name, const std::string &rackPrefix, QString folder, QString fileName,
                                   const char *versionTrace);
    void InformOfFlag(UBYTE value, UWORD method) { SendByte(method, value); }

    std::string mRackPrefix;

private:
    QString mFolder;
    QString mFileName;
    const char *mVersionTrace;
    std::array<bool, NUMBER_OF_INPUTS> mFlags{};
};

class cPreAmpOptionArchiverRestorer : public cPerInputFlagsArchiverRestorer
{
public:
    static constexpr UBYTE PREAMP_OPTION_ARCHIVER_RESTORER_VERSION_1 = 1;
    static const QString &SUBDIRECTORY;
    static const QString &PREAMP_OPTION_FILE_NAME;

    explicit cPreAmpOptionArchiverRestorer(const std::string &rackPrefix);
    void CreateAssignments();
    void InformOtherObjectsOfNewPreAmpOptionSetting(UBYTE value, UWORD method) { InformOfFlag(value, method); }
};

class cProcessingOrderingArchiverRestorer : public cPerInputFlagsArchiverRestorer
{
public:
    static constexpr UBYTE PROCESSING_ORDERING_ARCHIVER_RESTORER_VERSION_1 = 1;
    static const QString &SUBDIRECTORY;
    static const QString &PROCESSING_ORDERING_FILE_NAME;

    explicit cProcessingOrderingArchiverRestorer(const std::string &rackPrefix);
    void CreateAssignments();
    void InformOtherObjectsOfNewProcessingOrdering(UBYTE value, UWORD method) { InformOfFlag(value, method); }
};

class cVirtualSoundCheckArchiverRestorer : public cMirrorArchiverRestorer
{
public:
    static constexpr UBYTE VIRTUAL_SOUNDCHECK_ARCHIVER_RESTORER_VERSION_1 = 1;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD M_STATE = 0x1000;
    static const QString &SUBDIRECTORY;
    static const QString &VIRTUAL_SOUNDCHECK_FILE_NAME;

    explicit cVirtualSoundCheckArchiverRestorer(const std::string &rackPrefix);
    void CreateAssignments();
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void InformOtherObjectsOfNewState() { SendByte(M_STATE, UBYTE(mState)); }
    int GetState() const { return mState; }

private:
    std::string mRackPrefix;
    int mState = 0;
};
