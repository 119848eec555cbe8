// The surface's quick names: 15 channel names kept ready for naming channels
// quickly, stored in "ChannelQuickName.dat" of the quick-name folder ("1",
// then the 15 names, one per line). A recalled show hands over its copy of
// the file, which becomes the surface's own.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

enum eQuickNameType : int
{
    QUICK_NAME_TYPE_CHANNEL = 0
};

class cQuickNameManager
{
public:
    static constexpr int NUMBER_OF_NAMES = 15;
    static constexpr int FILE_VERSION = 1;

    // `folder` ends in a separator; its file is read, or written from the
    // (empty) names when it is missing or not valid.
    explicit cQuickNameManager(const QString &folder);

    // Reads the show's quick-name file in `dir` and writes the result to the
    // surface's own file.
    void LoadFromShowFile(QDir dir);

    const QStringList &GetNames() const { return mNames; }

private:
    std::unique_ptr<QFile> GetFile(eQuickNameType type, const QString &folder) const;
    void ReadFile(eQuickNameType type, QFile *file);
    void WriteFile(eQuickNameType type);

    QString mFolder;
    QStringList mNames;
};
