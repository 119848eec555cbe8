/*
 * Turns a south view's record, made by type, read from a message or passed in, into a
 * configuration object that holds it and tracks whether it was changed. Reading a message goes
 * from the type byte through the record factory to CloneConfig, which picks the class for the
 * record's type. The constructors replace a missing record with a fallback, while
 * GetBaseConfigFromMessage and CloneConfig return null. On the view's side, cSouthConfigurable
 * keeps its own clone and reconfigures when given another.
 */
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

namespace SouthConfigBaseDetail
{
// Stands in for a record that could not be made, so that an entry always
// holds one.
cSouthConfigDataBase *Fallback(cSouthConfigDataBase::eSouthViewType type)
{
    if (cSouthConfigDataBase *record = cSouthConfigDataBase::FactoryCreateConfigData(type))
        return record;
    // The last resort can differ in type from the one asked for, so callers should go by the
    // record's GetViewType.
    return new cSeparateGraphsConfigData;
}
} // namespace SouthConfigBaseDetail

cSouthConfigBase::cSouthConfigBase(cSouthConfigDataBase::eSouthViewType type, const cControlData &controlData,
                                   QObject *parent)
    : cSouthConfigBase(SouthConfigBaseDetail::Fallback(type), controlData, parent)
{
}

// The type is known to the caller here, so `position` has to be at the record's data, past any
// type byte. OfType makes sure that the delegated constructor gets a record.
cSouthConfigBase::cSouthConfigBase(const cJTNetMessage &message, int &position,
                                   cSouthConfigDataBase::eSouthViewType type, const cControlData &controlData,
                                   QObject *parent)
    : cSouthConfigBase(OfType(cSouthConfigDataBase::FactoryCreateConfigData(message, position, type), type),
                       controlData, parent)
{
}

// Takes over `record`, so the caller must not delete it. A null one is traced and replaced by
// separate graphs, which keeps mConfigData filled.
cSouthConfigBase::cSouthConfigBase(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData), mConfigData(record)
{
    if (!mConfigData)
    {
        ERR_TRACE("South view configuration without a record");
        mConfigData.reset(new cSeparateGraphsConfigData);
    }
}

cSouthConfigBase::~cSouthConfigBase() = default;

// Takes over the record: one of the wrong type is deleted and replaced, and the result is never
// null. The trace shows type -1 for a missing record.
cSouthConfigDataBase *cSouthConfigBase::OfType(cSouthConfigDataBase *record,
                                               cSouthConfigDataBase::eSouthViewType type)
{
    if (record != nullptr && record->GetViewType() == type)
        return record;
    ERR_TRACE("South view configuration of type %d given a record of type %d", int(type),
              record != nullptr ? int(record->GetViewType()) : -1);
    delete record;
    return SouthConfigBaseDetail::Fallback(type);
}

// Reads the type byte and leaves `position` after it for the factory: with `position` 4, byte 4 is
// the type and the record starts at 5. An unhandled type still moves `position` by one, while a
// start outside the message does not.
cSouthConfigBase *cSouthConfigBase::GetBaseConfigFromMessage(const cJTNetMessage &message, int &position,
                                                             const cControlData &controlData, QObject *parent)
{
    if (position < 0 || position >= int(message.GetLength()))
    {
        ERR_TRACE("No south view record at %d of %d bytes", position, int(message.GetLength()));
        return nullptr;
    }
    const int type = message.GetDataBufferUBYTE(position);
    ++position;
    // Checked before the cast to the enum below; a lower bound is not needed, as an unsigned byte
    // cannot be negative.
    if (type >= cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES)
    {
        ERR_TRACE("Unhandled south view type %d", type);
        return nullptr;
    }
    cSouthConfigDataBase *record =
        cSouthConfigDataBase::FactoryCreateConfigData(message, position, cSouthConfigDataBase::eSouthViewType(type));
    return record != nullptr ? CloneConfig(record, controlData, parent) : nullptr;
}

// Makes no copy, despite its name: the record is handed to the new configuration, or deleted if no
// class fits its type. The caller must not use it as its own afterwards.
cSouthConfigBase *cSouthConfigBase::CloneConfig(cSouthConfigDataBase *record, const cControlData &controlData,
                                                QObject *parent)
{
    if (record == nullptr)
    {
        ERR_TRACE("No south view record to build on");
        return nullptr;
    }
    switch (record->GetViewType())
    {
    case cSouthConfigDataBase::SouthSeparateGraphs: return new cSeparateGraphsConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthUnifiedGraph: return new cUnifiedGraphsConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthValuesOnly: return new cValuesOnlyConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthMeters: return new cSouthMeterConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthGeneralInfo: return new cGeneralInfoConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthRTA: return new cRTAConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthPEQWithRTA: return new cPEQWithRTAConfig(record, controlData, parent);
    case cSouthConfigDataBase::SouthBigClock: return new cBigClockConfig(record, controlData, parent);
    }
    ERR_TRACE("Unhandled south view type %d", int(record->GetViewType()));
    delete record;
    return nullptr;
}

// The caller works out `valid`; if it is false, the setting stays as it was. True comes only from
// ChangeSetting, so a false result does not tell a refused value from what ChangeSetting itself
// answers with false.
bool cSouthConfigBase::ChangeCheckedSetting(int &setting, int value, bool valid, const char *what)
{
    if (!valid)
    {
        ERR_TRACE("Not %s: %d", what, value);
        return false;
    }
    return ChangeSetting(setting, value);
}

// Emits on each call, even when already dirty, so listeners hear of every further change; SetDirty
// emits only when the flag flips.
void cSouthConfigBase::ConfigChangedSlot()
{
    mDirty = true;
    emit ConfigChanged(true);
}

void cSouthConfigBase::SetDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    emit ConfigChanged(dirty);
}

void cSouthConfigBase::DestroyedSlot()
{
    ERR_TRACE("cSouthConfigBase destroyed");
}

// Clones the record, so the caller keeps its own. With null, mConfigData stays empty until
// SetConfig supplies one.
cSouthConfigurable::cSouthConfigurable(const cSouthConfigDataBase *config)
    : mConfigData(config != nullptr ? config->Clone() : nullptr)
{
    if (config == nullptr)
        ERR_TRACE("South view without a configuration");
}

cSouthConfigurable::~cSouthConfigurable() = default;

void cSouthConfigurable::SetConfig(const cSouthConfigDataBase *config)
{
    if (config == nullptr)
    {
        ERR_TRACE("South view given no configuration");
        return;
    }
    // The clone is made before reset deletes the old record, so even the record held here may be
    // passed in. Reconfigure comes after, so that it finds the new one.
    mConfigData.reset(config->Clone());
    Reconfigure();
}
