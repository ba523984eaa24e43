#include "fontlookup.h"

#include "app/startchecks.h"
#include "forms/fonts.h"

namespace {

void lookUp()
{
    forms::prepareFontLookUp();
    startchecks::warnWithoutCyrillicFont();
}

} // namespace

FontLookUp::FontLookUp()
    : m_thread(QThread::create(lookUp))
{
    // A thread that cannot start ends the start, as any other would (startchecks).
    m_thread->start();
}

void FontLookUp::wait()
{
    m_thread->wait();
}
