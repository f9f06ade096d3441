/*
 * Runs event handlers behind one exception barrier and chains them by wrapping the old handler in
 * a new one.
 */
#include "platform/Events.h"

#include "platform/Prompts.h"

void Raise(const TEvent& handler)
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void Extend(TEvent& event, TEvent more)
{
    event = [first = std::move(event), more = std::move(more)] {
        if (first)
            first();
        // Not reached when the first handler throws.
        more();
    };
}
