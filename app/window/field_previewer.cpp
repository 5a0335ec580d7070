/*
 * Keeps one slot per field whose quiet timer debounces changes: each Schedule restarts it, so a
 * reading starts 150 ms after the last call. Start hands a copy of the session and the text to a
 * worker, and the result comes back queued to Deliver. Deliver drops it unless the slot's
 * generation still equals the one taken at Start, since every Cancel bumps that counter.
 */
#include "app/window/field_previewer.h"

#include <string>

#include "app/window/field_edit.h"
#include "calculator/calculation.h"
#include "app/window/engine_text.h"

namespace quaternionen {

FieldPreviewer::FieldPreviewer(const std::array<FieldEdit*, kFieldCount>& fields, SessionSource session,
                               QObject* parent)
    : QObject(parent), session_(std::move(session))
{
    for (int n = 0; n < kFieldCount; ++n) {
        Slot& slot = slots_[std::size_t(n)];
        slot.field = fields[std::size_t(n)];
        slot.quiet.setSingleShot(true);
        slot.quiet.setInterval(kQuietMilliseconds);
        connect(&slot.quiet, &QTimer::timeout, this, [this, n] { Start(n); });
        // Started with each reading and stopped by Deliver, so «rechnet …» appears only when a
        // reading takes longer than 500 ms.
        slot.slow.setSingleShot(true);
        slot.slow.setInterval(kSlowMilliseconds);
        connect(&slot.slow, &QTimer::timeout, this, [this, n] { Show(n, DescribeSlowField()); });
    }
}

FieldPreviewer::~FieldPreviewer()
{
    for (Slot& slot : slots_) Cancel(slot);
    pool_.waitForDone();
}

void FieldPreviewer::Schedule(int field)
{
    Slot& slot = slots_[std::size_t(field)];
    Cancel(slot);
    slot.reading.reset();
    if (paused_) {
        slot.stale = true;
        return;
    }
    slot.quiet.start();
}

void FieldPreviewer::ScheduleAll()
{
    for (int n = 0; n < kFieldCount; ++n) Schedule(n);
}

void FieldPreviewer::Pause()
{
    paused_ = true;
    for (Slot& slot : slots_) {
        // Only a slot that was waiting or reading is marked; an idle slot keeps its note, as its
        // text has not changed.
        if (slot.quiet.isActive() || slot.token != nullptr) slot.stale = true;
        Cancel(slot);
    }
}

void FieldPreviewer::Resume()
{
    // Cleared before the loop so that Schedule starts the quiet timers instead of marking the
    // slots stale again.
    paused_ = false;
    for (int n = 0; n < kFieldCount; ++n) {
        Slot& slot = slots_[std::size_t(n)];
        if (slot.stale || slot.readsSession) Schedule(n);
        slot.stale = false;
    }
    emit Resumed();
}

bool FieldPreviewer::Finish(int milliseconds)
{
    for (Slot& slot : slots_) Cancel(slot);
    return pool_.waitForDone(milliseconds);
}

void FieldPreviewer::Cancel(Slot& slot)
{
    slot.quiet.stop();
    slot.slow.stop();
    if (slot.token != nullptr) slot.token->Cancel();
    slot.token.reset();
    ++slot.generation;  // a reading already on its way back is no longer shown
}

void FieldPreviewer::Start(int field)
{
    Slot& slot = slots_[std::size_t(field)];
    const QString typed = slot.field->text();
    // A blank text needs no worker: it gets the empty note and a default reading at once, and
    // reads no session state.
    if (typed.trimmed().isEmpty()) {
        slot.readsSession = false;
        slot.reading = FieldReading{};
        Show(field, DescribeEmptyField());
        return;
    }
    auto token = std::make_shared<CancelToken>();
    slot.token = token;
    slot.slow.start();
    const std::uint64_t generation = slot.generation;
    // The session copy and the Windows-1252 text are made here on the window's thread, so the
    // worker touches neither the window's session nor the field.
    pool_.start([this, field, generation, token, session = session_(), text = ToEngineText(typed)] {
        const std::optional<FieldReading> reading = ReadFieldOnTheSide(session, text, *token);
        if (!reading) return;
        // Queued to the window's thread, which alone touches the fields; the destructor waits for
        // every worker, so `this` outlives the call.
        QMetaObject::invokeMethod(
            this, [this, field, generation, reading = *reading] { Deliver(field, generation, reading); },
            Qt::QueuedConnection);
    });
}

void FieldPreviewer::Deliver(int field, std::uint64_t generation, const FieldReading& reading)
{
    Slot& slot = slots_[std::size_t(field)];
    // A reading from before the last Cancel is dropped here, so a late result never overwrites a
    // newer note.
    if (generation != slot.generation) return;
    slot.slow.stop();
    slot.token.reset();
    slot.readsSession = reading.evaluation.readsSession;
    slot.reading = reading;
    Show(field, DescribeField(slot.field->text(), reading));
}

void FieldPreviewer::Show(int field, const FieldNote& note)
{
    slots_[std::size_t(field)].field->ShowNote(note);
    emit NoteShown(field);
}

}  // namespace quaternionen
