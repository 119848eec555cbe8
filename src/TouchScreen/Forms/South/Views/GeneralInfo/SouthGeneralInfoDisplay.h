// The QML widget of a general-information view: "SouthGeneralInfoView.qml"
// draws one cell per chosen field from the list of field objects this
// widget keeps (`fields`), flowing top to bottom or left to right
// (`fillOption`). A new record replaces every field object, also when only
// the fill option changed; an id that names no field makes no cell but
// still takes its position. The QML reaches the widget as "_parent". GUI
// thread.
#pragma once

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QList>

class cGeneralInfoDisplayFieldBase;
template <class T> class QQmlObjectListModel;

class cSouthGeneralInfoDisplay : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(int fillOption READ GetFillOption NOTIFY fillOptionChanged)
    Q_PROPERTY(QObject *fields READ GetFieldList CONSTANT)
public:
    // The codes of cGeneralInfoConfigData's enumerations, for QML.
    enum eAvailableFieldsLocal
    {
        Clock = cGeneralInfoConfigData::Clock,
        FirmwareVersion = cGeneralInfoConfigData::FirmwareVersion,
        CurrentUser = cGeneralInfoConfigData::CurrentUser,
        LastShow = cGeneralInfoConfigData::LastShow,
        LastScene = cGeneralInfoConfigData::LastScene,
        LastSceneDescription = cGeneralInfoConfigData::LastSceneDescription,
        Spacer = cGeneralInfoConfigData::Spacer,
        SelectedScene = cGeneralInfoConfigData::SelectedScene,
        NextScene = cGeneralInfoConfigData::NextScene,
        SelectedSceneDescription = cGeneralInfoConfigData::SelectedSceneDescription,
        NextSceneDescription = cGeneralInfoConfigData::NextSceneDescription,
    };
    Q_ENUM(eAvailableFieldsLocal)
    enum eFillOptionLocal
    {
        TopToBottom = cGeneralInfoConfigData::TopToBottom,
        LeftToRight = cGeneralInfoConfigData::LeftToRight,
    };
    Q_ENUM(eFillOptionLocal)
    enum eConstants
    {
        MaxNumberOfScenes = 500,
    };
    Q_ENUM(eConstants)

    using tFieldModel = QQmlObjectListModel<cGeneralInfoDisplayFieldBase>;

    // No record (traced) shows no cells.
    cSouthGeneralInfoDisplay(int ViewIndex, const cGeneralInfoConfigData *Config, QWidget *Parent = nullptr);
    ~cSouthGeneralInfoDisplay() override;
    cSouthGeneralInfoDisplay(const cSouthGeneralInfoDisplay &) = delete;
    cSouthGeneralInfoDisplay &operator=(const cSouthGeneralInfoDisplay &) = delete;

    // Every field object goes at once; the record's fields are made anew.
    void Reconfigure(const cGeneralInfoConfigData *Config);
    // Stores the option; fillOptionChanged only when it differs.
    void SetFillOption(cGeneralInfoConfigData::eFillOption Option);

    int GetFillOption() const { return mFillOption; }
    int GetViewIndex() const { return mViewIndex; }
    QObject *GetFieldList() const;
    tFieldModel *GetFields() const { return mFields; }

signals:
    void fillOptionChanged();

private:
    void ClearFields();

    int mViewIndex;
    tFieldModel *mFields = nullptr;
    int mFillOption = cGeneralInfoConfigData::LeftToRight;
};
