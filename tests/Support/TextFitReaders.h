// The texts the program's own painted controls draw, for the text-fit check
// run in the test's process: a tab draws its label word-wrapped and centred
// in the whole tab, in the font of its state, turned on a turned bar.
#pragma once

#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"

#include "Support/TextFit.h"

namespace TextFit
{
inline bool ReadProgramControl(QWidget *widget, sDrawnText &drawn)
{
    auto *tab = qobject_cast<cStyledTab *>(widget);
    auto *bar = tab != nullptr ? qobject_cast<cTabBar *>(tab->parentWidget()) : nullptr;
    const sTabWidgetStyle *style = bar != nullptr ? bar->GetStyle() : nullptr;
    if (style == nullptr || tab->GetTab() == nullptr || !tab->GetTab()->GetIcon().isNull())
        return false;
    const sTabTextLook &look =
        tab->IsHighlighted() ? style->mHighlightedText : (tab->IsActive() ? style->mActiveText : style->mInactiveText);
    drawn.mText = tab->GetTab()->GetLabel();
    drawn.mFont = look.mFont != nullptr ? *look.mFont : tab->font();
    drawn.mRoom = tab->rect();
    drawn.mFlags = Qt::AlignCenter | Qt::TextWordWrap;
    drawn.mTurned = style->mOrientation == sTabWidgetStyle::VERTICAL_TURNED;
    return true;
}
} // namespace TextFit
