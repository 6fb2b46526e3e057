/*
 * Pairs a semaphore with a polled stop flag; the semaphore is tried before the flag, so a result
 * already taken counts even after a stop.
 */
#include "preview/PreviewDelivery.h"

bool PreviewDelivery::waitTaken()
{
    while (!m_taken.tryAcquire(1, kWaitStepMs)) {
        if (stopped())
            return false;
    }
    return true;
}

void PreviewDelivery::taken()
{
    m_taken.release();
}

void PreviewDelivery::stop()
{
    m_stop.storeRelease(1);
}

bool PreviewDelivery::stopped() const
{
    return m_stop.loadAcquire() != 0;
}

void PreviewDelivery::setPendingSerial(int serial)
{
    m_pendingSerial.storeRelease(serial);
}

int PreviewDelivery::pendingSerial() const
{
    return m_pendingSerial.loadAcquire();
}
