// The menu handlers of the touch screen's areas: each owns its area's form
// in a holder of the area's size, named after the area. Handlers whose
// form every screen needs at once make it in their constructor; the others
// make it when first asked.
#pragma once

#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/FormMenuHandler.h"

class cEastComponentForm;
class cFXForm;
class cGangingForm;
class cIOForm;
class cParentMeteringForm;
class cProcessingForm;
class cRoutingForm;
class cScenesTabForm;
class cSouthForm;
class cSurfaceLockForm;
class cSurfaceSetupForm;
class cVodazuvSetupForm;

// The soft-rotary column east of the main area; made on demand.
class cEastMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cEastMenuHandler(cMenuHandlerParent *parent);

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The strip below the main area; made on demand.
class cSouthMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cSouthMenuHandler(cMenuHandlerParent *parent);

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The FX rack; made on demand. The holder is as wide as the FX form and
// 326 scaled pixels higher.
class cFXMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cFXMenuHandler(cMenuHandlerParent *parent);
    // The rack is made on first use, by these too.
    cFXForm *GetFXForm();
    QSize CalculateFormSize() const override;
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

public slots:
    void Resize();

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

class cGangingMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cGangingMenuHandler(cMenuHandlerParent *parent);
    // The screen is made on first use, by these too.
    cGangingForm *GetGangingForm();
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

class cMeteringMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cMeteringMenuHandler(cMenuHandlerParent *parent);
    cParentMeteringForm *GetMeteringForm();
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The scenes screen; made at once. Bookmarks and the page path are the
// form's.
class cScenesMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cScenesMenuHandler(cMenuHandlerParent *parent);
    cScenesTabForm *GetScenesTabForm();
    void SetScreenState(eScreenState state);
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    bool CanGoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The mix rack setup; made at once.
class cVodazuvSetupMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cVodazuvSetupMenuHandler(cMenuHandlerParent *parent);
    cVodazuvSetupForm *GetVodazuvSetupForm();
    void SetScreenState(eScreenState state);
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The surface setup; made at once.
class cSurfaceSetupMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cSurfaceSetupMenuHandler(cMenuHandlerParent *parent);
    cSurfaceSetupForm *GetSurfaceSetupForm();
    void SetScreenState(eScreenState state);
    void ConnectTFTBrightnessControl();
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;
    bool CanGoToBookmark(const QString &path, sChannelStripKey channel) override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The I/O screen, full screen; made at once, laid out full screen by a
// queued call.
class cOutputsMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cOutputsMenuHandler(cMenuHandlerParent *parent);
    void CreateOutputsForm(bool queued);
    cIOForm *GetIOForm();
    void SetScreenState(eScreenState state);
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The processing screen of the selected channel; made at once, each of its
// pages when its tab first shows. Each time it is asked for again it shows
// its active tab. Bookmarks and the page path are the form's.
class cProcessingMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cProcessingMenuHandler(cMenuHandlerParent *parent);
    cFormHolder *GetCurrentForm() override;
    cProcessingForm *GetProcessingForm();
    void SetScreenState(eScreenState state);
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

class cRoutingMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cRoutingMenuHandler(cMenuHandlerParent *parent);
    cRoutingForm *GetRoutingForm();
    void ShowDCAOptions();
    BookmarkCandidateList GetBookmarkCandidates() override;
    void GoToBookmark(const QString &path, sChannelStripKey channel) override;
    QString GetCurrentFormPath() override;

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The full-screen lock page; made at once. Gives no holder before its form
// exists.
class cSurfaceLockMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cSurfaceLockMenuHandler(cMenuHandlerParent *parent);
    cFormHolder *GetCurrentForm() override { return GetHolder(); }
    void CreateSurfaceLockForm() { CreateForm(); }

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};

// The full-screen login: the login form on settings and unified screens,
// the splash image elsewhere; made at once.
class cLoginMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    explicit cLoginMenuHandler(cMenuHandlerParent *parent);

protected:
    cFormBase *MakeForm(QWidget *parent) override;
};
