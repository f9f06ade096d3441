#pragma once

#include "image/MenuItems.h"
#include "image/Records.h"

struct TMenuCommand
{
    TMenuItem Item;
    std::string Query; ///< the command word, with the address if it has one: "MUTE", "PF 2"

    /// "MUTE 1", "PF 2,05"
    std::string Setting(const std::string& value) const;
};

/// The menu items of a market, in the order in which they are read and written. The three band items go
/// before them, and each chain has its own way with those.
std::vector<TMenuCommand> MenuCommandsOf(TMarket market);
