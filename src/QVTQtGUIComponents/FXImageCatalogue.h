// Where the FX artwork lies among the program's resources: for each FX
// unit type the files of its front-panel logo and of its lit and unlit FX
// unit button, and the empty slot's own pictures. A null logo is a model
// that has none. Constant tables: any thread.
#pragma once

namespace FXImageCatalogue
{
struct sUnitTypeImages
{
    int mType;
    const char *mLogo;
    const char *mButtonOn;
    const char *mButtonOff;
};

inline constexpr char NULL_LOGO[] = ":/FXImages/Null/Null_Logo.png";
inline constexpr char NULL_LABEL_ON[] = ":/FXImages/Null/Null_ON.png";
inline constexpr char NULL_LABEL_OFF[] = ":/FXImages/Null/Null_OFF.png";
inline constexpr char NUMBER_LABEL_ON[] = ":/FXImages/Null/Number_ON.png";
inline constexpr char NUMBER_LABEL_OFF[] = ":/FXImages/Null/Number_OFF.png";
inline constexpr char NULL_BACKGROUND[] = ":/FXImages/Null/NullFXUnitBackground.png";

// The types with pictures of their own; any other has the empty slot's
// button labels. Null for a type outside the table.
const sUnitTypeImages *FindUnitType(int type);
} // namespace FXImageCatalogue
