/*
 * Keeps copied text in a process-wide buffer and passes it to SDL's clipboard while video is up;
 * reading prefers SDL's text and falls back to the buffer.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& Buffer() {
    static std::string text;
    return text;
}
bool HaveWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

std::string Clipboard::GetText() {
    if (HaveWindowSystem() && SDL_HasClipboardText()) {
        if (char* t = SDL_GetClipboardText()) {
            // Copied first, because SDL's string must be freed here.
            std::string out(t);
            SDL_free(t);
            return out;
        }
    }
    return Buffer();
}

void Clipboard::SetText(std::string_view text) {
    // Text stops at a NUL, as every clipboard's does.
    std::string s(text.substr(0, text.find('\0')));
    Buffer() = s;
    if (HaveWindowSystem()) SDL_SetClipboardText(s.c_str());
}

}  // namespace engine
