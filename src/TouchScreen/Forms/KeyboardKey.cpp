/*
 * Gives one key its characters and its displays. Init fixes the key's place in a character set;
 * after that each lookup reads one of four positions: 0 the legend, 1 the plain character, 2 the
 * one for Caps, 3 the shifted one. The Caps and Shift overloads choose among these, and the string
 * forms turn the result into text, empty for 0. Before Init there is no set, so lookups give 0 and
 * there is nothing to place.
 */
#include "TouchScreen/Forms/KeyboardKey.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"

cKeyboardKey::cKeyboardKey(QWidget *parent) : cSwitchWidget(parent) {}

void cKeyboardKey::Init(eCharSet charSet, UBYTE row, UBYTE button, bool twoLegends, UBYTE margin,
                        const sFontStyle &capFont, const sFontStyle &legendFont, const QString &style)
{
    SetStyle(style);
    SetNumberOfStates(1);
    mCharSet = cKeyCharSets::GetCharSet(charSet);
    mRow = row;
    mButton = button;
    mLegendMargin = margin;
    // A character at position 0 forces two legends even when twoLegends is false, and such a key
    // then ignores AssignVisibleChar, as it has no single display.
    if (!twoLegends && GetChar(UBYTE(0)) == 0)
    {
        mSingleDisplay = new cTextDisplay(GetString(UBYTE(1)), capFont, this);
        // The display covers the key, so it must let mouse events through for the switch beneath
        // to see the press.
        mSingleDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
        mSingleDisplay->SetAlignment(Qt::AlignCenter);
        PlaceDisplays();
        return;
    }
    if (GetChar(UBYTE(0)) != 0)
    {
        mUpperLegend = new cTextDisplay(GetString(UBYTE(0)), legendFont, this);
        mUpperLegend->setAttribute(Qt::WA_TransparentForMouseEvents);
        mUpperLegend->SetAlignment(Qt::AlignCenter);
    }
    if (GetChar(UBYTE(1)) != 0)
    {
        mLowerLegend = new cTextDisplay(GetString(UBYTE(1)), legendFont, this);
        mLowerLegend->setAttribute(Qt::WA_TransparentForMouseEvents);
        mLowerLegend->SetAlignment(Qt::AlignCenter);
    }
    PlaceDisplays();
}

UBYTE cKeyboardKey::GetChar(UBYTE position) const
{
    if (mCharSet == nullptr || position >= NUMBER_OF_KEY_CHAR_POSITIONS)
        return 0;
    return mCharSet->GetChar(mRow, mButton, position);
}

QString cKeyboardKey::GetString(UBYTE position) const
{
    const UBYTE c = GetChar(position);
    return c != 0 ? QString(QChar(c)) : QString();
}

// For a letter with a, A and A at positions 1 to 3, Shift or Caps alone gives A and both together
// give a. For a digit with 1, 1 and !, Caps alone gives 1, while Shift gives ! with or without
// Caps.
UBYTE cKeyboardKey::GetChar(bool caps, bool shift) const
{
    const UBYTE legend = GetChar(UBYTE(0));
    const UBYTE plain = GetChar(UBYTE(1));
    const UBYTE capsChar = GetChar(UBYTE(2));
    const UBYTE shifted = GetChar(UBYTE(3));
    if (caps && shift)
    {
        // Symbols and digits (Caps changes nothing) take the shifted
        // character; letters go back to the plain one.
        if (plain == capsChar && shifted != 0)
            return shifted;
    }
    else
    {
        if (shift && shifted != 0)
            return shifted;
        if (caps && capsChar != 0)
            return capsChar;
    }
    // A key with no plain character types its legend instead; 0 comes back only when both are
    // missing.
    return plain != 0 ? plain : legend;
}

QString cKeyboardKey::GetString(bool caps, bool shift) const
{
    const UBYTE c = GetChar(caps, shift);
    return c != 0 ? QString(QChar(c)) : QString();
}

void cKeyboardKey::AssignVisibleChar(bool caps, bool shift)
{
    if (mSingleDisplay != nullptr)
        mSingleDisplay->SetText(GetString(caps, shift));
}

void cKeyboardKey::PlaceDisplays()
{
    if (mSingleDisplay != nullptr)
        mSingleDisplay->setGeometry(0, 1, width(), height() - 2);
    // The margins come off first and the rest is halved: a height of 60 with margin 3 gives 27, so
    // the upper legend covers 3 to 30 and the lower 30 to 57. An odd remainder leaves one pixel
    // spare at the bottom.
    const int half = (height() - 2 * int(mLegendMargin)) / 2;
    if (mUpperLegend != nullptr)
        mUpperLegend->setGeometry(0, mLegendMargin, width(), half);
    if (mLowerLegend != nullptr)
        mLowerLegend->setGeometry(0, mLegendMargin + half, width(), half);
}

void cKeyboardKey::resizeEvent(QResizeEvent *event)
{
    PlaceDisplays();
    cSwitchWidget::resizeEvent(event);
}
