#pragma once

#include "dialogs/DocumentWindow.h"
#include "image/RadioImage.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"

/// Shows a group's caption in bold while one of its controls has the focus.
void MakeBoldWhileFocused(TGroupBox* group);

/// A list of the five stored positions or texts. The entry in use has a mark, and a popup menu chooses it.
class TEntryList : public TGroupBox
{
public:
    void Refresh();

    TStringGrid* const Grid;

protected:
    TEntryList(TRadioImage& image, TDocumentWindow& window, const QString& caption, TStringGrid* grid,
               TncItem inUse);

    virtual void ShowEntry(int number) = 0;

    TRadioImage& Image;

private:
    void Use(int number);

    TDocumentWindow& Window;
    TncItem InUse;
};

class TPositionList : public TEntryList
{
public:
    TPositionList(TRadioImage& image, TDocumentWindow& window, TStringGrid* grid);

private:
    void ShowEntry(int number) override;
    void ShowPositionCells(std::string_view text, int row);
};

class TMessageList : public TEntryList
{
public:
    TMessageList(TRadioImage& image, TDocumentWindow& window, const QString& caption, TStringGrid* grid);

private:
    void ShowEntry(int number) override;
};
