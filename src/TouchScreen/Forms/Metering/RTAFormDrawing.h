// The painted background of an RTA screen: the dark panel with the RTA logo,
// the analyser number beside it, the menu line with its collapse or expand
// arrow, and the control area whose tab plate carries the tab labels with the
// selected tab raised. The transparent tab buttons and the arrow button of the
// screen lie over these drawings. Rebuild renders every pixmap for a form
// size; Paint only composes them, so a paint never renders artwork.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

// What a paint of the screen depends on besides its size.
struct sRTAFormDrawState
{
    enum eTab : UBYTE
    {
        TAB_CONTROL = 0,
        TAB_SOURCE = 1,
        TAB_SIGGEN = 2
    };
    enum eViewMode : UBYTE
    {
        VIEW_LINE = 0,
        VIEW_BAR = 1,
        VIEW_SONOGRAM = 2
    };

    UBYTE mRTANumber = 0;        // 0 or 1
    bool mCollapsed = false;     // the pages are closed
    UBYTE mCurrentTab = TAB_CONTROL;
    UBYTE mViewMode = VIEW_LINE; // this analyser's visualisation mode
    bool mLinked = false;        // the two analysers are linked
    bool mSonogramDifference = false;
    bool mExternal = false;      // the external screen's variant
};

class cRTAFormDrawing
{
public:
    // GUI thread, all of it; never blocks on the network.
    cRTAFormDrawing() = default;
    cRTAFormDrawing(const cRTAFormDrawing &) = delete;
    cRTAFormDrawing &operator=(const cRTAFormDrawing &) = delete;

    // Renders every pixmap for a form of formSize (scaled pixels) at the
    // scaling factor s. lineButton and sonoButton are the scaled geometries of
    // the "Line" and "Sono" view buttons inside the RTA panel, which starts at
    // (10 x s, 10 x s) in the form; the background frames the three view
    // buttons from them. labelFont draws the plate's tab labels, titleFont
    // the raised tab's title; both are drawn at a pixel size of 16 x s. The
    // number logos are rendered again only when s changes their size.
    void Rebuild(const QSize &formSize, double s, const QRect &lineButton, const QRect &sonoButton,
                 const QFont &labelFont, const QFont &titleFont);

    // Composes the pixmaps as built by the last Rebuild, at its factor.
    // Nothing is drawn before the first Rebuild.
    void Paint(QPainter &painter, const sRTAFormDrawState &state) const;

    // Where the external screen's form belongs, given its design geometry:
    // (trunc(x x s), trunc(41 x s)), trunc(w x s) by trunc(h x s - 41), the 41
    // taken off the height unscaled. A form that is not at y 0 is taken as
    // already placed and comes back unchanged. The form applies it once, before
    // it is first shown, never from a paint.
    static QRect ExternalPlacement(const QRect &geometry, double s);

    // How many times the pixmaps and the number logos have been rendered.
    int PixmapBuildCount() const { return mPixmapBuildCount; }
    int LogoBuildCount() const { return mLogoBuildCount; }

    const QPixmap &Background() const { return mBackground; }
    const QPixmap &LineWithCollapseArrow() const { return mLineWithCollapseArrow; }
    const QPixmap &LineWithExpandArrow() const { return mLineWithExpandArrow; }
    const QPixmap &ControlsBackground() const { return mControlsBackground; }
    const QPixmap &CollapsedStrip() const { return mCollapsedStrip; }
    const QPixmap &ControlTitle() const { return mControlTitle; }
    const QPixmap &SourceTitle() const { return mSourceTitle; }
    const QPixmap &SigGenTitle() const { return mSigGenTitle; }
    const QPixmap &Logo1() const { return mLogo1; }
    const QPixmap &Logo2() const { return mLogo2; }
    const QPixmap &LinkedLogo() const { return mLinkedLogo; }

    // The number logo a paint shows for the state, or null for none.
    const QPixmap *LogoFor(const sRTAFormDrawState &state) const;

private:
    void CreateBackgroundPixmap(const QRect &lineButton, const QRect &sonoButton);
    void CreateBackgroundExtraPixmaps();
    void CreateTopBottomLinePixmaps();
    void CreateBackgroundControlsPixmap(const QFont &labelFont);
    void CreateTabTitlePixmap(const QString &title, bool left, bool right, const QFont &titleFont, QPixmap &result);

    QSize mFormSize;
    double mScale = 1.0;
    int mPixmapBuildCount = 0;
    int mLogoBuildCount = 0;

    QPixmap mBackground;
    QPixmap mLineWithCollapseArrow;
    QPixmap mLineWithExpandArrow;
    QPixmap mControlsBackground;
    QPixmap mCollapsedStrip;
    QPixmap mControlTitle;
    QPixmap mSourceTitle;
    QPixmap mSigGenTitle;
    QPixmap mLogo1;
    QPixmap mLogo2;
    QPixmap mLinkedLogo;
};
