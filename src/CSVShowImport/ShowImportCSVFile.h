// A show's input list as a sectioned CSV file: "General", "Sources" and
// "Input Channels", checked in that order. Every problem is a message of
// the file; only rows that pass become records. GUI thread.
#pragma once

#include "CSVShowImport/CSVFile.h"
#include "CSVShowImport/ShowImportCSVRecords.h"

#include <functional>
#include <memory>
#include <vector>

class cShowImportCSVFile : public cCSVFile
{
public:
    // What the checks need of the mixer's input channel of a number (from 0).
    struct sChannelInfo
    {
        bool mFound = false;
        bool mStereo = false;
        bool mLeftHandSide = true;
    };
    using tChannelLookup = std::function<sChannelInfo(int channelNumber)>;
    using tSources = std::vector<std::unique_ptr<cShowImportCSVInputSource>>;
    using tChannels = std::vector<std::unique_ptr<cShowImportCSVInputChannel>>;

    static constexpr int MAX_NAME_LENGTH = 8;

    // Without a lookup the channels are those of the UI model's channel
    // manager.
    explicit cShowImportCSVFile(const QString &fileName, tChannelLookup lookup = {});
    ~cShowImportCSVFile() override;

    const QString &version() const { return mVersion; }
    const tSources &sources() const { return mSources; }
    const tChannels &channels() const { return mChannels; }
    // The source of a 0-based index, or null.
    const cShowImportCSVInputSource *findSourceByIndex(int index) const;

    static sChannelInfo LookUpModelChannel(int channelNumber);

private:
    bool validateGeneralSection();
    bool validateSourcesSection();
    bool validateInputChannelsSection();
    // Adds an error of the row's line and marks the row as failed.
    std::function<void(const QString &)> rowErrors(ULONG line, bool *rowOk);

    tChannelLookup mLookup;
    tSources mSources;
    tChannels mChannels;
    QString mVersion;
    // The accepted "Index" values, for the channels' "Source" test.
    std::vector<int> mSourceIndexes;
};
