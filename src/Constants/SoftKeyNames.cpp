#include "Constants/SoftKeyNames.h"

#include <QString>

const QString SOFTKEY_FUNCTION_NAMES[NUMBER_OF_SOFT_FUNCTIONS] = {
    QStringLiteral("Unused"), // 0
    QStringLiteral("On"), // 1
    QStringLiteral("Mute"), // 2
    QStringLiteral("Sel"), // 3
    QStringLiteral("Mix"), // 4
    QStringLiteral("PAFL"), // 5
    QStringLiteral("Sel Mix PAFL Scene"), // 6
    QStringLiteral("Level Up"), // 7
    QStringLiteral("Level Down"), // 8
    QStringLiteral("Send Level Up"), // 9
    QStringLiteral("Send Level Down"), // 10
    QStringLiteral("Talkback Assign"), // 11
    QStringLiteral("Tap Tempo"), // 12
    QStringLiteral("Scene Controls"), // 13
    QStringLiteral("Custom MIDI"), // 14
    QStringLiteral("PAFL Clear"), // 15
    QStringLiteral("Scene Controls"), // 16
    QStringLiteral("Scene Controls"), // 17
    QString(), // 18
    QStringLiteral("Layer Change"), // 19
    QStringLiteral("LCD View"), // 20
    QStringLiteral("Mute Group"), // 21
    QStringLiteral("Mute Group On"), // 22
    QStringLiteral("DCA/MCA Spill Active"), // 23
    QStringLiteral("AMM Control"), // 24
    QStringLiteral("Fader On-Off"), // 25
    QStringLiteral("Fader Start"), // 26
    QStringLiteral("Static Output"), // 27
    QStringLiteral("Peak Hold Reset"), // 28
    QStringLiteral("Assign On/Off"), // 29
    QStringLiteral("SIP"), // 30
    QStringLiteral("Talkback Group"), // 31
    QStringLiteral("MCA On/Off Selected DCAs"), // 32
    QStringLiteral("MCA On/Off All DCAs"), // 33
    QStringLiteral("MCA On/Off Specific DCA"), // 34
    QStringLiteral("Assign Off"), // 35
    QStringLiteral("ABCD Set All"), // 36
    QStringLiteral("ABCD Set Channel"), // 37
    QStringLiteral("PAFL - Surface Number"), // 38
    QStringLiteral("Bookmark"), // 39
    QStringLiteral("ABCD Set Range"), // 40
    QStringLiteral("ABCD Set For DCA"), // 41
    QStringLiteral("Channel Processing"), // 42
    QStringLiteral("Virtual Sound Check"), // 43
    QStringLiteral("USB Play/Record"), // 44
    QStringLiteral("Talkback Additive Groups"), // 45
};

const char *const SOFTKEY_FUNCTION_NAMES_CONTEXT = "Softkey function names";
