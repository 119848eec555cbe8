// One screen's south configuration manager ("South Processing Config
// Manager" or "South Settings Config Manager"): owns the list of views of
// that screen's south area, keeps it in a text file of the south
// configuration folder (version line, then one view per line), hands it to
// linked touch screens on parameter 0x1000 and takes their changes, and
// lets shows store and restore it through the get-status and set-status.
//
// Every change rewrites the file at once, through a temporary file that
// replaces it, so a crash mid-save leaves the previous list. A missing file
// is replaced by the screen's defaults, as is one of a newer version.
// Messages on the dispatch thread; no lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QString>

#include <memory>
#include <vector>

class cSouthConfigDataBase;

class cSouthConfigManager : public cNetObject
{
public:
    enum eSouthScreen
    {
        SOUTH_PROCESSING_SCREEN = 0,
        SOUTH_SETTINGS_SCREEN = 1,
    };

    // `folder` is the south configuration folder, ending in a separator;
    // empty keeps the list in memory only.
    cSouthConfigManager(const char *name, eSouthScreen screen, const QString &folder);
    ~cSouthConfigManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const std::vector<std::unique_ptr<cSouthConfigDataBase>> &GetConfigs() const { return mConfigs; }
    const QString &GetFilePath() const { return mFilePath; }
    // The status message: format 3, then every view's record.
    void CreateStatusMessage(cJTNetMessage &message) const;

private:
    void SetStatus(const cJTNetMessage &message);
    void GetStatus(const cJTNetMessage &message);
    // Replaces the list with the records from `position` to the end of the
    // payload, then writes the file.
    void StoreConfig(const cJTNetMessage &message, int position);
    void LoadDefaults();
    void ReadFile();
    void WriteFile() const;
    // Drops the views that would take the status message past its largest
    // length.
    void KeepWithinMessage();

    std::vector<std::unique_ptr<cSouthConfigDataBase>> mConfigs;
    eSouthScreen mScreen;
    QString mFilePath;
};
