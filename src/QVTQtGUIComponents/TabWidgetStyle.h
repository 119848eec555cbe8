// The look of a tab bar, its tabs and its pane. Styles are built once per
// style and shared by bar, tabs and pane; nothing copies or frees them.
#pragma once

#include <QString>

class QColor;
class QFont;

struct sTabTextLook
{
    const QFont *mFont = nullptr;
    const QColor *mColour = nullptr;
};

struct sTabWidgetStyle
{
    enum eOrientation
    {
        HORIZONTAL = 1,
        VERTICAL_TURNED = 2
    };

    // First word of every tab artwork name, e.g. "MAIN".
    QString mStyleName;
    QString mFirstTabPosition;
    QString mLastTabPosition;
    sTabTextLook mInactiveText;
    sTabTextLook mActiveText;
    sTabTextLook mHighlightedText;
    // Scaled already; a tab length of 0 lets tabs size themselves.
    unsigned short mTabLength = 0;
    unsigned short mTabSpacing = 0;
    unsigned short mBarMargin = 0;
    bool mVariableLength = false;
    // 1 horizontal bar; anything else a vertical bar, 2 with turned tabs.
    int mOrientation = HORIZONTAL;
    // "TRANSPARENT_PANE" draws no pane background.
    QString mPaneStyle;
    unsigned char mPaneMargin = 0;
};
