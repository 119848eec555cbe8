// The south area's view list as the set-up screen edits it and the views
// show it:
// - cSouthConfigBase, one entry of the edited list: a Qt object that owns
//   the entry's configuration record and says whether it has unsaved
//   settings. Each view type has its own class (SouthViewConfigs.h).
// - cSouthConfigurable, the mix-in of every south view: its own copy of the
//   record it shows, replaced through SetConfig.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>

#include <memory>

class cJTNetMessage;

class cSouthConfigBase : public QObject, public cControlData
{
    Q_OBJECT
public:
    // The view types as QML sees them; the codes of eSouthViewType.
    enum eSouthViewTypeLocal
    {
        SouthSeparateGraphs = cSouthConfigDataBase::SouthSeparateGraphs,
        SouthUnifiedGraph = cSouthConfigDataBase::SouthUnifiedGraph,
        SouthValuesOnly = cSouthConfigDataBase::SouthValuesOnly,
        SouthMeters = cSouthConfigDataBase::SouthMeters,
        SouthGeneralInfo = cSouthConfigDataBase::SouthGeneralInfo,
        SouthRTA = cSouthConfigDataBase::SouthRTA,
        SouthPEQWithRTA = cSouthConfigDataBase::SouthPEQWithRTA,
        SouthBigClock = cSouthConfigDataBase::SouthBigClock,
    };
    Q_ENUM(eSouthViewTypeLocal)

    Q_PROPERTY(eSouthViewTypeLocal Type READ Type CONSTANT)
    Q_PROPERTY(bool Dirty READ IsDirty WRITE SetDirty NOTIFY ConfigChanged)

    // A default record of the type. An unknown type is traced and gives a
    // default separate-graphs record, so that an entry always has one.
    cSouthConfigBase(cSouthConfigDataBase::eSouthViewType type, const cControlData &controlData,
                     QObject *parent = nullptr);
    // The record of the type read at `position`, which moves past it; a
    // record the message cuts short is traced and replaced by the type's
    // defaults, with the position left where it was.
    cSouthConfigBase(const cJTNetMessage &message, int &position, cSouthConfigDataBase::eSouthViewType type,
                     const cControlData &controlData, QObject *parent = nullptr);
    // Takes the record over; none (traced) gives a default separate-graphs
    // record.
    cSouthConfigBase(cSouthConfigDataBase *record, const cControlData &controlData, QObject *parent = nullptr);
    ~cSouthConfigBase() override;
    cSouthConfigBase(const cSouthConfigBase &) = delete;
    cSouthConfigBase &operator=(const cSouthConfigBase &) = delete;

    cSouthConfigDataBase::eSouthViewType type() const { return mConfigData->GetViewType(); }
    eSouthViewTypeLocal Type() const { return eSouthViewTypeLocal(type()); }
    bool IsDirty() const { return mDirty; }
    // Never null.
    const cSouthConfigDataBase *GetConfigData() const { return mConfigData.get(); }

    // Reads the view-type byte at `position` (moving it by 1) and builds the
    // configuration object of that type from the record that follows. Null
    // for an unknown type ("Unhandled south view type"; only the type byte
    // is consumed) or a record the message cuts short.
    static cSouthConfigBase *GetBaseConfigFromMessage(const cJTNetMessage &message, int &position,
                                                      const cControlData &controlData, QObject *parent = nullptr);
    // The configuration object of the record's type around the record,
    // which it takes over (pass a fresh Clone). Null, the record deleted,
    // for an unknown type ("Unhandled south view type") or no record.
    static cSouthConfigBase *CloneConfig(cSouthConfigDataBase *record, const cControlData &controlData,
                                         QObject *parent = nullptr);

signals:
    void ConfigChanged(bool Dirty);
    // The notify signal of the view classes' settings.
    void SettingsChanged();

public slots:
    // A setting changed: the entry is dirty, and says so every time.
    void ConfigChangedSlot();
    // Emits ConfigChanged only when the value changes.
    void SetDirty(bool dirty);
    void DestroyedSlot();

protected:
    // The record as its view's class knows it; the constructors of each
    // class make sure the record is of its type.
    template <class tRecord> const tRecord &Record() const { return static_cast<const tRecord &>(*mConfigData); }
    template <class tRecord> tRecord &Record() { return static_cast<tRecord &>(*mConfigData); }
    // Stores a setting; a new value marks the entry changed. True when the
    // value was new.
    template <class tValue> bool ChangeSetting(tValue &setting, const tValue &value)
    {
        if (setting == value)
            return false;
        setting = value;
        emit SettingsChanged();
        ConfigChangedSlot();
        return true;
    }
    // ChangeSetting for a value that must be `valid`: one that is not is
    // traced as not `what` and ignored.
    bool ChangeCheckedSetting(int &setting, int value, bool valid, const char *what);
    // `record` when it is of `type`; otherwise it goes (traced) and a
    // default record of `type` takes its place.
    static cSouthConfigDataBase *OfType(cSouthConfigDataBase *record, cSouthConfigDataBase::eSouthViewType type);

private:
    bool mDirty = true;
    std::unique_ptr<cSouthConfigDataBase> mConfigData;
};

class cSouthConfigurable
{
public:
    // Keeps a clone of the record; none (traced) leaves the view without one
    // until SetConfig.
    explicit cSouthConfigurable(const cSouthConfigDataBase *config);
    virtual ~cSouthConfigurable();
    cSouthConfigurable(const cSouthConfigurable &) = delete;
    cSouthConfigurable &operator=(const cSouthConfigurable &) = delete;

    // Whether the view follows the selected channel.
    virtual bool FollowsSelectedChannel() const = 0;
    // The view re-reads its copy of the record and rebuilds what depends
    // on it.
    virtual void Reconfigure() = 0;

    // Replaces the copy by a clone of `config`, then reconfigures. No record
    // is traced and changes nothing.
    void SetConfig(const cSouthConfigDataBase *config);
    // Null only before the first record.
    const cSouthConfigDataBase *GetConfig() const { return mConfigData.get(); }

protected:
    std::unique_ptr<cSouthConfigDataBase> mConfigData;
};
