// The datagrams of unit discovery, shared by the finders of the editor and
// the responders of the units: finds, replies and announcements.
//   find, older family: the find string (UTF-8), no terminator
//   find, newer family: find string, 00, "V2", 00
//   reply:              unit name (Latin-1), 00
//   announcement:       "JT_UFV2", 00, find string, 00, unit name, 00, extra, 00 (UTF-8)
#pragma once

#include <QByteArray>
#include <QString>

namespace UnitDiscoveryDatagrams
{
extern const char *const DISCOVERY_SENTINEL; // "JT_UFV2"
extern const char *const V2_FLAG;            // "V2"

// The ten families that only answer finds and never announce.
bool IsOlderFamily(const QString &findString);
QByteArray FindDatagram(const QString &findString);
QByteArray ReplyDatagram(const QString &unitName);
QByteArray AnnouncementDatagram(const QString &findString, const QString &unitName, const QString &extra);

// The bytes from `position` up to the next 00 or the end; moves `position`
// past the 00 (or to the end). False only when `position` is already at or
// past the end.
bool TakeText(const QByteArray &datagram, int &position, QByteArray &text);

// A responder answers only an older-form find of its own find string: the
// text up to the first 00 equals it and the datagram is exactly as long as
// the find string has characters.
bool IsOlderFormFindOf(const QByteArray &datagram, const QString &findString);
} // namespace UnitDiscoveryDatagrams
