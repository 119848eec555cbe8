// The import screen's back end: loads and checks a show import file,
// publishes its messages and a status line, and on the user's word applies
// the file to the UI model (phantom power of the listed sockets; name,
// colour and source A of the listed input channels), which passes it on to
// the local or connected rack. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class cCSVParserErrorList;
class cShowImportCSVFile;

class cCSVShowImportBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl filename READ getFilename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(QString filenameString READ getFilenameString NOTIFY filenameChanged)
    Q_PROPERTY(QString status READ getStatus NOTIFY statusChanged)
    Q_PROPERTY(cCSVParserErrorList *errorList READ getErrorList NOTIFY errorListChanged)

public:
    explicit cCSVShowImportBackend(QObject *parent = nullptr);
    ~cCSVShowImportBackend() override;
    cCSVShowImportBackend(const cCSVShowImportBackend &) = delete;
    cCSVShowImportBackend &operator=(const cCSVShowImportBackend &) = delete;

    const QUrl &getFilename() const { return mFilename; }
    void setFilename(const QUrl &filename);
    QString getFilenameString() const;
    const QString &getStatus() const { return mStatus; }
    cCSVParserErrorList *getErrorList() const { return mErrorList.get(); }
    const cShowImportCSVFile *loadedFile() const { return mFile.get(); }

    // Applies the rows of the loaded file that passed their checks, then
    // clears the back end.
    Q_INVOKABLE void importShow();
    // Asks the user for a file in a modal file dialog, starting in the
    // documents folder; an empty URL when none was chosen.
    Q_INVOKABLE QUrl selectFile() const;

public slots:
    void loadFile(const QUrl &filename);

signals:
    void filenameChanged(const QUrl &filename);
    void statusChanged(const QString &status);
    void errorListChanged();

private:
    void setStatus(const QString &status);
    // Detaches the message view first, so that it never reads a freed list.
    void replaceFile(std::unique_ptr<cShowImportCSVFile> file);
    void applySources() const;
    void applyChannels() const;

    QUrl mFilename;
    QString mStatus;
    std::unique_ptr<cShowImportCSVFile> mFile;
    std::unique_ptr<cCSVParserErrorList> mErrorList;
};
