// The user interface's mirror of the custom rotary settings: what function
// each of the five custom rotaries has and which channel it acts on.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QMetaType>
#include <QObject>

#include <array>

enum eCustomRotaryId : int
{
    CUSTOM_ROTARY_1 = 0,
    CUSTOM_ROTARY_2 = 1,
    CUSTOM_ROTARY_3 = 2,
    CUSTOM_ROTARY_4 = 3,
    CUSTOM_ROTARY_5 = 4,
    NUMBER_OF_CUSTOM_ROTARIES = 5
};

struct sCustomRotaryDefinition
{
    // 0 unused, 1 direct out, 2 send level, 3 HPF and 4 LPF frequency,
    // 5 compressor and 6 gate threshold, 7 gate depth, 8 channel level,
    // 9 AMM priority, 10 divergence, 11 front/rear pan, 12 stereo width.
    UBYTE mFunction = 0;
    eChannelStripType mChannelStripType = NO_CHANNEL_STRIP;
    UBYTE mChannelNumber = 0;
};

Q_DECLARE_METATYPE(sCustomRotaryDefinition)

class cUICustomRotaryManager : public QObject
{
    Q_OBJECT
public:
    explicit cUICustomRotaryManager(QObject *parent = nullptr);
    ~cUICustomRotaryManager() override;

    // An id out of range gives the unused setting.
    sCustomRotaryDefinition GetCustomRotarySetting(eCustomRotaryId id) const;
    void SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition &definition);

signals:
    void CustomRotarySettingChanged(eCustomRotaryId id, sCustomRotaryDefinition definition);

private:
    std::array<sCustomRotaryDefinition, NUMBER_OF_CUSTOM_ROTARIES> mSettings{};
};
