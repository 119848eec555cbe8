/*
 * Pairs each sync setting with a translated text for a list: the constructor passes the text to
 * the base item and keeps the enum value beside it. The two classes work alike and differ only in
 * their enum and their texts.
 */
#include "QVTQtGUIComponents/AudioSyncListItems.h"

// CreateDescription is static, so it can run here before the base is constructed. The text is made
// once, in the language active at that time.
cAESSampleRateListItem::cAESSampleRateListItem(eAESSampleRate rate, QObject *parent)
    : cTextListItem(CreateDescription(rate), parent), mRate(rate)
{
}

QString cAESSampleRateListItem::CreateDescription(eAESSampleRate rate)
{
    // There is no default case, which lets a compiler warn when a new enumerator has no text;
    // other values drop through to the empty string.
    switch (rate)
    {
    case AES_SAMPLE_RATE_44K1_SRC:
        // The second argument is a disambiguation that forms part of the translation key. Changing
        // it or the source text detaches existing translations.
        return QObject::tr("44.1kHz (SRC Enabled)", "Audio source/destination");
    case AES_SAMPLE_RATE_48K_SRC:
        return QObject::tr("48kHz (SRC Enabled)", "Audio source/destination");
    case AES_SAMPLE_RATE_96K_SRC_BYPASS:
        return QObject::tr("96kHz (SRC Bypass)", "Audio source/destination");
    }
    return QString();
}

cClockSourcesListItem::cClockSourcesListItem(eClockSource source, QObject *parent)
    : cTextListItem(CreateDescription(source), parent), mSource(source)
{
}

QString cClockSourcesListItem::CreateDescription(eClockSource source)
{
    // The order of the cases has no effect on any list; whoever creates the items decides that.
    switch (source)
    {
    case CLOCK_SOURCE_INTERNAL:
        return QObject::tr("Internal (96kHz)", "Audio source/destination");
    case CLOCK_SOURCE_RACK_IO_PORT_1:
        return QObject::tr("VodAzuv I/O Port 1", "Audio source/destination");
    case CLOCK_SOURCE_RACK_IO_PORT_2:
        return QObject::tr("VodAzuv I/O Port 2", "Audio source/destination");
    case CLOCK_SOURCE_RACK_IO_PORT_3:
        return QObject::tr("VodAzuv I/O Port 3", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_1:
        return QObject::tr("PX 1", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_2:
        return QObject::tr("PX 2", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_3:
        return QObject::tr("PX 3", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_4:
        return QObject::tr("PX 4", "Audio source/destination");
    case CLOCK_SOURCE_RACK_EXT_BNC:
        return QObject::tr("VodAzuv Ext BNC (96kHz only)", "Audio source/destination");
    case CLOCK_SOURCE_SURFACE_IO_PORT_4:
        return QObject::tr("Main Zorvane Surface I/O Port 4", "Audio source/destination");
    case CLOCK_SOURCE_SURFACE_IO_PORT_5:
        return QObject::tr("Main Zorvane Surface I/O Port 5", "Audio source/destination");
    case CLOCK_SOURCE_SURFACE_EXT_BNC:
        return QObject::tr("Main Zorvane Surface Ext BNC (96kHz only)", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_5:
        return QObject::tr("PX 5", "Audio source/destination");
    case CLOCK_SOURCE_EXPANDER_6:
        return QObject::tr("PX 6", "Audio source/destination");
    }
    return QString();
}
