#pragma once

#include "image/Positions.h"
#include "platform/Controls.h"
#include "platform/TextControls.h"

/// The boxes for a latitude or a longitude: degrees, and either minutes with decimals or minutes and seconds.
class TCoordinateGroup : public TGroupBox
{
public:
    enum TAxis { Latitude, Longitude };

    struct TDesignNames
    {
        const char* Group;
        const char* NorthOrEast;
        const char* SouthOrWest;
        const char* Degrees;
        const char* Minutes;
        const char* Seconds = nullptr; ///< a group without this box takes minutes with decimals
    };

    TCoordinateGroup(TAxis axis, const TDesignNames& names);

    /// Shows the group if its boxes are those of the style, and hides it otherwise.
    void SetStyle(TPositionStyle style);

    /// A value above a box's limit brings the message, as if it had been typed.
    void Load(const TCoordinate& coordinate);
    TCoordinate Value() const;

    TMaskEdit* const Degrees;

private:
    TMaskEdit* const Minutes;
    TMaskEdit* const Seconds;
    TRadioButton* const NorthOrEast;
    TRadioButton* const SouthOrWest;
};
