#include "transfer/TransferForm.h"

#include "platform/Controls.h"
#include "platform/Layout.h"
#include "platform/Messages.h"
#include "platform/Timer.h"

#include <QProgressBar>

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr char LineEnd = '\r';

/// Each stray line renews the wait for the link. A GPS receiver on the port would renew it for ever.
constexpr auto LongestLinkCheck = 10s;

TBaudRate BaudRateOf(int speedNumber)
{
    switch (speedNumber) {
    case 2: return TBaudRate::__19200bps;
    case 3: return TBaudRate::__38400bps;
    case 4: return TBaudRate::__57600bps;
    default: return TBaudRate::___9600bps;
    }
}

TCommPort CommPortOf(int portNumber)
{
    switch (portNumber) {
    case 2: return TCommPort::Com2;
    case 3: return TCommPort::Com3;
    case 4: return TCommPort::Com4;
    default: return TCommPort::Com1;
    }
}

} // namespace

TTransferForm::TTransferForm(QWidget* owner, const QString& name, const QString& caption,
                             const QString& activity)
    : TForm(owner, name, caption), PortComm1(this), ProgressBar1(new QProgressBar),
      Button1(new TButton("Button1", "Cancel")),
      Timer1(new TTimer(this, "Timer1", 2000ms, Handler(this, &TTransferForm::Timer1Timer))),
      Timer2(new TTimer(this, "Timer2", 1000ms, Handler(this, &TTransferForm::SendCommand))),
      Timer3(new TTimer(this, "Timer3", 300ms, Handler(this, &TTransferForm::Timer3Timer))),
      Timer4(new TTimer(this, "Timer4", 75ms, Handler(this, &TTransferForm::SendCommand))),
      Timer5(new TTimer(this, "Timer5", 10ms, Handler(this, &TTransferForm::Timer5Timer)))
{
    PortComm1.setObjectName("PortComm1");
    PortComm1.SetEventType(TEventType::CharEvent);
    PortComm1.SetEventChar(LineEnd);
    PortComm1.SetInBuffSize(1024);
    PortComm1.SetOutBuffSize(1024);
    PortComm1.SetXonSendSize(256);
    PortComm1.SetXoffSendSize(768);
    PortComm1.OnCommEvent = [this](TPortComm&, std::uint32_t) { PortComm1CommEvent(); };

    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    Button1->OnClick = Handler(this, &TTransferForm::Button1Click);
    SetContents(
        Column({new TLabel("Label1", activity), WithWidth(280, ProgressBar1), Row({Gap, Button1, Gap})}, 10));
}

void TTransferForm::Run(const TTransferRequest& request)
{
    Request = request;
    ShowModal();
}

void TTransferForm::FormShow()
{
    CancelRequested = false;
    Button1->setEnabled(true);

    // Cancel has no message, so a second Enter or Space meant for the question before must not press it.
    setFocus();

    Chain = &NewChain(Request.TransferScope);
    ShowProgress();

    PortComm1.SetFlowControl(TFlowControl::Disable);
    PortComm1.SetBaudRate(BaudRateOf(Request.CommSpeedNumber));
    PortComm1.SetCommPort(CommPortOf(Request.CommPortNumber));
    if (!PortComm1.CheckCommportValid(PortNameOf(PortComm1.GetCommPort()))) {
        ShowMessage(Messages::PortInvalidInTransfer);
        return;
    }
    PortComm1.OpenCommport();
    SendLine(""); // ends whatever the radio has taken for the start of a command
    Timer5->Start();
}

void TTransferForm::CloseRequested()
{
    Button1->click();
}

void TTransferForm::Button1Click()
{
    Timer1->Stop();
    Timer2->Stop();
    CancelRequested = true;
    Timer3->Start();
}

void TTransferForm::PortComm1CommEvent()
{
    Timer1->Stop();
    if (CancelRequested) {
        EndTransfer();
        return;
    }
    const std::string received = PortComm1.ReadStringData(PortComm1.CountInBuff());
    if (!std::exchange(AwaitingReply, false))
        return;
    Follow(Chain->Reply(received));
    ShowProgress(); // last, so that it is painted while the radio works
}

void TTransferForm::Timer1Timer()
{
    EndTransfer(Messages::CommunicationTimeout);
}

void TTransferForm::Timer3Timer()
{
    EndTransfer();
}

void TTransferForm::Timer5Timer()
{
    PortComm1.ClearInBuff();
    LinkCheckDeadline.setRemainingTime(LongestLinkCheck);
    Follow(Chain->Start());
}

void TTransferForm::Follow(TNextMove move)
{
    switch (move) {
    case TNextMove::Send: SendCommand(); break;
    case TNextMove::SendAfterBeaconPause: Timer2->Start(); break;
    case TNextMove::SendAfterBandPause: Timer4->Start(); break;
    case TNextMove::KeepWaiting: KeepWaiting(); break;
    case TNextMove::Done: EndTransfer(ClosingMessage()); break;
    case TNextMove::WrongRadio: EndTransfer(Messages::RadioInvalid); break;
    case TNextMove::InvalidReply: EndTransfer(Messages::ReplyInvalid); break;
    }
}

void TTransferForm::KeepWaiting()
{
    if (LinkCheckDeadline.hasExpired()) {
        EndTransfer(Messages::CommunicationTimeout);
        return;
    }
    AwaitingReply = true;
    Timer1->Start();
}

void TTransferForm::SendCommand()
{
    SendLine(Chain->Command());
    AwaitingReply = true;
}

void TTransferForm::SendLine(const std::string& text)
{
    try {
        PortComm1.WriteStringData(text + LineEnd);
    } catch (const ECommError&) {
        Timer1->Stop(); // no second message behind the exception box
        throw;
    }
    Timer1->Start();
}

void TTransferForm::ShowProgress()
{
    // With a maximum of 0 the bar would run to and fro, and it ignores a position beyond its maximum.
    ProgressBar1->setMaximum(std::max(Chain->Maximum(), 1));
    ProgressBar1->setValue(std::min(Chain->Position(), Chain->Maximum()));
}

void TTransferForm::EndTransfer(const std::optional<TMessage>& message)
{
    // Events go on while the message is up, so first nothing must be left that could cause one.
    for (TTimer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5})
        timer->Stop();
    PortComm1.CloseCommport();
    AwaitingReply = false;
    Button1->setEnabled(false);
    if (message)
        ShowMessage(*message);
    Close();
}
