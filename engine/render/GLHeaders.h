#pragma once
// OpenGL 3.3 core entry points. The GL vendor library (through GLVND) exports them directly and
// dispatches to whichever context is current, EGL's or SDL's.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
