// The copy, paste and reset highlight overlay: a translucent panel with a
// title and a text over the control of one copy/paste/reset target, shown
// while that mode is active and the current user may act on the target. A
// deriving highlight narrows when it may show through IsHighlightAllowed.
// GUI thread.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;

class cCPRHighlightWidget : public QWidget
{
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

    // Shows the highlight when asked to and when the user may act on the
    // target and IsHighlightAllowed agrees; otherwise hides it.
    void SetVisible(bool visible, eCopyPasteResetTask task);

    // Metering ballistics and the undo scene store are always allowed;
    // otherwise a null channel, a missing user profile manager or an unknown
    // target is refused, and the current user's permission for the target
    // and the channel's kind decides.
    static bool UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Whether this highlight may show at all (always, here).
    virtual bool IsHighlightAllowed() const { return true; }

private:
    eCopyPasteResetTarget mTarget;
    cChannel *mChannel = nullptr;
    QString mTitle;
    QString mText;
    QColor mColour;
};
