// The copy, paste and reset highlight: a highlight overlay over the control
// of one copy/paste/reset target, shown while that mode is active, the
// current user may act on the target and the target exists on the channel.
// The UI copy/paste/reset manager drives it through its slots (colour,
// icon, text, which overlays show, the target just acted on) and takes its
// presses. A deriving highlight narrows when it may show through CanShow.
// GUI thread.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/HighlightWidget.h"

#include <QColor>
#include <QString>

class cChannel;

class cCPRHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    // Border shown; the state changes on press.
    cCPRHighlightWidget(QWidget *parent, eCopyPasteResetTarget target, const QString &text, const QString &iconName,
                        const QColor &colour);
    ~cCPRHighlightWidget() override;

    void SetTarget(eCopyPasteResetTarget target) { mTarget = target; }
    eCopyPasteResetTarget GetTarget() const { return mTarget; }
    // The locked channel when locked, else the selected one (or null).
    cChannel *GetChannel() const;
    // Registers with the UI manager holder's copy/paste/reset manager;
    // traced when there is none.
    void ConnectToCopyPasteResetManager();
    // A transparent overlay of the parent's size for `target`, named, with
    // an indicator icon of `iconSize`, registered with the copy/paste/reset
    // manager when the program has one.
    static cCPRHighlightWidget *MakeOverlay(QWidget *parent, eCopyPasteResetTarget target, const QSize &iconSize,
                                            const QString &objectName);

    // Metering ballistics and the undo scene store are always allowed;
    // otherwise a null channel, a missing user profile manager or an unknown
    // target is refused, and the current user's permission for the target
    // and the channel's kind decides.
    static bool UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target);
    // Whether the channel's input source is a socket whose proxy has a
    // preamp in the present topology.
    static bool InputSourceHasPreamp(cChannel *channel);
    bool TargetValidOnChannel(cChannel *channel) const;

    // Hidden while the pending task is copy, or paste (band gains that can
    // only be reset).
    bool mNoCopy = false;
    bool mNoPaste = false;

public slots:
    void SetVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);

signals:
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    // Whether this highlight may show at all (always, here).
    virtual bool CanShow() const { return true; }

private:
    // The key a press reports; false when there is none to report.
    bool PressKey(sChannelStripKey &key) const;
    bool Report();

    eCopyPasteResetTarget mTarget;
};
