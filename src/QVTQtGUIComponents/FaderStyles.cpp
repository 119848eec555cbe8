/*
 * Turns a style name into the pixmaps a fader draws with. Names fall into two families: painted
 * ones, which the graphics factory renders at the size asked for, and resource skins, which are
 * looked up in a table and scaled by the screen factor. SetStyle stores the name, fits the fader's
 * knob height to a resource skin and asks for a redraw. CreateFader and CreateBackground then
 * build knob and slot from the stored name, so a style has to be set before they give anything
 * useful.
 */
#include "QVTQtGUIComponents/FaderStyles.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <QPainter>

namespace FaderStylesDetail
{
// One row per resource skin. The name is held by address, so building the table never reads the
// string constants themselves.
struct sSkin
{
    const QString *mName;
    // Makes SetStyle tell the fader to stay visible while it is disabled.
    bool mOverview;
    // Centre mark in unscaled pixels; 0 x 0 for none.
    int mMarkWidth;
    int mMarkHeight;
    // Fills the mark with alpha 255 instead of 200, which lets the knob show through.
    bool mOpaqueMark;
};

const sSkin SKINS[] = {
    {&SIMPLE_OVERVIEW_FADER, true, 0, 0, false},
    {&PLASTIC_ALIEN_FADER, false, 0, 0, false},
    {&PLASTIC_ALIEN_OVERVIEW_FADER, true, 0, 0, false},
    {&BACK_IN_BLACK_FADER, false, 21, 4, false},
    {&BACK_IN_BLACK_EDITOR_FADER, false, 14, 3, false},
    {&BACK_IN_BLACK_OVERVIEW_FADER, true, 9, 2, false},
    {&BRUSHED_ALU_FADER, false, 10, 4, false},
    {&BRUSHED_ALU_EDITOR_FADER, false, 6, 3, false},
    {&BRUSHED_ALU_OVERVIEW_FADER, true, 5, 2, false},
    {&MINORITY_REPORT_FADER, false, 15, 2, true},
    {&MINORITY_REPORT_EDITOR_FADER, false, 12, 2, true},
    {&MINORITY_REPORT_OVERVIEW_FADER, true, 5, 2, true},
    {&BAD_SCIENCE_FADER, false, 19, 4, false},
    {&BAD_SCIENCE_EDITOR_FADER, false, 15, 3, false},
    {&BAD_SCIENCE_OVERVIEW_FADER, true, 7, 2, false},
};

// Compares whole names, so the order of the rows does not matter. The result points into the
// static table and stays valid; null means a painted or unknown style.
const sSkin *FindSkin(const QString &style)
{
    for (const sSkin &skin : SKINS)
    {
        if (style == *skin.mName)
            return &skin;
    }
    return nullptr;
}

// The default style must match exactly, the editor family only by its prefix. CreateFader draws
// the same distinction, so a new painted style needs an entry in both places.
bool IsPainted(const QString &style)
{
    return style == FADER_STYLE_DEFAULT || style.startsWith(FADER_STYLE_EDITOR_FADER);
}

bool DisplayAsConnectedEnabled()
{
    const cUISettings *settings = cUISettings::Instance();
    return settings != nullptr && settings->mEnableDisplayAsConnected;
}
} // namespace FaderStylesDetail

cFaderStyles::cFaderStyles(cFaderWidget *fader, const QString &style)
{
    // Installed before SetStyle runs, because SetStyle reaches the fader through mFaderWidget,
    // which this constructor does not set itself.
    if (fader != nullptr)
        fader->SetFaderImageData(this);
    SetStyle(style);
}

void cFaderStyles::SetFaderStyle(cFaderWidget *fader, const QString &style)
{
    if (fader == nullptr)
        return;
    // The cast gives null both for a fader without image data and for one holding another kind,
    // and either way a new cFaderStyles is installed.
    auto *styles = dynamic_cast<cFaderStyles *>(fader->GetFaderImageData());
    if (styles != nullptr)
        styles->ChangeStyle(style);
    else
        new cFaderStyles(fader, style);
}

bool cFaderStyles::IsResourceSkin(const QString &style)
{
    return FaderStylesDetail::FindSkin(style) != nullptr;
}

QImage cFaderStyles::GetFaderImage(const QString &style)
{
    const cImageManager *manager = cImageManager::Instance();
    const QImage knob = manager != nullptr ? manager->mFaderImages->GetKnob(style) : QImage();
    if (knob.isNull())
    {
        ERR_TRACE("No image for this fader style");
        return QImage();
    }
    // Width and height are rounded separately: a 21 x 35 knob at factor 1.5 becomes 32 x 53.
    const double s = cScreenScaling::GetScalingFactor();
    return knob.scaled(qRound(knob.width() * s), qRound(knob.height() * s), Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
}

void cFaderStyles::ChangeStyle(const QString &style)
{
    // Repeating the current name does no work, so it does not refit the knob height either;
    // SetStyle does that unconditionally.
    if (style == mStyle)
        return;
    SetStyle(style);
}

void cFaderStyles::SetStyle(const QString &style)
{
    mStyle = style;
    const FaderStylesDetail::sSkin *skin = FaderStylesDetail::FindSkin(style);
    if (skin != nullptr)
    {
        if (skin->mOverview && mFaderWidget != nullptr)
            mFaderWidget->SetShowFaderWhenDisabled(true);
        mClipBackgroundToKnob = false;
        if (mFaderWidget != nullptr)
            mFaderWidget->SetFaderKnobHeight(GetFaderImage(style).height());
    }
    else if (!FaderStylesDetail::IsPainted(style))
    {
        ERR_TRACE("Unhandled skin: %s", style.toLocal8Bit().constData());
        return;
    }
    if (mFaderWidget != nullptr)
        mFaderWidget->RequestUpdate();
}

void cFaderStyles::CreateFader()
{
    if (mFaderWidget == nullptr)
        return;
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    const int w = mFaderWidget->width();
    const int h = mFaderWidget->GetFaderKnobHeight();
    const bool mouseControl = mFaderWidget->IsMouseControlForced() || !mFaderWidget->IsMouseControlSuspended();
    // Cleared before any branch, so the painted styles and the failure path never leave an old
    // mark behind.
    mCentreMark = QRect();
    if (mStyle == FADER_STYLE_DEFAULT)
    {
        QString state;
        // The order sets the priority: a fader being moved is highlighted even while bypassed,
        // provided mouse control and the display setting are on.
        if (mFaderWidget->IsGestureActive() && mouseControl && FaderStylesDetail::DisplayAsConnectedEnabled())
            state = QStringLiteral(" HIGHLIGHTED");
        else if (mFaderWidget->IsBypassed())
            state = QStringLiteral(" INACTIVE");
        else
            state = QStringLiteral(" ACTIVE");
        mKnobKey = mStyle + state;
        mFaderPixmap = tFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::FaderKnob>(QSize(w, h), mKnobKey);
        return;
    }
    if (mStyle.startsWith(FADER_STYLE_EDITOR_FADER))
    {
        mKnobKey = mStyle;
        mFaderPixmap = tFactory::Instance()->GetSharedPixmap<cProjectGraphicsFactory::FaderKnob>(QSize(w, h), mKnobKey);
        return;
    }
    const FaderStylesDetail::sSkin *skin = FaderStylesDetail::FindSkin(mStyle);
    if (skin == nullptr)
        ERR_TRACE("Unhandled style: %s", mStyle.toLocal8Bit().constData());
    mKnobKey.clear();
    const QImage image = GetFaderImage(mStyle);
    if (w <= 0 || image.isNull())
    {
        mFaderPixmap = QPixmap();
        return;
    }
    // The pixmap takes the fader's full width with the knob centred in it, and the image's height
    // rather than h.
    QPixmap pixmap(w, image.height());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawImage(w / 2 - image.width() / 2, 0, image);
    const bool hasMark = skin != nullptr && skin->mMarkWidth > 0;
    // A bypassed fader loses its mark, except while a mouse gesture is moving it.
    if (hasMark && FaderStylesDetail::DisplayAsConnectedEnabled() &&
        (!mFaderWidget->IsBypassed() || (mFaderWidget->IsGestureActive() && mouseControl)))
    {
        const double s = cScreenScaling::GetScalingFactor();
        // Sizes are truncated: a 21 x 4 mark at factor 1.5 becomes 31 x 6, and in a pixmap 60 wide
        // its left edge lands at int(30 - 15.5) = 14.
        const int markWidth = (unsigned char)(int(skin->mMarkWidth * s));
        const int markHeight = (unsigned char)(int(skin->mMarkHeight * s));
        const int left = int(pixmap.width() / 2.0 - markWidth / 2.0);
        const int top = int(pixmap.height() / 2.0 - markHeight / 2.0);
        mCentreMark = QRect(left, top, markWidth, markHeight);
        painter.fillRect(mCentreMark, skin->mOpaqueMark ? QColor(255, 200, 0) : QColor(255, 200, 0, 200));
    }
    // Painting ends first, so the assignment below shares finished pixels with no painter still
    // active on them.
    painter.end();
    mFaderPixmap = pixmap;
}

void cFaderStyles::CreateBackground()
{
    if (mFaderWidget == nullptr)
        return;
    using tFactory = cGraphicsFactoryInterface<cProjectGraphicsFactory>;
    // Resource skins go through the factory here too, since the slot key is built from whichever
    // style name is set.
    mSlotKey = mStyle + (mFaderWidget->IsDisplayedAsConnected() ? QStringLiteral(" ACTIVE") : QStringLiteral(" INACTIVE"));
    mBackgroundPixmap = QPixmap::fromImage(
        tFactory::Instance()->GetImage<cProjectGraphicsFactory::FaderSlot>(mFaderWidget->size(), mSlotKey));
}
