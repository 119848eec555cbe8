/*
 * Turns an enum value into a translated text by using it as the index into a table of source
 * strings. The item constructors pass that text to the base class and keep the value beside it,
 * while the static functions give the same text without an item. The text is translated at the
 * moment of the call, in the language then installed.
 */
#include "QVTQtGUIComponents/SourceListItems.h"

#include <QCoreApplication>

namespace SourceListItemsDetail
{
// Context and comment must match those in the tables below; otherwise the lookup finds no entry
// and Qt returns the untranslated text.
QString Translated(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Audio source/destination");
}

// The texts before translation, indexed by value; marked for the
// translation tools in their context.
struct sText
{
    const char *mSource;
    const char *mComment;
};

// The rows must stay in the order of eSourceSelection: row 5 is the text of
// SOURCE_SELECTION_RACK_SOCKETS. A row put in the middle would shift the texts of all later
// values.
const sText SOURCE_TEXTS[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Unassigned", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface PX 5/6", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv PX 1/2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv PX 3/4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv I/O Port 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv I/O Port 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "VodAzuv I/O Port 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Rack FX", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Kiv6", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Main Zorvane", "Audio source/destination"),
};

// The row number is the integer value of the rate; 4 and above have no row.
const sText WORD_CLOCK_TEXTS[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Off", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz", "Audio source/destination"),
};

template <size_t N> QString FromTable(const sText (&table)[N], int value)
{
    // N comes from the table itself, so the bound follows when rows are added. With 14 sources, 13
    // gives the last text, 14 and -1 the empty one.
    return value >= 0 && size_t(value) < N ? Translated(table[value].mSource) : QString();
}
} // namespace SourceListItemsDetail

cSourcesListItem::cSourcesListItem(eSourceSelection selection, QObject *parent)
    : cTextListItem(CreateDescription(selection), parent), mSelection(selection)
{
}

QString cSourcesListItem::CreateDescription(eSourceSelection selection)
{
    return SourceListItemsDetail::FromTable(SourceListItemsDetail::SOURCE_TEXTS, int(selection));
}

cWordClockOutListItem::cWordClockOutListItem(eWordClockOut rate, QObject *parent)
    : cTextListItem(CreateDescription(rate), parent), mRate(rate)
{
}

QString cWordClockOutListItem::CreateDescription(eWordClockOut rate)
{
    return SourceListItemsDetail::FromTable(SourceListItemsDetail::WORD_CLOCK_TEXTS, int(rate));
}
