#pragma once
// Every text of the resource module, once: ZARVO_MESSAGE(name, id, kind). The ids in msg::, the
// rows of the table and the rules of the module check are all made from this list; a new message
// is one line here and its text in resources/strings.txt.
//
// Kinds (TextKind): FileType, a pattern list of the file-type combo; Shown, one "%s" for the
// argument; AskFirst, "%s" the argument then "%s" the partner's text; AskSecond, that partner;
// EngineFirst and EngineSecond, the same for the copy dialog; ShownTwo and ShownFour, lines of
// the command line filled with as many arguments; Name, a word of the About box.
#define ZARVO_MESSAGES(ZARVO_MESSAGE)                                                                                  \
    ZARVO_MESSAGE(FileTypeAll, 1, FileType)                                                                            \
    ZARVO_MESSAGE(FileTypeText, 2, FileType)                                                                           \
    ZARVO_MESSAGE(FileTypeDocuments, 3, FileType)                                                                      \
    ZARVO_MESSAGE(FileTypeSources, 4, FileType)                                                                        \
    ZARVO_MESSAGE(FileTypePrograms, 5, FileType)                                                                       \
    ZARVO_MESSAGE(FileTypePictures, 6, FileType)                                                                       \
    ZARVO_MESSAGE(FileTypeArchives, 7, FileType)                                                                       \
    ZARVO_MESSAGE(FileTypeSettings, 8, FileType)                                                                       \
    ZARVO_MESSAGE(FileTypeWeb, 9, FileType)                                                                            \
    ZARVO_MESSAGE(FileTypeZarvo, 10, FileType)                                                                         \
    ZARVO_MESSAGE(MonthOutOfRange, 16, Shown)                                                                          \
    ZARVO_MESSAGE(DayOutOfRange, 17, Shown)                                                                            \
    ZARVO_MESSAGE(YearOutOfRange, 18, Shown)                                                                           \
    ZARVO_MESSAGE(HourOutOfRange, 19, Shown)                                                                           \
    ZARVO_MESSAGE(MinuteOutOfRange, 20, Shown)                                                                         \
    ZARVO_MESSAGE(SecondOutOfRange, 21, Shown)                                                                         \
    ZARVO_MESSAGE(CannotStamp, 22, Shown)                                                                              \
    ZARVO_MESSAGE(DefaultsMissing, 23, Shown)                                                                          \
    ZARVO_MESSAGE(NoAssociatedProgram, 24, Shown)                                                                      \
    ZARVO_MESSAGE(SkippedLocalTime, 25, Shown)                                                                         \
    ZARVO_MESSAGE(DirectoryUnreadable, 26, Shown)                                                                      \
    ZARVO_MESSAGE(FilesLeftOut, 27, Shown)                                                                             \
    ZARVO_MESSAGE(NotListed, 28, Shown)                                                                                \
    ZARVO_MESSAGE(NotSettingsFile, 32, Shown)                                                                          \
    ZARVO_MESSAGE(SaveChangesAsk, 33, AskFirst)                                                                        \
    ZARVO_MESSAGE(SaveChangesTail, 34, AskSecond)                                                                      \
    ZARVO_MESSAGE(SettingsNotWritten, 35, Shown)                                                                       \
    ZARVO_MESSAGE(NotPlainFile, 36, Shown)                                                                             \
    ZARVO_MESSAGE(CannotDelete, 37, Shown)                                                                             \
    ZARVO_MESSAGE(CannotSetAttributes, 38, Shown)                                                                      \
    ZARVO_MESSAGE(AttributeNotStorable, 39, Shown)                                                                     \
    ZARVO_MESSAGE(NoListedFile, 40, Shown)                                                                             \
    ZARVO_MESSAGE(NoBackup, 48, Shown)                                                                                 \
    ZARVO_MESSAGE(BackupWritten, 49, Shown)                                                                            \
    ZARVO_MESSAGE(BackupOtherDirectory, 50, Shown)                                                                     \
    ZARVO_MESSAGE(CannotRestore, 51, Shown)                                                                            \
    ZARVO_MESSAGE(BackupNotWritten, 52, Shown)                                                                         \
    ZARVO_MESSAGE(BackupDamaged, 53, Shown)                                                                            \
    ZARVO_MESSAGE(FirstBackupNotWritten, 54, Shown)                                                                    \
    ZARVO_MESSAGE(AskFirst, 65, AskFirst)                                                                              \
    ZARVO_MESSAGE(AskDestination, 66, AskFirst)                                                                        \
    ZARVO_MESSAGE(ReplaceBackupTail, 71, AskSecond)                                                                    \
    ZARVO_MESSAGE(RenameFailedTail, 72, AskSecond)                                                                     \
    ZARVO_MESSAGE(DestinationTail, 74, AskSecond)                                                                      \
    ZARVO_MESSAGE(CannotOpenSource, 80, EngineFirst)                                                                   \
    ZARVO_MESSAGE(CannotCreateTarget, 81, EngineFirst)                                                                 \
    ZARVO_MESSAGE(CannotReadSource, 82, EngineFirst)                                                                   \
    ZARVO_MESSAGE(CannotWriteTarget, 83, EngineFirst)                                                                  \
    ZARVO_MESSAGE(CancelEndsRun, 84, EngineSecond)                                                                     \
    ZARVO_MESSAGE(DriveFull, 85, EngineFirst)                                                                          \
    ZARVO_MESSAGE(DriveFullTail, 86, EngineSecond)                                                                     \
    ZARVO_MESSAGE(CopyOntoItself, 87, EngineFirst)                                                                     \
    ZARVO_MESSAGE(CopyOntoItselfTail, 88, EngineSecond)                                                                \
    ZARVO_MESSAGE(CopyDateNotSet, 89, Shown)                                                                           \
    ZARVO_MESSAGE(MovedSourceKept, 90, Shown)                                                                          \
    ZARVO_MESSAGE(AttributesNotStored, 91, Shown)                                                                      \
    ZARVO_MESSAGE(NameTakenMeanwhile, 100, EngineFirst)                                                                \
    ZARVO_MESSAGE(SkippedNameTaken, 101, ShownTwo)                                                                     \
    ZARVO_MESSAGE(MovedSourceChanged, 120, Shown)                                                                      \
    ZARVO_MESSAGE(SkippedOpenSource, 121, ShownTwo)                                                                    \
    ZARVO_MESSAGE(SkippedCreateTarget, 122, ShownTwo)                                                                  \
    ZARVO_MESSAGE(SkippedReadSource, 123, ShownTwo)                                                                    \
    ZARVO_MESSAGE(SkippedWriteTarget, 124, ShownTwo)                                                                   \
    ZARVO_MESSAGE(SkippedNoRoom, 125, ShownFour)                                                                       \
    ZARVO_MESSAGE(FilesNotCopied, 126, ShownTwo)                                                                       \
    ZARVO_MESSAGE(DateNotKept, 127, ShownTwo)                                                                          \
    ZARVO_MESSAGE(ForeignLinkLeftAlone, 140, Shown)                                                                    \
    ZARVO_MESSAGE(LinkAttributesRefused, 141, Shown)                                                                   \
    ZARVO_MESSAGE(NotAsListed, 142, Shown)                                                                             \
    ZARVO_MESSAGE(AttributesUnknown, 143, Shown)                                                                       \
    ZARVO_MESSAGE(HiddenByName, 144, Shown)                                                                            \
    ZARVO_MESSAGE(PatternTooLong, 160, Shown)                                                                          \
    ZARVO_MESSAGE(NotListedWithoutAll, 180, Shown)                                                                     \
    ZARVO_MESSAGE(BackupKeptWithoutYes, 181, Shown)                                                                    \
    ZARVO_MESSAGE(Hour24OutOfRange, 182, Shown)                                                                        \
    ZARVO_MESSAGE(SettingsFileMissing, 183, Shown)                                                                     \
    ZARVO_MESSAGE(TrailerDamaged, 184, Shown)                                                                          \
    ZARVO_MESSAGE(ModeEnhanced, 192, Name)                                                                             \
    ZARVO_MESSAGE(ModeStandard, 193, Name)                                                                             \
    ZARVO_MESSAGE(ModeProtected, 194, Name)                                                                            \
    ZARVO_MESSAGE(Processor80286, 195, Name)                                                                           \
    ZARVO_MESSAGE(Processor80386, 196, Name)                                                                           \
    ZARVO_MESSAGE(Processor80486, 197, Name)                                                                           \
    ZARVO_MESSAGE(ProcessorOther, 198, Name)                                                                           \
    ZARVO_MESSAGE(ModeReal, 201, Name)                                                                                 \
    ZARVO_MESSAGE(ProgramNotStarted, 221, Shown)                                                                       \
    ZARVO_MESSAGE(DirectoryFull, 222, EngineFirst)                                                                     \
    ZARVO_MESSAGE(NewTimeOutOfRange, 250, Shown)                                                                       \
    ZARVO_MESSAGE(TimeNotHeld, 251, Shown)                                                                             \
    ZARVO_MESSAGE(NameHoldsNoDate, 252, Shown)                                                                         \
    ZARVO_MESSAGE(NameTimeSkipped, 253, Shown)                                                                         \
    ZARVO_MESSAGE(ReferenceUnreadable, 254, Shown)                                                                     \
    ZARVO_MESSAGE(PictureWithoutDate, 260, Shown)                                                                      \
    ZARVO_MESSAGE(PictureDamaged, 261, Shown)                                                                          \
    ZARVO_MESSAGE(PictureUnreadable, 262, Shown)                                                                       \
    ZARVO_MESSAGE(PictureTooLarge, 263, Shown)                                                                         \
    ZARVO_MESSAGE(PictureReaderMissing, 264, Shown)                                                                    \
    ZARVO_MESSAGE(DirectoryPassedOver, 270, ShownTwo)                                                                  \
    ZARVO_MESSAGE(DirectoryLoop, 271, ShownTwo)                                                                        \
    ZARVO_MESSAGE(OtherFileSystem, 272, Shown)                                                                         \
    ZARVO_MESSAGE(JournalNotWritten, 290, Shown)                                                                       \
    ZARVO_MESSAGE(RunTooLargeToRecord, 291, Shown)                                                                     \
    ZARVO_MESSAGE(JournalNotFinished, 292, Shown)                                                                      \
    ZARVO_MESSAGE(UndoKeepsLaterChange, 293, Shown)                                                                    \
    ZARVO_MESSAGE(UndoOtherFile, 294, Shown)                                                                           \
    ZARVO_MESSAGE(UndoFileGone, 295, Shown)                                                                            \
    ZARVO_MESSAGE(CannotUndoFile, 296, Shown)                                                                          \
    ZARVO_MESSAGE(JournalRunDamaged, 297, Shown)                                                                       \
    ZARVO_MESSAGE(NothingToUndo, 298, Shown)                                                                           \
    ZARVO_MESSAGE(JournalUnusable, 299, Shown)                                                                         \
    ZARVO_MESSAGE(TooManyToBackUp, 300, Shown)                                                                         \
    ZARVO_MESSAGE(OffsetNotValid, 310, Shown)                                                                          \
    ZARVO_MESSAGE(PatternNotUsable, 311, Shown)

// The texts composed into one box: ZARVO_PAIR(first, partner), a first text and the text that
// fills its second "%s".
#define ZARVO_MESSAGE_PAIRS(ZARVO_PAIR)                                                                                \
    ZARVO_PAIR(SaveChangesAsk, SaveChangesTail)                                                                        \
    ZARVO_PAIR(AskFirst, ReplaceBackupTail)                                                                            \
    ZARVO_PAIR(AskFirst, RenameFailedTail)                                                                             \
    ZARVO_PAIR(AskDestination, DestinationTail)                                                                        \
    ZARVO_PAIR(CannotOpenSource, CancelEndsRun)                                                                        \
    ZARVO_PAIR(CannotCreateTarget, CancelEndsRun)                                                                      \
    ZARVO_PAIR(CannotReadSource, CancelEndsRun)                                                                        \
    ZARVO_PAIR(CannotWriteTarget, CancelEndsRun)                                                                       \
    ZARVO_PAIR(NameTakenMeanwhile, CancelEndsRun)                                                                      \
    ZARVO_PAIR(DriveFull, DriveFullTail)                                                                               \
    ZARVO_PAIR(DirectoryFull, DriveFullTail)                                                                           \
    ZARVO_PAIR(CopyOntoItself, CopyOntoItselfTail)
