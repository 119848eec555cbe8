// A coloured, rounded overlay with a border, a centred text and an
// indicator icon below the text. It lies over a control or a group of
// controls and reports presses: forms and screens use it as a tap target
// that can be lit in a second colour (bookmark candidates, assignment
// tiles, the copy/paste/reset and listen highlights). The border is the
// base colour made opaque, 2 scaled pixels wide unless set otherwise.
//
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class cImageWidget;
class cTextDisplay;

class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT
public:
    // With stateChangesOnRelease a press brightens the fill at once.
    cHighlightWidget(QWidget *parent, const QString &text, const QString &iconName, const QColor &colour,
                     bool borderVisible, bool stateChangesOnRelease);

    QString GetText() const;
    QString GetIconName() const { return mIconName; }
    QSize GetIconSize() const { return mIconSize; }
    cTextDisplay *GetTextDisplay() const { return mTextDisplay; }
    cImageWidget *GetIconWidget() const { return mIcon; }
    void SetText(const QString &text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetFontStyle(const sFontStyle &style);
    void SetIndicatorIcon(const QString &name, const QSize &size);
    void SetIndicatorIconSize(const QSize &size);

    void SetHighlightColour(const QColor &colour);
    QColor GetHighlightColour() const { return mHighlightColour; }
    QColor GetBaseColour() const { return mBaseColour; }
    void SetBorderColour(const QColor &colour);
    QColor GetBorderColour() const { return mBorderColour; }
    void SetBorderHighlightColour(const QColor &colour) { mBorderHighlightColour = colour; }
    QColor GetBorderHighlightColour() const { return mBorderHighlightColour; }
    void SetBorderLineWidth(int width);
    int GetBorderLineWidth() const { return mBorderLineWidth; }
    void SetBorderVisible(bool visible);
    bool IsBorderVisible() const { return mBorderVisible; }

    virtual void Highlight(bool on);
    bool IsHighlighted() const { return mHighlighted; }

    void SetImageOffset(int offset);
    void SetTextOffset(int offset);
    void StateChangesOnMouseRelease(bool onRelease) { mStateChangesOnRelease = onRelease; }
    bool DoesStateChangeOnMouseRelease() const { return mStateChangesOnRelease; }
    // Permanent: there is no unlock.
    void SetChannelLocked(const sChannelStripKey &key);
    bool IsChannelLocked() const { return mChannelLocked; }
    sChannelStripKey GetLockedChannel() const { return mLockedChannel; }
    void SetIgnoreVisibilityChanges(bool ignore) { mIgnoreVisibilityChanges = ignore; }
    bool IsIgnoringVisibilityChanges() const { return mIgnoreVisibilityChanges; }

public slots:
    void UpdateColour(QColor Colour);
    void UpdateIcon(QString IconStyleString);
    void UpdateText(QString Text);

protected:
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // alpha + 65, or opaque once above 190, for a widget whose state
    // changes on release.
    void BrightenOnPress();

private:
    void LayOut();

    QColor mBaseColour;
    QColor mHighlightColour;
    QColor mBorderColour;
    QColor mBorderHighlightColour;
    int mBorderLineWidth;
    bool mBorderVisible;
    bool mHighlighted = false;
    bool mIgnoreVisibilityChanges = false;
    bool mStateChangesOnRelease;
    bool mChannelLocked = false;
    sChannelStripKey mLockedChannel = UNUSED_CHANNEL_KEY;
    cTextDisplay *mTextDisplay = nullptr;
    cImageWidget *mIcon = nullptr;
    QImage mIconImage;
    QString mIconName;
    QSize mIconSize;
    int mImageOffset = 0;
    int mTextOffset = 0;
};
