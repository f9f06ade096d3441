#pragma once

#include "platform/Form.h"
#include "platform/Prompts.h"
#include "serial/PortComm.h"
#include "transfer/CommandChain.h"

#include <QDeadlineTimer>

class QProgressBar;
class TTimer;

struct TTransferRequest
{
    TTransferScope TransferScope;
    int CommPortNumber;  ///< 1 to 4: COM1 to COM4
    int CommSpeedNumber; ///< 1 to 4: 9600, 19200, 38400 and 57600 bit/s
};

/// What the read and the write dialog share: runs a command chain over the port, a line at a time.
class TTransferForm : public TForm
{
public:
    /// Shows the dialog until the transfer has ended, in whichever way.
    void Run(const TTransferRequest& request);

    TPortComm PortComm1;

protected:
    TTransferForm(QWidget* owner, const QString& name, const QString& caption, const QString& activity);

    /// A fresh chain, which is to live until the next call.
    virtual TCommandChain& NewChain(TTransferScope scope) = 0;

    /// What the user has to know when the chain has run to its end.
    virtual std::optional<TMessage> ClosingMessage() const { return std::nullopt; }

private:
    void FormShow() override;
    void CloseRequested() override;
    void Button1Click();
    void PortComm1CommEvent();
    void Timer1Timer();
    void Timer3Timer();
    void Timer5Timer();

    void Follow(TNextMove move);
    void KeepWaiting();
    void SendCommand();
    void SendLine(const std::string& text);
    void ShowProgress();
    void EndTransfer(const std::optional<TMessage>& message = std::nullopt);

    QProgressBar* ProgressBar1;
    TButton* Button1; // Cancel
    TTimer* Timer1;   // the reply time-out
    TTimer* Timer2;   // the pause before the beacon command is repeated
    TTimer* Timer3;   // the end after Cancel
    TTimer* Timer4;   // the pause after a band is selected
    TTimer* Timer5;   // the start of the chain

    TTransferRequest Request{};
    TCommandChain* Chain = nullptr;
    QDeadlineTimer LinkCheckDeadline;
    bool AwaitingReply = false; ///< not before the chain starts, in a pause, or after a failure of the port
    bool CancelRequested = false;
};
