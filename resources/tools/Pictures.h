#pragma once
// The artwork of the module's pictures, drawn to the cells of PictureRules.
#include "resources/Bmp.h"

namespace zarvo::resources {

IndexedBitmap DrawGMTime(); // the clock button: AM and PM, released and pressed
IndexedBitmap DrawCommDlg(); // directory and drive pictures of the lists
IndexedBitmap DrawPage(); // the file picture of the file list
IndexedBitmap DrawStamp(); // the About box picture

}
