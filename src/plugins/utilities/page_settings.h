// What a settings page holds of its block on the recorder: the recorder's copy and the user's edits.
#pragma once

#include "device_comms/results.h"

#include <functional>
#include <optional>

namespace zek::toolhall {

using Status = linkwell::Result;

/// The recorder's copy changes only when a read or a send succeeds, so after a failure the edits stay and Cancel
/// still has what the recorder holds; they stay through the next showings too, until they are sent or given up. The
/// page binds its form to `edits()`.
template <typename Block>
class cPageSettings {
public:
    using Read = std::function<Status(Block&)>;
    using Send = std::function<Status(const Block&)>;

    /// The page is being shown: reads the block once for this showing. Gives the read's status, or nothing when this
    /// showing has read already. A successful read replaces the edits.
    std::optional<Status> show(const Read& read)
    {
        if (m_readThisShowing)
            return std::nullopt;
        m_readThisShowing = true;
        if (!m_keptEdits)
            return reread(read);
        Block block{};
        const Status status = read(block);
        if (status == 0)
            m_recorder = block;
        return status;
    }
    /// The page is hidden; the next showing reads again.
    void hide() { m_readThisShowing = false; }
    /// The link has gone: nothing of the recorder is known any more.
    void forget()
    {
        m_recorder.reset();
        m_modified = false;
        m_readThisShowing = false;
        m_keptEdits = false;
    }

    Status reread(const Read& read)
    {
        Block block{};
        const Status status = read(block);
        if (status == 0)
            take(block);
        return status;
    }

    /// Sends the edits; only on success do they become the recorder's copy, which is then read back. A failed read
    /// after a good send keeps what was sent.
    Status save(const Send& send, const Read& read)
    {
        const Status status = send(m_edits);
        if (status != 0) {
            m_keptEdits = true;
            return status;
        }
        take(m_edits);
        reread(read);
        return 0;
    }

    /// The edits go back to the recorder's copy; false when none is held, and the edits then stay.
    bool cancel()
    {
        if (!m_recorder)
            return false;
        take(*m_recorder);
        return true;
    }

    /// The user changed a field.
    void noteEdited() { m_modified = m_recorder.has_value(); }

    Block& edits() { return m_edits; }
    const Block& edits() const { return m_edits; }
    const std::optional<Block>& recorder() const { return m_recorder; }
    bool isLoaded() const { return m_recorder.has_value(); }
    bool isModified() const { return m_modified; }
    /// A send failed, or the user's values could not be taken, and the edits have not been sent or given up since.
    bool keepsEdits() const { return m_keptEdits; }
    /// The edits outlive the next showings, as after a failed send.
    void keepEdits() { m_keptEdits = m_recorder.has_value(); }

private:
    void take(const Block& block)
    {
        m_recorder = block;
        m_edits = block;
        m_modified = false;
        m_keptEdits = false;
    }

    Block m_edits{};
    std::optional<Block> m_recorder;
    bool m_modified = false;
    bool m_readThisShowing = false;
    bool m_keptEdits = false;
};

} // namespace zek::toolhall
