/*
 * Keeps one adjuster behind a global pointer: Init must come before Instance, and after Cleanup
 * Instance stops the program again until the next Init.
 */
#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"

#include <QtGlobal>

namespace DynamicFontSizeAdjusterDetail
{
cDynamicFontSizeAdjuster *gAdjuster = nullptr;
}

void cDynamicFontSizeAdjuster::Init()
{
    if (DynamicFontSizeAdjusterDetail::gAdjuster == nullptr)
        DynamicFontSizeAdjusterDetail::gAdjuster = new cDynamicFontSizeAdjuster;
}

cDynamicFontSizeAdjuster *cDynamicFontSizeAdjuster::Instance()
{
    if (DynamicFontSizeAdjusterDetail::gAdjuster == nullptr)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return DynamicFontSizeAdjusterDetail::gAdjuster;
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    // Deleting the object also drops its connections, so a later Init starts at step 0 with no
    // listeners.
    delete DynamicFontSizeAdjusterDetail::gAdjuster;
    DynamicFontSizeAdjusterDetail::gAdjuster = nullptr;
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int adjuster)
{
    if (adjuster == mAdjuster)
        return;
    mAdjuster = adjuster;
    // Stored before the signal, so a slot that calls GetFontSizeAdjuster reads the new step.
    emit FontSizeAdjusterChanged(mAdjuster);
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    ++mAdjuster;
    emit FontSizeAdjusterChanged(mAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    --mAdjuster;
    emit FontSizeAdjusterChanged(mAdjuster);
}
