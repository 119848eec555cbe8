#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidListFile.h"

#include "JTNet/Core/Trace.h"

#include <QFile>

namespace DcidListFileDetail
{
bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The line without its comment and without the spaces around what is left.
QByteArray ItemOf(const QByteArray &line)
{
    const int comment = line.indexOf('#');
    return (comment < 0 ? line : line.left(comment)).trimmed();
}

constexpr int MAX_RECORD_NAME = 32;

// "[name]", the name of letters, digits and dashes.
bool IsMarker(const QByteArray &item)
{
    if (item.size() < 3 || item.size() > MAX_RECORD_NAME + 2 || !item.startsWith('[') || !item.endsWith(']'))
        return false;
    for (int i = 1; i + 1 < item.size(); ++i) {
        const char c = item[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}
} // namespace DcidListFileDetail



cDcidListFile::cDcidListFile(const QString &path) : mPath(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ERR_TRACE("Device class list %s cannot be read", qUtf8Printable(path));
        return;
    }
    if (file.size() > MAX_FILE_BYTES) {
        ERR_TRACE("Device class list %s is too large (%lld bytes)", qUtf8Printable(path),
                  static_cast<long long>(file.size()));
        return;
    }
    const QByteArray text = file.read(MAX_FILE_BYTES + 1);
    if (text.size() > MAX_FILE_BYTES) {
        ERR_TRACE("Device class list %s is too large", qUtf8Printable(path));
        return;
    }
    mLoaded = true;
    Parse(text);
}

bool cDcidListFile::IsDcidText(const std::string &text)
{
    if (text.size() != size_t(DCID_TEXT_LENGTH))
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dashPlace = i == 8 || i == 13 || i == 18 || i == 23;
        if (dashPlace ? text[i] != '-' : !DcidListFileDetail::IsUpperHexDigit(text[i]))
            return false;
    }
    return true;
}

void cDcidListFile::Parse(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    sRecord *current = nullptr;
    bool skipping = false; // under a marker that stood already
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        const QByteArray item = DcidListFileDetail::ItemOf(lines[index]);
        if (item.isEmpty())
            continue;
        if (DcidListFileDetail::IsMarker(item)) {
            const std::string name = item.mid(1, item.size() - 2).toStdString();
            current = nullptr;
            skipping = false;
            for (const sRecord &record : mRecords)
                if (record.mName == name) {
                    ERR_TRACE("Device class list %s, line %d: the record [%s] stood at line %d already; "
                              "its lines are skipped",
                              qUtf8Printable(mPath), lineNumber, name.c_str(), record.mLine);
                    skipping = true;
                }
            if (!skipping) {
                mRecords.push_back(sRecord{name, lineNumber, {}, false});
                current = &mRecords.back();
            }
            continue;
        }
        if (skipping)
            continue;
        const std::string dcid = item.toStdString();
        if (!IsDcidText(dcid)) {
            ERR_TRACE("Device class list %s, line %d: neither a device class id nor a record marker "
                      "(%d characters); skipped",
                      qUtf8Printable(mPath), lineNumber, int(item.size()));
            continue;
        }
        if (!current) {
            ERR_TRACE("Device class list %s, line %d: a device class id above the first record; skipped",
                      qUtf8Printable(mPath), lineNumber);
            continue;
        }
        current->mDcids.push_back(dcid);
    }
}

std::vector<std::string> cDcidListFile::Take(const std::string &record)
{
    for (sRecord &stored : mRecords)
        if (stored.mName == record) {
            if (stored.mTaken) {
                ERR_TRACE("Device class list %s: the record [%s] was taken already", qUtf8Printable(mPath),
                          record.c_str());
                return {};
            }
            stored.mTaken = true;
            return stored.mDcids;
        }
    if (mLoaded)
        ERR_TRACE("Device class list %s has no record [%s]", qUtf8Printable(mPath), record.c_str());
    return {};
}

void cDcidListFile::TraceUntaken() const
{
    for (const sRecord &record : mRecords)
        if (!record.mTaken)
            ERR_TRACE("Device class list %s, line %d: no such record as [%s]; its %d ids are not entered",
                      qUtf8Printable(mPath), record.mLine, record.mName.c_str(), int(record.mDcids.size()));
}

std::vector<std::string> cDcidListFile::Records() const
{
    std::vector<std::string> names;
    for (const sRecord &record : mRecords)
        names.push_back(record.mName);
    return names;
}

std::vector<std::string> cDcidListFile::AllDcids() const
{
    std::vector<std::string> all;
    for (const sRecord &record : mRecords)
        all.insert(all.end(), record.mDcids.begin(), record.mDcids.end());
    return all;
}
