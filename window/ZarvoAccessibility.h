#pragma once
// The accessible interfaces Zarvo gives its own controls where the toolkit's read them wrongly:
// the one-line fields (whose text the toolkit cuts short by a character and, asked for the word
// at its end, never answers), the clock button's half of the day and the status line.
class QLabel;
class QString;
class QWidget;

namespace zarvo {

// Once, before any control is shown to assistive technology.
void InstallZarvoAccessibility();

// Shows `text` in a field whose accessible name says what it is, and tells assistive technology
// that what it reads there changed: such a field is read as its name and its text together.
void ShowValue(QLabel& field, const QString& text);

// A widget that draws nothing and takes no mouse, which assistive technology finds as the
// window's status bar and reads by its name.
QWidget* NewStatusBar(QWidget* parent);

}
