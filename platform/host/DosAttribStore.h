#pragma once
// The attributes Samba keeps beside a file in the extended attribute user.DOSATTRIB.
#include "DosAttributes.h"
#include "DosResult.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

// Read-only, hidden, system and archive: the bits the store carries.
constexpr uint8_t StoredAttributeBits = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive;

// The attribute byte in either of Samba's forms (the text "0x21", or the binary record with its
// version); nullopt for bytes that are neither.
std::optional<uint8_t> ParseDosAttrib(std::string_view stored);
// The plain text form that every Samba release reads: "0x" and lower-case hex, no NUL.
std::string FormatDosAttrib(uint8_t attributes);

enum class PathLinks { Followed, NotFollowed };

// What is stored for a host path (links followed unless told): nullopt when nothing is stored,
// the file system keeps no store, or what is stored is not Samba's. Fails when the store cannot
// be read (the file cannot be reached, or, for a user other than root, cannot be read).
DosResult<std::optional<uint8_t>> ReadStoredAttributes(const char* hostPath, PathLinks links = PathLinks::Followed);
// The store's bytes as they are now (nullopt: none, or no store on this file system), so that a
// change can be taken back. AccessDenied where its user may not read it. The descriptor may be
// one opened with O_PATH, as may those below.
DosResult<std::optional<std::string>> ReadStoredBytes(int fd);
// Puts back what ReadStoredBytes gave.
DosStatus PutBackStoredBytes(int fd, const std::optional<std::string>& bytes);
// Stores the attributes through an open descriptor. NotSupported where the file system keeps no
// extended attributes.
DosStatus WriteStoredAttributes(int fd, uint8_t attributes);

}
