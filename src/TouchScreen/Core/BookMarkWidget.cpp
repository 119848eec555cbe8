/*
 * Turns the base widget's Pressed signal into BookmarkPressed, filled from the candidate copied in
 * at construction, so listeners need not look the widget up.
 */
#include "TouchScreen/Core/BookMarkWidget.h"

cBookMarkWidget::cBookMarkWidget(const sBookmarkCandidate &candidate)
    : cHighlightWidget(nullptr, QString(), QString(), Colour(), true, false), mCandidate(candidate)
{
    SetBorderLineWidth(BORDER_LINE_WIDTH);
    SetMouseReportingEnabled(true);
    connect(this, &cColouredWidget::Pressed, this, &cBookMarkWidget::PressedInternal);
}

void cBookMarkWidget::PressedInternal()
{
    emit BookmarkPressed(mCandidate.mPath, mCandidate.mChannelSpecific);
}
