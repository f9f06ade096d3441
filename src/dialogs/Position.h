/*
 * Keeps two sets of coordinate boxes for the same position, one with seconds and one without, and
 * works on the set that suits the image's position style.
 */
#pragma once

#include "dialogs/CoordinateGroup.h"
#include "dialogs/StoredEntryForm.h"

/// Edits the five stored positions and their names.
class TPositionForm : public TStoredEntryForm
{
public:
    explicit TPositionForm(const TDialogContext& context);

private:
    // Holds plain pointers, so a copy still refers to the same widgets.
    struct TGroups
    {
        TCoordinateGroup* Latitude;
        TCoordinateGroup* Longitude;
    };

    TEdit* Prepare() override;
    void LoadEntry() override;
    void ApplyEntry() override;

    // Asks the image at each call, so the answer follows its current style.
    const TGroups& ShownGroups() const;

    const TGroups DegreeMinute{
        new TCoordinateGroup(TCoordinateGroup::Latitude,
                             {"GroupBox14", "RadioButton1", "RadioButton2", "MaskEdit1", "MaskEdit2"}),
        new TCoordinateGroup(TCoordinateGroup::Longitude,
                             {"GroupBox15", "RadioButton3", "RadioButton4", "MaskEdit3", "MaskEdit4"}),
    };
    // Names three edit boxes for each coordinate, against two in DegreeMinute.
    const TGroups DegreeMinuteSecond{
        new TCoordinateGroup(TCoordinateGroup::Latitude, {"GroupBox18", "RadioButton5", "RadioButton6",
                                                          "MaskEdit5", "MaskEdit6", "MaskEdit7"}),
        new TCoordinateGroup(TCoordinateGroup::Longitude, {"GroupBox19", "RadioButton7", "RadioButton8",
                                                           "MaskEdit8", "MaskEdit9", "MaskEdit10"}),
    };
    TEdit* const Edit1 = new TEdit("Edit1", NameLength); // position name
};
