#pragma once

#include "platform/Events.h"

#include <QTimer>

/// A one-shot timer. Starting it while it runs does not restart it.
class TTimer : public QTimer
{
public:
    TTimer(QObject* owner, const QString& name, std::chrono::milliseconds interval, TEvent onTimer)
        : QTimer(owner)
    {
        setObjectName(name);
        setSingleShot(true);
        setTimerType(Qt::PreciseTimer);
        setInterval(interval);
        connect(this, &QTimer::timeout, this, [onTimer = std::move(onTimer)] { Raise(onTimer); });
    }

    void Start()
    {
        if (!isActive())
            start();
    }

    void Stop() { stop(); }
};
