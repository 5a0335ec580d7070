/*
 * Keeps one Slot per followed field, each with its own timers and cancel token. A text change
 * cancels the slot's work and restarts its quiet timer. When that timer fires, the text is read on
 * the pool with a copy of the session, while the slow timer puts up a still-being-read note.
 * Results come back queued to the owner's thread and are shown only if the slot's generation has
 * not moved since the reading started.
 */
#include "app/window/input_reader.h"

#include <optional>
#include <string>

#include "app/window/engine_text.h"
#include "app/window/field_edit.h"
#include "calculator/calculation.h"

namespace quaternionen {

namespace {

// A reading with a fault or any code other than kEvalOk gives Failed with 0; otherwise Ready with
// the evaluated value.
InputValue ValueOfReading(const FieldReading& reading)
{
    if (reading.fault || reading.evaluation.code != kEvalOk) return {InputValue::State::Failed, 0};
    return {InputValue::State::Ready, reading.evaluation.value};
}

}  // namespace

InputReader::InputReader(SessionSource session, QObject* parent)
    : QObject(parent), session_(std::move(session))
{
}

InputReader::~InputReader()
{
    // Every token is cancelled before the wait so running readings can stop early; the wait is
    // needed because the workers hold this and references to slots.
    for (const auto& slot : slots_) Cancel(*slot);
    pool_.waitForDone();
}

void InputReader::Follow(FieldEdit* field)
{
    // Each slot sits behind its own unique_ptr, so its address stays fixed as slots_ grows, which
    // the lambdas capturing &slot rely on.
    auto owned = std::make_unique<Slot>();
    Slot& slot = *owned;
    slots_.push_back(std::move(owned));
    slot.field = field;
    slot.quiet.setSingleShot(true);
    slot.quiet.setInterval(kQuietMilliseconds);
    connect(&slot.quiet, &QTimer::timeout, this, [this, &slot] { Start(slot); });
    slot.slow.setSingleShot(true);
    slot.slow.setInterval(kSlowMilliseconds);
    connect(&slot.slow, &QTimer::timeout, this, [this, &slot] { Show(slot, DescribeSlowField()); });
    connect(field, &QLineEdit::textChanged, this, [this, &slot] { Schedule(slot); });
    Schedule(slot);
}

InputValue InputReader::ValueOf(const FieldEdit* field) const
{
    // A field that was never followed gets the default value: Reading with 0.
    for (const auto& slot : slots_)
        if (slot->field == field) return slot->value;
    return {};
}

void InputReader::RereadSessionReaders()
{
    for (const auto& slot : slots_)
        if (slot->readsSession) Schedule(*slot);
}

void InputReader::Schedule(Slot& slot)
{
    Cancel(slot);
    // Back to Reading until a delivered result or the empty-field case sets a value.
    slot.value = {};
    slot.quiet.start();
}

void InputReader::Cancel(Slot& slot)
{
    slot.quiet.stop();
    slot.slow.stop();
    if (slot.token != nullptr) slot.token->Cancel();
    slot.token.reset();
    ++slot.generation;  // a reading already on its way back is no longer shown
}

void InputReader::Start(Slot& slot)
{
    const QString typed = slot.field->text();
    // A blank or whitespace-only text is taken as 0 at once, without a worker, and does not depend
    // on the session.
    if (typed.trimmed().isEmpty()) {
        slot.readsSession = false;
        slot.value = {InputValue::State::Ready, 0};
        Show(slot, DescribeEmptyField());
        return;
    }
    auto token = std::make_shared<CancelToken>();
    slot.token = token;
    slot.slow.start();
    // The generation is taken now and travels with the work; any Schedule or Cancel in between
    // raises slot.generation, so Deliver drops this result.
    const std::uint64_t generation = slot.generation;
    // The session is copied here, on the window's thread, at the moment the reading starts.
    pool_.start([this, &slot, generation, token, session = session_(), text = ToEngineText(typed)] {
        const std::optional<FieldReading> reading = ReadFieldOnTheSide(session, text, *token);
        if (!reading) return;
        // Queued to the window's thread, which alone touches the fields; the destructor waits for
        // every worker, so `this` and the slot outlive the call.
        QMetaObject::invokeMethod(
            this, [this, &slot, generation, reading = *reading] { Deliver(slot, generation, reading); },
            Qt::QueuedConnection);
    });
}

void InputReader::Deliver(Slot& slot, std::uint64_t generation, const FieldReading& reading)
{
    if (generation != slot.generation) return;
    slot.slow.stop();
    // The reading is done, so its token is dropped; readsSession decides whether
    // RereadSessionReaders schedules this slot again.
    slot.token.reset();
    slot.readsSession = reading.evaluation.readsSession;
    slot.value = ValueOfReading(reading);
    Show(slot, DescribeInputField(slot.field->text(), reading));
}

void InputReader::Show(Slot& slot, const FieldNote& note)
{
    slot.field->ShowNote(note);
    emit NoteShown(slot.field);
}

}  // namespace quaternionen
