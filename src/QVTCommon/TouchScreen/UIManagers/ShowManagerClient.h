// The user interface's client of the show manager: asks it to store the
// current settings as a show, to recall a show and to delete one, and
// reports each result as a signal. GUI thread.
#pragma once

#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QObject>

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

signals:
    void ShowArchived(eShowArchiveCompleteResult Result);
    void ShowRecallComplete(eShowRecallCompleteResult Result);
    void ShowDeleteResultRecieved(eShowDeleteResult Result);
    // A show was recalled (its name).
    void ShowRecalled(QString Name);
};
