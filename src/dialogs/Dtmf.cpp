/*
 * Edits one DTMF memory, picked by the number list. Load and Apply use the same index, the
 * selected row less one, so row 1 is memory 0. Apply checks nothing itself and accepts what the
 * key filters and the lengths of the boxes let through.
 */
#include "dialogs/Dtmf.h"

#include "dialogs/KeyFilters.h"
#include "platform/Layout.h"
#include "platform/Look.h"

TDtmfForm::TDtmfForm(const TDialogContext& context)
    : TRecordForm(context, TRecordList::Dtmf, "DtmfForm", "DTMF Memory")
{
    SelectWith(ComboBox1);
    // Only capitals are listed, as the filter is told to use upper case.
    Edit1->KeyFilter =
        StrictKeyFilter([](char c) { return IsDigit(c) || IsOneOf(c, "ABCD*# "); }, TKeyFilter::UpperCase);
    Edit2->KeyFilter = NameKeyFilter(Image);

    SetRecordControls(Column(
                          {
                              Row({"Channel Number", ComboBox1, Gap}),
                              Group("DTMF Code", Row({WithWidth(220, Edit1)})),
                              Row({"Name", WithWidth(100, Edit2), Gap}),
                          },
                          GroupSpacing),
                      ComboBox1);
}

TEdit* TDtmfForm::Prepare()
{
    Edit2->SetCharset(CharsetOf(Image.Market()));
    return Edit1;
}

void TDtmfForm::Load()
{
    Edit1->SetText(Image.GetField(TableDtmf, DtmfChannel(), Field::DtmfCode));
    Edit2->SetText(Image.GetField(TableDtmf, DtmfChannel(), Field::DtmfName));
}

bool TDtmfForm::Apply()
{
    // Number, code and name in this order make up the whole record, so both texts are replaced
    // together.
    Image.SetDtmfRecord(DtmfChannel(),
                        JoinFields({DtmfNumberOf(DtmfChannel()), Edit1->Text(), Edit2->Text()}));
    Stored();
    return true;
}
