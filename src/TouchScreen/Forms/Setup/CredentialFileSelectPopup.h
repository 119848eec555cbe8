// The popup from which the MIDI network security page picks a certificate
// or a key file: a list of the folders and the files of one suffix in one
// folder, with buttons to go up a level, to enter the selected folder, to
// take the selected file and to cancel. It never lists a folder outside the
// root it is given (paths compared after resolving them). Its form keeps it
// hidden and shows it on its local layer on demand.
//
// GUI thread, all of it.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class cFileSystemListboxPainter;
class cFormBase;
class cQVTListboxWidget;
class cStyledPanel;
class cSwitchWidget;

class cCredentialFileSelectPopup : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // Unscaled screen coordinates.
    static const QRect POPUP_LOCATION;

    // `suffix` without the dot; `parentForm` shows the popup and owns it.
    cCredentialFileSelectPopup(const QString &suffix, const cControlData &controlData, cFormBase *parentForm);
    ~cCredentialFileSelectPopup() override;

    void Close();
    bool IsDisplaying() const { return mDisplaying; }

    QString GetSuffix() const { return mSuffix; }
    QString GetDisplayedDirectory() const { return mDisplayedDirectory.absolutePath(); }
    cQVTListboxWidget *GetFileSystemList() const { return mFileSystemList; }
    cSwitchWidget *GetUpDirectoryButton() const { return mUpDirectoryButton; }
    cSwitchWidget *GetSelectDirectoryButton() const { return mSelectDirectoryButton; }
    cSwitchWidget *GetApplyButton() const { return mApplyButton; }
    cSwitchWidget *GetCancelButton() const { return mCancelButton; }
    cStyledPanel *GetPanel() const { return mPanel; }

signals:
    void FileSelected(QString FileNamePath);
    void PopupClosed(QString LastDirectoryPath);

public slots:
    void Display(QString DirectoryPath, QString RootDirectoryPath);
    // A press outside the popup closes it.
    void ExternalCloseRequest(QPoint Pos);
    void ApplyPressed();
    void CancelPressed();
    void UpdateForSelectedFileSystemItem(bool IndexChanged);
    void UpdateForSelectDirectoryPressed();
    void UpdateForUpDirectoryLevelPressed();
    void UpdateDirectoryListing();

private:
    void RemoveItems();
    // The resolved root, empty when it does not exist.
    QString CanonicalRoot() const;
    static bool IsInside(const QString &canonicalPath, const QString &canonicalRoot);

    cFormBase *mParentForm;
    cStyledPanel *mPanel = nullptr;
    cQVTListboxWidget *mFileSystemList = nullptr;
    cSwitchWidget *mUpDirectoryButton = nullptr;
    cSwitchWidget *mSelectDirectoryButton = nullptr;
    cSwitchWidget *mApplyButton = nullptr;
    cSwitchWidget *mCancelButton = nullptr;
    QString mRootPath;
    QString mSuffix;
    // The list's entries in display order, and what each one shows.
    QList<cFileSystemListboxPainter *> mItems;
    QList<QFileInfo> mItemInfos;
    QDir mDisplayedDirectory;
    QDir mCandidateDirectory;
    bool mDisplaying = false;
};
