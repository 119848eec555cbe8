/*
 * Estimates the height and top offset of a text from its letter shapes alone, character by
 * character, and separately caches real font metrics in a font record.
 */
#include "QtGUIComponents/Widgets/FontUtility.h"

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace FontUtilityDetail
{
bool ReachesCapHeight(QChar c)
{
    return QStringLiteral("bdfhijklt").contains(c);
}

bool HasDescender(QChar c)
{
    return QStringLiteral("gjpqy").contains(c);
}
} // namespace FontUtilityDetail

unsigned char cFontUtility::ArialQStringHeight(const QString &text, unsigned char size)
{
    // At size 12 a third is 4: "a" counts 8, "b" and "g" 12, and "j", tall and descending, 16.
    // Digits and spaces equal their upper case and count the full 12.
    const int third = size / 3;
    int tallest = 0;
    for (const QChar c : text)
    {
        int height = size;
        if (c != c.toUpper())
        {
            if (!FontUtilityDetail::ReachesCapHeight(c))
                height -= third;
            if (FontUtilityDetail::HasDescender(c))
                height += third;
        }
        tallest = std::max(tallest, height);
    }
    // A "j" at size 255 reaches 340, which would wrap in the return type.
    return static_cast<unsigned char>(std::min(tallest, 255));
}

unsigned char cFontUtility::ArialQStringVerticalDisplacement(const QString &text, unsigned char size)
{
    const int third = size / 3;
    int lowest = size;
    for (const QChar c : text)
    {
        // One tall character is enough to put the top at 0: at size 12, "ace" gives 4 but "abc" 0.
        const bool capHeight = c == c.toUpper() || FontUtilityDetail::ReachesCapHeight(c);
        lowest = std::min(lowest, capHeight ? 0 : third);
    }
    return static_cast<unsigned char>(lowest);
}

void cFontUtility::CacheMetrics(const sFont &font)
{
    if (font.mMetricsCached)
        return;
    const QFontMetrics metrics(font.mFont);
    font.mAscent = metrics.ascent();
    font.mDescent = metrics.descent();
    font.mHeight = font.mAscent + font.mDescent + 1;
    font.mMetricsCached = true;
}
