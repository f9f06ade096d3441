/*
 * Pairs each text shown to the user with the kind that decides its icon and buttons. Fixed
 * messages are constants, and those that carry a name or a reason are made by functions. Some
 * constants are built from others, which must stand above them to be initialised first.
 */
#pragma once

#include "platform/Prompts.h"

/// Every message of the program. The help file explains each of them.
namespace Messages {

using enum TMessageKind;

// Puts the advice on a line of its own: "Invalid data." becomes "Invalid data.\nPlease check and
// try again."
inline TMessage TryAgain(const QString& problem, TMessageKind kind)
{
    return {problem + "\nPlease check and try again.", kind};
}

// Input
inline const TMessage InvalidFrequency = TryAgain("Invalid Frequency.", Information);
inline const TMessage InvalidOffset = TryAgain("Invalid Offset.", Information);
inline const TMessage InvalidCharacter = TryAgain("Invalid character.", Information);
inline const TMessage InvalidChannelNumber = TryAgain("Invalid channel Number.", Information);
inline const TMessage InvalidData = TryAgain("Invalid data.", Information);
inline const TMessage InvalidFunction{"Invalid function.", Information};
inline const TMessage FrequencyRounded{"Frequency is rounded.", Information};
inline const TMessage ApplyBeforeMoving{"The contents has been changed.\nDo you want to change?", Question};
// The space at the end is all that tells this text from that of ApplyBeforeMoving.
inline const TMessage ApplyBeforeClosing{ApplyBeforeMoving.Text + ' ', Question};

// Files and printing
inline const TMessage SaveChanges{"Data is changed.\nDo you want to save the changes?", SaveQuestion};
inline const TMessage FileOpenError{"File Open error.", Stop};
inline const TMessage NoPrinter{"There is no default printer.", Exclamation};

inline TMessage FileWriteError(const QString& reason)
{
    return {"File Write error.\n" + reason, Stop};
}

inline TMessage ReplaceFile(const QString& name)
{
    return {name + " already exists.\nDo you want to replace it?", Question};
}

// The port, before a transfer
inline TMessage PortInvalid(const QString& port)
{
    return {port + " is invalid.\nPlease check comport status.", Exclamation};
}

// Reads "COM port is invalid.\nPlease check comport status."; the message for writing has the same
// first line but other advice.
inline const TMessage PortInvalidForRead = PortInvalid("COM port");
inline const TMessage PortInvalidForWrite = TryAgain("COM port is invalid.", Exclamation);
inline const TMessage ConfirmWrite{"Do you want to write the data to the radio?", Question};

// During a transfer
inline const TMessage PortInvalidInTransfer{PortInvalidForWrite.Text, Stop};
inline const TMessage CommunicationTimeout{"Communication timeout error.", Stop};
inline const TMessage RadioInvalid = TryAgain("The radio is invalid.", Stop);
inline const TMessage ReplyInvalid = TryAgain("The radio's reply is invalid.", Stop);

// The channels stand between the problem and the advice, so "3, 7" gives a message of three lines.
inline TMessage ChannelsRefused(const QString& channels)
{
    return TryAgain("The radio refused some channels.\n" + channels, Stop);
}

} // namespace Messages
