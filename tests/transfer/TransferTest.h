#pragma once

#include "platform/Timer.h"
#include "radio/SimulatedRadio.h"
#include "support/GuiTest.h"
#include "transfer/Images.h"
#include "transfer/Read.h"
#include "transfer/Write.h"

inline const TShownMessage Timeout{"Communication timeout error.", TMessageKind::Stop};

/// Something that happens while the dialog is up, once its condition holds.
struct TCue
{
    std::function<bool()> When;
    std::function<void()> Do;
};

/// Both dialogs, and a radio on COM2. The reply time-out never comes by itself, so that a slow machine cannot
/// fail a test: a test fires it.
class TTransferTest : public TGuiTest
{
protected:
    TTransferTest();

    /// Connects a radio without memories, and starts a new document for it.
    void Connect(TRadioVersion version, bool wideBand = false);

    /// Runs a transfer through the cues, in their order, and checks that it leaves nothing running.
    void Transfer(TTransferForm& form, std::deque<TCue> cues = {});

    /// Gives the commands of a transfer that is to end without a message.
    std::vector<std::string> CommandsOfTransfer(TTransferForm& form);

    void FallSilentAt(const std::string& command);
    std::function<bool()> Received(const std::string& command) const;

    static TTimer* Timer(const TTransferForm& form, int number);
    static void Fire(const TTransferForm& form, int timer);
    static void ClickCancel(const TTransferForm& form);
    static void ExpectAtRest(const TTransferForm& form);

    std::optional<TSimulatedRadio> Radio;
    TRadioImage Image;
    TReadForm ReadForm{nullptr, Image};
    TWriteForm WriteForm{nullptr, Image};
    TTransferRequest Request{ScopeAll, 2, 4};
};
