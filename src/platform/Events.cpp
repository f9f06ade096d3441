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
