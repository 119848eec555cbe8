// The copy, paste and reset highlight overlay: a translucent panel with a
// title and a text over the control of one copy/paste/reset target, shown
// while that mode is active and the current user may act on the target. A
// deriving highlight narrows when it may show through IsHighlightAllowed.
// The UI copy/paste/reset manager drives it through its slots (colour,
// icon, text, which overlays show, the target just acted on) and takes its
// presses. GUI thread.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;

class cCPRHighlightWidget : public QWidget
{
    Q_OBJECT
public:
    cCPRHighlightWidget(QWidget *parent, eCopyPasteResetTarget target, const QString &title, const QString &text,
                        const QColor &colour);
    ~cCPRHighlightWidget() override;

    void SetTarget(eCopyPasteResetTarget target) { mTarget = target; }
    eCopyPasteResetTarget GetTarget() const { return mTarget; }
    // The channel the target belongs to; null for targets of no channel.
    void SetChannel(cChannel *channel) { mChannel = channel; }
    QString GetTitle() const { return mTitle; }
    QString GetText() const { return mText; }
    QColor GetColour() const { return mColour; }
    QString GetIconName() const { return mIconName; }
    bool IsHighlighted() const { return mHighlighted; }
    // Registers with the UI manager holder's copy/paste/reset manager;
    // traced when there is none.
    void ConnectToCopyPasteResetManager();

    // Metering ballistics and the undo scene store are always allowed;
    // otherwise a null channel, a missing user profile manager or an unknown
    // target is refused, and the current user's permission for the target
    // and the channel's kind decides.
    static bool UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target);

public slots:
    // Shows the highlight when asked to and when the user may act on the
    // target and IsHighlightAllowed agrees; otherwise hides it.
    void SetVisible(bool Visible, eCopyPasteResetTask PendingTask);
    // Shown (when allowed) only for its own target.
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    // Lit when the target and channel are its own.
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void UpdateColour(QColor Colour);
    void UpdateIcon(QString IconStyleString);
    void UpdateText(QString Text);

signals:
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Whether this highlight may show at all (always, here).
    virtual bool IsHighlightAllowed() const { return true; }

private:
    eCopyPasteResetTarget mTarget;
    cChannel *mChannel = nullptr;
    QString mTitle;
    QString mText;
    QColor mColour;
    QString mIconName;
    bool mHighlighted = false;
};
