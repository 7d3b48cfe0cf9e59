#pragma once
// The messages by name, from the one list in MessageList.h.
#include "MessageList.h"
#include "ResourceStrings.h"

namespace zarvo::msg {

#define ZARVO_MESSAGE_ID(name, id, kind) constexpr MessageId name = id;
ZARVO_MESSAGES(ZARVO_MESSAGE_ID)
#undef ZARVO_MESSAGE_ID

constexpr MessageId FirstFileType = FileTypeAll; // the combo lists the file types in id order
constexpr MessageId LastFileType = FileTypeZarvo;

}
