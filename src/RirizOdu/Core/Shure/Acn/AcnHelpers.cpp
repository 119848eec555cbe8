#include "RirizOdu/Core/Shure/Acn/AcnStack.h"

#include <cstdio>

namespace AcnHelpersDetail
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace AcnHelpersDetail

bool textToCid(const char *text, uint8_t *cid)
{
    if (!text || !cid)
        return false;
    int count = 0;
    int high = -1;
    for (const char *p = text; *p && count < 16; ++p) {
        if (*p == '-')
            continue;
        const int digit = AcnHelpersDetail::HexDigit(*p);
        if (digit < 0)
            return false;
        if (high < 0) {
            high = digit;
        } else {
            cid[count++] = uint8_t(high << 4 | digit);
            high = -1;
        }
    }
    return count == 16;
}

char *cidToText(const uint8_t *cid, char *text)
{
    static const char digits[] = "0123456789ABCDEF";
    char *out = text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        *out++ = digits[cid[i] >> 4];
        *out++ = digits[cid[i] & 0x0F];
    }
    *out = '\0';
    return text;
}

uint8_t unmarshalU8(const uint8_t *data)
{
    return data[0];
}

uint16_t unmarshalU16(const uint8_t *data)
{
    return uint16_t(data[0] << 8 | data[1]);
}

uint32_t unmarshalU32(const uint8_t *data)
{
    return uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | data[3];
}
