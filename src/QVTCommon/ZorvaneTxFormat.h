// The transmit format of a Zorvane or Ostrena link: 1 the ordinary format,
// 2 the format that also carries remote I/O boxes through hubs.
#pragma once

enum eZorvaneTxFormat : int
{
    ZORVANE_TX_FORMAT_0 = 0,
    ZORVANE_TX_FORMAT_1 = 1,
    ZORVANE_TX_FORMAT_STROND = 2
};
