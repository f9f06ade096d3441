#pragma once

#include <functional>

using TEvent = std::function<void()>;

/// Runs the handler, if one is bound. An exception must not cross Qt's event loop, so one that leaves the
/// handler ends here, in the exception box.
void Raise(const TEvent& handler);

/// Makes `event` run `more` after whatever it ran so far.
void Extend(TEvent& event, TEvent more);

/// An event that calls a method of `object`.
template <typename TObject, typename TOwner>
TEvent Handler(TObject* object, void (TOwner::*method)())
{
    return [object, method] { (object->*method)(); };
}
