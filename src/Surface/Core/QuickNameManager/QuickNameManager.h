// The surface's "Quick Name Manager": 15 channel names kept ready for
// naming channels quickly, one parameter each (0x1000 + slot, the name as
// at most 8 bytes of UTF-8 and a NUL), stored in "ChannelQuickName.dat" of
// the quick-name folder ("1", then the 15 names, one per line). A user
// interface changes a name with method 0x0100 (u8 type, u8 slot, the text
// up to a NUL) or over its link; every change is published and written at
// once. A recalled show hands over its copy of the file, which becomes the
// surface's own.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

enum eQuickNameType : int
{
    QUICK_NAME_TYPE_CHANNEL = 0
};

class cQuickNameManager : public cNetObject
{
public:
    static constexpr int NUMBER_OF_NAMES = 15;
    static constexpr int FILE_VERSION = 1;

    // `folder` ends in a separator; its file is read, or written from the
    // (empty) names when it is missing or not valid. An empty folder keeps
    // the names in memory only.
    explicit cQuickNameManager(const QString &folder);
    ~cQuickNameManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Reads the show's quick-name file in `dir` and writes the result to the
    // surface's own file.
    void LoadFromShowFile(QDir dir);
    // Stores the name and publishes it; line breaks become blanks.
    void SetQuickNameAndInform(UBYTE type, UBYTE index, const QString &name);

    const QStringList &GetNames() const { return mNames; }

private:
    std::unique_ptr<QFile> GetFile(eQuickNameType type, const QString &folder) const;
    void ReadFile(eQuickNameType type, QFile *file);
    void WriteFile(eQuickNameType type);
    // The 9-byte wire form of name `index`.
    void FillNameMessage(cJTNetMessage &message, int index) const;

    QString mFolder;
    QStringList mNames;
};
