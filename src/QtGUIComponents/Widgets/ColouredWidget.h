// A rectangle of one colour with optional rounded corners and optional
// reporting of presses and of releases on or near it. Blocking layers,
// highlights and colour swatches are coloured widgets.
#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QColor>
#include <QPainterPath>

class cColouredWidget : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
public:
    // Corner flag bits of SetRoundedCornerFlags.
    enum eCorner
    {
        CORNER_TOP_LEFT = 0x1,
        CORNER_TOP_RIGHT = 0x2,
        CORNER_BOTTOM_LEFT = 0x4,
        CORNER_BOTTOM_RIGHT = 0x8
    };

    // GUI thread, all of it.
    cColouredWidget(QWidget *parent, const QColor &colour);

    virtual void SetColour(const QColor &colour);
    QColor GetColour() const { return mColour; }
    void SetAlpha(int alpha);
    int GetAlpha() const { return mColour.alpha(); }
    // Flagged corners take the first radius, the others the second.
    void SetCornerRadius(int first, int second);
    int GetFirstCornerRadius() const { return mFirstRadius; }
    void SetRoundedCornerFlags(int flags);
    int GetRoundedCornerFlags() const { return mRoundedCornerFlags; }
    // Paints opaquely exactly when fully opaque and square.
    void SetOpacity();
    bool HasAlpha() const;
    void SetMouseReportingEnabled(bool enabled);
    // Never redirects: both store false whatever they are given.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);
    bool CanMousePressRedirect() const { return mPressRedirect; }
    bool CanMouseReleaseRedirect() const { return mReleaseRedirect; }

signals:
    void Pressed(QPoint pos);
    void Released(QPoint pos);

protected:
    bool HasCornerRadius() const { return mFirstRadius != 0 || mSecondRadius != 0; }
    // The rounded outline the last paint filled (empty for a square widget).
    const QPainterPath &GetOutline() const { return mOutline; }
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool mMouseReporting = false;
    bool mPressRedirect = false;
    bool mReleaseRedirect = false;
    QColor mColour;
    int mRoundedCornerFlags = 0;
    int mFirstRadius = 0;
    int mSecondRadius = 0;
    QPainterPath mOutline;
};
