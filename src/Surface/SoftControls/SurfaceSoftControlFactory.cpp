#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Surface/SoftControls/BookmarkSoftControl.h"
#include "Surface/SoftControls/SurfacePAFLNumberSoftControl.h"

tNetObjectPtr<cSoftControl> cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting *setting, UWORD index,
                                                                        bool ledRole, cSoftLEDCallback *callback,
                                                                        const char *prefix,
                                                                        cSoftControlAssignmentHelpers *helpers) const
{
    if (!CanBuild(setting, helpers))
        return nullptr;
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    if (const auto *pafl = dynamic_cast<const cSurfacePAFLNumberSoftSetting *>(setting))
        return MakeNetObject<cSurfacePAFLNumberSoftControl>(name, *pafl, index, ledRole, callback);
    if (const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(setting))
        return MakeNetObject<cBookmarkSoftControl>(name, *bookmark, index, ledRole, callback);
    return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledRole, callback, prefix, helpers);
}
