// One family's list of device class ids, read from a text file (one of the
// lists shipped as resources, DeviceClasses/README.md gives the format).
// Each record of the family is opened by a marker line; the ids under it
// take that record. Lines that are not well formed are skipped with an
// error trace naming the file and the line, so no garbage key can reach
// the device class table.
//
// Threads: one thread at a time; the manager's constructor reads the lists.
#pragma once

#include <QString>

#include <string>
#include <vector>

class cDcidListFile
{
public:
    // Lists are a few tens of kilobytes; anything far larger is not one.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
    static constexpr int DCID_TEXT_LENGTH = 36;

    // Reads the whole file at `path` (a resource path or a file path);
    // a file that cannot be read, or is too large, gives no records.
    explicit cDcidListFile(const QString &path);
    cDcidListFile(const cDcidListFile &) = delete;
    cDcidListFile &operator=(const cDcidListFile &) = delete;

    bool Loaded() const { return mLoaded; }

    // The ids of the record, in the file's order; each record is taken
    // once. A record the file lacks is traced and gives none.
    std::vector<std::string> Take(const std::string &record);
    // Traces every record of the file that was not taken.
    void TraceUntaken() const;

    // The records' names, in the file's order.
    std::vector<std::string> Records() const;
    // All ids of the file, in its order.
    std::vector<std::string> AllDcids() const;

    // 32 upper-case hexadecimal digits in groups of 8-4-4-4-12 joined by
    // dashes, and nothing else.
    static bool IsDcidText(const std::string &text);

private:
    struct sRecord
    {
        std::string mName;
        int mLine = 0;
        std::vector<std::string> mDcids;
        bool mTaken = false;
    };
    void Parse(const QByteArray &text);

    QString mPath;
    bool mLoaded = false;
    std::vector<sRecord> mRecords;
};
