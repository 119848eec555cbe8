// One character key of the on-screen keyboards: a one-state switch that
// knows its place in a keyboard character set and shows either the one
// character it types (following Caps and Shift) or two fixed legends.
// GUI thread.
#pragma once

#include "Constants/KeyCharSets.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QString>

class cTextDisplay;
struct sFontStyle;

class cKeyboardKey : public cSwitchWidget
{
    Q_OBJECT
public:
    explicit cKeyboardKey(QWidget *parent = nullptr);

    // The key of `row` and `button` of the set; `twoLegends` asks for the
    // upper and lower legends, `margin` pixels above and below them. The
    // styles must outlive the key.
    void Init(eCharSet charSet, UBYTE row, UBYTE button, bool twoLegends, UBYTE margin, const sFontStyle &capFont,
              const sFontStyle &legendFont, const QString &style);

    // The character of one position (0: none) and as a string.
    UBYTE GetChar(UBYTE position) const;
    QString GetString(UBYTE position) const;
    // The character typed with Caps Lock and Shift as given (0: none).
    UBYTE GetChar(bool caps, bool shift) const;
    QString GetString(bool caps, bool shift) const;
    // Shows the character of that state on the single display.
    void AssignVisibleChar(bool caps, bool shift);

    cTextDisplay *GetSingleDisplay() const { return mSingleDisplay; }
    cTextDisplay *GetUpperLegend() const { return mUpperLegend; }
    cTextDisplay *GetLowerLegend() const { return mLowerLegend; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceDisplays();

    const sCharSet *mCharSet = nullptr;
    UBYTE mRow = 0;
    UBYTE mButton = 0;
    UBYTE mLegendMargin = 0;
    cTextDisplay *mSingleDisplay = nullptr;
    cTextDisplay *mUpperLegend = nullptr;
    cTextDisplay *mLowerLegend = nullptr;
};
