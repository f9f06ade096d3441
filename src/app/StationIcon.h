#pragma once

#include "platform/Controls.h"

/// The group "Station icon": a picture and the arrows that step it.
class TStationIconGroup : public TGroupBox
{
public:
    /// Shows the text of the menu item; this raises no event.
    virtual void SetValue(std::string_view icon);
    virtual std::string Value() const { return BuiltInIconText(UpDown->Position); }

    /// When the user has chosen another icon.
    TEvent OnChange;

    TUpDown* const UpDown;

protected:
    TStationIconGroup(const QString& name, TUpDown* upDown, const QString& pictureName);

    /// Shows the icon at a position of the arrows, or none for a value that names none.
    virtual void ShowStationIcon(std::optional<int> position) = 0;

    TImage* const IconPicture;
};

class TOrvintaIconGroup : public TStationIconGroup
{
public:
    TOrvintaIconGroup();

private:
    void ShowStationIcon(std::optional<int> position) override;
};

/// Behind the built-in icons comes "Others": any APRS symbol, by its character and its table.
class TAprsIconGroup : public TStationIconGroup
{
public:
    TAprsIconGroup();

    void SetValue(std::string_view icon) override;
    std::string Value() const override;

private:
    void ShowStationIcon(std::optional<int> position) override;
    void UpdateSymbolTableList();
    char Symbol() const;

    TLabel* const Label23 = new TLabel("Label23"); // the icon's name
    TLabel* const Label20 = new TLabel("Label20", "Others");
    TLabel* const Label21 = new TLabel("Label21", "Symbol");
    TComboBox* const ComboBox6 = new TComboBox("ComboBox6");
    TLabel* const Label22 = new TLabel("Label22", "Table");
    TComboBox* const ComboBox7 = new TComboBox("ComboBox7");
};
