/*
 * Builds the about box: a framed panel with the program's icon and three lines of text, above an
 * OK button that closes the form and is also its default button.
 */
#include "app/about.h"

#include "platform/Controls.h"
#include "platform/Layout.h"

TAboutBox::TAboutBox(QWidget* owner) : TForm(owner, "AboutBox", "About ZEP-R610", SystemMenu)
{
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::StyledPanel);
    // ZEP_VERSION must be a string literal, as it is joined to the one before it.
    panel->setLayout(Row({new TImage("ProgramIcon", {64, 64}, "zep-r610"),
                          Column({ProductLine, "Version " ZEP_VERSION, "Copyright © QUORVEL"})},
                         14));
    panel->layout()->setContentsMargins(14, 10, 14, 10);

    auto* ok = new TButton("OK", "OK");
    ok->OnClick = Handler(this, &TForm::Close);
    SetContents(Column({panel, Row({Gap, ok, Gap})}, 10));
    SetDefaultButton(ok);
}
