#pragma once
// The length limit of an edit field, counted in GBK bytes as every text of the program is (a limit
// of 2 takes one Chinese character or two single-byte ones). It bounds what the user puts in:
// an insertion is cut to the room the field has left, never inside a character; deleting is never
// refused, and what the field already holds stays, however long the program made it.

#include <cstddef>
#include <string>
#include <string_view>

// Bytes of the text in GBK.
std::size_t gbkLength(std::u16string_view text);

// The longest start of `inserted`, whole characters only, that fits with `kept` (the rest of the
// field's text) into `maxBytes`; empty when `kept` alone fills the room.
std::u16string fitInsertion(std::u16string_view kept, std::u16string_view inserted, std::size_t maxBytes);

struct LimitedEdit {
    std::u16string text;
    std::size_t cursor = 0;
};

// A user edit turned `before` into `edited`, leaving the cursor at `cursor`, just after what went
// in: the same edit with its insertion cut by fitInsertion, and the cursor after the part kept.
LimitedEdit limitEdit(std::u16string_view before, std::u16string_view edited, std::size_t cursor, std::size_t maxBytes);
