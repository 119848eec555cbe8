/*
 * Builds discovery datagrams as texts separated by 00 bytes, and takes received ones apart with
 * TakeText, whose position argument carries the reader from one text to the next.
 */
#include "QVTCommon/Surface/UnitDiscoveryDatagrams.h"

#include "QVTCommon/Protocol/UnitFindProtocol.h"

namespace UnitDiscoveryDatagrams
{
const char *const DISCOVERY_SENTINEL = "JT_UFV2";
const char *const V2_FLAG = "V2";

bool IsOlderFamily(const QString &findString)
{
    namespace F = UnitFindProtocol;
    static const char *const OLDER_FAMILIES[] = {"ZQ Find",          F::NR2_FIND_STRING, F::NR5_FIND_STRING,
                                                 F::NR9_FIND_STRING, F::NRGP9_FIND_STRING, "YX Find",
                                                 "W 2 Find",         "W 5 Find",         "W 9 Find",
                                                 "Y66GPIO Find"};
    for (const char *family : OLDER_FAMILIES)
        if (findString == QLatin1String(family))
            return true;
    return false;
}

QByteArray FindDatagram(const QString &findString)
{
    QByteArray datagram = findString.toUtf8();
    if (!IsOlderFamily(findString))
    {
        // Appending a C string leaves out its terminator, so each 00 is added by hand.
        datagram.append('\0');
        datagram.append(V2_FLAG);
        datagram.append('\0');
    }
    return datagram;
}

QByteArray ReplyDatagram(const QString &unitName)
{
    QByteArray datagram = unitName.toLatin1();
    datagram.append('\0');
    return datagram;
}

QByteArray AnnouncementDatagram(const QString &findString, const QString &unitName, const QString &extra)
{
    QByteArray datagram(DISCOVERY_SENTINEL);
    // An empty extra still gets its separator, so a reader finds the last text empty rather than
    // missing.
    for (const QString &text : {findString, unitName, extra})
    {
        datagram.append('\0');
        datagram.append(text.toUtf8());
    }
    datagram.append('\0');
    return datagram;
}

bool TakeText(const QByteArray &datagram, int &position, QByteArray &text)
{
    // For "AB", 00, "CD" successive calls give "AB" with position 3, "CD" with position 5, then
    // false.
    if (position >= datagram.size())
        return false;
    const int end = datagram.indexOf('\0', position);
    if (end < 0)
    {
        text = datagram.mid(position);
        position = datagram.size();
    }
    else
    {
        text = datagram.mid(position, end - position);
        position = end + 1;
    }
    return true;
}

bool IsOlderFormFindOf(const QByteArray &datagram, const QString &findString)
{
    // Latin-1 gives one character per byte, so the sizes compare directly. A newer find begins
    // with the same text but is four bytes longer (00, "V2", 00) and is refused; an empty datagram
    // leaves text empty.
    int position = 0;
    QByteArray text;
    TakeText(datagram, position, text);
    return QString::fromLatin1(text) == findString && datagram.size() == findString.size();
}
} // namespace UnitDiscoveryDatagrams
