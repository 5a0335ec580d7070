// Reads the fields on the side as the user types: a moment after the last keystroke each changed
// field is read on a worker thread, on a copy of the window's session, and its note updated.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "app/window/field_note.h"
#include "core/cancel.h"
#include "interpreter/session.h"

namespace quaternionen {

class FieldEdit;

class FieldPreviewer : public QObject {
    Q_OBJECT

public:
    static constexpr int kFieldCount = 8;
    static constexpr int kQuietMilliseconds = 150;  // after the last keystroke
    static constexpr int kSlowMilliseconds = 500;   // until the note says that it is still reading

    using SessionSource = std::function<Session()>;

    FieldPreviewer(const std::array<FieldEdit*, kFieldCount>& fields, SessionSource session, QObject* parent = nullptr);
    ~FieldPreviewer() override;

    // Reads the field anew after the quiet time; a newer call cancels an older reading.
    void Schedule(int field);
    void ScheduleAll();

    // Cancels every reading while the calculation run has the session; Resume reads the fields that
    // were stopped or changed meanwhile, and those whose value depends on the session.
    void Pause();
    void Resume();

    // Cancels every reading and waits for the workers at most until the deadline.
    bool Finish(int milliseconds);

    // The reading behind the field's note; nothing from a change of its text until the next
    // reading. An empty field reads as 0 without error.
    const std::optional<FieldReading>& LastReading(int field) const { return slots_[std::size_t(field)].reading; }

signals:
    // The field's note changed: its reading arrived (LastReading), or it is still being read.
    void NoteShown(int field);
    // A run has given the session back: what reads P or the random state is read anew.
    void Resumed();

private:
    struct Slot {
        FieldEdit* field = nullptr;
        QTimer quiet;
        QTimer slow;
        std::shared_ptr<CancelToken> token;
        std::uint64_t generation = 0;
        bool stale = false;         // to be read once the pause ends
        bool readsSession = false;  // the last reading depended on P or the random state
        std::optional<FieldReading> reading;
    };

    void Start(int field);
    void Cancel(Slot& slot);
    void Deliver(int field, std::uint64_t generation, const FieldReading& reading);
    void Show(int field, const FieldNote& note);

    std::array<Slot, kFieldCount> slots_;
    SessionSource session_;
    bool paused_ = false;
    QThreadPool pool_;
};

}  // namespace quaternionen
