// The pictures of the sample editor's palette lines, in the size that suits the screen.
#pragma once

#include <windows.h>

struct SHostedPictures
{
    UINT thumb, thumbMask, dropList, buttonOff, buttonOn, eyeShut, eyeOpen, noGroup, group;
};

/// Whether the screen takes the pictures drawn half as large again, for 144 dpi.
bool UseLargePictures();

const SHostedPictures& HostedPictures();
