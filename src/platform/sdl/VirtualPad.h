#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::sdl {

// A game controller made inside the program, for trying the game with a pad
// where none is plugged in: it plays the lines that another program appends
// to a file, one command a line, as it reads them:
//
//     press A        a button pressed, released on the next frame
//     stick left -1 0    a stick held at a position, x and y from -1 to 1
//                        (y up), until the next stick line for it
//
// Buttons: A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down,
// Left, Right (the pad). SDL sees it as any other controller, so its input
// takes the same way as a real one's.
class VirtualPad {
public:
    VirtualPad() = default;
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False with the reason in `error` when SDL cannot make the controller.
    bool Attach(const std::filesystem::path& commands, std::string& error);
    // Plays the next command, or lets go of the button pressed last; call
    // once a frame before SDL's events are read.
    void Step();

private:
    void ReadNewLines();
    void Play(const std::string& line);

    SDL_Joystick* m_Joystick = nullptr;
    int m_DeviceIndex = -1;
    std::filesystem::path m_File;
    std::streamoff m_Read = 0;
    std::string m_Partial;
    std::deque<std::string> m_Commands;
    int m_Held = -1;
};

} // namespace engine::sdl
