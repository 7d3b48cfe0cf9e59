#pragma once
#include "ResourceStrings.h"

namespace zarvo::msg {

constexpr MessageId FirstFileType = 1; // 1-10: the file-type list
constexpr MessageId LastFileType = 10;
constexpr MessageId MonthOutOfRange = 16;
constexpr MessageId DayOutOfRange = 17;
constexpr MessageId YearOutOfRange = 18;
constexpr MessageId HourOutOfRange = 19;
constexpr MessageId MinuteOutOfRange = 20;
constexpr MessageId SecondOutOfRange = 21;
constexpr MessageId CannotStamp = 22;
constexpr MessageId DefaultsMissing = 23;
constexpr MessageId NoAssociatedProgram = 24;
constexpr MessageId SkippedLocalTime = 25;
constexpr MessageId DirectoryUnreadable = 26;
constexpr MessageId FilesLeftOut = 27;
constexpr MessageId NotListed = 28;
constexpr MessageId NotSettingsFile = 32;
constexpr MessageId SaveChangesAsk = 33;
constexpr MessageId SaveChangesTail = 34;
constexpr MessageId SettingsNotWritten = 35;
constexpr MessageId NotPlainFile = 36;
constexpr MessageId NoBackup = 48;
constexpr MessageId BackupWritten = 49;
constexpr MessageId BackupOtherDirectory = 50;
constexpr MessageId CannotRestore = 51;
constexpr MessageId BackupNotWritten = 52;
constexpr MessageId BackupDamaged = 53;
constexpr MessageId FirstBackupNotWritten = 54;
constexpr MessageId AskFirst = 65; // "%s" then the second text
constexpr MessageId AskDestination = 66;
constexpr MessageId ReplaceBackupTail = 71;
constexpr MessageId RenameFailedTail = 72;
constexpr MessageId DestinationTail = 74;

}
