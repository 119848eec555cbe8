// The look of a channel strip tile: its sizes, fonts, panel styles and
// display options. A plain value, copied into every strip widget; callers
// start from the default and change single fields.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QMargins>
#include <QString>

struct sChannelStripWidgetStyle
{
    // GUI thread: the sizes follow the screen scaling and the fonts are the
    // project font manager's, which must exist.
    sChannelStripWidgetStyle();

    bool mDrawFrame = false;      // a framed box with selection fill
    bool mFixedSize = true;       // else fixed across, growing downwards
    bool mShowTypePrefix = true;  // the label starts with the type's short name
    bool mTwoLineLabel = false;   // type and number on two lines
    bool mShowUnassigned = false; // an empty unframed strip says "Unassigned"
    int mNameOrientation = 1;     // 2 writes the name vertically
    int mMinimumWidth;
    int mHeight;
    int mLabelWidth;
    int mHeaderHeight;
    int mNameLength;
    int mNameThickness;
    int mDisabledCornerRadius;
    QMargins mPanelMargins{1, 2, 1, 4};
    sFontStyle mCaptionFont;
    sFontStyle mLabelFont;
    sFontStyle mSmallLabelFont;
    sFontStyle mChannelNameFont;
    QString mPanelStyle{QStringLiteral("DEFAULT")};
    QString mNamePanelStyle{QStringLiteral("DEFAULT")};
};
