#pragma once

#include "app/Main.h"
#include "app/Setup.h"
#include "app/Welcome.h"
#include "app/about.h"
#include "dialogs/Call.h"
#include "dialogs/Dtmf.h"
#include "dialogs/Memory.h"
#include "dialogs/Message.h"
#include "dialogs/Position.h"
#include "dialogs/Sort.h"
#include "dialogs/Vfo.h"
#include "transfer/Read.h"
#include "transfer/Write.h"

/// Owns every form for the whole run, in the order of their creation. The market-type dialog and the
/// splash come first because the main window shows them while it is being constructed.
struct TApplication
{
    TSetupForm SetupForm;
    TWelcomeForm WelcomeForm;
    TMainForm MainForm{*this};
    TMemoryForm MemoryForm{DialogContext()};
    TVfoForm VfoForm{DialogContext()};
    TCallForm CallForm{DialogContext()};
    TDtmfForm DtmfForm{DialogContext()};
    TReadForm ReadForm{&MainForm, MainForm.Image};
    TWriteForm WriteForm{&MainForm, MainForm.Image};
    TAboutBox AboutBox{&MainForm};
    TSortForm SortForm{DialogContext()};
    TPositionForm PositionForm{DialogContext()};
    TMessageForm MessageForm{DialogContext()};

private:
    TDialogContext DialogContext() { return {&MainForm, MainForm.Image, MainForm}; }
};
