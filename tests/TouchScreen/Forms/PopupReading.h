// What a popup shows, read back the way a user reads it: the title and
// lines of its text, and the captions of its buttons.
#pragma once

#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QStringList>

// The texts a popup shows: its title, then its lines.
inline QStringList PopupTexts(const cPopupMessage *popup)
{
    QStringList texts;
    if (popup == nullptr)
        return texts;
    if (auto *title = popup->findChild<cTextDisplay *>(QStringLiteral("Title Label")))
        texts << title->GetText();
    for (int line = 1;; ++line)
    {
        auto *label = popup->findChild<cTextDisplay *>(QStringLiteral("Message Label Line %1").arg(line));
        if (label == nullptr)
            break;
        texts << label->GetText();
    }
    return texts;
}

// The captions of a popup's buttons, left to right.
inline QStringList PopupButtons(const cPopupMessage *popup)
{
    QStringList captions;
    if (popup == nullptr)
        return captions;
    for (const cSwitchWidget *button : popup->findChildren<cSwitchWidget *>())
        captions << button->GetLabelText();
    return captions;
}
