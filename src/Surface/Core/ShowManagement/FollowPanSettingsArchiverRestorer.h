// "Follow Pan Settings Archiver Restorer": mirrors the rack's follow-pan list
// through one link, writes it as one text line per entry and on recall sends
// the whole list back in one message. Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include "QVTCommon/RirizOdu/FollowPanSettingsBase.h"

#include <QString>

#include <string>

class QTextStream;

class cFollowPanSettingsArchiverRestorer : public cArchiverRestorerBase, public cFollowPanSettingsBase
{
public:
    static constexpr UWORD M_SETTINGS = 0x1000;
    static constexpr UBYTE CURRENT_VERSION = 1;
    // The most entries one message carries.
    static constexpr int MAX_ENTRIES = 65535 / BYTES_PER_SETTING;
    static const char *const SUBDIRECTORY;
    static const char *const FOLLOW_PAN_SETTINGS_FILE_NAME;

    explicit cFollowPanSettingsArchiverRestorer(const std::string &rackPrefix);
    ~cFollowPanSettingsArchiverRestorer() override;

    void LinkToStagebox(const std::string &prefix);
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    const char *GetRestorerName() const override { return GetName(); }
    void InformOtherObjectsOfSettings();
    const tFollowPanSettings &GetSettings() const { return mSettings; }

private:
    tFollowPanSettings mSettings;
};

QTextStream &operator<<(QTextStream &stream, const sFollowPanSetting &setting);
// Fills `setting` from a "type,number,follow,invert" line; a line of another
// shape or a type above 18 leaves it unchanged, with a trace.
QString &operator>>(QString &line, sFollowPanSetting &setting);
