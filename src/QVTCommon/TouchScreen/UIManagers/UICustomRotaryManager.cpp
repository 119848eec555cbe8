#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"


cUICustomRotaryManager::cUICustomRotaryManager(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
}

cUICustomRotaryManager::~cUICustomRotaryManager() = default;

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId id) const
{
    if (id < 0 || id >= NUMBER_OF_CUSTOM_ROTARIES)
        return sCustomRotaryDefinition();
    return mSettings[size_t(id)];
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition &definition)
{
    if (id < 0 || id >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    mSettings[size_t(id)] = definition;
    emit CustomRotarySettingChanged(id, definition);
}
