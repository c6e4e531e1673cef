#pragma once

class QLineEdit;

// Keeps the whole text of a narrow read-only box in view: a text wider than the box is shown in
// a horizontally narrowed font (down to 60 % of its width; the rest scrolls), a text that fits in
// the font's own width. Only the font's stretch is changed: a window that scales its controls'
// own fonts scales the size, and the narrowing, a proportion, stays right at every scale.
void keepTextNarrowedToFit(QLineEdit &box);
