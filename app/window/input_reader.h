// Reads the rotation window's fields as the main window's previews read its own: a moment after
// the last keystroke each changed field is read on a worker thread, on a copy of the main window's
// session, and its note updated. A text in error or a fault leaves the field without a value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "app/window/field_note.h"
#include "app/window/field_previewer.h"
#include "core/cancel.h"
#include "interpreter/session.h"

namespace quaternionen {

class FieldEdit;

// What a field stands for at the moment.
struct InputValue {
    enum class State : std::uint8_t {
        Reading,  // changed and not yet read
        Ready,    // value holds it; an empty field is 0
        Failed,   // in error or stopped by a fault: the field's note says why
    };
    State state = State::Reading;
    double value = 0;
};

class InputReader : public QObject {
    Q_OBJECT

public:
    // The main window's pace: the quiet time after the last keystroke, and the time until the note
    // says that the field is still being read.
    static constexpr int kQuietMilliseconds = FieldPreviewer::kQuietMilliseconds;
    static constexpr int kSlowMilliseconds = FieldPreviewer::kSlowMilliseconds;

    using SessionSource = std::function<Session()>;

    explicit InputReader(SessionSource session, QObject* parent = nullptr);
    ~InputReader() override;

    // Follows the field's text from now on, the text it holds included.
    void Follow(FieldEdit* field);

    InputValue ValueOf(const FieldEdit* field) const;

    // Reads anew every field whose last reading depended on P or the random state: the main
    // window's run may have changed them.
    void RereadSessionReaders();

signals:
    // The field's note changed: its value arrived, or it is still being read.
    void NoteShown(quaternionen::FieldEdit* field);

private:
    struct Slot {
        FieldEdit* field = nullptr;
        QTimer quiet;
        QTimer slow;
        std::shared_ptr<CancelToken> token;
        std::uint64_t generation = 0;
        InputValue value;
        bool readsSession = false;  // the last reading depended on P or the random state
    };

    void Schedule(Slot& slot);
    void Start(Slot& slot);
    void Cancel(Slot& slot);
    void Deliver(Slot& slot, std::uint64_t generation, const FieldReading& reading);
    void Show(Slot& slot, const FieldNote& note);

    std::vector<std::unique_ptr<Slot>> slots_;
    SessionSource session_;
    QThreadPool pool_;
};

}  // namespace quaternionen
