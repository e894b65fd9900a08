// What a settings page holds of its block on the recorder: the recorder's copy and the user's edits.
#pragma once

#include "device_comms/results.h"
#include "plugins/utilities/block_fields.h"

#include <functional>
#include <optional>
#include <vector>

namespace zek::toolhall {

using Status = linkwell::Result;

/// The recorder's copy changes only when a read or a send succeeds, so after a failure the edits stay and Cancel
/// still has what the recorder holds; they stay through the next showings too, until they are sent or given up. The
/// page binds its form to `edits()`. A save sends only the fields that the user edited, over what the recorder holds
/// as the save begins.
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
        if (status == 0) {
            m_recorder = block;
            m_edited.refresh(m_edits, block);
        }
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

    /// Reads the block, lays the user's fields over it and sends that; only on success does it become the recorder's
    /// copy and the edits, which are then read back. A read that fails sends nothing (`readFailed`). A failed read
    /// after a good send keeps what was sent.
    Status save(const Send& send, const Read& read)
    {
        m_readFailed = false;
        Block held{};
        if (const Status status = read(held); status != 0) {
            m_readFailed = true;
            m_edited.note(m_edits);
            m_keptEdits = true;
            return status;
        }
        m_recorder = held;
        Block sent = held;
        m_edited.layOver(sent, m_edits);
        if (const Status status = send(sent); status != 0) {
            m_keptEdits = true;
            return status;
        }
        take(sent);
        reread(read);
        return 0;
    }
    /// Whether the last save stopped at its read of the recorder, before anything was sent.
    bool readFailed() const { return m_readFailed; }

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
    /// A save failed or was left in doubt with fields of the user's, which stay the user's even when set back.
    bool holdsEditedFields() const { return m_edited.any(); }
    /// A send failed, or the user's values could not be taken, and the edits have not been sent or given up since.
    bool keepsEdits() const { return m_keptEdits; }
    /// The edits outlive the next showings, as after a failed send.
    void keepEdits() { m_keptEdits = m_recorder.has_value(); }
    /// Which fields the user changed, with the edits as they stand.
    std::vector<bool> userFields() { return m_edited.userFields(m_edits); }
    /// Edits kept through a lost link come back: the user's `fields` of them go over the recorder's copy.
    void putBack(const Block& edits, const std::vector<bool>& fields)
    {
        m_edits = m_edited.putBack(m_recorder.value_or(Block{}), edits, fields);
        noteEdited();
        keepEdits();
    }

private:
    void take(const Block& block)
    {
        m_recorder = block;
        m_edits = block;
        m_modified = false;
        m_keptEdits = false;
        m_edited.reset(block);
    }

    Block m_edits{};
    cEditedFields<Block> m_edited{blockFields<Block>()};
    bool m_readFailed = false;
    std::optional<Block> m_recorder;
    bool m_modified = false;
    bool m_readThisShowing = false;
    bool m_keptEdits = false;
};

} // namespace zek::toolhall
