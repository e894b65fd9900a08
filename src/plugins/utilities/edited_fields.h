// Which fields of a settings block the user edited since the page read it, so that a save lays only those over what
// the recorder holds at that moment, and never sends back a value that another console set meanwhile.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zek::toolhall {

/// The fields of a block, each one that the user can change on its own: a save sends a field whole or not at all.
template <typename Block>
class cBlockFields {
public:
    /// `get` gives the field of a block, const or not: `[](auto& block) -> auto& { return block.location; }`.
    template <typename Get>
    cBlockFields& add(Get get)
    {
        m_fields.push_back({[get](const Block& one, const Block& other) { return get(one) == get(other); },
                            [get](Block& to, const Block& from) { get(to) = get(from); }});
        return *this;
    }
    /// Each member, by its pointer.
    template <typename... Members>
    cBlockFields& members(Members... member)
    {
        (add([member](auto& block) -> auto& { return block.*member; }), ...);
        return *this;
    }

    std::size_t size() const { return m_fields.size(); }
    bool same(std::size_t field, const Block& one, const Block& other) const
    {
        return m_fields[field].same(one, other);
    }
    void copy(std::size_t field, Block& to, const Block& from) const { m_fields[field].copy(to, from); }

private:
    struct Field {
        std::function<bool(const Block&, const Block&)> same;
        std::function<void(Block&, const Block&)> copy;
    };
    std::vector<Field> m_fields;
};

/// Follows the user's edits of one block. A field is the user's once an edit changed it, and stays so through a save
/// that failed or was left in doubt, so that setting it back to an earlier value is sent too; a read that replaces
/// the edits, or a send that the recorder took, makes every field the recorder's again. A fresh read that shows the
/// recorder holding the user's value leaves the field the user's: it is still sent, in case another console changes
/// it before the save, but it is nothing to ask about while the recorder holds it.
template <typename Block>
class cEditedFields {
public:
    explicit cEditedFields(const cBlockFields<Block>& fields)
        : m_fields(fields), m_edited(fields.size(), false), m_held(fields.size(), false)
    {
    }

    /// The page shows `block` as the recorder's: nothing is the user's.
    void reset(const Block& block)
    {
        m_last = block;
        m_edited.assign(m_fields.size(), false);
        m_held.assign(m_fields.size(), false);
    }
    /// Takes in the edits as they stand: each field that changed since they were last taken is the user's.
    void note(const Block& edits)
    {
        for (std::size_t field = 0; field < m_fields.size(); ++field) {
            if (!m_fields.same(field, m_last, edits)) {
                m_edited[field] = true;
                m_held[field] = false;
            }
        }
        m_last = edits;
    }
    /// The page put the recorder's values into fields that the user has not edited, as `edits` now holds them: they
    /// stay the recorder's. Take in the user's edits first (`note`).
    void followed(const Block& edits)
    {
        for (std::size_t field = 0; field < m_fields.size(); ++field) {
            if (!m_edited[field])
                m_fields.copy(field, m_last, edits);
        }
    }
    /// `recorder` was read just now: every field that the user has not edited shows it in `edits`, and the user's
    /// fields stay as the user left them. A field of the user's that the recorder now holds as the user left it (a
    /// save in doubt that it took, or another console that set the same) stays the user's, and is sent, but asks
    /// nothing until the user edits it again or a later read shows the recorder holding another value.
    void refresh(Block& edits, const Block& recorder)
    {
        note(edits);
        for (std::size_t field = 0; field < m_fields.size(); ++field) {
            if (!m_edited[field])
                m_fields.copy(field, edits, recorder);
            else
                m_held[field] = m_fields.same(field, edits, recorder);
        }
        m_last = edits;
    }
    /// Which fields are the user's, with `edits` taken in: what a page keeps beside its values through a lost link.
    std::vector<bool> userFields(const Block& edits)
    {
        note(edits);
        return m_edited;
    }
    /// Values kept through a lost link come back over `recorder`, as read just now: the fields in `fields` are the
    /// user's again, with `kept`'s values, and every other field shows the recorder's. Gives what the page shows.
    Block putBack(const Block& recorder, const Block& kept, const std::vector<bool>& fields)
    {
        Block shown = recorder;
        m_edited.assign(m_fields.size(), false);
        m_held.assign(m_fields.size(), false);
        for (std::size_t field = 0; field < m_fields.size() && field < fields.size(); ++field) {
            if (fields[field]) {
                m_fields.copy(field, shown, kept);
                m_edited[field] = true;
            }
        }
        m_last = shown;
        return shown;
    }
    /// Makes `recorder`, as read just now, what to send: the user's fields of `edits` go over it.
    void layOver(Block& recorder, const Block& edits)
    {
        note(edits);
        for (std::size_t field = 0; field < m_fields.size(); ++field) {
            if (m_edited[field])
                m_fields.copy(field, recorder, edits);
        }
    }
    /// Whether `edits` hold a change of the user's that a save would send, other than one that the last fresh read
    /// showed the recorder holding: what a page asks about on leaving, so that a field set back after a save in doubt
    /// is asked about as it is sent.
    bool holdsEdits(const Block& edits)
    {
        note(edits);
        return any();
    }
    bool isEdited(std::size_t field) const { return m_edited[field]; }
    bool any() const
    {
        for (std::size_t field = 0; field < m_edited.size(); ++field) {
            if (m_edited[field] && !m_held[field])
                return true;
        }
        return false;
    }

private:
    const cBlockFields<Block>& m_fields;
    Block m_last{};
    std::vector<bool> m_edited;
    /// Of the user's fields, those that the last fresh read showed the recorder holding as the user left them.
    std::vector<bool> m_held;
};

/// The fields of each block that a page sends, defined beside the page's own code.
template <typename Block>
const cBlockFields<Block>& blockFields();

/// Whether `recorder` holds the user's values of `kept` in each of the user's `fields`.
template <typename Block>
bool holdsUserFields(const Block& recorder, const Block& kept, const std::vector<bool>& fields)
{
    const cBlockFields<Block>& all = blockFields<Block>();
    for (std::size_t field = 0; field < all.size() && field < fields.size(); ++field) {
        if (fields[field] && !all.same(field, recorder, kept))
            return false;
    }
    return true;
}

} // namespace zek::toolhall
