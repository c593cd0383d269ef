// The title pictures of the dialog screens: the splash picture (2001) and
// the About picture (2003).
#pragma once

bool WriteTitlePictures();
