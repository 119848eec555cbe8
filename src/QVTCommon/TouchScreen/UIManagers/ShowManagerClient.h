// The user interface's client of the show manager: asks it to store the
// current settings as a show, to recall a show and to delete one, and
// reports each result as a signal. GUI thread.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QObject>
#include <QString>

// The whole content of the partial-recall setting file: one of these words
// and a line feed.
extern const QString PARTIAL_RECALL_ENABLED;
extern const QString PARTIAL_RECALL_DISABLED;

enum eShowArchiveCompleteResult : int
{
    SHOW_ARCHIVE_COMPLETE_OK = 0,
    SHOW_ARCHIVE_COMPLETE_FAILED = 1
};

enum eShowRecallCompleteResult : int
{
    SHOW_RECALL_COMPLETE_OK = 0,
    SHOW_RECALL_COMPLETE_FAILED = 1
};

enum eShowDeleteResult : int
{
    SHOW_DELETE_OK = 0,
    SHOW_DELETE_FAILED = 1
};

class cShowManagerClient : public QObject
{
    Q_OBJECT
public:
    explicit cShowManagerClient(QObject *parent = nullptr) : QObject(parent) {}
    ~cShowManagerClient() override = default;

    // Each request is answered once by its result signal.
    virtual void CreateShow(const sShowKey &key) = 0;
    virtual void RecallShow(const sShowKey &key, bool legacy, bool partial) = 0;
    virtual void DeleteShow(const sShowKey &key) = 0;

    // The partial-recall setting in its file (the service paths' file when
    // no path is given). Off unless a line of the file holds "enabled";
    // a missing or unreadable file reads as off. The write replaces the
    // file in one step and reports whether it did.
    static bool ReadPartialRecall(const QString &path = QString());
    static bool WritePartialRecall(bool enabled, const QString &path = QString());

signals:
    void ShowArchived(eShowArchiveCompleteResult Result);
    void ShowRecallComplete(eShowRecallCompleteResult Result);
    void ShowDeleteResultRecieved(eShowDeleteResult Result);
    // A show was recalled (its name).
    void ShowRecalled(QString Name);
};
