// <windows.h> for our Win32 files. Windows maps names such as PostMessage to their A/W forms by
// macro, which would rename our own methods of the same names; the macros are dropped here, and our
// code calls the A forms by their full names.
#pragma once

#include <windows.h>

#undef PostMessage
#undef CreateWindow
#undef FindWindow
#undef GetWindowText
#undef SetWindowText
#undef MessageBox
#undef DeleteFile
#undef CopyFile
#undef MoveFile
#undef CreateDirectory
#undef GetCurrentDirectory
#undef LoadLibrary
#undef ShellExecute
#undef RegisterClass
#undef SendMessage
