// What switches the forms of one screen area: it asks the shown form
// whether it may close and, once the form agrees, shows the form asked for.
// A handler of a dialog keeps a copy of the dialog's control data and
// shows its current form holder through the dialog.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QObject>
#include <QPointer>

class cFormHolder;
class cMenuHandlerParent;

class cMenuHandlerBase : public QObject, public cControlData
{
    Q_OBJECT
public:
    // A handler outside any dialog, with the default control data.
    cMenuHandlerBase();
    // A handler of the dialog; the control data is the dialog's.
    explicit cMenuHandlerBase(cMenuHandlerParent *parent);
    ~cMenuHandlerBase() override;
    cMenuHandlerBase(const cMenuHandlerBase &) = delete;
    cMenuHandlerBase &operator=(const cMenuHandlerBase &) = delete;

    // GUI thread, all of it. Asks the current holder's form FormCanClose;
    // without a holder the change goes ahead at once.
    void RequestFormChange(int formIndex);
    // Stores the index, takes the holder of that form as the current one
    // and shows it in the dialog's main area; the form that closes calls it
    // once it agrees.
    virtual void SetCurrentForm(unsigned char formIndex);
    // The holder of the current form, made on demand. The holders belong
    // to the derived handler, which keeps them for reuse and frees them.
    // A handler that has none traces that it is not wired.
    virtual cFormHolder *GetCurrentForm();
    virtual void ResetStateToDefault();

    // Bookmarks of the area: the places its current form offers, going to
    // a path below the area (with the channel stored with it) and the path
    // of the form shown. None, nothing, true and empty in the base.
    virtual BookmarkCandidateList GetBookmarkCandidates() { return {}; }
    virtual void GoToBookmark(const QString & /*path*/, sChannelStripKey /*channel*/) {}
    virtual bool CanGoToBookmark(const QString & /*path*/, sChannelStripKey /*channel*/) { return true; }
    virtual QString GetCurrentFormPath() { return QString(); }

    // Hides the current holder (telling its form first) and takes it off
    // its parent widget, so that the handler and its form outlive the
    // widget it was shown on.
    void HideCurrentFormAndNullParent();

    void SetCurrentFormHolder(cFormHolder *holder);
    // Null once the holder is gone, whoever freed it.
    cFormHolder *GetCurrentFormHolder() const;
    cMenuHandlerParent *GetParent() const { return mParent; }
    unsigned char GetCurrentFormIndex() const { return mCurrentFormIndex; }

    // The handler keeps the wrappers that change its forms; clearing the
    // list disconnects each (they belong to their source widgets).
    void AddWrapper(cChangeMenuLayerWrapper *wrapper);
    void ClearChangeMenuLayerWrappers();
    void ClearWrappers() { ClearChangeMenuLayerWrappers(); }
    int WrapperCount() const { return mWrappers.size(); }

signals:
    void FormStateForBookmarkActiveChanged();

private:
    void TraceNotWired(const char *hook);

    cMenuHandlerParent *mParent = nullptr;
    bool mNotWiredTraced = false;
    QPointer<QObject> mCurrentFormHolder; // a cFormHolder
    unsigned char mCurrentFormIndex = 0;
    QList<QPointer<cChangeMenuLayerWrapper>> mWrappers; // a wrapper goes with its source
};
