#pragma once

#include "dialogs/DocumentWindow.h"
#include "image/RadioImage.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Prompts.h"
#include "platform/TextControls.h"

/// What a dialog is handed when it is created.
struct TDialogContext
{
    QWidget* Owner;
    TRadioImage& Image;
    TDocumentWindow& Window;
};

/// The base of the six dialogs that edit one record at a time: OK and Close, the questions before changes
/// are dropped, and moving to another record. A record is known by its row in the list that opens the dialog.
class TRecordForm : public TForm
{
protected:
    TRecordForm(const TDialogContext& context, TRecordList list, const QString& name, const QString& caption);

    /// Lays out the form with the two buttons below `contents`. Call it once every handler is bound: from
    /// here on a change of any control but the `selector` also marks the dialog as modified.
    void SetRecordControls(QLayout* contents, QWidget* selector);

    /// Makes a drop-down list the selector; its entries are the rows.
    void SelectWith(TComboBox* list);

    /// Suits the form to the market before it is shown. Gives the box that is to have the focus.
    virtual TEdit* Prepare() = 0;

    virtual int RecordCount() const { return SelectorList->count(); }
    virtual void ShowSelector() { SelectorList->setCurrentIndex(RecordRow() - 1); }

    /// Fills the controls from the record of RecordRow().
    virtual void Load() = 0;

    /// Stores the controls as the record of RecordRow() and calls Stored, or refuses with a message and
    /// false.
    virtual bool Apply() = 0;

    void Stored();

    int RecordRow() const { return CurrentRow; }
    void ShowRecord(int row);

    /// Asks whether to keep the changes, if there are any. False when they were to be kept but were refused.
    bool AskBeforeMoving();

    TRadioImage& Image;
    bool Modified = false;
    TButton* const OkButton;
    TButton* const CloseButton;

private:
    void FormShow() final;
    void CloseRequested() final;
    void OkClick();
    void SelectorChange();
    bool DialogKeyDown(int key);
    bool AskToApply(const TMessage& question);

    TDocumentWindow& Window;
    TRecordList List;
    TComboBox* SelectorList = nullptr;
    int CurrentRow = 1;
};
