/*
 * Sorts a switch style name into momentary or latching by how it begins, then gives the switch
 * that style and three label fonts from the project font manager. The name is checked before the
 * widget is touched. The fit test measures text in the same label style that the setter hands to
 * the switch, so a change to that style reaches both.
 */
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QFontMetrics>
#include <QString>

namespace SwitchStyleAndFontsDetail
{
// The momentary styles of the shared style table, and those no shared
// table names.
const QString *const SHARED_MOMENTARY_NAMES[] = {&MOMENTARY_GREEN, &MOMENTARY_RED, &MOMENTARY_DEFAULT};
// Compared as beginnings of a name, not as whole names, so MOMENTARY_BLUE followed by any suffix
// is accepted too.
const char *const MOMENTARY_NAMES[] = {"MOMENTARY_YELLOW", "MOMENTARY_BLUE"};
const char *const LATCHING_NAMES[] = {
    "LATCHING_GREY_GREEN",  "LATCHING_GREY_RED",   "LATCHING_GREY_YELLOW",
    "LATCHING_GREY_ORANGE", "LATCHING_GREY_BLUE",  "LATCHING_GREY_MAGENTA",
    "LATCHING_GREY_CYAN",   "LATCHING_GREY_WHITE", "LATCHING_GREY_BLACK",
    "LATCHING_GREY_VIRTUAL_SOUND_CHECK", "LATCHING_GREY_VS_RECORD_SEND"};

// The project text styles of a switch label: white bold 12 when up and
// down, grey 12 when disabled.
constexpr int LABEL_STYLE = 27;
constexpr int DISABLED_LABEL_STYLE = 48;

// The comparison is case sensitive, and `count` must be the real length of the array, since a bare
// pointer carries none.
bool StartsWithAny(const QString &name, const char *const *names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (name.startsWith(QLatin1String(names[i])))
            return true;
    return false;
}

bool IsMomentary(const QString &name)
{
    for (const QString *shared : SHARED_MOMENTARY_NAMES)
        if (name.startsWith(*shared))
            return true;
    return StartsWithAny(name, MOMENTARY_NAMES, std::size(MOMENTARY_NAMES));
}
} // namespace SwitchStyleAndFontsDetail

void SetSwitchStyleAndFonts(cSwitchWidget *widget, const QString &styleName)
{
    using namespace SwitchStyleAndFontsDetail;
    if (widget == nullptr)
        return;
    const bool momentary = IsMomentary(styleName);
    const bool latching = !momentary && StartsWithAny(styleName, LATCHING_NAMES, std::size(LATCHING_NAMES));
    if (!momentary && !latching)
    {
        ERR_TRACE("SetSwitchStyleAndFonts: unknown switch style %s", styleName.toLocal8Bit().constData());
        return;
    }
    widget->SetStyle(styleName);
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    widget->SetFonts(fonts->Style(LABEL_STYLE), fonts->Style(LABEL_STYLE), fonts->Style(DISABLED_LABEL_STYLE));
}

bool SwitchLabelFits(const QString &label, int width)
{
    using namespace SwitchStyleAndFontsDetail;
    constexpr int SIDE_ROOM = 4;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    const sFontStyle &style = fonts->Style(LABEL_STYLE);
    // With no font there is nothing to measure against, so the label is taken to fit.
    if (style.mFont == nullptr)
        return true;
    // The room is taken off both sides: a width of 60 leaves 52 pixels for the text, so a label of
    // 52 fits and one of 53 does not.
    return QFontMetrics(style.mFont->mFont).horizontalAdvance(label) + 2 * SIDE_ROOM <= width;
}
