// Overlays that make parts of the touch screen read-only while the scene
// system needs it: in scene preview mode the controls show a stored scene,
// so touching them must change nothing; while a scene update runs on the
// mix rack the scene screens must not start changes of their own. Both
// follow the scene manager client and explain a blocked press in a popup.
#pragma once

#include "QVTQtGUIComponents/BlockingWidget.h"

// What the scene update overlay reads of its form: the form's own update
// mode (2 when it was reset or its own update completed).
class cSceneUpdateModeSource
{
public:
    virtual ~cSceneUpdateModeSource() = default;
    virtual int GetSceneUpdateMode() const = 0;
};

class cScenePreviewBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Over the whole form, or over one widget of it.
    explicit cScenePreviewBlockingWidget(cFormBase *form);
    cScenePreviewBlockingWidget(QWidget *target, cFormBase *form);

    void SetEnabled(bool enabled);
    bool GetEnabled() const { return mEnabled; }
    void UpdateBlockingEnabled();
    void CreatePopup() override;

public slots:
    void PreviewModeStatusChangedSlot(bool PreviewMode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitPreview();

    bool mPreviewMode = false;
    bool mEnabled = true;
};

class cSceneUpdateBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Over the whole form, which tells its update
    // mode through the source (not owned; null counts as mode 2).
    cSceneUpdateBlockingWidget(cFormBase *form, const cSceneUpdateModeSource *modeSource);

    void SetEnabled(bool enabled);
    bool IsActive() const { return mActive; }
    // Decides again, for the form to call after its update mode changed.
    void UpdateBlockingIsActive();
    void CreatePopup() override;

public slots:
    void RemoteUpdateStatusChangedSlot();
    void LocalUpdateStatusChangedSlot();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitUpdate();

    bool mRemoteUpdateActive = false;
    bool mLocalUpdateActive = false;
    bool mEnabled = true;
    bool mActive = false;
    const cSceneUpdateModeSource *mModeSource;
};
